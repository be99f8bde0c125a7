#pragma once

#include <QListWidget>

// The keys that move the chosen row of a list box.
enum class ListKey { Up, Down, PageUp, PageDown, Home, End };

// The row that a key chooses in a classic list box of `count` rows, one
// column, from the chosen row (-1: none) while rows firstShown to
// firstShown + rowsShown - 1 are in view; -1 when the list is empty. With no
// row chosen, Up, Down and Home choose the first row, End the last,
// PageDown the last row in view and PageUp the first. With a row chosen,
// Up and Down move one row, Home and End go to the ends, and PageDown goes
// to the last row in view, or when it stands there a page on, the page
// counting one row less than the view so that the row stays in sight;
// PageUp likewise upwards.
int rowAfterKey(ListKey key, int chosen, int count, int firstShown, int rowsShown);

// A list box that, like a classic one, has no chosen row until the user
// chooses one: taking the focus does not choose the first row, so the first
// Down key after a refill chooses row 0. Its keys move the chosen row as
// rowAfterKey says; Left and Right move as Up and Down, the list having one
// column.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // Replaces every row without reporting a change of the chosen row; the
    // list has no chosen row afterwards.
    void replaceRows(const QStringList &rows);
    // The rows as last replaced.
    const QStringList &rows() const { return m_rows; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool holdsLeadingRowsOf(const QStringList &rows) const;

    // The rows as last replaced: comparing with them is far cheaper than
    // asking every item for its text.
    QStringList m_rows;
};
