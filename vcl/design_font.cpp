#include "design_font.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

constexpr auto designFamily = "MS Sans Serif"_L1;
constexpr int designPointSize = 8;
// Pixels per inch at which the class library lays out its forms.
constexpr qreal designResolution = 96;

// The design font where it is installed, else the first installed of the
// common sans-serif faces whose widths are close to it (Arial's metrics and
// those made to Arial's: no face is made to the design font's own), else the
// system's own: looked up once, and then named directly, which spares the
// font system a search for a family it does not have.
// Windows has the design font only as a bitmap face, which the toolkit draws
// for the first 256 code points alone, so that every Cyrillic text would fall
// back to another family: there its scalable successor, drawn to the same
// metrics, comes first. A face is taken there only where it draws every
// character of a window's texts at the screen's scale (drawsEveryCharacter),
// as it is or else smoothed: a face whose own table asks for unsmoothed
// text at small sizes loses its thinnest stems ("!", "I") in some renderers.
const QFont &designFace()
{
    static const QFont face = [] {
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

#ifdef Q_OS_WIN
// Whether a character's glyph, drawn in the font at the ratio, covers at
// least half of its outline as the face that draws it holds it, give or take
// a device pixel: a blank glyph covers none of it, a broken one (a bitmap
// of the face's own for that size, drawn instead of the outline) little.
bool drawsCharacter(const QFont &font, QChar character, qreal ratio)
{
    const QString text(character);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || runs.constFirst().glyphIndexes().isEmpty())
        return false;
    const QGlyphRun &run = runs.constFirst();
    const QRawFont face = run.rawFont();
    const int extent = qCeil(qMax(face.pixelSize(), qreal(8)) * 3);
    const QPointF origin(extent / 4, extent * 2 / 3);
    const QPainterPath outline = face.pathForGlyph(run.glyphIndexes().constFirst()).translated(origin);
    if (outline.isEmpty())
        return true; // nothing to draw
    const auto canvas = [&] {
        QImage image(QSize(extent, extent) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage drawn = canvas(), expected = canvas();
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
    const auto ink = [](const QImage &image, int x, int y) {
        return image.valid(x, y) && qGray(image.pixel(x, y)) < 160;
    };
    int outlineInk = 0, covered = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (!ink(expected, x, y))
                continue;
            ++outlineInk;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = ink(drawn, x + dx, y + dy);
            covered += near;
        }
    return covered * 2 >= outlineInk;
}
#endif

bool namesDesignFamily(const QFont &font)
{
    return font.resolveMask() & QFont::FamiliesResolved && !font.families().isEmpty()
           && font.families().constFirst() == designFamily;
}

} // namespace

DesignFonts::DesignFonts()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DesignFonts::~DesignFonts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DesignFonts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FontChange || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    QFont font = widget->font();
    if (!namesDesignFamily(font)) // not a font of the description
        return false;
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
    if (!changed)
        return false;
    widget->setFont(font); // which tells the control of the font as shown instead
    return true;
}

void registerCarriedFonts()
{
    // A folder of the program's own: the toolkit's platform for browsers
    // keeps its fallback faces under :/fonts, which are not the program's.
    const QDir fonts(u":/carried-fonts"_s);
    QString first;
    for (const QString &file : fonts.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (first.isEmpty() && id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            first = QFontDatabase::applicationFontFamilies(id).constFirst();
    }
    if (!first.isEmpty()) {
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
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    // What Russian texts are written with: the alphabet, Latin letters,
    // digits and the common punctuation.
    QString characters = u"Ёё№0123456789.,:;!?%()/-+=_*"_s;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        characters += QChar(c);
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        characters.append(QChar(c)).append(QChar(c + 32));
    for (QChar character : characters)
        if (!drawsCharacter(font, character, ratio))
            return false;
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
