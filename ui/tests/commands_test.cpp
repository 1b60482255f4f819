// The window's three commands, pressed as a user presses them.
#include "calc.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString startUpReport = QStringLiteral(
    "Создать новую комнату GOLD = 50000 QP = 2000\n"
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

TEST_F(Commands, ReportIsPlainTextWhateverThePaneHeld)
{
    form.Edit->setHtml(QStringLiteral("<b>жирный</b>"));
    form.Edit->Clear();
    form.Edit->Lines->Add(QStringLiteral("<i>не курсив</i> & всё"));
    EXPECT_EQ(report(), QStringLiteral("<i>не курсив</i> & всё"));
    EXPECT_FALSE(form.Edit->document()->begin().begin().fragment().charFormat().font().bold());
}

TEST_F(Commands, TheReportCannotBeUndoneButTheUsersTypingCan)
{
    click(form.BitBtn2);
    form.Edit->setFocus();
    form.Edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.Edit, "ok");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(form.Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(report(), startUpReport);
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

TEST_F(Commands, EnterAndEscapeStartNoCommand)
{
    for (QWidget *focus : std::initializer_list<QWidget *>{form.BitBtn2, form.BitBtn3, form.Edit1, form.CheckBox1}) {
        focus->setFocus();
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(focus, Qt::Key(key));
        EXPECT_EQ(report(), QString()) << focus->objectName().toStdString();
        EXPECT_TRUE(form.isVisible()) << focus->objectName().toStdString();
    }
}

TEST_F(Commands, ExitClosesTheWindow)
{
    click(form.BitBtn3);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Commands, PaneMenuSpeaksRussian)
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QDir(translations).exists(QStringLiteral("qtbase_ru.qm"))
        && !QFile::exists(QStringLiteral(":/translations/qtbase_ru.qm")))
        GTEST_SKIP() << "the toolkit's Russian translation (qtbase_ru.qm) is not installed in "
                     << translations.toStdString();
    std::unique_ptr<QMenu> menu(form.Edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Копировать"))) << texts.join(u' ').toStdString();
}

TEST(Application, RunEndsWhenTheMainWindowIsClosed)
{
    Application->CreateForm(&Calc);
    // By "Выход", then by the window's own close box.
    QTimer::singleShot(0, [] { QTest::mouseClick(Calc->BitBtn3, Qt::LeftButton); });
    Application->Run();
    EXPECT_FALSE(Calc->isVisible());

    QTimer::singleShot(0, [] { Calc->close(); });
    Application->Run();
    EXPECT_FALSE(Calc->isVisible());

    // Once shown, the window carries the program's icon.
    EXPECT_FALSE(Calc->windowIcon().isNull());
    EXPECT_GE(Calc->windowIcon().availableSizes().size(), 4);
}

} // namespace

