// The calculator window as the form description builds it.
#include "calc.h"
#include "design_font.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

namespace {

struct ControlFacts {
    const char *name;
    const char *kind;
    const char *parent;
    QRect place; // an empty size: sized to its text
    const char *caption;
    std::optional<bool> checked;
};

void PrintTo(const ControlFacts &facts, std::ostream *os)
{
    *os << facts.name;
}

constexpr std::optional<bool> none;

QString captionOf(const QWidget *control)
{
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *pane = qobject_cast<const QTextEdit *>(control))
        return pane->toPlainText();
    if (auto *status = qobject_cast<const QStatusBar *>(control))
        return status->currentMessage();
    return {};
}

class Control : public testing::TestWithParam<ControlFacts>
{
protected:
    static void SetUpTestSuite() { form = new TCalc(Application); }
    static void TearDownTestSuite() { delete form; }
    static TCalc *form;
};

TCalc *Control::form;

TEST_P(Control, IsAsDesigned)
{
    const ControlFacts &facts = GetParam();
    auto *control = form->findChild<QWidget *>(QString::fromLatin1(facts.name));
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), facts.kind);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(facts.parent));
    EXPECT_EQ(control->pos(), facts.place.topLeft());
    if (facts.place.isEmpty())
        EXPECT_GE(control->width(), control->sizeHint().width()) << "text cut off";
    else
        EXPECT_EQ(control->size(), facts.place.size());
    EXPECT_EQ(captionOf(control), QString::fromUtf8(facts.caption));
    auto *button = qobject_cast<QAbstractButton *>(control);
    EXPECT_EQ(button && !qobject_cast<QPushButton *>(button) ? std::optional(button->isChecked()) : none,
              facts.checked);
}

// One case a line.
// clang-format off
const ControlFacts designedControls[] = {
        ControlFacts{"GroupBox1", "TGroupBox", "Calc", {0, 0, 520, 523}, "", none},
        ControlFacts{"Panel1", "TPanel", "GroupBox1", {2, 15, 516, 274}, "", none},
        ControlFacts{"CheckBox15", "TCheckBox", "Panel1", {160, 8, 209, 17}, "Создать Орден/Клан", false},
        ControlFacts{"CheckBox1", "TCheckBox", "Panel1", {64, 32, 129, 17}, "Создать комнату", true},
        ControlFacts{"GroupBox3", "TGroupBox", "Panel1", {8, 56, 273, 89}, " Установить дополнительные флаги ", none},
        ControlFacts{"CheckBox2", "TCheckBox", "GroupBox3", {8, 16, 97, 17}, "Запрет магии", false},
        ControlFacts{"CheckBox3", "TCheckBox", "GroupBox3", {8, 40, 121, 17}, "Мирная комната", true},
        ControlFacts{"CheckBox4", "TCheckBox", "GroupBox3", {8, 64, 113, 17}, "Запрет возврата", false},
        ControlFacts{"CheckBox5", "TCheckBox", "GroupBox3", {120, 16, 145, 17}, "Нельзя ничего выкинуть", false},
        ControlFacts{"CheckBox6", "TCheckBox", "GroupBox3", {120, 40, 121, 17}, "Нельзя порталы", true},
        ControlFacts{"CheckBox14", "TCheckBox", "GroupBox3", {120, 64, 121, 17}, "Нельзя призвать", true},
        ControlFacts{"GroupBox2", "TGroupBox", "Panel1", {288, 56, 217, 89}, " Вариант комнаты ", none},
        ControlFacts{"RadioButton1", "TRadioButton", "GroupBox2", {8, 16, 73, 17}, "ничего", true},
        ControlFacts{"RadioButton2", "TRadioButton", "GroupBox2", {8, 40, 73, 17}, "магазин", false},
        ControlFacts{"RadioButton3", "TRadioButton", "GroupBox2", {8, 64, 73, 17}, "склад", false},
        ControlFacts{"RadioButton4", "TRadioButton", "GroupBox2", {136, 16, 73, 17}, "лекарь", false},
        ControlFacts{"RadioButton5", "TRadioButton", "GroupBox2", {136, 40, 73, 17}, "учитель", false},
        ControlFacts{"RadioButton6", "TRadioButton", "GroupBox2", {136, 64, 73, 17}, "арена", false},
        ControlFacts{"CheckBox9", "TCheckBox", "Panel1", {64, 152, 97, 17}, "Камин", false},
        ControlFacts{"CheckBox10", "TCheckBox", "Panel1", {16, 176, 169, 17}, "регенерация здоровья на", false},
        ControlFacts{"Edit1", "TEdit", "Panel1", {192, 174, 33, 21}, "", none},
        ControlFacts{"Label1", "TLabel", "Panel1", {232, 176, 0, 0}, "%", none},
        ControlFacts{"CheckBox11", "TCheckBox", "Panel1", {16, 208, 169, 17}, "доп. регенерация магии на", false},
        ControlFacts{"Edit2", "TEdit", "Panel1", {192, 204, 33, 21}, "", none},
        ControlFacts{"Label2", "TLabel", "Panel1", {232, 208, 0, 0}, "%", none},
        ControlFacts{"CheckBox12", "TCheckBox", "Panel1", {16, 240, 169, 17}, "доп. регенерация движения", false},
        ControlFacts{"Edit3", "TEdit", "Panel1", {192, 234, 33, 21}, "", none},
        ControlFacts{"Label3", "TLabel", "Panel1", {232, 240, 0, 0}, "%", none},
        ControlFacts{"CheckBox7", "TCheckBox", "Panel1", {272, 176, 97, 17}, "Мебель", false},
        ControlFacts{"CheckBox8", "TCheckBox", "Panel1", {272, 200, 97, 17}, "Фонтан", false},
        ControlFacts{"CheckBox13", "TCheckBox", "Panel1", {272, 221, 169, 17}, "добавить товаров в магазин", false},
        ControlFacts{"Edit4", "TEdit", "Panel1", {440, 217, 33, 21}, "", none},
        ControlFacts{"Label4", "TLabel", "Panel1", {480, 221, 0, 0}, "штук", none},
        ControlFacts{"Panel2", "TPanel", "GroupBox1", {2, 289, 516, 40}, "", none},
        ControlFacts{"BitBtn1", "TBitBtn", "Panel2", {104, 8, 75, 25}, "Очистить", none},
        ControlFacts{"BitBtn2", "TBitBtn", "Panel2", {216, 8, 75, 25}, "Подсчитать", none},
        ControlFacts{"BitBtn3", "TBitBtn", "Panel2", {328, 8, 75, 25}, "Выход", none},
        ControlFacts{"Panel3", "TPanel", "GroupBox1", {2, 329, 516, 192}, "", none},
        ControlFacts{"Edit", "TRichEdit", "Panel3", {2, 2, 508, 165}, "", none},
        ControlFacts{"StatusBar1", "TStatusBar", "Panel3", {2, 167, 508, 19}, "Разработал Бренвист. Версия 1.0, 2003 июнь",
                     none}};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calc, Control, testing::ValuesIn(designedControls));

