// SPDX-License-Identifier: MIT
// The window's three commands, pressed as a user presses them.
#include "recorded_reports.h"
#include "test_support.h"
#include "ui/calc.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace Vcl;

namespace {

// A report of the table of expected reports, as the pane holds it.
QString recordedReport(std::string_view name)
{
    return QString::fromStdString(recorded::reportText(recorded::reportCase(name)));
}

const QString startUpReport = recordedReport("StartUp");

class Commands : public testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString report() const { return form.Edit->toPlainText(); }

    TCalc form{Application};
};

TEST_F(Commands, CalculateRightAfterStartReportsTheStartUpStates)
{
    click(form.BitBtn2);
    EXPECT_EQ(report(), startUpReport);
}

TEST_F(Commands, CalculateTwiceShowsOneReport)
{
    click(form.BitBtn2);
    click(form.BitBtn2);
    EXPECT_EQ(report(), startUpReport);
}

TEST_F(Commands, CalculateReadsTheControlsAsTheyAreNow)
{
    click(form.CheckBox9);
    click(form.CheckBox10);
    QTest::keyClicks(form.Edit1, "10");
    click(form.CheckBox13);
    QTest::keyClicks(form.Edit4, "2");
    form.Edit2->setText("99"); // ignored: its box is clear
    click(form.RadioButton3);
    click(form.BitBtn2);
    EXPECT_EQ(report(), recordedReport("StartUpWithMore"));
}

// Every report of the table, clicked and typed into a cleared window as a
// user would: among them what each of the 15 boxes and 6 variants does
// alone, with a distinct count in every number field, and each field alone
// holding its count with all four per-unit boxes ticked.
class WindowReport : public testing::TestWithParam<recorded::ReportCase>
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    template <typename Control>
    Control *control(const char *kind, int number)
    {
        auto *found = form.findChild<Control *>(QLatin1StringView(kind) + QString::number(number));
        EXPECT_NE(found, nullptr) << kind << number;
        return found;
    }

    TCalc form{Application};
};

TEST_P(WindowReport, IsTheRecordedOne)
{
    const recorded::ReportCase &c = GetParam();
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton); // "Очистить": nothing ticked, no variant
    for (int n = 1; n <= 4; ++n)
        QTest::keyClicks(control<TEdit>("Edit", n), QString::fromStdString(c.fields[n - 1]));
    for (int n : c.boxes)
        QTest::mouseClick(control<TCheckBox>("CheckBox", n), Qt::LeftButton);
    if (c.variant != 1)
        QTest::mouseClick(control<TRadioButton>("RadioButton", c.variant), Qt::LeftButton);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form.Edit->toPlainText(), QString::fromStdString(recorded::reportText(c)));
}

INSTANTIATE_TEST_SUITE_P(Table, WindowReport, testing::ValuesIn(recorded::reportCases()),
                         [](const testing::TestParamInfo<recorded::ReportCase> &info) { return info.param.name; });

TEST_F(Commands, RoomVariantsExcludeEachOther)
{
    const TRadioButton *variants[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                      form.RadioButton4, form.RadioButton5, form.RadioButton6};
    for (const TRadioButton *chosen : variants) {
        click(const_cast<TRadioButton *>(chosen));
        for (const TRadioButton *variant : variants)
            EXPECT_EQ(bool(variant->Checked), variant == chosen) << variant->objectName().toStdString();
    }
}

// The class library's rule: the checked variant is the group's tab stop,
// whichever variant was focused last and however the check was set.
TEST_F(Commands, TabIntoTheVariantsReachesTheCheckedOne)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        const char *what;
        std::function<void()> before;
        QWidget *from;
        Qt::KeyboardModifiers keys;
        QWidget *reached;
    };
    const Case cases[] = {
        {"at start", [] {}, form.CheckBox14, Qt::NoModifier, form.RadioButton1},
        {"учитель chosen, then Очистить",
         [&] {
             click(form.RadioButton5);
             click(form.BitBtn1);
         },
         form.CheckBox14, Qt::NoModifier, form.RadioButton1},
        {"back into the group", [&] { click(form.RadioButton4); }, form.CheckBox9, Qt::ShiftModifier,
         form.RadioButton4},
        {"checked from code after another was clicked",
         [&] {
             click(form.RadioButton2);
             form.RadioButton3->Checked = true;
         },
         form.CheckBox14, Qt::NoModifier, form.RadioButton3},
        {"out of the group from the checked one", [&] { click(form.RadioButton6); }, form.RadioButton6, Qt::NoModifier,
         form.CheckBox9},
    };
    for (const Case &c : cases) {
        c.before();
        c.from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.from, Qt::Key_Tab, c.keys);
        EXPECT_EQ(QApplication::focusWidget(), c.reached)
            << c.what << ": focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}

