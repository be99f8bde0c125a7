#include "common/programicon.h"
#include "lookup/window/lookupwindow.h"
#include "platform/linkopener.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"
#include "platform/terminationsignals.h"
#include "platform/toolkitmessages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program reports nothing of its own, and the toolkit only what is
    // critical, or why the program cannot start.
    toolkitmessages::install();

    // A second copy ends here, silently, before any window or any file of
    // the program folder.
    SingleInstance instance;
    if (!instance.acquire())
        return 0;

    QApplication app(argc, argv);
    toolkitmessages::started();
    QApplication::setWindowIcon(programIcon());

    DesktopLinkOpener linkOpener;
    // Held open for the whole run: files beside the program are reached
    // through it, even after the folder is moved or renamed.
    const ProgramFolder programFolder = ProgramFolder::ofThisProcess();
    LookupWindowServices services;
    services.programFolder = programFolder.path();
    services.linkOpener = &linkOpener;
    // Listening before the window loads: from then on a logout, a shutdown
    // or a lost session closes the window as its close button does, and the
    // exit runs as usual.
    const TerminationSignals endRequests;
    LookupWindow window(services);
    QObject::connect(&endRequests, &TerminationSignals::received, &window, &QWidget::close);
    window.show();
    return app.exec();
}
