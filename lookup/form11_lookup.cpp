// The code lookup: the query field, the binary search of the dictionary and
// what a hit or a miss shows.
#include "lookup/form11.h"

#include "lookup/codeline.h"
#include "lookup/rootpicture.h"
#include "lookup/textpositions.h"
#include "platform/codepage936.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// A label the user sees, sized to its text.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// A label parked out of sight: only its text matters.
void setParkedCaption(QLabel *label, const QString &text)
{
    label->setText(text);
}

void setField(QLineEdit *field, const QString &text)
{
    // While the text is set, the field sends no signals, so its change handlers do not run.
    // writeQueryField calls its handler itself.
    const QSignalBlocker blocker(field);
    field->setText(text);
}

} // namespace

void Form11::display()
{
    // Reads record m_currentRecord into the dictionary's buffer, then copies the buffer's eight
    // fields into the text boxes.
    m_dictionary.readRecord(m_currentRecord);
    const CodeRecord record = m_dictionary.bufferRecord();
    setField(m_text11, record.character);
    setField(m_text12, record.code1);
    setField(m_text13, record.code2);
    setField(m_text14, record.code3);
    setField(m_text17, record.fill[0]);
    setField(m_text18, record.fill[1]);
    setField(m_text19, record.fill[2]);
    setField(m_text20, record.fill[3]);
}

void Form11::writeQueryField(const QString &text)
{
    setField(m_text23, text);
    // Clearing the field ends here: QueryFieldChanged ignores blank text, so no new lookup starts.
    QueryFieldChanged();
}

void Form11::writeQueryLabel(const QString &text)
{
    setParkedCaption(m_label4, text);
    QueryLabelChanged();
}

void Form11::writeCodeLine(const QString &text)
{
    setCaption(m_label5, text);
    // m_label10 repeats m_label5's text, taken after m_label5 has been set and resized.
    setCaption(m_label10, m_label5->text());
}

void Form11::writePinyinLine(const QString &text)
{
    setCaption(m_label24, text);
    setCaption(m_label25, m_label24->text());
}

void Form11::QueryFieldChanged()
{
    // Text of blanks only starts no lookup.
    if (!trimBlanks(m_text23->text()).isEmpty())
        LookupCharacter();
}

void Form11::LookupCharacter()
{
    const QString query = m_text23->text();
    if (query.isEmpty())
        return;
    const qint16 key = codepage936::recordKey(query);
    const CodeDictionary::SearchResult found
        = m_dictionary.search(key, [this](CodeDictionary::ScratchBox box, const QString &character) {
              // As the search compares characters, it writes them into two scratch boxes: Low into
              // m_text31, any other box into m_text32.
              setField(box == CodeDictionary::ScratchBox::Low ? m_text31 : m_text32, character);
          });
    if (found.hit)
        showHit(query, found.record);
    else
        showMiss();
}

void Form11::showHit(const QString &query, qint16 record)
{
    // Must be set before display(), which reads this record number.
    m_currentRecord = record;
    m_picture2->hide();
    display();
    writeQueryLabel(query);
    // The text boxes hold the new record only after display(), so these captions come after it.
    // m_label5's text is passed as it stood before writeCodeLine changes it.
    setParkedCaption(m_label8, m_text12->text());
    setParkedCaption(m_label7, m_text13->text());
    setParkedCaption(m_label6, m_text14->text());
    writeCodeLine(buildCodeLine(m_label8->text(), m_label7->text(), m_label6->text(), m_label5->text()));
    if (runPictureStep())
        return; // ended at an identification key: the query field keeps the query
    writeQueryField(QString());
}

void Form11::showMiss()
{
    writeQueryLabel(QString());
    setParkedCaption(m_label8, QString());
    setParkedCaption(m_label7, QString());
    setParkedCaption(m_label6, QString());
    // A miss leaves all four root pictures blank.
    for (RootPicture *picture : m_picture1)
        picture->clearPicture();
    completeAskTheAuthorPanel(); // on the first miss, not at start
    m_picture2->show();
    setCaption(m_label10, QString());
    setCaption(m_label5, QString());
    writeQueryField(QString());
}
