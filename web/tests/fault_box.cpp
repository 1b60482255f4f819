// SPDX-License-Identifier: MIT
// The layer's test form with a handler that fails after writing its line,
// built for the browser: the error box must be shown, and the program must
// go on once it is closed. Says on its output which box it shows with its
// buttons and when the box is gone, the items of a context menu as it
// opens, and what font the controls that take the system's tool-tip font
// get, for the browser test to read.
#include "fixture_forms.h"
#include "vcl/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

using namespace Vcl;

using namespace Qt::StringLiterals;

int Vcl::ProgramMain()
{
    Application->Initialize();
    Application->Title = u"Тревалон"_s;
    TButtons *form = nullptr;
    Application->CreateForm(&form);
    form->afterTheLine = [] { throw Exception(u"Сбой для проверки"_s); };

    // The font the status line takes, which must be the window's.
    const QFont tipFont = QToolTip::font();
    std::printf("tool-tip font: %s, %g pt\n", qUtf8Printable(tipFont.family()), tipFont.pointSizeF());
    auto *watch = new QTimer(QCoreApplication::instance());
    QObject::connect(watch, &QTimer::timeout, [showing = false, menuShown = false]() mutable {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && !showing) {
            std::printf("error box: %s | %s\n", qUtf8Printable(box->windowTitle()), qUtf8Printable(box->text()));
            QStringList buttons;
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            std::printf("error box buttons: %s\n", qUtf8Printable(buttons.join(u" | "_s)));
            showing = true;
        } else if (!box && showing) {
            std::printf("error box closed\n");
            showing = false;
        }
        const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->isVisible() && !menuShown) {
            QStringList items;
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    items << action->text().section(u'\t', 0, 0); // without the shortcut
            std::printf("menu: %s\n", qUtf8Printable(items.join(u" | "_s)));
        }
        menuShown = menu && menu->isVisible();
        std::fflush(stdout);
    });
    watch->start(50);
    Application->Run();
    return 0;
}
