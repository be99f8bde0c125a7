#pragma once

#include "lookup/window/lookupwindow.h"
#include "support/recordinglinkopener.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class QLabel;
class QLineEdit;
class TextHolder;

// A main window over a temporary program folder, shown and active.
class LookupWindowFixture
{
public:
    // Writes the records as the folder's dictionary first (none: no file).
    // The window searches the given lookup tables, or the embedded ones.
    explicit LookupWindowFixture(const QList<CodeRecord> &records = {}, bool writeDictionary = true,
                           const std::optional<TableTexts> &tables = std::nullopt);
    // The dictionary file holds exactly these bytes.
    explicit LookupWindowFixture(const QByteArray &dictionaryBytes);

    LookupWindow &window() { return *m_window; }
    QString folder() const { return m_dir.path(); }
    RecordingLinkOpener &links() { return m_links; }
    // The clock the window reads, as text.
    void setTimeOfDay(const QString &text) { m_timeOfDay = text; }
    // How often the exit asked to end the process.
    int processEndings() const { return m_processEndings; }

    template<typename W>
    W *child(const char *name) const
    {
        W *widget = m_window->findChild<W *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QString labelText(const char *name) const;
    QString fieldText(const char *name) const;
    QString holderText(const char *name) const;

    // Puts text into the unseen query field in one edit, as a paste would:
    // its change looks the text up.
    void enterQuery(const QString &text);

private:
    void start(const std::optional<TableTexts> &tables = std::nullopt);

    QTemporaryDir m_dir;
    RecordingLinkOpener m_links;
    QString m_timeOfDay = QStringLiteral("12:00:00");
    int m_processEndings = 0;
    std::unique_ptr<LookupWindow> m_window;
};

// Types text into the widget, one key press and release a character, as a
// keyboard or an input method committing one character at a time would.
void typeText(QWidget *widget, const QString &text);

// The point just right of the caret at character position pos of a
// one-line box (its text all in the basic plane): a click there puts the
// caret at pos.
QPoint queryBoxPoint(QLineEdit *box, int pos);

// The records most window tests use: 啊 爸 字 左, with codes that give a
// known code line.
QList<CodeRecord> smallDictionary();
