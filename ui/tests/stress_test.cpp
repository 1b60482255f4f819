// SPDX-License-Identifier: MIT
// The real window worked hard: many commands in a row, and huge input.
#include "test_support.h"
#include "ui/calc.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#if defined(__linux__)
#include <unistd.h>
#endif

using namespace Vcl;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryIsMeasurable = false; // the sanitizer holds freed memory back on purpose
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool memoryIsMeasurable = false;
#else
constexpr bool memoryIsMeasurable = true;
#endif
#else
constexpr bool memoryIsMeasurable = true;
#endif

// The process's resident memory in bytes, where the system tells it.
long long residentBytes()
{
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#else
    return -1;
#endif
}

class Stress : public testing::Test
{
protected:
    void SetUp() override { form.show(); }
    TCalc form{Application};
};

TEST_F(Stress, TenThousandCalculateAndClearCyclesKeepOneReportAndFlatMemory)
{
    long long afterFirstHundred = 0;
    for (int cycle = 1; cycle <= 10'000; ++cycle) {
        form.CheckBox1->Checked = true;
        form.CheckBox10->Checked = true;
        form.Edit1->setText(QString::number(cycle));
        form.BitBtn2->click();
        if (cycle < 10'000)
            form.BitBtn1->click();
        if (cycle % 100 == 0)
            QCoreApplication::processEvents();
        if (cycle == 100)
            afterFirstHundred = residentBytes();
    }
    EXPECT_EQ(form.Edit->toPlainText(),
              QStringLiteral("Создать новую комнату GOLD = 50000 QP = 2000\n"
                             "Улучшить регенерацию здоровья от камина на 10000% GOLD = 30000000 QP = 1000000\n"
                             "Всего затрат: GOLD = 30050000 QP = 1002000\n"));
    const long long afterLast = residentBytes();
    if (!memoryIsMeasurable || afterLast < 0)
        GTEST_SKIP() << "resident memory not measurable here";
    std::printf("resident after 100 cycles: %lld KiB, after 10000: %lld KiB\n", afterFirstHundred / 1024,
                afterLast / 1024);
    // Qt's caches settle within the first hundred cycles; after
    // them this run grows by about 150 KiB. Half a mebibyte over 9 900
    // cycles sees a loss of 64 bytes or more per cycle; a smaller one is for
    // memcheck to find.
    EXPECT_LE(afterLast - afterFirstHundred, 512 << 10) << "memory grows with every cycle";
}

TEST_F(Stress, MebibyteTextPastedIntoANumberFieldPricesCorrectly)
{
    const struct {
        QString text;
        const char *line;
    } cases[] = {
        {QStringLiteral("12") + QString(1 << 20, u'x'),
         "Добавить товар в магазин в кол-ве 12 шт. GOLD = 600000 QP = 12000"},
        {QString(1 << 20, u'9'),
         "Добавить товар в магазин в кол-ве 2147483647 шт. GOLD = 107374182350000 QP = 2147483647000"},
        {QString(1 << 20, u' ') + QStringLiteral("-3"),
         "Добавить товар в магазин в кол-ве -3 шт. GOLD = -150000 QP = -3000"},
    };
    form.BitBtn1->click();
    form.CheckBox13->Checked = true;
    for (const auto &c : cases) {
        form.Edit4->Clear();
        QGuiApplication::clipboard()->setText(c.text);
        form.Edit4->setFocus();
        form.Edit4->paste();
        ASSERT_EQ(String(form.Edit4->Text).size(), c.text.size()) << "the field cut the text";
        form.BitBtn2->click();
        EXPECT_EQ(form.Edit->toPlainText().section(u'\n', 0, 0), QString::fromUtf8(c.line));
    }
}

} // namespace
