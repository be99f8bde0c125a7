#pragma once

#include "lookup/codedictionary.h"
#include "lookup/tables.h"
#include "lookup/tablesearch.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class ClickableLabel;
class ClickableLineEdit;
class ListBox;
class LinkOpener;
class LockedTextBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RootPicture;
class SimpleComboBox;
class TextHolder;

// What the main window needs from outside.
struct MainWindowServices
{
    QString programFolder;              // wwbb11.dat, bmp/, ji.txt live here
    LinkOpener *linkOpener = nullptr;   // not owned
    std::function<QString()> timeOfDay; // time of day as text; empty = the real clock
    std::function<void()> endProcess;   // the last step of the exit; empty = the event loop quits
    std::optional<TableTexts> tables;   // the lookup tables; none = the embedded ones
};

// The main window. It owns all state of the lookup for the life of the
// process. Hidden fields hold the state that passes between the handlers;
// writing certain of them runs their change handler at once, before the
// write returns (every write does, even of the text already held): that
// cascade is how a query travels.
class Form11 : public QWidget
{
    Q_OBJECT
public:
    explicit Form11(const MainWindowServices &services, QWidget *parent = nullptr);
    ~Form11() override;

    // Public operations of the window.
    void display();
    void TextSearchf(const TextHolder &table, const QString &key);
    void TextSearch(const TextHolder &table, const QString &key);
    void bian();

    // The code lookup (form11_lookup.cpp).
    void LookupCharacter();
    void QueryFieldChanged();

    // The query box, the candidate box and the candidate list
    // (form11_queryboxes.cpp).
    void QueryBoxChange();
    void QueryBoxClick();
    void QueryBoxKeyUp();
    void CandidateBoxChange();
    void CandidateBoxClick();
    void CandidateBoxKeyUp();
    void PickCandidate();
    void AcceptCandidate();

    void ShowAboutWindow();

    // The pinyin finder and the character-to-pinyin lookup
    // (form11_finders.cpp). Each family runs over one of the five pinyin
    // tables, 0 to 4.
    void PinyinPickerChanged();
    void PinyinPickerChosen();
    void SearchKeyChanged();
    void FindByPinyin(int table);
    void LookupPinyinInTable(int table);
    void LookupPinyin();

    // The stroke finder (form11_finders.cpp); FindByStrokeCode runs over
    // one of the five stroke tables, 0 to 4.
    void StrokePickerChanged();
    void StrokeCodeChanged();
    void FindByStrokeCode(int table);
    void ShowStrokeHelp();

    // Writes that run the written field's change handler before returning.
    void writeQueryField(const QString &text);     // Text23: QueryFieldChanged
    void writeQueryLabel(const QString &text);     // Label4: QueryLabelChanged
    void writeCandidateBox(const QString &text);   // Text6: CandidateBoxChange
    void writeCandidateLabel(const QString &text); // Label3: AcceptCandidate
    void writeSearchMode(const QString &text);     // Label20
    void writeSearchKey(const QString &text);      // Text2bh: SearchKeyChanged
    void writeCodeLine(const QString &text);       // Label5, then Label10
    void writePinyinLine(const QString &text);     // Label24, then Label25

