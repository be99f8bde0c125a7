// The query box, the candidate box and the candidate list, driven as the
// user drives them.
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "support/fixturetables.h"
#include "support/lookupwindowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>

namespace {

// The point just right of the caret at character position pos of the
// candidate box (its text is all in the basic plane).
QPoint candidateBoxPoint(LockedTextBox *box, int pos)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(pos);
    return box->cursorRect(cursor).center() + QPoint(1, 0);
}

// Tables in which the syllables a to d list the candidates the tests work
// with; e lists nothing.
TableTexts candidateTables()
{
    TableTexts tables;
    tables.pinyin[0] = fixturetables::pinyinTable({{u"字", u"a"}, {u"啊", u"a"}, {u"字", u"b"}, {u"爸", u"b"},
                                                    {u"字", u"c"}, {u"啊", u"c"}, {u"爸", u"c"}, {u"1", u"d"},
                                                    {u"2", u"d"}});
    for (int k = 1; k < TableTexts::kCount; ++k)
        tables.pinyin[k] = fixturetables::pinyinTable({});
    return tables;
}

// Fills the candidate box as the user does: by typing a syllable into the
// pinyin picker (which also looks the first candidate up).
void listCandidates(LookupWindowFixture &f, const QString &syllable)
{
    QLineEdit *picker = f.child<SimpleComboBox>("Combo6")->lineEdit();
    picker->selectAll();
    typeText(picker, syllable);
}

} // namespace

class LookupWindowQueryBoxesTest : public QObject
{
    Q_OBJECT
private slots:
    void typingLooksUpTheNewCharacter()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        typeText(box, QStringLiteral("字"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
        QCOMPARE(f.labelText("Label10"), QStringLiteral("p  pb  pbf"));
        QCOMPARE(f.holderText("Label20"), QStringLiteral("1"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("字"));
        QVERIFY(f.fieldText("Text23").isEmpty());

        // A second character behind the first, then one in the middle: the
        // key release shows the character just typed.
        typeText(box, QStringLiteral("爸"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("爸"));
        box->setCursorPosition(1);
        typeText(box, QStringLiteral("左"));
        QCOMPARE(box->text(), QStringLiteral("字左爸"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("左"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("左"));

        // Deleting everything changes nothing shown.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(f.labelText("Label4"), QStringLiteral("左"));
        QVERIFY(!f.child<QWidget>("Picture2")->isVisible());
    }

    // Text that arrives without a key release (a paste from the menu, an
    // input method): the box's first character is looked up.
    void pasteLooksUpTheFirstCharacter_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");   // query label afterwards
        QTest::addColumn<QString>("searchKey");
        QTest::addColumn<bool>("panel");
        QTest::newRow("characters") << "左字" << "左" << "左" << false;
        QTest::newRow("blank first") << " 字" << "" << " " << true;
        QTest::newRow("a letter") << "a" << "" << "a" << true;
        QTest::newRow("blanks only") << "  " << "" << "" << false;
    }
    void pasteLooksUpTheFirstCharacter()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, searchKey);
        QFETCH(bool, panel);
        LookupWindowFixture f(smallDictionary());
        f.child<QLineEdit>("Text5")->insert(pasted);
        QCOMPARE(f.labelText("Label4"), shown);
        QCOMPARE(f.holderText("Text2bh"), searchKey);
        QCOMPARE(f.child<QWidget>("Picture2")->isVisible(), panel);
        QVERIFY(f.fieldText("Text23").isEmpty());
    }

    // A huge paste is cut to what the boxes keep, and the query is still its
    // first character.
    void hugePasteIsCut()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->insert(QStringLiteral("左") + QString(1 << 20, QChar(u'字')));
        QCOMPARE(box->text().size(), 1024);
        QCOMPARE(f.labelText("Label4"), QStringLiteral("左"));
        auto *picker = f.child<QWidget>("Combo6")->findChild<QLineEdit *>();
        picker->insert(QString(1 << 20, QChar(u'a')));
        QCOMPARE(picker->text().size(), 1024);
    }

    void clickInTheQueryBox()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->insert(QStringLiteral("字 爸"));
        QList<QPoint> at; // just right of each caret position
        for (int pos = 0; pos <= 3; ++pos)
            at.append(queryBoxPoint(box, pos));

        // A plain click selects the character right of the caret.
        QTest::mouseClick(box, Qt::LeftButton, {}, at[2]);
        QCOMPARE(box->selectedText(), QStringLiteral("爸"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("爸"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("爸"));

        // On a blank: the blank is selected and ignored; no step back here.
        QTest::mouseClick(box, Qt::LeftButton, {}, at[1]);
        QCOMPARE(box->selectedText(), QStringLiteral(" "));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral(" "));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("爸"));

        // Right of the last character: nothing selected, the key emptied.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QVERIFY(!box->hasSelectedText());
        QVERIFY(f.holderText("Text2bh").isEmpty());
        QCOMPARE(f.holderText("Label20"), QStringLiteral("1"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("爸"));

        // A release without a press in the box is no click: a click would
        // select the character right of the caret, 爸, and make it the key.
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral(" "));
        QTest::mouseRelease(box, Qt::LeftButton, {}, at[0]);
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral(" "));

