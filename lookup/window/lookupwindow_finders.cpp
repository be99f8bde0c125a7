// The pinyin finder, the character-to-pinyin lookup and the stroke finder:
// the handlers that read the pickers and search the lookup tables.
#include "lookup/window/lookupwindow.h"

#include "lookup/pinyinkey.h"
#include "lookup/strokecode.h"
#include "lookup/strokehelp.h"
#include "lookup/syllablelist.h"
#include "lookup/textpositions.h"
#include "platform/codepage936.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "platform/textholder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

#include <utility>

namespace {

// Values of the search-mode holder and the found holder, compared as text.
const QString kCharacterMode = QStringLiteral("1");
const QString kPinyinMode = QStringLiteral("2");
const QString kFound = QStringLiteral("1");

} // namespace

// --- the tables -------------------------------------------------------------

void LookupWindow::loadTables()
{
    // Tables given by the services replace the embedded set as a whole; index k holds the table
    // numbered k + 1.
    const TableTexts tables = m_services.tables ? *m_services.tables : loadEmbeddedTables();
    for (int k = 0; k < TableTexts::kCount; ++k) {
        m_strokeTables[k]->setTextQuietly(tables.stroke[k]);
        m_pinyinTables[k]->setTextQuietly(tables.pinyin[k]);
    }
}

// --- the two table searches -------------------------------------------------

void LookupWindow::findNextCharacter(const TextHolder &table, const QString &key)
{
    m_tableSearch.findNextCharacter(table.text(), key);
    publishSearchResult();
}

void LookupWindow::findNextReading(const TextHolder &table, const QString &key)
{
    m_tableSearch.findNextReading(table.text(), key);
    publishSearchResult();
}

void LookupWindow::publishSearchResult()
{
    // The found flag is written on every call, the value only on a hit, so after a miss the value
    // holder keeps the last value found.
    m_searchFound->setText(m_tableSearch.found());
    if (m_tableSearch.hit())
        m_searchValue->setText(m_tableSearch.value());
}

// --- dispatch by search mode ------------------------------------------------

void LookupWindow::onSearchKeyChanged()
{
    const QString key = m_searchKeyField->text();
    // An empty key, or one of blanks only, starts no search.
    if (trimBlanks(key).isEmpty())
        return;
    // Any mode other than character mode counts as pinyin; a key whose first character picks no
    // table searches nothing and leaves the candidates as they were.
    if (m_searchMode->text() != kCharacterMode) {
        if (const std::optional<int> table = pinyinkey::tableFor(key[0]))
            findBySyllable(*table);
        return;
    }
    // The pinyin tables are searched only when codepage936::recordKey is negative; otherwise the
    // pinyin line is cleared.
    if (codepage936::recordKey(key) < 0)
        lookUpReading();
    else
        writePinyinLine(QString());
}

// --- the pinyin finder ------------------------------------------------------

void LookupWindow::findBySyllable(int table)
{
    collectCandidates(*m_pinyinTables[table], *m_searchKeyField);
}

void LookupWindow::collectCandidates(const TextHolder &table, const TextHolder &keyField)
{
    // Every candidate written runs the box's change handler as it comes, but
    // the box itself shows only the last text: laying its whole text out
    // again for each candidate would cost the square of their number.
    m_candidatesBeingCollected.emplace();
    // Each hit appends its character and one blank, so hits a, b, c collect "a b c ".
    writeCandidateBox(QString());
    for (;;) {
        // The loop ends on the miss that resets the search's cursor, so the next collection starts
        // again at the table's beginning.
        findNextCharacter(table, keyField.text());
        if (m_searchFound->text() != kFound)
            break;
        writeCandidateBox(candidateBoxText() + m_searchValue->text() + u' ');
    }
    // Ending the collecting state before the box is set lets later writes lay the box out again;
    // the blocker keeps this final set from running the change handler once more.
    const QString collected = *std::exchange(m_candidatesBeingCollected, std::nullopt);
    const QSignalBlocker blocker(m_candidateBox);
    m_candidateBox->setPlainText(collected);
}

void LookupWindow::onPinyinPickerEdited()
{
    searchPickedSyllable();
}

void LookupWindow::onPinyinPickerChosen()
{
    // Choosing an item also moves focus to the first candidate, but only when the search left
    // candidates.
    if (searchPickedSyllable())
        focusFirstCandidate();
}

bool LookupWindow::searchPickedSyllable()
{
    const QString text = m_pinyinPicker->text();
    const QString trimmed = trimBlanks(text);
    // A text of blanks only changes nothing, not even the search mode.
    if (trimmed.isEmpty())
        return false;
    // The mode is written before the key, so the key's change handler dispatches to the pinyin
    // finder.
    writeSearchMode(kPinyinMode);
    // With no key from pinyinkey::searchKey the search key keeps its old text, and the candidates
    // of the last search stay in the box.
    if (const std::optional<QString> key = pinyinkey::searchKey(trimmed))
        writeSearchKey(*key);
    const QString candidates = candidateBoxText();
    if (candidates.isEmpty())
        return false;
    // The picker's own text, blanks kept, goes on the pinyin line; the first candidate then
    // becomes the query and is looked up.
    writePinyinLine(text);
    writeQueryField(firstCharacter(candidates));
    lookUpQuery();
    return true;
}

