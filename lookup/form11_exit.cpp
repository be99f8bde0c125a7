// Closing the main window.
#include "lookup/form11.h"

void Form11::UnloadMainWindow()
{
    m_dictionary.close();
}
