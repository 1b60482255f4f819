#include "application.h"

#include "style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMutex>
#include <QResource>
#include <QSpacerItem>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

TApplication *Application = nullptr;

namespace {

// What the toolkit says while it starts, held back: said after all if it
// starts, replaced by one line of our own if it cannot open a window.
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};
QtMessageHandler toolkitHandler = nullptr;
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

// What a screen reader announces: a form as a window titled as it is, a
// panel as a pane of the window rather than a frame of its own.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == "TForm"_L1)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == "TPanel"_L1)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

// The program's icon, from the square RGBA pictures under :/MAINICON: read
// as they are, they need no image reader, and so none of the toolkit's image
// plug-ins.
QIcon programIcon()
{
    QIcon icon;
    const QDir sizes(u":/MAINICON"_s);
    for (const QString &file : sizes.entryList(QDir::Files)) {
        const QByteArray pixels = QResource(sizes.filePath(file)).uncompressedData();
        int side = 1;
        while (side * side * 4 < pixels.size())
            ++side;
        if (side * side * 4 != pixels.size())
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), side, side, side * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace

TApplication::TApplication(const TProgramInfo &program) : program_(program)
{
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    if (toolkit_)
        QCoreApplication::removeTranslator(&translator_);
    toolkit_.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    static int argc = 1;
    static QByteArray name = program_.name;
    static char *argv[] = {name.data(), nullptr};
    startingProgram = program_.name;
    toolkitHandler = qInstallMessageHandler(holdStartupMessage);
    toolkit_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    heldMessagesLock.lock();
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    heldMessagesLock.unlock();
    for (const HeldMessage &message : held)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);

    QCoreApplication::setApplicationVersion(QString::fromUtf8(program_.version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(program_.desktopFileName));
    // Run ends when the main form closes, not when the last window does.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    if (translator_.load(QLocale(QLocale::Russian, QLocale::Russia), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);

    QApplication::setStyle(new TStyle);
    QAccessible::installFactory(accessibleControl);
    QApplication::setWindowIcon(programIcon());
}

String TApplication::title() const
{
    return QGuiApplication::applicationDisplayName();
}

void TApplication::setTitle(const String &title)
{
    QGuiApplication::setApplicationDisplayName(title);
}

void TApplication::Run()
{
    if (TForm *form = mainForm())
        form->show();
    QApplication::exec();
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

void TApplication::ShowException(const Exception *E)
{
    String message = E->Message;
    if (!message.isEmpty() && message.back() > u'.')
        message += u'.';
    if (!toolkit_) { // nothing to show a box with yet
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, message, QMessageBox::Ok, QApplication::activeWindow());
    // Wide enough for the whole title beside the icon and the buttons that
    // the window system puts in the title bar, which the box cannot measure.
    constexpr int titleBarExtras = 160;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(box.fontMetrics().horizontalAdvance(Title) + titleBarExtras, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}
