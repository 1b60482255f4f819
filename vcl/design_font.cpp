#include "vcl/design_font.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace Vcl {

namespace {

constexpr auto designFamily = "MS Sans Serif"_L1;
constexpr int designPointSize = 8;

// The design font where it is installed, else the first installed of the
// common sans-serif faces whose widths are close to it (Arial's metrics and
// those made to Arial's: no face is made to the design font's own), else the
// system's own: looked up once, and then named directly, which spares the
// font system a search for a family it does not have.
// Windows has the design font only as a bitmap face, which the toolkit draws
// for the first 256 code points alone, so that every Cyrillic text would fall
// back to another family: there its scalable successor, drawn to the same
// metrics, comes first.
const QString &designFamilySubstitute()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
#ifdef Q_OS_WIN
        const QString preferred = u"Microsoft Sans Serif"_s;
#else
        const QString preferred = designFamily;
#endif
        for (const QString &candidate : {preferred, u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s})
            if (installed.contains(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

bool namesDesignFamily(const QFont &font)
{
    return font.resolveMask() & QFont::FamiliesResolved && !font.families().isEmpty()
           && font.families().constFirst() == designFamily;
}

} // namespace

// Pixels per inch at which the class library lays out its forms.
constexpr qreal designResolution = 96;

void showDesignFont(QWidget *control)
{
    if (!control->testAttribute(Qt::WA_SetFont)) // it takes its parent's
        return;
    QFont font = control->font();
    if (!namesDesignFamily(font))
        return;
    bool changed = false;
    if (designFamilySubstitute() != designFamily) {
        font.setFamilies({designFamilySubstitute()});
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

} // namespace Vcl
