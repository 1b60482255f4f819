// The window's three commands, pressed as a user presses them.
#include "calc.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

const QString startUpReport = QStringLiteral("Создать новую комнату GOLD = 50000 QP = 2000\n"
                                             "Сделать мирную комнату GOLD = 10000 QP = 500\n"
                                             "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500\n"
                                             "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500\n"
                                             "Всего затрат: GOLD = 80000 QP = 3500\n");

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
    EXPECT_EQ(report(), QStringLiteral("Создать новую комнату GOLD = 50000 QP = 2000\n"
                                       "Сделать мирную комнату GOLD = 10000 QP = 500\n"
                                       "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500\n"
                                       "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500\n"
                                       "Установить камин GOLD = 50000 QP = 1000\n"
                                       "Улучшить регенерацию здоровья от камина на 10% GOLD = 30000 QP = 1000\n"
                                       "Добавить товар в магазин в кол-ве 2 шт. GOLD = 100000 QP = 2000\n"
                                       "Создать склад на 100 предметов (склад только один !) GOLD = 200000 QP = 5000\n"
                                       "Всего затрат: GOLD = 460000 QP = 12500\n"));
}

// What one control does to the report on its own, clicked and typed into
// as a user would: each of the 15 boxes ticked alone and each of the 6
// variants chosen alone, with a distinct count in every number field; and
// each field alone holding its count with all four per-unit boxes ticked.
struct ReportCase {
    const char *name;
    std::vector<int> boxes; // CheckBox<n> ticked
    int variant;            // RadioButton<n> chosen
    std::array<const char *, 4> fields;
    const char *report;
};

