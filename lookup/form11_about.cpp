// The About window.
#include "lookup/form11.h"

// Shows the About window modally and returns when it is closed.
void Form11::showAboutWindowModally()
{
}
