# SPDX-License-Identifier: MIT
# What the program is, said once: read by the Debian package, the AppStream
# metadata, the manual pages and the Windows installer. The paragraphs are
# wrapped as a Debian description wants them (under 80 columns).
set(PRODUCT_NAME "Тревалон")
set(PRODUCT_SUMMARY "Калькулятор затрат на помещение Ордена или Клана")
set(PRODUCT_ABOUT [[
Тревалон считает, сколько золота (GOLD) и QP стоит обустроить помещение
Ордена или Клана: создать Орден или Клан и комнату, дать комнате флаги,
поставить мебель, фонтан и камин, улучшить регенерацию от камина, добавить
товаров в магазин и выбрать вариант комнаты.]])
set(PRODUCT_USE [[
Отметьте нужное, впишите числа и нажмите «Подсчитать»: программа выведет
цену каждого пункта и итог.]])
set(PRODUCT_DEVELOPERS "Trevalon calculator developers")
# This version's release, as the changelog dates it.
set(PRODUCT_RELEASE_DATE 2026-12-22)
