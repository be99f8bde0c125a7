// Reference for the start-up benchmark: a bare window of the main window's
// size and title, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Lorvane 2.8"));
    window.setFixedSize(614, 338);
    window.show();
    return app.exec();
}
