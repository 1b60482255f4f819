// SPDX-License-Identifier: MIT
#include "vcl/startup_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QMutex>
#include <QPluginLoader>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace Vcl {

namespace {

#if defined(Q_OS_WIN)
constexpr auto defaultPlatform = "windows"_L1;
#elif defined(Q_OS_WASM)
constexpr auto defaultPlatform = "wasm"_L1;
#else
constexpr auto defaultPlatform = "xcb"_L1;
#endif

// As QGuiApplication chooses them in Qt 6.4 to 6.8; the program passes no -platform.
QStringList platformsQtTries(const QProcessEnvironment &environment)
{
    QStringList order;
    for (const QString &name : environment.value(u"QT_QPA_PLATFORM"_s).split(u';', Qt::SkipEmptyParts))
        order += name.section(u':', 0, 0, QString::SectionSkipEmpty).toLower();
    order.removeAll(QString());
    if (environment.value(u"QT_QPA_PLATFORM"_s).isEmpty()) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        if (environment.contains(u"WAYLAND_DISPLAY"_s) || environment.value(u"XDG_SESSION_TYPE"_s) == "wayland"_L1)
            order += u"wayland"_s;
        if (environment.contains(u"DISPLAY"_s))
            order += u"xcb"_s;
#endif
        order += defaultPlatform;
    }
    order.removeDuplicates();
    return order;
}

// The platform plug-ins there are, by name, each with why it does not load;
// only those Qt tried are loaded, as QPluginLoader keeps no error of Qt's own.
QMap<QString, QString> platformPlugins(const QStringList &tried)
{
    QMap<QString, QString> plugins;
    const auto add = [&](const QJsonObject &metaData, const QString &file) {
        if (!metaData.value("IID"_L1).toString().startsWith(
                "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"_L1))
            return;
        for (const QJsonValue &key : metaData.value("MetaData"_L1).toObject().value("Keys"_L1).toArray()) {
            const QString name = key.toString().toLower();
            QLibrary library(file);
            if (!plugins.contains(name))
                plugins.insert(name, file.isEmpty() || !tried.contains(name) || library.load() ? QString()
                                                                                               : library.errorString());
        }
    };
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        add(plugin.metaData(), {});
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders += path + "/platforms"_L1;
    folders += qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    folders.removeAll(QString());
    for (const QString &folder : std::as_const(folders))
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
            add(QPluginLoader(file.filePath()).metaData(), file.filePath());
    return plugins;
}

struct HeldMessage {
    QtMsgType type;
    const char *file, *function, *category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QMutex heldMessagesLock; // Qt's own threads may speak while it starts
QList<HeldMessage> heldMessages;
const char *startingProgram = "";

// Qt aborts once none of its platform plug-ins opens a window: our line,
// then what else Qt said (without its own on the plug-ins, which ours tells).
[[noreturn]] void sayWhyNoWindow()
{
    const bool noPlatform = QGuiApplication::platformName().isEmpty();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString text =
        QString::fromLocal8Bit(startingProgram) + u": не удалось открыть окно"_s
        + (noPlatform ? u": "_s + whyNoWindow(environment, platformPlugins(platformsQtTries(environment))) : QString())
        + u'.';
    for (const HeldMessage &m : std::as_const(heldMessages))
        if (!noPlatform || (m.type != QtFatalMsg && qstrcmp(m.category, "qt.qpa.plugin") != 0))
            text +=
                u'\n' + qFormatLogMessage(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
#ifdef Q_OS_WIN // a windowed program has no console to be read on
    MessageBoxW(nullptr, qUtf16Printable(text), qUtf16Printable(QString::fromLocal8Bit(startingProgram)),
                MB_OK | MB_ICONERROR);
#endif
    std::_Exit(EXIT_FAILURE);
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker locker(&heldMessagesLock);
    heldMessages.append({type, context.file, context.function, context.category, context.line, message});
    if (type == QtFatalMsg)
        sayWhyNoWindow();
}

} // namespace

QString whyNoWindow(const QProcessEnvironment &environment, const QMap<QString, QString> &plugins)
{
    QStringList reasons;
    for (const QString &name : platformsQtTries(environment)) {
        const QString error = plugins.value(name);
        if (!plugins.contains(name))
            reasons += u"нет модуля платформы Qt «%1»"_s.arg(name)
                       + (plugins.isEmpty() ? QString() : u" (есть: %1)"_s.arg(plugins.keys().join(u", "_s)));
        else if (!error.isEmpty())
            reasons += u"модуль платформы Qt «%1» не загружается: %2"_s.arg(name, error);
        else if (name == "xcb"_L1 && environment.value(u"DISPLAY"_s).isEmpty())
            reasons += u"нет графического сеанса (не задан дисплей X в DISPLAY)"_s;
        else if (name == "xcb"_L1)
            reasons += u"дисплей X «%1» не отвечает"_s.arg(environment.value(u"DISPLAY"_s));
        else if (name.startsWith("wayland"_L1))
            reasons +=
                u"дисплей Wayland «%1» не отвечает"_s.arg(environment.value(u"WAYLAND_DISPLAY"_s, u"wayland-0"_s));
        else
            reasons += u"модуль платформы Qt «%1» не запустился"_s.arg(name);
    }
    return reasons.isEmpty() ? u"в QT_QPA_PLATFORM не назван модуль платформы Qt"_s : reasons.join(u"; "_s);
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
    for (const HeldMessage &m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
}

} // namespace Vcl
