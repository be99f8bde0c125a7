/*
 * Each box sets m_pressed on a left press and clears it on every release. Every override calls its
 * base handler before it reports anything. LockedTextBox fixes its read-only, selectable mode
 * once, in its constructor.
 */
#include "platform/textboxes.h"

#include <QKeyEvent>
#include <QMouseEvent>

void ClickableLineEdit::mousePressEvent(QMouseEvent *event)
{
    BoundedLineEdit::mousePressEvent(event);
    // A press of another button clears an earlier left press: a left press, then a right press,
    // then a left release makes no click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickableLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    BoundedLineEdit::mouseReleaseEvent(event);
    // Dragging out of the box before releasing gives no click, because the release point falls
    // outside rect().
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void ClickableLineEdit::keyReleaseEvent(QKeyEvent *event)
{
    BoundedLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased();
}

LockedTextBox::LockedTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab and Backtab move the focus instead of reaching the text.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
}

void LockedTextBox::setTextCursorShape(const QCursor &cursor)
{
    // The cursor is set on the viewport, the area that shows the text, so the scroll bar keeps its
    // own pointer.
    viewport()->setCursor(cursor);
}

void LockedTextBox::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void LockedTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    // A scroll area gets its mouse events in viewport coordinates, so the test uses the viewport's
    // rectangle, not the box's.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && viewport()->rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void LockedTextBox::keyReleaseEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased();
}
