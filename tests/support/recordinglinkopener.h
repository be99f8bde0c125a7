#pragma once

#include "platform/linkopener.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// A link opener for tests: records every address and its owner window and
// opens nothing.
class RecordingLinkOpener final : public LinkOpener
{
public:
    struct Opened
    {
        QPointer<QWidget> owner;
        QString address;
    };

    void open(QWidget *owner, const QString &address) override { opened.append({owner, address}); }

    QList<Opened> opened;
};
