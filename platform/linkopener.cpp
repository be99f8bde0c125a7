/*
 * Opens the address only when it parses strictly as a URL with a scheme.
 */
#include "platform/linkopener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::open(QWidget *, const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty())
        QDesktopServices::openUrl(url);
}