// Every option ticked makes a report taller than the pane; the totals line
// is the one users look for.
TEST_F(Commands, CalculateShowsTheEndOfALongReport)
{
    for (TCheckBox *box : form.findChildren<TCheckBox *>())
        box->Checked = true;
    click(form.RadioButton6);
    form.Edit->verticalScrollBar()->setValue(0);
    click(form.BitBtn2);

    ASSERT_GT(form.Edit->verticalScrollBar()->maximum(), 0) << "the report fits the pane: nothing to show";
    const QTextCursor totals = form.Edit->document()->find(QStringLiteral("Всего затрат"));
    ASSERT_FALSE(totals.isNull());
    EXPECT_TRUE(form.Edit->viewport()->rect().contains(form.Edit->cursorRect(totals)))
        << "the totals line is out of view";
    EXPECT_EQ(form.Edit->verticalScrollBar()->value(), form.Edit->verticalScrollBar()->maximum());
}

// Tab into the pane after a report reads the line the caret stands on: the
// totals, not the empty line after the report's last line feed.
TEST_F(Commands, CalculateLeavesTheCaretAtTheStartOfTheTotalsLine)
{
    const struct {
        const char *what;
        std::function<void()> before;
        QString totals;
    } cases[] = {
        {"start-up states", [] {}, QStringLiteral("Всего затрат: GOLD = 80000 QP = 3500")},
        {"a report taller than the pane",
         [&] {
             for (TCheckBox *box : form.findChildren<TCheckBox *>())
                 box->Checked = true;
         },
         QStringLiteral("Всего затрат: GOLD = 279000 QP = 9000")},
        {"after Clear", [&] { click(form.BitBtn1); }, QStringLiteral("Всего затрат: GOLD = 0 QP = 0")},
    };
    for (const auto &c : cases) {
        c.before();
        form.Edit->moveCursor(QTextCursor::Start);
        click(form.BitBtn2);
        const QTextCursor caret = form.Edit->textCursor();
        EXPECT_EQ(caret.block().text(), c.totals) << c.what;
        EXPECT_TRUE(caret.atBlockStart()) << c.what;
        EXPECT_TRUE(form.Edit->viewport()->rect().contains(form.Edit->cursorRect())) << c.what;
    }
}

TEST_F(Commands, ClearLeavesNothingBehind)
{
    for (TEdit *field : {form.Edit1, form.Edit2, form.Edit3, form.Edit4})
        QTest::keyClicks(field, "7");
    click(form.CheckBox15);
    click(form.RadioButton5);
    click(form.BitBtn2);

    click(form.BitBtn1);
    EXPECT_EQ(report(), QString());
    for (TCheckBox *box : form.findChildren<TCheckBox *>())
        EXPECT_FALSE(box->Checked) << box->objectName().toStdString();
    EXPECT_TRUE(form.RadioButton1->Checked);
    for (TEdit *field : {form.Edit1, form.Edit2, form.Edit3, form.Edit4})
        EXPECT_EQ(String(field->Text), QString()) << field->objectName().toStdString();

    click(form.CheckBox13); // the goods count is not priced again
    click(form.BitBtn2);
    EXPECT_EQ(report(), recordedReport("EmptyGoodsField"));
}

TEST_F(Commands, ClearThenCalculateGivesZeroTotals)
{
    click(form.BitBtn1);
    click(form.BitBtn2);
    EXPECT_EQ(report(), recordedReport("NothingChosen"));
}

TEST_F(Commands, TextTypedIntoThePaneIsDiscarded)
{
    for (TBitBtn *command : {form.BitBtn2, form.BitBtn1}) {
        form.Edit->setFocus();
        form.Edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.Edit, "<b>note</b>");
        EXPECT_TRUE(report().endsWith(QStringLiteral("<b>note</b>")));
        click(command);
        EXPECT_FALSE(report().contains(QStringLiteral("note")));
    }
}

TEST_F(Commands, PastingIntoThePaneInsertsPlainTextOnly)
{
    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<p>до</p><img src=\"file:///etc/hostname\"><table><tr><td>%1</td></tr></table>")
                      .arg(QString(400, u'ш')));
    rich->setText(QStringLiteral("просто текст"));
    QGuiApplication::clipboard()->setMimeData(rich);
    form.Edit->setFocus();
    form.Edit->paste();
    EXPECT_EQ(report(), QStringLiteral("просто текст"));
    EXPECT_FALSE(form.Edit->document()->toHtml().contains(QStringLiteral("<img")));
    EXPECT_FALSE(form.Edit->document()->toHtml().contains(QStringLiteral("<table")));
}

