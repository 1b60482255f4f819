// SPDX-License-Identifier: MIT
#pragma once

#include "estimate/number.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace estimate {

enum class Kind {
    Fixed,   // a ticked check box adds the row's amounts
    PerUnit, // a ticked check box adds the count in the row's number field times its rates
    Variant, // the checked room variant adds the row's amounts
};

// The options of the window, by kind, each known by its control's number
// (CheckBox<n>, Edit<n>, RadioButton<n>).
inline constexpr int checkBoxCount = 15;
inline constexpr int numberFieldCount = 4;
inline constexpr int variantCount = 6; // RadioButton1 is "no variant"

// Rows are keyed by the window's control numbers, the names the window, its
// form description and its tests use, so that one number ties a row to its
// control with no table in between.
struct PriceRow {
    Kind kind;
    int selector; // number of the CheckBox (fixed, per unit) or RadioButton (variant) that selects the row
    int field;    // number of the Edit holding a per-unit row's count; 0 for the others
    Amount gold;  // the amount, or the rate per unit
    Amount qp;
    std::string_view text; // the report line; for a per-unit row a format filled with count, gold and QP
};

// In report order, which is neither the order of the check boxes' numbers nor
// that of the controls on screen.
inline constexpr std::array<PriceRow, 20> priceList{{
    {Kind::Fixed, 15, 0, 100000, 2500, "Создать Орден/Клан GOLD = 100000 QP = 2500"},
    {Kind::Fixed, 1, 0, 50000, 2000, "Создать новую комнату GOLD = 50000 QP = 2000"},
    {Kind::Fixed, 2, 0, 5000, 300, "Запретить использовать магию GOLD = 5000 QP = 300"},
    {Kind::Fixed, 3, 0, 10000, 500, "Сделать мирную комнату GOLD = 10000 QP = 500"},
    {Kind::Fixed, 4, 0, 2000, 100, "Запретить пользоваться возвратом GOLD = 2000 QP = 100"},
    {Kind::Fixed, 5, 0, 2000, 100, "Нельзя ничего выбрасывать в комнате GOLD = 2000 QP = 100"},
    {Kind::Fixed, 6, 0, 10000, 500, "Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500"},
    {Kind::Fixed, 14, 0, 10000, 500, "Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500"},
    {Kind::Fixed, 7, 0, 20000, 1000, "Установить мебель/предмет обстановки GOLD = 20000 QP = 1000"},
    {Kind::Fixed, 8, 0, 20000, 500, "Установить фонтан GOLD = 20000 QP = 500"},
    {Kind::Fixed, 9, 0, 50000, 1000, "Установить камин GOLD = 50000 QP = 1000"},
    {Kind::PerUnit, 10, 1, 3000, 100, "Улучшить регенерацию здоровья от камина на %i%% GOLD = %i QP = %i"},
    {Kind::PerUnit, 11, 2, 2000, 50, "Улучшить регенерацию магии от камина на %i%% GOLD = %i QP = %i"},
    {Kind::PerUnit, 12, 3, 2000, 50, "Улучшить регенерацию движения от камина на %i%% GOLD = %i QP = %i"},
    {Kind::PerUnit, 13, 4, 50000, 1000, "Добавить товар в магазин в кол-ве %i шт. GOLD = %i QP = %i"},
    {Kind::Variant, 2, 0, 150000, 2500, "Создать магазин в комнате GOLD = 150000 QP = 2500"},
    {Kind::Variant, 3, 0, 200000, 5000, "Создать склад на 100 предметов (склад только один !) GOLD = 200000 QP = 5000"},
    {Kind::Variant, 4, 0, 150000, 1500, "Поселить в комнате лекаря GOLD = 150000 QP = 1500"},
    {Kind::Variant, 5, 0, 100000, 2500, "Поселить в комнате учителя GOLD = 100000 QP = 2500"},
    {Kind::Variant, 6, 0, 100000, 1500, "Создать в комнате Арену GOLD = 100000 QP = 1500"},
}};

// Every row names a control the window has, and a per-unit row its field.
static_assert(std::all_of(priceList.begin(), priceList.end(), [](const PriceRow &row) {
    const int selectors = row.kind == Kind::Variant ? variantCount : checkBoxCount;
    return row.selector >= 1 && row.selector <= selectors
           && (row.kind == Kind::PerUnit ? row.field >= 1 && row.field <= numberFieldCount : row.field == 0);
}));

// The last line of every report, filled with the gold and QP totals.
inline constexpr std::string_view totalsFormat = "Всего затрат: GOLD = %i QP = %i\n";

} // namespace estimate
