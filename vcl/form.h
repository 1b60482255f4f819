#pragma once

#include "exception.h"
#include "types.h"

#include <QMetaObject>
#include <QWidget>

using TComponent = QObject;

// A window built from its form description: the description stored as the
// resource ":/forms/<CLASS NAME IN CAPITALS>" (a Qt Designer form) gives its
// controls, their places, texts and start states, and binds each button's
// OnClick to a handler of the form class by the handler's name.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TPosition Position MEMBER position_)
    Q_PROPERTY(TFormBorderStyle BorderStyle MEMBER borderStyle_)
    Q_PROPERTY(TBorderIcons BorderIcons READ borderIcons WRITE setBorderIcons)
    Q_PROPERTY(int HeightConstraint MEMBER heightConstraint_)

public:
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)
    enum TFormBorderStyle { bsSizeable, bsSingle };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    void Close() { close(); }

    TBorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }

protected:
    // `formClass` names the description to load: the class deriving from
    // this one, whose own construction has not begun yet. Throws Exception
    // when the description is missing or names a handler the class lacks.
    TForm(TComponent *Owner, const QMetaObject &formClass);

    // The control of the description with this name, for a form class to
    // bind its members to. Throws Exception when there is none of this kind.
    template <typename Control>
    Control *Published(const char *name) const
    {
        if (Control *control = findChild<Control *>(QString::fromLatin1(name)))
            return control;
        missingControl(name, Control::staticMetaObject.className());
    }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[noreturn]] void missingControl(const char *name, const char *kind) const;
    void bindHandlers(const QMetaObject &formClass);
    void dispatch(const QString &handler, TObject *sender);
    void applyBorder();
    void holdOuterHeight();
    void centreOnScreen();

    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    int heightConstraint_ = 0; // outer height, frame included, held fixed; 0 for none
    bool shown_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)
