// SPDX-License-Identifier: MIT
#include "vcl/startup_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QList>
#include <QMutex>
#include <QPluginLoader>
#include <QProcessEnvironment>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace Vcl {

namespace {

// Qt's default platform where its build names no other.
#if defined(Q_OS_WIN)
constexpr auto defaultPlatform = "windows"_L1;
#elif defined(Q_OS_WASM)
constexpr auto defaultPlatform = "wasm"_L1;
#else
constexpr auto defaultPlatform = "xcb"_L1;
#endif

// The interface every platform plug-in implements, less its version.
constexpr auto platformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"_L1;

// The platform plug-ins QGuiApplication tries, in turn, as it chooses them
// in Qt 6.4 to 6.8. The program hands Qt no arguments, so no -platform.
QStringList platformsQtTries(const QProcessEnvironment &environment)
{
    QStringList order;
    const QString names = environment.value(u"QT_QPA_PLATFORM"_s);
    if (names.isEmpty()) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // Wayland first in a Wayland session, then X wherever DISPLAY is set.
        if (environment.contains(u"WAYLAND_DISPLAY"_s) || environment.value(u"XDG_SESSION_TYPE"_s) == "wayland"_L1)
            order += u"wayland"_s;
        if (environment.contains(u"DISPLAY"_s))
            order += u"xcb"_s;
#endif
        if (!order.contains(defaultPlatform))
            order += defaultPlatform;
        return order;
    }
    for (const QString &name : names.split(u';', Qt::SkipEmptyParts)) {
        const QString plugin = name.section(u':', 0, 0, QString::SectionSkipEmpty).toLower();
        if (!plugin.isEmpty() && !order.contains(plugin))
            order += plugin;
    }
    return order;
}

// The platform plug-ins there are, linked in and in the folders Qt looks
// in, by name. Those of `tried` are loaded to learn whether they load.
QMap<QString, QString> platformPlugins([[maybe_unused]] const QStringList &tried)
{
    QMap<QString, QString> plugins;
    const auto add = [&](const QJsonObject &metaData, [[maybe_unused]] const QString &file) {
        if (!metaData.value("IID"_L1).toString().startsWith(platformInterface))
            return;
        const QJsonArray keys = metaData.value("MetaData"_L1).toObject().value("Keys"_L1).toArray();
        for (const QJsonValue &key : keys) {
            const QString name = key.toString().toLower();
            if (plugins.contains(name))
                continue;
            QString error;
#if QT_CONFIG(library)
            // QLibrary: QPluginLoader says nothing once Qt's own loading has failed.
            if (!file.isEmpty() && tried.contains(name)) {
                QLibrary library(file);
                if (!library.load())
                    error = library.errorString();
            }
#endif
            plugins.insert(name, error);
        }
    };
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        add(plugin.metaData(), {});
#if QT_CONFIG(library)
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders += path + "/platforms"_L1;
    if (const QString path = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !path.isEmpty())
        folders += path;
    for (const QString &folder : std::as_const(folders))
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
            if (QLibrary::isLibrary(file.fileName()))
                add(QPluginLoader(file.filePath()).metaData(), file.filePath());
#endif
    return plugins;
}

struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QMutex heldMessagesLock; // Qt's own threads may speak while it starts
QList<HeldMessage> heldMessages;
const char *startingProgram = "";

// Tells the user where a windowed program has no console to speak on.
void showFailure([[maybe_unused]] const QString &text)
{
#ifdef Q_OS_WIN
    MessageBoxW(nullptr, qUtf16Printable(text), qUtf16Printable(QString::fromLocal8Bit(startingProgram)),
                MB_OK | MB_ICONERROR);
#endif
}

// Qt gives up when none of its platform plug-ins can open a window, and
// would abort. Our own line first, which says what failed, then whatever
// else Qt said on the way.
[[noreturn]] void sayWhyNoWindow()
{
    // Any other failure comes once Qt has its platform.
    const bool noPlatform = QGuiApplication::platformName().isEmpty();
    QString text = QString::fromLocal8Bit(startingProgram) + u": не удалось открыть окно"_s;
    if (noPlatform) {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        text += u": "_s + whyNoWindow(environment, platformPlugins(platformsQtTries(environment)));
    }
    text += u'.';
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        // Which plug-ins Qt tried and which it has, said in our line.
        if (noPlatform && (held.type == QtFatalMsg || qstrcmp(held.category, "qt.qpa.plugin") == 0))
            continue;
        text += u'\n'
                + qFormatLogMessage(held.type, QMessageLogContext(held.file, held.line, held.function, held.category),
                                    held.text);
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    showFailure(text);
    std::_Exit(EXIT_FAILURE);
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker locker(&heldMessagesLock);
    heldMessages.append({type, context.file, context.line, context.function, context.category, message});
    // What Qt says meanwhile on this thread, it prints itself.
    if (type == QtFatalMsg)
        sayWhyNoWindow();
}

} // namespace

QString whyNoWindow(const QProcessEnvironment &environment, const QMap<QString, QString> &plugins)
{
    const QStringList there = plugins.keys();
    QStringList reasons;
    for (const QString &name : platformsQtTries(environment)) {
        if (!plugins.contains(name)) {
            reasons += u"нет модуля платформы Qt «%1»"_s.arg(name)
                       + (there.isEmpty() ? QString() : u" (есть: %1)"_s.arg(there.join(u", "_s)));
        } else if (const QString error = plugins.value(name); !error.isEmpty()) {
            reasons += u"модуль платформы Qt «%1» не загружается: %2"_s.arg(name, error);
        } else if (name == "xcb"_L1) {
            const QString display = environment.value(u"DISPLAY"_s);
            reasons += display.isEmpty() ? u"нет графического сеанса (не задан дисплей X в DISPLAY)"_s
                                         : u"дисплей X «%1» не отвечает"_s.arg(display);
        } else if (name.startsWith("wayland"_L1)) {
            reasons +=
                u"дисплей Wayland «%1» не отвечает"_s.arg(environment.value(u"WAYLAND_DISPLAY"_s, u"wayland-0"_s));
        } else {
            reasons += u"модуль платформы Qt «%1» не запустился"_s.arg(name);
        }
    }
    if (reasons.isEmpty())
        return u"в QT_QPA_PLATFORM не назван модуль платформы Qt"_s;
    return reasons.join(u"; "_s);
}

StartupMessages::StartupMessages(const char *program)
{
    startingProgram = program;
    previousHandler = qInstallMessageHandler(holdStartupMessage);
}

StartupMessages::~StartupMessages()
{
    qInstallMessageHandler(previousHandler);
    heldMessagesLock.lock();
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    heldMessagesLock.unlock();
    for (const HeldMessage &message : held)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
}

} // namespace Vcl
