// Times one character lookup (search, record fields, code line) on generated
// dictionaries, and the main window's start-up to its first paint against a
// bare window of the same size, and against that window with one Chinese
// label, which pays for loading the font database and the Song face as the
// main window does. With --start-up-only, only the start-up is timed.
#include "lookup/window/lookupwindow.h"
#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"
#include "platform/songfont.h"
#include "support/dictionaryfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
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
double pictureStepMicros(LookupWindow &form, const QString &folder)
{
    const auto field = [&](const char *name) { return form.findChild<QLineEdit *>(QLatin1String(name))->text(); };
    PictureStepFields fields;
    fields.character = field("Text11");
    fields.code1 = field("Text12");
    fields.code3 = field("Text14");
    fields.fill3 = field("Text19");
    fields.fill4 = field("Text20");
    fields.fillPoints = {field("Text17"), field("Text18"), field("Text19"), field("Text20")};
    RootPictures roots;
    for (int i = 0; i < 4; ++i)
        roots[i] = form.findChild<RootPicture *>(QStringLiteral("Picture1_%1").arg(i));
    std::array<QLabel *, kIdentificationKeyCount> keyLabels;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        keyLabels[i] = form.findChild<QLabel *>(QStringLiteral("Image13_%1").arg(i));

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
    MainWindowServices services;
    services.programFolder = folder.path();
    LookupWindow form(services);
    form.show();
    QCoreApplication::processEvents();

    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) // warm the glyph caches, as a session in use has them
        form.writeQueryField(dictionary[random.bounded(int(dictionary.size()))].character);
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
        form.writeQueryField(query);
        whole.push_back(timer.nsecsElapsed() / 1000.0);
        pictures.push_back(pictureStepMicros(form, folder.path()));
        if (i % 500 == 0)
            QCoreApplication::processEvents(); // let queued repaints happen, as between key presses
    }
    const double w = median(whole);
    const double p = median(pictures);
    std::printf("lookup, %5d records: median %6.1f us without the picture step (target < 50 us);\n"
                "  whole lookup %6.1f us (90th percentile %6.1f us), of which the picture step %6.1f us\n",
                records, w - p, w, sorted(whole)[whole.size() * 9 / 10], p);
}

// Watches a window for its first paint.
class FirstPaint : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

template<typename Make>
double timeToFirstPaint(Make make)
{
    QElapsedTimer timer;
    timer.start();
    auto window = make();
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = timer.nsecsElapsed() / 1e6;
    window->removeEventFilter(&watcher);
    return ms;
}

// One start in this process: a window made and shown, timed from the
// process's own start (QApplication included) to the window's first paint.
int firstPaintChild(const QString &which, int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    const double application = sinceStart.nsecsElapsed() / 1e6;
    QTemporaryDir folder;
    fixture::writeDictionary(folder.path(), fixture::sortedRecords(6763));
    MainWindowServices services;
    services.programFolder = folder.path();
    const auto makeForm = [&]() -> std::unique_ptr<QWidget> { return std::make_unique<LookupWindow>(services); };
    const auto makeBare = []() -> std::unique_ptr<QWidget> {
        auto bare = std::make_unique<QWidget>();
        bare->setWindowTitle(QStringLiteral(" Lorvane 2.8"));
        bare->setFixedSize(614, 338);
        return bare;
    };
    // The floor for any window that shows Chinese text: the bare window
    // with one label, which loads the font database and the Song face.
    const auto makeBareWithText = [&]() -> std::unique_ptr<QWidget> {
        auto bare = makeBare();
        auto *label = new QLabel(QStringLiteral("<= 输入查询汉字"), bare.get());
        label->setFont(songFont(9));
        return bare;
    };
    std::function<std::unique_ptr<QWidget>()> make = makeBare;
    if (which == QLatin1String("form"))
        make = makeForm;
    else if (which == QLatin1String("text"))
        make = makeBareWithText;
    const double window = timeToFirstPaint(make);
    // The fixture written in between is no part of the start-up.
    std::printf("%f\n", application + window);
    return 0;
}

double childStartUp(const QString &program, const QString &which)
{
    QProcess child;
    child.start(program, {QStringLiteral("--first-paint"), which});
    child.waitForFinished(30000);
    return child.readAllStandardOutput().trimmed().toDouble();
}

// Each start is a fresh process, as the user's is. The three kinds take
// turns, so that a machine busy with other work slows them alike.
void timeStartUp(const QString &program)
{
    const int rounds = 21;
    const QString kinds[] = {QStringLiteral("form"), QStringLiteral("bare"), QStringLiteral("text")};
    std::vector<double> ms[3];
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 3; ++k)
            ms[k].push_back(childStartUp(program, kinds[k]));
    }
    const auto fastest = [](const std::vector<double> &values) { return sorted(values).front(); };
    const double form = median(ms[0]);
    const double bare = median(ms[1]);
    const double text = median(ms[2]);
    std::printf("start-up to first paint on \"%s\" (fresh process, QApplication included; median and fastest "
                "of %d):\n"
                "  main window                         %6.1f ms (fastest %6.1f)\n"
                "  bare window                         %6.1f ms (fastest %6.1f): ratio %.2f (target <= 1.3)\n"
                "  bare window with one Chinese label  %6.1f ms (fastest %6.1f): ratio %.2f (both load the fonts)\n",
                qPrintable(QGuiApplication::platformName()), rounds, form, fastest(ms[0]), bare, fastest(ms[1]),
                form / bare, text, fastest(ms[2]), form / text);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--first-paint")
        return firstPaintChild(QString::fromLocal8Bit(argv[2]), argc, argv);
    QApplication app(argc, argv);
    timeStartUp(QCoreApplication::applicationFilePath());
    if (argc == 2 && QByteArray(argv[1]) == "--start-up-only")
        return 0;
    timeLookup(6763);
    timeLookup(32767);
    return 0;
}
