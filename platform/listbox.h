#pragma once

#include <QListWidget>

// A list box that, like a classic one, has no chosen row until the user
// chooses one: taking the focus does not choose the first row, so the first
// Down key after a refill chooses row 0.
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

private:
    bool holdsLeadingRowsOf(const QStringList &rows) const;

    // The rows as last replaced: comparing with them is far cheaper than
    // asking every item for its text.
    QStringList m_rows;
};
