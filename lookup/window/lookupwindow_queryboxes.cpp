// The query box and the candidate box: what the user types, clicks or
// releases in them becomes the query; the candidate list follows the
// candidate box.
#include "lookup/window/lookupwindow.h"

#include "lookup/textpositions.h"
#include "platform/codepage936.h"
#include "platform/listbox.h"
#include "platform/textboxes.h"
#include "platform/textholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

// Tooltip for the candidate box; onCandidateBoxChanged shows it only while the box holds text.
const QString kCandidateTip = QStringLiteral("点击汉字得到五笔编码，并反查拼音。");

// A box's text with its caret and selection, in characters.
struct BoxSelection
{
    QString text;
    qsizetype start = 0; // characters before the caret, or before the selection
    qsizetype length = 0;

    // Maps the character positions back to UTF-16 positions with utf16PositionOf before taking the
    // span, so the span matches the characters counted in start and length.
    QString selectedText() const
    {
        const qsizetype from = utf16PositionOf(text, start);
        return text.mid(from, utf16PositionOf(text, start + length) - from);
    }
};

// QLineEdit reports positions in UTF-16 units; they are turned into character counts, and without
// a selection the length stays 0.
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

// A QTextCursor's selectionStart and selectionEnd both equal its position when nothing is
// selected, so one path serves both cases and gives length 0.
BoxSelection selectionOf(const LockedTextBox *box)
{
    BoxSelection s;
    s.text = box->toPlainText();
    const QTextCursor cursor = box->textCursor();
    s.start = charactersBefore(s.text, cursor.selectionStart());
    s.length = charactersBefore(s.text, cursor.selectionEnd()) - s.start;
    return s;
}

// An empty span places the caret instead of setting an empty selection.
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

// The anchor goes to the start and the position to the end with KeepAnchor, so the caret ends
// behind the selection.
void select(LockedTextBox *box, qsizetype start, qsizetype length)
{
    const QString text = box->toPlainText();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(utf16PositionOf(text, start)));
    cursor.setPosition(int(utf16PositionOf(text, start + length)), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

} // namespace

void LookupWindow::writeSearchMode(const QString &text)
{
    m_searchMode->setText(text);
}

void LookupWindow::writeSearchKey(const QString &text)
{
    m_searchKeyField->setText(text);
}

// Whether the text is buffered or set, onCandidateBoxChanged is called directly, so the tooltip
// and list follow the new text either way.
void LookupWindow::writeCandidateBox(const QString &text)
{
    if (m_candidatesBeingCollected) {
        // The box is laid out once, when the collection ends.
        *m_candidatesBeingCollected = text;
    } else {
        // The box's own signals stay quiet while setPlainText replaces its text; the update runs
        // once, below.
        const QSignalBlocker blocker(m_candidateBox);
        m_candidateBox->setPlainText(text);
    }
    onCandidateBoxChanged();
}

// During a collection the buffer is newer than the box, so it is read first.
QString LookupWindow::candidateBoxText() const
{
    return m_candidatesBeingCollected ? *m_candidatesBeingCollected : m_candidateBox->toPlainText();
}

void LookupWindow::writeCandidateLabel(const QString &text)
{
    m_candidateLabel->setText(text);
    onCandidateLabelChanged();
}

// Text of blanks only is ignored; otherwise the first character fills both the query field and the
// search key before lookUpQuery runs.
void LookupWindow::onQueryBoxChanged()
{
    if (trimBlanks(m_queryBox->text()).isEmpty())
        return;
    writeQueryField(firstCharacter(m_queryBox->text()));
    writeSearchMode(QStringLiteral("1"));
    writeSearchKey(firstCharacter(m_queryBox->text()));
    lookUpQuery();
}

void LookupWindow::onQueryBoxClicked()
{
    clickInBox(false);
}

void LookupWindow::onCandidateBoxClicked()
{
    clickInBox(true);
}

// Both lambdas re-read the box on every call, because each select call moves the selection the
// next step reads.
void LookupWindow::clickInBox(bool candidateBox)
{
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
        // In "字 " with the blank selected at start 1, this selects the character at 0.
        setSelection(s.start - 1, 1);
        s = current();
    }
    // Only a one-character selection fills the query field; the search key takes whatever is now
    // selected, even several characters or none.
    if (s.length == 1)
        writeQueryField(s.selectedText());
    writeSearchMode(QStringLiteral("1"));
    writeSearchKey(current().selectedText());
}

void LookupWindow::onQueryBoxKeyReleased()
{
    keyReleasedInBox(false);
}

void LookupWindow::onCandidateBoxKeyReleased()
{
    keyReleasedInBox(true);
}

void LookupWindow::keyReleasedInBox(bool candidateBox)
{
    const auto current = [&] { return candidateBox ? selectionOf(m_candidateBox) : selectionOf(m_queryBox); };
    const BoxSelection s = current();
    // With the caret before the first character, or no text, nothing is written.
    if (s.text.isEmpty() || s.start == 0)
        return;
    writeQueryField(characterAt(s.text, s.start));
    writeSearchMode(QStringLiteral("1"));
    const BoxSelection again = current();
    writeSearchKey(characterAt(again.text, again.start));
}

void LookupWindow::onCandidateBoxChanged()
{
    const QString text = candidateBoxText();
    m_candidateBox->setToolTip(text.isEmpty() ? QString() : kCandidateTip);
    // On empty text only the tooltip is cleared; the blank-free label and the list keep what they
    // held.
    if (text.isEmpty())
        return;
    QString withoutBlanks = text;
    withoutBlanks.remove(QLatin1Char(' '));
    m_candidatesWithoutBlanks->setText(withoutBlanks);

    m_candidateList->replaceRows(candidateRowsOf(m_candidatesWithoutBlanks->text()));
}

QStringList LookupWindow::candidateRowsOf(const QString &text) const
{
    // The finders write a candidate at a time, each text the last one and
    // one more: only what is new is split.
    QStringList rows = m_candidateList->rows();
    const QString held = rows.join(QString());
    // If the held rows end in a high surrogate, the new text may complete that pair, so everything
    // is split afresh; the same when the text no longer starts with what is held.
    const bool grows = text.startsWith(held) && !(!held.isEmpty() && held.back().isHighSurrogate());
    if (!grows)
        return charactersOf(text);
    // Rows "甲","乙" with text "甲乙丙": held is "甲乙", so only "丙" is split and appended.
    rows.append(charactersOf(QStringView(text).sliced(held.size())));
    return rows;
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
    // Double-byte GBK characters give negative keys, so only a caption that starts with one is
    // looked up; an empty caption gives 0 and stops here.
    if (codepage936::recordKey(caption) >= 0)
        return;
    writeQueryField(caption);
    writeSearchMode(QStringLiteral("1"));
    writeSearchKey(caption);
}
