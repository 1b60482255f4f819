#include "startup_messages.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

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
QMutex heldMessagesLock; // the toolkit's own threads may speak while it starts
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

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker locker(&heldMessagesLock);
    heldMessages.append({type, context.file, context.line, context.function, context.category, message});
    if (type != QtFatalMsg)
        return;
    // The toolkit gives up when none of its platform plug-ins can open a
    // window, and would abort. Our own line first, then what the toolkit
    // said on the way, which names the plug-in, the display and what is
    // available.
    QString text = QString::fromLocal8Bit(startingProgram) + u": не удалось открыть окно."_s;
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
