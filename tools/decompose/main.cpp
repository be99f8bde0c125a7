// Writes the root decomposition of every GB 2312 character: its Wubi 86
// codes and, for each code element, the strokes that form it.
#include "tools/common/gb2312.h"
#include "generator.h"
#include "tools/common/inputerror.h"
#include "overrides.h"
#include "strokedata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <map>

namespace {

// Summarises the run on stdout: counts by source and by type, the key disagreements, every
// rivalled rule reading with its rivals, the families that settled characters, and the first
// fallbacks. std::map keeps each list sorted by its key.
void printReport(QTextStream &out, const std::vector<DecompositionRecord> &records, qint64 milliseconds)
{
    std::map<QString, int> bySource;
    std::map<QString, int> byType;
    QStringList keyDisagrees;
    QStringList fallbacks;
    QStringList rivalled;
    // Keyed by the fork's family text. first collects evidence characters without repeats, and
    // second concatenates the characters taken.
    std::map<QString, std::pair<QStringList, QString>> families; // family -> evidence, characters taken
    for (const auto &record : records) {
        ++bySource[record.source];
        ++byType[typeName(record.decomposition.type)];
        // A record settled by family keeps its rivals, so it is listed here too, with the note
        // that its first reading is now a rival.
        if (!record.rivals.empty()) {
            QString line = record.character + QLatin1Char(' ') + record.codes.code1 + QLatin1Char(' ')
                           + formatElements(record.decomposition.elements);
            for (const Decomposition &rival : record.rivals)
                line += QStringLiteral(" | ") + formatElements(rival.elements);
            if (record.source == QLatin1String("family"))
                line += QStringLiteral("  (first: a rival, by family)");
            rivalled << line;
        }
        if (record.source == QLatin1String("family")) {
            // Binds references into the map entry, creating it on first use, so updates land in
            // place.
            auto &[evidence, taken] = families[record.family];
            for (const QString &character : record.familyEvidence) {
                if (!evidence.contains(character))
                    evidence << character;
            }
            taken += record.character;
        }
        if (record.keyDisagrees)
            keyDisagrees << record.character + QLatin1Char(' ') + record.codes.code1;
        if (record.source == QLatin1String("fallback"))
            fallbacks << record.character + QLatin1Char(' ') + record.codes.code1;
    }
    out << "characters: " << records.size() << '\n';
    for (const auto &[source, count] : bySource)
        out << "  " << source << ": " << count << '\n';
    for (const auto &[type, count] : byType)
        out << "  type " << type << ": " << count << '\n';
    out << "rule decompositions whose key disagrees with the last stroke: " << keyDisagrees.size() << '\n';
    if (!keyDisagrees.isEmpty())
        out << "  " << keyDisagrees.mid(0, 60).join(QStringLiteral(", ")) << '\n';
    out << "rule decompositions with a rival that spells the same code and fits the strokes as well: "
        << rivalled.size() << " (the one taken first)\n";
    for (const QString &line : rivalled)
        out << "  " << line << '\n';
    out << "rivals taken by family, where the characters whose code decides read the component so: "
        << bySource[QStringLiteral("family")] << " characters in " << families.size() << " families\n";
    for (const auto &[family, found] : families)
        out << "  " << family << " as in " << found.first.join(QString()) << ": " << found.second << '\n';
    if (!fallbacks.isEmpty())
        out << "fallbacks (first 60): " << fallbacks.mid(0, 60).join(QStringLiteral(", ")) << '\n';
    out << "time: " << milliseconds << " ms\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Decomposes every GB 2312 character into its Wubi 86 roots."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The file to write."));
    const QCommandLineOption codesOption(QStringLiteral("codes"), QStringLiteral("The Wubi 86 code table."),
                                         QStringLiteral("file"), QStringLiteral("/usr/share/rime-data/wubi86.dict.yaml"));
    const QCommandLineOption strokesOption(QStringLiteral("strokes"), QStringLiteral("The stroke data folder."),
                                           QStringLiteral("folder"));
    const QCommandLineOption classesOption(QStringLiteral("classes"), QStringLiteral("The stroke classes."),
                                           QStringLiteral("file"));
    const QCommandLineOption rootsOption(QStringLiteral("roots"), QStringLiteral("The root table."),
                                         QStringLiteral("file"), QStringLiteral(DECOMPOSE_DATA_DIR "/roots.txt"));
    const QCommandLineOption overridesOption(QStringLiteral("overrides"), QStringLiteral("Reviewed decompositions."),
                                             QStringLiteral("file"), QStringLiteral(DECOMPOSE_DATA_DIR "/overrides.txt"));
    parser.addOptions({codesOption, strokesOption, classesOption, rootsOption, overridesOption});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    // Exit code 2 marks a usage error, 1 bad input or a failed write, and 0 success.
    if (positional.size() != 1 || parser.value(strokesOption).isEmpty() || parser.value(classesOption).isEmpty()) {
        QTextStream(stderr) << "decompose: give --strokes, --classes and the output file\n";
        return 2;
    }
    const QString outputPath = positional.first();

    QTextStream out(stdout);
    QTextStream err(stderr);
    QElapsedTimer timer;
    timer.start();
    // Every InputError from loading, generating or writing lands in the catch below; other
    // exceptions are not caught here.
    try {
        const RootTable roots = RootTable::load(parser.value(rootsOption));
        GeneratorInput input;
        // This list fixes both the output order and the set that overrides are checked against.
        for (const QChar character : gb2312::characters())
            input.characters << QString(character);
        input.codesFile = parser.value(codesOption);
        input.classesFile = parser.value(classesOption);
        input.overridesFile = parser.value(overridesOption);
        input.codes = loadWubiCodes(input.codesFile);
        input.strokeClasses = loadStrokeClasses(input.classesFile);
        input.overrides = loadOverrides(input.overridesFile);
        input.roots = &roots;

        // The classes must describe the very strokes the indices refer to.
        const QString strokeFolder = parser.value(strokesOption);
        // Medians are stored for every character before its count is checked. A character without
        // classes passes here, but generateDecompositions later throws for it.
        for (const QString &character : input.characters) {
            auto medians = loadStrokeMedians(strokeFolder, character);
            const int count = int(medians.size());
            input.medians.insert(character, std::move(medians));
            const auto classes = input.strokeClasses.constFind(character);
            // Stroke indices in a decomposition refer to both the classes and the medians, so
            // their counts must match; 5 classes against 6 medians stops the run.
            if (classes != input.strokeClasses.constEnd() && classes->size() != count)
                throw InputError(input.classesFile, 0,
                                 QStringLiteral("%1 has %2 stroke classes but %3 strokes in its stroke data")
                                     .arg(character)
                                     .arg(classes->size())
                                     .arg(count));
        }

        const auto records = generateDecompositions(input);
        // QSaveFile replaces the output only on commit, so a failed write leaves any earlier file
        // in place.
        QSaveFile file(outputPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(formatDecompositionFile(records)) < 0 || !file.commit())
            throw InputError(outputPath, 0, QStringLiteral("cannot write: %1").arg(file.errorString()));
        // The report runs after the file is written, so the elapsed time includes writing.
        printReport(out, records, timer.elapsed());
        out << "written: " << QFileInfo(outputPath).absoluteFilePath() << '\n';
    } catch (const InputError &error) {
        err << "decompose: " << QString::fromStdString(error.what()) << '\n';
        return 1;
    }
    return 0;
}
