// Builds the controls of the main window at their places, with their texts,
// fonts and colours, and wires each to its handler as it is made. Places
// are given in twips, as the layout was drawn.
#include "lookup/window/lookupwindow.h"

#include "about/aboutwindow.h"
#include "common/handpointer.h"
#include "common/siteaddresses.h"
#include "common/twips.h"
#include "lookup/identificationkey.h"
#include "lookup/rootpicture.h"
#include "platform/boundedlineedit.h"
#include "platform/picturereader.h"
#include "platform/clickablelabel.h"
#include "platform/labelsizing.h"
#include "platform/listbox.h"
#include "platform/simplecombobox.h"
#include "platform/songfont.h"
#include "platform/textboxes.h"
#include "platform/textholder.h"

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

// Where the unseen controls are parked: right of the 614-pixel client area.
constexpr int kParkedLeft = 10650; // twips

// The most characters a box the user types into takes. The rules read
// one character of the query box at a time and at most six of the picker,
// but a pasted sentence stays there to be clicked through character by
// character. The toolkit lays a line out again at every repaint, caret
// blinks included, so a line of a million characters would keep the
// processor busy; this many cost nothing noticeable.
constexpr int kLongestTypedText = 1024;

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

template<typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// A label sized to its text, with its top-left corner at (left, top).
QLabel *sizedLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, const QFont &font)
{
    auto *label = named(new QLabel(caption, parent), name);
    label->setFont(font);
    label->move(twipsPoint(left, top));
    sizeToText(label);
    return label;
}

QFrame *line(QWidget *parent, const char *name, const QRect &rect, const QColor &colour)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    frame->setGeometry(rect);
    return frame;
}

QLineEdit *parkedField(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *field = named(new QLineEdit(text, parent), name);
    field->setGeometry(twipsRect(left, top, 1200, 300));
    return field;
}

// A field that only holds a text for the handlers. It is never seen, so it
// lays out no display text: not at start, and not on the writes of every
// lookup. Keys typed into it change nothing either way.
QLineEdit *holderField(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setEchoMode(QLineEdit::NoEcho);
    field->setText(text);
    field->setGeometry(twipsRect(left, top, 1200, 300));
    return field;
}

QLineEdit *recordField(QWidget *parent, const char *name, int top)
{
    return holderField(parent, name, QString(), 0, top);
}

// A label parked out of sight: only its text matters, so it is not sized
// to it (which would lay the text out in the window's font).
QLabel *parkedLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = named(new QLabel(caption, parent), name);
    label->setGeometry(twipsRect(left, top, 1200, 300));
    return label;
}

} // namespace

