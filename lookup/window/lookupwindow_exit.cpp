// Closing the main window.
#include "lookup/window/lookupwindow.h"

#include "lookup/runcounter.h"
#include "platform/timeofday.h"

#include <QCoreApplication>

void LookupWindow::unload()
{
    m_dictionary.close();

    // ji.txt counts the exits; the count formed here decides the page even
    // when the folder would not take it. Without a program folder there is
    // no counter, and no page.
    const QString count
        = m_services.programFolder.isEmpty() ? QString() : runcounter::advance(m_services.programFolder);
    const QString time = m_services.timeOfDay ? m_services.timeOfDay() : timeofday::now();
    switch (runcounter::exitPage(count, time)) {
    case runcounter::ExitPage::HomePage:
        openHomePage();
        break;
    case runcounter::ExitPage::DhPage:
        openDhPage();
        break;
    case runcounter::ExitPage::None:
        break;
    }

    if (m_services.endProcess)
        m_services.endProcess();
    else
        QCoreApplication::exit(0);
}
