#include "lookup/tables.h"

#include "lookup/builtintables.h"

namespace {

QString constantText(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

} // namespace

TableTexts builtInTableTexts()
{
    static_assert(TableTexts::kCount == builtintables::kTableCount);
    TableTexts tables;
    for (int k = 0; k < TableTexts::kCount; ++k) {
        tables.stroke[k] = constantText(builtintables::kStrokeTables[k]);
        tables.pinyin[k] = constantText(builtintables::kPinyinTables[k]);
    }
    return tables;
}
