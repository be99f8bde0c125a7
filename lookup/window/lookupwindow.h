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
    // wwbb11.dat, bmp/ and ji.txt live here. Empty when the program's folder
    // is not known: there is then no dictionary, no bitmap and no counter.
    QString programFolder;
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
class LookupWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LookupWindow(const MainWindowServices &services, QWidget *parent = nullptr);
    ~LookupWindow() override;

    // Reads the current record of the dictionary into the record fields.
    void loadCurrentRecord();
    // One step of a table search; the found flag and value take the result.
    void findNextReading(const TextHolder &table, const QString &key);
    void findNextCharacter(const TextHolder &table, const QString &key);
    // Turns the five stroke pickers into a stroke code, writes it into the
    // stroke key field (which lists the candidates) and looks the first
    // candidate up.
    void buildStrokeCode();

    // The code lookup (lookupwindow_lookup.cpp).
    void lookUpQuery();
    void onQueryFieldChanged();

    // The query box, the candidate box and the candidate list
    // (lookupwindow_queryboxes.cpp).
    void onQueryBoxChanged();
    void onQueryBoxClicked();
    void onQueryBoxKeyReleased();
    void onCandidateBoxChanged();
    void onCandidateBoxClicked();
    void onCandidateBoxKeyReleased();
    void onCandidateRowChosen();
    void onCandidateLabelChanged();

    void onAboutButtonClicked();

    // The pinyin finder and the character-to-pinyin lookup
    // (lookupwindow_finders.cpp). Each family runs over one of the five pinyin
    // tables, 0 to 4.
    void onPinyinPickerEdited();
    void onPinyinPickerChosen();
    void onSearchKeyChanged();
    void findBySyllable(int table);
    void lookUpReadingInTable(int table);
    void lookUpReading();

    // The stroke finder (lookupwindow_finders.cpp); findByStrokeCode runs over
    // one of the five stroke tables, 0 to 4.
    void onStrokePickerChanged();
    void onStrokeKeyChanged();
    void findByStrokeCode(int table);
    void onStrokeHelpClicked();

    // Writes that run the written field's change handler before returning
    // (the search mode has none). The code line writes its white copy
    // first, the pinyin line its blue line first.
    void writeQueryField(const QString &text);
    void writeQueryLabel(const QString &text);
    void writeCandidateBox(const QString &text);
    void writeCandidateLabel(const QString &text);
    void writeSearchMode(const QString &text);
    void writeSearchKey(const QString &text);
    void writeCodeLine(const QString &text);
    void writePinyinLine(const QString &text);

    qint16 currentRecord() const { return m_currentRecord; }
    const CodeDictionary &dictionary() const { return m_dictionary; }
    const MainWindowServices &services() const { return m_services; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window (lookupwindow.cpp, lookupwindow_layout.cpp).
    void createVisibleControls();
    void createLowerPanel();
    void createAskTheAuthorPanel();
    void completeAskTheAuthorPanel();
    void createParkedControls();
    void createInvisibleHolders();
    void setFocusOrder();
    void connectHandlers();
    void loadInitialState();

    // The code lookup's two outcomes.
    void showHit(const QString &query, qint16 record);
    void showMiss();

    // The candidate list's rows for a candidate text: one character a row.
    QStringList candidateRowsOf(const QString &text) const;

    // Click and key release, shared by the two boxes.
    void clickInBox(bool candidateBox);
    void keyReleasedInBox(bool candidateBox);

    // Filled by the root pictures (lookupwindow_pictures.cpp): the picture step
    // of a hit, which returns true when it ends the lookup early (at an
    // identification key); the query label's change handler; the pictures
    // the window loads at start.
    bool runPictureStep();
    void onQueryLabelChanged();
    void loadPictures();

    // The finders' part of start-up and wiring (lookupwindow_finders.cpp): the
    // ten tables into their holders, the pinyin picker's syllable list, and
    // the pickers, the help button and the stroke key field to their
    // handlers.
    void loadTables();
    void fillPinyinPicker();
    void connectFinders();

    // The candidate box's text, as its change handler and the finders read it.
    QString candidateBoxText() const;

    // The finders' shared steps (lookupwindow_finders.cpp).
    void publishSearchResult();
    void collectCandidates(const TextHolder &table, const TextHolder &keyField);
    bool searchPickedSyllable();
    void focusFirstCandidate();

    // The About window, shown modally (lookupwindow_about.cpp).
    void showAboutWindowModally();

    // Exit and links (lookupwindow_exit.cpp, lookupwindow_links.cpp).
    void unload();
    void openHomePage();
    void openDhPage();

    MainWindowServices m_services;
    CodeDictionary m_dictionary;
    qint16 m_currentRecord = 1;
    bool m_unloaded = false;

    // Controls the user sees.
    QPushButton *m_aboutButton = nullptr;
    ClickableLineEdit *m_queryBox = nullptr;
    QLabel *m_queryPrompt = nullptr;
    SimpleComboBox *m_pinyinPicker = nullptr;
    QLabel *m_strokePrompt = nullptr;
    std::array<QComboBox *, 5> m_strokePickers{};
    QPushButton *m_strokeHelpButton = nullptr;
    LockedTextBox *m_candidateBox = nullptr;
    QFrame *m_candidateBoxEdge = nullptr;
    std::array<RootPicture *, 4> m_rootPictures{};
    QFrame *m_lowerPanel = nullptr;
    QFrame *m_lowerPanelRule = nullptr;
    QLabel *m_codeCaption = nullptr;
    QLabel *m_codeLine = nullptr;
    QLabel *m_codeLineWhiteCopy = nullptr;
    QLabel *m_pinyinCaption = nullptr;
    QLabel *m_pinyinLine = nullptr;
    QLabel *m_pinyinLineWhiteCopy = nullptr;
    QLabel *m_askTheAuthorPanel = nullptr;
    QLabel *m_askTheAuthorText = nullptr;
    ClickableLabel *m_askTheAuthorLink = nullptr;

    // Controls parked outside the client area: unseen, but the focusable
    // ones take part in the focus order.
    QFrame *m_parkedPanel = nullptr;
    QLineEdit *m_queryField = nullptr;
    // The record fields: the record last read, field by field.
    QLineEdit *m_recordCharacter = nullptr;
    QLineEdit *m_recordFullCode = nullptr;
    QLineEdit *m_recordSecondCode = nullptr;
    QLineEdit *m_recordThirdCode = nullptr;
    std::array<QLineEdit *, 4> m_recordFills{}; // one fill-point list per root picture
    // The characters of the binary search's low and high ends.
    QLineEdit *m_lowEndScratch = nullptr;
    QLineEdit *m_highEndScratch = nullptr;
    QPushButton *m_lookupButton = nullptr; // never clicked by the program itself
    QLineEdit *m_candidatesWithoutBlanks = nullptr;
    ListBox *m_candidateList = nullptr;
    QLabel *m_candidateLabel = nullptr;
    QLabel *m_queryLabel = nullptr;
    // The three codes of the last hit, padding included.
    QLabel *m_hitFullCode = nullptr;
    QLabel *m_hitSecondCode = nullptr;
    QLabel *m_hitThirdCode = nullptr;
    ClickableLabel *m_dhPageLink = nullptr; // the "/dh" page; out of reach of clicks
    QLabel *m_handPointerHolder = nullptr;
    QLineEdit *m_focusHolder = nullptr;
    std::array<QLabel *, 16> m_identificationKeyPictures{}; // hidden

    // Invisible holders.
    TextHolder *m_searchMode = nullptr;      // "1": a character, otherwise a syllable
    TextHolder *m_searchKeyField = nullptr;
    TextHolder *m_strokeKeyField = nullptr;
    TextHolder *m_strokeCodeScratch = nullptr;
    TextHolder *m_searchFound = nullptr;     // "1" or "0"
    TextHolder *m_searchValue = nullptr;
    std::array<TextHolder *, 5> m_pinyinTables{};
    std::array<TextHolder *, 5> m_strokeTables{};

    TableSearch m_tableSearch;
    // While the finders collect candidates: the candidate box's text so far,
    // which the box itself shows once the collection ends.
    std::optional<QString> m_candidatesBeingCollected;
};
