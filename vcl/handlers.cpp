// SPDX-License-Identifier: MIT
#include "vcl/handlers.h"

#include "vcl/controls.h"
#include "vcl/error_box.h"
#include "vcl/exception.h"
#include "vcl/form.h"

#include <QMetaMethod>

#include <new>

using namespace Qt::StringLiterals;

namespace Vcl {

namespace {

// The public slot of that name that takes the sender, the most derived
// first. Signals, and slots the class keeps to itself, are no handlers.
QMetaMethod findHandler(const QMetaObject &formClass, const QString &name)
{
    const QByteArray wanted = name.toLatin1();
    for (int i = formClass.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = formClass.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public
            && method.name() == wanted && method.parameterCount() == 1
            && method.parameterMetaType(0) == QMetaType::fromType<TObject *>())
            return method;
    }
    return {};
}

// Calls the handler directly, inside this function, so that an exception
// from it ends here and never reaches the event loop.
void dispatch(TForm *form, const QMetaMethod &handler, TObject *sender)
{
    try {
        handler.invoke(form, Qt::DirectConnection, Q_ARG(TObject *, sender));
    } catch (const EAbort &) {
    } catch (const Exception &exception) {
        showErrorBox(exception);
    } catch (const std::bad_alloc &) {
        showErrorBox(Exception(u"Недостаточно памяти"_s));
    } catch (const std::exception &) {
        showErrorBox(Exception(u"Внутренняя ошибка программы"_s));
    } catch (...) {
        showErrorBox(Exception(u"Непредвиденная ошибка"_s));
    }
}

} // namespace

void bindHandlers(TForm *form, const QMetaObject &formClass)
{
    for (TBitBtn *button : form->findChildren<TBitBtn *>()) {
        if (button->OnClick.isEmpty())
            continue;
        const QMetaMethod handler = findHandler(formClass, button->OnClick);
        if (!handler.isValid())
            throw Exception(u"У формы "_s + QString::fromLatin1(formClass.className()) + u" нет обработчика "_s
                            + button->OnClick + u"(TObject *Sender)"_s);
        QObject::connect(button, &QAbstractButton::clicked, form,
                         [form, handler, button] { dispatch(form, handler, button); });
    }
}

} // namespace Vcl
