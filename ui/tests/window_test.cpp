// SPDX-License-Identifier: MIT
// The calculator window as the form description builds it.
#include "test_support.h"
#include "ui/calc.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <stdexcept>

#ifndef WIDGET_TREE_DUMP
#error "the build names the recorded widget tree: WIDGET_TREE_DUMP"
#endif

using namespace Vcl;

namespace {

// The window as widget_tree.txt records it (widget_tree_test.cpp holds the
// built window to that record line by line): each control with its class,
// its container and the properties the form description sets, and the tab
// order. The tests here read their facts from it.
struct RecordedControl {
    QString kind;
    QString name;
    QString parent;                     // empty for the form itself
    QHash<QString, QString> properties; // "text = Камин" as text
};

void PrintTo(const RecordedControl &control, std::ostream *os)
{
    *os << control.name.toStdString();
}

struct WidgetTree {
    QList<RecordedControl> controls; // in the record's order, the form first
    QStringList tabOrder;
};

const WidgetTree &recordedTree()
{
    static const WidgetTree tree = [] {
        WidgetTree tree;
        QFile file(QStringLiteral(WIDGET_TREE_DUMP));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("cannot read " WIDGET_TREE_DUMP);
        static const QRegularExpression controlLine(QStringLiteral(R"re(^( *)(\w+) "(\w+)" font: )re"));
        static const QRegularExpression propertyLine(QStringLiteral(R"re(^ *(\w+)(?: \(dynamic\))? = (.*)$)re"));
        static const QRegularExpression tabLine(QStringLiteral(R"re(^  \w+ "(\w+)"$)re"));
        QStringList enclosing; // by depth
        bool tabs = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line == u"tab order:") {
                tabs = true;
            } else if (tabs) {
                const auto match = tabLine.match(line);
                if (!match.hasMatch())
                    throw std::runtime_error("tab order line not understood: " + line.toStdString());
                tree.tabOrder << match.captured(1);
            } else if (const auto control = controlLine.match(line); control.hasMatch()) {
                const qsizetype depth = control.capturedLength(1) / 2;
                enclosing.resize(depth);
                tree.controls.append({control.captured(2), control.captured(3), enclosing.value(depth - 1), {}});
                enclosing << control.captured(3);
            } else if (const auto property = propertyLine.match(line);
                       property.hasMatch() && !tree.controls.isEmpty()) {
                tree.controls.last().properties.insert(property.captured(1), property.captured(2));
            } else {
                throw std::runtime_error("line not understood: " + line.toStdString());
            }
        }
        return tree;
    }();
    return tree;
}

const RecordedControl &recorded(const QString &name)
{
    for (const RecordedControl &control : recordedTree().controls)
        if (control.name == name)
            return control;
    throw std::out_of_range("no control " + name.toStdString() + " in " WIDGET_TREE_DUMP);
}

// "x,y WxH" as the record writes a geometry.
QRect recordedGeometry(const RecordedControl &control)
{
    static const QRegularExpression rect(QStringLiteral(R"re(^(-?\d+),(-?\d+) (\d+)x(\d+)$)re"));
    const auto match = rect.match(control.properties.value(QStringLiteral("geometry")));
    EXPECT_TRUE(match.hasMatch()) << control.name.toStdString() << " has no geometry";
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
}

// The controls, the form and the scroll area that holds them left out: the
// classes of the layer.
QList<RecordedControl> recordedControls()
{
    QList<RecordedControl> controls = recordedTree().controls.mid(1);
    controls.removeIf([](const RecordedControl &control) { return !control.kind.startsWith(u'T'); });
    return controls;
}

// The caption as recorded: a group box's title, a status line's text, any
// other control's text, or none.
QString recordedCaption(const RecordedControl &control)
{
    for (const char *property : {"title", "SimpleText", "text"})
        if (control.properties.contains(QLatin1StringView(property)))
            return control.properties.value(QLatin1StringView(property));
    return {};
}

