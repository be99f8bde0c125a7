#include "platform/listbox.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

int rowAfterKey(ListKey key, int chosen, int count, int firstShown, int rowsShown)
{
    if (count <= 0)
        return -1;
    const int last = count - 1;
    const int top = std::clamp(firstShown, 0, last);
    const int bottom = std::clamp(top + std::max(rowsShown, 1) - 1, top, last);
    const int page = std::max(rowsShown - 1, 1);
    switch (key) {
    case ListKey::Up:
        return chosen < 0 ? 0 : std::max(chosen - 1, 0);
    case ListKey::Down:
        return chosen < 0 ? 0 : std::min(chosen + 1, last);
    case ListKey::Home:
        return 0;
    case ListKey::End:
        return last;
    case ListKey::PageDown:
        if (chosen < 0 || chosen < bottom)
            return bottom;
        return std::min(chosen + page, last);
    case ListKey::PageUp:
        if (chosen < 0 || chosen > top)
            return top;
        return std::max(chosen - page, 0);
    }
    return chosen;
}

void ListBox::replaceRows(const QStringList &rows)
{
    const QSignalBlocker blocker(this);
    if (holdsLeadingRowsOf(rows)) {
        // Refilled a row longer, as the finders do for each candidate: the
        // rows held stay, and the list ends as a full refill leaves it.
        for (qsizetype i = count(); i < rows.size(); ++i)
            addItem(rows[i]);
    } else {
        clear();
        addItems(rows);
        setCurrentRow(-1);
    }
    m_rows = rows;
}

bool ListBox::holdsLeadingRowsOf(const QStringList &rows) const
{
    // Only a list in the state a refill leaves (no chosen or selected row,
    // scrolled to its start) can keep its rows.
    if (count() != m_rows.size() || count() > rows.size() || currentRow() != -1 || !selectedItems().isEmpty()
        || verticalScrollBar()->value() != 0 || horizontalScrollBar()->value() != 0)
        return false;
    return std::equal(m_rows.cbegin(), m_rows.cend(), rows.cbegin());
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    const bool hadRow = currentIndex().isValid();
    {
        // The view picks a current row on focus; take it back quietly.
        const QSignalBlocker blocker(this);
        const QSignalBlocker modelBlocker(selectionModel());
        QListWidget::focusInEvent(event);
        if (!hadRow)
            selectionModel()->clearCurrentIndex();
    }
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    ListKey key;
    switch (action) {
    case MoveUp:
    case MoveLeft:
        key = ListKey::Up;
        break;
    case MoveDown:
    case MoveRight:
        key = ListKey::Down;
        break;
    case MovePageUp:
        key = ListKey::PageUp;
        break;
    case MovePageDown:
        key = ListKey::PageDown;
        break;
    case MoveHome:
        key = ListKey::Home;
        break;
    case MoveEnd:
        key = ListKey::End;
        break;
    default:
        return QListWidget::moveCursor(action, modifiers);
    }
    const QModelIndex top = indexAt(QPoint(0, 0));
    const int rowHeight = count() > 0 ? std::max(sizeHintForRow(0), 1) : 1;
    const int row = rowAfterKey(key, currentRow(), count(), top.isValid() ? top.row() : 0,
                                viewport()->height() / rowHeight);
    return row < 0 ? QModelIndex() : model()->index(row, 0);
}
