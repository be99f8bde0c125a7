#pragma once

#include <QWidget>

class BoundedLineEdit;
class QListWidget;

// A simple combo box: an edit field over a list that is always open. The
// user types into the field or chooses an entry of the list (click, or the
// Up and Down keys in the field); choosing puts the entry's text into the
// field. The box takes the focus as one control, in its edit field.
class SimpleComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget *parent = nullptr);

    QString text() const;
    // Sets the field's text without reporting an edit.
    void setText(const QString &text);

    void addItem(const QString &text);
    void addItems(const QStringList &texts);
    int count() const;
    QString itemText(int index) const;

    BoundedLineEdit *lineEdit() const { return m_edit; }
    QListWidget *list() const { return m_list; }

signals:
    // The user changed the field's text (every keystroke, paste, delete).
    void edited();
    // The user chose an entry; the field already holds its text.
    void chosen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int row);

    BoundedLineEdit *m_edit;
    QListWidget *m_list;
};
