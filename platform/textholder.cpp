/*
 * The name is stored as the object name, so lookups by name find it.
 */
#include "platform/textholder.h"

TextHolder::TextHolder(const QString &name, const QString &initialText, QObject *parent)
    : QObject(parent), m_text(initialText)
{
    setObjectName(name);
}
