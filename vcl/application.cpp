#include "application.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QWindow>

#include <cstdio>

#ifndef PROGRAM_NAME
#error "the build names the program: PROGRAM_NAME"
#endif
#ifndef PROGRAM_VERSION
#error "the build gives the program's version: PROGRAM_VERSION"
#endif

namespace {
TApplication application;
} // namespace

TApplication *const Application = &application;

void TApplication::Finalize()
{
    forms_.clear();
    if (toolkit_)
        QCoreApplication::removeTranslator(&translator_);
    toolkit_.reset();
}

void TApplication::Initialize()
{
    static int argc = 1;
    static char name[] = PROGRAM_NAME;
    static char *argv[] = {name, nullptr};
    toolkit_ = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));

    if (translator_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);

    // The class library's standard font is not found outside Windows: take
    // the fonts made to its metrics, then whatever sans the system has.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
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
    if (!forms_.empty()) {
        TForm *mainForm = forms_.front().get();
        mainForm->show();
        // Reading the icon's images costs a scan of the toolkit's image
        // plug-ins: it waits until the window is on the screen.
        mainForm->windowHandle()->installEventFilter(this);
    }
    QApplication::exec();
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        loadIcon();
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::loadIcon()
{
    if (!QApplication::windowIcon().isNull())
        return;
    // The program's icon, in every size it comes in.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/MAINICON"));
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    QApplication::setWindowIcon(icon);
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
    box.exec();
}
