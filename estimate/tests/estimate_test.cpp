#include "estimate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using estimate::Options;
using estimate::Totals;

struct Report {
    std::vector<std::string> lines;
    Totals totals;
};

Report run(const Options &options)
{
    Report report;
    report.totals = estimate::estimateCost(options, [&](std::string_view line) { report.lines.emplace_back(line); });
    return report;
}

Options ticked(std::initializer_list<int> checkBoxes, int radioButton = 1)
{
    Options options;
    for (int n : checkBoxes)
        options.checkBoxes[n - 1] = true;
    options.radioButton = radioButton;
    return options;
}

// The window as it starts: "Создать комнату", "Мирная комната",
// "Нельзя порталы" and "Нельзя призвать" ticked, no variant.
Options startUp()
{
    return ticked({1, 3, 6, 14});
}

TEST(Estimate, NothingChosenGivesTheTotalsLineAlone)
{
    const Report report = run(Options{});
    EXPECT_EQ(report.lines, std::vector<std::string>{"Всего затрат: GOLD = 0 QP = 0\n"});
    EXPECT_EQ(report.totals, (Totals{0, 0}));
}

const std::vector<std::string> startUpReport = {
    "Создать новую комнату GOLD = 50000 QP = 2000",
    "Сделать мирную комнату GOLD = 10000 QP = 500",
    "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500",
    "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500",
    "Всего затрат: GOLD = 80000 QP = 3500\n",
};

TEST(Estimate, StartUpStates)
{
    const Report report = run(startUp());
    EXPECT_EQ(report.lines, startUpReport);
    EXPECT_EQ(report.totals, (Totals{80000, 3500}));
}

TEST(Estimate, FireplaceWithBetterHealthRegeneration)
{
    Options options = startUp();
    options.checkBoxes[9 - 1] = true;
    options.checkBoxes[10 - 1] = true;
    options.edits[0] = "10";
    const Report report = run(options);
    ASSERT_EQ(report.lines.size(), 7u);
    EXPECT_EQ(report.lines[3], "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500");
    EXPECT_EQ(report.lines[4], "Установить камин GOLD = 50000 QP = 1000");
    EXPECT_EQ(report.lines[5], "Улучшить регенерацию здоровья от камина на 10% GOLD = 30000 QP = 1000");
    EXPECT_EQ(report.lines[6], "Всего затрат: GOLD = 160000 QP = 5500\n");
    EXPECT_EQ(report.totals, (Totals{160000, 5500}));
}

TEST(Estimate, EmptyFieldPricesNothingButStillWritesItsLine)
{
    const Report report = run(ticked({11}));
    EXPECT_EQ(report.lines, (std::vector<std::string>{
                                "Улучшить регенерацию магии от камина на 0% GOLD = 0 QP = 0",
                                "Всего затрат: GOLD = 0 QP = 0\n",
                            }));
}

TEST(Estimate, NegativeCountLowersTheTotals)
{
    Options options = ticked({1, 13});
    options.edits[3] = "-5";
    const Report report = run(options);
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[1], "Добавить товар в магазин в кол-ве -5 шт. GOLD = -250000 QP = -5000");
    EXPECT_EQ(report.lines[2], "Всего затрат: GOLD = -200000 QP = -3000\n");
}

TEST(Estimate, FieldOfAnUntickedRowIsIgnored)
{
    Options options = ticked({12});
    options.edits = {"5", "6", "7", "8"};
    const Report report = run(options);
    EXPECT_EQ(report.lines, (std::vector<std::string>{
                                "Улучшить регенерацию движения от камина на 7% GOLD = 14000 QP = 350",
                                "Всего затрат: GOLD = 14000 QP = 350\n",
                            }));
}

TEST(Estimate, FieldTextIsReadLikeAtol)
{
    Options options = ticked({10});
    options.edits[0] = "  15abc";
    const Report report = run(options);
    ASSERT_EQ(report.lines.size(), 2u);
    EXPECT_EQ(report.lines[0], "Улучшить регенерацию здоровья от камина на 15% GOLD = 45000 QP = 1500");
}

// Each row chosen alone, with a count of 3 in every number field.
struct RowCase {
    Options options;
    std::string line;
    Totals totals;
};

void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.line;
}

class EveryRowAlone : public testing::TestWithParam<RowCase>
{
};

TEST_P(EveryRowAlone, WritesItsExactLine)
{
    // A distinct count in every field, so that a row reading another row's
    // field shows the wrong count.
    Options options = GetParam().options;
    options.edits = {"2", "3", "5", "7"};
    const Report report = run(options);
    const Totals &t = GetParam().totals;
    EXPECT_EQ(report.lines,
              (std::vector<std::string>{
                  GetParam().line,
                  "Всего затрат: GOLD = " + std::to_string(t.gold) + " QP = " + std::to_string(t.qp) + "\n",
              }));
    EXPECT_EQ(report.totals, t);
}

