#pragma once

#include "lookup/codedictionary.h"
#include "lookup/finders.h"
#include "lookup/identificationkey.h"
#include "lookup/tables.h"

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
struct LookupWindowServices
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
// process. A query travels as a cascade of writes: writing the query field,
// the search key, the stroke key, the candidate box, the candidate label or
// the query label runs that field's change handler before the write returns
// (every write does, even of the text already held). Hidden fields show the
// state that passes between the handlers, for tests and accessibility; the
// window's own decisions are made on typed values.
//
// lookupwindow.cpp starts the window up and ends the program,
// lookupwindow_layout.cpp makes the controls and wires them,
// lookupwindow_lookup.cpp looks a character up and shows it,
// lookupwindow_queries.cpp turns the boxes and the pickers into queries.
class LookupWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LookupWindow(const LookupWindowServices &services, QWidget *parent = nullptr);

    qint16 currentRecord() const { return m_currentRecord; }
    const CodeDictionary &dictionary() const { return m_dictionary; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What the search key holds: a character, or a syllable of the pinyin
    // picker.
    enum class SearchMode { Character, Syllable };
    enum class Box { Query, Candidate };

    // Making the window (lookupwindow_layout.cpp): every control at its
    // place, wired to its handler as it is made. No handler runs while the
    // window loads: nothing the load does raises what they are wired to.
    void createVisibleControls();
    void createLowerPanel();
    void createAskTheAuthorPanel();
    void completeAskTheAuthorPanel();
    void createParkedControls();
    void createInvisibleHolders();

    // Start-up and exit (lookupwindow.cpp).
    void loadInitialState();
    void setFocusOrder();
    void exitProgram();
    void openLink(const QString &address);

    // The code lookup (lookupwindow_lookup.cpp). loadCurrentRecord reads
    // the current record into the record fields and returns it.
    CodeRecord loadCurrentRecord();
    void onQueryFieldChanged();
    void lookUpQuery();
    void showHit(const QString &query, qint16 recordNumber);
    void showMiss();
    // The picture step of a hit; true when it ends the lookup early, at an
    // identification key.
    bool runPictureStep(const CodeRecord &record);
    void onQueryLabelChanged();

    // The query box, the candidate box and list, the search key's dispatch
    // and the two finders (lookupwindow_queries.cpp).
    void onQueryBoxChanged();
    void clickInBox(Box box);
    void keyReleasedInBox(Box box);
    void onCandidateBoxChanged();
    void onCandidateRowChosen();
    void onCandidateLabelChanged();
    void onSearchKeyChanged();
    bool searchPickedSyllable();
    void onStrokePickerChanged();
    void onStrokeKeyChanged();
    void focusFirstCandidate();
    void showStrokeHelp();
    void showLastTableSearch();

    // Writes of the cascade. Each sets its field and runs the field's change
    // handler, if it has one, before it returns. The code line writes its
    // white copy first, the pinyin line its blue line first.
    void writeQueryField(const QString &text);
    void writeQueryLabel(const QString &text);
    void writeCandidateBox(const QString &text);
    void writeCandidateLabel(const QString &text);
    void writeSearchMode(SearchMode mode);
    void writeSearchKey(const QString &text);
    void writeStrokeKey(const QString &code);
    void writeCodeLine(const QString &text);
    void writePinyinLine(const QString &text);

    LookupWindowServices m_services;
    CodeDictionary m_dictionary;
    Finders m_finders;
    qint16 m_currentRecord = 1;
    SearchMode m_searchMode = SearchMode::Character; // read only after its first write
    bool m_exited = false;

    // Controls the user sees.
    QPushButton *m_aboutButton = nullptr;
    ClickableLineEdit *m_queryBox = nullptr;
    QLabel *m_queryPrompt = nullptr;
    SimpleComboBox *m_pinyinPicker = nullptr;
    QLabel *m_strokePrompt = nullptr;
    std::array<QComboBox *, strokecode::kPickers> m_strokePickers{};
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
    std::array<QLabel *, kIdentificationKeyCount> m_identificationKeyPictures{}; // hidden

    // Invisible holders of what the handlers pass on.
    TextHolder *m_searchModeHolder = nullptr; // "1": a character, "2": a syllable
    TextHolder *m_searchKeyField = nullptr;
    TextHolder *m_strokeKeyField = nullptr;
    TextHolder *m_strokeCodeHolder = nullptr;
    TextHolder *m_searchFound = nullptr; // "1" or "0"
    TextHolder *m_searchValue = nullptr;
    std::array<TextHolder *, TableTexts::kCount> m_pinyinTables{};
    std::array<TextHolder *, TableTexts::kCount> m_strokeTables{};
};
