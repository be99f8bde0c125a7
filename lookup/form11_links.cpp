// The main window's two link labels.
#include "lookup/form11.h"

#include "platform/linkopener.h"

namespace {

// The dh page's address is this address with "/dh" added.
const QString kSiteHomeAddress = QStringLiteral(LORVANE_SITE_HOME_ADDRESS);

} // namespace

void Form11::OpenHomePage()
{
    // Without a link opener service nothing opens and no error is shown.
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, kSiteHomeAddress);
}

void Form11::OpenDhPage()
{
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, kSiteHomeAddress + QStringLiteral("/dh"));
}