    qint16 currentRecord() const { return m_currentRecord; }
    const CodeDictionary &dictionary() const { return m_dictionary; }
    const MainWindowServices &services() const { return m_services; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window (form11.cpp, form11_layout.cpp).
    void createVisibleControls();
    void createLowerPanel();
    void createAskTheAuthorPanel();
    void completeAskTheAuthorPanel();
    void createParkedControls();
    void createInvisibleHolders();
    void setFocusOrder();
    void connectHandlers();
    void LoadMainWindow();

    // The code lookup's two outcomes.
    void showHit(const QString &query, qint16 record);
    void showMiss();

    // Click and key release, shared by the two boxes.
    void clickInBox(bool candidateBox);
    void keyUpInBox(bool candidateBox);

    // Filled by the root pictures (form11_pictures.cpp): the picture step
    // of a hit, which returns true when it ends the lookup early (at an
    // identification key); the query label's change handler; the pictures
    // the window loads at start.
    bool runPictureStep();
    void QueryLabelChanged();
    void loadPictures();

    // The finders' part of start-up and wiring (form11_finders.cpp): the
    // ten tables into their holders, the pinyin picker's syllable list, and
    // the pickers, the help button and the stroke key field to their
    // handlers.
    void loadTables();
    void fillPinyinPicker();
    void connectFinders();

    // The finders' shared steps (form11_finders.cpp).
    void publishSearchResult();
    void collectCandidates(const TextHolder &table, const TextHolder &keyField);
    bool searchPickedSyllable();
    void focusFirstCandidate();

    // The About window, shown modally (form11_about.cpp).
    void showAboutWindowModally();

    // Exit and links (form11_exit.cpp, form11_links.cpp).
    void UnloadMainWindow();
    void OpenHomePage();
    void OpenDhPage();

    MainWindowServices m_services;
    CodeDictionary m_dictionary;
    qint16 m_currentRecord = 1;
    bool m_unloaded = false;

    // Controls the user sees.
    QPushButton *m_command2 = nullptr;
    ClickableLineEdit *m_text5 = nullptr;
    QLabel *m_label15 = nullptr;
    SimpleComboBox *m_combo6 = nullptr;
    QLabel *m_label22 = nullptr;
    std::array<QComboBox *, 5> m_strokePickers{}; // Combo1..Combo5
    QPushButton *m_command8 = nullptr;
    LockedTextBox *m_text6 = nullptr;
    QFrame *m_line2 = nullptr;
    std::array<RootPicture *, 4> m_picture1{};
    QFrame *m_frame1 = nullptr;
    QFrame *m_line1 = nullptr;
    QLabel *m_label9 = nullptr;
    QLabel *m_label10 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label23 = nullptr;
    QLabel *m_label24 = nullptr;
    QLabel *m_label25 = nullptr;
    QLabel *m_picture2 = nullptr;
    QLabel *m_label27 = nullptr;
    ClickableLabel *m_label28 = nullptr;

    // Controls parked outside the client area: unseen, but the focusable
    // ones take part in the focus order.
    QFrame *m_frame888 = nullptr;
    QLineEdit *m_text23 = nullptr;
    // The record fields: Character, Code1..Code3, Fill1..Fill4 of the
    // record last shown.
    QLineEdit *m_text11 = nullptr;
    QLineEdit *m_text12 = nullptr;
    QLineEdit *m_text13 = nullptr;
    QLineEdit *m_text14 = nullptr;
    QLineEdit *m_text17 = nullptr;
    QLineEdit *m_text18 = nullptr;
    QLineEdit *m_text19 = nullptr;
    QLineEdit *m_text20 = nullptr;
    QLineEdit *m_text31 = nullptr;
    QLineEdit *m_text32 = nullptr;
    QPushButton *m_command6 = nullptr;
    QLineEdit *m_text1a = nullptr;
    ListBox *m_list1 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label8 = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label6 = nullptr;
    ClickableLabel *m_label29 = nullptr;
    QLabel *m_image2 = nullptr;
    QLineEdit *m_text88 = nullptr;
    std::array<QLabel *, 16> m_image13{}; // identification-key pictures, hidden

    // Invisible holders.
    TextHolder *m_label20 = nullptr;  // SearchMode
    TextHolder *m_text2bh = nullptr;  // search key field
    TextHolder *m_text2bhw = nullptr; // stroke key field
    TextHolder *m_text4 = nullptr;    // StrokeCode scratch
    TextHolder *m_label1bh = nullptr; // SearchFound
    TextHolder *m_label2bh = nullptr; // SearchValue
    std::array<TextHolder *, 5> m_pinyinTables{}; // Text1bh1..Text1bh5
    std::array<TextHolder *, 5> m_strokeTables{}; // Text1bh1w..Text1bh5w

    TableSearch m_tableSearch; // the cursors of TextSearch and TextSearchf

    QPixmap m_background;
};
