#include "lookup/strokehelp.h"

namespace strokehelp {

QString title()
{
    return QStringLiteral("笔画输入提示！");
}

QString prompt()
{
    // Every line break is LF followed by CR.
    const QString breakLine = QStringLiteral("\n\r");
    return QStringLiteral("笔画输入方法是：汉字第一笔画＋第二笔画＋第三笔画＋第四笔画＋最后一笔画；")
        + breakLine + breakLine
        + QStringLiteral("例如，你要输入“峰”字，用鼠标选择输入“丨”“乙”“丨”“丿”“丨”")
        + breakLine + breakLine
        + QStringLiteral("注意，乙笔画代表所有的“折”笔画！")
        + breakLine;
}

} // namespace strokehelp
