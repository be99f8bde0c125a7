// The pinyin finder, the character-to-pinyin lookup and the stroke finder,
// driven through the pickers as the user drives them, on small tables.
#include "platform/codepage936.h"
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/textboxes.h"
#include "support/dictionaryfixture.h"
#include "support/fixturetables.h"
#include "support/lookupwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Every character of the sample tables is in the dictionary, so each
// lookup is a hit and shows the character in the query label.
QList<CodeRecord> sampleDictionary()
{
    // Gathers the first character of every non-blank row of both the stroke and the pinyin tables,
    // so every character a finder can show also has a dictionary record; the QSet keeps one record
    // for a character listed in several tables.
    const TableTexts tables = fixturetables::sample();
    QSet<QString> characters;
    for (const auto *family : {&tables.stroke, &tables.pinyin}) {
        for (const QString &table : *family) {
            for (QStringView row : QStringView(table).tokenize(u'\n')) {
                // Rows that are empty or only blanks, such as a lone carriage return left by the
                // split on '\n', are skipped, so no record is made for an empty character.
                if (!row.trimmed().isEmpty())
                    characters.insert(row.left(1).toString());
            }
        }
    }
    // Every record gets the same "aaaa" argument, so the finder tests here depend only on which
    // characters are present.
    QList<CodeRecord> records;
    for (const QString &c : characters)
        records.append(fixture::record(c, QStringLiteral("aaaa")));
    // QSet iteration order is unspecified, so the records are put in codepage936::recordKey order;
    // damagedDictionary in the lookup tests shows that only records at their sorted place are
    // found.
    std::sort(records.begin(), records.end(), [](const CodeRecord &a, const CodeRecord &b) {
        return codepage936::recordKey(a.character) < codepage936::recordKey(b.character);
    });
    return records;
}

// Drives one lookup window built from sampleDictionary and finder tables; each helper finds its
// widget by object name and works it with the mouse or keyboard, as the user does.
class FinderWindow
{
public:
    // With the default the sample tables are used; embeddedTables passes std::nullopt to run on
    // the embedded tables.
    explicit FinderWindow(const std::optional<TableTexts> &tables = fixturetables::sample())
        : f(sampleDictionary(), true, tables)
    {
    }

    LookupWindowFixture f;

    SimpleComboBox *pinyinPicker() { return f.child<SimpleComboBox>("Combo6"); }
    // Builds the names "Combo1" to "Combo5", so strokePicker(3) looks up "Combo3"; the temporary
    // QByteArray lives until the end of the full expression, so the constData pointer stays valid
    // during the child call.
    QComboBox *strokePicker(int n) { return f.child<QComboBox>(QByteArray("Combo" + QByteArray::number(n)).constData()); }
    LockedTextBox *candidateBox() { return f.child<LockedTextBox>("Text6"); }
    QString candidates() { return candidateBox()->toPlainText(); }
    // Compares both labels, so a test fails when the two copies drift apart, not only when the
    // checked one is wrong.
    QString pinyinLine()
    {
        // Both labels always hold the same text.
        const QString blue = f.labelText("Label24");
        // The returned marker text can never equal an expected reading, so the QCOMPARE fails and
        // prints the white label's text.
        if (f.labelText("Label25") != blue)
            return QStringLiteral("<white copy differs: %1>").arg(f.labelText("Label25"));
        return blue;
    }
    QString shownCharacter() { return f.labelText("Label4"); }

    // Replaces the picker's text by typing, one key a character.
    void typeSyllable(const QString &text)
    {
        // Focus first, then selectAll, so the first key typed replaces the whole old text rather
        // than adding to it.
        QLineEdit *edit = pinyinPicker()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        typeText(edit, text);
    }

