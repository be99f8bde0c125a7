/*
 * An edit field sits above a list that is always open, and resizeEvent lays out both children by
 * hand. The box passes its focus to the field and filters the field's key presses, so Up and Down
 * step through the list. A click or a step goes through choose(). choose() moves the list's
 * current row, scrolls to it, writes the entry into the field without reporting an edit, and then
 * emits chosen(). Typed text reaches edited() straight from the field's textEdited.
 */
#include "platform/simplecombobox.h"

#include "platform/boundedlineedit.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

SimpleComboBox::SimpleComboBox(QWidget *parent)
    : QWidget(parent), m_edit(new BoundedLineEdit(this)), m_list(new QListWidget(this))
{
    // The list never takes the focus, so every key goes to the field, where eventFilter picks out
    // Up and Down.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every entry is one line in the box's font: the list measures one entry
    // instead of each of its hundreds when it is first laid out.
    m_list->setUniformItemSizes(true);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    // The field's key presses pass through eventFilter before the field handles them.
    m_edit->installEventFilter(this);

    connect(m_edit, &QLineEdit::textEdited, this, &SimpleComboBox::edited);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(m_list->row(item)); });
}

QString SimpleComboBox::text() const
{
    return m_edit->text();
}

void SimpleComboBox::setText(const QString &text)
{
    const QSignalBlocker blocker(m_edit);
    m_edit->setText(text);
}

void SimpleComboBox::addItem(const QString &text)
{
    m_list->addItem(text);
}

void SimpleComboBox::addItems(const QStringList &texts)
{
    m_list->addItems(texts);
}

int SimpleComboBox::count() const
{
    return m_list->count();
}

QString SimpleComboBox::itemText(int index) const
{
    const QListWidgetItem *item = m_list->item(index);
    // An index out of range finds no item and gives an empty string.
    return item ? item->text() : QString();
}

void SimpleComboBox::resizeEvent(QResizeEvent *)
{
    const int editHeight = m_edit->sizeHint().height();
    m_edit->setGeometry(0, 0, width(), editHeight);
    // The field keeps its natural height and the list takes the rest; std::max stops a box shorter
    // than the field, say 15 high with a 22-high field, from giving the list a height of -7.
    m_list->setGeometry(0, editHeight, width(), std::max(0, height() - editHeight));
}

bool SimpleComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_list->count() > 0) {
            const int row = m_list->currentRow();
            // With no current row, currentRow is -1, so Down gives 0 and Up gives max(-2, 0) = 0:
            // either key chooses the first entry. On the last of 5 rows, Down stays at 4 and
            // nothing is chosen.
            const int next = key == Qt::Key_Down ? std::min(row + 1, m_list->count() - 1) : std::max(row - 1, 0);
            if (next != row)
                choose(next);
            // The key is swallowed even at either end, so the field never sees Up or Down while
            // the list has entries.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::choose(int row)
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(row);
    }
    m_list->scrollToItem(m_list->item(row));
    // setText blocks the field's signals, so a choice emits only chosen(), never edited().
    setText(itemText(row));
    emit chosen();
}
