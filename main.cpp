#include "common/programicon.h"
#include "lookup/window/lookupwindow.h"
#include "platform/linkopener.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program reports nothing of its own; neither does the toolkit
    // (for example when no browser takes an address).
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // A second copy ends here, silently, before any window or any file of
    // the program folder.
    SingleInstance instance;
    if (!instance.acquire())
        return 0;

    QApplication app(argc, argv);
    QApplication::setWindowIcon(programIcon());

    DesktopLinkOpener linkOpener;
    // Held open for the whole run: files beside the program may be reached
    // through it.
    const ProgramFolder programFolder = ProgramFolder::ofThisProcess();
    LookupWindowServices services;
    services.programFolder = programFolder.path();
    services.linkOpener = &linkOpener;
    LookupWindow window(services);
    window.show();
    return app.exec();
}
