// The main window: its frame, start-up, focus order and background.
#include "lookup/window/lookupwindow.h"

#include "common/handpointer.h"
#include "common/twips.h"
#include "lookup/flatpicture.h"
#include "lookup/rootpicture.h"
#include "lookup/strokecode.h"
#include "platform/applicationfontscope.h"
#include "platform/clickablelabel.h"
#include "platform/labelsizing.h"
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/songfont.h"
#include "platform/textboxes.h"
#include "platform/textholder.h"
#include "platform/windowplacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kClientSize(614, 338);

} // namespace

LookupWindow::LookupWindow(const MainWindowServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral(" Lorvane 2.8"));
    setFont(songFont(12));
    setFixedSize(kClientSize);

    {
        // A line edit's first, empty layout then needs no face of its own.
        const ApplicationFontScope controlsFont(font());
        createVisibleControls();
        createParkedControls();
    }
    createInvisibleHolders();
    // Front to back: the ask-the-author panel, the root pictures (each in
    // front of the one before), the lower panel.
    m_lowerPanel->lower();
    for (RootPicture *picture : m_rootPictures)
        picture->raise();
    m_askTheAuthorPanel->raise();
    setFocusOrder();
    loadPictures();
    loadTables();

    loadInitialState();
    // Handlers are connected only now: nothing of the load runs one.
    connectHandlers();
    connectFinders();

    auto *centring = new FrameCentring(this, [this] {
        const QScreen *onScreen = screen();
        return onScreen ? exactCentre(onScreen->availableGeometry()) : exactCentre(frameGeometry());
    });
    centring->place();
    m_focusHolder->setFocus();
}

LookupWindow::~LookupWindow()
{
    if (!m_unloaded)
        m_dictionary.close();
}

void LookupWindow::loadInitialState()
{
    // The window's pointer is made from the picture it keeps in its holder.
    const QCursor hand = handPointer(m_handPointerHolder->pixmap());
    m_askTheAuthorLink->setCursor(hand);

    if (!m_services.programFolder.isEmpty())
        m_dictionary.open(m_services.programFolder + QStringLiteral("/wwbb11.dat"));
    m_currentRecord = 1;
    loadCurrentRecord();

    for (RootPicture *picture : m_rootPictures)
        picture->clearPicture();

    for (QLabel *label : {m_codeLineWhiteCopy, m_codeLine, m_pinyinLine, m_pinyinLineWhiteCopy}) {
        label->clear();
        sizeToText(label);
    }

    for (int i = 0; i < strokecode::kPickers; ++i) {
        QComboBox *picker = m_strokePickers[i];
        picker->addItems(strokecode::pickerItems(i));
        // Adding to an empty box chooses its first item; the text stays " ".
        picker->setCurrentIndex(-1);
        picker->setEditText(QStringLiteral(" "));
    }

    fillPinyinPicker();

    m_codeLineWhiteCopy->move(m_codeLine->pos() + QPoint(twipsToPixels(20), twipsToPixels(20)));
    m_pinyinLineWhiteCopy->move(m_pinyinLine->pos() + QPoint(twipsToPixels(20), twipsToPixels(20)));

    m_candidateBox->setTextCursorShape(hand);
}

void LookupWindow::setFocusOrder()
{
    const std::initializer_list<QWidget *> neverFocused = {
        m_queryPrompt, m_strokePrompt, m_codeCaption, m_codeLine, m_codeLineWhiteCopy,
        m_pinyinCaption, m_pinyinLine, m_pinyinLineWhiteCopy,
        m_askTheAuthorPanel, m_askTheAuthorText, m_askTheAuthorLink,
        m_lowerPanel, m_parkedPanel, m_dhPageLink, m_handPointerHolder};
    for (QWidget *widget : neverFocused)
        widget->setFocusPolicy(Qt::NoFocus);

    const QWidget *order[] = {m_focusHolder,
                              m_recordFills[3], m_recordFills[2], m_recordFills[1], m_recordFills[0],
                              m_recordThirdCode, m_recordSecondCode, m_recordFullCode, m_recordCharacter,
                              m_highEndScratch, m_lowEndScratch,
                              m_rootPictures[0], m_rootPictures[1], m_rootPictures[2], m_rootPictures[3],
                              m_queryField, m_lookupButton, m_candidatesWithoutBlanks,
                              m_candidateBox, m_queryBox, m_candidateList, m_pinyinPicker, m_strokeHelpButton,
                              m_strokePickers[0], m_strokePickers[1], m_strokePickers[2], m_strokePickers[3],
                              m_strokePickers[4], m_aboutButton};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

void LookupWindow::connectHandlers()
{
    connect(m_queryField, &QLineEdit::textEdited, this, &LookupWindow::onQueryFieldChanged);
    connect(m_lookupButton, &QPushButton::clicked, this, &LookupWindow::lookUpQuery);

    connect(m_queryBox, &QLineEdit::textChanged, this, &LookupWindow::onQueryBoxChanged);
    connect(m_queryBox, &ClickableLineEdit::clicked, this, &LookupWindow::onQueryBoxClicked);
    connect(m_queryBox, &ClickableLineEdit::keyReleased, this, &LookupWindow::onQueryBoxKeyReleased);
    connect(m_candidateBox, &LockedTextBox::clicked, this, &LookupWindow::onCandidateBoxClicked);
    connect(m_candidateBox, &LockedTextBox::keyReleased, this, &LookupWindow::onCandidateBoxKeyReleased);
    connect(m_candidateList, &QListWidget::currentRowChanged, this, &LookupWindow::onCandidateRowChosen);
    m_searchKeyField->setChangeHandler([this] { onSearchKeyChanged(); });

    connect(m_aboutButton, &QPushButton::clicked, this, &LookupWindow::onAboutButtonClicked);
    connect(m_askTheAuthorLink, &ClickableLabel::clicked, this, &LookupWindow::openHomePage);
    connect(m_dhPageLink, &ClickableLabel::clicked, this, &LookupWindow::openDhPage);
}

void LookupWindow::onAboutButtonClicked()
{
    m_queryBox->setFocus(Qt::OtherFocusReason);
    showAboutWindowModally();
}

void LookupWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background picture covers the whole window.
    drawFlatPicture(painter, backgroundPicture());
}

void LookupWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!focusWidget())
        m_focusHolder->setFocus();
}

void LookupWindow::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        unload();
    }
    event->accept();
}
