// The main window: its frame, start-up, focus order and background, and the
// exit with its run counter and page.
#include "lookup/window/lookupwindow.h"

#include "common/handpointer.h"
#include "common/siteaddresses.h"
#include "common/twips.h"
#include "lookup/flatpicture.h"
#include "lookup/rootpicture.h"
#include "lookup/runcounter.h"
#include "platform/clickablelabel.h"
#include "platform/labelsizing.h"
#include "platform/linkopener.h"
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/songfont.h"
#include "platform/textboxes.h"
#include "platform/timeofday.h"
#include "platform/windowplacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kClientSize(614, 338);

} // namespace

LookupWindow::LookupWindow(const LookupWindowServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services),
      m_finders(services.tables ? *services.tables : loadEmbeddedTables())
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral(" Lorvane 2.8"));
    setFont(songFont(12));
    setFixedSize(kClientSize);

    createVisibleControls();
    createParkedControls();
    createInvisibleHolders();
    // Front to back: the ask-the-author panel, the root pictures (each in
    // front of the one before), the lower panel.
    m_lowerPanel->lower();
    for (RootPicture *picture : m_rootPictures)
        picture->raise();
    m_askTheAuthorPanel->raise();
    setFocusOrder();
    loadInitialState();

    auto *centring = new FrameCentring(this, [this] {
        const QScreen *onScreen = screen();
        return onScreen ? exactCentre(onScreen->availableGeometry()) : exactCentre(frameGeometry());
    });
    centring->place();
    m_focusHolder->setFocus();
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

    m_pinyinPicker->addItems(m_finders.syllables());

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
    exitProgram();
    event->accept();
}

// Closes the dictionary, counts the run, opens the exit page when the count
// calls for it and ends the process; once, however often the window closes.
void LookupWindow::exitProgram()
{
    if (m_exited)
        return;
    m_exited = true;
    m_dictionary.close();

    // ji.txt counts the exits; the count formed here decides the page even
    // when the folder would not take it. Without a program folder there is
    // no counter, and no page.
    const QString count
        = m_services.programFolder.isEmpty() ? QString() : runcounter::advance(m_services.programFolder);
    const QString time = m_services.timeOfDay ? m_services.timeOfDay() : timeofday::now();
    switch (runcounter::exitPage(count, time)) {
    case runcounter::ExitPage::HomePage:
        openLink(siteaddresses::homePage());
        break;
    case runcounter::ExitPage::DhPage:
        openLink(siteaddresses::dhPage());
        break;
    case runcounter::ExitPage::None:
        break;
    }

    if (m_services.endProcess)
        m_services.endProcess();
    else
        QCoreApplication::exit(0);
}

void LookupWindow::openLink(const QString &address)
{
    if (m_services.linkOpener)
        m_services.linkOpener->open(this, address);
}
