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
    // Qt leaves the title 50 pixels beside it, fewer than a title bar's icon
    // and three buttons take: a short message would clip it.
    const int titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle()) + errorBoxTitleBarExtras;
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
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