void PrintTo(const ReportCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr std::array<const char *, 4> everyField = {"2", "3", "5", "7"};
const std::vector<int> perUnitBoxes = {10, 11, 12, 13};

// One case a line.
// clang-format off
const ReportCase reportCases[] = {
    {"CheckBox1", {1}, 1, everyField, "Создать новую комнату GOLD = 50000 QP = 2000\nВсего затрат: GOLD = 50000 QP = 2000\n"},
    {"CheckBox2", {2}, 1, everyField, "Запретить использовать магию GOLD = 5000 QP = 300\nВсего затрат: GOLD = 5000 QP = 300\n"},
    {"CheckBox3", {3}, 1, everyField, "Сделать мирную комнату GOLD = 10000 QP = 500\nВсего затрат: GOLD = 10000 QP = 500\n"},
    {"CheckBox4", {4}, 1, everyField,
     "Запретить пользоваться возвратом GOLD = 2000 QP = 100\nВсего затрат: GOLD = 2000 QP = 100\n"},
    {"CheckBox5", {5}, 1, everyField,
     "Нельзя ничего выбрасывать в комнате GOLD = 2000 QP = 100\nВсего затрат: GOLD = 2000 QP = 100\n"},
    {"CheckBox6", {6}, 1, everyField,
     "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500\nВсего затрат: GOLD = 10000 QP = 500\n"},
    {"CheckBox7", {7}, 1, everyField,
     "Установить мебель/предмет обстановки GOLD = 20000 QP = 1000\nВсего затрат: GOLD = 20000 QP = 1000\n"},
    {"CheckBox8", {8}, 1, everyField, "Установить фонтан GOLD = 20000 QP = 500\nВсего затрат: GOLD = 20000 QP = 500\n"},
    {"CheckBox9", {9}, 1, everyField, "Установить камин GOLD = 50000 QP = 1000\nВсего затрат: GOLD = 50000 QP = 1000\n"},
    {"CheckBox10", {10}, 1, everyField,
     "Улучшить регенерацию здоровья от камина на 2% GOLD = 6000 QP = 200\nВсего затрат: GOLD = 6000 QP = 200\n"},
    {"CheckBox11", {11}, 1, everyField,
     "Улучшить регенерацию магии от камина на 3% GOLD = 6000 QP = 150\nВсего затрат: GOLD = 6000 QP = 150\n"},
    {"CheckBox12", {12}, 1, everyField,
     "Улучшить регенерацию движения от камина на 5% GOLD = 10000 QP = 250\nВсего затрат: GOLD = 10000 QP = 250\n"},
    {"CheckBox13", {13}, 1, everyField,
     "Добавить товар в магазин в кол-ве 7 шт. GOLD = 350000 QP = 7000\nВсего затрат: GOLD = 350000 QP = 7000\n"},
    {"CheckBox14", {14}, 1, everyField,
     "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500\nВсего затрат: GOLD = 10000 QP = 500\n"},
    {"CheckBox15", {15}, 1, everyField,
     "Создать Орден/Клан GOLD = 100000 QP = 2500\nВсего затрат: GOLD = 100000 QP = 2500\n"},
    {"RadioButton1", {}, 1, everyField, "Всего затрат: GOLD = 0 QP = 0\n"},
    {"RadioButton2", {}, 2, everyField,
     "Создать магазин в комнате GOLD = 150000 QP = 2500\nВсего затрат: GOLD = 150000 QP = 2500\n"},
    {"RadioButton3", {}, 3, everyField,
     "Создать склад на 100 предметов (склад только один !) GOLD = 200000 QP = 5000\n"
     "Всего затрат: GOLD = 200000 QP = 5000\n"},
    {"RadioButton4", {}, 4, everyField,
     "Поселить в комнате лекаря GOLD = 150000 QP = 1500\nВсего затрат: GOLD = 150000 QP = 1500\n"},
    {"RadioButton5", {}, 5, everyField,
     "Поселить в комнате учителя GOLD = 100000 QP = 2500\nВсего затрат: GOLD = 100000 QP = 2500\n"},
    {"RadioButton6", {}, 6, everyField,
     "Создать в комнате Арену GOLD = 100000 QP = 1500\nВсего затрат: GOLD = 100000 QP = 1500\n"},
    {"Edit1", perUnitBoxes, 1, {"2", "", "", ""},
     "Улучшить регенерацию здоровья от камина на 2% GOLD = 6000 QP = 200\n"
     "Улучшить регенерацию магии от камина на 0% GOLD = 0 QP = 0\n"
     "Улучшить регенерацию движения от камина на 0% GOLD = 0 QP = 0\n"
     "Добавить товар в магазин в кол-ве 0 шт. GOLD = 0 QP = 0\n"
     "Всего затрат: GOLD = 6000 QP = 200\n"},
    {"Edit2", perUnitBoxes, 1, {"", "3", "", ""},
     "Улучшить регенерацию здоровья от камина на 0% GOLD = 0 QP = 0\n"
     "Улучшить регенерацию магии от камина на 3% GOLD = 6000 QP = 150\n"
     "Улучшить регенерацию движения от камина на 0% GOLD = 0 QP = 0\n"
     "Добавить товар в магазин в кол-ве 0 шт. GOLD = 0 QP = 0\n"
     "Всего затрат: GOLD = 6000 QP = 150\n"},
    {"Edit3", perUnitBoxes, 1, {"", "", "5", ""},
     "Улучшить регенерацию здоровья от камина на 0% GOLD = 0 QP = 0\n"
     "Улучшить регенерацию магии от камина на 0% GOLD = 0 QP = 0\n"
     "Улучшить регенерацию движения от камина на 5% GOLD = 10000 QP = 250\n"
     "Добавить товар в магазин в кол-ве 0 шт. GOLD = 0 QP = 0\n"
     "Всего затрат: GOLD = 10000 QP = 250\n"},
    {"Edit4", perUnitBoxes, 1, {"", "", "", "7"},
     "Улучшить регенерацию здоровья от камина на 0% GOLD = 0 QP = 0\n"
     "Улучшить регенерацию магии от камина на 0% GOLD = 0 QP = 0\n"
     "Улучшить регенерацию движения от камина на 0% GOLD = 0 QP = 0\n"
     "Добавить товар в магазин в кол-ве 7 шт. GOLD = 350000 QP = 7000\n"
     "Всего затрат: GOLD = 350000 QP = 7000\n"},
};
// clang-format on

class ControlAlone : public testing::TestWithParam<ReportCase>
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

TEST_P(ControlAlone, PutsItsOwnLineInTheReport)
{
    const ReportCase &c = GetParam();
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton); // "Очистить": nothing ticked, no variant
    for (int n = 1; n <= 4; ++n)
        QTest::keyClicks(control<TEdit>("Edit", n), c.fields[n - 1]);
    for (int n : c.boxes)
        QTest::mouseClick(control<TCheckBox>("CheckBox", n), Qt::LeftButton);
    if (c.variant != 1)
        QTest::mouseClick(control<TRadioButton>("RadioButton", c.variant), Qt::LeftButton);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form.Edit->toPlainText(), QString::fromUtf8(c.report));
}

INSTANTIATE_TEST_SUITE_P(Report, ControlAlone, testing::ValuesIn(reportCases),
                         [](const testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });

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
    EXPECT_EQ(report(), QStringLiteral("Добавить товар в магазин в кол-ве 0 шт. GOLD = 0 QP = 0\n"
                                       "Всего затрат: GOLD = 0 QP = 0\n"));
}

TEST_F(Commands, ClearThenCalculateGivesZeroTotals)
{
    click(form.BitBtn1);
    click(form.BitBtn2);
    EXPECT_EQ(report(), QStringLiteral("Всего затрат: GOLD = 0 QP = 0\n"));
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
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QDir(translations).exists(QStringLiteral("qtbase_ru.qm"))
        && !QFile::exists(QStringLiteral(":/translations/qtbase_ru.qm")))
        GTEST_SKIP() << "the toolkit's Russian translation (qtbase_ru.qm) is not installed in "
                     << translations.toStdString();
    // Every item, not one: the program loads the toolkit's Russian texts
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
