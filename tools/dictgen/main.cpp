// Makes the code dictionary and the character bitmaps from the decomposition
// table and the stroke outlines, checks every record against its bitmap the
// way the window will use them, and only then puts them into the data
// folder. Any bad input stops it with a message and leaves the folder as it
// was.

#include "characterrecord.h"
#include "contactsheet.h"
#include "decompositiontable.h"
#include "tools/common/inputerror.h"
#include "notice.h"
#include "outputfolder.h"
#include "selfcheck.h"
#include "strokeoutlines.h"
#include "platform/codepage936.h"
#include "tools/common/gb2312.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cstdio>

namespace {

// How many characters the random contact sheet shows; fewer when the table holds fewer.
constexpr int kContactSheetSize = 100;

// One stream on stdout shared by all progress and report lines.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Command-line settings, filled in main, where the six path, version and date strings are
// required.
struct Options
{
    QString decomposition;
    QString outlines;
    QString dataFolder;
    QString wubiVersion;
    QString strokeVersion;
    QString date;
    QStringList licences;
    QString contactSheet;
    QString shownCharacters; // drawn on the sheet instead of a random choice
    // Used only for the random sheet choice; main draws one from the system generator when --seed
    // is absent.
    quint32 seed = 0;
    bool partial = false;
    int threads = 2;
};

// One character made and checked, or the message that stops the run.
struct Outcome
{
    CharacterData data;
    std::exception_ptr error; // bad input found while making it
    // Self-check messages for the character; any one makes the run fail.
    QStringList faults;
    // One fill measurement per root, summed into the report.
    QList<RootFillMeasure> measures;
};

// Reads the "version" string of the outline folder's package.json; an unreadable file, JSON that
// is not an object, or a missing or empty version all end as InputError.
QString outlinesVersion(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("package.json")));
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(file.fileName(), 0, QStringLiteral("cannot read: %1").arg(file.errorString()));
    const QString version = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("version")).toString();
    if (version.isEmpty())
        throw InputError(file.fileName(), 0, QStringLiteral("no version"));
    return version;
}

// Runs on worker threads, so an InputError is caught and kept in the Outcome rather than thrown
// there; run rethrows it afterwards. Other exceptions are not caught here.
Outcome makeCharacter(const Options &options, const CharacterDecomposition &entry)
{
    Outcome outcome;
    try {
        const QString outlinePath = QDir(options.outlines).filePath(entry.character + QStringLiteral(".json"));
        const QList<QPainterPath> strokes = readStrokeOutlines(outlinePath);
        outcome.data = buildCharacter(entry, strokes, options.decomposition);
    } catch (const InputError &) {
        outcome.error = std::current_exception();
    }
    return outcome;
}


