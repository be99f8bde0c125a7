// Reference for the start-up benchmark: the bare window with one Chinese
// label in the program's Song font. Showing any Chinese text loads the font
// database and a CJK face, so this is the floor for any window that does.
#include "platform/songfont.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Lorvane 2.8"));
    window.setFixedSize(614, 338);
    auto *label = new QLabel(QStringLiteral("<= 输入查询汉字"), &window);
    label->setFont(songFont(9));
    window.show();
    return app.exec();
}
