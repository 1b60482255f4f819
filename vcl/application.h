// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/exception.h"
#include "vcl/property.h"
#include "vcl/types.h"

#include <QApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Vcl {

class TForm;

// What the program tells Qt about itself.
struct TProgramInfo {
    const char *name;            // the executable's name: the window class on X11
    const char *version;         // as the version information gives it, "1.0.0.0"
    const char *desktopFileName; // the id of its desktop entry: the app id on Wayland
};

// The program's application object: it starts Qt, owns the forms it
// creates (the first is the main form) and runs the event loop until the
// main form is closed. The process's entry point owns it, from before the
// program's start-up to after Qt is gone.
class TApplication : public QObject
{
    String title() const;
    void setTitle(const String &title);
    TForm *mainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

public:
    explicit TApplication(const TProgramInfo &program);
    ~TApplication() override;
    TApplication(const TApplication &) = delete;

    // Starts Qt with the program's name alone: the command line
    // has no effect on it. Loads Qt's Russian texts where present.
    // Without a display to open a window on, says so and ends the process.
    void Initialize();

    // The application's name as the user sees it, as in message boxes.
    Property<TApplication, String, &TApplication::title, &TApplication::setTitle> Title{this};

    // The first form created; closing it ends Run.
    Property<TApplication, TForm *, &TApplication::mainForm> MainForm{this};

    template <typename Form>
    void CreateForm(Form **reference)
    {
        // The reference is set only once the application holds the form.
        forms_.push_back(std::make_unique<Form>(this));
        *reference = static_cast<Form *>(forms_.back().get());
    }

    // Shows the main form and returns once it is closed, whatever other
    // windows are still open.
    void Run();

    // Ends Run's event loop.
    void Terminate();

    // The error box: the message, with a full stop unless it ends with a
    // character sorting at or before one, under the title, with a stop icon.
    void ShowException(const Exception *E);

private:
    const TProgramInfo program_;
    std::unique_ptr<QApplication> toolkit_;
    QTranslator translator_;
    std::vector<std::unique_ptr<TForm>> forms_; // destroyed before Qt
};

// The application object, while the process's entry point holds it.
extern TApplication *Application;

// The program's own start-up, which the process's entry point calls with the
// application object in place; its result is the process's exit code.
int ProgramMain();

// The program's name, version and desktop entry, which it defines.
extern const TProgramInfo Program;

} // namespace Vcl
