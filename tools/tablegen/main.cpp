// tablegen: writes the five stroke tables and the five pinyin tables from
// a rime stroke dictionary cross-checked with cnchar's stroke orders, the
// weighted readings of a rime pinyin dictionary (Unihan kMandarin where it
// has none) and hanzi-writer stroke medians. Everything is checked before
// anything is written.
#include "tools/common/gb2312.h"
#include "tools/common/strokeshape.h"
#include "tools/tablegen/cncharorder.h"
#include "tools/tablegen/handsettled.h"
#include "tools/tablegen/hanziwriter.h"
#include "tools/common/inputerror.h"
#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/previoustables.h"
#include "tools/tablegen/reviewedreadings.h"
#include "tools/tablegen/rimestrokes.h"
#include "tools/tablegen/strokechoice.h"
#include "tools/tablegen/tablechecks.h"
#include "tools/tablegen/tablereport.h"
#include "tools/tablegen/tabletexts.h"
#include "tools/tablegen/unihanreadings.h"
#include "tools/tablegen/weightedreadings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

// One field per command-line option, in the order parseOptions fills them. classesFile is the only
// optional one; when it is empty, no classes file is written.
struct Options {
    QString strokes;
    QString crossCheck;
    QString readings;
    QString weightedReadings;
    QString outlines;
    QString outFolder;
    QString classesFile;
};

// QCommandLineParser::process exits on --help or an unknown option. showHelp(2) also exits, so
// this function returns only when all six required paths are set.
Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the stroke and pinyin tables."));
    parser.addHelpOption();
    const QCommandLineOption strokes(QStringLiteral("strokes"), QStringLiteral("rime stroke dictionary (stroke.dict.yaml)"), QStringLiteral("file"));
    const QCommandLineOption crossCheck(QStringLiteral("cross-check"), QStringLiteral("cnchar-order's script (cnchar.order.min.js), the second source of stroke orders"), QStringLiteral("file"));
    const QCommandLineOption readings(QStringLiteral("readings"), QStringLiteral("Unihan_Readings.txt, decompressed"), QStringLiteral("file"));
    const QCommandLineOption weighted(QStringLiteral("weighted-readings"), QStringLiteral("rime pinyin dictionary with weights of use (pinyin_simp.dict.yaml)"), QStringLiteral("file"));
    const QCommandLineOption outlines(QStringLiteral("outlines"), QStringLiteral("folder of hanzi-writer-data <character>.json files"), QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("folder for the ten tables"), QStringLiteral("folder"));
    const QCommandLineOption classes(QStringLiteral("classes"), QStringLiteral("also write each character's stroke classes, one per outline stroke"), QStringLiteral("file"));
    parser.addOptions({strokes, crossCheck, readings, weighted, outlines, out, classes});
    parser.process(app);
    // The aggregate initialiser depends on the order of Options' fields, so the two must stay in
    // step.
    const Options o{parser.value(strokes), parser.value(crossCheck), parser.value(readings), parser.value(weighted),
                    parser.value(outlines), parser.value(out), parser.value(classes)};
    if (o.strokes.isEmpty() || o.crossCheck.isEmpty() || o.readings.isEmpty() || o.weightedReadings.isEmpty()
        || o.outlines.isEmpty() || o.outFolder.isEmpty()) {
        QTextStream(stderr) << "tablegen: --strokes, --cross-check, --readings, --weighted-readings, --outlines and --out are all needed\n";
        parser.showHelp(2);
    }
    return o;
}

// Everything generate collects in one pass over the characters. main turns it into the tables, the
// checks and the printed report.
struct Generated {
    QList<TableCharacter> characters;
    QHash<QChar, int> useWeights;
    QHash<QChar, QString> crossCheckCodes;  // the stroke code the cross-check source gives
    QHash<QChar, QString> mostUsedReadings; // the weighted dictionary's reading
    QString classesText; // character, tab, one class digit per outline stroke
    TableReport report;
};

