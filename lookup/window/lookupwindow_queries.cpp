// Where queries come from: the query box, the candidate box with its hidden
// list and label, the pinyin picker and the stroke pickers. Each makes a
// character the query (the query field looks it up) and writes the search
// key, whose change either shows the character's reading or lists the
// candidates of a syllable.
#include "lookup/window/lookupwindow.h"

#include "lookup/strokehelp.h"
#include "lookup/textpositions.h"
#include "platform/codepage936.h"
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "platform/textholder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

const QString kCandidateTip = QStringLiteral("点击汉字得到五笔编码，并反查拼音。");

// A box's text with its caret and selection, in characters.
struct BoxSelection
{
    QString text;
    qsizetype start = 0; // characters before the caret, or before the selection
    qsizetype length = 0;

    QString selectedText() const
    {
        const qsizetype from = utf16PositionOf(text, start);
        return text.mid(from, utf16PositionOf(text, start + length) - from);
    }
};

BoxSelection selectionOf(const QLineEdit *box)
{
    BoxSelection s;
    s.text = box->text();
    if (box->hasSelectedText()) {
        const int from = box->selectionStart();
        s.start = charactersBefore(s.text, from);
        s.length = charactersBefore(s.text, from + box->selectionLength()) - s.start;
    } else {
        s.start = charactersBefore(s.text, box->cursorPosition());
    }
    return s;
}

BoxSelection selectionOf(const LockedTextBox *box)
{
    BoxSelection s;
    s.text = box->toPlainText();
    const QTextCursor cursor = box->textCursor();
    s.start = charactersBefore(s.text, cursor.selectionStart());
    s.length = charactersBefore(s.text, cursor.selectionEnd()) - s.start;
    return s;
}

void select(QLineEdit *box, qsizetype start, qsizetype length)
{
    const QString text = box->text();
    const qsizetype from = utf16PositionOf(text, start);
    const qsizetype to = utf16PositionOf(text, start + length);
    if (to == from)
        box->setCursorPosition(int(from));
    else
        box->setSelection(int(from), int(to - from));
}

void select(LockedTextBox *box, qsizetype start, qsizetype length)
{
    const QString text = box->toPlainText();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(utf16PositionOf(text, start)));
    cursor.setPosition(int(utf16PositionOf(text, start + length)), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

} // namespace

// --- the writes of the cascade ----------------------------------------------

void LookupWindow::writeSearchMode(SearchMode mode)
{
    m_searchMode = mode;
    m_searchModeHolder->setText(mode == SearchMode::Character ? QStringLiteral("1") : QStringLiteral("2"));
}

void LookupWindow::writeSearchKey(const QString &text)
{
    m_searchKeyField->setText(text);
    onSearchKeyChanged();
}

void LookupWindow::writeStrokeKey(const QString &code)
{
    m_strokeKeyField->setText(code);
    onStrokeKeyChanged();
}

void LookupWindow::writeCandidateBox(const QString &text)
{
    {
        const QSignalBlocker blocker(m_candidateBox);
        m_candidateBox->setPlainText(text);
    }
    onCandidateBoxChanged();
}

void LookupWindow::writeCandidateLabel(const QString &text)
{
    m_candidateLabel->setText(text);
    onCandidateLabelChanged();
}

// --- the query box and the candidate box -------------------------------------

void LookupWindow::onQueryBoxChanged()
{
    if (trimBlanks(m_queryBox->text()).isEmpty())
        return;
    writeQueryField(firstCharacter(m_queryBox->text()));
    writeSearchMode(SearchMode::Character);
    writeSearchKey(firstCharacter(m_queryBox->text()));
    // On purpose a second time: it repeats a lookup that ended at an identification key and kept its query.
    lookUpQuery();
}

void LookupWindow::clickInBox(Box box)
{
    const bool candidateBox = box == Box::Candidate;
    const auto current = [&] { return candidateBox ? selectionOf(m_candidateBox) : selectionOf(m_queryBox); };
    const auto setSelection = [&](qsizetype start, qsizetype length) {
        if (candidateBox)
            select(m_candidateBox, start, length);
        else
            select(m_queryBox, start, length);
    };

    BoxSelection s = current();
    if (s.text.isEmpty())
        return;
    if (s.length == 0) {
        // A plain click selects the character right of the caret, if any.
        setSelection(s.start, std::min<qsizetype>(1, characterCount(s.text) - s.start));
        s = current();
    }
    // In the candidate box a blank stands behind its candidate: step back
    // to the candidate.
    if (candidateBox && s.selectedText() == QLatin1String(" ") && s.start > 0) {
        setSelection(s.start - 1, 1);
        s = current();
    }
    if (s.length == 1)
        writeQueryField(s.selectedText());
    writeSearchMode(SearchMode::Character);
    writeSearchKey(current().selectedText());
}

