#pragma once

#include <QObject>
#include <QString>

#include <functional>

// An invisible holder of one text, standing for a hidden field or label whose
// change handler carries the lookup cascade. Every write runs the handler
// synchronously, before setText returns, even when the text is unchanged:
// choosing the same stroke, syllable or candidate again repeats the search.
class TextHolder : public QObject
{
    Q_OBJECT
public:
    TextHolder(const QString &name, const QString &initialText, QObject *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text);

    // Sets the text without running the handler (start-up only).
    void setTextQuietly(const QString &text) { m_text = text; }

    void setChangeHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    QString m_text;
    std::function<void()> m_handler;
};