void LookupWindow::focusFirstCandidate()
{
    m_candidateBox->setFocus(Qt::OtherFocusReason);
    QTextCursor caret = m_candidateBox->textCursor();
    // Position 1 is the unit behind the first character (2 when it is a surrogate pair), so the
    // caret sits just after it; an empty box gives 0.
    caret.setPosition(utf16PositionOf(m_candidateBox->toPlainText(), 1));
    m_candidateBox->setTextCursor(caret);
}

void LookupWindow::fillPinyinPicker()
{
    std::array<QString, TableTexts::kCount> tables;
    for (int k = 0; k < TableTexts::kCount; ++k)
        tables[k] = m_pinyinTables[k]->text();
    m_pinyinPicker->addItems(syllableList(tables));
}

// --- character to pinyin ----------------------------------------------------

void LookupWindow::lookUpReadingInTable(int table)
{
    // The line is cleared first and every matching row writes it again, so the last row in the
    // table that holds the character wins.
    writePinyinLine(QString());
    for (;;) {
        findNextReading(*m_pinyinTables[table], m_searchKeyField->text());
        if (m_searchFound->text() != kFound)
            return;
        writePinyinLine(m_searchValue->text());
    }
}

void LookupWindow::lookUpReading()
{
    // The first table that holds the character gives its reading.
    const int last = int(m_pinyinTables.size()) - 1;
    // The tables in front of the last stop at the first that leaves a reading; the last is
    // searched regardless, and leaves the line empty when no table holds the character.
    for (int table = 0; table < last; ++table) {
        lookUpReadingInTable(table);
        if (!m_pinyinLine->text().isEmpty())
            return;
    }
    lookUpReadingInTable(last);
}

// --- the stroke finder ------------------------------------------------------

void LookupWindow::onStrokePickerChanged()
{
    buildStrokeCode();
}

void LookupWindow::buildStrokeCode()
{
    std::array<QString, strokecode::kPickers> texts;
    for (int p = 0; p < strokecode::kPickers; ++p)
        texts[p] = m_strokePickers[p]->currentText();
    // Five pickers showing 丨 乙 丨 丿 丨 become those five characters and then "25232"; any picker not
    // holding exactly one stroke gives 0.
    m_strokeCodeScratch->setText(strokecode::pickerCharacters(texts));
    m_strokeCodeScratch->setText(strokecode::digits(m_strokeCodeScratch->text()));
    // The stroke key's change handler, set in connectFinders, searches a stroke table and fills
    // the candidate box that is read next.
    m_strokeKeyField->setText(m_strokeCodeScratch->text());

    const QString candidates = candidateBoxText();
    // With no candidates only the pinyin line is cleared; the query and the focus stay as they
    // were.
    if (candidates.isEmpty()) {
        writePinyinLine(QString());
        return;
    }
    const QString first = firstCharacter(candidates);
    // Character mode is set before the key, so onSearchKeyChanged looks up the first candidate's
    // reading instead of searching a syllable.
    writeSearchMode(kCharacterMode);
    writeSearchKey(first);
    writeQueryField(first);
    lookUpQuery();
    focusFirstCandidate();
}

void LookupWindow::onStrokeKeyChanged()
{
    // A code whose first digit is 0 or not a stroke digit searches nothing and leaves the
    // candidate box as it was.
    if (const std::optional<int> table = strokecode::tableFor(m_strokeKeyField->text()))
        findByStrokeCode(*table);
}

void LookupWindow::findByStrokeCode(int table)
{
    collectCandidates(*m_strokeTables[table], *m_strokeKeyField);
}

void LookupWindow::onStrokeHelpClicked()
{
    // Focus moves to the query box before the message opens; the message then blocks every window
    // of the application until OK.
    m_queryBox->setFocus(Qt::OtherFocusReason);
    QMessageBox box(QMessageBox::NoIcon, strokehelp::title(), strokehelp::prompt(), QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void LookupWindow::connectFinders()
{
    // The stroke key's handler is a callback on the holder, not a signal connection.
    m_strokeKeyField->setChangeHandler([this] { onStrokeKeyChanged(); });
    connect(m_pinyinPicker, &SimpleComboBox::edited, this, &LookupWindow::onPinyinPickerEdited);
    connect(m_pinyinPicker, &SimpleComboBox::chosen, this, &LookupWindow::onPinyinPickerChosen);
    for (QComboBox *picker : m_strokePickers) {
        // The toolkit's combo box, on leaving a field whose text equals one
        // of its items, chooses that item and reports it as chosen; only the
        // user's own edits and choices may run the finder.
        disconnect(picker->lineEdit(), &QLineEdit::editingFinished, picker, nullptr);
        connect(picker->lineEdit(), &QLineEdit::textEdited, this, &LookupWindow::onStrokePickerChanged);
        // A typed edit and a chosen item both rebuild the whole code from all five pickers.
        connect(picker, &QComboBox::activated, this, &LookupWindow::onStrokePickerChanged);
    }
    connect(m_strokeHelpButton, &QPushButton::clicked, this, &LookupWindow::onStrokeHelpClicked);
}
