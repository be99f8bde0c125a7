/*
 * Checks the platform helpers: the code page 936 encoder and decoder and the record key drawn from
 * text, centring a frame on a screen, reading the number at the start of text and rounding half to
 * even. It also checks the list box, the character limit and the bounded line edit. Pure functions
 * such as rowAfterKey and limitEdit are tested by their rules through table rows. Then ListBox and
 * BoundedLineEdit are driven with real key presses, pastes and input-method events to show that
 * the widgets follow the same rules. paste goes through the clipboard and commit through a
 * QInputMethodEvent, so both reach a widget the way a user's input does.
 */
#include "platform/boundedlineedit.h"
#include "platform/characterlimit.h"
#include "platform/codepage936.h"
#include "platform/leadingnumber.h"
#include "platform/listbox.h"
#include "platform/windowplacement.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A character outside the basic plane: two UTF-16 units, one character.
const QString kWide = QString::fromUcs4(U"\U00020000");
// kOtherWide shares its high surrogate with kWide, so swapping one for the other changes only the
// second UTF-16 unit.
const QString kOtherWide = QString::fromUcs4(U"\U00020001");

void paste(QWidget *box, const QString &text)
{
    // The text goes through the clipboard and the platform's paste key, the same path a user's
    // paste takes.
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
}

void commit(QWidget *box, const QString &committed, const QString &preedit = QString())
{
    // The event carries the composition still in progress as preedit, with no attributes, and the
    // finished text as the commit string; an empty preedit ends any composition.
    QInputMethodEvent event(preedit, {});
    event.setCommitString(committed);
    QApplication::sendEvent(box, &event);
}

} // namespace

class PlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void recordKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        // Only the first character counts: two characters give the first one's key. A letter or a
        // blank gives its own code and empty text gives 0. A character the code page lacks, or a
        // lone surrogate, gives 63, the code of the '?' that encode writes for such characters.
        QTest::newRow("zi") << QStringLiteral("字") << -10282;
        QTest::newRow("a-lead") << QStringLiteral("啊") << -20319;
        QTest::newRow("several") << QStringLiteral("字啊") << -10282;
        QTest::newRow("letter") << QStringLiteral("a") << 97;
        QTest::newRow("blank") << QStringLiteral(" ") << 32;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("not in gbk") << QString::fromUcs4(U"\U0001F600") << 63;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << 63;
    }
    void recordKey()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QCOMPARE(int(codepage936::recordKey(text)), key);
    }

    // A frame is centred by its own size, to the nearest pixel.
    void frameCentring_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("topLeft");
        // The screen's midpoint is (640, 400) and half of 616 x 359 is 308 x 179.5, so the top
        // left is (332, 220.5), kept as 221. On the second screen 1792 - 200.5 = 1591.5 gives
        // 1592. A frame larger than the screen gets a negative corner: 100 - 179.5 = -79.5 gives
        // -80. So the rows expect halves to go away from zero.
        QTest::newRow("framed main window") << QRect(0, 0, 1280, 800) << QSize(616, 359) << QPoint(332, 221);
        QTest::newRow("no frame") << QRect(0, 0, 1280, 800) << QSize(614, 338) << QPoint(333, 231);
        QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QSize(401, 300) << QPoint(1592, 234);
        QTest::newRow("larger than the screen") << QRect(0, 0, 300, 200) << QSize(616, 359) << QPoint(-158, -80);
    }
    void frameCentring()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, frame);
        QFETCH(QPoint, topLeft);
        QCOMPARE(frameTopLeftCentredOn(exactCentre(screen), frame), topLeft);
    }

    void roundTrip()
    {
        const QString text = QStringLiteral("字 ab一丨丿丶乙");
        // Text with a blank, Latin letters and common characters comes back unchanged from encode
        // then decode.
        QCOMPARE(codepage936::decode(codepage936::encode(text)), text);
        QCOMPARE(codepage936::encode(QStringLiteral("字")), QByteArray("\xD7\xD6"));
        // Invalid bytes decode to something, never crash.
        QVERIFY(!codepage936::decode(QByteArray("\xFF\x81\x00", 3)).isNull());
    }

    void decodesDamagedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // A lead byte with no valid trail becomes one U+FFFD, and the byte after it, a letter or a
        // zero byte, is still decoded on its own. In the fourth row the first two bytes pair up,
        // and the third, a lead at the end, is replaced. The single byte 0x80 decodes to the euro
        // sign.
        QTest::newRow("lead byte at the end") << QByteArray("a\x81") << QStringLiteral("a\uFFFD");
        QTest::newRow("lead byte before a letter") << QByteArray("\x81\x30z") << QStringLiteral("\uFFFD0z");
        QTest::newRow("lead byte before a zero byte")
            << QByteArray("\xB0\x00", 2) << QStringLiteral("\uFFFD") + QChar(0);
        QTest::newRow("lead byte before another lead") << QByteArray("\xD7\xD7\xD6") << QStringLiteral("\u9B03\uFFFD");
        QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral("\u20AC");
    }
    void decodesDamagedBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(codepage936::decode(bytes), text);
    }

    void encodesWhatTheCodePageLacks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Anything without a code becomes a single '?': a character outside the basic plane, a
        // lone surrogate or a character the code page lacks. The euro sign encodes to the 0x80
        // that decode maps back.
        QTest::newRow("outside the basic plane") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QStringLiteral("x") + QChar(0xDC00) << QByteArray("x?");
        QTest::newRow("katakana middle dot") << QStringLiteral("\u30FB") << QByteArray("?");
        QTest::newRow("euro sign") << QStringLiteral("\u20AC") << QByteArray("\x80");
    }
    void encodesWhatTheCodePageLacks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(codepage936::encode(text), bytes);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Blanks, tabs and line feeds are skipped anywhere, even between digits, while a carriage
        // return, a comma or any other character ends the number. An exponent without digits is
        // dropped, so "4e-x" gives 4. Text with no digit before it stops gives 0: a lone sign or
        // point, letters, or a full-width digit.
        QTest::newRow("plain") << "34" << 34.0;
        QTest::newRow("blanks before") << "  12" << 12.0;
        QTest::newRow("blanks after") << "12  " << 12.0;
        QTest::newRow("blank inside") << " 1 2" << 12.0;
        QTest::newRow("tab and lf inside") << "1\t\n2" << 12.0;
        QTest::newRow("cr stops") << "1\r2" << 1.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("negative") << "-30 " << -30.0;
        QTest::newRow("plus") << "+7x" << 7.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("negative exponent") << "25E-1" << 2.5;
        QTest::newRow("signed exponent, two digits") << "1e+12x" << 1e12;
        QTest::newRow("dangling exponent") << "4e" << 4.0;
        QTest::newRow("dangling exponent sign") << "4e-x" << 4.0;
        QTest::newRow("comma stops") << "44,text" << 44.0;
        QTest::newRow("leading point") << "-.5" << -0.5;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("full-width digit") << QStringLiteral("５") << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(::leadingNumber(text), value);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        // Exact halves go to the even neighbour on both sides of zero, other values go to the
        // nearest integer, and values beyond qint64 are clamped to its ends.
        QTest::newRow("12.5") << 12.5 << qint64(12);
        QTest::newRow("13.5") << 13.5 << qint64(14);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4);
        QTest::newRow("2.6") << 2.6 << qint64(3);
        QTest::newRow("huge") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("-huge") << -1e300 << std::numeric_limits<qint64>::min();
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(::roundHalfEven(value), rounded);
    }

    // However the list stands before (chosen row, scrolled), a refill leaves
    // exactly the rows given and no chosen or selected row, and reports no
    // change of the chosen row.
    void listBoxRefill_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("chosen"); // -1: none
        QTest::addColumn<bool>("scrolled");
        QTest::addColumn<QStringList>("rows");
        const QStringList some = {"a", "b", "c"};
        QStringList many;
        // Sixty rows overflow the 60-pixel-high box, so the scrolled row starts from a list that
        // can scroll.
        for (int i = 0; i < 60; ++i)
            many.append(QString::number(i));
        QTest::newRow("from empty") << QStringList() << -1 << false << some;
        QTest::newRow("a row longer") << QStringList({"a", "b"}) << -1 << false << some;
        QTest::newRow("a row longer, one chosen") << QStringList({"a", "b"}) << 1 << false << some;
        // Fifty-nine rows are refilled with all sixty, so the list grows by one while scrolled to
        // the bottom.
        QTest::newRow("a row longer, scrolled") << many.mid(0, 59) << -1 << true << many;
        // Rows that share leading texts with the old ones must still be replaced, not kept.
        QTest::newRow("same leading texts, other rows") << QStringList({"a", "x"}) << -1 << false << some;
        QTest::newRow("shorter") << many << -1 << false << some;
        QTest::newRow("the same rows") << some << 2 << false << some;
        QTest::newRow("emptied") << some << -1 << false << QStringList();
    }

    void listBoxRefill()
    {
        QFETCH(QStringList, before);
        QFETCH(int, chosen);
        QFETCH(bool, scrolled);
        QFETCH(QStringList, rows);
        ListBox list;
        list.resize(80, 60);
        list.show();
        list.replaceRows(before);
        if (chosen >= 0)
            list.setCurrentRow(chosen);
        if (scrolled) {
            QCoreApplication::processEvents(); // lays the rows out, so the list can scroll
            list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
            QVERIFY(list.verticalScrollBar()->value() > 0);
        }
        // The spy starts only now, so the choice made above is not counted; the refill itself must
        // send no change of the chosen row.
        QSignalSpy rowChanges(&list, &QListWidget::currentRowChanged);

        list.replaceRows(rows);
        QStringList held;
        for (int i = 0; i < list.count(); ++i)
            held.append(list.item(i)->text());
        // The rows are read back through the items, so both their count and their texts must
        // match.
        QCOMPARE(held, rows);
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(list.selectedItems().isEmpty());
        QCOMPARE(rowChanges.count(), 0);
    }

    void characterCount()
    {
        QCOMPARE(characterlimit::characterCount(QString()), 0);
        // The letter, the common character and the wide character count one each, though the last
        // takes two UTF-16 units.
        QCOMPARE(characterlimit::characterCount(QStringLiteral("a字") + kWide), 3);
        // The letter between them keeps the two surrogates from pairing, so each counts as a
        // character of its own.
        QCOMPARE(characterlimit::characterCount(QString(QChar(0xD840)) + "a" + QChar(0xDC00)), 3);
    }

    // One edit cut to the limit: what was put in loses its tail, in whole
    // characters, and the caret stays behind what is kept.
    void limitEdit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");
        QTest::newRow("fits") << "ab" << "abc" << 3 << 3 << "abc" << 3;
        // The limit counts characters, while carets count UTF-16 units: the first four characters
        // are three letters and the wide character, five units, so the caret lands at 5.
        QTest::newRow("cut behind a wide character") << "" << "aaa" + kWide + "b" << 6 << 4 << "aaa" + kWide << 5;
        // The wide character would be a fourth character over a limit of three, so all of it goes;
        // half a surrogate pair is never kept.
        QTest::newRow("a wide character is not split") << "aaa" << "aaa" + kWide << 5 << 3 << "aaa" << 3;
        // Of the inserted XYZ only X fits beside the four old characters under a limit of five,
        // and the caret follows it at 3.
        QTest::newRow("put in the middle") << "abcd" << "abXYZcd" << 5 << 5 << "abXcd" << 3;
        // XYZW replaced bc; a and d leave room for two more, so XY is kept.
        QTest::newRow("over a selection") << "abcd" << "aXYZWd" << 5 << 4 << "aXYd" << 3;
        // The caret at 3 says the insertion ended there, so bc went in after a; one character
        // fits, giving abb with the caret at 2.
        QTest::newRow("text like its neighbours") << "ab" << "abcb" << 3 << 3 << "abb" << 2;
        // With the caret at 0 the insertion is found from the texts alone, XY between a and b; X
        // fits and the caret is set behind it.
        QTest::newRow("the caret moved away after") << "ab" << "aXYb" << 0 << 3 << "aXb" << 2;
        QTest::newRow("a wide character replaced by one like it")
            << "a" + kWide << "a" + kOtherWide + "b" << 4 << 1 << "a" << 1;
        // When the old text already exceeds the limit, the result is still cut to the limit, here
        // to ab.
        QTest::newRow("over the limit before") << "abc" << "abcdef" << 6 << 2 << "ab" << 2;
    }
    void limitEdit()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(int, limit);
        const characterlimit::LimitedText limited = characterlimit::limitEdit(before, after, caret, limit);
        QTEST(limited.text, "kept");
        QTEST(int(limited.caret), "keptCaret");
    }

    // Every way in is bound; an edit of which nothing fits is no change.
    void boundedLineEditTakesWholeCharacters()
    {
        BoundedLineEdit box;
        box.setCharacterLimit(4);
        box.show();
        box.setFocus();
        QSignalSpy changes(&box, &QLineEdit::textChanged);
        QSignalSpy edits(&box, &QLineEdit::textEdited);

        // The paste is cut to four characters, and the edit is reported once as a change and once
        // as an edit carrying the cut text.
        paste(&box, "ab" + kWide + "cd");
        QCOMPARE(box.text(), "ab" + kWide + "c");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.first().first().toString(), box.text());

        // At the limit a key, a paste and an input-method commit each add nothing, and no change
        // is signalled.
        QTest::keyClick(&box, Qt::Key_X); // at the limit
        paste(&box, QStringLiteral("y"));
        commit(&box, QStringLiteral("字"));
        QCOMPARE(box.text(), "ab" + kWide + "c");
        QCOMPARE(changes.count(), 1);

        // The selection from unit 1, four units long, covers b, both units of the wide character
        // and c.
        box.setSelection(1, 4); // b, the wide character, c
        commit(&box, kOtherWide + "字xyz");
        QCOMPARE(box.text(), "a" + kOtherWide + "字x");
        // Three new characters replace three old ones, so kOtherWide, the common character and x
        // are kept; the caret sits after x at unit 5, counting a, two units, one and one.
        QCOMPARE(box.cursorPosition(), 5);
    }

    void boundedLineEditUndoesOneEdit()
    {
        BoundedLineEdit box;
        box.setCharacterLimit(200);
        box.show();
        box.setFocus();
        // Fifty pastes of ab make 100 characters, well under the limit of 200.
        for (int i = 0; i < 50; ++i)
            paste(&box, QStringLiteral("ab"));
        QVERIFY(!box.isUndoAvailable()); // the toolkit keeps no history
        box.selectAll();
        paste(&box, box.text()); // no change, but an edit to the toolkit
        QVERIFY(!box.isUndoAvailable());
        // Even a paste that changes nothing counts as an edit that the box's own one-step history
        // can undo.
        QVERIFY(box.canUndoLastEdit());
        // Backspace removes the last b, and that becomes the one edit to undo.
        QTest::keyClick(&box, Qt::Key_Backspace);
        const QString edited = box.text();
        QSignalSpy edits(&box, &QLineEdit::textEdited);
        for (int i = 0; i < 3; ++i) {
            // Undo swaps between the two texts: the first restores the b, the second removes it
            // again, the third restores it, and each is reported as an edit.
            QTest::keySequence(&box, QKeySequence::Undo);
            QCOMPARE(box.text(), i % 2 == 0 ? edited + "b" : edited);
        }
        QCOMPARE(edits.count(), 3);

        // An edit made by an input method is one edit too; while it
        // composes, the toolkit's history waits, so that the composition is
        // left alone.
        box.end(false);
        commit(&box, QStringLiteral("字"), QStringLiteral("zi"));
        QVERIFY(box.isUndoAvailable());
        commit(&box, QStringLiteral("子"));
        QVERIFY(!box.isUndoAvailable());
        QCOMPARE(box.text(), edited + "b字子");
        // The box's own undo takes back only the last commit, leaving the character committed
        // during the composition.
        box.undoLastEdit();
        QCOMPARE(box.text(), edited + "b字");

        // Text set by the program leaves nothing to undo.
        box.setText(QStringLiteral("set"));
        // setText is not an edit, so there is nothing to undo and the Undo key leaves the text as
        // set.
        QVERIFY(!box.canUndoLastEdit());
        QTest::keySequence(&box, QKeySequence::Undo);
        QCOMPARE(box.text(), QStringLiteral("set"));
    }

    // The keys of a list box, by their rule and through the widget.
    void listBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("firstShown");
        QTest::addColumn<int>("row"); // 20 rows, 5 in view
        const auto K = [](ListKey key) { return int(key); };
        // With no chosen row, End goes to the last row and PageDown to the bottom of the view, row
        // 4; every other key goes to row 0.
        QTest::newRow("Up, none") << K(ListKey::Up) << -1 << 0 << 0;
        QTest::newRow("Down, none") << K(ListKey::Down) << -1 << 0 << 0;
        QTest::newRow("Home, none") << K(ListKey::Home) << -1 << 0 << 0;
        QTest::newRow("End, none") << K(ListKey::End) << -1 << 0 << 19;
        QTest::newRow("PageDown, none") << K(ListKey::PageDown) << -1 << 0 << 4;
        QTest::newRow("PageUp, none") << K(ListKey::PageUp) << -1 << 0 << 0;
        // A chosen row moves by one with Up and Down, stopping at rows 0 and 19.
        QTest::newRow("Up") << K(ListKey::Up) << 7 << 3 << 6;
        QTest::newRow("Up at the top") << K(ListKey::Up) << 0 << 0 << 0;
        QTest::newRow("Down") << K(ListKey::Down) << 7 << 3 << 8;
        QTest::newRow("Down at the bottom") << K(ListKey::Down) << 19 << 15 << 19;
        QTest::newRow("Home") << K(ListKey::Home) << 7 << 3 << 0;
        QTest::newRow("End") << K(ListKey::End) << 7 << 3 << 19;
        // PageDown first goes to the bottom of the view, row 7 when rows 3 to 7 are shown. From
        // there it moves four rows, the view less one, so 7 gives 11, and near the end it stops at
        // 19.
        QTest::newRow("PageDown inside the view") << K(ListKey::PageDown) << 4 << 3 << 7;
        QTest::newRow("PageDown at the view's bottom") << K(ListKey::PageDown) << 7 << 3 << 11;
        QTest::newRow("PageDown near the end") << K(ListKey::PageDown) << 18 << 14 << 19;
        // PageUp mirrors it: inside the view it goes to the top row shown, 5; from that top it
        // moves four rows up, 5 to 1, stopping at 0.
        QTest::newRow("PageUp inside the view") << K(ListKey::PageUp) << 7 << 5 << 5;
        QTest::newRow("PageUp at the view's top") << K(ListKey::PageUp) << 5 << 5 << 1;
        QTest::newRow("PageUp near the start") << K(ListKey::PageUp) << 2 << 2 << 0;
    }
    void listBoxKeys()
    {
        QFETCH(int, key);
        QFETCH(int, chosen);
        QFETCH(int, firstShown);
        QTEST(rowAfterKey(ListKey(key), chosen, 20, firstShown, 5), "row");
    }

    void listBoxKeyRules()
    {
        // An empty list has no row to go to, so End gives -1.
        QCOMPARE(rowAfterKey(ListKey::End, -1, 0, 0, 5), -1);
        QCOMPARE(rowAfterKey(ListKey::PageDown, -1, 3, 0, 5), 2); // the view is longer than the list
        QCOMPARE(rowAfterKey(ListKey::PageDown, 0, 20, 0, 1), 1); // one row in view: a page is one row
    }

    void listBoxKeysThroughTheWidget()
    {
        ListBox list;
        QStringList rows;
        for (int i = 0; i < 40; ++i)
            rows.append(QString::number(i));
        list.replaceRows(rows);
        list.resize(80, 100);
        list.show();
        list.setFocus();
        QCoreApplication::processEvents();
        // The rows in view follow from the viewport's height and one row's height; the bounds
        // ensure the list scrolls and a page holds more than one row.
        const int shown = list.viewport()->height() / list.sizeHintForRow(0);
        QVERIFY(shown > 2 && shown < 40);
        QSignalSpy chosen(&list, &QListWidget::currentRowChanged);

        // End goes to the last row; PageUp from there goes to the top row shown, 40 - shown, and a
        // second PageUp moves a page of shown - 1 rows.
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(list.currentRow(), 39);
        QTest::keyClick(&list, Qt::Key_PageUp);
        QCOMPARE(list.currentRow(), 40 - shown);
        QTest::keyClick(&list, Qt::Key_PageUp);
        QCOMPARE(list.currentRow(), 40 - shown - (shown - 1));
        QTest::keyClick(&list, Qt::Key_Home);
        // After Home, PageDown goes to the bottom of the view; Right then moves one row down and
        // Left one row up, as Down and Up do.
        QTest::keyClick(&list, Qt::Key_PageDown);
        QCOMPARE(list.currentRow(), shown - 1);
        QTest::keyClick(&list, Qt::Key_Right);
        QCOMPARE(list.currentRow(), shown);
        QTest::keyClick(&list, Qt::Key_Left);
        QTest::keyClick(&list, Qt::Key_Left);
        QCOMPARE(list.currentRow(), shown - 2);
        // Each of the eight keys changed the row, so each sent one signal, and the chosen row is
        // the only selected one.
        QCOMPARE(chosen.count(), 8);
        QCOMPARE(list.selectedItems(), QList<QListWidgetItem *>{list.item(shown - 2)});

        // After a refill to three rows End goes to row 2, so the keys use the current row count.
        list.replaceRows(rows.mid(0, 3));
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(list.currentRow(), 2);
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
