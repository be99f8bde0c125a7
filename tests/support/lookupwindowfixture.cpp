/*
 * Builds a LookupWindow over a temporary folder, optionally writing a dictionary there first, and
 * gives tests ways to read its named controls and feed it input. Both constructors end in start,
 * which wires the window's services to the fixture's own link recorder, settable clock and exit
 * counter, then shows the window and waits for it to become active.
 */
#include "support/lookupwindowfixture.h"

#include "platform/textholder.h"
#include "support/dictionaryfixture.h"

#include <QLabel>
#include <QLineEdit>

LookupWindowFixture::LookupWindowFixture(const QList<CodeRecord> &records, bool writeDictionary,
                             const std::optional<TableTexts> &tables)
{
    if (writeDictionary)
        fixture::writeDictionary(m_dir.path(), records);
    start(tables);
}

LookupWindowFixture::LookupWindowFixture(const QByteArray &dictionaryBytes)
{
    fixture::writeDictionaryBytes(m_dir.path(), dictionaryBytes);
    start();
}

void LookupWindowFixture::start(const std::optional<TableTexts> &tables)
{
    LookupWindowServices services;
    services.programFolder = m_dir.path();
    services.linkOpener = &m_links;
    // The lambda reads the field on every call, so a later setTimeOfDay changes what the window
    // sees.
    services.timeOfDay = [this] { return m_timeOfDay; };
    // Closing the window must not stop the test's own event loops.
    services.endProcess = [this] { ++m_processEndings; };
    services.tables = tables;
    m_window = std::make_unique<LookupWindow>(services);
    m_window->show();
    m_window->activateWindow();
    // A failure here only warns, and the test carries on.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the main window did not become active");
}

QString LookupWindowFixture::labelText(const char *name) const
{
    return child<QLabel>(name)->text();
}

QString LookupWindowFixture::fieldText(const char *name) const
{
    return child<QLineEdit>(name)->text();
}

QString LookupWindowFixture::holderText(const char *name) const
{
    return child<TextHolder>(name)->text();
}

void LookupWindowFixture::enterQuery(const QString &text)
{
    auto *field = child<QLineEdit>("Text23");
    // Selecting everything first makes the insert replace the whole text in a single edit.
    field->selectAll();
    field->insert(text);
}

QList<CodeRecord> smallDictionary()
{
    return {fixture::record("啊", "kbsk", "kb", "k"), fixture::record("爸", "wqcb", "wqc", "wq"),
            fixture::record("字", "pbf", "pb", "p"), fixture::record("左", "daf", "", "da")};
}

QPoint queryBoxPoint(QLineEdit *box, int pos)
{
    const int saved = box->cursorPosition();
    box->setCursorPosition(pos);
    // The centre of the caret rectangle plus one pixel falls just right of the caret. The saved
    // position is then restored, leaving the box as it was.
    const QPoint point = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(1, 0);
    box->setCursorPosition(saved);
    return point;
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII letters map to their upper-case key code, which is how Qt names letter keys. Any
        // other character uses its own code unit as the key.
        const auto key = c.isLetter() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}
