/*
 * Builds a fixed-size About dialog from absolutely placed child widgets whose places are given in
 * twips and converted to pixels: a banner picture, plain labels, underlined blue link labels, two
 * thin coloured bars and an OK button. Each link label is connected to a handler that passes an
 * address to the link opener, if there is one. showModal creates the window, centres it over its
 * owner, runs it modally and has it deleted on close. Esc is swallowed, so it does not close the
 * window.
 */
#include "about/aboutwindow.h"

#include "common/handpointer.h"
#include "common/programicon.h"
#include "common/siteaddresses.h"
#include "common/twips.h"
#include "platform/picturereader.h"
#include "platform/clickablelabel.h"
#include "platform/linkopener.h"
#include "platform/songfont.h"
#include "platform/windowplacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kBannerPicture = QStringLiteral(":/pictures/banner.bmp");

} // namespace

AboutWindow::AboutWindow(QWidget *owner, LinkOpener *linkOpener)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_linkOpener(linkOpener)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral(" 关于"));
    setWindowModality(Qt::ApplicationModal);
    // Width and height are converted from twips as whole values, so the size follows whatever
    // pixel scale twipsToPixels applies.
    setFixedSize(twipsToPixels(5985), twipsToPixels(4185));
    setFont(songFont(9));
    setWindowIcon(programIcon());

    addBanner();
    addPlainLabel("Label1", 1320, 1350, QStringLiteral("软件名称： Lorvane 2.8"));
    addPlainLabel("Label2", 1320, 1676, QStringLiteral("官方网站： "));
    // Each link label sits at the same top as its caption, further right; the text it shows is the
    // address itself.
    addLinkLabel("Label6", 2310, 1676, siteaddresses::homePage(), &AboutWindow::openHomePage);
    addPlainLabel("Label3", 1320, 2002, QStringLiteral("联系邮箱： "));
    addLinkLabel("Label5", 2310, 2002, siteaddresses::contactMail(), &AboutWindow::openContactMail);
    // The contact number is only shown as text; it gets no click handler.
    addPlainLabel("Label4", 1320, 2328, QStringLiteral("联系ＱＱ： ") + siteaddresses::contactNumber());
    addPlainLabel("Label8", 1320, 2655, QStringLiteral("其它软件： "));
    addLinkLabel("Label7", 2310, 2655, siteaddresses::downloadPage(), &AboutWindow::openDownloadPage);

    // An etched rule: a grey line and, one pixel lower, a white one that
    // ends one pixel short of it.
    addLine("Line1_1", 330, 3450, 5785, 1, QColor(128, 128, 128));
    addLine("Line1_0", 330, 3465, 5770, 2, Qt::white);

    auto *ok = new QPushButton(QStringLiteral("确   定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(2400, 3660, 1365, 345));
    connect(ok, &QPushButton::clicked, this, &AboutWindow::closeWindow);
    // Focus on OK means Enter or Space presses it as soon as the window opens.
    ok->setFocus();
}

void AboutWindow::showModal(QWidget *owner, LinkOpener *linkOpener)
{
    auto *window = new AboutWindow(owner, linkOpener);
    // After exec returns, the window has been closed and marked for deletion, so nothing may use
    // it afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (owner) {
        // Centred over the owner as the user sees both, frames included; the
        // owner's frame is the best guess of the one this window will get.
        auto *centring = new FrameCentring(window, [owner] { return exactCentre(owner->frameGeometry()); },
                                           [owner] { return frameMarginsOf(owner); });
        centring->place();
    }
    // exec blocks in a nested event loop until the window is closed.
    window->exec();
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc leaves it open.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event and returning keeps QDialog's own Esc handling, which would reject
        // and close the window, from running.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::closeWindow()
{
    close();
}

void AboutWindow::openContactMail()
{
    // Only the opened link carries the mailto: prefix; the label shows the bare address.
    openLink(QStringLiteral("mailto:") + siteaddresses::contactMail());
}

void AboutWindow::openHomePage()
{
    openLink(siteaddresses::homePage());
}

void AboutWindow::openDownloadPage()
{
    openLink(siteaddresses::downloadPage());
}

void AboutWindow::openLink(const QString &address)
{
    // With no opener, clicking a link does nothing.
    if (m_linkOpener)
        m_linkOpener->open(this, address);
}

void AboutWindow::addBanner()
{
    // Shown at its own size from the top-left corner; being wider than the
    // window, its right edge is cut off. Without the picture the place stays
    // empty.
    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->move(0, 0);
    const QPixmap picture = QPixmap::fromImage(readBmp(kBannerPicture));
    if (picture.isNull()) {
        // Keeps the banner's space at its usual size in twips so the layout below it does not
        // change.
        banner->resize(twipsToPixels(6165), twipsToPixels(1140));
        return;
    }
    banner->setPixmap(picture);
    banner->resize(picture.size());
}

void AboutWindow::addPlainLabel(const char *name, int left, int top, const QString &text)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // The label fills its own rectangle with its palette's window colour rather than letting the
    // background show through.
    label->setAutoFillBackground(true);
    label->setText(text);
    label->move(twipsPoint(left, top));
    label->adjustSize();
}

void AboutWindow::addLinkLabel(const char *name, int left, int top, const QString &text,
                          void (AboutWindow::*handler)())
{
    auto *label = new ClickableLabel(this);
    label->setTextFormat(Qt::PlainText); // an address is never markup
    label->setObjectName(QString::fromLatin1(name));
    QFont font = songFont(9);
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->setCursor(handPointer());
    label->setText(text);
    label->move(twipsPoint(left, top));
    label->adjustSize();
    // The handler is a pointer to a member function, so each link calls its own open method on
    // this window.
    connect(label, &ClickableLabel::clicked, this, handler);
}

void AboutWindow::addLine(const char *name, int left, int top, int right, int widthPixels,
                     const QColor &colour)
{
    auto *line = new QWidget(this);
    line->setObjectName(QString::fromLatin1(name));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    const QPoint start = twipsPoint(left, top);
    // The right edge is converted on its own and the converted left is subtracted from it, so the
    // bar ends exactly at that edge. The height is already in pixels and is not converted.
    line->setGeometry(start.x(), start.y(), twipsToPixels(right) - start.x(), widthPixels);
}