// The stroke classes of one character: the stroke dictionary's sequence
// that the cross-check source confirms, or the one settled by hand. Every
// disagreement between the two sources must have been settled by hand.
StrokeChoice strokesOf(QChar c, const QStringList &variants, const QString &crossCheck,
                       const QList<strokeshape::Reading> &shapes, const Options &o, TableReport &report)
{
    const QString ch(c);
    // A settlement by hand overrides both sources. Its only check is that it has one digit per
    // outline stroke.
    if (const HandSettlement *hand = handSettlement(c)) {
        if (hand->digits.size() != shapes.size())
            throw InputError(QStringLiteral("%1: %2 has %3 strokes, its settlement by hand %4").arg(o.outlines, ch).arg(shapes.size()).arg(hand->digits.size()));
        report.handSettled.append(QStringLiteral("%1 %2 (%3)").arg(ch, hand->digits, hand->why));
        // A cross-check source that contradicts the settlement is recorded in the report, not
        // treated as an error.
        if (!crossCheck.isEmpty() && crossCheck != hand->digits)
            report.crossCheckWrong.append(QStringLiteral("%1 %2, the cross-check source %3").arg(ch, hand->digits, crossCheck));
        return settledStrokes(hand->digits, shapes);
    }
    // A missing cross-check entry is fatal except for the component forms listed in
    // checkedWithoutCrossCheck.
    if (crossCheck.isEmpty() && !checkedWithoutCrossCheck(c))
        throw InputError(QStringLiteral("%1: the cross-check source has no stroke order for %2; check it by hand").arg(o.crossCheck, ch));
    const StrokeChoice choice = chooseStrokes(variants, shapes, crossCheck);
    // This code treats a negative variant as no dictionary sequence fitting the outline, which
    // only a settlement by hand can resolve.
    if (choice.variant < 0)
        throw InputError(QStringLiteral("%1: no stroke sequence of %2 has the %3 strokes of its outline (%4); settle it by hand")
                             .arg(o.strokes, ch).arg(shapes.size()).arg(variants.join(QLatin1Char(','))));
    // Where the cross-check source has an entry, the chosen sequence must be confirmed by it, or
    // generation stops.
    if (!crossCheck.isEmpty() && !choice.crossChecked)
        throw InputError(QStringLiteral("%1: %2 is %3 there, but the stroke dictionary gives %4 (the shapes of the outline suggest %5); settle it by hand")
                             .arg(o.crossCheck, ch, crossCheck, variants.join(QLatin1Char(',')), choice.digits));
    if (choice.crossChecked)
        ++report.crossChecked;
    if (choice.variant > 0)
        ++report.laterVariants;
    // Stroke numbers where the chosen digits and the outline's shapes differ are reported, but
    // still accepted.
    if (!choice.disagreements.isEmpty()) {
        QStringList at;
        for (int s : choice.disagreements)
            at << QString::number(s);
        report.disagreeing.append(QStringLiteral("%1 %2 -> %3, by the outline %4 (strokes %5)")
                                      .arg(ch, variants.join(QLatin1Char(',')), choice.digits, choice.outlineDigits, at.join(QLatin1Char(','))));
    }
    return choice;
}

// The reading of one character: the weighted dictionary's most used one,
// unless reviewed by hand; Unihan's first where the dictionary has none.
QString readingOf(QChar c, const QList<WeightedReading> &weighted, const QString &unihan, TableReport &report)
{
    const QString ch(c);
    QString syllable;
    if (const ReviewedReading *reviewed = reviewedReading(c)) {
        syllable = reviewed->syllable;
        // The report also shows what the dictionary would have given, or "none".
        report.reviewedReadings.append(QStringLiteral("%1 %2 (the dictionary: %3; %4)")
                                           .arg(ch, syllable, weighted.isEmpty() ? QStringLiteral("none") : mostUsedReading(weighted, unihan), reviewed->why));
    } else if (!weighted.isEmpty()) {
        syllable = mostUsedReading(weighted, unihan);
        ++report.weightedReadings;
    } else {
        syllable = unihan;
        if (!unihan.isEmpty())
            report.unihanReadings += c;
    }
    // Any reading that differs from a non-empty Unihan one is listed, whichever source chose it.
    if (!unihan.isEmpty() && syllable != unihan)
        report.otherThanUnihan.append(QStringLiteral("%1 %2 -> %3").arg(ch, unihan, syllable));
    return syllable;
}