class Control : public testing::TestWithParam<RecordedControl>
{
protected:
    static void SetUpTestSuite()
    {
        form = new TCalc(Application);
        layOut(form);
    }
    static void TearDownTestSuite() { delete form; }
    static TCalc *form;
};

TCalc *Control::form;

TEST_P(Control, IsAsDesigned)
{
    const RecordedControl &facts = GetParam();
    auto *control = form->findChild<QWidget *>(facts.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(kindOf(control), facts.kind);
    EXPECT_EQ(control->parentWidget()->objectName(), facts.parent);
    EXPECT_EQ(control->geometry(), recordedGeometry(facts));
    if (qobject_cast<QLabel *>(control)) {
        EXPECT_GE(control->width(), control->sizeHint().width()) << "text cut off";
    }
    EXPECT_EQ(captionOf(control), recordedCaption(facts));
    // The record names the boxes and option buttons that start checked: the
    // others start clear.
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (button && !qobject_cast<QPushButton *>(button)) {
        EXPECT_EQ(button->isChecked(), facts.properties.value(QStringLiteral("checked")) == u"true");
    }
}

INSTANTIATE_TEST_SUITE_P(Calc, Control, testing::ValuesIn(recordedControls()),
                         [](const testing::TestParamInfo<RecordedControl> &info) {
                             return info.param.name.toStdString();
                         });

class Window : public testing::Test
{
protected:
    TCalc form{Application};
};

// The form description places controls in the window's scroll area and in
// its containers (group boxes and panels) alone, so every child of those is a
// control. A child of any other control is one of Qt's own parts of it, such
// as the report pane's viewport and scroll bar holders, which Qt names
// "qt_..."; whatever lies below such a part is Qt's too.
void sortChildren(const QWidget *parent, bool holdsControls, QStringList &controls, QStringList &strangers)
{
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        const QString kind = kindOf(child);
        if (const auto *area = qobject_cast<const QScrollArea *>(child); area && parent->isWindow()) {
            sortChildren(area->viewport(), true, controls, strangers);
        } else if (holdsControls) {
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
    ASSERT_EQ(recordedControls().size(), 40);
    QStringList controls, strangers;
    sortChildren(&form, true, controls, strangers);
    QStringList missing;
    for (const RecordedControl &facts : recordedControls())
        if (!controls.removeOne(facts.name))
            missing << facts.name;
    EXPECT_EQ(controls, QStringList()) << "controls the design does not have";
    EXPECT_EQ(missing, QStringList()) << "designed controls not built";
    EXPECT_EQ(strangers, QStringList());
}

TEST_F(Window, IsAFixedWindowWithoutMaximiseButton)
{
    EXPECT_EQ(form.windowTitle(), recorded(QStringLiteral("Calc")).properties.value(QStringLiteral("windowTitle")));
    EXPECT_EQ(form.size(), recordedGeometry(recorded(QStringLiteral("Calc"))).size());
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window); // a plain window, not a dialog
}

TEST_F(Window, TabOrderFollowsTheDesign)
{
    QStringList chain;
    for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && !w->focusProxy())
            chain << w->objectName();
    EXPECT_EQ(chain, recordedTree().tabOrder);
}

// Screen readers, and the web page's layer with its Tab, take controls in
// their parents' order: among siblings it is the Tab order.
TEST_F(Window, SiblingsAreInTabOrder)
{
    QWidget *previous = nullptr;
    for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (previous && previous->parentWidget() == w->parentWidget()) {
            const QObjectList &siblings = w->parentWidget()->children();
            EXPECT_LT(siblings.indexOf(previous), siblings.indexOf(w))
                    << qPrintable(previous->objectName()) << " before " << qPrintable(w->objectName());
        }
        previous = w;
    }
}

