// The pinyin finder, the character-to-pinyin lookup and the stroke finder:
// the handlers that read the pickers and search the lookup tables.
#include "lookup/form11.h"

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
#include <QTextCursor>

namespace {

// The SearchMode values written to Label20: SearchKeyChanged treats the key as a character to look
// up only while Label20 holds "1", and sends it to the pinyin finder for any other text.
const QString kCharacterMode = QStringLiteral("1");
const QString kPinyinMode = QStringLiteral("2");
// The SearchFound text that marks a hit; the search loops below end on any other value of
// Label1bh.
const QString kFound = QStringLiteral("1");

} // namespace

// --- the tables -------------------------------------------------------------

void Form11::loadTables()
{
    // Injected tables win over the embedded ones; index k fills the stroke holder and the pinyin
    // holder of the same number.
    const TableTexts tables = m_services.tables ? *m_services.tables : loadEmbeddedTables();
    for (int k = 0; k < TableTexts::kCount; ++k) {
        m_strokeTables[k]->setTextQuietly(tables.stroke[k]);
        m_pinyinTables[k]->setTextQuietly(tables.pinyin[k]);
    }
}

// --- the two table searches -------------------------------------------------

void Form11::TextSearch(const TextHolder &table, const QString &key)
{
    // The cursors stay in m_tableSearch between calls, so calling again with the same table and
    // key goes on from the last hit; the loops below depend on that to walk every hit and end.
    m_tableSearch.TextSearch(table.text(), key);
    publishSearchResult();
}

void Form11::TextSearchf(const TextHolder &table, const QString &key)
{
    m_tableSearch.TextSearchf(table.text(), key);
    publishSearchResult();
}

void Form11::publishSearchResult()
{
    // SearchFound is written on every search, but SearchValue only on a hit, so after a miss
    // Label2bh still holds the previous value; callers read it only after checking for kFound.
    m_label1bh->setText(m_tableSearch.found());
    if (m_tableSearch.hit())
        m_label2bh->setText(m_tableSearch.value());
}

// --- dispatch by search mode ------------------------------------------------

void Form11::SearchKeyChanged()
{
    const QString key = m_text2bh->text();
    // A key of blanks only starts no search in either mode.
    if (trimBlanks(key).isEmpty())
        return;
    if (m_label20->text() != kCharacterMode) {
        // In pinyin mode the key's first character picks the pinyin table; when it maps to none,
        // nothing is searched and the candidate box keeps its text.
        if (const std::optional<int> table = pinyinkey::tableFor(key[0]))
            FindByPinyin(*table);
        return;
    }
    // In character mode a negative record key sends the character to LookupPinyin; any other key
    // clears the pinyin line.
    if (codepage936::recordKey(key) < 0)
        LookupPinyin();
    else
        writePinyinLine(QString());
}

// --- the pinyin finder ------------------------------------------------------

void Form11::FindByPinyin(int table)
{
    collectCandidates(*m_pinyinTables[table], *m_text2bh);
}

void Form11::collectCandidates(const TextHolder &table, const TextHolder &keyField)
{
    // The box is emptied first, then each hit appends its value and a space: hits 何 then 河 leave
    // "何 河 ". Every write runs CandidateBoxChange.
    writeCandidateBox(QString());
    for (;;) {
        TextSearch(table, keyField.text());
        if (m_label1bh->text() != kFound)
            return;
        writeCandidateBox(m_text6->toPlainText() + m_label2bh->text() + u' ');
    }
}

void Form11::PinyinPickerChanged()
{
    // Typing only searches; a choice from the list also moves focus (PinyinPickerChosen).
    searchPickedSyllable();
}

void Form11::PinyinPickerChosen()
{
    if (searchPickedSyllable())
        focusFirstCandidate();
}

bool Form11::searchPickedSyllable()
{
    const QString text = m_combo6->text();
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return false;
    // The mode must be set before the key, because writing the key runs SearchKeyChanged, which
    // branches on it. When the syllable gives no key, the candidate box keeps its earlier text and
    // is read below as is.
    writeSearchMode(kPinyinMode);
    if (const std::optional<QString> key = pinyinkey::searchKey(trimmed))
        writeSearchKey(*key);
    const QString candidates = m_text6->toPlainText();
    if (candidates.isEmpty())
        return false;
    // The untrimmed picker text goes to the pinyin line, and the first candidate is looked up as
    // the query.
    writePinyinLine(text);
    writeQueryField(firstCharacter(candidates));
    LookupCharacter();
    return true;
}

