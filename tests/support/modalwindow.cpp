#include "support/modalwindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

bool whileModal(const std::function<void()> &show, const std::function<void(QWidget *)> &act)
{
    bool acted = false;
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // The headless platform does not hand the focus to a new window by
        // itself, as a desktop does.
        modal->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), modal);
        acted = true;
        act(modal);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    start.start(0);
    guard.start(5000);
    show();
    return acted;
}
