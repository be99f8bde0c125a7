#pragma once

#include <QString>

class QWidget;

// Opens a web or "mailto:" address on behalf of a window. The result is
// ignored: the program reports nothing when no program takes the address.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(QWidget *owner, const QString &address) = 0;
};

// The real opener: hands the address to the desktop as a URL, never to a
// shell, so the address cannot change what command runs.
class DesktopLinkOpener final : public LinkOpener
{
public:
    void open(QWidget *owner, const QString &address) override;
};
