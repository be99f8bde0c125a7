// The code lookup: the query field, the binary search of the dictionary and
// what a hit or a miss shows, the root pictures of a hit included.
#include "lookup/window/lookupwindow.h"

#include "lookup/codeline.h"
#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"
#include "lookup/textpositions.h"
#include "platform/codepage936.h"
#include "platform/labelsizing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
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

CodeRecord LookupWindow::loadCurrentRecord()
{
    m_dictionary.readRecord(m_currentRecord);
    CodeRecord record = m_dictionary.bufferRecord();
    setField(m_recordCharacter, record.character);
    setField(m_recordFullCode, record.code1);
    setField(m_recordSecondCode, record.code2);
    setField(m_recordThirdCode, record.code3);
    setField(m_recordFills[0], record.fill[0]);
    setField(m_recordFills[1], record.fill[1]);
    setField(m_recordFills[2], record.fill[2]);
    setField(m_recordFills[3], record.fill[3]);
    return record;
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

void LookupWindow::showHit(const QString &query, qint16 recordNumber)
{
    m_currentRecord = recordNumber;
    m_askTheAuthorPanel->hide();
    const CodeRecord record = loadCurrentRecord();
    writeQueryLabel(query);
    setParkedCaption(m_hitFullCode, record.code1);
    setParkedCaption(m_hitSecondCode, record.code2);
    setParkedCaption(m_hitThirdCode, record.code3);
    writeCodeLine(buildCodeLine(record.code1, record.code2, record.code3, m_codeLineWhiteCopy->text()));
    if (runPictureStep(record))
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

bool LookupWindow::runPictureStep(const CodeRecord &record)
{
    IdentificationKeyPictures keys;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        keys[i] = m_identificationKeyPictures[i]->pixmap().toImage();
    return ::runPictureStep(PictureStepFields::of(record), m_services.programFolder, m_rootPictures, keys);
}

// The query label's change handler. Its click handler would do the same, but
// the label lies outside the window, where no click reaches it.
void LookupWindow::onQueryLabelChanged()
{
    eraseFourthRootForJue(m_queryLabel->text(), *m_rootPictures[3]);
}
