#pragma once

#include <QObject>
#include <QString>

// An invisible, named holder of one text: a hidden field or label of a
// window, which shows a state of the window to those who look for it by
// name (tests, accessibility) and takes part in nothing else.
class TextHolder : public QObject
{
    Q_OBJECT
public:
    TextHolder(const QString &name, const QString &initialText, QObject *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};
