// SPDX-License-Identifier: MIT
#include "vcl/startup_messages.h"

#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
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

QString formatted(const HeldMessage &message)
{
    return qFormatLogMessage(
        message.type, QMessageLogContext(message.file, message.line, message.function, message.category), message.text);
}

// Tells the user where a windowed program has no console to speak on.
void showFailure([[maybe_unused]] const QString &text)
{
#ifdef Q_OS_WIN
    MessageBoxW(nullptr, qUtf16Printable(text), qUtf16Printable(QString::fromLocal8Bit(startingProgram)),
                MB_OK | MB_ICONERROR);
#endif
}

// What failed, in the user's words, worked out from what Qt said as
// it tried each platform plug-in in turn: the name of one it has not got
// (with those it has), or why one it has could not start, where the plug-in
// says so (no display, or one that does not answer). Whatever it said that
// tells no more than that, or misleads (that reinstalling may help), is
// dropped from `held`; the rest is left to be said after.
QString whatFailed(QList<HeldMessage> &held)
{
    static const QRegularExpression missingPlugin(uR"re(^Could not find the Qt platform plugin "([^"]*)")re"_s);
    static const QRegularExpression failedPlugin(uR"re(^Could not load the Qt platform plugin "([^"]*)")re"_s);
    static const QRegularExpression noX11Display(u"^could not connect to display ?(.*)$"_s);
    static const QRegularExpression noWaylandDisplay(u"^Failed to create wl_display"_s);
    // Said by Qt 6.5 and later whenever its X11 plug-in fails, after what
    // the plug-in said, whatever the cause: kept only where it said nothing.
    static const QRegularExpression xcbCursorHint(u"xcb-cursor0 .*is needed to load the Qt xcb platform plugin"_s);
    static const QRegularExpression available(u"Available platform plugins are: ([^\n]*)\\."_s);
    QStringList reasons;
    QString pluginsThere;
    QString pluginSaid;       // why the plug-in being tried could not start
    QList<qsizetype> missing; // the reasons that name a plug-in not there
    QList<HeldMessage> left;
    for (const HeldMessage &message : std::as_const(held)) {
        QRegularExpressionMatch match;
        if ((match = missingPlugin.match(message.text)).hasMatch()) {
            reasons += u"нет модуля платформы Qt «%1»"_s.arg(match.captured(1));
            missing.append(reasons.size() - 1);
        } else if ((match = failedPlugin.match(message.text)).hasMatch()) {
            reasons +=
                pluginSaid.isEmpty() ? u"модуль платформы Qt «%1» не запустился"_s.arg(match.captured(1)) : pluginSaid;
        } else if ((match = noX11Display.match(message.text)).hasMatch()) {
            const QString display = match.captured(1).trimmed();
            pluginSaid = display.isEmpty() ? u"нет графического сеанса (не задан дисплей X в DISPLAY)"_s
                                           : u"дисплей X «%1» не отвечает"_s.arg(display);
            continue;
        } else if (noWaylandDisplay.match(message.text).hasMatch()) {
            // The plug-in names no display: the one it connects to by default.
            pluginSaid =
                u"дисплей Wayland «%1» не отвечает"_s.arg(qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s));
            continue;
        } else if (xcbCursorHint.match(message.text).hasMatch()) {
            if (pluginSaid.isEmpty())
                left.append(message);
            continue;
        } else if (message.type == QtFatalMsg && (match = available.match(message.text)).hasMatch()) {
            pluginsThere = match.captured(1);
        } else {
            left.append(message);
            continue;
        }
        pluginSaid.clear();
    }
    if (!pluginSaid.isEmpty())
        reasons += pluginSaid;
    if (reasons.isEmpty()) // not a failure we can tell of: all Qt said
        return {};
    held = left;
    if (!pluginsThere.isEmpty())
        for (const qsizetype reason : std::as_const(missing))
            reasons[reason] += u" (есть: "_s + pluginsThere + u')';
    return reasons.join(u"; "_s);
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker locker(&heldMessagesLock);
    heldMessages.append({type, context.file, context.line, context.function, context.category, message});
    if (type != QtFatalMsg)
        return;
    // Qt gives up when none of its platform plug-ins can open a
    // window, and would abort. Our own line first, which says what failed,
    // then whatever else Qt said on the way.
    const QString failed = whatFailed(heldMessages);
    QString text = QString::fromLocal8Bit(startingProgram) + u": не удалось открыть окно"_s
                   + (failed.isEmpty() ? QString() : u": "_s + failed) + u'.';
    for (const HeldMessage &held : std::as_const(heldMessages))
        text += u'\n' + formatted(held);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    showFailure(text);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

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
