#pragma once

#include "platform/linkopener.h"

#include <QList>
#include <QString>

// Keeps every address asked for instead of opening it.
class RecordingLinkOpener final : public LinkOpener
{
public:
    void open(QWidget *owner, const QString &address) override
    {
        owners.append(owner);
        addresses.append(address);
    }

    QList<QWidget *> owners;
    QList<QString> addresses;
};
