#include "startup_messages.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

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

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        const QMutexLocker locker(&heldMessagesLock);
        heldMessages.append({type, context.file, context.line, context.function, context.category, message});
        return;
    }
    // The toolkit gives up only when no platform, and so no display, can be
    // opened; it would abort with a text about reinstalling.
    std::fprintf(stderr, "%s: не удалось открыть окно: нет графического дисплея.\n", startingProgram);
    std::fflush(stderr);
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
