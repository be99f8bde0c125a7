#pragma once

#include <QLineEdit>

#include <optional>

class QMenu;

// A one-line text box as the classic platform's: a length limit counted in
// characters, and one level of undo.
//
// - The limit applies to every way text comes in (typing, pasting, dropping,
//   an input method): what does not fit is cut from the end of the text put
//   in, whole characters only; an edit of which nothing fits changes nothing.
// - Undo (Ctrl+Z, or the context menu) swaps the text back to what it was
//   before the last edit, with its caret and selection; undoing again redoes
//   the edit. The toolkit's own history is dropped after every edit, so the
//   box's memory does not grow with the number of edits.
//
// Text set by the program (setText) is no edit: it leaves nothing to undo.
class BoundedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BoundedLineEdit(QWidget *parent = nullptr);

    void setCharacterLimit(int characters);

    bool canUndoLastEdit() const;
    void undoLastEdit();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class Limit;

    struct State
    {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    State state() const;
    void restoreCaret(const State &state);

    // Runs one action of the user's (an event, a menu command): an edit it
    // makes becomes the one to undo, and a change of the text found before
    // it was the program's.
    template<typename Action>
    void asUserAction(Action &&action);
    void dropToolkitHistory();
    QMenu *createClassicContextMenu();

    int m_characterLimit = 0;
    // The box as the last user action left it: the state before the next edit.
    State m_settled;
    std::optional<State> m_undo;
    int m_actionDepth = 0;
    bool m_composing = false;
};