    void chooseSyllable(const QString &syllable)
    {
        QListWidget *list = pinyinPicker()->list();
        const QList<QListWidgetItem *> items = list->findItems(syllable, Qt::MatchExactly);
        // QVERIFY in a helper returns only from the helper; the failure is still recorded, but the
        // calling test carries on.
        QVERIFY(items.size() == 1);
        // Scrolling first keeps the item's rectangle inside the viewport; for an item out of view
        // the click would miss it.
        list->scrollToItem(items[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    }

    // Chooses an item from a stroke picker's drop-down list with the mouse.
    void chooseStroke(int picker, const QString &stroke)
    {
        QComboBox *box = strokePicker(picker);
        const int index = box->findText(stroke);
        QVERIFY(index >= 0);
        // A click into the field gives the picker the focus; then its list
        // opens, as a click on its arrow does.
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        // showPopup opens the list directly, because a click on the arrow sub-control has no
        // widget of its own to target.
        box->showPopup();
        QAbstractItemView *view = box->view();
        // The popup can appear after showPopup returns, so QTRY_VERIFY polls until it is visible.
        QTRY_VERIFY(view->isVisible());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        // Waiting for the list to close means the choice has been handled before the helper
        // returns.
        QTRY_VERIFY(!view->isVisible());
    }

    // Types into a stroke picker's field, replacing its text.
    void typeStroke(int picker, const QString &text)
    {
        QLineEdit *edit = strokePicker(picker)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // An empty text types no keys, so Backspace deletes the selected old text instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            typeText(edit, text);
    }

    // Makes text the search key in character mode as the user does: puts it
    // into the query box and selects the whole of it with the mouse (a click
    // behind the text, then a shift-click before it).
    void selectInQueryBox(const QString &text)
    {
        auto *box = f.child<QLineEdit>("Text5");
        box->clear();
        box->insert(text);
        // A click 4 pixels from the right edge puts the caret behind the text; the shift-click at
        // character 0 then selects all of it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, queryBoxPoint(box, 0));
        QCOMPARE(box->selectedText(), text);
    }

    // Caret position in characters and whether text is selected.
    int caret() { return candidateBox()->textCursor().position(); }
    bool selection() { return candidateBox()->textCursor().hasSelection(); }
};

} // namespace

class LookupWindowFindersTest : public QObject
{
    Q_OBJECT
private slots:
    void typingASyllableLetterByLetter()
    {
        FinderWindow t;
        QLineEdit *edit = t.pinyinPicker()->lineEdit();
        // Types nothing, so the picker only gets the focus with its whole text selected.
        t.typeSyllable(QString()); // the initial text is replaced by the first letter
        struct Step { QString typed, candidates, shown; };
        // Neither "z" nor "zh" is a syllable of the sample tables, so the first candidates appear
        // at "zha".
        const QList<Step> steps = {{"z", "", ""}, {"zh", "", ""}, {"zha", "扎 ", "扎"},
                                   {"zhan", "占 ", "占"}, {"zhang", "丈 张 章 ", "丈"}};
        for (const Step &step : steps) {
            // right(1) types only the newest letter, so each step is one key press on top of the
            // text already there.
            typeText(edit, step.typed.right(1));
            QCOMPARE(edit->text(), step.typed);
            QCOMPARE(t.candidates(), step.candidates);
            QCOMPARE(t.shownCharacter(), step.shown);
            // The pinyin line shows the text typed, once a syllable is found.
            QCOMPARE(t.pinyinLine(), step.candidates.isEmpty() ? QString() : step.typed);
        }
        QCOMPARE(t.f.holderText("Label20"), QStringLiteral("2"));
        // The search key is padded with blanks to six characters: "zhang" has five letters, plus
        // one blank.
        QCOMPARE(t.f.holderText("Text2bh"), QStringLiteral("zhang "));
        // Every candidate written rebuilt the hidden list.
        auto *list = t.f.child<ListBox>("List1");
        // Three candidates, 丈 张 章, give three list items, the last being 章.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("章"));
        // Typed, not chosen: the focus stays in the picker.
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    void pickerTexts_data()
    {
        QTest::addColumn<QString>("before");     // typed first
        QTest::addColumn<QString>("typed");      // then typed over it
        QTest::addColumn<QString>("searchKey");
        QTest::addColumn<QString>("candidates");
        QTest::addColumn<QString>("pinyinLine");
        QTest::addColumn<QString>("shown");

        // The leading blank is dropped and the key padded to six, while the pinyin line keeps the
        // text as typed, blanks included.
        QTest::newRow("blanks around") << "" << " zhang " << "zhang " << "丈 张 章 " << " zhang " << "丈";
        QTest::newRow("six letters, no blank") << "" << "chuang" << "chuang" << "窗 " << "chuang" << "窗";
        // Upper case finds no syllable; over the candidates of "a" they stay and the first, 啊, is
        // looked up again, while over an empty box (next row) nothing appears.
        QTest::newRow("upper case over candidates: old ones looked up again")
            << "a" << "ZHANG" << "ZHANG " << "啊 阿 吖 嗄 腌 锕 " << "ZHANG" << "啊";
        QTest::newRow("upper case over an empty box") << "" << "ZHANG" << "ZHANG " << "" << "" << "";
        // The key is cut to six letters, "chuangx" giving "chuang", yet the pinyin line shows all
        // seven.
        QTest::newRow("a seventh letter keeps the six-letter search")
            << "" << "chuangx" << "chuang" << "窗 " << "chuangx" << "窗";
        QTest::newRow("a blank inside matches nothing") << "a" << "zh ang" << "zh ang" << "" << "a" << "啊";
        // Blanks alone leave the key "a     " and everything else from the earlier search.
        QTest::newRow("blanks only change nothing") << "a" << "  " << "a     " << "啊 阿 吖 嗄 腌 锕 " << "a" << "啊";
        // "n" gives the key "n     " and no candidates; the pinyin line and shown character stay
        // from "zhang".
        QTest::newRow("not a syllable but its beginning") << "zhang" << "n" << "n     " << "" << "zhang" << "丈";
    }
    void pickerTexts()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        FinderWindow t;
        // Rows with a "before" text start from an earlier search; the others start from the
        // picker's initial text.
        if (!before.isEmpty())
            t.typeSyllable(before);
        t.typeSyllable(typed);
        QTEST(t.f.holderText("Text2bh"), "searchKey");
        QTEST(t.candidates(), "candidates");
        QTEST(t.pinyinLine(), "pinyinLine");
        QTEST(t.shownCharacter(), "shown");
    }

