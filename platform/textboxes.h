#pragma once

#include "platform/boundedlineedit.h"

#include <QPlainTextEdit>

// Text boxes that report a click (a mouse press and release inside the box,
// reported after the box has placed its caret and selection) and the release
// of any key while they have the focus. Auto-repeat releases are not keys
// released: a held key is released once.

class ClickableLineEdit : public BoundedLineEdit
{
    Q_OBJECT
public:
    using BoundedLineEdit::BoundedLineEdit;

signals:
    void clicked();
    void keyReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};

// A multi-line box with a vertical scroll bar, locked against editing: the
// user can place the caret and select text, with mouse and keyboard, but
// cannot type, delete or paste. Tab moves the focus on.
class LockedTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit LockedTextBox(QWidget *parent = nullptr);

    // The pointer over the text (the box's own area, not its scroll bar).
    void setTextCursorShape(const QCursor &cursor);

signals:
    void clicked();
    void keyReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};
