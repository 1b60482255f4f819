// SPDX-License-Identifier: MIT
// The window as built from its form description, against the record in
// widget_tree.txt: for every control the description names, in the tree's
// order, its class, name, the font it really gets, its geometry, and each
// property the description sets, read back from the built control; then the
// order Tab moves focus in. What Qt computes on its own (size hints,
// properties a newer Qt adds, its internal child widgets but those that hold
// the described ones) is left out, so the record holds on every toolkit
// version and style the program is built with.
// A change that moves controls on purpose records anew
// (UPDATE_WIDGET_TREE=$PWD/ui/tests/widget_tree.txt build/ui/tests/calc_tests --gtest_filter=WidgetTree*).
#include "test_support.h"
#include "ui/calc.h"

#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QMetaProperty>
#include <QRect>
#include <QTextStream>
#include <QToolTip>
#include <QXmlStreamReader>

#include <algorithm>

#include <gtest/gtest.h>

#ifndef WIDGET_TREE_DUMP
#error "the build names the recorded dump: WIDGET_TREE_DUMP"
#endif
#ifndef FORM_DESCRIPTION
#error "the build names the window's form description: FORM_DESCRIPTION"
#endif

using namespace Vcl;

using namespace Qt::StringLiterals;

namespace {

// The properties the description sets, by control name, in its order; a
// layout's own are left to the places it gives. The font is dumped as
// resolved instead of as requested.
QHash<QString, QStringList> describedProperties(QString *error)
{
    QHash<QString, QStringList> properties;
    QFile file(QStringLiteral(FORM_DESCRIPTION));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return properties;
    }
    QXmlStreamReader xml(&file);
    QStringList open; // the widgets and layouts enclosing the current element, a layout as ""
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            open << xml.attributes().value(QLatin1String("name")).toString();
            properties.insert(open.last(), {});
        } else if (xml.isStartElement() && xml.name() == u"layout") {
            open << QString();
        } else if (xml.isEndElement() && (xml.name() == u"widget" || xml.name() == u"layout")) {
            open.removeLast();
        } else if (xml.isStartElement() && xml.name() == u"property" && !open.isEmpty() && !open.last().isEmpty()) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            if (name != u"font")
                properties[open.last()] << name;
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return properties;
}

QString text(const QVariant &value, const QMetaProperty *property = nullptr)
{
    if (property && property->isEnumType()) {
        const QMetaEnum meta = property->enumerator();
        const int raw = value.toInt();
        return QString::fromLatin1(meta.isFlag() ? meta.valueToKeys(raw) : QByteArray(meta.valueToKey(raw)));
    }
    switch (value.typeId()) {
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize:
        return QStringLiteral("%1x%2").arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QPoint:
        return QStringLiteral("%1,%2").arg(value.toPoint().x()).arg(value.toPoint().y());
    case QMetaType::QSizePolicy: {
        const auto policy = value.value<QSizePolicy>();
        return QStringLiteral("%1/%2").arg(policy.horizontalPolicy()).arg(policy.verticalPolicy());
    }
    default:
        break;
    }
    if (value.canConvert<QString>())
        return value.toString();
    return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
}

// The font a control really gets, by what it stands for where that is the
// platform's to choose: any face of the design's widths is "design face" (the
// face the program carries, or Liberation Sans or Arimo from the system), and
// the tool-tip font, which the status line takes, is named as such; any other
// family is named itself, so that a control falling back to a face of other
// widths shows.
QString fontOf(const QWidget *widget)
{
    if (widget->font() == QToolTip::font())
        return QStringLiteral("tool-tip font");
    const QFontInfo font(widget->font());
    static const QStringList designFaces = {
#ifdef CARRIED_FONT_FAMILY
        QStringLiteral(CARRIED_FONT_FAMILY),
#endif
        u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s};
    return QStringLiteral("%1 %2px%3%4%5")
        .arg(designFaces.contains(font.family()) ? u"design face"_s : font.family())
        .arg(font.pixelSize())
        .arg(font.bold() ? u" bold"_s : QString(), font.italic() ? u" italic"_s : QString(),
             widget->font().underline() ? u" underline"_s : QString());
}

// Whether a widget the description does not name holds some it does: a part
// Qt makes for them, such as a scroll area's viewport.
bool holdsDescribed(const QWidget *widget, const QHash<QString, QStringList> &described)
{
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.cbegin(), children.cend(),
                       [&](const QWidget *child) { return described.contains(child->objectName()); });
}

void dumpWidget(const QWidget *widget, const QHash<QString, QStringList> &described, int depth, QStringList &lines)
{
    const auto found = described.constFind(widget->objectName());
    const bool named = found != described.cend();
    if (named || holdsDescribed(widget, described)) {
        const QString indent(depth * 2, u' ');
        lines << indent
                     + QStringLiteral("%1 \"%2\" font: %3").arg(kindOf(widget), widget->objectName(), fontOf(widget));
        QStringList names = named ? *found : QStringList();
        if (!names.contains(u"geometry"))
            names.prepend(QStringLiteral("geometry")); // as placed, wherever it comes from
        const QMetaObject *meta = widget->metaObject();
        for (const QString &name : names) {
            const int index = meta->indexOfProperty(name.toLatin1().constData());
            if (index < 0) { // kept by the layer as a dynamic property, or else lost
                const QVariant value = widget->property(name.toLatin1().constData());
                lines << indent
                             + QStringLiteral("  %1 (dynamic) = %2")
                                   .arg(name, value.isValid() ? text(value) : QStringLiteral("<not set>"));
                continue;
            }
            const QMetaProperty property = meta->property(index);
            // A window's place is the screen's business: its size stands.
            const QVariant value = widget->isWindow() && name == u"geometry" ? widget->rect() : property.read(widget);
            lines << indent + QStringLiteral("  %1 = %2").arg(name, text(value, &property));
        }
        ++depth;
    }
    for (const QObject *child : widget->children())
        if (child->isWidgetType())
            dumpWidget(static_cast<const QWidget *>(child), described, depth, lines);
}

QStringList dump(const QWidget *form, const QHash<QString, QStringList> &described)
{
    QStringList lines;
    dumpWidget(form, described, 0, lines);
    // The controls that take the focus, in the order Tab moves it (of the
    // variants, to the checked one alone); a control's own inner widgets are
    // Qt's.
    lines << QStringLiteral("tab order:");
    for (const QWidget *w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if (described.contains(w->objectName()) && w->focusPolicy() != Qt::NoFocus)
            lines << QStringLiteral("  %1 \"%2\"").arg(kindOf(w), w->objectName());
    return lines;
}

TEST(WidgetTree, IsTheRecordedOne)
{
    QString error;
    const auto described = describedProperties(&error);
    ASSERT_TRUE(error.isEmpty()) << FORM_DESCRIPTION << ": " << error.toStdString();
    TCalc form(Application);
    layOut(&form);
    const QStringList actual = dump(&form, described);

    if (const QString update = qEnvironmentVariable("UPDATE_WIDGET_TREE"); !update.isEmpty()) {
        QFile out(update);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream(&out) << actual.join(u'\n') << u'\n';
        GTEST_SKIP() << "recorded the widget tree in " << update.toStdString();
    }

    QFile recorded(QStringLiteral(WIDGET_TREE_DUMP));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly | QIODevice::Text)) << WIDGET_TREE_DUMP;
    const QStringList expected = QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first difference, with its place, reads better than two long lists.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1 << " of " << WIDGET_TREE_DUMP;
    EXPECT_EQ(actual.size(), expected.size()) << "lines in the window's dump against the recorded one";
}

} // namespace
