// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace Vcl {

// The program's icon, from the square RGBA pictures under :/MAINICON: read
// as they are, they need no image reader, and so none of Qt's image
// plug-ins.
QIcon programIcon();

} // namespace Vcl