void Form11::focusFirstCandidate()
{
    m_text6->setFocus(Qt::OtherFocusReason);
    QTextCursor caret = m_text6->textCursor();
    // Position 1 is a character count; utf16PositionOf turns it into the UTF-16 offset, so the
    // caret lands after the first candidate even when it is a surrogate pair.
    caret.setPosition(utf16PositionOf(m_text6->toPlainText(), 1));
    m_text6->setTextCursor(caret);
}

void Form11::fillPinyinPicker()
{
    std::array<QString, TableTexts::kCount> tables;
    for (int k = 0; k < TableTexts::kCount; ++k)
        tables[k] = m_pinyinTables[k]->text();
    m_combo6->addItems(syllableList(tables));
}

// --- character to pinyin ----------------------------------------------------

void Form11::LookupPinyinInTable(int table)
{
    // Each hit overwrites the pinyin line, so the last hit in the table is the one left shown.
    writePinyinLine(QString());
    for (;;) {
        TextSearchf(*m_pinyinTables[table], m_text2bh->text());
        if (m_label1bh->text() != kFound)
            return;
        writePinyinLine(m_label2bh->text());
    }
}

void Form11::LookupPinyin()
{
    // The first table that holds the character gives its reading.
    const int last = int(m_pinyinTables.size()) - 1;
    // Tables 0 to 3 are tried in order and the first that leaves Label24 non-empty ends the
    // search; the last table runs only when the earlier four gave nothing, and its result stands
    // even when empty.
    for (int table = 0; table < last; ++table) {
        LookupPinyinInTable(table);
        if (!m_label24->text().isEmpty())
            return;
    }
    LookupPinyinInTable(last);
}

// --- the stroke finder ------------------------------------------------------

void Form11::StrokePickerChanged()
{
    bian();
}

void Form11::bian()
{
    std::array<QString, strokecode::kPickers> texts;
    for (int p = 0; p < strokecode::kPickers; ++p)
        texts[p] = m_strokePickers[p]->currentText();
    // The picker texts become stroke characters, then digits; Text2bhw's change handler
    // (StrokeCodeChanged, set in connectFinders) then runs the stroke finder, which refills the
    // candidate box read below.
    m_text4->setText(strokecode::pickerCharacters(texts));
    m_text4->setText(strokecode::digits(m_text4->text()));
    m_text2bhw->setText(m_text4->text());

    const QString candidates = m_text6->toPlainText();
    if (candidates.isEmpty()) {
        writePinyinLine(QString());
        return;
    }
    const QString first = firstCharacter(candidates);
    // Character mode first, so that writing the key takes SearchKeyChanged's character branch and
    // fills the pinyin line.
    writeSearchMode(kCharacterMode);
    writeSearchKey(first);
    writeQueryField(first);
    LookupCharacter();
    focusFirstCandidate();
}

void Form11::StrokeCodeChanged()
{
    // A code that maps to no table starts no search and leaves the candidate box as it was.
    if (const std::optional<int> table = strokecode::tableFor(m_text2bhw->text()))
        FindByStrokeCode(*table);
}

void Form11::FindByStrokeCode(int table)
{
    collectCandidates(*m_strokeTables[table], *m_text2bhw);
}

void Form11::ShowStrokeHelp()
{
    m_text5->setFocus(Qt::OtherFocusReason);
    QMessageBox box(QMessageBox::NoIcon, strokehelp::title(), strokehelp::prompt(), QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Form11::connectFinders()
{
    m_text2bhw->setChangeHandler([this] { StrokeCodeChanged(); });
    connect(m_combo6, &SimpleComboBox::edited, this, &Form11::PinyinPickerChanged);
    connect(m_combo6, &SimpleComboBox::chosen, this, &Form11::PinyinPickerChosen);
    for (QComboBox *picker : m_strokePickers) {
        // The toolkit's combo box, on leaving a field whose text equals one
        // of its items, chooses that item and reports it as chosen; only the
        // user's own edits and choices may run the finder.
        disconnect(picker->lineEdit(), &QLineEdit::editingFinished, picker, nullptr);
        // textEdited fires for typing only, not for setEditText, and activated only for a choice
        // made by the user.
        connect(picker->lineEdit(), &QLineEdit::textEdited, this, &Form11::StrokePickerChanged);
        connect(picker, &QComboBox::activated, this, &Form11::StrokePickerChanged);
    }
    connect(m_command8, &QPushButton::clicked, this, &Form11::ShowStrokeHelp);
}