void LookupWindow::createVisibleControls()
{
    const QFont small = songFont(9);

    m_aboutButton = named(new QPushButton(QStringLiteral("关于"), this), "Command2");
    m_aboutButton->setFont(small);
    m_aboutButton->setGeometry(twipsRect(180, 95, 675, 315));
    connect(m_aboutButton, &QPushButton::clicked, this, [this] {
        m_queryBox->setFocus(Qt::OtherFocusReason);
        AboutWindow::showModal(this, m_services.linkOpener);
    });

    m_queryBox = named(new ClickableLineEdit(this), "Text5");
    m_queryBox->setFont(small);
    m_queryBox->setCharacterLimit(kLongestTypedText);
    m_queryBox->setGeometry(twipsRect(1020, 112, 2985, 300));
    connect(m_queryBox, &QLineEdit::textChanged, this, &LookupWindow::onQueryBoxChanged);
    connect(m_queryBox, &ClickableLineEdit::clicked, this, [this] { clickInBox(Box::Query); });
    connect(m_queryBox, &ClickableLineEdit::keyReleased, this, [this] { keyReleasedInBox(Box::Query); });

    m_queryPrompt = sizedLabel(this, "Label15", QStringLiteral("<= 输入查询汉字"), 4170, 165, small);
    setColours(m_queryPrompt, palette().color(QPalette::ButtonText));

    m_pinyinPicker = named(new SimpleComboBox(this), "Combo6");
    m_pinyinPicker->setFont(small);
    m_pinyinPicker->setGeometry(twipsRect(300, 690, 1455, 4140));
    m_pinyinPicker->setText(QStringLiteral("输入拼音"));
    m_pinyinPicker->lineEdit()->setCharacterLimit(kLongestTypedText);
    connect(m_pinyinPicker, &SimpleComboBox::edited, this, [this] { searchPickedSyllable(); });
    connect(m_pinyinPicker, &SimpleComboBox::chosen, this, [this] {
        if (searchPickedSyllable())
            focusFirstCandidate();
    });

    m_strokePrompt = sizedLabel(this, "Label22", QStringLiteral("鼠标选择笔画输入："), 2190, 720, small);
    setColours(m_strokePrompt, palette().color(QPalette::ButtonText));

    const char *pickerNames[] = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"};
    const QString pickerTips[] = {QStringLiteral("第一笔画"), QStringLiteral("第二笔画"), QStringLiteral("第三笔画"),
                                  QStringLiteral("第四笔画"), QStringLiteral("最后一笔画")};
    const int pickerLefts[] = {3810, 4725, 5640, 6555, 7470};
    // The pickers complete nothing. A combo box given an edit field without
    // a completer builds one for it (with its models), only to have it
    // removed again: each field lends this one instead while it is given.
    QCompleter unused;
    for (int i = 0; i < strokecode::kPickers; ++i) {
        auto *picker = named(new QComboBox(this), pickerNames[i]);
        auto *field = new BoundedLineEdit(picker);
        field->setCharacterLimit(kLongestTypedText);
        field->setPalette(picker->palette());
        field->setCompleter(&unused);
        picker->setLineEdit(field);
        // The toolkit's combo box, on leaving a field whose text equals one
        // of its items, chooses that item and reports it as chosen; only the
        // user's own edits and choices may run the finder.
        disconnect(field, &QLineEdit::editingFinished, picker, nullptr);
        connect(field, &QLineEdit::textEdited, this, &LookupWindow::onStrokePickerChanged);
        connect(picker, &QComboBox::activated, this, &LookupWindow::onStrokePickerChanged);
        picker->setInsertPolicy(QComboBox::NoInsert);
        picker->setCompleter(nullptr);
        picker->setFont(small);
        picker->setToolTip(pickerTips[i]);
        picker->setGeometry(twipsRect(pickerLefts[i], 660, 855, 300));
        picker->setEditText(QStringLiteral(" "));
        m_strokePickers[i] = picker;
    }

    m_strokeHelpButton = named(new QPushButton(QStringLiteral("?"), this), "Command8");
    m_strokeHelpButton->setFont(small);
    m_strokeHelpButton->setToolTip(QStringLiteral("帮助"));
    m_strokeHelpButton->setGeometry(twipsRect(8520, 650, 435, 300));
    connect(m_strokeHelpButton, &QPushButton::clicked, this, &LookupWindow::showStrokeHelp);

    m_candidateBox = named(new LockedTextBox(this), "Text6");
    m_candidateBox->setGeometry(twipsRect(2190, 990, 6735, 1545));
    {
        QPalette palette = m_candidateBox->palette();
        palette.setColor(QPalette::Base, kWhite);
        m_candidateBox->setPalette(palette);
    }
    connect(m_candidateBox, &LockedTextBox::clicked, this, [this] { clickInBox(Box::Candidate); });
    connect(m_candidateBox, &LockedTextBox::keyReleased, this, [this] { keyReleasedInBox(Box::Candidate); });

    // A dark edge one pixel right of the candidate box.
    m_candidateBoxEdge = line(this, "Line2", QRect(twipsPoint(8940, 990), twipsPoint(8940, 2530)), Qt::black);

    createLowerPanel();

    const int pictureLefts[] = {2220, 3885, 5565, 7245};
    for (int i = 0; i < 4; ++i) {
        m_rootPictures[i] = new RootPicture(this);
        m_rootPictures[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        m_rootPictures[i]->setGeometry(twipsRect(pictureLefts[i], 2610, 1680, 1695));
        m_rootPictures[i]->setFocusPolicy(Qt::StrongFocus);
    }

    createAskTheAuthorPanel();
}

void LookupWindow::createLowerPanel()
{
    const QFont caption = songFont(10.5, true);
    const QFont line = songFont(12, true);

    m_lowerPanel = named(new QFrame(this), "Frame1");
    m_lowerPanel->setFrameShape(QFrame::NoFrame);
    m_lowerPanel->setGeometry(twipsRect(2190, 2550, 6765, 2235));
    m_lowerPanel->setAutoFillBackground(true);
    {
        QPalette palette = m_lowerPanel->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        m_lowerPanel->setPalette(palette);
    }

    m_lowerPanelRule = ::line(m_lowerPanel, "Line1", QRect(twipsPoint(120, 1770), twipsPoint(6630, 1770)),
                              QColor(192, 192, 192));

    m_codeCaption = sizedLabel(m_lowerPanel, "Label9", QStringLiteral("〖编码〗"), 15, 1905, caption);
    setColours(m_codeCaption, Qt::black, kWhite);

    // The white copies first, so that the blue lines lie in front of them.
    m_codeLineWhiteCopy = sizedLabel(m_lowerPanel, "Label5", QString(), 980, 1895, line);
    setColours(m_codeLineWhiteCopy, kWhite);
    m_codeLine = sizedLabel(m_lowerPanel, "Label10", QString(), 960, 1875, line);
    setColours(m_codeLine, kBlue);

    m_pinyinCaption = sizedLabel(m_lowerPanel, "Label23", QStringLiteral("〖拼音〗"), 3690, 1905, caption);
    setColours(m_pinyinCaption, palette().color(QPalette::ButtonText), kWhite);

    m_pinyinLineWhiteCopy = sizedLabel(m_lowerPanel, "Label25", QString(), 4610, 1895, line);
    setColours(m_pinyinLineWhiteCopy, kWhite);
    m_pinyinLine = sizedLabel(m_lowerPanel, "Label24", QString(), 4590, 1875, line);
    setColours(m_pinyinLine, kBlue);
}

void LookupWindow::createAskTheAuthorPanel()
{
    const QFont small = songFont(9);

    m_askTheAuthorPanel = named(new QLabel(this), "Picture2");
    m_askTheAuthorPanel->setGeometry(twipsRect(2700, 3000, 5790, 1080));
    m_askTheAuthorPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(m_askTheAuthorPanel, Qt::black, kWhite);
    // The picture is put in, and the labels are sized to their texts, when
    // the panel is first shown (completeAskTheAuthorPanel).
    m_askTheAuthorPanel->hide();

    m_askTheAuthorText = named(new QLabel(QStringLiteral("有不会拆的汉字，可以联系作者，作者可以帮你，作者联系网址："), m_askTheAuthorPanel),
                      "Label27");
    m_askTheAuthorText->setFont(small);
    m_askTheAuthorText->move(twipsPoint(420, 570));
    setColours(m_askTheAuthorText, palette().color(QPalette::ButtonText), kWhite);

    QFont link = small;
    link.setUnderline(true);
    m_askTheAuthorLink = named(new ClickableLabel(siteaddresses::homePage(), m_askTheAuthorPanel), "Label28");
    m_askTheAuthorLink->setFont(link);
    m_askTheAuthorLink->move(twipsPoint(1860, 810));
    setColours(m_askTheAuthorLink, kBlue, kWhite);
    connect(m_askTheAuthorLink, &ClickableLabel::clicked, this, [this] { openLink(siteaddresses::homePage()); });
}

void LookupWindow::completeAskTheAuthorPanel()
{
    if (!m_askTheAuthorPanel->pixmap().isNull())
        return;
    m_askTheAuthorPanel->setPixmap(QPixmap::fromImage(readBmp(QStringLiteral(":/pictures/asktheauthor.bmp"))));
    m_askTheAuthorText->adjustSize();
    m_askTheAuthorLink->adjustSize();
}

void LookupWindow::createParkedControls()
{
    // The record fields, the scratch boxes, the query field and the lookup
    // button stand in a panel parked right of the window.
    m_parkedPanel = named(new QFrame(this), "Frame888");
    m_parkedPanel->setGeometry(twipsRect(kParkedLeft, 0, 4000, 5000));

    m_recordCharacter = recordField(m_parkedPanel, "Text11", 0);
    m_recordFullCode = recordField(m_parkedPanel, "Text12", 300);
    m_recordSecondCode = recordField(m_parkedPanel, "Text13", 600);
    m_recordThirdCode = recordField(m_parkedPanel, "Text14", 900);
    m_recordFills[0] = recordField(m_parkedPanel, "Text17", 1200);
    m_recordFills[1] = recordField(m_parkedPanel, "Text18", 1500);
    m_recordFills[2] = recordField(m_parkedPanel, "Text19", 1800);
    m_recordFills[3] = recordField(m_parkedPanel, "Text20", 2100);
    m_lowEndScratch = recordField(m_parkedPanel, "Text31", 2400);
    m_highEndScratch = recordField(m_parkedPanel, "Text32", 2700);
    m_queryField = parkedField(m_parkedPanel, "Text23", QString(), 0, 3000);
    connect(m_queryField, &QLineEdit::textEdited, this, &LookupWindow::onQueryFieldChanged);
    m_lookupButton = named(new QPushButton(QStringLiteral("Command6"), m_parkedPanel), "Command6");
    m_lookupButton->setGeometry(twipsRect(0, 3300, 1200, 300));
    connect(m_lookupButton, &QPushButton::clicked, this, &LookupWindow::lookUpQuery);

    const int left = kParkedLeft + 1500;
    m_candidatesWithoutBlanks = holderField(this, "Text1a", QStringLiteral("Text1"), left, 0);
    m_candidatesWithoutBlanks->setMaxLength(std::numeric_limits<int>::max());
    m_candidateList = named(new ListBox(this), "List1");
    m_candidateList->setGeometry(twipsRect(left, 300, 1200, 1500));
    // One character a row: every row has the same height, so the unseen
    // list need not measure each one it is given.
    m_candidateList->setUniformItemSizes(true);
    connect(m_candidateList, &QListWidget::currentRowChanged, this, &LookupWindow::onCandidateRowChosen);
    m_candidateLabel = parkedLabel(this, "Label3", QStringLiteral("何"), left, 1800);
    m_queryLabel = parkedLabel(this, "Label4", QString(), left, 2100);
    m_hitFullCode = parkedLabel(this, "Label8", QString(), left, 2400);
    m_hitSecondCode = parkedLabel(this, "Label7", QString(), left, 2700);
    m_hitThirdCode = parkedLabel(this, "Label6", QString(), left, 3000);

    QFont link = songFont(9);
    link.setUnderline(true);
    m_dhPageLink = named(new ClickableLabel(siteaddresses::dhPage(), this), "Label29");
    m_dhPageLink->setFont(link);
    m_dhPageLink->move(twipsPoint(10650, 3120));
    m_dhPageLink->adjustSize();
    setColours(m_dhPageLink, kBlue, kWhite);
    connect(m_dhPageLink, &ClickableLabel::clicked, this, [this] { openLink(siteaddresses::dhPage()); });

    m_handPointerHolder = named(new QLabel(this), "Image2");
    m_handPointerHolder->setGeometry(twipsRect(left, 3600, 480, 480));
    m_handPointerHolder->setPixmap(handPointerPicture());

    m_focusHolder = holderField(this, "Text88", QStringLiteral("焦点用和窗体大小用"), left, 4200);

    for (int i = 0; i < kIdentificationKeyCount; ++i) {
        m_identificationKeyPictures[i] = new QLabel(this);
        m_identificationKeyPictures[i]->setObjectName(QStringLiteral("Image13_%1").arg(i));
        m_identificationKeyPictures[i]->setGeometry(twipsRect(left, 4500, 1620, 1635));
        m_identificationKeyPictures[i]->hide();
        // Kept in their own one-bit format: they are never shown as they
        // are, only copied into the root pictures.
        m_identificationKeyPictures[i]->setPixmap(
            QPixmap::fromImage(identificationKeyPicture(i), Qt::NoFormatConversion));
    }
}

void LookupWindow::createInvisibleHolders()
{
    m_searchModeHolder = new TextHolder(QStringLiteral("Label20"), QStringLiteral("Label20"), this);
    m_searchKeyField = new TextHolder(QStringLiteral("Text2bh"), QString(), this);
    m_strokeKeyField = new TextHolder(QStringLiteral("Text2bhw"), QString(), this);
    m_strokeCodeHolder = new TextHolder(QStringLiteral("Text4"), QString(), this);
    m_searchFound = new TextHolder(QStringLiteral("Label1bh"), QStringLiteral("0"), this);
    m_searchValue = new TextHolder(QStringLiteral("Label2bh"), QString(), this);
    const TableTexts &tables = m_finders.tables();
    for (int i = 0; i < TableTexts::kCount; ++i) {
        m_pinyinTables[i] = new TextHolder(QStringLiteral("Text1bh%1").arg(i + 1), tables.pinyin[i], this);
        m_strokeTables[i] = new TextHolder(QStringLiteral("Text1bh%1w").arg(i + 1), tables.stroke[i], this);
    }
}
