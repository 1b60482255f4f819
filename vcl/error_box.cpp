#include "error_box.h"

#include "exception.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

// The toolkit's message box, which fixes its own size whenever it is shown
// or laid out again, allowing for its title only a little room. Once it
// has, this one widens itself to the whole title beside the icon and the
// buttons that the window system puts in the title bar, which the box
// cannot measure.
class ErrorBox : public QMessageBox
{
public:
    ErrorBox(const String &title, const String &message)
        : QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, QApplication::activeWindow())
    {
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            fitTitle();
        return handled;
    }

    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        fitTitle();
    }

private:
    void fitTitle()
    {
        constexpr int titleBarExtras = 160;
        const int wanted = fontMetrics().horizontalAdvance(windowTitle()) + titleBarExtras;
        if (width() < wanted)
            setFixedWidth(wanted);
    }
};

} // namespace

void showErrorBox(const Exception &exception)
{
    String message = exception.Message;
    if (!message.isEmpty() && message.back() > u'.')
        message += u'.';
    if (!QApplication::instance()) { // nothing to show a box with yet
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    auto *box = new ErrorBox(QGuiApplication::applicationDisplayName(), message);
#ifdef Q_OS_WASM
    // A browser's page cannot wait inside a handler: the box is shown
    // modal, and the handler's caller goes on while it is open.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
#else
    const std::unique_ptr<QMessageBox> owned(box);
    box->exec();
#endif
}
