// The main window's two link labels.
#include "lookup/window/lookupwindow.h"

#include "common/siteaddresses.h"
#include "platform/linkopener.h"

// Hands the home page address to the services' link opener, passing this window along.
void LookupWindow::openHomePage()
{
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, siteaddresses::homePage());
}

void LookupWindow::openDhPage()
{
    // Without a link opener in the services, nothing is opened.
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, siteaddresses::dhPage());
}
