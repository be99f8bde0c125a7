/*
 * Builds one decomposition record per input character and renders the records as the output file.
 * generateDecompositions validates the overrides first. Then, for each character, it tries an
 * override, then the rules (kept only when fitsCode accepts them), then the fallback, and tags the
 * record's source. settleByFamily must run after that loop: it indexes every override and
 * rival-free rule reading before DecidedReadings may replace any rivalled rule reading.
 * formatDecompositionFile writes a fixed header, then one tab-separated line per record in input
 * order.
 */
#include "generator.h"

#include "fallback.h"
#include "familyrule.h"
#include "tools/common/inputerror.h"
#include "segmenter.h"

#include <memory>

namespace {

// Builds contacts only for characters with stroke data, otherwise returning nullptr. The caller
// passes get() within the same full expression, so the contacts live for the whole decomposeByRule
// call.
std::unique_ptr<StrokeContacts> contactsOf(const GeneratorInput &input, const QString &character)
{
    const auto medians = input.medians.constFind(character);
    if (medians == input.medians.constEnd())
        return nullptr;
    return std::make_unique<StrokeContacts>(*medians);
}

// Pairs a record with its classes and a pointer into input.medians. A character without classes
// gets an empty byte array, and one without medians gets nullptr.
FamilyMember memberOf(const DecompositionRecord &record, const GeneratorInput &input)
{
    const auto medians = input.medians.constFind(record.character);
    return FamilyMember{record.character, input.strokeClasses.value(record.character),
                        medians == input.medians.constEnd() ? nullptr : &*medians, record.decomposition};
}

// The readings that the code or a review fixed teach the rest of the
// family; a character settled so teaches nothing further.
void settleByFamily(std::vector<DecompositionRecord> &records, const GeneratorInput &input)
{
    DecidedReadings decided;
    for (const DecompositionRecord &record : records) {
        // Only overrides and rule readings without rivals are indexed, and all of them are indexed
        // before any record is settled. A character settled by family therefore never becomes
        // evidence.
        if (record.source == QLatin1String("override") || (record.source == QLatin1String("rule") && record.rivals.empty()))
            decided.add(memberOf(record, input));
    }
    for (DecompositionRecord &record : records) {
        // Only rule records carry rivals, so overrides and fallbacks are never replaced.
        if (record.rivals.empty())
            continue;
        if (auto verdict = decided.settle(memberOf(record, input), record.rivals)) {
            // The rivals stay on the record, so the report still lists a settled character among
            // the rivalled ones.
            record.decomposition = verdict->taken;
            record.source = QStringLiteral("family");
            record.family = verdict->family;
            record.familyEvidence = verdict->evidence;
        }
    }
}

} // namespace

std::vector<DecompositionRecord> generateDecompositions(const GeneratorInput &input)
{
    // An override for a character outside the set is a slip that would
    // otherwise go unnoticed.
    for (auto it = input.overrides.constBegin(); it != input.overrides.constEnd(); ++it) {
        // Checked before any decomposition, so a stray override fails the run even when every
        // character decomposes.
        if (!input.characters.contains(it.key()))
            throw InputError(input.overridesFile, 0,
                             QStringLiteral("%1 is not one of the characters to decompose").arg(it.key()));
    }
    std::vector<DecompositionRecord> records;
    records.reserve(size_t(input.characters.size()));
    for (const QString &character : input.characters) {
        const auto codes = input.codes.constFind(character);
        if (codes == input.codes.constEnd())
            throw InputError(input.codesFile, 0, QStringLiteral("no code for %1").arg(character));
        const auto classes = input.strokeClasses.constFind(character);
        if (classes == input.strokeClasses.constEnd())
            throw InputError(input.classesFile, 0, QStringLiteral("no stroke classes for %1").arg(character));
        const QString &code1 = codes->code1;

        // Fields in declaration order: character, codes, decomposition, source, keyDisagrees,
        // rivals, family, familyEvidence. All but the first two start empty.
        DecompositionRecord record{character, *codes, {}, {}, false, {}, {}, {}};
        if (const auto override = input.overrides.constFind(character); override != input.overrides.constEnd()) {
            // An override must spell the full code over strokes 0 to n - 1; one that does not
            // throws rather than falling back.
            if (!fitsCode(*override, code1, int(classes->size())))
                throw InputError(input.overridesFile, 0,
                                 QStringLiteral("the override of %1 does not spell its code %2 with strokes 0 to %3")
                                     .arg(character, code1)
                                     .arg(classes->size() - 1));
            record.decomposition = *override;
            record.source = QStringLiteral("override");
        } else if (const auto ruled = decomposeByRule(character, *classes, code1, *input.roots,
                                                      contactsOf(input, character).get());
                   ruled && fitsCode(ruled->decomposition, code1, int(classes->size()))) {
            record.decomposition = ruled->decomposition;
            record.keyDisagrees = ruled->keyDisagrees;
            record.rivals = ruled->rivals;
            record.source = QStringLiteral("rule");
        } else {
            // Reached when there is no override and the rules found nothing or a reading that does
            // not spell code1. Such records have no rivals, so the family rule never touches them.
            record.decomposition = fallbackDecomposition(*classes, code1);
            record.source = QStringLiteral("fallback");
        }
        records.push_back(record);
    }
    settleByFamily(records, input);
    return records;
}

QByteArray formatDecompositionFile(const std::vector<DecompositionRecord> &records)
{
    QByteArray out;
    // Every header line starts with '#'. The type and source words it lists are the ones typeName
    // and the source strings above produce.
    out += "# character\tcode1\tshortcodes\ttype\telements\tsource\n"
           "# shortcodes: the shorter codes, comma-separated, shortest first; empty if none.\n"
           "# type: four (four roots, key-name characters, character roots of 3+ strokes), three_key,\n"
           "#   two_key (three or two roots and the identification key), root2 (character root of\n"
           "#   two strokes: the root, its first and its second stroke), single (the five single strokes).\n"
           "# elements: one per code letter, in code order, ';'-separated: letter=stroke indices\n"
           "#   (0-based, comma-separated, in the stroke data's order), letter=key for the\n"
           "#   identification key, and letter= (nothing) for the unused fourth element of a single\n"
           "#   stroke, whose third element is the key l: 一 g=0;g=0;l=key;l=\n"
           "# source: rule, family (a rival reading of the rules, taken because the characters whose\n"
           "#   code decides read the same component so), override (reviewed by hand) or fallback\n"
           "#   (a plausible contiguous split of the strokes that spells the code, not checked\n"
           "#   against the roots).\n";
    for (const auto &record : records) {
        const QString line = QStringList{record.character,
                                         record.codes.code1,
                                         record.codes.shorts.join(QLatin1Char(',')),
                                         typeName(record.decomposition.type),
                                         formatElements(record.decomposition.elements),
                                         record.source}
                                 .join(QLatin1Char('\t'));
        // Each line is UTF-8, tab-separated and ends with a newline.
        out += line.toUtf8() + '\n';
    }
    return out;
}