// Return and keypad Enter press the focused button; in a field, on a box or
// a variant they start nothing, nor does Escape anywhere. The pane holds a
// text of the user's, which Calculate would replace and Clear empty.
TEST_F(Commands, EnterPressesOnlyTheFocusedButton)
{
    const QString typed = QStringLiteral("typed\n");
    const struct {
        QWidget *focus;
        std::vector<int> keys;
        QString report;
    } cases[] = {
        {form.Edit1, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, typed},
        {form.CheckBox1, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, typed},
        {form.RadioButton1, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, typed},
        {form.BitBtn1, {Qt::Key_Escape}, typed},
        {form.BitBtn2, {Qt::Key_Escape}, typed},
        {form.BitBtn3, {Qt::Key_Escape}, typed},
        {form.BitBtn2, {Qt::Key_Return}, startUpReport},
        {form.BitBtn2, {Qt::Key_Enter}, startUpReport},
        {form.BitBtn1, {Qt::Key_Return}, QString()},
        {form.BitBtn1, {Qt::Key_Enter}, QString()},
    };
    for (const auto &c : cases) {
        form.Edit->setPlainText(typed);
        c.focus->setFocus(Qt::TabFocusReason);
        for (int key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(report(), c.report) << c.focus->objectName().toStdString() << " " << c.keys.front();
        EXPECT_TRUE(form.isVisible()) << c.focus->objectName().toStdString();
    }
}

TEST_F(Commands, PaneMenuSpeaksRussian)
{
    // Every item, not one: the program loads Qt's Russian texts
    // whatever the system's language, and all of them.
    std::unique_ptr<QMenu> menu(form.Edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    ASSERT_GE(texts.size(), 5);
    for (const QString &text : texts)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("^[^A-Za-z]*[а-яА-ЯёЁ][^A-Za-z]*$"))))
            << text.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Копировать"))) << texts.join(u' ').toStdString();
}

// Shift+F10 opens the menu of a field or the pane, as the Menu key does, by
// the caret; on a box, which has no menu, it changes nothing.
TEST_F(Commands, ShiftF10OpensTheMenuOfTheFocusedText)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto popup = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
    for (QWidget *text : std::initializer_list<QWidget *>{form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit}) {
        const std::string name = text->objectName().toStdString();
        text->setFocus(Qt::TabFocusReason);
        QTest::keyClick(text, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup() != nullptr; }, 5000)) << name;
        const QPointer<QMenu> menu = popup();
        if (menu) {
            // At the caret's height; the screen's edge may move it sideways.
            const QRect caret = text->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            EXPECT_NEAR(menu->y(), text->mapToGlobal(caret.center()).y(), 2) << name;
            EXPECT_FALSE(menu->actions().isEmpty()) << name;
            menu->close();
        }
        // Closed, deleted, and the window given the keyboard again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu && !popup(); }, 5000)) << name;
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << name;
    }
    form.CheckBox1->setFocus(Qt::TabFocusReason);
    const bool checked = form.CheckBox1->Checked;
    QTest::keyClick(form.CheckBox1, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(form.CheckBox1->Checked, checked);
    EXPECT_EQ(QApplication::focusWidget(), form.CheckBox1);
    EXPECT_TRUE(form.isVisible());
}

// Run ends when the main window closes, by "Выход" or by the window's own
// close box. Should it not, a guard ends it after a while and the test fails.
TEST(Application, RunEndsWhenTheMainWindowIsClosed)
{
    Application->CreateForm(&Calc);
    const auto runUntilClosed = [](const char *how, const std::function<void()> &close) {
        bool stillRunning = false;
        QTimer::singleShot(0, Calc, close);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stillRunning = true;
            Calc->close();
            QCoreApplication::quit();
        });
        guard.start(5000);
        Application->Run();
        EXPECT_FALSE(stillRunning) << "Run went on after " << how;
        EXPECT_FALSE(Calc->isVisible()) << how;
    };
    runUntilClosed("Выход", [] { QTest::mouseClick(Calc->BitBtn3, Qt::LeftButton); });
    runUntilClosed("Return on the focused «Выход»", [] {
        Calc->BitBtn3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Calc->BitBtn3, Qt::Key_Return);
    });
    runUntilClosed("the close box", [] { Calc->close(); });

    // Once shown, the window carries the program's icon.
    EXPECT_FALSE(Calc->windowIcon().isNull());
    EXPECT_GE(Calc->windowIcon().availableSizes().size(), 4);
}

} // namespace
