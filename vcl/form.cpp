#include "form.h"

#include "align.h"
#include "auto_scroll.h"
#include "controls.h"
#include "design_font.h"
#include "form_description.h"
#include "handlers.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

TForm::TForm(TComponent *Owner, const QMetaObject &formClass)
{
    Q_UNUSED(Owner) // the application keeps the forms it creates
    const QString name = QString::fromLatin1(formClass.className()).toUpper();
    const TFormDescription *description = TFormDescription::find(name.toStdString());
    if (!description)
        throw Exception(u"Нет описания формы "_s + name);
    {
        const DesignFonts fonts;
        description->build(this);
    }
    // Labels size themselves to their text, as the class library's do.
    for (TLabel *label : findChildren<TLabel *>())
        label->adjustSize();
    bindHandlers(this, formClass);
    applyBorder();
    alignControls(this);
    new AutoScroll(this);
}

void TForm::missingControl(const char *name, const char *kind) const
{
    throw Exception(u"В описании формы "_s + objectName() + u" нет элемента "_s + QString::fromLatin1(name)
                    + u" типа "_s + QString::fromLatin1(kind));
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
    // A fixed size alone still gets a sizing border on Windows, which the
    // window system then lets the user drag; this hint gives a thin one.
    if (borderStyle_ == bsSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    if (borderStyle_ == bsSingle)
        setFixedSize(size());
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        if (heightConstraint_ > 0 || position_ == poScreenCenter)
            new WindowPlacement(this, heightConstraint_, position_ == poScreenCenter);
        // In a browser the toolkit itself shows a window filling its canvas,
        // which the page sizes to the window: no state to decline there.
        if (borderStyle_ == bsSingle && QGuiApplication::platformName() != "wasm"_L1)
            new NormalStateKeeper(this);
        shown_ = true;
    }
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT Closed();
}
