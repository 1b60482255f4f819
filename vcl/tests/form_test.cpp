// SPDX-License-Identifier: MIT
// Forms built from their descriptions: handlers bound by name, controls
// bound by name, and what a handler's failure shows the user.
#include "fixture_forms.h"
#include "test_support.h"
#include "vcl/error_box.h"
#include "vcl/handlers.h"

#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace Vcl;

const TProgramInfo Vcl::Program = {"vcl-tests", "1.2.3.4", "ru.trevalon.Tests"};

namespace {

struct BrokenForm {
    const char *what;
    std::function<void()> construct;
    const char *message;
};

void PrintTo(const BrokenForm &c, std::ostream *os)
{
    *os << c.what;
}

class Broken : public testing::TestWithParam<BrokenForm>
{
};

TEST_P(Broken, FormIsAnExceptionAtConstruction)
{
    try {
        GetParam().construct();
        FAIL() << "constructed";
    } catch (const Exception &exception) {
        EXPECT_EQ(exception.Message, QString::fromUtf8(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, Broken,
    testing::Values(BrokenForm{"handler the class lacks", [] { TNoHandler form(Application); },
                               "У формы TNoHandler нет обработчика Absent(TObject *Sender)"},
                    BrokenForm{"handler without the sender", [] { TWrongHandler form(Application); },
                               "У формы TWrongHandler нет обработчика TakesNothing(TObject *Sender)"},
                    BrokenForm{"control the description lacks", [] { TMissingControl form(Application); },
                               "В описании формы MissingControl нет элемента Pane типа TRichEdit"}));

TEST(Binding, OnlyPublicSlotsAreHandlers)
{
    TNotHandlers form(Application);
    for (const char *notAHandler : {"Signal", "ProtectedSlot", "PrivateSlot", "Invokable"}) {
        form.Button->OnClick = QString::fromLatin1(notAHandler);
        EXPECT_THROW(bindHandlers(&form, TNotHandlers::staticMetaObject), Exception) << notAHandler;
    }
    form.Button->OnClick = QStringLiteral("PublicSlot");
    EXPECT_NO_THROW(bindHandlers(&form, TNotHandlers::staticMetaObject));
}

class Handlers : public testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    ShownBox clickOwn()
    {
        return answerMessageBox([&] { QTest::mouseClick(form.Own, Qt::LeftButton); });
    }

    TButtons form{Application};
};

TEST_F(Handlers, OwnAndInheritedHandlersRunOnClick)
{
    QTest::mouseClick(form.Inherited, Qt::LeftButton);
    EXPECT_EQ(form.baseClicks, 1);
    QTest::mouseClick(form.Redeclared, Qt::LeftButton);
    EXPECT_EQ(form.redeclaredClicks, 1);
    EXPECT_EQ(form.baseRedeclaredClicks, 0) << "the base class's handler of that name ran";
    QTest::mouseClick(form.Own, Qt::LeftButton);
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("написано до сбоя"));
}

TEST_F(Handlers, ExceptionIsShownAndTheWindowKeepsItsLines)
{
    form.afterTheLine = [] { throw Exception(QStringLiteral("Строка не добавлена в отчёт")); };
    const ShownBox box = clickOwn();
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, QStringLiteral("Строка не добавлена в отчёт."));
    EXPECT_EQ(box.title, QStringLiteral("Тревалон"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons.size(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("написано до сбоя"));
}

TEST_F(Handlers, AbortIsSilent)
{
    form.afterTheLine = [] { throw EAbort(QStringLiteral("прервано")); };
    // A box would be shown, and answered, inside the click.
    EXPECT_FALSE(clickOwn().shown);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("написано до сбоя"));
}

TEST_F(Handlers, StandardExceptionsSpeakRussian)
{
    const std::pair<std::function<void()>, const char *> cases[] = {
        {[] { throw std::bad_alloc(); }, "Недостаточно памяти."},
        {[] { throw std::out_of_range("vector"); }, "Внутренняя ошибка программы."},
        {[] { throw 42; }, "Непредвиденная ошибка."},
    };
    for (const auto &[fault, shown] : cases) {
        form.afterTheLine = fault;
        const ShownBox box = clickOwn();
        EXPECT_TRUE(box.shown) << shown;
        EXPECT_EQ(box.text, QString::fromUtf8(shown));
    }
}

TEST_F(Handlers, ErrorBoxIsWideEnoughForItsTitle)
{
    // A message far shorter than the title, so that only the title can make
    // the box wide.
    form.afterTheLine = [] { throw Exception(QStringLiteral("!")); };
    const ShownBox box = clickOwn();
    ASSERT_TRUE(box.shown);
    // The title, with room for the title bar's icon and three buttons.
    EXPECT_GE(box.width, QFontMetrics(QApplication::font()).horizontalAdvance(box.title) + errorBoxTitleBarExtras);
}

struct FullStopCase {
    const char *message;
    const char *shown;
};

void PrintTo(const FullStopCase &c, std::ostream *os)
{
    *os << '"' << c.message << '"';
}

class FullStop : public testing::TestWithParam<FullStopCase>
{
};

TEST_P(FullStop, IsAddedUnlessTheMessageEndsAtOrBeforeOne)
{
    const Exception exception(QString::fromUtf8(GetParam().message));
    const ShownBox box = answerMessageBox([&] { Application->ShowException(&exception); });
    EXPECT_EQ(box.text, QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(ShowException, FullStop,
                         testing::Values(FullStopCase{"Нет памяти", "Нет памяти."}, FullStopCase{"Готово.", "Готово."},
                                         FullStopCase{"Что?!", "Что?!"}, FullStopCase{"a,", "a,"},
                                         FullStopCase{"x-", "x-"}, FullStopCase{"путь/", "путь/."},
                                         FullStopCase{"ok ", "ok "}, FullStopCase{"9", "9."}));

TEST(Lines, EveryAddedTextIsALine)
{
    TButtons form(Application);
    form.Pane->Lines->Add(QString());
    form.Pane->Lines->Add(QStringLiteral("x"));
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("\nx"));

    form.Pane->Clear();
    form.Pane->Lines->Add(QStringLiteral("a"));
    form.Pane->Lines->Add(QString());
    form.Pane->Lines->Add(QStringLiteral("b\n"));
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("a\n\nb\n"));
}

TEST(Lines, AreAddedAsPlainTextWhateverThePaneHeld)
{
    TButtons form(Application);
    form.Pane->setHtml(QStringLiteral("<b>жирный</b>"));
    form.Pane->Clear();
    form.Pane->Lines->Add(QStringLiteral("<i>не курсив</i> & всё"));
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("<i>не курсив</i> & всё"));
    EXPECT_FALSE(form.Pane->document()->begin().begin().fragment().charFormat().font().bold());
}

TEST(Lines, WhatTheProgramWroteCannotBeUndoneButTheUsersTypingCan)
{
    TButtons form(Application);
    form.show();
    form.Pane->Lines->Add(QStringLiteral("прежний итог"));
    form.Pane->Clear();
    form.Pane->Lines->Add(QStringLiteral("итог"));
    form.Pane->setFocus();
    form.Pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.Pane, "!");
    QTest::keyClick(form.Pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("итог"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.Pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Pane->toPlainText(), QStringLiteral("итог"));
}

} // namespace
