// SPDX-License-Identifier: MIT
#include "vcl/application.h"

#include "vcl/accessibility.h"
#include "vcl/design_font.h"
#include "vcl/error_box.h"
#include "vcl/form.h"
#include "vcl/program_icon.h"
#include "vcl/startup_messages.h"
#include "vcl/style.h"

#include <QLocale>
#include <QTimer>

#ifdef Q_OS_WASM
#include <emscripten.h>

#include <cstdlib>
#endif

using namespace Qt::StringLiterals;

namespace Vcl {

TApplication *Application = nullptr;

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
    {
        const StartupMessages held(program_.name);
        toolkit_ = std::make_unique<QApplication>(argc, argv);
    }

    QCoreApplication::setApplicationVersion(QString::fromUtf8(program_.version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(program_.desktopFileName));
    // Run ends when the main form closes, not when the last window does.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Qt's own texts in Russian, whatever the system's language, from the
    // layer's catalogue in the resources (vcl/qt_ru.ts).
    if (translator_.load(u"qt_ru"_s, u":/translations"_s))
        QCoreApplication::installTranslator(&translator_);

    QApplication::setStyle(new TStyle);
    registerCarriedFonts();
    installAccessibleControls();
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
    if (TForm *form = mainForm()) {
        connect(form, &TForm::Closed, this, &TApplication::Terminate, Qt::UniqueConnection);
        form->show();
    }
    QApplication::exec();
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
#ifdef Q_OS_WASM
    // In a browser Qt's loop never returns for the program to end:
    // it ends here, once this event is handled, and its page hears of it.
    QTimer::singleShot(0, [] { emscripten_force_exit(EXIT_SUCCESS); });
#endif
}

void TApplication::ShowException(const Exception *E)
{
    showErrorBox(*E);
}

} // namespace Vcl