    // Every picker keeps at most 1024 characters and never half of one, and
    // undoes one edit; the toolkit keeps no history of the pastes.
    void pickersAreBoundByCharacters()
    {
        FinderWindow t;
        // U+20000 lies outside the BMP and takes two UTF-16 units, the case of cutting a character
        // in half.
        const QString wide = QString::fromUcs4(U"\U00020000");
        QList<QWidget *> pickers = {t.pinyinPicker()};
        for (int n = 1; n <= 5; ++n)
            pickers.append(t.strokePicker(n));
        for (QWidget *picker : pickers) {
            picker->setFocus();
            QWidget *focused = QApplication::focusWidget();
            QLineEdit *field = picker->findChild<QLineEdit *>();
            // The focus may go to the combo box or to its line edit, so the keys are sent to
            // whichever holds it.
            QVERIFY(focused == picker || focused == field);
            field->selectAll();
            // 1 << 20 is 1048576 letters, cut to 1024 on paste.
            QGuiApplication::clipboard()->setText(QString(1 << 20, u'a'));
            QTest::keySequence(focused, QKeySequence::Paste);
            QCOMPARE(field->text(), QString(1024, u'a'));
            field->selectAll();
            // 1023 letters plus the wide character are 1024 characters but 1025 UTF-16 units; the
            // wide character is kept whole and only "b" is dropped, so the limit counts
            // characters, not units.
            QGuiApplication::clipboard()->setText(QString(1023, u'a') + wide + "b");
            QTest::keySequence(focused, QKeySequence::Paste);
            QCOMPARE(field->text(), QString(1023, u'a') + wide);
            QVERIFY(!field->isUndoAvailable());
            // The restored text, 1024 letters, is the one before the second paste.
            QTest::keySequence(focused, QKeySequence::Undo);
            QCOMPARE(field->text(), QString(1024, u'a'));
        }
    }