void LookupWindow::keyReleasedInBox(Box box)
{
    const auto current = [&] {
        return box == Box::Candidate ? selectionOf(m_candidateBox) : selectionOf(m_queryBox);
    };
    const BoxSelection s = current();
    if (s.text.isEmpty() || s.start == 0)
        return;
    writeQueryField(characterAt(s.text, s.start));
    writeSearchMode(SearchMode::Character);
    const BoxSelection again = current();
    writeSearchKey(characterAt(again.text, again.start));
}

void LookupWindow::onCandidateBoxChanged()
{
    const QString text = m_candidateBox->toPlainText();
    m_candidateBox->setToolTip(text.isEmpty() ? QString() : kCandidateTip);
    if (text.isEmpty())
        return;
    QString withoutBlanks = text;
    withoutBlanks.remove(QLatin1Char(' '));
    m_candidatesWithoutBlanks->setText(withoutBlanks);
    m_candidateList->replaceRows(charactersOf(withoutBlanks));
}

void LookupWindow::onCandidateRowChosen()
{
    const QListWidgetItem *item = m_candidateList->currentItem();
    if (!item)
        return; // no chosen row: nothing to take
    writeCandidateLabel(item->text());
}

void LookupWindow::onCandidateLabelChanged()
{
    const QString caption = m_candidateLabel->text();
    if (codepage936::recordKey(caption) >= 0)
        return;
    writeQueryField(caption);
    writeSearchMode(SearchMode::Character);
    writeSearchKey(caption);
}

void LookupWindow::focusFirstCandidate()
{
    m_candidateBox->setFocus(Qt::OtherFocusReason);
    QTextCursor caret = m_candidateBox->textCursor();
    caret.setPosition(int(utf16PositionOf(m_candidateBox->toPlainText(), 1)));
    m_candidateBox->setTextCursor(caret);
}

// --- the search key: a character's reading, or a syllable's candidates -------

void LookupWindow::onSearchKeyChanged()
{
    const QString key = m_searchKeyField->text();
    if (trimBlanks(key).isEmpty())
        return;
    if (m_searchMode == SearchMode::Syllable) {
        // A key whose first character picks no table leaves the box as it is.
        if (const std::optional<QString> candidates = m_finders.candidatesOfSyllable(key))
            writeCandidateBox(*candidates);
    } else {
        writePinyinLine(m_finders.readingOf(key));
    }
    showLastTableSearch();
}

void LookupWindow::showLastTableSearch()
{
    m_searchFound->setText(m_finders.lastStepFound() ? QStringLiteral("1") : QStringLiteral("0"));
    m_searchValue->setText(m_finders.lastValueFound());
}

// --- the pinyin finder -------------------------------------------------------

// Searches the syllable in the pinyin picker and looks its first candidate
// up. Returns whether it did, that is whether there are candidates.
bool LookupWindow::searchPickedSyllable()
{
    const QString text = m_pinyinPicker->text();
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return false;
    writeSearchMode(SearchMode::Syllable);
    // A text longer than a syllable writes no key: the last candidates stay.
    if (const std::optional<QString> key = Finders::syllableKey(trimmed))
        writeSearchKey(*key);
    const QString candidates = m_candidateBox->toPlainText();
    if (candidates.isEmpty())
        return false;
    writePinyinLine(text);
    writeQueryField(firstCharacter(candidates));
    // On purpose a second time: it repeats a lookup that ended at an identification key and kept its query.
    lookUpQuery();
    return true;
}

// --- the stroke finder -------------------------------------------------------

void LookupWindow::onStrokePickerChanged()
{
    std::array<QString, strokecode::kPickers> texts;
    for (int p = 0; p < strokecode::kPickers; ++p)
        texts[p] = m_strokePickers[p]->currentText();
    const QString code = Finders::strokeCode(texts);
    m_strokeCodeHolder->setText(code);
    writeStrokeKey(code);

    // The candidates just found, or those of the last search when the first
    // stroke is blank.
    const QString candidates = m_candidateBox->toPlainText();
    if (candidates.isEmpty()) {
        writePinyinLine(QString());
        return;
    }
    const QString first = firstCharacter(candidates);
    writeSearchMode(SearchMode::Character);
    writeSearchKey(first);
    writeQueryField(first);
    // On purpose a second time: it repeats a lookup that ended at an identification key and kept its query.
    lookUpQuery();
    focusFirstCandidate();
}

void LookupWindow::onStrokeKeyChanged()
{
    // A first stroke left blank searches nothing: the box keeps its text.
    if (const std::optional<QString> candidates = m_finders.candidatesOfStrokeCode(m_strokeKeyField->text()))
        writeCandidateBox(*candidates);
    showLastTableSearch();
}

void LookupWindow::showStrokeHelp()
{
    m_queryBox->setFocus(Qt::OtherFocusReason);
    QMessageBox box(QMessageBox::NoIcon, strokehelp::title(), strokehelp::prompt(), QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