INSTANTIATE_TEST_SUITE_P(
    PriceList, EveryRowAlone,
    testing::Values(
        RowCase{ticked({15}), "Создать Орден/Клан GOLD = 100000 QP = 2500", {100000, 2500}},
        RowCase{ticked({1}), "Создать новую комнату GOLD = 50000 QP = 2000", {50000, 2000}},
        RowCase{ticked({2}), "Запретить использовать магию GOLD = 5000 QP = 300", {5000, 300}},
        RowCase{ticked({3}), "Сделать мирную комнату GOLD = 10000 QP = 500", {10000, 500}},
        RowCase{ticked({4}), "Запретить пользоваться возвратом GOLD = 2000 QP = 100", {2000, 100}},
        RowCase{ticked({5}), "Нельзя ничего выбрасывать в комнате GOLD = 2000 QP = 100", {2000, 100}},
        RowCase{ticked({6}), "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500", {10000, 500}},
        RowCase{ticked({14}), "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500", {10000, 500}},
        RowCase{ticked({7}), "Установить мебель/предмет обстановки GOLD = 20000 QP = 1000", {20000, 1000}},
        RowCase{ticked({8}), "Установить фонтан GOLD = 20000 QP = 500", {20000, 500}},
        RowCase{ticked({9}), "Установить камин GOLD = 50000 QP = 1000", {50000, 1000}},
        RowCase{ticked({10}), "Улучшить регенерацию здоровья от камина на 2% GOLD = 6000 QP = 200", {6000, 200}},
        RowCase{ticked({11}), "Улучшить регенерацию магии от камина на 3% GOLD = 6000 QP = 150", {6000, 150}},
        RowCase{ticked({12}), "Улучшить регенерацию движения от камина на 5% GOLD = 10000 QP = 250", {10000, 250}},
        RowCase{ticked({13}), "Добавить товар в магазин в кол-ве 7 шт. GOLD = 350000 QP = 7000", {350000, 7000}},
        RowCase{ticked({}, 2), "Создать магазин в комнате GOLD = 150000 QP = 2500", {150000, 2500}},
        RowCase{ticked({}, 3),
                "Создать склад на 100 предметов (склад только один !) GOLD = 200000 QP = 5000",
                {200000, 5000}},
        RowCase{ticked({}, 4), "Поселить в комнате лекаря GOLD = 150000 QP = 1500", {150000, 1500}},
        RowCase{ticked({}, 5), "Поселить в комнате учителя GOLD = 100000 QP = 2500", {100000, 2500}},
        RowCase{ticked({}, 6), "Создать в комнате Арену GOLD = 100000 QP = 1500", {100000, 1500}}));

Options everything(int radioButton, std::string_view count)
{
    Options options = ticked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, radioButton);
    options.edits = {count, count, count, count};
    return options;
}

TEST(Estimate, AllRowsInReportOrder)
{
    const Report report = run(everything(6, "1"));
    EXPECT_EQ(report.lines, (std::vector<std::string>{
                                "Создать Орден/Клан GOLD = 100000 QP = 2500",
                                "Создать новую комнату GOLD = 50000 QP = 2000",
                                "Запретить использовать магию GOLD = 5000 QP = 300",
                                "Сделать мирную комнату GOLD = 10000 QP = 500",
                                "Запретить пользоваться возвратом GOLD = 2000 QP = 100",
                                "Нельзя ничего выбрасывать в комнате GOLD = 2000 QP = 100",
                                "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500",
                                "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500",
                                "Установить мебель/предмет обстановки GOLD = 20000 QP = 1000",
                                "Установить фонтан GOLD = 20000 QP = 500",
                                "Установить камин GOLD = 50000 QP = 1000",
                                "Улучшить регенерацию здоровья от камина на 1% GOLD = 3000 QP = 100",
                                "Улучшить регенерацию магии от камина на 1% GOLD = 2000 QP = 50",
                                "Улучшить регенерацию движения от камина на 1% GOLD = 2000 QP = 50",
                                "Добавить товар в магазин в кол-ве 1 шт. GOLD = 50000 QP = 1000",
                                "Создать в комнате Арену GOLD = 100000 QP = 1500",
                                "Всего затрат: GOLD = 436000 QP = 11700\n",
                            }));
}

TEST(Estimate, ThirtyTwoBitExtremesPrintExactly)
{
    const Report high = run(everything(3, "99999999999"));
    ASSERT_EQ(high.lines.size(), 17u);
    EXPECT_EQ(high.lines[11],
              "Улучшить регенерацию здоровья от камина на 2147483647% GOLD = 6442450941000 QP = 214748364700");
    EXPECT_EQ(high.lines[12],
              "Улучшить регенерацию магии от камина на 2147483647% GOLD = 4294967294000 QP = 107374182350");
    EXPECT_EQ(high.lines[14],
              "Добавить товар в магазин в кол-ве 2147483647 шт. GOLD = 107374182350000 QP = 2147483647000");
    EXPECT_EQ(high.lines[16], "Всего затрат: GOLD = 122406568358000 QP = 2576980390400\n");
    EXPECT_EQ(high.totals, (Totals{122406568358000, 2576980390400}));

    const Report low = run(everything(3, "-2147483648"));
    ASSERT_EQ(low.lines.size(), 17u);
    EXPECT_EQ(low.lines[13],
              "Улучшить регенерацию движения от камина на -2147483648% GOLD = -4294967296000 QP = -107374182400");
    EXPECT_EQ(low.lines[16], "Всего затрат: GOLD = -122406567457000 QP = -2576980363600\n");
}

TEST(Estimate, NothingIsCarriedFromOneEstimateToTheNext)
{
    // A longer report with larger numbers and another variant first: none of
    // its lines, counts or totals may show in the next one.
    run(everything(3, "99999999999"));
    const Report report = run(startUp());
    EXPECT_EQ(report.lines, startUpReport);
    EXPECT_EQ(report.totals, (Totals{80000, 3500}));
}

} // namespace
