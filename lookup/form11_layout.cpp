// Builds the controls of the main window at their places, with their texts,
// fonts and colours. Places are given in twips, as the layout was drawn.
#include "lookup/form11.h"

#include "lookup/handpointer.h"
#include "lookup/rootpicture.h"
#include "lookup/siteaddresses.h"
#include "lookup/twips.h"
#include "platform/picturereader.h"
#include "platform/clickablelabel.h"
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

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// Returns the widget at its own type, so construction, naming and assignment fit in one
// expression.
template<typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Both WindowText and Text are set, so the same call colours labels and edit fields. The default
// background is an invalid colour, which leaves the background unfilled.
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
    label->adjustSize();
    return label;
}

// A borderless frame filled with the colour. QRect from two corners is inclusive, so equal x
// values, as for Line2, give a vertical line one pixel wide.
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

// Every parked control gets the same 1200 by 300 twip box; only its top-left corner varies.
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
    // The text is set after NoEcho, so it is held but never displayed.
    field->setText(text);
    field->setGeometry(twipsRect(left, top, 1200, 300));
    return field;
}

QLineEdit *recordField(QWidget *parent, const char *name, int top)
{
    // Record fields stand in one column at the left edge of their panel.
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

void Form11::createVisibleControls()
{
    const QFont small = songFont(9);

    m_command2 = named(new QPushButton(QStringLiteral("关于"), this), "Command2");
    m_command2->setFont(small);
    m_command2->setGeometry(twipsRect(180, 95, 675, 315));

    m_text5 = named(new ClickableLineEdit(this), "Text5");
    m_text5->setFont(small);
    // QLineEdit's default limit is 32767 characters; raising it keeps long query text from being
    // cut short.
    m_text5->setMaxLength(std::numeric_limits<int>::max());
    m_text5->setGeometry(twipsRect(1020, 112, 2985, 300));

    m_label15 = sizedLabel(this, "Label15", QStringLiteral("<= 输入查询汉字"), 4170, 165, small);
    // The caption follows the window's button-text colour rather than a fixed one.
    setColours(m_label15, palette().color(QPalette::ButtonText));

    m_combo6 = named(new SimpleComboBox(this), "Combo6");
    m_combo6->setFont(small);
    m_combo6->setGeometry(twipsRect(300, 690, 1455, 4140));
    m_combo6->setText(QStringLiteral("输入拼音"));

    m_label22 = sizedLabel(this, "Label22", QStringLiteral("鼠标选择笔画输入："), 2190, 720, small);
    setColours(m_label22, palette().color(QPalette::ButtonText));

    const char *pickerNames[] = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"};
    const QString pickerTips[] = {QStringLiteral("第一笔画"), QStringLiteral("第二笔画"), QStringLiteral("第三笔画"),
                                  QStringLiteral("第四笔画"), QStringLiteral("最后一笔画")};
    // The five pickers stand 915 twips apart, in stroke order from first to last.
    const int pickerLefts[] = {3810, 4725, 5640, 6555, 7470};
    // The pickers complete nothing. A combo box given an edit field without
    // a completer builds one for it (with its models), only to have it
    // removed again: each field lends this one instead while it is given.
    QCompleter unused;
    for (int i = 0; i < 5; ++i) {
        auto *picker = named(new QComboBox(this), pickerNames[i]);
        auto *field = new QLineEdit(picker);
        field->setPalette(picker->palette());
        field->setCompleter(&unused);
        picker->setLineEdit(field);
        // NoInsert keeps typed text from being added to a picker's item list.
        picker->setInsertPolicy(QComboBox::NoInsert);
        picker->setCompleter(nullptr);
        picker->setFont(small);
        picker->setToolTip(pickerTips[i]);
        picker->setGeometry(twipsRect(pickerLefts[i], 660, 855, 300));
        // Each picker starts with a single blank as its edit text.
        picker->setEditText(QStringLiteral(" "));
        m_strokePickers[i] = picker;
    }

    m_command8 = named(new QPushButton(QStringLiteral("?"), this), "Command8");
    m_command8->setFont(small);
    m_command8->setToolTip(QStringLiteral("帮助"));
    m_command8->setGeometry(twipsRect(8520, 650, 435, 300));

    m_text6 = named(new LockedTextBox(this), "Text6");
    m_text6->setGeometry(twipsRect(2190, 990, 6735, 1545));
    {
        QPalette palette = m_text6->palette();
        palette.setColor(QPalette::Base, kWhite);
        m_text6->setPalette(palette);
    }

    // A dark edge one pixel right of the candidate box.
    m_line2 = line(this, "Line2", QRect(twipsPoint(8940, 990), twipsPoint(8940, 2530)), Qt::black);

    // Siblings are stacked in the order they are made, so the lower panel goes first and the root
    // pictures, which start at 2610 inside Frame1's band from 2550 down, lie in front of it.
    createLowerPanel();

    const int pictureLefts[] = {2220, 3885, 5565, 7245};
    for (int i = 0; i < 4; ++i) {
        m_picture1[i] = new RootPicture(this);
        m_picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        m_picture1[i]->setGeometry(twipsRect(pictureLefts[i], 2610, 1680, 1695));
        // StrongFocus lets the pictures take focus by both tab and click.
        m_picture1[i]->setFocusPolicy(Qt::StrongFocus);
    }

    // Made last, so Picture2 lies in front of the frame and the pictures where they overlap.
    createAskTheAuthorPanel();
}

void Form11::createLowerPanel()
{
    const QFont caption = songFont(10.5, true);
    const QFont line = songFont(12, true);

    m_frame1 = named(new QFrame(this), "Frame1");
    m_frame1->setFrameShape(QFrame::NoFrame);
    m_frame1->setGeometry(twipsRect(2190, 2550, 6765, 2235));
    m_frame1->setAutoFillBackground(true);
    {
        QPalette palette = m_frame1->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        m_frame1->setPalette(palette);
    }

    // The global scope operator is needed because the local font named line hides the helper of
    // the same name.
    m_line1 = ::line(m_frame1, "Line1", QRect(twipsPoint(120, 1770), twipsPoint(6630, 1770)), QColor(192, 192, 192));

    // Frame1 is the parent, so these places are measured from the frame's corner, not the
    // window's.
    m_label9 = sizedLabel(m_frame1, "Label9", QStringLiteral("〖编码〗"), 15, 1905, caption);
    setColours(m_label9, Qt::black, kWhite);

    // The white copies first, so that the blue lines lie in front of them.
    m_label5 = sizedLabel(m_frame1, "Label5", QString(), 980, 1895, line);
    setColours(m_label5, kWhite);
    // Label10 sits 20 twips left of and above its white copy Label5, which shows below and to the
    // right of the blue text; Label24 and Label25 repeat the pattern.
    m_label10 = sizedLabel(m_frame1, "Label10", QString(), 960, 1875, line);
    setColours(m_label10, kBlue);

    m_label23 = sizedLabel(m_frame1, "Label23", QStringLiteral("〖拼音〗"), 3690, 1905, caption);
    setColours(m_label23, palette().color(QPalette::ButtonText), kWhite);

    m_label25 = sizedLabel(m_frame1, "Label25", QString(), 4610, 1895, line);
    setColours(m_label25, kWhite);
    m_label24 = sizedLabel(m_frame1, "Label24", QString(), 4590, 1875, line);
    setColours(m_label24, kBlue);
}

void Form11::createAskTheAuthorPanel()
{
    const QFont small = songFont(9);

    m_picture2 = named(new QLabel(this), "Picture2");
    m_picture2->setGeometry(twipsRect(2700, 3000, 5790, 1080));
    m_picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(m_picture2, Qt::black, kWhite);
    // The picture is put in, and the labels are sized to their texts, when
    // the panel is first shown (completeAskTheAuthorPanel).
    m_picture2->hide();

    // Label27 and Label28 are children of Picture2, so they hide and show with it and their places
    // are measured from its corner.
    m_label27 = named(new QLabel(QStringLiteral("有不会拆的汉字，可以联系作者，作者可以帮你，作者联系网址："), m_picture2),
                      "Label27");
    m_label27->setFont(small);
    m_label27->move(twipsPoint(420, 570));
    setColours(m_label27, palette().color(QPalette::ButtonText), kWhite);

    QFont link = small;
    link.setUnderline(true);
    m_label28 = named(new ClickableLabel(siteaddresses::SiteHomeAddress(), m_picture2), "Label28");
    m_label28->setFont(link);
    m_label28->move(twipsPoint(1860, 810));
    setColours(m_label28, kBlue, kWhite);
}

void Form11::completeAskTheAuthorPanel()
{
    // A picture already present means the panel was completed; if the read gives a null picture,
    // the next call tries again.
    if (!m_picture2->pixmap().isNull())
        return;
    m_picture2->setPixmap(QPixmap::fromImage(readBmp(QStringLiteral(":/pictures/asktheauthor.bmp"))));
    m_label27->adjustSize();
    m_label28->adjustSize();
}

void Form11::createParkedControls()
{
    // The record fields, scratch boxes, the query field and Command6 stand
    // in a panel parked right of the window.
    m_frame888 = named(new QFrame(this), "Frame888");
    m_frame888->setGeometry(twipsRect(kParkedLeft, 0, 4000, 5000));

    // Each record field is 300 twips tall and the next one starts 300 twips lower, so the column
    // has no overlap.
    m_text11 = recordField(m_frame888, "Text11", 0);
    m_text12 = recordField(m_frame888, "Text12", 300);
    m_text13 = recordField(m_frame888, "Text13", 600);
    m_text14 = recordField(m_frame888, "Text14", 900);
    m_text17 = recordField(m_frame888, "Text17", 1200);
    m_text18 = recordField(m_frame888, "Text18", 1500);
    m_text19 = recordField(m_frame888, "Text19", 1800);
    m_text20 = recordField(m_frame888, "Text20", 2100);
    m_text31 = recordField(m_frame888, "Text31", 2400);
    m_text32 = recordField(m_frame888, "Text32", 2700);
    m_text23 = parkedField(m_frame888, "Text23", QString(), 0, 3000);
    m_command6 = named(new QPushButton(QStringLiteral("Command6"), m_frame888), "Command6");
    m_command6->setGeometry(twipsRect(0, 3300, 1200, 300));

    // A second parked column, 1500 twips right of the first, for controls that belong to the
    // window rather than to Frame888.
    const int left = kParkedLeft + 1500;
    m_text1a = holderField(this, "Text1a", QStringLiteral("Text1"), left, 0);
    m_text1a->setMaxLength(std::numeric_limits<int>::max());
    m_list1 = named(new ListBox(this), "List1");
    m_list1->setGeometry(twipsRect(left, 300, 1200, 1500));
    m_label3 = parkedLabel(this, "Label3", QStringLiteral("何"), left, 1800);
    m_label4 = parkedLabel(this, "Label4", QString(), left, 2100);
    m_label8 = parkedLabel(this, "Label8", QString(), left, 2400);
    m_label7 = parkedLabel(this, "Label7", QString(), left, 2700);
    m_label6 = parkedLabel(this, "Label6", QString(), left, 3000);

    QFont link = songFont(9);
    link.setUnderline(true);
    m_label29 = named(new ClickableLabel(siteaddresses::DhPageAddress(), this), "Label29");
    m_label29->setFont(link);
    // Label29 is sized to its text after its font is set, so its box fits the underlined link
    // text.
    m_label29->move(twipsPoint(10650, 3120));
    m_label29->adjustSize();
    setColours(m_label29, kBlue, kWhite);

    m_image2 = named(new QLabel(this), "Image2");
    m_image2->setGeometry(twipsRect(left, 3600, 480, 480));
    m_image2->setPixmap(handPointerPicture());

    m_text88 = holderField(this, "Text88", QStringLiteral("焦点用和窗体大小用"), left, 4200);

    // All sixteen pictures share one box and start hidden.
    for (int i = 0; i < 16; ++i) {
        m_image13[i] = new QLabel(this);
        m_image13[i]->setObjectName(QStringLiteral("Image13_%1").arg(i));
        m_image13[i]->setGeometry(twipsRect(left, 4500, 1620, 1635));
        m_image13[i]->hide();
    }
}

void Form11::createInvisibleHolders()
{
    // Label20 starts with the text "Label20", which is not "1", so until a mode is written
    // SearchKeyChanged takes the pinyin branch.
    m_label20 = new TextHolder(QStringLiteral("Label20"), QStringLiteral("Label20"), this);
    m_text2bh = new TextHolder(QStringLiteral("Text2bh"), QString(), this);
    m_text2bhw = new TextHolder(QStringLiteral("Text2bhw"), QString(), this);
    m_text4 = new TextHolder(QStringLiteral("Text4"), QString(), this);
    // Label1bh starts at "0", which is not the found value.
    m_label1bh = new TextHolder(QStringLiteral("Label1bh"), QStringLiteral("0"), this);
    m_label2bh = new TextHolder(QStringLiteral("Label2bh"), QString(), this);
    for (int i = 0; i < 5; ++i) {
        // The holder names count from 1: table index 0 is Text1bh1 and Text1bh1w, index 4 is
        // Text1bh5 and Text1bh5w.
        m_pinyinTables[i] = new TextHolder(QStringLiteral("Text1bh%1").arg(i + 1), QString(), this);
        m_strokeTables[i] = new TextHolder(QStringLiteral("Text1bh%1w").arg(i + 1), QString(), this);
    }
}
