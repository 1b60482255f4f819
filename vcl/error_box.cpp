#include "error_box.h"

#include "exception.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <cstdio>
#include <memory>

void showErrorBox(const Exception &exception)
{
    String message = exception.Message;
    if (!message.isEmpty() && message.back() > u'.')
        message += u'.';
    if (!QApplication::instance()) { // nothing to show a box with yet
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    const String title = QGuiApplication::applicationDisplayName();
    auto *box = new QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, QApplication::activeWindow());
    // Wide enough for the whole title beside the icon and the buttons that
    // the window system puts in the title bar, which the box cannot measure.
    constexpr int titleBarExtras = 160;
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(box->fontMetrics().horizontalAdvance(title) + titleBarExtras, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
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
