// SPDX-License-Identifier: MIT
#include "vcl/program_icon.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>

using namespace Qt::StringLiterals;

namespace Vcl {

QIcon programIcon()
{
    QIcon icon;
    const QDir sizes(u":/MAINICON"_s);
    for (const QString &file : sizes.entryList(QDir::Files)) {
        const QByteArray pixels = QResource(sizes.filePath(file)).uncompressedData();
        int side = 1;
        while (side * side * 4 < pixels.size())
            ++side;
        if (side * side * 4 != pixels.size())
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), side, side, side * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace Vcl
