#include "form.h"

#include "align.h"
#include "application.h"
#include "controls.h"
#include "form_description.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMetaMethod>
#include <QScreen>
#include <QWindow>

#include <new>

using namespace Qt::StringLiterals;

namespace {

// The class library's standard font, which Windows has and few others.
constexpr auto designFamily = "MS Sans Serif"_L1;

// The design font where it is installed, else the first installed family
// made to its metrics, else the system's own: looked up once, and then named
// directly, which spares the font system a search for a family it does not
// have.
const QString &designFamilySubstitute()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {QString(designFamily), u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s})
            if (installed.contains(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

bool namesDesignFamily(const QFont &font)
{
    return font.resolveMask() & QFont::FamiliesResolved && !font.families().isEmpty()
           && font.families().constFirst() == designFamily;
}

// While a form is built, gives each control whose description names the
// design font the substitute the moment the font is set, before the control
// has measured any text in a family the system lacks and searched its
// fallbacks.
class DesignFontSubstitution : public QObject
{
public:
    DesignFontSubstitution() { QCoreApplication::instance()->installEventFilter(this); }
    ~DesignFontSubstitution() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FontChange || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!namesDesignFamily(widget->font()) || designFamilySubstitute() == designFamily)
            return false;
        QFont font = widget->font();
        font.setFamilies({designFamilySubstitute()});
        widget->setFont(font); // which tells the control of the substitute instead
        return true;
    }
};

// The handler of that name that takes the sender, the most derived first.
QMetaMethod findHandler(const QMetaObject &formClass, const QString &name)
{
    const QByteArray wanted = name.toLatin1();
    for (int i = formClass.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = formClass.method(i);
        if (method.name() == wanted && method.parameterCount() == 1
            && method.parameterMetaType(0) == QMetaType::fromType<TObject *>())
            return method;
    }
    return {};
}

} // namespace

TForm::TForm(TComponent *Owner, const QMetaObject &formClass)
{
    Q_UNUSED(Owner) // the application keeps the forms it creates
    const QString name = QString::fromLatin1(formClass.className()).toUpper();
    const TFormDescription *description = TFormDescription::find(name.toStdString());
    if (!description)
        throw Exception(u"Нет описания формы "_s + name);
    {
        const DesignFontSubstitution substitution;
        description->build(this);
    }
    // Labels size themselves to their text, as the class library's do.
    for (TLabel *label : findChildren<TLabel *>())
        label->adjustSize();
    bindHandlers(formClass);
    applyBorder();
    alignControls(this);
}

void TForm::missingControl(const char *name, const char *kind) const
{
    throw Exception(u"В описании формы "_s + objectName() + u" нет элемента "_s + QString::fromLatin1(name)
                    + u" типа "_s + QString::fromLatin1(kind));
}

void TForm::bindHandlers(const QMetaObject &formClass)
{
    for (TBitBtn *button : findChildren<TBitBtn *>()) {
        if (button->OnClick.isEmpty())
            continue;
        const QMetaMethod handler = findHandler(formClass, button->OnClick);
        if (!handler.isValid())
            throw Exception(u"У формы "_s + QString::fromLatin1(formClass.className()) + u" нет обработчика "_s
                            + button->OnClick + u"(TObject *Sender)"_s);
        const int index = handler.methodIndex();
        connect(button, &QAbstractButton::clicked, this, [this, index, button] { dispatch(index, button); });
    }
}

void TForm::dispatch(int handler, TObject *sender)
{
    // The handler runs through the class's own generated dispatcher rather
    // than the toolkit's, so that an exception from it unwinds only through
    // our frames to the catch below and never through the toolkit's.
    const auto show = [](const String &message) {
        const Exception shown(message);
        Application->ShowException(&shown);
    };
    try {
        void *arguments[] = {nullptr, &sender};
        qt_metacall(QMetaObject::InvokeMetaMethod, handler, arguments);
    } catch (const EAbort &) {
    } catch (const Exception &exception) {
        Application->ShowException(&exception);
    } catch (const std::bad_alloc &) {
        show(u"Недостаточно памяти"_s);
    } catch (const std::exception &) {
        show(u"Внутренняя ошибка программы"_s);
    } catch (...) {
        show(u"Непредвиденная ошибка"_s);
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

QMargins TForm::windowFrame() const
{
    // Asked of the window itself: the widget's own idea of its frame is
    // brought up to date only when the window moves, which a window manager
    // that frames a window where it stands need not make it do.
    const QWindow *window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void TForm::fitToFrame()
{
    // The frame is known only once the window system has put one around the
    // window; without a frame the designed client height and place stand.
    const QMargins frame = windowFrame();
    const int frameHeight = frame.top() + frame.bottom();
    if (frameHeight <= 0)
        return;
    bool changed = !framed_;
    framed_ = true;
    if (heightConstraint_ > 0 && height() != heightConstraint_ - frameHeight) {
        setFixedHeight(heightConstraint_ - frameHeight);
        changed = true;
    }
    if (changed && position_ == poScreenCenter)
        centreOnScreen();
}

void TForm::centreOnScreen()
{
    // Where the window does not fit (a scaled screen), it starts at the free
    // area's edge on that axis, so that its title bar stays within reach.
    const QRect available = screen()->availableGeometry();
    const QMargins frame = windowFrame();
    QRect outer = geometry().marginsAdded(frame);
    outer.moveCenter(available.center());
    if (outer.width() > available.width())
        outer.moveLeft(available.left());
    if (outer.height() > available.height())
        outer.moveTop(available.top());
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        if (position_ == poScreenCenter)
            centreOnScreen();
        // The window system frames the window by the time it exposes it; the
        // window is shown after this event, so its first expose is seen.
        if (heightConstraint_ > 0 || position_ == poScreenCenter)
            windowHandle()->installEventFilter(this);
        shown_ = true;
    }
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm == this)
        Application->Terminate();
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        fitToFrame();
    return QWidget::eventFilter(watched, event);
}
