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
class TButtons : public TFormOf<TButtons, TButtonsBase>
{
    Q_OBJECT
public:
    explicit TButtons(TComponent *Owner) : TFormOf(Owner) {}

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
class TNoHandler : public TFormOf<TNoHandler>
{
    Q_OBJECT
public:
    explicit TNoHandler(TComponent *Owner) : TFormOf(Owner) {}
};

// Its description names a handler that does not take the sender.
class TWrongHandler : public TFormOf<TWrongHandler>
{
    Q_OBJECT
public:
    explicit TWrongHandler(TComponent *Owner) : TFormOf(Owner) {}

public Q_SLOTS:
    void TakesNothing() {}
};

// Binds a control that its description lacks.
class TMissingControl : public TFormOf<TMissingControl>
{
    Q_OBJECT
public:
    explicit TMissingControl(TComponent *Owner) : TFormOf(Owner) {}

    TRichEdit *const Pane = Published<TRichEdit>("Pane");
};

// Has no description at all.
class TUndescribed : public TFormOf<TUndescribed>
{
    Q_OBJECT
public:
    explicit TUndescribed(TComponent *Owner) : TFormOf(Owner) {}
};

// One button, bound by the test to methods that are not handlers: a signal,
// slots the class keeps to itself, an invokable method; and one that is.
class TNotHandlers : public TFormOf<TNotHandlers>
{
    Q_OBJECT
public:
    explicit TNotHandlers(TComponent *Owner) : TFormOf(Owner) {}

    TBitBtn *const Button = Published<TBitBtn>("Button");

    Q_INVOKABLE void Invokable(TObject *) {}

Q_SIGNALS:
    void Signal(TObject *Sender);

public Q_SLOTS:
    void PublicSlot(TObject *) {}

protected Q_SLOTS:
    void ProtectedSlot(TObject *) {}

private Q_SLOTS:
    void PrivateSlot(TObject *) {}
};

// A framed panel filling the form, and in it two panels along its top (the
// lower one described first), one along its bottom, a pane filling the rest
// and a button that keeps its place: all 4 pixels inside the panel.
class TAligned : public TFormOf<TAligned>
{
    Q_OBJECT
public:
    explicit TAligned(TComponent *Owner) : TFormOf(Owner) {}

    TPanel *const Frame = Published<TPanel>("Frame");
    TPanel *const Upper = Published<TPanel>("Upper");
    TPanel *const Lower = Published<TPanel>("Lower");
    TRichEdit *const Pane = Published<TRichEdit>("Pane");
    TPanel *const Foot = Published<TPanel>("Foot");
    TBitBtn *const Free = Published<TBitBtn>("Free");
};
