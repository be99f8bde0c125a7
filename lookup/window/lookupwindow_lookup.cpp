// The code lookup: the query field, the binary search of the dictionary and
// what a hit or a miss shows.
#include "lookup/window/lookupwindow.h"

#include "lookup/codeline.h"
#include "lookup/rootpicture.h"
#include "lookup/textpositions.h"
#include "platform/codepage936.h"
#include "platform/labelsizing.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// A label the user sees, sized to its text.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    sizeToText(label);
}

// A label parked out of sight: only its text matters.
void setParkedCaption(QLabel *label, const QString &text)
{
    label->setText(text);
}

void setField(QLineEdit *field, const QString &text)
{
    const QSignalBlocker blocker(field);
    field->setText(text);
}

} // namespace

void LookupWindow::loadCurrentRecord()
{
    m_dictionary.readRecord(m_currentRecord);
    const CodeRecord record = m_dictionary.bufferRecord();
    setField(m_recordCharacter, record.character);
    setField(m_recordFullCode, record.code1);
    setField(m_recordSecondCode, record.code2);
    setField(m_recordThirdCode, record.code3);
    setField(m_recordFills[0], record.fill[0]);
    setField(m_recordFills[1], record.fill[1]);
    setField(m_recordFills[2], record.fill[2]);
    setField(m_recordFills[3], record.fill[3]);
}

void LookupWindow::writeQueryField(const QString &text)
{
    setField(m_queryField, text);
    onQueryFieldChanged();
}

void LookupWindow::writeQueryLabel(const QString &text)
{
    setParkedCaption(m_queryLabel, text);
    onQueryLabelChanged();
}

void LookupWindow::writeCodeLine(const QString &text)
{
    setCaption(m_codeLineWhiteCopy, text);
    setCaption(m_codeLine, m_codeLineWhiteCopy->text());
}

void LookupWindow::writePinyinLine(const QString &text)
{
    setCaption(m_pinyinLine, text);
    setCaption(m_pinyinLineWhiteCopy, m_pinyinLine->text());
}

void LookupWindow::onQueryFieldChanged()
{
    if (!trimBlanks(m_queryField->text()).isEmpty())
        lookUpQuery();
}

void LookupWindow::lookUpQuery()
{
    const QString query = m_queryField->text();
    if (query.isEmpty())
        return;
    const qint16 key = codepage936::recordKey(query);
    const CodeDictionary::SearchResult found
        = m_dictionary.search(key, [this](CodeDictionary::ScratchBox box, const QString &character) {
              setField(box == CodeDictionary::ScratchBox::Low ? m_lowEndScratch : m_highEndScratch, character);
          });
    if (found.hit)
        showHit(query, found.record);
    else
        showMiss();
}

void LookupWindow::showHit(const QString &query, qint16 record)
{
    m_currentRecord = record;
    m_askTheAuthorPanel->hide();
    loadCurrentRecord();
    writeQueryLabel(query);
    setParkedCaption(m_hitFullCode, m_recordFullCode->text());
    setParkedCaption(m_hitSecondCode, m_recordSecondCode->text());
    setParkedCaption(m_hitThirdCode, m_recordThirdCode->text());
    writeCodeLine(buildCodeLine(m_hitFullCode->text(), m_hitSecondCode->text(), m_hitThirdCode->text(),
                                m_codeLineWhiteCopy->text()));
    if (runPictureStep())
        return; // ended at an identification key: the query field keeps the query
    writeQueryField(QString());
}

void LookupWindow::showMiss()
{
    writeQueryLabel(QString());
    setParkedCaption(m_hitFullCode, QString());
    setParkedCaption(m_hitSecondCode, QString());
    setParkedCaption(m_hitThirdCode, QString());
    for (RootPicture *picture : m_rootPictures)
        picture->clearPicture();
    completeAskTheAuthorPanel(); // on the first miss, not at start
    m_askTheAuthorPanel->show();
    setCaption(m_codeLine, QString());
    setCaption(m_codeLineWhiteCopy, QString());
    writeQueryField(QString());
}
