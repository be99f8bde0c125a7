// Times the two finders end to end on the main window with the embedded
// tables: choosing the syllable yi from the pinyin picker's list (about a
// hundred characters), and picking the last stroke of the stroke code 25124
// (116 characters). Each run includes every widget update the finder makes:
// each candidate written rebuilds the hidden candidate list, the first
// candidate is looked up and its reading shown, and the focus and caret go
// to the candidate box. A second figure adds the repaint that follows.
#include "lookup/window/lookupwindow.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "support/dictionaryfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>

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
    double handler;     // ms, the handler alone
    double withRepaint; // ms, the handler and the repaint that follows
};

Figures timeRuns(const std::function<void()> &run)
{
    std::vector<double> handler, withRepaint;
    QElapsedTimer timer;
    for (int i = 0; i < 41; ++i) {
        QCoreApplication::processEvents();
        timer.start();
        run();
        handler.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        withRepaint.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {median(handler), median(withRepaint)};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    fixture::writeDictionary(folder.path(), fixture::sortedRecords(6763));
    MainWindowServices services;
    services.programFolder = folder.path();
    LookupWindow form(services);
    form.show();
    QCoreApplication::processEvents();

    auto *pinyinPicker = form.findChild<SimpleComboBox *>(QStringLiteral("Combo6"));
    auto *candidateBox = form.findChild<LockedTextBox *>(QStringLiteral("Text6"));
    std::array<QComboBox *, 5> strokePickers{};
    for (int i = 0; i < 5; ++i)
        strokePickers[i] = form.findChild<QComboBox *>(QStringLiteral("Combo%1").arg(i + 1));

    const Figures syllable = timeRuns([&] {
        pinyinPicker->setText(QStringLiteral("yi"));
        form.onPinyinPickerChosen();
    });
    const qsizetype syllableCount = candidateBox->toPlainText().size() / 2;

    const QString strokes = QStringLiteral("丨乙一丨丶"); // 25124
    for (int i = 0; i < 4; ++i)
        strokePickers[i]->setEditText(strokes.mid(i, 1));
    const Figures strokeCode = timeRuns([&] {
        strokePickers[4]->setCurrentIndex(strokePickers[4]->findText(strokes.mid(4, 1)));
        form.onStrokePickerChanged();
    });
    const qsizetype strokeCount = candidateBox->toPlainText().size() / 2;

    std::printf("choose syllable yi (%lld characters): median %.2f ms, with repaint %.2f ms (target < 20 ms)\n",
                static_cast<long long>(syllableCount), syllable.handler, syllable.withRepaint);
    std::printf("stroke code 25124 (%lld characters): median %.2f ms, with repaint %.2f ms (target < 20 ms)\n",
                static_cast<long long>(strokeCount), strokeCode.handler, strokeCode.withRepaint);
    return 0;
}
