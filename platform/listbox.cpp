#include "platform/listbox.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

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