class Window : public testing::Test
{
protected:
    TCalc form{Application};
};

// The form description places controls in the window and in its containers
// (group boxes and panels) alone, so every child of those is a control. A
// child of any other control is one of the toolkit's own parts of it, such as
// the report pane's viewport and scroll bar holders, which the toolkit names
// "qt_..."; whatever lies below such a part is the toolkit's too.
void sortChildren(const QWidget *parent, bool holdsControls, QStringList &controls, QStringList &strangers)
{
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        const QString kind = QString::fromLatin1(child->metaObject()->className());
        if (holdsControls) {
            controls << name;
            if (!kind.startsWith(u'T'))
                strangers << name + u' ' + kind + QStringLiteral(" is not a class of the layer");
            sortChildren(child, qobject_cast<const TGroupBox *>(child) || qobject_cast<const TPanel *>(child), controls,
                         strangers);
        } else if (!name.startsWith(QStringLiteral("qt_"))) {
            strangers << name + u' ' + kind + QStringLiteral(" inside ") + parent->objectName();
        }
    }
}

TEST_F(Window, HasFortyControlsAndNoOthers)
{
    static_assert(std::size(designedControls) == 40);
    QStringList controls, strangers;
    sortChildren(&form, true, controls, strangers);
    QStringList missing;
    for (const ControlFacts &facts : designedControls)
        if (!controls.removeOne(QString::fromLatin1(facts.name)))
            missing << QString::fromLatin1(facts.name);
    EXPECT_EQ(controls, QStringList()) << "controls the design does not have";
    EXPECT_EQ(missing, QStringList()) << "designed controls not built";
    EXPECT_EQ(strangers, QStringList());
}

TEST_F(Window, IsAFixedWindowWithoutMaximiseButton)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Тревалон"));
    EXPECT_EQ(form.size(), QSize(520, 523));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window); // a plain window, not a dialog
}