int run(const Options &options)
{
    QElapsedTimer clock;
    clock.start();
    const std::vector<CharacterDecomposition> entries = readDecomposition(options.decomposition);
    // With --partial the table may hold any number of characters; otherwise it must hold exactly
    // the GB 2312 count.
    if (!options.partial && entries.size() != std::size_t(gb2312::kCharacterCount))
        throw InputError(options.decomposition, 0, QStringLiteral("holds %1 characters, not the %2 of GB 2312 levels 1 and 2")
                                                       .arg(entries.size()).arg(gb2312::kCharacterCount));
    DataSources sources{outlinesVersion(options.outlines), options.wubiVersion, options.strokeVersion, options.date};

    // The global pool's limit bounds how many characters blockingMapped makes at once.
    QThreadPool::globalInstance()->setMaxThreadCount(options.threads);
    // blockingMapped returns results in the order of entries, so outcomes still follow the table.
    QList<Outcome> outcomes = QtConcurrent::blockingMapped<QList<Outcome>>(
        entries, [&](const CharacterDecomposition &entry) { return makeCharacter(options, entry); });
    // Every character is made before any error is reported; the first faulty one in table order is
    // rethrown, not the first to fail in time.
    for (const Outcome &outcome : outcomes) {
        if (outcome.error)
            std::rethrow_exception(outcome.error); // the first in table order
    }
    // Records are written in order of codepage936::recordKey; the stable sort keeps table order
    // among equal keys.
    std::stable_sort(outcomes.begin(), outcomes.end(), [](const Outcome &a, const Outcome &b) {
        return codepage936::recordKey(a.data.record.character) < codepage936::recordKey(b.data.record.character);
    });
    const qint64 madeAt = clock.elapsed();

    // Bitmaps and files go through output; commit is reached only when every step below succeeds,
    // since each failure throws first.
    OutputFolder output(options.dataFolder);
    QByteArray records;
    // Room for every record at CodeRecord::kSize each; the records then follow the sorted order.
    records.reserve(outcomes.size() * CodeRecord::kSize);
    for (const Outcome &outcome : outcomes) {
        records += outcome.data.record.toBytes();
        output.writeBitmap(outcome.data.record.character, outcome.data.picture.bitmap());
    }
    output.writeFile(QStringLiteral("wwbb11.dat"), records);
    output.writeFile(QStringLiteral("NOTICE"), noticeText(sources).toUtf8());
    for (const QString &licence : options.licences)
        output.copyLicence(licence);

    // Every record shown by the window's own picture step, with the bitmap
    // read back from its file.
    // The contact sheet's characters, chosen now: only their pictures are kept.
    QList<int> order;
    // Indices are shuffled with the seeded generator and cut to the first hundred, so the same
    // seed and table give the same sheet.
    if (options.shownCharacters.isEmpty()) {
        order.resize(outcomes.size());
        std::iota(order.begin(), order.end(), 0);
        QRandomGenerator random(options.seed);
        std::shuffle(order.begin(), order.end(), random);
        order.resize(std::min<qsizetype>(order.size(), kContactSheetSize));
    } else {
        // Each --show character is found by a linear search; repeating a character draws it twice,
        // and one missing from the table stops the run before anything is checked.
        for (const QChar c : options.shownCharacters) {
            const auto found = std::find_if(outcomes.cbegin(), outcomes.cend(),
                                            [&](const Outcome &o) { return o.data.record.character == QString(c); });
            if (found == outcomes.cend())
                throw InputError(options.decomposition, 0, QStringLiteral("%1 is not in the table (--show)").arg(c));
            order.append(int(found - outcomes.cbegin()));
        }
    }
    // Screens are kept only for sampled indices; the rest are dropped after their check.
    QHash<int, RecordOnScreen> sampled;

    // One replay object is used for all records, in sorted order.
    PictureStepReplay replay;
    for (int i = 0; i < outcomes.size(); ++i) {
        Outcome &outcome = outcomes[i];
        // The bitmap is read back from the output folder's path, so the check covers what was
        // written, not the picture in memory.
        const RecordOnScreen shown = showRecord(replay, outcome.data.record, output.path());
        // Both checks' messages are joined; the stroke check also fills the root measurements.
        outcome.faults = checkRecord(shown) + checkAgainstStrokes(outcome.data, shown, &outcome.measures);
        // A linear search of order; sampled ends up with one entry per distinct index.
        if (order.contains(i))
            sampled.insert(i, shown);
    }
    const qint64 checkedAt = clock.elapsed();

    int faulty = 0, hidden = 0, roots = 0, whole = 0, thin = 0, cut = 0, closedAreas = 0, closedPixels = 0, largestClosed = 0;
    // Starts at 1.0 so any smaller share lowers it; with no roots the report shows 100.0%.
    double worst = 1.0;
    int mostOutside = 0;
    QSet<QString> charactersClosed;
    QMap<QString, int> sourceCounts;
    for (const Outcome &outcome : outcomes) {
        const CharacterData &data = outcome.data;
        sourceCounts[data.decomposition.source] += 1;
        if (!data.codes.hiddenShortCodes.isEmpty()) {
            ++hidden;
            out() << "  short code not shown: " << data.record.character << " " << data.codes.hiddenShortCodes.join(QLatin1Char(','))
                  << " (line \"" << data.codes.line << "\")\n";
        }
        thin += int(data.rootsWithoutInside.size());
        cut += int(data.rootsCut.size());
        for (const CharacterPicture::Region &area : data.closedAreas) {
            ++closedAreas;
            closedPixels += area.size;
            largestClosed = std::max(largestClosed, area.size);
            charactersClosed.insert(data.record.character);
        }
        for (const RootFillMeasure &m : outcome.measures) {
            ++roots;
            whole += m.whole();
            worst = std::min(worst, m.share());
            // Pixels outside the root's strokes are added to background pixels, keeping the
            // largest sum of any root.
            mostOutside = std::max(mostOutside, m.outside + m.background);
        }
        if (!outcome.faults.isEmpty()) {
            ++faulty;
            // Only the first fifty faulty characters are printed, but every one is counted.
            if (faulty <= 50)
                out() << "  FAULT " << data.record.character << " (" << options.decomposition << ":" << data.decomposition.line
                      << "): " << outcome.faults.join(QStringLiteral("; ")) << "\n";
        }
    }
    out() << "characters: " << outcomes.size() << " (";
    // QMap iterates sources in key order, so the breakdown is sorted by source name.
    for (auto it = sourceCounts.cbegin(); it != sourceCounts.cend(); ++it)
        out() << (it == sourceCounts.cbegin() ? "" : ", ") << it.key() << " " << it.value();
    out() << ")\n"
          << "self-check: " << roots << " roots filled, " << roots - whole
          << " below the threshold (every white pixel of the root's strokes blackened, none outside them); "
          << "the least share " << QString::number(worst * 100, 'f', 1) << "%, the most pixels outside " << mostOutside << "; "
          << faulty << " characters with faults\n"
          << "roots too thin for a white inside: " << thin << "; roots with more areas than a picture has points: " << cut
          << ", whose " << closedAreas << " smallest areas (" << charactersClosed.size() << " characters, " << closedPixels
          << " pixels, the largest " << largestClosed << ") are drawn black\n"
          << "characters with a short code not shown: " << hidden << "\n"
          << "time: made " << madeAt << " ms, written and checked " << checkedAt << " ms\n";
    out().flush();
    // The sheet is drawn even when the check fails: it helps to see why.
    if (!options.contactSheet.isEmpty()) {
        QList<ContactSheetEntry> sample;
        for (const int i : std::as_const(order))
            sample.append({sampled.value(i), outcomes[i].data.codes.line});
        // Five cells per row; a failed save throws, so the folder is not committed.
        if (!drawContactSheet(sample, 5).save(options.contactSheet))
            throw InputError(options.contactSheet, 0, QStringLiteral("cannot write the contact sheet"));
        out() << "contact sheet: " << options.contactSheet;
        if (options.shownCharacters.isEmpty())
            out() << " (seed " << options.seed << ")";
        out() << "\n";
    }
    // Thrown only after the report and the sheet, so both are available even when nothing is
    // committed.
    if (faulty > 0)
        throw InputError(options.dataFolder, 0, QStringLiteral("left unchanged: the self-check failed for %1 characters").arg(faulty));

    output.commit();

    out() << "done in " << clock.elapsed() << " ms\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Defaults the Qt platform to offscreen so painting works without a display; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes wwbb11.dat and the character bitmaps."));
    parser.addHelpOption();
    const QCommandLineOption decomposition(QStringLiteral("decomposition"), QStringLiteral("Decomposition table (TSV)."), QStringLiteral("file"));
    const QCommandLineOption outlines(QStringLiteral("outlines"), QStringLiteral("Folder of <character>.json stroke outlines."), QStringLiteral("folder"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Data folder to fill."), QStringLiteral("folder"));
    const QCommandLineOption wubi(QStringLiteral("wubi-version"), QStringLiteral("Version of the Wubi code source."), QStringLiteral("version"));
    const QCommandLineOption stroke(QStringLiteral("stroke-version"), QStringLiteral("Version of the stroke class source."), QStringLiteral("version"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("Date of the conversion, for the notice."), QStringLiteral("date"));
    const QCommandLineOption licence(QStringLiteral("licence"), QStringLiteral("Licence text to ship (repeatable)."), QStringLiteral("file"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"), QStringLiteral("PNG of 100 random characters."), QStringLiteral("file"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed for the contact sheet's choice."), QStringLiteral("number"));
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Characters to draw on the contact sheet instead of a random choice."), QStringLiteral("characters"));
    const QCommandLineOption partial(QStringLiteral("partial"), QStringLiteral("Accept a table without every character."));
    const QCommandLineOption threads(QStringLiteral("threads"), QStringLiteral("Worker threads (default 2)."), QStringLiteral("count"), QStringLiteral("2"));
    parser.addOptions({decomposition, outlines, data, wubi, stroke, date, licence, sheet, seed, show, partial, threads});
    parser.process(app);

    Options options;
    options.decomposition = parser.value(decomposition);
    options.outlines = parser.value(outlines);
    options.dataFolder = parser.value(data);
    options.wubiVersion = parser.value(wubi);
    options.strokeVersion = parser.value(stroke);
    options.date = parser.value(date);
    options.licences = parser.values(licence);
    options.contactSheet = parser.value(sheet);
    options.shownCharacters = parser.value(show);
    // Without --seed a random seed is drawn and printed with the sheet, so the choice can be
    // repeated.
    options.seed = parser.isSet(seed) ? parser.value(seed).toUInt() : QRandomGenerator::system()->generate();
    options.partial = parser.isSet(partial);
    // A non-numeric or non-positive value falls back to one thread.
    options.threads = std::max(1, parser.value(threads).toInt());
    // The required options are checked in this order; the first empty one ends with exit code 2,
    // apart from 1 for bad input.
    for (const auto &[value, name] : {std::pair{options.decomposition, "--decomposition"}, {options.outlines, "--outlines"},
                                      {options.dataFolder, "--data"}, {options.wubiVersion, "--wubi-version"}, {options.strokeVersion, "--stroke-version"},
                                      {options.date, "--date"}}) {
        if (value.isEmpty()) {
            std::fprintf(stderr, "dictgen: %s is required (see --help)\n", name);
            return 2;
        }
    }
    // Only InputError is caught and reported; run returns 0 on success.
    try {
        return run(options);
    } catch (const InputError &error) {
        std::fprintf(stderr, "dictgen: %s\n", error.what());
        return 1;
    }
}
