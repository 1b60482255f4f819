#pragma once

#include "exception.h"
#include "form.h"
#include "property.h"
#include "types.h"

#include <QApplication>
#include <QTranslator>

#include <memory>
#include <vector>

// The program's application object: it starts the toolkit, owns the forms it
// creates (the first is the main form) and runs the event loop until the
// main form is closed.
class TApplication : public QObject
{
    String title() const;
    void setTitle(const String &title);

public:
    TApplication() = default;
    ~TApplication() override { Finalize(); }

    // Starts the toolkit with the program's name alone: the command line
    // has no effect on it. Loads the toolkit's Russian texts where present.
    void Initialize();

    // The application's name as the user sees it, as in message boxes.
    Property<TApplication, String, &TApplication::title, &TApplication::setTitle> Title{this};

    template <typename Form>
    void CreateForm(Form **reference)
    {
        auto form = std::make_unique<Form>(this);
        *reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main form and returns once it is closed.
    void Run();

    // The error box: the message, with a full stop unless it ends with a
    // character sorting at or before one, under the title, with a stop icon.
    void ShowException(const Exception *E);

    // Destroys the forms, then the toolkit. The process's entry point calls
    // it once the program's own entry point has returned.
    void Finalize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadIcon();

    std::unique_ptr<QApplication> toolkit_;
    QTranslator translator_;
    std::vector<std::unique_ptr<TForm>> forms_; // destroyed before the toolkit
};

extern TApplication *const Application;
