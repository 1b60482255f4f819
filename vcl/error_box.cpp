// SPDX-License-Identifier: MIT
#include "vcl/error_box.h"

#include "vcl/exception.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <cstdio>
#include <memory>

namespace Vcl {

namespace {

// Qt's message box sizes itself to its layout, and allows its title only a
// little room beside the window system's icon and buttons in the title bar:
// its layout is asked for the width of the whole title besides them, once.
void makeRoomForTheTitle(QMessageBox *box)
{
    const int wanted = box->fontMetrics().horizontalAdvance(box->windowTitle()) + errorBoxTitleBarExtras;
    auto *spacer = new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) // a row of its own below the rest
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        box->layout()->addItem(spacer);
}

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
    auto *box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                                QMessageBox::Ok, QApplication::activeWindow());
    makeRoomForTheTitle(box);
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

} // namespace Vcl
