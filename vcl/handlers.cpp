#include "handlers.h"

#include "controls.h"
#include "error_box.h"
#include "exception.h"
#include "form.h"

#include <QMetaMethod>

#include <new>

using namespace Qt::StringLiterals;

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

void dispatch(TForm *form, int handler, TObject *sender)
{
    // The handler runs through the class's own generated dispatcher rather
    // than the toolkit's, so that an exception from it unwinds only through
    // our frames to the catch below and never through the toolkit's.
    try {
        void *arguments[] = {nullptr, &sender};
        form->qt_metacall(QMetaObject::InvokeMetaMethod, handler, arguments);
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
        const int index = handler.methodIndex();
        QObject::connect(button, &QAbstractButton::clicked, form,
                         [form, index, button] { dispatch(form, index, button); });
    }
}
