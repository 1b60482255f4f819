// SPDX-License-Identifier: MIT
// Why no window could be opened: the platform plug-ins Qt tries, as it
// chooses them from the environment, against those there are.
#include "vcl/startup_messages.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Vcl;
using namespace Qt::StringLiterals;

namespace {

// "NAME=VALUE NAME=VALUE", a plug-in's value being why it does not load.
QMap<QString, QString> pairs(const char *list)
{
    QMap<QString, QString> map;
    for (const QString &pair : QString::fromUtf8(list).split(u' ', Qt::SkipEmptyParts))
        map.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return map;
}

TEST(WhyNoWindow, TellsForEachPlatformQtTriesWhyItFailed)
{
    const struct {
        const char *environment, *plugins, *said;
    } cases[] = {
        {"QT_QPA_PLATFORM=xcbx", "xcb offscreen", "нет модуля платформы Qt «xcbx» (есть: offscreen, xcb)"},
        {"QT_QPA_PLATFORM=wayland DISPLAY=:1", "xcb", "нет модуля платформы Qt «wayland» (есть: xcb)"},
        {"QT_QPA_PLATFORM=xcb", "", "нет модуля платформы Qt «xcb»"},
        // Tried in turn, by name in lower case, without arguments, once each.
        {"QT_QPA_PLATFORM=XCBX;xcb:nograb;xcb DISPLAY=", "xcb",
         "нет модуля платформы Qt «xcbx» (есть: xcb); нет графического сеанса (не задан дисплей X в DISPLAY)"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=:7", "xcb", "дисплей X «:7» не отвечает"},
        {"QT_QPA_PLATFORM=wayland-egl WAYLAND_DISPLAY=absent", "wayland-egl", "дисплей Wayland «absent» не отвечает"},
        {"QT_QPA_PLATFORM=wayland", "wayland", "дисплей Wayland «wayland-0» не отвечает"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=:0", "xcb=libxcb-cursor.so.0 offscreen",
         "модуль платформы Qt «xcb» не загружается: libxcb-cursor.so.0"},
        {"QT_QPA_PLATFORM=offscreen", "offscreen", "модуль платформы Qt «offscreen» не запустился"},
        {"QT_QPA_PLATFORM=;:", "xcb", "в QT_QPA_PLATFORM не назван модуль платформы Qt"},
    // Where none is named: Qt's default, after Wayland in a Wayland session.
#if defined(Q_OS_LINUX)
        {"", "xcb", "нет графического сеанса (не задан дисплей X в DISPLAY)"},
        {"QT_QPA_PLATFORM= DISPLAY=:7 XDG_SESSION_TYPE=x11", "xcb wayland", "дисплей X «:7» не отвечает"},
        {"DISPLAY=:7 WAYLAND_DISPLAY=w", "xcb wayland", "дисплей Wayland «w» не отвечает; дисплей X «:7» не отвечает"},
        {"XDG_SESSION_TYPE=wayland", "xcb",
         "нет модуля платформы Qt «wayland» (есть: xcb); нет графического сеанса (не задан дисплей X в DISPLAY)"},
#elif defined(Q_OS_WIN)
        {"DISPLAY=:7 WAYLAND_DISPLAY=w", "windows", "модуль платформы Qt «windows» не запустился"},
#endif
    };
    for (const auto &c : cases) {
        QProcessEnvironment environment;
        const QMap<QString, QString> variables = pairs(c.environment);
        for (auto variable = variables.begin(); variable != variables.end(); ++variable)
            environment.insert(variable.key(), variable.value());
        EXPECT_EQ(whyNoWindow(environment, pairs(c.plugins)).toStdString(), c.said)
            << c.environment << " with " << c.plugins;
    }
}

} // namespace
