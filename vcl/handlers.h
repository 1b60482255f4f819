// SPDX-License-Identifier: MIT
#pragma once

class QMetaObject;

namespace Vcl {

class TForm;

// Binds each button of the form whose OnClick names a handler to the form
// class's handler of that name: a public slot taking the sender
// (TObject *), the most derived one, looked up once, here. A click calls it
// so that an exception from it is shown in the error box, or dropped for
// EAbort, before it can reach Qt's event loop. Throws Exception when
// the form class has no such handler.
void bindHandlers(TForm *form, const QMetaObject &formClass);

} // namespace Vcl
