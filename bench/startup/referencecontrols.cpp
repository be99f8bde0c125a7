// Reference for the start-up benchmark: the toolkit controls the main
// window is made of, of the same kinds, numbers, sizes, places, fonts and
// start texts, and nothing else: no background, no dictionary, no tables,
// no pictures, no handlers. It shows what the window's controls cost on
// their own, which no arrangement of the program's own work can go below.
#include "platform/songfont.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace {

QLabel *sizedLabel(QWidget *parent, const QString &text, int x, int y, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// As many rows as the pinyin picker lists, of syllable-like texts.
QStringList syllableRows()
{
    const QStringList initials = {"", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x",
                                  "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"};
    const QStringList finals = {"a", "ai", "an", "ang", "ao", "e", "ei", "en", "eng", "i", "ian", "iang", "iao",
                                "ie", "in", "ing", "o", "ong", "ou", "u", "uan", "ui", "un"};
    QStringList rows;
    for (const QString &initial : initials) {
        for (const QString &final : finals) {
            if (rows.size() < 403)
                rows.append(initial + final);
        }
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Lorvane 2.8"));
    window.setFont(songFont(12));
    window.setFixedSize(614, 338);
    const QFont small = songFont(9);

    auto *about = new QPushButton(QStringLiteral("关于"), &window);
    about->setFont(small);
    about->setGeometry(12, 6, 45, 21);
    auto *query = new QLineEdit(&window);
    query->setFont(small);
    query->setGeometry(68, 7, 199, 20);
    sizedLabel(&window, QStringLiteral("<= 输入查询汉字"), 278, 11, small);

    auto *picker = new QWidget(&window);
    picker->setFont(small);
    picker->setGeometry(20, 46, 97, 276);
    auto *pickerField = new QLineEdit(QStringLiteral("输入拼音"), picker);
    pickerField->setGeometry(0, 0, 97, 22);
    auto *pickerList = new QListWidget(picker);
    pickerList->setUniformItemSizes(true);
    pickerList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pickerList->setGeometry(0, 22, 97, 254);
    pickerList->addItems(syllableRows());

    sizedLabel(&window, QStringLiteral("鼠标选择笔画输入："), 146, 48, small);
    const QStringList strokes = {"一", "丨", "丿", "丶", "乙", " "};
    for (int i = 0; i < 5; ++i) {
        auto *combo = new QComboBox(&window);
        combo->setLineEdit(new QLineEdit(combo));
        combo->setFont(small);
        combo->setToolTip(QStringLiteral("第一笔画"));
        combo->setGeometry(254 + 61 * i, 44, 57, 20);
        combo->addItems(i == 0 ? strokes.first(5) : strokes);
        combo->setCurrentIndex(-1);
        combo->setEditText(QStringLiteral(" "));
    }
    auto *help = new QPushButton(QStringLiteral("?"), &window);
    help->setFont(small);
    help->setGeometry(568, 43, 29, 20);

    auto *candidates = new QPlainTextEdit(&window);
    candidates->setReadOnly(true);
    candidates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    candidates->setGeometry(146, 66, 449, 103);

    auto *lower = new QFrame(&window);
    lower->setGeometry(146, 170, 451, 149);
    lower->setAutoFillBackground(true);
    const QFont caption = songFont(10.5, true);
    sizedLabel(lower, QStringLiteral("〖编码〗"), 1, 127, caption);
    sizedLabel(lower, QStringLiteral("〖拼音〗"), 246, 127, caption);
    for (int i = 0; i < 4; ++i) {
        auto *line = new QLabel(lower); // the code and pinyin lines, empty at start
        line->setFont(songFont(12, true));
        line->setGeometry(64 + 243 * (i / 2), 125, 0, 0);
    }
    for (int i = 0; i < 4; ++i) {
        auto *picture = new QWidget(&window);
        picture->setGeometry(148 + 111 * i, 174, 112, 113);
    }

    // The controls parked right of the window and the hidden pictures.
    for (int i = 0; i < 13; ++i) {
        auto *field = new QLineEdit(&window);
        field->setEchoMode(QLineEdit::NoEcho);
        field->setGeometry(710, 20 * i, 80, 20);
    }
    (new QPushButton(QStringLiteral("Command6"), &window))->setGeometry(710, 260, 80, 20);
    auto *parkedList = new QListWidget(&window);
    parkedList->setUniformItemSizes(true);
    parkedList->setGeometry(810, 20, 80, 100);
    for (int i = 0; i < 7; ++i) // five texts, a link and the pointer's holder
        (new QLabel(&window))->setGeometry(810, 120 + 20 * i, 80, 20);
    for (int i = 0; i < 16; ++i)
        (new QLabel(&window))->hide();
    auto *askTheAuthor = new QLabel(&window); // hidden at start, with its two texts
    new QLabel(askTheAuthor);
    new QLabel(askTheAuthor);
    askTheAuthor->hide();

    window.show();
    return app.exec();
}