    // Undo in the pinyin picker is an edit like any other: the syllable
    // before it is searched again.
    void undoInThePinyinPicker()
    {
        FinderWindow t;
        t.typeSyllable(QStringLiteral("zha"));
        QCOMPARE(t.candidates(), QStringLiteral("扎 "));
        QLineEdit *edit = t.pinyinPicker()->lineEdit();
        // Typing was one key a letter, so one undo takes off only the last "a".
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->text(), QStringLiteral("zh"));
        QCOMPARE(t.candidates(), QString());
        // A second undo returns "zha": undo swaps between the last two texts, and each swap
        // searches again.
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->text(), QStringLiteral("zha"));
        QCOMPARE(t.candidates(), QStringLiteral("扎 "));
    }

    void choosingASyllableFocusesTheFirstCandidate()
    {
        FinderWindow t;
        t.chooseSyllable(QStringLiteral("zhang"));
        QCOMPARE(t.pinyinPicker()->text(), QStringLiteral("zhang"));
        QCOMPARE(t.candidates(), QStringLiteral("丈 张 章 "));
        QCOMPARE(t.pinyinLine(), QStringLiteral("zhang"));
        QCOMPARE(t.shownCharacter(), QStringLiteral("丈"));
        // Caret 1 sits just behind the first candidate 丈, with nothing selected.
        QCOMPARE(QApplication::focusWidget(), t.candidateBox());
        QCOMPARE(t.caret(), 1);
        QVERIFY(!t.selection());
        // From there a key release looks up the character left of the caret.
        QTest::keyClick(t.candidateBox(), Qt::Key_Right);
        QTest::keyClick(t.candidateBox(), Qt::Key_Right);
        QCOMPARE(t.shownCharacter(), QStringLiteral("张"));

        // A stroke search that finds nothing empties the box; choosing the
        // same syllable again searches again.
        t.chooseStroke(1, QStringLiteral("丿"));
        t.chooseStroke(3, QStringLiteral("丨"));
        QCOMPARE(t.candidates(), QString());
        // The picker text is unchanged, yet choosing the syllable runs the search again.
        t.chooseSyllable(QStringLiteral("zhang"));
        QCOMPARE(t.candidates(), QStringLiteral("丈 张 章 "));
        QCOMPARE(QApplication::focusWidget(), t.candidateBox());

        // A syllable that no table holds leaves the focus where it is.
        t.typeSyllable(QStringLiteral("zh"));
        QCOMPARE(QApplication::focusWidget(), t.pinyinPicker()->lineEdit());
    }

    void characterModeShowsTheReading_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pinyinLine");
        // Readings are padded to six characters: "zi" plus four blanks.
        QTest::newRow("one reading") << "字" << "zi    ";
        QTest::newRow("two readings in one table: the last") << "铛" << "dang  ";
        QTest::newRow("readings in two tables: the first table") << "虺" << "chai  ";
        QTest::newRow("readings in tables 1 and 5") << "焯" << "chao  ";
        QTest::newRow("only in the last table") << "章" << "zhang ";
        QTest::newRow("no reading anywhere") << "氵" << "";
        QTest::newRow("a single-byte key") << "a" << "";
        QTest::newRow("several characters") << "字一" << "";
        // The key becomes the two blanks, yet the line keeps the reading of 一 chosen before.
        QTest::newRow("blanks only change nothing") << "  " << "yi    ";
    }
    void characterModeShowsTheReading()
    {
        QFETCH(QString, key);
        FinderWindow t;
        // Each row starts with a reading on view, so the rows expecting "" prove the line is
        // emptied and the blank row proves it is kept.
        t.selectInQueryBox(QStringLiteral("一"));
        QCOMPARE(t.pinyinLine(), QStringLiteral("yi    "));
        t.selectInQueryBox(key);
        QCOMPARE(t.f.holderText("Label20"), QStringLiteral("1"));
        QCOMPARE(t.f.holderText("Text2bh"), key);
        QTEST(t.pinyinLine(), "pinyinLine");
        // Every walk ran to its end.
        QCOMPARE(t.f.holderText("Label1bh"), QStringLiteral("0"));
    }

    void typingACharacterShowsItsReading()
    {
        FinderWindow t;
        // Typing the character, with no selection made, also looks it up.
        typeText(t.f.child<QLineEdit>("Text5"), QStringLiteral("铛"));
        QCOMPARE(t.pinyinLine(), QStringLiteral("dang  "));
        QCOMPARE(t.shownCharacter(), QStringLiteral("铛"));
    }

    void strokeCodes_data()
    {
        QTest::addColumn<QStringList>("strokes"); // chosen in pickers 1 to 5; "" leaves one blank
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("candidates");
        QTest::addColumn<QString>("pinyinLine");
        QTest::addColumn<QString>("shown");

        // The strokes are coded by the pickers' order: 一 1, 丨 2, 丿 3, 丶 4, 乙 5, and a blank 0;
        // 丨乙丨丿丨 gives 25232.
        QTest::newRow("the help example") << QStringList{"丨", "乙", "丨", "丿", "丨"} << "25232"
                                          << "峰 刿 峁 " << "feng  " << "峰";
        QTest::newRow("first stroke only") << QStringList{"一", "", "", "", ""} << "10000" << "一 "
                                           << "yi    " << "一";
        QTest::newRow("two strokes") << QStringList{"一", "丨", "", "", ""} << "12000" << "十 丁 "
                                     << "shi   " << "十";
        // 一 乙 乙 丶 and a blank give 1, 5, 5, 4, 0, that is 15540.
        QTest::newRow("last row of a table") << QStringList{"一", "乙", "乙", "丶", ""} << "15540" << "瓦 "
                                             << "wa    " << "瓦";
        // 丶 丶 一 give 44100; 氵 is found but has no reading in any table.
        QTest::newRow("a character without reading") << QStringList{"丶", "丶", "一", "", ""} << "44100"
                                                      << "氵 " << "" << "氵";
    }
    void strokeCodes()
    {
        QFETCH(QStringList, strokes);
        QFETCH(QString, code);
        FinderWindow t;
        // Later pickers first, so that every choice but the last finds nothing.
        for (int picker = 5; picker >= 1; --picker) {
            // A blank entry leaves that picker untouched, so it adds 0 to the code.
            if (!strokes[picker - 1].isEmpty())
                t.chooseStroke(picker, strokes[picker - 1]);
        }
        QCOMPARE(t.f.holderText("Text2bhw"), code);
        QCOMPARE(t.f.holderText("Text4"), code);
        QTEST(t.candidates(), "candidates");
        QTEST(t.pinyinLine(), "pinyinLine");
        QTEST(t.shownCharacter(), "shown");
        QCOMPARE(t.f.holderText("Label20"), QStringLiteral("1"));
        // A search that finds candidates moves the focus to the candidate box, caret behind the
        // first one.
        QCOMPARE(QApplication::focusWidget(), t.candidateBox());
        QCOMPARE(t.caret(), 1);
        QVERIFY(!t.selection());
    }

    void aBlankBetweenStrokesFindsNothing()
    {
        FinderWindow t;
        t.chooseStroke(1, QStringLiteral("一"));
        QCOMPARE(t.shownCharacter(), QStringLiteral("一"));
        t.chooseStroke(3, QStringLiteral("丨"));
        // 一 in place 1, nothing in place 2, 丨 in place 3: 1, 0, 2, then zeros.
        QCOMPARE(t.f.holderText("Text2bhw"), QStringLiteral("10200"));
        QCOMPARE(t.candidates(), QString());
        QCOMPARE(t.candidateBox()->toolTip(), QString());
        QCOMPARE(t.pinyinLine(), QString());
        // The last lookup stays on view without its reading.
        QCOMPARE(t.shownCharacter(), QStringLiteral("一"));
        // Nothing found, so the focus stays in the picker just used, unlike strokeCodes.
        QCOMPARE(QApplication::focusWidget(), t.strokePicker(3));
    }

    void aBlankFirstStrokeKeepsTheCandidates()
    {
        FinderWindow t;
        // All blank with an empty box: the pinyin line is emptied, and the
        // last lookup stays shown.
        typeText(t.f.child<QLineEdit>("Text5"), QStringLiteral("字"));
        QCOMPARE(t.pinyinLine(), QStringLiteral("zi    "));
        // A blank typed into picker 1 with the others empty gives the code 00000.
        t.typeStroke(1, QStringLiteral(" "));
        QCOMPARE(t.f.holderText("Text2bhw"), QStringLiteral("00000"));
        QCOMPARE(t.pinyinLine(), QString());
        QCOMPARE(t.shownCharacter(), QStringLiteral("字"));

        // After a pinyin search: the candidates stay, and the first shows its
        // reading from the tables, not the syllable typed.
        t.typeSyllable(QStringLiteral("zhang"));
        QCOMPARE(t.pinyinLine(), QStringLiteral("zhang"));
        t.chooseStroke(2, QStringLiteral("丨"));
        // With the first stroke blank the search does not replace the candidates of "zhang".
        QCOMPARE(t.f.holderText("Text2bhw"), QStringLiteral("02000"));
        QCOMPARE(t.candidates(), QStringLiteral("丈 张 章 "));
        // The reading comes from the tables, padded to six, not the five letters typed.
        QCOMPARE(t.pinyinLine(), QStringLiteral("zhang "));
        QCOMPARE(t.shownCharacter(), QStringLiteral("丈"));
        QCOMPARE(QApplication::focusWidget(), t.candidateBox());
        QCOMPARE(t.caret(), 1);
    }

    void typedPickerText()
    {
        FinderWindow t;
        t.chooseStroke(1, QStringLiteral("一"));
        struct Case { QString typed, code, candidates; };
        // Only one stroke character alone counts: "a", two strokes, a trailing blank, the empty
        // text and the ASCII bar "|" all leave place 2 at 0.
        const QList<Case> cases = {{"a", "10000", "一 "},       {"丨", "12000", "十 丁 "},
                                   {"一一", "10000", "一 "},    {"丨 ", "10000", "一 "},
                                   {"", "10000", "一 "},        {"|", "10000", "一 "}};
        for (const Case &c : cases) {
            t.typeStroke(2, c.typed);
            // The picker keeps whatever was typed, even text that adds nothing to the code.
            QCOMPARE(t.strokePicker(2)->currentText(), c.typed);
            QCOMPARE(t.f.holderText("Text2bhw"), c.code);
            QCOMPARE(t.candidates(), c.candidates);
        }
    }

    void choosingTheSameStrokeAgainSearchesAgain()
    {
        FinderWindow t;
        t.chooseStroke(1, QStringLiteral("一"));
        t.typeSyllable(QStringLiteral("zhang"));
        QCOMPARE(t.candidates(), QStringLiteral("丈 张 章 "));
        // Picker 1 already shows 一, yet choosing it again runs the stroke search and replaces the
        // pinyin candidates.
        t.chooseStroke(1, QStringLiteral("一"));
        QCOMPARE(t.candidates(), QStringLiteral("一 "));
        QCOMPARE(t.pinyinLine(), QStringLiteral("yi    "));
    }

    void strokeHelp()
    {
        FinderWindow t;
        t.chooseStroke(1, QStringLiteral("一")); // the focus is now in the candidate box
        QString title, text;
        QWidget *focusDuringBox = nullptr;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        Qt::WindowModality modality = Qt::NonModal;
        // The zero timer fires inside the message box's own event loop, because mouseClick does
        // not return while the modal box is open; with no modal box the values keep their defaults
        // and the checks below fail.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            icon = box->icon();
            modality = box->windowModality();
            // Records which widget of the window holds the focus while the box is up.
            focusDuringBox = box->parentWidget() ? box->parentWidget()->focusWidget() : nullptr;
            // Clicking Ok closes the box, so mouseClick can return.
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(t.f.child<QWidget>("Command8"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("笔画输入提示！"));
        QCOMPARE(text.size(), 97);
        QVERIFY(text.contains(QStringLiteral("例如，你要输入“峰”字")));
        QCOMPARE(buttons, int(QMessageBox::Ok));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(modality, Qt::ApplicationModal);
        // The focus had been in the candidate box, yet it is in Text5 both during and after the
        // box.
        QCOMPARE(focusDuringBox, t.f.child<QWidget>("Text5"));
        QCOMPARE(t.f.window().focusWidget(), t.f.child<QWidget>("Text5"));
    }

    // The embedded tables, end to end.
    void embeddedTables()
    {
        FinderWindow t(std::nullopt);
        SimpleComboBox *picker = t.pinyinPicker();
        QStringList syllables;
        for (int i = 0; i < picker->count(); ++i)
            syllables.append(picker->itemText(i));
        QVERIFY(syllables.size() > 390);
        QCOMPARE(syllables.first(), QStringLiteral("a"));
        QCOMPARE(syllables.last(), QStringLiteral("zuo"));
        // A sorted, deduplicated copy equals the list only if the list was already sorted without
        // repeats.
        QStringList sorted = syllables;
        sorted.sort();
        sorted.removeDuplicates();
        QCOMPARE(syllables, sorted);

        const QString strokes = QStringLiteral("丨乙丨丿丨");
        // Picker 5 is set first, down to picker 1, each taking its stroke from the string, as
        // strokeCodes does.
        for (int n = 5; n >= 1; --n)
            t.chooseStroke(n, strokes.mid(n - 1, 1));
        // The embedded tables hold six characters for 25232, the sample tables three.
        QCOMPARE(t.candidates(), QStringLiteral("峰 刿 峁 峤 峥 嵛 "));
        QCOMPARE(t.pinyinLine(), QStringLiteral("feng  "));

        // However many candidates come, the box takes its text once.
        QTextDocument *document = t.candidateBox()->document();
        int contentChanges = 0;
        QObject::connect(document, &QTextDocument::contentsChange, [&] { ++contentChanges; });
        // Counts the contentsChange signals of one setPlainText as a baseline, which may be more
        // than one.
        t.candidateBox()->setPlainText(t.candidates());
        const int changesOfOneWrite = contentChanges;
        contentChanges = 0;
        t.chooseSyllable(QStringLiteral("yi"));
        // Equal counts show the many "yi" candidates were written with one text change, not one
        // per character.
        QCOMPARE(contentChanges, changesOfOneWrite);
        // Counts the rows holding "yi    " in that holder's text.
        const int rows = int(t.f.holderText("Text1bh5").count(QStringLiteral("yi    ")));
        QVERIFY(rows > 100);
        // Each candidate takes two characters, itself and a blank, so the box has twice as many
        // characters as rows.
        QCOMPARE(t.candidates().size(), 2 * rows);
        QCOMPARE(t.f.child<ListBox>("List1")->count(), rows);
        QCOMPARE(t.caret(), 1);
    }
};

QTEST_MAIN(LookupWindowFindersTest)
#include "test_lookupwindow_finders.moc"
