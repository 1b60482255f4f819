// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

namespace Vcl {

using String = QString;
using TObject = QObject;

} // namespace Vcl
