// The query box, the candidate box and the candidate list, driven as the
// user drives them.
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "support/fixturetables.h"
#include "support/lookupwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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

// A character outside the basic plane: two UTF-16 units.
const QString kWide = QString::fromUcs4(U"\U00020000");

void paste(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
}

// Opens the box's context menu and chooses the named command when it is
// enabled; returns the command, or none when the menu does not offer it.
QAction *menuAction(QLineEdit *box, const char *name)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    QAction *action = menu->findChild<QAction *>(QLatin1String(name));
    if (action && action->isEnabled())
        action->trigger();
    menu->close();
    return action;
}

// Tab from the query box: the focus goes unseen into the candidate list,
// which is returned (none if it went elsewhere).
ListBox *tabIntoTheList(LookupWindowFixture &f)
{
    auto *query = f.child<QLineEdit>("Text5");
    query->setFocus();
    QTest::keyClick(query, Qt::Key_Tab);
    auto *list = f.child<ListBox>("List1");
    return QApplication::focusWidget() == list ? list : nullptr;
}

// Tables in which the syllables a to d and ai list the candidates the tests
// work with; e lists nothing.
TableTexts candidateTables()
{
    TableTexts tables;
    tables.pinyin[0] = fixturetables::pinyinTable({{u"字", u"a"}, {u"啊", u"a"}, {u"字", u"b"}, {u"爸", u"b"},
                                                    {u"字", u"c"}, {u"啊", u"c"}, {u"爸", u"c"}, {u"1", u"d"},
                                                    {u"2", u"d"}, {u"字", u"ai"}, {u"啊", u"ai"}, {u"爸", u"ai"},
                                                    {u"左", u"ai"}});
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

    // The query box keeps at most 1024 characters, however many UTF-16
    // units they take, and never keeps half a character.
    void queryBoxIsBoundByCharacters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength"); // 0: the caret at selectionStart
        QTest::addColumn<QString>("pasted");      // empty: types "b" instead
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        const QString full(1024, u'a');
        QTest::newRow("a paste cut behind a wide character")
            << QString() << 0 << 0 << QString(1023, u'a') + kWide + "b" << QString(1023, u'a') + kWide << 1025;
        QTest::newRow("typing at the bound") << full << 1024 << 0 << QString() << full << 1024;
        QTest::newRow("a paste into the middle at the bound") << full << 10 << 0 << "xyz" << full << 10;
        QTest::newRow("a paste that fits in part, in the middle")
            << QString(1020, u'a') << 5 << 0 << "字" + kWide + "bcd"
            << QString(5, u'a') + "字" + kWide + "bc" + QString(1015, u'a') << 10;
        QTest::newRow("replacing a selection")
            << QString(1022, u'a') + "字字" << 1022 << 2 << kWide + "bc" + kWide << QString(1022, u'a') + kWide + "b"
            << 1025;
        QTest::newRow("a wide character where one unit is left")
            << QString(1023, u'a') << 1023 << 0 << kWide + kWide << QString(1023, u'a') + kWide << 1025;
    }
    void queryBoxIsBoundByCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, pasted);
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->setFocus();
        box->insert(before);
        box->setSelection(selectionStart, selectionLength);
        if (pasted.isEmpty())
            typeText(box, QStringLiteral("b"));
        else
            paste(box, pasted);
        QTEST(box->text(), "after");
        QTEST(box->cursorPosition(), "caret");
    }

    // A paste of which nothing fits is no change: the box reports none, so
    // nothing is looked up.
    void aPasteThatDoesNotFitChangesNothing()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->setFocus();
        box->insert(QStringLiteral("字") + QString(1023, u'a'));
        // A syllable in the search key shows whether the query box wrote it.
        listCandidates(f, QStringLiteral("a"));
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("a     "));
        QGuiApplication::clipboard()->setText(QStringLiteral("爸"));
        QVERIFY(menuAction(box, "edit-paste")); // no key is released
        QCOMPARE(box->text().size(), 1024);
        QCOMPARE(f.holderText("Text2bh"), QStringLiteral("a     "));
    }

    // The box undoes one edit, as a classic text box does: Undo swaps the
    // text back to what it was before the last edit, and undoing again
    // redoes it. The toolkit keeps no history of its own, so memory stays
    // flat however often the user pastes.
    void undoIsOneLevel()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->setFocus();
        const int pastes = 200;
        for (int i = 0; i < pastes; ++i) {
            paste(box, QStringLiteral("左字"));
            QVERIFY(!box->isUndoAvailable());
            QVERIFY(!box->isRedoAvailable());
        }
        const QString expected = QStringLiteral("左字").repeated(pastes);
        const QString beforeLast = QStringLiteral("左字").repeated(pastes - 1);
        QCOMPARE(box->text(), expected);

        QTest::keySequence(box, QKeySequence::Undo);
        QCOMPARE(box->text(), beforeLast);
        QCOMPARE(box->cursorPosition(), beforeLast.size());
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字")); // the key release looked up
        QTest::keySequence(box, QKeySequence::Undo);
        QCOMPARE(box->text(), expected);
        QTest::keySequence(box, QKeySequence::Undo);
        QCOMPARE(box->text(), beforeLast);

        // Typing is an edit of its own; a selection replaced comes back
        // selected.
        box->setSelection(0, 2);
        typeText(box, QStringLiteral("爸"));
        QCOMPARE(box->text(), "爸" + beforeLast.mid(2));
        QTest::keySequence(box, QKeySequence::Undo);
        QCOMPARE(box->text(), beforeLast);
        QCOMPARE(box->selectedText(), QStringLiteral("左字"));
        QVERIFY(!box->isUndoAvailable());
    }

    // The context menu offers the same one level of Undo, and no Redo.
    void undoFromTheContextMenu()
    {
        LookupWindowFixture f(smallDictionary());
        auto *box = f.child<QLineEdit>("Text5");
        box->setFocus();
        paste(box, QStringLiteral("字"));
        paste(box, QStringLiteral("爸"));
        QVERIFY(menuAction(box, "edit-undo"));
        QCOMPARE(box->text(), QStringLiteral("字"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("字"));
        QVERIFY(menuAction(box, "edit-undo"));
        QCOMPARE(box->text(), QStringLiteral("字爸"));
        QVERIFY(!menuAction(box, "edit-redo"));
        QCOMPARE(box->text(), QStringLiteral("字爸"));

        // A paste from the menu is one edit too.
        box->setCursorPosition(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("左"));
        QVERIFY(menuAction(box, "edit-paste"));
        QCOMPARE(box->text(), QStringLiteral("左字爸"));
        QVERIFY(menuAction(box, "edit-undo"));
        QCOMPARE(box->text(), QStringLiteral("字爸"));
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

    // The unseen list answers each key as a classic list box does, with no
    // row chosen (after a refill) and with one chosen.
    void candidateListKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("shown");
        using K = QList<int>;
        QTest::newRow("End, none chosen") << K{Qt::Key_End} << "左";
        QTest::newRow("Home, none chosen") << K{Qt::Key_Home} << "字";
        QTest::newRow("Down, none chosen") << K{Qt::Key_Down} << "字";
        QTest::newRow("Up, none chosen") << K{Qt::Key_Up} << "字";
        QTest::newRow("Right, none chosen") << K{Qt::Key_Right} << "字";
        QTest::newRow("PageDown, none chosen: the last row shown") << K{Qt::Key_PageDown} << "左";
        QTest::newRow("PageUp, none chosen") << K{Qt::Key_PageUp} << "字";
        QTest::newRow("End, then Home") << K{Qt::Key_End, Qt::Key_Home} << "字";
        QTest::newRow("End, then Up") << K{Qt::Key_End, Qt::Key_Up} << "爸";
        QTest::newRow("Down past the end") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                           << "左";
        QTest::newRow("Right and Left move as Down and Up")
            << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << "啊";
        QTest::newRow("PageUp from the last row") << K{Qt::Key_End, Qt::Key_PageUp} << "字";
    }
    void candidateListKeys()
    {
        QFETCH(QList<int>, keys);
        LookupWindowFixture f(smallDictionary(), true, candidateTables());
        listCandidates(f, QStringLiteral("ai")); // 字 啊 爸 左
        ListBox *list = tabIntoTheList(f);
        QVERIFY(list);
        for (const int key : keys)
            QTest::keyClick(list, Qt::Key(key));
        QTEST(f.labelText("Label4"), "shown");
        QTEST(f.labelText("Label3"), "shown");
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
