#include "platform/textholder.h"

TextHolder::TextHolder(const QString &name, const QString &initialText, QObject *parent)
    : QObject(parent), m_text(initialText)
{
    setObjectName(name);
}

void TextHolder::setText(const QString &text)
{
    m_text = text;
    if (m_handler)
        m_handler();
}