        // Several characters selected (click, then shift-click): no lookup,
        // the whole selection is the key.
        QTest::mouseClick(box, Qt::LeftButton, {}, at[0]);
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
        QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, at[3]);
        QCOMPARE(box->selectedText(), QStringLiteral("字 爸"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("字 爸"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
    }

    void keyReleaseAtTheStartDoesNothing()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->insert(QStringLiteral("字"));
        // A click right of the character empties the key.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QVERIFY(f.holderText("Text2bh").isEmpty());
        QTest::keyClick(box, Qt::Key_Home);
        QVERIFY(f.holderText("Text2bh").isEmpty());
        QTest::keyClick(box, Qt::Key_End); // any key, arrows included
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("字"));
    }

    void candidateBoxKeepsTheListInStep()
    {
        LookupWindowFixture f(smallDictionary(), true, candidateTables());
        auto *box = f.child<LockedTextBox>("Text6");
        auto *list = f.child<ListBox>("List1");
        listCandidates(f, QStringLiteral("a"));
        listCandidates(f, QStringLiteral("c")); // while the box holds text
        QCOMPARE(box->toPlainText(), QStringLiteral("字 啊 爸 "));
        QCOMPARE(box->toolTip(), QStringLiteral("点击汉字得到五笔编码，并反查拼音。"));
        QCOMPARE(f.fieldText("Text1a"), QStringLiteral("字啊爸"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("爸"));
        QCOMPARE(list->currentRow(), -1);
        // Filling chose no row and made no query: the finder's own syllable
        // is still the key.
        QCOMPARE(f.labelText("Label3"), QStringLiteral("何"));
        QCOMPARE(f.holderText("Label20"), QStringLiteral("2"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("c     "));

        // A search that finds nothing empties the box, which clears the
        // tooltip only.
        listCandidates(f, QStringLiteral("e"));
        QVERIFY(box->toPlainText().isEmpty());
        QVERIFY(box->toolTip().isEmpty());
        QCOMPARE(list->count(), 3);
        QCOMPARE(f.fieldText("Text1a"), QStringLiteral("字啊爸"));
    }

    void clickInTheCandidateBox()
    {
        LookupWindowFixture f(smallDictionary(), true, candidateTables());
        auto *box = f.child<LockedTextBox>("Text6");
        listCandidates(f, QStringLiteral("a")); // 字 啊, and 字 is shown

        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, candidateBoxPoint(box, 2));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("啊"));

        // Between a candidate and its blank: steps back to the candidate.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, candidateBoxPoint(box, 1));
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("字"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("字"));

        // Past the last blank: nothing selected, nothing looked up.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, box->viewport()->height() - 5));
        QVERIFY(!box->textCursor().hasSelection());
        QVERIFY(f.holderText("Text2bh").isEmpty());
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));

        // The box is locked: typing changes nothing.
        typeText(box, QStringLiteral("x"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->toPlainText(), QStringLiteral("字 啊 "));
    }

    void arrowKeysInTheCandidateBox()
    {
        LookupWindowFixture f(smallDictionary(), true, candidateTables());
        auto *box = f.child<LockedTextBox>("Text6");
        listCandidates(f, QStringLiteral("a")); // 字 啊, and 字 is shown
        box->setFocus();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(1);
        box->setTextCursor(cursor);

        QTest::keyClick(box, Qt::Key_Right); // behind the blank: looked up, it would miss
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral(" "));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
        QTest::keyClick(box, Qt::Key_Right); // behind 啊
        QCOMPARE(f.labelText("Label4"), QStringLiteral("啊"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("啊"));
    }

    // Tab from the query box goes unseen into the candidate list, where each
    // arrow key makes the chosen candidate the query.
    void tabIntoTheCandidateList()
    {
        LookupWindowFixture f(smallDictionary(), true, candidateTables());
        listCandidates(f, QStringLiteral("b")); // 字 爸
        auto *query = f.child<QLineEdit>("Text5");
        query->setFocus();
        typeText(query, QStringLiteral("x")); // a miss: nothing is shown
        QTest::keyClick(query, Qt::Key_Tab);
        auto *list = f.child<ListBox>("List1");
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(f.labelText("Label4").isEmpty());
        QCOMPARE(f.labelText("Label3"), QStringLiteral("何"));

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(f.labelText("Label3"), QStringLiteral("字"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("字"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(f.labelText("Label4"), QStringLiteral("爸"));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
    }

    void singleByteCandidateIsNotTaken()
    {
        LookupWindowFixture f(smallDictionary(), true, candidateTables());
        listCandidates(f, QStringLiteral("d")); // 1 2
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("d     "));
        f.child<ListBox>("List1")->setCurrentRow(0);
        QCOMPARE(f.labelText("Label3"), QStringLiteral("1"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("d     "));
        QVERIFY(f.labelText("Label4").isEmpty());
    }
};

QTEST_MAIN(LookupWindowQueryBoxesTest)
#include "test_lookupwindow_queryboxes.moc"
