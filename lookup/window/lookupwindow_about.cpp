// The About window.
#include "lookup/window/lookupwindow.h"

#include "about/aboutwindow.h"

// Shows the About window modally and returns when it is closed.
void LookupWindow::showAboutWindowModally()
{
    AboutWindow::showModal(this, m_services.linkOpener);
}