TEST_F(Window, FontsAreAsDesigned)
{
    // The design font, "MS Sans Serif", only Windows has: the window names
    // the face the program carries, else Liberation Sans, made to Arial's
    // metrics, which the package depends on.
#ifdef CARRIED_FONT_FAMILY
    const QString family = QStringLiteral(CARRIED_FONT_FAMILY);
    ASSERT_TRUE(QFontDatabase::hasFamily(family)) << "not registered";
#else
    const QString family = QStringLiteral("Liberation Sans");
#endif
    EXPECT_EQ(form.font().family(), family);
    if (QFontDatabase::hasFamily(family)) {
        EXPECT_EQ(QFontInfo(form.font()).family(), family);
    }
    // The class library's sizes at its design resolution, whatever the
    // screen's: 8 points are 11 pixels, and 12 points 16.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.CheckBox1->font(), form.font()); // inherited

    const QFont title = form.CheckBox15->font();
    EXPECT_EQ(title.family(), family);
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.underline());
    EXPECT_EQ(title.pixelSize(), 16);

    // The tool-tip font: the system's on Windows, and where the platform
    // names none, the face the program carries, at the design size.
    EXPECT_EQ(form.StatusBar1->font(), QToolTip::font());
#if defined(CARRIED_FONT_FAMILY) && !defined(Q_OS_WIN)
    EXPECT_EQ(QToolTip::font().family(), family);
    EXPECT_EQ(QToolTip::font().pointSize(), 8);
#endif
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

// Enter presses the focused button, which is drawn as the default one; with
// the focus elsewhere no button is the default (the key presses themselves
// are tried on the running program, under X, wine and in a browser).
TEST_F(Window, OnlyTheFocusedButtonIsDefault)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto defaults = [&] {
        QStringList names;
        for (TBitBtn *button : {form.BitBtn1, form.BitBtn2, form.BitBtn3})
            if (button->isDefault())
                names << button->objectName();
        return names;
    };
    for (QWidget *control : std::initializer_list<QWidget *>{form.BitBtn1, form.Edit1, form.BitBtn2, form.CheckBox1,
                                                             form.BitBtn3, form.RadioButton1, form.Edit}) {
        control->setFocus(Qt::TabFocusReason);
        const QStringList expected =
            qobject_cast<TBitBtn *>(control) ? QStringList{control->objectName()} : QStringList{};
        EXPECT_EQ(defaults(), expected) << "focus on " << control->objectName().toStdString();
    }
    for (TBitBtn *button : {form.BitBtn1, form.BitBtn2, form.BitBtn3})
        EXPECT_TRUE(button->icon().isNull());
}

// The focused control is drawn focused from the keyboard's point of view
// from the start, before any key: the state the styles draw the focus mark
// by. (window_pictures measures the mark itself.)
TEST_F(Window, ShowsTheFocusBeforeAnyKey)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form.CheckBox1; }, 5000));
    QStyleOptionButton option;
    option.initFrom(form.CheckBox1);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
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
    // The panels at the top keep their recorded places.
    EXPECT_EQ(form.Panel1->geometry(), recordedGeometry(recorded(QStringLiteral("Panel1"))));
    EXPECT_EQ(form.Panel2->geometry(), recordedGeometry(recorded(QStringLiteral("Panel2"))));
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
    QStringList metricCompatible = {"Liberation Sans", "Arimo", "Arial"};
#ifdef CARRIED_FONT_FAMILY
    metricCompatible << QStringLiteral(CARRIED_FONT_FAMILY);
#endif
    const bool designMetrics = metricCompatible.contains(family);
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

// Run as it is, and by ctest with only the fonts the package depends on, as
// a minimal system has them (status_line_package_fonts): the status line, in
// the system's tool-tip font, is in a proportional face.
TEST(StatusLine, IsInAProportionalFace)
{
    TCalc form(Application);
    const QFontInfo shown(form.StatusBar1->font());
    EXPECT_FALSE(shown.fixedPitch()) << "in " << shown.family().toStdString();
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
        // 8 in, where the caption's leading space ends; a letter that starts
        // with a slant («У») reaches full ink up to three pixels on where it
        // is smoothed.
        const int indent = 8 + QFontMetrics(box->font()).horizontalAdvance(u' ');
        EXPECT_GE(ink.left(), indent);
        EXPECT_LE(ink.left(), indent + 3) << "the caption starts " << ink.left() << " in";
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

// Panels are heard as panes, which Qt would announce as mere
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
