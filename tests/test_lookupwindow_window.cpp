// The main window as it opens: layout, first state, focus order, start-up
// without a dictionary, links and the About button.
#include "common/handpointer.h"
#include "lookup/rootpicture.h"
#include "platform/picturereader.h"
#include "platform/simplecombobox.h"
#include "platform/textholder.h"
#include "support/lookupwindowfixture.h"
#include "support/modalwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Walks up the parents to the first widget with an object name, so focus on an unnamed inner child
// is reported by its named owner. Returns an empty string for null or when no ancestor is named.
QString namedAncestor(QWidget *widget)
{
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// Collects every item text in order, so whole item lists can be compared at once.
QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

class LookupWindowWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void frame()
    {
        LookupWindowFixture f(smallDictionary());
        QCOMPARE(f.window().windowTitle(), QStringLiteral(" Lorvane 2.8"));
        QCOMPARE(f.window().objectName(), QStringLiteral("Form11"));
        QCOMPARE(f.window().size(), QSize(614, 338));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(f.window().minimumSize(), f.window().maximumSize());
        QVERIFY(!(f.window().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.window().windowFlags() & Qt::WindowMinimizeButtonHint);
        // 宋体: SimSun where installed, otherwise the Song face the system has.
        const QStringList song = {"SimSun", "宋体", "AR PL SungtiL GB", "Noto Serif CJK SC", "Noto Sans CJK SC"};
        // On failure the message shows the family that was actually resolved.
        QVERIFY2(song.contains(QFontInfo(f.window().font()).family()), qPrintable(QFontInfo(f.window().font()).family()));
        QCOMPARE(f.window().font().pointSizeF(), 12.0);
    }

    // The window's own paint, children left out, is the shipped background
    // picture pixel for pixel, in every format a screen may paint in.
    void backgroundIsTheShippedPicture_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("RGB16") << QImage::Format_RGB16;
    }

    void backgroundIsTheShippedPicture()
    {
        QFETCH(QImage::Format, format);
        LookupWindowFixture f(smallDictionary());
        // The picture is 614×339, one row taller than the 614×338 window, so drawing it at the
        // origin of a window-sized image clips that last row.
        const QImage picture = readBmp(QStringLiteral(LORVANE_SOURCE_DIR "/tests/data/background.bmp"));
        QCOMPARE(picture.size(), QSize(614, 339));
        QImage painted(f.window().size(), format);
        // Magenta is not expected in the picture, so any pixel the window leaves unpainted shows
        // up as a mismatch.
        painted.fill(Qt::magenta);
        f.window().render(&painted, {}, {}, QWidget::DrawWindowBackground);
        QImage expected(f.window().size(), format);
        expected.fill(Qt::magenta);
        QPainter(&expected).drawImage(0, 0, picture);
        QCOMPARE(painted, expected);
    }

    void places_data()
    {
        QTest::addColumn<QString>("name");
        // Positions are given in twips and converted at 15 twips per pixel.
        QTest::addColumn<QRect>("twips"); // left, top, width, height; width 0: sized to text
        QTest::newRow("About button") << "Command2" << QRect(180, 95, 675, 315);
        QTest::newRow("query box") << "Text5" << QRect(1020, 112, 2985, 300);
        QTest::newRow("pinyin picker") << "Combo6" << QRect(300, 690, 1455, 4140);
        QTest::newRow("first stroke") << "Combo1" << QRect(3810, 660, 855, 300);
        QTest::newRow("last stroke") << "Combo5" << QRect(7470, 660, 855, 300);
        QTest::newRow("help") << "Command8" << QRect(8520, 650, 435, 300);
        QTest::newRow("candidate box") << "Text6" << QRect(2190, 990, 6735, 1545);
        QTest::newRow("root picture 1") << "Picture1_0" << QRect(2220, 2610, 1680, 1695);
        QTest::newRow("root picture 4") << "Picture1_3" << QRect(7245, 2610, 1680, 1695);
        QTest::newRow("lower panel") << "Frame1" << QRect(2190, 2550, 6765, 2235);
        QTest::newRow("ask-the-author panel") << "Picture2" << QRect(2700, 3000, 5790, 1080);
        QTest::newRow("code line") << "Label10" << QRect(960, 1875, 0, 0);
        QTest::newRow("pinyin line") << "Label24" << QRect(4590, 1875, 0, 0);
        QTest::newRow("link") << "Label28" << QRect(1860, 810, 0, 0);
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        LookupWindowFixture f(smallDictionary());
        const QWidget *widget = f.window().findChild<QWidget *>(name);
        QVERIFY(widget);
        // Each twip value is divided by 15 and rounded. For example, the query box's 1020, 112
        // becomes 68, 7, because 112/15 is about 7.47.
        QCOMPARE(widget->pos(), QPoint(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0)));
        // Rows with width 0 are labels sized to their text, so only their position is checked.
        if (twips.width() > 0)
            QCOMPARE(widget->size(), QSize(qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)));
    }

    // Making the window leaves the application's fonts as they were,
    // including the per-class fonts that a desktop theme supplies (its menu
    // font): the query box's context menu and every other menu keep it.
    void applicationFontsUnchanged()
    {
        const QFont before = QApplication::font();
        QFont menuFont(QStringLiteral("Serif"), 17);
        menuFont.setItalic(true);
        // A per-class font for QMenu stands in for a theme's menu font; making the window must
        // leave it in place.
        QApplication::setFont(menuFont, "QMenu");
        {
            // The fixture lives in its own block, so the window is gone before the fonts are
            // restored.
            LookupWindowFixture f(smallDictionary());
            QVERIFY(f.window().font() != before);
            QCOMPARE(QApplication::font(), before);
            QCOMPARE(QApplication::font("QMenu"), menuFont);
            QMenu menu;
            menu.ensurePolished(); // as when it is shown
            QCOMPARE(menu.font(), menuFont);
        }
        QApplication::setFont(before); // drops the class font again
    }

    void firstState()
    {
        LookupWindowFixture f(smallDictionary());
        // Record 1 in the record fields, padding included; nothing else ran.
        QCOMPARE(f.fieldText("Text11"), QStringLiteral("啊"));
        QCOMPARE(f.fieldText("Text12"), QStringLiteral("kbsk"));
        QCOMPARE(f.fieldText("Text13"), QStringLiteral("kb  "));
        // The field holds its padding: 72 blanks, not an empty string.
        QCOMPARE(f.fieldText("Text17"), QString(72, QLatin1Char(' ')));
        QCOMPARE(int(f.window().currentRecord()), 1);
        for (const char *name : {"Label10", "Label5", "Label24", "Label25", "Label4"})
            QVERIFY2(f.labelText(name).isEmpty(), name);
        QCOMPARE(f.fieldText("Text23"), QString());
        QCOMPARE(f.fieldText("Text5"), QString());
        QVERIFY(f.child<QPlainTextEdit>("Text6")->toPlainText().isEmpty());
        QVERIFY(f.child<QPlainTextEdit>("Text6")->toolTip().isEmpty());
        QVERIFY(!f.child<QWidget>("Picture2")->isVisible());
        QCOMPARE(f.labelText("Label3"), QStringLiteral("何"));
        QCOMPARE(f.fieldText("Text1a"), QStringLiteral("Text1"));
        QCOMPARE(f.holderText("Label20"), QStringLiteral("Label20"));
        QCOMPARE(f.holderText("Text2bh"), QString());
        QCOMPARE(f.fieldText("Text88"), QStringLiteral("焦点用和窗体大小用"));
        // No root picture has a picture assigned before the first lookup.
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.child<RootPicture>(qPrintable(QStringLiteral("Picture1_%1").arg(i)))->assignedPicture().isNull());

        // Stroke pickers: five items on the first, a blank sixth on the others.
        const QStringList strokes = {"一", "丨", "丿", "丶", "乙"};
        QCOMPARE(comboItems(f.child<QComboBox>("Combo1")), strokes);
        for (const char *name : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"}) {
            const auto *picker = f.child<QComboBox>(name);
            // Combo1 is checked against the five strokes above; the other pickers must also end
            // with a blank item. Every picker's current text is expected to be a blank.
            if (QByteArray(name) != "Combo1")
                QCOMPARE(comboItems(picker), strokes + QStringList{" "});
            QCOMPARE(picker->currentText(), QStringLiteral(" "));
        }
        QCOMPARE(f.child<SimpleComboBox>("Combo6")->text(), QStringLiteral("输入拼音"));

        // White copies 20 twips right of and below the blue lines, behind them.
        const auto *blue = f.child<QLabel>("Label10");
        const auto *white = f.child<QLabel>("Label5");
        // 20 twips is 20/15 ≈ 1.33 pixels, which rounds to an offset of 1 pixel in each direction.
        QCOMPARE(white->pos() - blue->pos(), QPoint(1, 1));
        QCOMPARE(f.child<QLabel>("Label25")->pos() - f.child<QLabel>("Label24")->pos(), QPoint(1, 1));
        const QObjectList panel = blue->parent()->children();
        // A sibling earlier in the children list paints beneath later ones, so a lower index for
        // the white copy puts it behind the blue line.
        QVERIFY(panel.indexOf(white) < panel.indexOf(blue));

        // Front to back: panel, root pictures 4..1, lower panel.
        const QObjectList stack = f.window().children();
        const auto at = [&](const char *name) { return stack.indexOf(f.child<QWidget>(name)); };
        QVERIFY(at("Frame1") < at("Picture1_0"));
        QVERIFY(at("Picture1_0") < at("Picture1_1"));
        QVERIFY(at("Picture1_2") < at("Picture1_3"));
        QVERIFY(at("Picture1_3") < at("Picture2"));

        // Both the candidate box's viewport and the link must carry the hand pointer's shape.
        const Qt::CursorShape hand = handPointer().shape();
        QCOMPARE(f.child<QPlainTextEdit>("Text6")->viewport()->cursor().shape(), hand);
        QCOMPARE(f.child<QWidget>("Label28")->cursor().shape(), hand);
    }

    // No visible control has the focus at start; Tab passes the unseen stops.
    void focusOrder()
    {
        LookupWindowFixture f(smallDictionary());
        // The start focus sits inside Text88, the last entry of the order below, so a full round
        // of Tabs ends where it began.
        QCOMPARE(namedAncestor(QApplication::focusWidget()), QStringLiteral("Text88"));
        const QStringList order = {"Text20", "Text19", "Text18", "Text17", "Text14", "Text13", "Text12",
                                   "Text11", "Text32", "Text31", "Picture1_0", "Picture1_1", "Picture1_2",
                                   "Picture1_3", "Text23", "Command6", "Text1a", "Text6", "Text5", "List1",
                                   "Combo6", "Command8", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5",
                                   "Command2", "Text88"};
        QStringList seen;
        // One Tab per expected stop; each stop is recorded by its named ancestor.
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.append(namedAncestor(QApplication::focusWidget()));
        }
        QCOMPARE(seen, order);
    }

    // Typing into the focus holder before the focus moves shows nothing.
    void keysBeforeFocusChangeNothing()
    {
        LookupWindowFixture f(smallDictionary());
        // Keys go to whatever holds the focus at start, which is not the query box.
        typeText(QApplication::focusWidget(), QStringLiteral("字"));
        QVERIFY(f.labelText("Label10").isEmpty());
        QVERIFY(f.holderText("Text2bh").isEmpty());
    }

    void startWithoutDictionary()
    {
        // The false argument and the empty record list start the window without a dictionary. The
        // window is then expected to leave an empty wwbb11.dat in the folder.
        LookupWindowFixture f(QList<CodeRecord>{}, false);
        const QFileInfo file(f.folder() + QStringLiteral("/wwbb11.dat"));
        QVERIFY(file.exists());
        QCOMPARE(file.size(), 0);
        QVERIFY(f.fieldText("Text11").isEmpty());
        QVERIFY(f.fieldText("Text20").isEmpty());
        typeText(f.child<QLineEdit>("Text5"), QStringLiteral("字"));
        // With no records, the typed character is not found, so the panel appears and no code line
        // is shown.
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
        QVERIFY(f.labelText("Label10").isEmpty());
    }

    void linkOpensSiteWithPanelStaying()
    {
        LookupWindowFixture f(smallDictionary());
        typeText(f.child<QLineEdit>("Text5"), QStringLiteral("的"));
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
        auto *link = f.child<QLabel>("Label28");
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        // The fixture records each opened address and the widget that asked for it instead of
        // opening a browser.
        QCOMPARE(f.links().addresses, QList<QString>({QStringLiteral(LORVANE_SITE_HOME_ADDRESS)}));
        QCOMPARE(f.links().owners.value(0), &f.window());
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
    }

    void aboutButtonShowsAboutWindowModally()
    {
        LookupWindowFixture f(smallDictionary());
        QPointer<QWidget> about;
        // whileModal runs the first action and hands any modal window that opens to the second; it
        // returns whether one was shown.
        const bool shown = whileModal(
            [&] { QTest::mouseClick(f.child<QPushButton>("Command2"), Qt::LeftButton); },
            [&](QWidget *modal) {
                about = modal;
                QCOMPARE(modal->objectName(), QStringLiteral("Form16"));
                QCOMPARE(modal->parentWidget(), &f.window());
                // The query box took the focus before the window opened.
                QCOMPARE(f.window().focusWidget(), f.child<QWidget>("Text5"));
                QTest::mouseClick(modal->findChild<QPushButton *>("Command1"), Qt::LeftButton);
            });
        QVERIFY(shown);
        // Deletion is posted, so the deferred deletes must be run before the guarded pointer can
        // read as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about.isNull());
        // Back in the main window, typing goes into the query box.
        f.window().activateWindow();
        // Activation is asynchronous, so the focus is polled until it reaches the query box.
        QTRY_COMPARE(QApplication::focusWidget(), f.child<QWidget>("Text5"));
        typeText(QApplication::focusWidget(), QStringLiteral("字"));
        QCOMPARE(f.fieldText("Text5"), QStringLiteral("字"));
    }

    void closingClosesDictionary()
    {
        LookupWindowFixture f(smallDictionary());
        // The dictionary is open for as long as the window is and is closed by the window's close.
        QVERIFY(f.window().dictionary().isOpen());
        f.window().close();
        QVERIFY(!f.window().dictionary().isOpen());
    }
};

QTEST_MAIN(LookupWindowWindowTest)
#include "test_lookupwindow_window.moc"
