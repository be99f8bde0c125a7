/*
 * Tests the About window: each control's text, position, blue link colour and cursor, the window's
 * modal frame and layout, clicks on its three link labels, the ways it closes, and that repeated
 * showings look alike and share one icon. Modal showings go through whileShownModally, which runs
 * AboutWindow::showModal under whileModal and hands the window to each check. init gives every
 * test row a fresh, shown owner widget, and cleanup destroys it.
 */
#include "about/aboutwindow.h"
#include "common/siteaddresses.h"
#include "support/modalwindow.h"
#include "support/recordinglinkopener.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Grabs the widget and scans every pixel, comparing only the low 24 bits so the alpha byte of
// either value cannot stop a match. It returns on the first match.
bool showsColour(QWidget *widget, QRgb colour)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// Shows the About window as the About button does and hands it to act.
void whileShownModally(QWidget *owner, LinkOpener &opener, const std::function<void(AboutWindow *)> &act)
{
    // A QVERIFY inside the lambda returns only from the lambda. The outer QVERIFY on shown catches
    // the case where no modal window came up at all.
    const bool shown = whileModal([&] { AboutWindow::showModal(owner, &opener); },
                                  [&](QWidget *modal) {
                                      auto *about = qobject_cast<AboutWindow *>(modal);
                                      QVERIFY(about);
                                      act(about);
                                  });
    QVERIFY(shown);
}

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_owner = std::make_unique<QWidget>();
        // A fixed owner geometry gives the centring check in window a known centre to compare
        // against.
        m_owner->setGeometry(100, 100, 614, 338);
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    }
    void cleanup() { m_owner.reset(); }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("link");
        using namespace siteaddresses;
        // Places are relative to the About window. link is true only for the three labels that
        // open addresses.
        QTest::newRow("Label1") << "Label1" << QStringLiteral("软件名称： Lorvane 2.8") << QPoint(88, 90) << false;
        QTest::newRow("Label2") << "Label2" << QStringLiteral("官方网站： ") << QPoint(88, 112) << false;
        QTest::newRow("Label6") << "Label6" << homePage() << QPoint(154, 112) << true;
        QTest::newRow("Label3") << "Label3" << QStringLiteral("联系邮箱： ") << QPoint(88, 133) << false;
        QTest::newRow("Label5 shows the bare address") << "Label5" << contactMail() << QPoint(154, 133) << true;
        QTest::newRow("Label4") << "Label4" << QStringLiteral("联系ＱＱ： ") + contactNumber() << QPoint(88, 155) << false;
        QTest::newRow("Label8") << "Label8" << QStringLiteral("其它软件： ") << QPoint(88, 177) << false;
        QTest::newRow("Label7") << "Label7" << homePage() + "/down.htm" << QPoint(154, 177) << true;
        QTest::newRow("Command1") << "Command1" << QStringLiteral("确   定") << QPoint(160, 244) << false;
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(bool, link);
        // Each row gets its own opener and window, shown without modality, since only text, place
        // and look are checked.
        RecordingLinkOpener opener;
        AboutWindow about(m_owner.get(), &opener);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));

        auto *control = about.findChild<QWidget *>(name);
        QVERIFY(control);
        QVERIFY(control->isVisible());
        const auto *label = qobject_cast<QLabel *>(control);
        // A control that is not a label is taken to be a push button, which only Command1 is here.
        QCOMPARE(label ? label->text() : qobject_cast<QPushButton *>(control)->text(), text);
        QCOMPARE(control->pos(), place);
        // Labels fit their text, whatever its length.
        if (label)
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        // Links show blue under the hand pointer; nothing else does.
        QCOMPARE(showsColour(control, qRgb(0, 0, 255)), link);
        // Any cursor other than the arrow counts as the link pointer.
        QCOMPARE(control->cursor().shape() != Qt::ArrowCursor, link);
    }

    void window()
    {
        RecordingLinkOpener opener;
        bool checked = false;
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            QCOMPARE(about->windowTitle(), QStringLiteral(" 关于"));
            QCOMPARE(about->objectName(), QStringLiteral("Form16"));
            QCOMPARE(about->size(), QSize(399, 279));
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            QCOMPARE(about->minimumSize(), about->maximumSize());
            QCOMPARE(about->parentWidget(), m_owner.get());
            QCOMPARE(about->windowModality(), Qt::ApplicationModal);
            const Qt::WindowFlags flags = about->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY((flags & Qt::WindowType_Mask) == Qt::Dialog); // owned: no task-bar entry
            // A Manhattan distance of at most 2 allows for integer rounding when an odd width such
            // as 399 is centred over the owner.
            QVERIFY((about->geometry().center() - m_owner->geometry().center()).manhattanLength() <= 2);
            QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget *>("Command1"));
            // The etched rule: grey above, white one pixel lower and shorter.
            const QWidget *grey = about->findChild<QWidget *>("Line1_1");
            const QWidget *white = about->findChild<QWidget *>("Line1_0");
            QVERIFY(grey && white);
            QCOMPARE(grey->geometry(), QRect(22, 230, 364, 1));
            QCOMPARE(white->geometry(), QRect(22, 231, 363, 2));
            const QImage image = about->grab().toImage();
            // Row 230 is the grey line's only row and row 232 is the white line's second row, so
            // each sample hits one line alone.
            QCOMPARE(image.pixelColor(100, 230), QColor(128, 128, 128));
            QCOMPARE(image.pixelColor(100, 232), QColor(Qt::white));
            // The banner, when there is one, keeps its size and runs off the edge.
            const auto *banner = about->findChild<QLabel *>("Image1");
            QVERIFY(banner);
            QCOMPARE(banner->pos(), QPoint(0, 0));
            // Without a loaded image there is no size to compare, so only the banner's position is
            // checked.
            if (!banner->pixmap().isNull())
                QCOMPARE(banner->size(), banner->pixmap().size());
            // checked is set only after every comparison has run, so the outer QVERIFY catches act
            // never running or stopping early.
            checked = true;
            about->close();
        });
        QVERIFY(checked);
    }

    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("home") << "Label6" << siteaddresses::homePage();
        QTest::newRow("mail") << "Label5" << "mailto:" + siteaddresses::contactMail();
        QTest::newRow("download") << "Label7" << siteaddresses::homePage() + "/down.htm";
    }
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        RecordingLinkOpener opener;
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            auto *label = about->findChild<QLabel *>(name);
            QVERIFY(label);
            QTest::mouseClick(label, Qt::LeftButton);
            // One click must reach the opener exactly once, with the About window as owner; only
            // the mail label's address carries the mailto: prefix.
            QCOMPARE(opener.addresses, QList<QString>{address});
            QCOMPARE(opener.owners, QList<QWidget *>{about});
            // A press that ends off the label is no click.
            QTest::mousePress(label, Qt::LeftButton);
            // Releasing at (-5, -5) ends the press outside the label.
            QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
            QCOMPARE(opener.addresses.size(), 1);
            // The window stays open and modal.
            QVERIFY(about->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), about);
            about->close();
        });
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("space on OK") << "space";
        QTest::newRow("title bar close") << "close";
    }
    void closing()
    {
        QFETCH(QString, how);
        RecordingLinkOpener opener;
        QPointer<AboutWindow> shown;
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            shown = about;
            // Esc is sent first in every row, so each case also proves that Esc leaves the window
            // open.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY2(about->isVisible(), "Esc must not close the About window");
            if (how == QLatin1String("ok"))
                QTest::mouseClick(about->findChild<QPushButton *>("Command1"), Qt::LeftButton);
            else if (how == QLatin1String("space"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            else
                about->close();
        });
        // The modal show has returned and the window is gone.
        QVERIFY(shown.isNull() || !shown->isVisible());
        // Delivering the pending deferred deletes shows that the window deletes itself once
        // closed: the QPointer must be null after they run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull());
        // None of the ways of closing may open a link.
        QVERIFY(opener.addresses.isEmpty());
    }

    // Nothing of one showing carries into the next.
    void showingAgainLooksTheSame()
    {
        RecordingLinkOpener opener;
        QImage first;
        QImage second;
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            first = about->grab().toImage();
            // The click and the Tab change link state and focus during the first showing. The
            // second showing's grab must still match the first pixel for pixel.
            QTest::mouseClick(about->findChild<QLabel *>("Label6"), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            about->close();
        });
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            second = about->grab().toImage();
            about->close();
        });
        QVERIFY(!first.isNull());
        QCOMPARE(second, first);
    }

    // Every showing takes the same icon: a new one each time would stay
    // behind in the toolkit's caches and grow the program per opening.
    void everyShowingSharesOneIcon()
    {
        RecordingLinkOpener opener;
        qint64 firstKey = 0;
        qint64 secondKey = 0;
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            firstKey = about->windowIcon().cacheKey();
            about->close();
        });
        whileShownModally(m_owner.get(), opener, [&](AboutWindow *about) {
            secondKey = about->windowIcon().cacheKey();
            about->close();
        });
        // A nonzero key rules out a null icon, which would make the equality below trivially true.
        QVERIFY(firstKey != 0);
        QCOMPARE(secondKey, firstKey);
    }

private:
    // Recreated by init and destroyed by cleanup for each test row.
    std::unique_ptr<QWidget> m_owner;
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
