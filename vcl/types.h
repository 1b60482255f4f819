#pragma once

#include <QObject>
#include <QString>

using String = QString;
using TObject = QObject;
