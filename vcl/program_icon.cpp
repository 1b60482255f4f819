// SPDX-License-Identifier: MIT
#include "vcl/program_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace Vcl {

QIcon programIcon()
{
    QIcon icon;
    const QDir sizes(u":/MAINICON"_s);
    for (const QString &file : sizes.entryList(QDir::Files)) {
        // Named as PNG and not guessed: a guess asks every image-format
        // plug-in, which loads them all; PNG is read by Qt Gui itself.
        QImageReader reader(sizes.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace Vcl