TEST_F(Window, TabOrderFollowsTheDesign)
{
    const QStringList expected = {"CheckBox1",    "CheckBox2",    "CheckBox3",    "CheckBox4",    "CheckBox5",
                                  "CheckBox6",    "CheckBox14",   "RadioButton1", "RadioButton2", "RadioButton3",
                                  "RadioButton4", "RadioButton5", "RadioButton6", "CheckBox9",    "CheckBox10",
                                  "Edit1",        "CheckBox11",   "Edit2",        "CheckBox12",   "Edit3",
                                  "CheckBox7",    "CheckBox8",    "CheckBox13",   "Edit4",        "CheckBox15",
                                  "BitBtn1",      "BitBtn2",      "BitBtn3",      "Edit"};
    QStringList chain;
    for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && !w->focusProxy())
            chain << w->objectName();
    EXPECT_EQ(chain, expected);
}

TEST_F(Window, FontsAreAsDesigned)
{
    // The design font, "MS Sans Serif", only Windows has: the window names
    // the first installed family made to its metrics, one that is there.
    const QString family = form.font().family();
    const QStringList metricCompatible = {"Liberation Sans", "Arimo", "Arial"};
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        EXPECT_EQ(family, QStringLiteral("Liberation Sans"));
    else
        EXPECT_TRUE(metricCompatible.contains(family)
                    || family == QFontDatabase::systemFont(QFontDatabase::GeneralFont).family())
            << family.toStdString();
    EXPECT_EQ(QFontInfo(form.font()).family(), family);
    // The class library's sizes at its design resolution, whatever the
    // screen's: 8 points are 11 pixels, and 12 points 16.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.CheckBox1->font(), form.font()); // inherited

    const QFont title = form.CheckBox15->font();
    EXPECT_EQ(title.family(), family);
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.underline());
    EXPECT_EQ(title.pixelSize(), 16);

    // The tool-tip face, unless it draws some character wrongly here.
    EXPECT_EQ(form.StatusBar1->font().family(),
              drawsEveryCharacter(QToolTip::font()) ? QToolTip::font().family() : family);
    EXPECT_EQ(form.StatusBar1->font().pointSizeF(), QToolTip::font().pointSizeF());
}

