// tablegen: writes the five stroke tables and the five pinyin tables from
// a rime stroke dictionary, Unihan kMandarin readings and hanzi-writer
// stroke medians. Everything is checked before anything is written.
#include "tools/common/gb2312.h"
#include "tools/common/strokeshape.h"
#include "tools/tablegen/handsettled.h"
#include "tools/tablegen/hanziwriter.h"
#include "tools/common/inputerror.h"
#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/rimestrokes.h"
#include "tools/tablegen/strokechoice.h"
#include "tools/tablegen/tablechecks.h"
#include "tools/tablegen/tablereport.h"
#include "tools/tablegen/tabletexts.h"
#include "tools/tablegen/unihanreadings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

struct Options {
    QString strokes;
    QString readings;
    QString outlines;
    QString outFolder;
    QString classesFile;
};

Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the stroke and pinyin tables."));
    parser.addHelpOption();
    const QCommandLineOption strokes(QStringLiteral("strokes"), QStringLiteral("rime stroke dictionary (stroke.dict.yaml)"), QStringLiteral("file"));
    const QCommandLineOption readings(QStringLiteral("readings"), QStringLiteral("Unihan_Readings.txt, decompressed"), QStringLiteral("file"));
    const QCommandLineOption outlines(QStringLiteral("outlines"), QStringLiteral("folder of hanzi-writer-data <character>.json files"), QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("folder for the ten tables"), QStringLiteral("folder"));
    const QCommandLineOption classes(QStringLiteral("classes"), QStringLiteral("also write each character's stroke classes, one per outline stroke"), QStringLiteral("file"));
    parser.addOptions({strokes, readings, outlines, out, classes});
    parser.process(app);
    const Options o{parser.value(strokes), parser.value(readings), parser.value(outlines),
                    parser.value(out), parser.value(classes)};
    if (o.strokes.isEmpty() || o.readings.isEmpty() || o.outlines.isEmpty() || o.outFolder.isEmpty()) {
        QTextStream(stderr) << "tablegen: --strokes, --readings, --outlines and --out are all needed\n";
        parser.showHelp(2);
    }
    return o;
}

struct Generated {
    QList<TableCharacter> characters;
    QString classesText; // character, tab, one class digit per outline stroke
    TableReport report;
};

Generated generate(const Options &o)
{
    const QList<QChar> &all = gb2312::characters();
    QSet<QString> wanted;
    for (QChar c : all)
        wanted.insert(QString(c));
    const QHash<QString, QStringList> strokes = readRimeStrokes(o.strokes, wanted);
    const QHash<QString, QString> readings = readMandarinReadings(o.readings);

    Generated g;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString ch(all[i]);
        const QStringList variants = strokes.value(ch);
        if (variants.isEmpty())
            throw InputError(QStringLiteral("%1: no stroke sequence for %2").arg(o.strokes, ch));
        QList<strokeshape::Reading> shapes;
        for (const QList<QPointF> &median : readMedians(o.outlines, ch))
            shapes.append(strokeshape::read(median));

        StrokeChoice choice;
        const HandSettlement *hand = handSettlement(all[i]);
        if (hand) {
            if (hand->digits.size() != shapes.size())
                throw InputError(QStringLiteral("%1: %2 has %3 strokes, its settlement by hand %4").arg(o.outlines, ch).arg(shapes.size()).arg(hand->digits.size()));
            choice.digits = hand->digits;
            choice.outlineDigits = hand->digits;
            g.report.handSettled.append(QStringLiteral("%1 %2 (%3)").arg(ch, hand->digits, hand->why));
        } else {
            choice = chooseStrokes(variants, shapes);
            if (choice.variant < 0)
                throw InputError(QStringLiteral("%1: no stroke sequence of %2 has the %3 strokes of its outline (%4); settle it by hand")
                                     .arg(o.strokes, ch).arg(shapes.size()).arg(variants.join(QLatin1Char(','))));
            if (choice.variant > 0)
                ++g.report.laterVariants;
            if (!choice.disagreements.isEmpty()) {
                QStringList at;
                for (int s : choice.disagreements)
                    at << QString::number(s);
                g.report.disagreeing.append(QStringLiteral("%1 %2 -> %3, by the outline %4 (strokes %5)")
                                                .arg(ch, variants.join(QLatin1Char(',')), choice.digits, choice.outlineDigits, at.join(QLatin1Char(','))));
            }
        }
        g.classesText += ch + QLatin1Char('\t') + choice.outlineDigits + QLatin1Char('\n');

        QString syllable;
        if (readings.contains(ch)) {
            syllable = tonelessSyllable(readings[ch]);
            if (syllable.isEmpty() || syllable.size() > kPinyinFieldWidth)
                throw InputError(QStringLiteral("%1: reading \"%2\" of %3 is not a syllable of a to z").arg(o.readings, readings[ch], ch));
        } else {
            g.report.withoutReading.append(all[i]);
        }
        g.characters.append(TableCharacter{all[i], int(i), strokeCode(choice.digits), syllable});
    }
    return g;
}

// All files are written beside their targets and renamed only once every
// one has been written, so a failure leaves the old outputs in place.
void writeAll(const QList<QPair<QString, QByteArray>> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto &[path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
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
    const Options o = parseOptions(app);
    QTextStream err(stderr);
    QTextStream out(stdout);
    try {
        Generated g = generate(o);
        const QStringList strokeTexts = strokeTableTexts(g.characters);
        const QStringList pinyinTexts = pinyinTableTexts(g.characters);

        QStringList problems = checkStrokeTables(strokeTexts, gb2312::characters());
        problems += checkPinyinTables(pinyinTexts, gb2312::characters());
        const QStringList syllables = syllableList(pinyinTexts, &problems);
        if (!problems.isEmpty()) {
            err << "tablegen: the tables fail their checks; nothing written:\n";
            for (const QString &p : std::as_const(problems))
                err << "  " << p << "\n";
            return 1;
        }

        QList<QPair<QString, QByteArray>> files;
        const QDir dir(o.outFolder);
        for (int t = 0; t < kTableCount; ++t) {
            files.append({dir.filePath(QStringLiteral("stroke-%1.txt").arg(t + 1)), strokeTexts[t].toUtf8()});
            files.append({dir.filePath(QStringLiteral("pinyin-%1.txt").arg(t + 1)), pinyinTexts[t].toUtf8()});
        }
        if (!o.classesFile.isEmpty())
            files.append({o.classesFile, g.classesText.toUtf8()});
        writeAll(files);

        out << formatReport(g.report, strokeTexts, pinyinTexts, syllables);
    } catch (const InputError &e) {
        err << "tablegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
