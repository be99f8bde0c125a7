// The main window's two link labels.
#include "lookup/form11.h"

#include "lookup/siteaddresses.h"
#include "platform/linkopener.h"

void Form11::OpenHomePage()
{
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, siteaddresses::SiteHomeAddress());
}

void Form11::OpenDhPage()
{
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, siteaddresses::DhPageAddress());
}
