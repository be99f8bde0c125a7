#pragma once

#include <QDialog>

class LinkOpener;
class QKeyEvent;

// The About window: product name and version, the maker's site, mail
// address, contact number and download page, and an OK button. It keeps no
// state; every showing builds it afresh.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    // owner: the main window, over which the About window stands.
    // linkOpener: not owned; null opens nothing.
    AboutWindow(QWidget *owner, LinkOpener *linkOpener);

    // Creates the window, shows it modally over owner and returns when the
    // user has closed it; the window is destroyed then.
    static void showModal(QWidget *owner, LinkOpener *linkOpener);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void closeWindow();
    void openContactMail();
    void openHomePage();
    void openDownloadPage();

    void addBanner();
    void addPlainLabel(const char *name, int left, int top, const QString &text);
    void addLinkLabel(const char *name, int left, int top, const QString &text,
                      void (AboutWindow::*handler)());
    void addLine(const char *name, int left, int top, int right, int widthPixels, const QColor &colour);

    void openLink(const QString &address);

    LinkOpener *m_linkOpener;
};