TEST_F(Window, ReportPaneWrapsAndScrollsOnlyDownwards)
{
    EXPECT_FALSE(form.Edit->isReadOnly());
    EXPECT_EQ(form.Edit->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(form.Edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.Edit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(form.Edit->tabChangesFocus());
    EXPECT_FALSE(form.StatusBar1->isSizeGripEnabled());
}

TEST_F(Window, NoButtonIsDefault)
{
    for (TBitBtn *button : {form.BitBtn1, form.BitBtn2, form.BitBtn3}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
        EXPECT_TRUE(button->icon().isNull());
    }
}

// The window shown, with the client height a frame leaves it.
class ClientHeight : public testing::TestWithParam<int>
{
protected:
    TCalc form{Application};
};

TEST_P(ClientHeight, ControlsFillTheWindowWithTheStatusLineWholeAtTheFoot)
{
    form.show();
    const int height = GetParam();
    form.setFixedHeight(height);
    EXPECT_EQ(form.GroupBox1->geometry(), QRect(0, 0, 520, height));
    EXPECT_EQ(form.Panel1->geometry(), QRect(2, 15, 516, 274));
    EXPECT_EQ(form.Panel2->geometry(), QRect(2, 289, 516, 40));
    // Panel3 takes the rest of GroupBox1 but its designed 2-pixel margin;
    // inside it the designed margins stay: 2 above, 6 below the status line.
    const int rest = height - 2 - 329;
    EXPECT_EQ(form.Panel3->geometry(), QRect(2, 329, 516, rest));
    EXPECT_EQ(form.StatusBar1->geometry(), QRect(2, rest - 6 - 19, 508, 19));
    EXPECT_EQ(form.Edit->geometry(), QRect(2, 2, 508, rest - 6 - 19 - 2));
}

// As designed, under openbox's frame, under a toolkit's own title bar on
// Wayland, and a taller one.
INSTANTIATE_TEST_SUITE_P(Frames, ClientHeight, testing::Values(523, 529, 517, 540));

// The captions that do not fit their controls, or that reach past the
// panel they stand in: a check box or radio button narrower than its text
// cuts it, and its text runs under whatever stands to its right.
QStringList cutCaptions(const TCalc &form)
{
    QStringList cut;
    for (const QAbstractButton *control : form.findChildren<QAbstractButton *>()) {
        const bool checkBox = qobject_cast<const QCheckBox *>(control);
        if (!checkBox && !qobject_cast<const QRadioButton *>(control))
            continue;
        QStyleOptionButton option;
        option.initFrom(control);
        option.text = control->text();
        const QRect text = control->style()->subElementRect(
            checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, control);
        if (text.left() + QFontMetrics(control->font()).horizontalAdvance(control->text()) > control->width())
            cut << control->text();
    }
    for (const QGroupBox *box : {form.GroupBox2, form.GroupBox3}) {
        const QFontMetrics metrics(box->font());
        if (metrics.horizontalAdvance(box->title()) + 16 > box->width())
            cut << box->title();
    }
    for (const QLabel *label : form.findChildren<QLabel *>())
        if (label->geometry().right() >= label->parentWidget()->width())
            cut << label->text();
    return cut;
}

// Run as it is with the fonts installed, and by ctest with font
// configurations that leave only one family of the design's metrics (the
// package's alternatives) or none, naming in CAPTIONS_FONT the family the
// window should then take.
TEST(Captions, FitTheirControlsInAFontOfTheDesignsMetrics)
{
    TCalc form(Application);
    form.show();
    const QString family = QFontInfo(form.font()).family();
    const QString expected = qEnvironmentVariable("CAPTIONS_FONT");
    if (!expected.isEmpty()) {
        if (!QFontDatabase::hasFamily(expected))
            GTEST_SKIP() << expected.toStdString() << " is not installed";
        ASSERT_EQ(family, expected);
    }
    const bool designMetrics = QStringList{"Liberation Sans", "Arimo", "Arial"}.contains(family);
    if (designMetrics) {
        EXPECT_EQ(cutCaptions(form), QStringList()) << "in " << family.toStdString();
    } else if (!expected.isEmpty()) {
        // Where no such family is installed the captions are cut, which is
        // why the package depends on one.
        EXPECT_TRUE(cutCaptions(form).contains(QStringLiteral("Нельзя ничего выкинуть")))
            << "nothing cut in " << family.toStdString() << ": " << cutCaptions(form).join(u", ").toStdString();
    } else {
        GTEST_SKIP() << "no font of the design's metrics installed, only " << family.toStdString();
    }
}

// Each group box drawn as the design has it: its caption, a little in from
// the left, stands on the frame's top edge, which runs through the middle of
// the caption's text and is not drawn behind it; the first row of options
// (at 16) stays clear of the frame.
TEST(GroupBox, CaptionStandsOnTheFrameAndTheRowsInsideIt)
{
    TCalc form(Application);
    form.show();
    for (TGroupBox *box : {form.GroupBox2, form.GroupBox3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage picture = box->grab().toImage();
        // Down the right-hand side, away from the caption: the first pixel
        // that is not the background above the frame is the frame's top.
        const int right = picture.width() - 3;
        const QRgb background = picture.pixel(right, 0);
        int frameTop = 0;
        while (frameTop < picture.height() && picture.pixel(right, frameTop) == background)
            ++frameTop;
        const QRgb frameLine = picture.pixel(right, frameTop);
        // The caption's ink: the text's dark pixels above the first row.
        QRect ink;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 100)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << "no caption drawn";
        // 8 in, where the caption's leading space ends.
        const int indent = 8 + QFontMetrics(box->font()).horizontalAdvance(u' ');
        EXPECT_GE(ink.left(), indent);
        EXPECT_LE(ink.left(), indent + 2) << "the caption starts " << ink.left() << " in";
        EXPECT_LT(ink.top(), frameTop) << "the caption lies below the frame's top edge";
        EXPECT_GT(ink.bottom(), frameTop) << "the caption lies above the frame's top edge";
        int lineBehindCaption = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            lineBehindCaption += picture.pixel(x, frameTop) == frameLine;
        EXPECT_LT(lineBehindCaption, ink.width() / 10) << "the frame is drawn through the caption";
        EXPECT_EQ(picture.pixel(ink.right() + 8, frameTop), frameLine) << "no frame beyond the caption";
        EXPECT_LT(frameTop + 2, 16) << "the first row (at 16) touches the frame";
    }
}

// Panels are heard as panes, which the toolkit would announce as mere
// frames; what else a screen reader hears, screen_reader.sh hears in the
// running program.
TEST(ScreenReader, HearsPanelsAsPanes)
{
    TCalc form(Application);
    form.show();
    for (TPanel *panel : {form.Panel1, form.Panel2, form.Panel3}) {
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(panel);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->role(), QAccessible::Pane) << panel->objectName().toStdString();
    }
}

} // namespace
