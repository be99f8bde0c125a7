#include "platform/listbox.h"

#include <QSignalBlocker>

void ListBox::replaceRows(const QStringList &rows)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(rows);
    setCurrentRow(-1);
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
