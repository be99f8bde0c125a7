// The main window: its frame, start-up, focus order and background.
#include "lookup/form11.h"

#include "lookup/handpointer.h"
#include "lookup/rootpicture.h"
#include "lookup/strokecode.h"
#include "lookup/twips.h"
#include "platform/picturereader.h"
#include "platform/clickablelabel.h"
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/songfont.h"
#include "platform/textboxes.h"
#include "platform/textholder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Client area in pixels; setFixedSize keeps the window at exactly this size, so no maximise button
// is asked for in the window flags.
constexpr QSize kClientSize(614, 338);

} // namespace

Form11::Form11(const MainWindowServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral(" Lorvane 2.8"));
    setFont(songFont(12));
    setFixedSize(kClientSize);
    // A bitmap that fails to read leaves a null pixmap; paintEvent then draws nothing over the
    // button-face fill.
    m_background = QPixmap::fromImage(readBmp(QStringLiteral(":/pictures/background.bmp")));

    // All controls are created before the stacking and tab order below are set, since both reach
    // every one of them.
    createVisibleControls();
    createParkedControls();
    createInvisibleHolders();
    // Front to back: the ask-the-author panel, the root pictures (each in
    // front of the one before), the lower panel.
    m_frame1->lower();
    for (RootPicture *picture : m_picture1)
        picture->raise();
    m_picture2->raise();
    setFocusOrder();
    // Pictures and tables load before LoadMainWindow, which builds the hand pointer from the
    // picture already held by m_image2.
    loadPictures();
    loadTables();

    LoadMainWindow();
    // Handlers are connected only now: nothing of the load runs one.
    connectHandlers();
    connectFinders();

    // Centres the window on the primary screen's available area; with no primary screen it stays
    // where placed.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_text88->setFocus();
}

Form11::~Form11()
{
    // After closeEvent has unloaded, m_unloaded is set and the dictionary is left alone here;
    // otherwise it is closed directly.
    if (!m_unloaded)
        m_dictionary.close();
}

void Form11::LoadMainWindow()
{
    // The window's pointer is made from the picture it keeps in Image2.
    const QCursor hand = handPointer(m_image2->pixmap());
    m_label28->setCursor(hand);

    m_dictionary.open(m_services.programFolder + QStringLiteral("/wwbb11.dat"));
    // Record 1 is made current even for an empty dictionary; readRecord leaves the buffer empty
    // for a number past the count.
    m_currentRecord = 1;
    display();

    for (RootPicture *picture : m_picture1)
        picture->clearPicture();

    for (QLabel *label : {m_label5, m_label10, m_label24, m_label25}) {
        label->clear();
        label->adjustSize();
    }

    // Each picker gets its own item list, taken by its index.
    for (int i = 0; i < strokecode::kPickers; ++i) {
        QComboBox *picker = m_strokePickers[i];
        picker->addItems(strokecode::pickerItems(i));
        // Adding to an empty box chooses its first item; the text stays " ".
        picker->setCurrentIndex(-1);
        picker->setEditText(QStringLiteral(" "));
    }

    fillPinyinPicker();

    // Offsets of 20 twips round to 1 pixel (20 / 15 = 1.33), so label5 sits one pixel right of and
    // below label10, and label25 likewise against label24.
    m_label5->move(m_label10->pos() + QPoint(twipsToPixels(20), twipsToPixels(20)));
    m_label25->move(m_label24->pos() + QPoint(twipsToPixels(20), twipsToPixels(20)));

    m_text6->setTextCursorShape(hand);
}

void Form11::setFocusOrder()
{
    // NoFocus keeps these out of the Tab chain and stops clicks from taking focus.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_label15, m_label22, m_label9, m_label10, m_label5,
                                                            m_label23, m_label24, m_label25, m_picture2, m_label27,
                                                            m_label28, m_frame1, m_frame888, m_label29, m_image2})
        widget->setFocusPolicy(Qt::NoFocus);

    const QWidget *order[] = {m_text88, m_text20, m_text19, m_text18, m_text17, m_text14, m_text13, m_text12,
                              m_text11, m_text32, m_text31, m_picture1[0], m_picture1[1], m_picture1[2],
                              m_picture1[3], m_text23, m_command6, m_text1a, m_text6, m_text5, m_list1,
                              m_combo6, m_command8, m_strokePickers[0], m_strokePickers[1], m_strokePickers[2],
                              m_strokePickers[3], m_strokePickers[4], m_command2};
    // setTabOrder on each neighbouring pair chains the array in order, m_text88 first and
    // m_command2 last; the const_cast undoes the array's const pointers.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

void Form11::connectHandlers()
{
    // textEdited fires only on user edits, so setting m_text23 from code runs no handler; m_text5
    // uses textChanged, which fires for both.
    connect(m_text23, &QLineEdit::textEdited, this, &Form11::QueryFieldChanged);
    connect(m_command6, &QPushButton::clicked, this, &Form11::LookupCharacter);

    connect(m_text5, &QLineEdit::textChanged, this, &Form11::QueryBoxChange);
    connect(m_text5, &ClickableLineEdit::clicked, this, &Form11::QueryBoxClick);
    connect(m_text5, &ClickableLineEdit::keyReleased, this, &Form11::QueryBoxKeyUp);
    connect(m_text6, &LockedTextBox::clicked, this, &Form11::CandidateBoxClick);
    connect(m_text6, &LockedTextBox::keyReleased, this, &Form11::CandidateBoxKeyUp);
    connect(m_list1, &QListWidget::currentRowChanged, this, &Form11::PickCandidate);
    m_text2bh->setChangeHandler([this] { SearchKeyChanged(); });

    connect(m_command2, &QPushButton::clicked, this, &Form11::ShowAboutWindow);
    connect(m_label28, &ClickableLabel::clicked, this, &Form11::OpenHomePage);
    connect(m_label29, &ClickableLabel::clicked, this, &Form11::OpenDhPage);
}

void Form11::ShowAboutWindow()
{
    m_text5->setFocus(Qt::OtherFocusReason);
    showAboutWindowModally();
}

void Form11::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Whatever the background picture does not cover shows the button face.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, m_background);
}

void Form11::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus set before showing is kept; m_text88 gets it only when no child has it.
    if (!focusWidget())
        m_text88->setFocus();
}

void Form11::closeEvent(QCloseEvent *event)
{
    // m_unloaded makes the unload run once however many close events arrive, and tells the
    // destructor not to close the dictionary again.
    if (!m_unloaded) {
        m_unloaded = true;
        UnloadMainWindow();
    }
    event->accept();
}
