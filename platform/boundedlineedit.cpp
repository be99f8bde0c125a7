#include "platform/boundedlineedit.h"

#include "platform/characterlimit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QValidator>

#include <algorithm>
#include <limits>

// Cuts every edit to the box's limit as the edit is made, before the box
// reports a change: a box that reported the whole paste first would look up
// text that it then drops.
class BoundedLineEdit::Limit : public QValidator
{
public:
    explicit Limit(BoundedLineEdit &box) : QValidator(&box), m_box(box) {}

    State validate(QString &input, int &pos) const override
    {
        const characterlimit::LimitedText limited =
            characterlimit::limitEdit(m_box.m_settled.text, input, pos, m_box.m_characterLimit);
        if (limited.text.size() == input.size())
            return Acceptable;
        // Nothing of the edit fits: the toolkit takes it back whole, and the
        // box reports no change. Text set with setText leaves the toolkit no
        // history to take it back with, so it is cut instead.
        if (limited.text == m_box.m_settled.text && m_box.isUndoAvailable())
            return Invalid;
        input = limited.text;
        pos = int(limited.caret);
        return Acceptable;
    }

private:
    BoundedLineEdit &m_box;
};

template<typename Action>
void BoundedLineEdit::asUserAction(Action &&action)
{
    // Events that the action's own work sends to the box (the end's too)
    // belong to the action.
    const bool outermost = m_actionDepth++ == 0;
    if (outermost) {
        if (text() != m_settled.text)
            m_undo.reset(); // set by the program
        m_settled = state();
    }
    action();
    if (outermost) {
        if (text() != m_settled.text)
            m_undo = m_settled;
        // Also after an edit that left the text as it was, such as a paste
        // over the same text: the toolkit recorded it all the same.
        dropToolkitHistory();
        m_settled = state();
    }
    --m_actionDepth;
}

BoundedLineEdit::BoundedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    // Made here, not before the members it reads: taking a child is an event.
    setValidator(new Limit(*this));
    // Until told otherwise, as many characters as the toolkit's 32767 units
    // hold whatever they are.
    setCharacterLimit(32767 / 2);
}

void BoundedLineEdit::setCharacterLimit(int characters)
{
    m_characterLimit = std::max(characters, 0);
    // The toolkit counts UTF-16 units. Twice the limit keeps every character
    // that fits, and spares the box laying out a huge paste before its cut.
    setMaxLength(int(std::min<qint64>(2 * qint64(m_characterLimit), std::numeric_limits<int>::max())));
}

bool BoundedLineEdit::canUndoLastEdit() const
{
    // Text set by the program since the last edit leaves nothing to undo.
    return m_undo.has_value() && !isReadOnly() && text() == m_settled.text;
}

void BoundedLineEdit::undoLastEdit()
{
    asUserAction([this] {
        if (!canUndoLastEdit())
            return;
        const State target = *m_undo;
        if (target.text != text()) {
            // One replacement, so that the box reports one edit.
            selectAll();
            insert(target.text);
        }
        restoreCaret(target);
    });
}

bool BoundedLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        m_composing = false;
    bool handled = false;
    asUserAction([&] { handled = QLineEdit::event(event); });
    return handled;
}

void BoundedLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        undoLastEdit();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BoundedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    m_composing = !event->preeditString().isEmpty();
}

void BoundedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createClassicContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *BoundedLineEdit::createClassicContextMenu()
{
    auto *menu = new QMenu(this);
    const auto add = [this, menu](const char *text, QKeySequence::StandardKey key, const char *name, bool enabled,
                                  auto action) {
        QString caption = QLineEdit::tr(text);
        if (key != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, [this, action] { asUserAction([this, action] { (this->*action)(); }); });
    };
    const bool editable = !isReadOnly();
    const bool shown = echoMode() == QLineEdit::Normal;
    const bool selected = hasSelectedText();

    if (editable) {
        add("&Undo", QKeySequence::Undo, "edit-undo", canUndoLastEdit(), &BoundedLineEdit::undoLastEdit);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, "edit-cut", selected && shown, &QLineEdit::cut);
    }
    add("&Copy", QKeySequence::Copy, "edit-copy", selected && shown, &QLineEdit::copy);
    if (editable) {
        add("&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
            &QLineEdit::paste);
        add("Delete", QKeySequence::UnknownKey, "edit-delete", selected, &QLineEdit::del);
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all", !text().isEmpty() && selectedText() != text(),
        &QLineEdit::selectAll);
    return menu;
}

BoundedLineEdit::State BoundedLineEdit::state() const
{
    return {text(), cursorPosition(), selectionStart(), selectionLength()};
}

void BoundedLineEdit::restoreCaret(const State &state)
{
    if (state.selectionLength <= 0)
        setCursorPosition(state.cursor);
    else if (state.cursor == state.selectionStart)
        setSelection(state.selectionStart + state.selectionLength, -state.selectionLength);
    else
        setSelection(state.selectionStart, state.selectionLength);
}

void BoundedLineEdit::dropToolkitHistory()
{
    // Setting the text the box holds empties the toolkit's history and
    // reports nothing; it would also end an input method's composition, so
    // while one is open the history waits for the next edit.
    if (m_composing || (!isUndoAvailable() && !isRedoAvailable()))
        return;
    const State kept = state();
    const QSignalBlocker quiet(this);
    setText(kept.text);
    restoreCaret(kept);
}
