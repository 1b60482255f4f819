// SPDX-License-Identifier: MIT
#pragma once

// Small forms of the tests' own, each built from its description in forms/.
#include "vcl/application.h"
#include "vcl/controls.h"
#include "vcl/form.h"

#include <functional>

// Declares the handler that TButtons inherits.
class TButtonsBase : public Vcl::TForm
{
    Q_OBJECT
public:
    int baseClicks = 0;

    int baseRedeclaredClicks = 0;

public Q_SLOTS:
    void BaseClick(Vcl::TObject *) { ++baseClicks; }
    void RedeclaredClick(Vcl::TObject *) { ++baseRedeclaredClicks; }

protected:
    explicit TButtonsBase(Vcl::TComponent *Owner) : TForm(Owner) {}
};

// A pane and three buttons: "Own" writes a line into the pane, then does
// whatever the test asks; "Inherited" calls the base class's handler;
// "Redeclared" calls this class's handler of a name the base also has.
class TButtons : public Vcl::TFormOf<TButtons, TButtonsBase>
{
    Q_OBJECT
public:
    explicit TButtons(Vcl::TComponent *Owner) : TFormOf(Owner) {}

    Vcl::TRichEdit *const Pane = Published<Vcl::TRichEdit>("Pane");
    Vcl::TBitBtn *const Own = Published<Vcl::TBitBtn>("Own");
    Vcl::TBitBtn *const Inherited = Published<Vcl::TBitBtn>("Inherited");
    Vcl::TBitBtn *const Redeclared = Published<Vcl::TBitBtn>("Redeclared");
    std::function<void()> afterTheLine = [] {};
    int redeclaredClicks = 0;

public Q_SLOTS:
    // Hides the base class's handler of the same name, which the button
    // must then not call.
    void RedeclaredClick(Vcl::TObject *) { ++redeclaredClicks; }

    void OwnClick(Vcl::TObject *)
    {
        Pane->Lines->Add(QStringLiteral("написано до сбоя"));
        afterTheLine();
    }
};

// Its description names a handler it does not have.
class TNoHandler : public Vcl::TFormOf<TNoHandler>
{
    Q_OBJECT
public:
    explicit TNoHandler(Vcl::TComponent *Owner) : TFormOf(Owner) {}
};

// Its description names a handler that does not take the sender.
class TWrongHandler : public Vcl::TFormOf<TWrongHandler>
{
    Q_OBJECT
public:
    explicit TWrongHandler(Vcl::TComponent *Owner) : TFormOf(Owner) {}

public Q_SLOTS:
    void TakesNothing() {}
};

// Binds a control that its description lacks.
class TMissingControl : public Vcl::TFormOf<TMissingControl>
{
    Q_OBJECT
public:
    explicit TMissingControl(Vcl::TComponent *Owner) : TFormOf(Owner) {}

    Vcl::TRichEdit *const Pane = Published<Vcl::TRichEdit>("Pane");
};

// One button, bound by the test to methods that are not handlers: a signal,
// slots the class keeps to itself, an invokable method; and one that is.
class TNotHandlers : public Vcl::TFormOf<TNotHandlers>
{
    Q_OBJECT
public:
    explicit TNotHandlers(Vcl::TComponent *Owner) : TFormOf(Owner) {}

    Vcl::TBitBtn *const Button = Published<Vcl::TBitBtn>("Button");

    Q_INVOKABLE void Invokable(Vcl::TObject *) {}

Q_SIGNALS:
    void Signal(Vcl::TObject *Sender);

public Q_SLOTS:
    void PublicSlot(Vcl::TObject *) {}

protected Q_SLOTS:
    void ProtectedSlot(Vcl::TObject *) {}

private Q_SLOTS:
    void PrivateSlot(Vcl::TObject *) {}
};
