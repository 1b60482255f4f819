// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace Vcl {

// The program's icon, from the pictures under :/MAINICON, one a size.
QIcon programIcon();

} // namespace Vcl
