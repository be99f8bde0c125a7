// Times one character lookup (search, record fields, code line) on generated
// dictionaries, and the main window's start-up to its first paint against a
// bare window of the same size.
#include "lookup/form11.h"
#include "support/dictionaryfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void timeLookup(int records)
{
    QTemporaryDir folder;
    const QList<CodeRecord> dictionary = fixture::sortedRecords(records);
    fixture::writeDictionary(folder.path(), dictionary);
    MainWindowServices services;
    services.programFolder = folder.path();
    Form11 form(services);
    form.show();
    QCoreApplication::processEvents();

    QRandomGenerator random(7);
    std::vector<double> micros;
    const int rounds = 20000;
    micros.reserve(rounds);
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        const QString query = dictionary[random.bounded(int(dictionary.size()))].character;
        timer.start();
        form.writeQueryField(query);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        if (i % 500 == 0)
            QCoreApplication::processEvents(); // let queued repaints happen, as between key presses
    }
    std::printf("lookup, %5d records: median %6.1f us (target < 50 us), 90th percentile %6.1f us\n", records,
                median(micros), [&] {
                    auto sorted = micros;
                    std::sort(sorted.begin(), sorted.end());
                    return sorted[sorted.size() * 9 / 10];
                }());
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

void timeStartUp()
{
    QTemporaryDir folder;
    fixture::writeDictionary(folder.path(), fixture::sortedRecords(6763));
    MainWindowServices services;
    services.programFolder = folder.path();

    const auto makeForm = [&] { return std::make_unique<Form11>(services); };
    const auto makeBare = [] {
        auto bare = std::make_unique<QWidget>();
        bare->setWindowTitle(QStringLiteral(" Lorvane 2.8"));
        bare->setFixedSize(614, 338);
        return bare;
    };
    const double firstForm = timeToFirstPaint(makeForm);
    const double firstBare = timeToFirstPaint(makeBare);
    std::vector<double> form, bare;
    for (int i = 0; i < 15; ++i) {
        form.push_back(timeToFirstPaint(makeForm));
        bare.push_back(timeToFirstPaint(makeBare));
    }
    const double f = median(form);
    const double b = median(bare);
    std::printf("start-up to first paint: main window %.2f ms, bare window %.2f ms, ratio %.2f (target <= 1.3)\n", f,
                b, f / b);
    std::printf("first start in the process (fonts and styles loaded): main window %.2f ms, bare window %.2f ms\n",
                firstForm, firstBare);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    timeStartUp();
    timeLookup(6763);
    timeLookup(32767);
    return 0;
}
