// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/exception.h"
#include "vcl/types.h"

#include <QMetaObject>
#include <QWidget>

namespace Vcl {

using TComponent = QObject;

class TForm;

// Builds the controls of the form class Form's description into the form.
// vcl_add_form defines it once for each class, so that a form class without
// a description, or with two, fails to link.
template <typename Form>
void buildForm(TForm *form);

// A window built from its form description, which gives its controls, their
// places, texts and start states, and binds each button's OnClick to a
// handler of the form class by the handler's name. A maximum height it sets
// counts the window's frame, as the class library's constraints do; a scroll
// area in it keeps the focused control in view.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TPosition Position MEMBER position_)
    Q_PROPERTY(TFormBorderStyle BorderStyle MEMBER borderStyle_)
    Q_PROPERTY(TBorderIcons BorderIcons READ borderIcons WRITE setBorderIcons)

public:
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)
    enum TFormBorderStyle { bsSizeable, bsSingle };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    // Closes the window; closing the application's main form ends the
    // application's event loop.
    void Close() { close(); }

Q_SIGNALS:
    // The window has been closed, by Close or by the window system.
    void Closed();

public:
    TBorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }

protected:
    explicit TForm(TComponent *Owner);

    // Builds the description with `setupUi`, before the most derived class
    // `formClass` binds its members: its public slots, its own or inherited,
    // are the handlers the buttons call. Throws Exception when the
    // description names a handler the class lacks. TFormOf calls it.
    void build(void (*setupUi)(TForm *form), const QMetaObject &formClass);

    // The control of the description with this name, for a form class to
    // bind its members to. Throws Exception when there is none of this kind.
    template <typename Control>
    Control *Published(const char *name) const
    {
        if (Control *control = findChild<Control *>(QString::fromLatin1(name)))
            return control;
        missingControl(name, Control::staticMetaObject.className());
    }

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    [[noreturn]] void missingControl(const char *name, const char *kind) const;
    void applyBorder();

    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    int heldHeight_ = 0; // outer height, frame included, held fixed; 0 for none
    bool shown_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

// The base of the form class `Form`: `class TCalc : public TFormOf<TCalc>`.
// A form class that derives from another form class names it as `Base`
// (`TFormOf<TShop, TCalc>`); that one then has a protected constructor of
// the same shape as TForm's.
template <typename Form, typename Base = TForm>
class TFormOf : public Base
{
protected:
    explicit TFormOf(TComponent *Owner) : Base(Owner) { this->build(&buildForm<Form>, Form::staticMetaObject); }
};

} // namespace Vcl
