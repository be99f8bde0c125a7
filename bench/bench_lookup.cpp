// Times one character lookup (search, record fields, code line) on generated
// dictionaries. The start-up is timed by bench_startup.
#include "lookup/window/lookupwindow.h"
#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"
#include "support/dictionaryfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<double> sorted(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// The picture step on its own, as the window runs it after the code line of
// a hit: the window's record fields, its root pictures and its key pictures.
double pictureStepMicros(LookupWindow &window, const QString &folder)
{
    const auto field = [&](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name))->text(); };
    PictureStepFields fields;
    fields.character = field("Text11");
    fields.code1 = field("Text12");
    fields.code3 = field("Text14");
    fields.fill3 = field("Text19");
    fields.fill4 = field("Text20");
    fields.fillPoints = {field("Text17"), field("Text18"), field("Text19"), field("Text20")};
    RootPictures roots;
    for (int i = 0; i < 4; ++i)
        roots[i] = window.findChild<RootPicture *>(QStringLiteral("Picture1_%1").arg(i));
    std::array<QLabel *, kIdentificationKeyCount> keyLabels;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        keyLabels[i] = window.findChild<QLabel *>(QStringLiteral("Image13_%1").arg(i));

    QElapsedTimer timer;
    timer.start();
    IdentificationKeyPictures keys;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        keys[i] = keyLabels[i]->pixmap().toImage();
    runPictureStep(fields, folder, roots, keys);
    return timer.nsecsElapsed() / 1000.0;
}

void timeLookup(int records)
{
    QTemporaryDir folder;
    const QList<CodeRecord> dictionary = fixture::sortedRecords(records);
    fixture::writeDictionary(folder.path(), dictionary);
    // As an installed dictionary has: unchanged for a while, so the
    // characters of the records read are kept between searches (for the
    // first seconds after a file is written every search reads all its
    // records from the file).
    QThread::sleep(4);
    LookupWindowServices services;
    services.programFolder = folder.path();
    LookupWindow window(services);
    window.show();
    QCoreApplication::processEvents();

    // Each query goes into the unseen query field in one edit, which looks
    // it up.
    auto *queryField = window.findChild<QLineEdit *>(QStringLiteral("Text23"));
    const auto lookUp = [queryField](const QString &query) {
        queryField->selectAll();
        queryField->insert(query);
    };
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) // warm the glyph caches, as a session in use has them
        lookUp(dictionary[random.bounded(int(dictionary.size()))].character);
    QCoreApplication::processEvents();
    std::vector<double> whole;
    std::vector<double> pictures;
    const int rounds = 20000;
    whole.reserve(rounds);
    pictures.reserve(rounds);
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        const QString query = dictionary[random.bounded(int(dictionary.size()))].character;
        timer.start();
        lookUp(query);
        whole.push_back(timer.nsecsElapsed() / 1000.0);
        pictures.push_back(pictureStepMicros(window, folder.path()));
        if (i % 500 == 0)
            QCoreApplication::processEvents(); // let queued repaints happen, as between key presses
    }
    const double w = median(whole);
    const double p = median(pictures);
    std::printf("lookup, %5d records: median %6.1f us without the picture step (target < 50 us);\n"
                "  whole lookup %6.1f us (90th percentile %6.1f us), of which the picture step %6.1f us\n",
                records, w - p, w, sorted(whole)[whole.size() * 9 / 10], p);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    timeLookup(6763);
    timeLookup(32767);
    return 0;
}
