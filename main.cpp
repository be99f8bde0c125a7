#include "lookup/form11.h"
#include "platform/linkopener.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

int main(int argc, char *argv[])
{
    // A second copy ends here, silently, before any window or file.
    SingleInstance instance;
    if (!instance.acquire())
        return 0;

    QApplication app(argc, argv);
    const QString icon = QStringLiteral(":/pictures/icon.png");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));

    DesktopLinkOpener linkOpener;
    MainWindowServices services;
    services.programFolder = QCoreApplication::applicationDirPath();
    services.linkOpener = &linkOpener;
    Form11 window(services);
    window.show();
    return app.exec();
}
