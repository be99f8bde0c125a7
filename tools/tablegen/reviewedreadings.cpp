/*
 * Holds a fixed table of readings settled by hand, keyed by character and built once on first use.
 * reviewedReading looks a character up in it, and reviewedReadingCharacters lists all its keys.
 */
#include "tools/tablegen/reviewedreadings.h"

#include <QHash>

namespace {

// The function-local static is built on first call, and C++ makes that initialisation happen once
// even across threads. It then lives until the program ends, so pointers into it stay valid.
const QHash<QChar, ReviewedReading> &reviewed()
{
    // Every syllable is toneless letters a to z, matching what tonelessSyllable produces. Each why
    // text is only an explanation for people reading the table.
    static const QHash<QChar, ReviewedReading> list{
        // Component forms: the dictionary stores the syllable typed to get
        // them (丶 as dian, 宀 as bao for 宝盖), not their reading.
        {QChar(u'丨'), {QStringLiteral("gun"), QStringLiteral("component form; the dictionary's e is a typing key")}},
        {QChar(u'丶'), {QStringLiteral("zhu"), QStringLiteral("component form; dian is the name of the stroke")}},
        {QChar(u'亠'), {QStringLiteral("tou"), QStringLiteral("component form; wen is the typing key of 文头")}},
        {QChar(u'彡'), {QStringLiteral("shan"), QStringLiteral("component form read shān")}},
        {QChar(u'夂'), {QStringLiteral("zhi"), QStringLiteral("component form; dong is the typing key of 冬头")}},
        {QChar(u'丬'), {QStringLiteral("qiang"), QStringLiteral("component form of 将; pan, kan and jiang tie")}},
        {QChar(u'宀'), {QStringLiteral("mian"), QStringLiteral("component form; bao is the typing key of 宝盖")}},
        {QChar(u'彐'), {QStringLiteral("ji"), QStringLiteral("component form; xue is the typing key of 雪底")}},
        {QChar(u'攴'), {QStringLiteral("pu"), QStringLiteral("component form read pū")}},
        {QChar(u'攵'), {QStringLiteral("pu"), QStringLiteral("component form; fan is the typing key of 反文")}},
        {QChar(u'灬'), {QStringLiteral("biao"), QStringLiteral("component form; huo is the typing key of 火 below")}},
        {QChar(u'髟'), {QStringLiteral("biao"), QStringLiteral("read biāo; bian and piao tie in the dictionary")}},
        // Readings whose weight follows a rarer use.
        {QChar(u'咀'), {QStringLiteral("ju"), QStringLiteral("jǔ as in 咀嚼; zuǐ stands in for 嘴 only in casual writing")}},
        {QChar(u'咖'), {QStringLiteral("ka"), QStringLiteral("kā as in 咖啡, far commoner than gā in 咖喱")}},
        {QChar(u'谁'), {QStringLiteral("shei"), QStringLiteral("shéi, the reading standard dictionaries give first")}},
        {QChar(u'挝'), {QStringLiteral("wo"), QStringLiteral("wō as in 老挝; zhuā is archaic")}},
        {QChar(u'纤'), {QStringLiteral("xian"), QStringLiteral("xiān as in 纤维; qiàn only in 纤夫")}},
        {QChar(u'栅'), {QStringLiteral("zha"), QStringLiteral("zhà as in 栅栏; shān only in 栅极")}},
        {QChar(u'粘'), {QStringLiteral("zhan"), QStringLiteral("zhān as in 粘贴; nián is the reading of 黏")}},
        {QChar(u'仔'), {QStringLiteral("zi"), QStringLiteral("zǐ as in 仔细")}},
        {QChar(u'伽'), {QStringLiteral("jia"), QStringLiteral("jiā as in 瑜伽 and 伽利略")}},
        {QChar(u'荥'), {QStringLiteral("xing"), QStringLiteral("xíng as in 荥阳")}},
        {QChar(u'哜'), {QStringLiteral("ji"), QStringLiteral("jì as in 哜哜嘈嘈, its standard reading")}},
        {QChar(u'栎'), {QStringLiteral("li"), QStringLiteral("lì, the oak; yuè only in 栎阳")}},
        {QChar(u'隽'), {QStringLiteral("juan"), QStringLiteral("juàn as in 隽永")}},
        {QChar(u'忒'), {QStringLiteral("te"), QStringLiteral("tè, the standard reading; tēi is northern colloquial")}},
        {QChar(u'嗯'), {QStringLiteral("ng"), QStringLiteral("n, en and ng tie; ńg is the interjection's full form")}},
    };
    return list;
}

} // namespace

const ReviewedReading *reviewedReading(QChar c)
{
    const auto it = reviewed().constFind(c);
    // The pointer refers to the static table's own entry, so callers must not free it.
    return it == reviewed().constEnd() ? nullptr : &it.value();
}

// The characters come in the hash's iteration order, not in the order the list above is written,
// so callers must not depend on their order.
QString reviewedReadingCharacters()
{
    QString out;
    for (auto it = reviewed().constBegin(); it != reviewed().constEnd(); ++it)
        out += it.key();
    return out;
}
