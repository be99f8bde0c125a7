// The About window.
#include "lookup/form11.h"

#include "about/form16.h"

// Shows the About window modally and returns when it is closed.
void Form11::showAboutWindowModally()
{
    Form16::showModal(this, m_services.linkOpener);
}
