#include "design_font.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr auto designFamily = "MS Sans Serif"_L1;
constexpr int designPointSize = 8;

// The design font where it is installed, else the first installed family
// made to its metrics, else the system's own: looked up once, and then named
// directly, which spares the font system a search for a family it does not
// have.
const QString &designFamilySubstitute()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {QString(designFamily), u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s})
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

DesignFontSubstitution::DesignFontSubstitution()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DesignFontSubstitution::~DesignFontSubstitution()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DesignFontSubstitution::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FontChange || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!namesDesignFamily(widget->font()) || designFamilySubstitute() == designFamily)
        return false;
    QFont font = widget->font();
    font.setFamilies({designFamilySubstitute()});
    widget->setFont(font); // which tells the control of the substitute instead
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
