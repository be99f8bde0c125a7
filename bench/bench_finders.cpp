// Times the two finders on the main window with the embedded tables, each
// from the user's event to the repaint that shows its result: a click on
// the syllable yi in the pinyin picker's list (about a hundred characters),
// and the last stroke of the stroke code 25124 typed into its picker (116
// characters). Each run includes every widget update the finder makes: each
// candidate written refills the hidden candidate list, the first candidate
// is looked up and its reading shown, the focus and caret go to the
// candidate box, and the window repaints.
#include "lookup/window/lookupwindow.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "support/dictionaryfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures
{
    double handled;  // ms, from the event until it is handled
    double repainted; // ms, from the event until the repaint it causes is done
};

// Runs prepare untimed, then times the event and the repaint that follows.
Figures timeRuns(const std::function<void()> &prepare, const std::function<void()> &event)
{
    std::vector<double> handled, repainted;
    QElapsedTimer timer;
    for (int i = 0; i < 41; ++i) {
        prepare();
        QCoreApplication::processEvents();
        timer.start();
        event();
        handled.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        repainted.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {median(handled), median(repainted)};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    fixture::writeDictionary(folder.path(), fixture::sortedRecords(6763));
    LookupWindowServices services;
    services.programFolder = folder.path();
    LookupWindow window(services);
    window.show();
    QCoreApplication::processEvents();

    auto *pinyinPicker = window.findChild<SimpleComboBox *>(QStringLiteral("Combo6"));
    auto *candidateBox = window.findChild<LockedTextBox *>(QStringLiteral("Text6"));
    std::array<QComboBox *, 5> strokePickers{};
    for (int i = 0; i < 5; ++i)
        strokePickers[i] = window.findChild<QComboBox *>(QStringLiteral("Combo%1").arg(i + 1));

    QListWidget *syllables = pinyinPicker->list();
    QListWidgetItem *yi = syllables->findItems(QStringLiteral("yi"), Qt::MatchExactly).value(0);
    if (!yi) {
        std::fprintf(stderr, "the pinyin picker has no syllable yi\n");
        return 1;
    }
    const Figures syllable = timeRuns([&] { syllables->scrollToItem(yi); },
                                      [&] {
                                          QTest::mouseClick(syllables->viewport(), Qt::LeftButton, {},
                                                            syllables->visualItemRect(yi).center());
                                      });
    const qsizetype syllableCount = candidateBox->toPlainText().size() / 2;

    const QString strokes = QStringLiteral("丨乙一丨丶"); // 25124
    for (int i = 0; i < 4; ++i)
        strokePickers[i]->setEditText(strokes.mid(i, 1));
    QLineEdit *lastStroke = strokePickers[4]->lineEdit();
    const QChar typed = strokes[4];
    const Figures strokeCode = timeRuns(
        [&] {
            lastStroke->setFocus();
            lastStroke->selectAll();
        },
        [&] { QTest::sendKeyEvent(QTest::Click, lastStroke, Qt::Key(typed.unicode()), QString(typed), {}); });
    const qsizetype strokeCount = candidateBox->toPlainText().size() / 2;

    std::printf("finders on \"%s\", from the event to the repaint (median of 41; target < 3 ms):\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  syllable yi clicked (%lld characters):       %.2f ms (handled after %.2f ms)\n",
                static_cast<long long>(syllableCount), syllable.repainted, syllable.handled);
    std::printf("  stroke code 25124 typed (%lld characters):   %.2f ms (handled after %.2f ms)\n",
                static_cast<long long>(strokeCount), strokeCode.repainted, strokeCode.handled);
    return 0;
}
