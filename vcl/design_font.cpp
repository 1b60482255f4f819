// SPDX-License-Identifier: MIT
#include "vcl/design_font.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <QtMath>

#include <vector>

using namespace Qt::StringLiterals;

namespace Vcl {

namespace {

constexpr auto designFamily = "MS Sans Serif"_L1;
constexpr int designPointSize = 8;
// Pixels per inch at which the class library lays out its forms.
constexpr qreal designResolution = 96;

// The family of the first of the fonts the program carries, once
// registered: the design face wherever it carries one.
QString &carriedFamily()
{
    static QString family;
    return family;
}

// The face the program carries where it carries one, else the design font
// where it is installed, else the first installed of the
// common sans-serif faces whose widths are close to it (Arial's metrics and
// those made to Arial's: no face is made to the design font's own), else the
// system's own: looked up once, and then named directly, which spares the
// font system a search for a family it does not have.
// Windows has the design font only as a bitmap face, which Qt draws
// for the first 256 code points alone, so that every Cyrillic text would fall
// back to another family: there its scalable successor, drawn to the same
// metrics, comes first. A face is taken there only where it draws every
// character of a window's texts at the screen's scale (drawsEveryCharacter),
// as it is or else smoothed: a face whose own table asks for unsmoothed
// text at small sizes loses its thinnest stems ("!", "I") in some renderers.
const QFont &designFace()
{
    static const QFont face = [] {
        if (!carriedFamily().isEmpty())
            return QFont(carriedFamily());
        const QStringList installed = QFontDatabase::families();
#ifdef Q_OS_WIN
        const QString preferred = u"Microsoft Sans Serif"_s;
#else
        const QString preferred = designFamily;
#endif
        QFont first;
        for (const QString &candidate : {preferred, u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s}) {
            if (!installed.contains(candidate))
                continue;
            QFont font(candidate);
#ifdef Q_OS_WIN
            // Where no face draws everything, the first installed stands.
            font.setPixelSize(qRound(designPointSize * designResolution / 72));
            if (first.resolveMask() == 0)
                first = font;
            if (!drawsEveryCharacter(font)) {
                font.setStyleStrategy(QFont::PreferAntialias);
                if (!drawsEveryCharacter(font))
                    continue;
            }
#endif
            return font;
        }
        return first.resolveMask() ? first : QFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }();
    return face;
}

bool namesDesignFamily(const QFont &font)
{
    return font.resolveMask() & QFont::FamiliesResolved && !font.families().isEmpty()
           && font.families().constFirst() == designFamily;
}

} // namespace

void showDesignFont(QWidget *control)
{
    if (!control->testAttribute(Qt::WA_SetFont)) // it takes its parent's
        return;
    QFont font = control->font();
    if (!namesDesignFamily(font))
        return;
    bool changed = false;
    if (designFace().family() != designFamily) {
        font.setFamilies({designFace().family()});
        changed = true;
    }
    if (designFace().styleStrategy() != font.styleStrategy()) {
        font.setStyleStrategy(designFace().styleStrategy());
        changed = true;
    }
    if (font.resolveMask() & QFont::SizeResolved && font.pixelSize() <= 0 && font.pointSizeF() > 0) {
        font.setPixelSize(qRound(font.pointSizeF() * designResolution / 72));
        changed = true;
    }
    if (changed)
        control->setFont(font);
}

void showDesignFonts(QWidget *form)
{
    for (QWidget *control : form->findChildren<QWidget *>()) // each after its parent
        showDesignFont(control);
}

void registerCarriedFonts()
{
    // A folder of the program's own: Qt's platform for browsers
    // keeps its fallback faces under :/fonts, which are not the program's.
    const QDir fonts(u":/carried-fonts"_s);
    QString first;
    for (const QString &file : fonts.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (first.isEmpty() && id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            first = QFontDatabase::applicationFontFamilies(id).constFirst();
    }
    if (!first.isEmpty()) {
        carriedFamily() = first;
        QFont font = QApplication::font();
        font.setFamilies({first});
        // A system without fonts has no size of its own either: the
        // design font's, which the window is drawn in.
        font.setPointSize(designPointSize);
        QApplication::setFont(font);
        QApplication::setFont(font, "QTipLabel"); // the status bar's
    }
}

bool drawsEveryCharacter(const QFont &font)
{
#ifdef Q_OS_WIN
    // What Russian texts are written with: the alphabet, Latin letters,
    // digits and the common punctuation.
    QString characters = u"Ёё№0123456789.,:;!?%()/-+=_*"_s;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        characters += QChar(c);
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        characters.append(QChar(c)).append(QChar(c + 32));
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid())
        return false;
    for (QChar character : characters)
        if (!face.supportsCharacter(character))
            return false;
    // Each glyph in a cell of its own, drawn as the face's engine draws it,
    // and its outline filled beside that: the drawn glyph is to cover at
    // least a third of the outline, give or take a device pixel (hinting
    // moves and merges stems). A blank glyph
    // covers none of it, a broken one (a bitmap of the face's own for the
    // size, drawn instead of the outline) little.
    const QList<quint32> glyphs = face.glyphIndexesForString(characters);
    const int cell = qCeil(qMax(face.pixelSize(), qreal(8)) * 2);
    constexpr int columns = 16;
    const int rows = int((glyphs.size() + columns - 1) / columns);
    QList<QPointF> positions;
    for (int i = 0; i < glyphs.size(); ++i)
        positions << QPointF((i % columns) * cell + cell / 4, (i / columns) * cell + cell * 2 / 3);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const auto canvas = [&] {
        QImage image(QSize(columns * cell, rows * cell) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage drawn = canvas(), expected = canvas();
    {
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        QPainter painter(&drawn);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(), run);
    }
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < glyphs.size(); ++i)
            painter.fillPath(face.pathForGlyph(glyphs[i]).translated(positions[i]), Qt::black);
    }
    // The drawn ink, spread by a device pixel each way.
    const int width = drawn.width(), height = drawn.height();
    std::vector<char> near(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qGray(line[x]) < 160)
                for (int ny = qMax(y - 1, 0); ny <= qMin(y + 1, height - 1); ++ny)
                    for (int nx = qMax(x - 1, 0); nx <= qMin(x + 1, width - 1); ++nx)
                        near[std::size_t(ny) * width + nx] = 1;
    }
    const int side = qCeil(cell * ratio);
    for (int i = 0; i < glyphs.size(); ++i) {
        const int left = qFloor((i % columns) * cell * ratio), top = qFloor((i / columns) * cell * ratio);
        int outlineInk = 0, covered = 0;
        for (int y = top; y < qMin(top + side, height); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
            for (int x = left; x < qMin(left + side, width); ++x)
                if (qGray(line[x]) < 160) {
                    ++outlineInk;
                    covered += near[std::size_t(y) * width + x];
                }
        }
        if (covered * 3 < outlineInk)
            return false;
    }
#else
    Q_UNUSED(font)
#endif
    return true;
}

QFont statusLineFont()
{
    QFont font = QToolTip::font();
    // The system's tool-tip face where it draws every character, else the
    // design face at the tool-tip's size.
    if (!drawsEveryCharacter(font)) {
        font.setFamilies({designFace().family()});
        font.setStyleStrategy(designFace().styleStrategy());
    }
    return font;
}

} // namespace Vcl
