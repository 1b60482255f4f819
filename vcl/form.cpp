#include "form.h"

#include "application.h"
#include "controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QScreen>
#include <QUiLoader>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Builds the form's controls as the layer's classes into the form itself,
// which stands for the description's top-level widget.
class FormLoader : public QUiLoader
{
public:
    explicit FormLoader(TForm *form) : form_(form) {}

    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (!parent)
            return form_;
        using Make = QWidget *(*)(QWidget *);
        static const QHash<QString, Make> controls = {
            {QStringLiteral("TGroupBox"), [](QWidget *p) -> QWidget * { return new TGroupBox(p); }},
            {QStringLiteral("TPanel"), [](QWidget *p) -> QWidget * { return new TPanel(p); }},
            {QStringLiteral("TLabel"), [](QWidget *p) -> QWidget * { return new TLabel(p); }},
            {QStringLiteral("TCheckBox"), [](QWidget *p) -> QWidget * { return new TCheckBox(p); }},
            {QStringLiteral("TRadioButton"), [](QWidget *p) -> QWidget * { return new TRadioButton(p); }},
            {QStringLiteral("TEdit"), [](QWidget *p) -> QWidget * { return new TEdit(p); }},
            {QStringLiteral("TBitBtn"), [](QWidget *p) -> QWidget * { return new TBitBtn(p); }},
            {QStringLiteral("TRichEdit"), [](QWidget *p) -> QWidget * { return new TRichEdit(p); }},
            {QStringLiteral("TStatusBar"), [](QWidget *p) -> QWidget * { return new TStatusBar(p); }},
        };
        if (const Make make = controls.value(className))
            return make(parent);
        return QUiLoader::createWidget(className, parent, name);
    }

private:
    TForm *const form_;
};

// The handler of that name taking the sender, most derived class first.
int handlerIndex(const QMetaObject &formClass, const QString &name)
{
    const QByteArray wanted = name.toLatin1();
    for (int i = formClass.methodCount() - 1; i >= formClass.methodOffset(); --i) {
        const QMetaMethod method = formClass.method(i);
        if (method.name() == wanted && method.parameterCount() == 1)
            return i;
    }
    return -1;
}

} // namespace

TForm::TForm(TComponent *Owner, const QMetaObject &formClass)
{
    Q_UNUSED(Owner) // the application keeps the forms it creates
    const QString resource = u":/forms/"_s + QString::fromLatin1(formClass.className()).toUpper();
    QFile description(resource);
    if (!description.open(QIODevice::ReadOnly))
        throw Exception(u"Нет описания формы "_s + resource);
    // The loader would load every Designer plugin on the system (Qt Quick's
    // among them), though a form is made of the layer's controls alone.
    const QStringList pluginPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    FormLoader loader(this);
    QCoreApplication::setLibraryPaths(pluginPaths);
    if (loader.load(&description) != this)
        throw Exception(u"Описание формы "_s + resource + u" не прочитано: "_s + loader.errorString());
    // Labels size themselves to their text, as the class library's do.
    for (TLabel *label : findChildren<TLabel *>())
        label->adjustSize();
    bindHandlers(formClass);
    applyBorder();
}

void TForm::missingControl(const char *name, const char *kind) const
{
    throw Exception(u"В описании формы "_s + objectName() + u" нет элемента "_s + QString::fromLatin1(name)
                    + u" типа "_s + QString::fromLatin1(kind));
}

void TForm::bindHandlers(const QMetaObject &formClass)
{
    for (TBitBtn *button : findChildren<TBitBtn *>()) {
        const QString handler = button->OnClick;
        if (handler.isEmpty())
            continue;
        if (handlerIndex(formClass, handler) < 0)
            throw Exception(u"У формы "_s + objectName() + u" нет обработчика "_s + handler);
        connect(button, &QAbstractButton::clicked, this, [this, handler, button] { dispatch(handler, button); });
    }
}

void TForm::dispatch(const QString &handler, TObject *sender)
{
    // The handler runs through the class's own generated dispatcher rather
    // than the toolkit's, so that an exception from it unwinds only through
    // our frames to the catch below and never through the toolkit's.
    try {
        const int index = handlerIndex(*metaObject(), handler);
        void *arguments[] = {nullptr, &sender};
        qt_metacall(QMetaObject::InvokeMetaMethod, index, arguments);
    } catch (const EAbort &) {
    } catch (const Exception &exception) {
        Application->ShowException(&exception);
    } catch (const std::exception &exception) {
        const Exception shown(QString::fromLocal8Bit(exception.what()));
        Application->ShowException(&shown);
    } catch (...) {
        const Exception shown(u"Непредвиденная ошибка"_s);
        Application->ShowException(&shown);
    }
}

void TForm::applyBorder()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_ & biMaximize && borderStyle_ == bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (borderStyle_ == bsSingle)
        setFixedSize(size());
}

void TForm::holdOuterHeight()
{
    // The frame is known only once the window system has put one around the
    // window; without a frame the designed client height stands.
    const int frame = frameGeometry().height() - height();
    if (heightConstraint_ > 0 && frame > 0 && height() != heightConstraint_ - frame) {
        setFixedHeight(heightConstraint_ - frame);
        if (position_ == poScreenCenter)
            centreOnScreen();
    }
}

void TForm::centreOnScreen()
{
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        if (position_ == poScreenCenter)
            centreOnScreen();
        // The window system frames the window by the time it shows it.
        if (heightConstraint_ > 0)
            windowHandle()->installEventFilter(this);
        shown_ = true;
    }
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        holdOuterHeight();
    return QWidget::eventFilter(watched, event);
}