Generated generate(const Options &o)
{
    // The GB 2312 order decides each character's index, stored in its TableCharacter.
    const QList<QChar> &all = gb2312::characters();
    QSet<QString> wanted;
    for (QChar c : all)
        wanted.insert(QString(c));
    // The wanted set restricts the two rime readers to GB 2312 characters.
    const QHash<QString, QStringList> strokes = readRimeStrokes(o.strokes, wanted);
    const QHash<QString, QString> crossCheck = readCncharStrokes(o.crossCheck);
    const QHash<QString, QString> readings = readMandarinReadings(o.readings);
    const QHash<QString, QList<WeightedReading>> weighted = readWeightedReadings(o.weightedReadings, wanted);

    Generated g;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString ch(all[i]);
        const QStringList variants = strokes.value(ch);
        if (variants.isEmpty())
            throw InputError(QStringLiteral("%1: no stroke sequence for %2").arg(o.strokes, ch));
        QList<strokeshape::Reading> shapes;
        // readMedians throws when a character has no outline file, so every character needs one.
        for (const QList<QPointF> &median : readMedians(o.outlines, ch))
            shapes.append(strokeshape::read(median));
        const StrokeChoice choice = strokesOf(all[i], variants, crossCheck.value(ch), shapes, o, g.report);
        // The classes text is built for every character, even when no --classes file is asked for.
        g.classesText += ch + QLatin1Char('\t') + choice.outlineDigits + QLatin1Char('\n');
        if (crossCheck.contains(ch))
            g.crossCheckCodes.insert(all[i], strokeCode(crossCheck[ch]));

        QString unihan;
        if (readings.contains(ch)) {
            unihan = tonelessSyllable(readings[ch]);
            // An empty toneless syllable, or one wider than the pinyin field, stops generation.
            if (unihan.isEmpty() || unihan.size() > kPinyinFieldWidth)
                throw InputError(QStringLiteral("%1: reading \"%2\" of %3 is not a syllable of a to z").arg(o.readings, readings[ch], ch));
        }
        const QList<WeightedReading> ofCharacter = weighted.value(ch);
        const QString syllable = readingOf(all[i], ofCharacter, unihan, g.report);
        // A character with no reading from any source is allowed, but is listed in the report.
        if (syllable.isEmpty())
            g.report.withoutReading.append(all[i]);
        else if (syllable.size() > kPinyinFieldWidth)
            throw InputError(QStringLiteral("%1: reading \"%2\" of %3 is longer than the pinyin field").arg(o.weightedReadings, syllable, ch));
        if (!ofCharacter.isEmpty())
            g.mostUsedReadings.insert(all[i], mostUsedReading(ofCharacter, unihan));
        const int weight = useWeight(ofCharacter);
        g.useWeights.insert(all[i], weight);
        g.characters.append(TableCharacter{all[i], int(i), strokeCode(choice.digits), syllable, weight});
    }
    return g;
}

// All files are written beside their targets and renamed only once every
// one has been written, so a failure leaves the old outputs in place.
void writeAll(const QList<QPair<QString, QByteArray>> &files)
{
    // Each QSaveFile stays open, holding its temporary copy, until the commit loop. unique_ptr
    // lets them live in the vector, since QSaveFile cannot be copied.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto &[path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        // A failure here throws before any commit. The QSaveFiles already built are destroyed
        // uncommitted, which discards their temporary copies.
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
            throw InputError(QStringLiteral("%1: cannot write: %2").arg(path, file->errorString()));
        pending.push_back(std::move(file));
    }
    for (auto &file : pending) {
        if (!file->commit())
            throw InputError(QStringLiteral("%1: cannot write: %2").arg(file->fileName(), file->errorString()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Called outside the try block, because parseOptions ends the process itself on bad options.
    const Options o = parseOptions(app);
    QTextStream err(stderr);
    QTextStream out(stdout);
    try {
        Generated g = generate(o);
        const QStringList strokeTexts = strokeTableTexts(g.characters);
        const QStringList pinyinTexts = pinyinTableTexts(g.characters);

        // Problems from all checks are collected first. syllableList may add its own through the
        // pointer, so every fault is listed together.
        QStringList problems = checkStrokeTables(strokeTexts, gb2312::characters());
        problems += checkCandidateOrder(strokeTexts, g.useWeights, gb2312::characters());
        problems += checkPinyinTables(pinyinTexts, gb2312::characters());
        const QStringList syllables = syllableList(pinyinTexts, &problems);
        if (!problems.isEmpty()) {
            err << "tablegen: the tables fail their checks; nothing written:\n";
            for (const QString &p : std::as_const(problems))
                err << "  " << p << "\n";
            return 1;
        }

        const QDir dir(o.outFolder);
        // What the tables replace, for the report's before and after.
        const PreviousTables before = readPreviousTables(dir);
        const PreviousTables after = PreviousTables::of(strokeTexts, pinyinTexts);
        const ReportInputs comparison{before, after, g.crossCheckCodes, g.mostUsedReadings, g.useWeights};

        QList<QPair<QString, QByteArray>> files;
        // Files are numbered from 1: stroke-1.txt and pinyin-1.txt hold table 0.
        for (int t = 0; t < kTableCount; ++t) {
            files.append({dir.filePath(QStringLiteral("stroke-%1.txt").arg(t + 1)), strokeTexts[t].toUtf8()});
            files.append({dir.filePath(QStringLiteral("pinyin-%1.txt").arg(t + 1)), pinyinTexts[t].toUtf8()});
        }
        if (!o.classesFile.isEmpty())
            files.append({o.classesFile, g.classesText.toUtf8()});
        writeAll(files);

        // The report is printed only after every file has been committed.
        out << formatReport(g.report, strokeTexts, pinyinTexts, syllables);
        out << formatComparison(comparison);
    } catch (const InputError &e) {
        err << "tablegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
