// SPDX-License-Identifier: MIT
// Every character the window shows is drawn, in the face and size its
// control shows it in, as that face's outline has it; where the program
// carries its face, in that face.
#include "estimate/price_list.h"
#include "test_support.h"
#include "ui/calc.h"

#include <QAbstractButton>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

#include <gtest/gtest.h>

using namespace Vcl;

namespace {

// Whether a pixel is ink: darker than mid grey.
bool ink(QRgb pixel)
{
    return qGray(pixel) < 160;
}

QImage canvas(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// How much of the character's outline, as its face holds it, the drawn
// character covers (0 to 1), give or take a device pixel; with the face
// that drew it. A blank or broken glyph covers much less than a hinted one.
struct Drawn {
    double covered = 1;
    QString face;
};

Drawn draw(const QFont &font, QChar character, qreal ratio)
{
    const QString text(character);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || runs.constFirst().glyphIndexes().isEmpty())
        return {0, {}};
    const QGlyphRun &run = runs.constFirst();
    const QRawFont face = run.rawFont();
    QPainterPath outline = face.pathForGlyph(run.glyphIndexes().constFirst());
    const int extent = qCeil(qMax(face.pixelSize(), qreal(8)) * 3);
    const QSize size(extent, extent);
    const QPointF origin(extent / 4, extent * 2 / 3);
    outline.translate(origin);
    if (outline.isEmpty())
        return {1, face.familyName()}; // nothing to draw
    QImage drawn = canvas(size, ratio), expected = canvas(size, ratio);
    {
        QPainter painter(&drawn);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
    }
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline, Qt::black);
    }
    int outlineInk = 0, coveredInk = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (!ink(expected.pixel(x, y)))
                continue;
            ++outlineInk;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = drawn.valid(x + dx, y + dy) && ink(drawn.pixel(x + dx, y + dy));
            coveredInk += near;
        }
    return {outlineInk ? double(coveredInk) / outlineInk : 1, face.familyName()};
}

// What each control shows: its caption, and in the fields and the report
// pane every character a report is made of (a report pasted into a field
// included).
QString shownBy(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QTextEdit *>(control)) {
        QString report = QString::fromUtf8(estimate::totalsFormat.data(), estimate::totalsFormat.size());
        for (const estimate::PriceRow &row : estimate::priceList)
            report += QString::fromUtf8(row.text.data(), row.text.size());
        return report + QStringLiteral("0123456789-");
    }
    return captionOf(control);
}

} // namespace

TEST(Glyphs, EveryCharacterShownIsDrawn)
{
    TCalc form{Application};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const qreal ratio = form.devicePixelRatioF();
    for (const QWidget *control : form.findChildren<QWidget *>()) {
        QString checked;
        for (QChar character : shownBy(control)) {
            if (character.isSpace() || checked.contains(character))
                continue;
            checked += character;
            const Drawn drawn = draw(control->font(), character, ratio);
            EXPECT_GE(drawn.covered, 0.5)
                << control->objectName().toStdString() << ": «" << QString(character).toStdString() << "» in "
                << drawn.face.toStdString() << ' ' << control->font().toString().toStdString() << " at scale " << ratio;
#ifdef CARRIED_FONT_FAMILY
            // In the face the program carries, its subset leaving none out;
            // the status line is in the system's tool-tip font on Windows.
            if (control->font().family() == QStringLiteral(CARRIED_FONT_FAMILY)) {
                EXPECT_EQ(drawn.face, QStringLiteral(CARRIED_FONT_FAMILY))
                        << control->objectName().toStdString() << ": «" << QString(character).toStdString() << "»";
            }
#endif
        }
    }
}
