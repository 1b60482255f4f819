// SPDX-License-Identifier: MIT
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
// Pixels per inch at which the class library lays out its forms.
constexpr qreal designResolution = 96;

// The family the design font is shown in: the face the program carries,
// once registered; else Liberation Sans, which the package depends on
// (no face is made to the design font's metrics, Liberation Sans is made to
// Arial's, which are close, and fontconfig puts another face of Arial's in
// its place where it is missing). Named directly: a substitution
// (QFont::insertSubstitution) would first have the font system look for
// fallbacks of the missing family, which costs a seventh of the start-up.
QString &designFace()
{
    static QString family = u"Liberation Sans"_s;
    return family;
}

} // namespace

void showDesignFont(QWidget *control)
{
    if (!control->testAttribute(Qt::WA_SetFont)) // it takes its parent's
        return;
    QFont font = control->font();
    if (!(font.resolveMask() & QFont::FamiliesResolved) || font.families().value(0) != designFamily)
        return;
    font.setFamilies({designFace()});
    if (font.resolveMask() & QFont::SizeResolved && font.pixelSize() <= 0 && font.pointSizeF() > 0)
        font.setPixelSize(qRound(font.pointSizeF() * designResolution / 72));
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
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fonts.filePath(file)));
        if (first.isEmpty() && !families.isEmpty())
            first = families.constFirst();
    }
    if (first.isEmpty())
        return;
    designFace() = first;
    QFont font = QApplication::font();
    font.setFamilies({first});
    // A system without fonts has no size of its own either: the
    // design font's, which the window is drawn in.
    font.setPointSize(designPointSize);
    // The status line takes the tool-tip font: the platform's where it names
    // one (Windows), else this one.
    QApplication::setFont(font);
}

} // namespace Vcl
