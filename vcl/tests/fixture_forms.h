#pragma once

// Small forms of the tests' own, each built from its description in forms/.
#include "application.h"
#include "controls.h"
#include "form.h"

#include <functional>

// Declares the handler that TButtons inherits.
class TButtonsBase : public TForm
{
    Q_OBJECT
public:
    int baseClicks = 0;

    int baseRedeclaredClicks = 0;

public Q_SLOTS:
    void BaseClick(TObject *) { ++baseClicks; }
    void RedeclaredClick(TObject *) { ++baseRedeclaredClicks; }

protected:
    TButtonsBase(TComponent *Owner, const QMetaObject &formClass) : TForm(Owner, formClass) {}
};

// A pane and three buttons: "Own" writes a line into the pane, then does
// whatever the test asks; "Inherited" calls the base class's handler;
// "Redeclared" calls this class's handler of a name the base also has.
class TButtons : public TButtonsBase
{
    Q_OBJECT
public:
    explicit TButtons(TComponent *Owner) : TButtonsBase(Owner, staticMetaObject) {}

    TRichEdit *const Pane = Published<TRichEdit>("Pane");
    TBitBtn *const Own = Published<TBitBtn>("Own");
    TBitBtn *const Inherited = Published<TBitBtn>("Inherited");
    TBitBtn *const Redeclared = Published<TBitBtn>("Redeclared");
    std::function<void()> afterTheLine = [] {};
    int redeclaredClicks = 0;

public Q_SLOTS:
    // Hides the base class's handler of the same name, which the button
    // must then not call.
    void RedeclaredClick(TObject *) { ++redeclaredClicks; }

    void OwnClick(TObject *)
    {
        Pane->Lines->Add(QStringLiteral("написано до сбоя"));
        afterTheLine();
    }
};

// Its description names a handler it does not have.
class TNoHandler : public TForm
{
    Q_OBJECT
public:
    explicit TNoHandler(TComponent *Owner) : TForm(Owner, staticMetaObject) {}
};

// Its description names a handler that does not take the sender.
class TWrongHandler : public TForm
{
    Q_OBJECT
public:
    explicit TWrongHandler(TComponent *Owner) : TForm(Owner, staticMetaObject) {}

public Q_SLOTS:
    void TakesNothing() {}
};

// Binds a control that its description lacks.
class TMissingControl : public TForm
{
    Q_OBJECT
public:
    explicit TMissingControl(TComponent *Owner) : TForm(Owner, staticMetaObject) {}

    TRichEdit *const Pane = Published<TRichEdit>("Pane");
};

// Has no description at all.
class TUndescribed : public TForm
{
    Q_OBJECT
public:
    explicit TUndescribed(TComponent *Owner) : TForm(Owner, staticMetaObject) {}
};
