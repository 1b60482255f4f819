// The window's whole widget tree, as the description builds it, against the
// dump recorded in widget_tree.txt: every widget's class, name, properties,
// the font it really gets, and the focus chain. A change to how the window is
// built that changes anything here shows up as a difference; a change that
// moves controls on purpose records a new dump
// (UPDATE_WIDGET_TREE=ui/tests/widget_tree.txt build/ui/tests/calc_tests).
#include "calc.h"
#include "test_support.h"

#include <QFile>
#include <QFontInfo>
#include <QMetaProperty>
#include <QRect>
#include <QTextStream>

#include <gtest/gtest.h>

#ifndef WIDGET_TREE_DUMP
#error "the build names the recorded dump: WIDGET_TREE_DUMP"
#endif

namespace {

// Properties whose value depends on the desktop the test runs on, or that
// restate what is dumped otherwise (the font is dumped as resolved; the
// pane's HTML repeats its text with the requested font's name).
bool isIgnored(const char *name)
{
    static const char *const ignored[] = {"palette", "font", "cursor", "locale", "windowIcon", "html", "markdown",
                                          "frameGeometry", "normalGeometry", "screen"};
    for (const char *each : ignored)
        if (qstrcmp(name, each) == 0)
            return true;
    return false;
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

void dumpWidget(const QWidget *widget, int depth, QStringList &lines)
{
    const QString indent(depth * 2, u' ');
    const QFontInfo font(widget->font());
    lines << indent + QStringLiteral("%1 \"%2\" font: %3 %4px%5%6%7")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                               font.family())
                          .arg(font.pixelSize())
                          .arg(font.bold() ? QStringLiteral(" bold") : QString(),
                               font.italic() ? QStringLiteral(" italic") : QString(),
                               widget->font().underline() ? QStringLiteral(" underline") : QString());
    const QMetaObject *meta = widget->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || isIgnored(property.name()))
            continue;
        lines << indent + QStringLiteral("  %1 = %2")
                              .arg(QString::fromLatin1(property.name()), text(property.read(widget), &property));
    }
    for (const QByteArray &name : widget->dynamicPropertyNames())
        if (!name.startsWith("_q_"))
            lines << indent + QStringLiteral("  %1 (dynamic) = %2")
                                  .arg(QString::fromLatin1(name), text(widget->property(name.constData())));
    for (const QObject *child : widget->children())
        if (child->isWidgetType())
            dumpWidget(static_cast<const QWidget *>(child), depth + 1, lines);
}

QStringList dump(const QWidget *form)
{
    QStringList lines;
    dumpWidget(form, 0, lines);
    lines << QStringLiteral("focus chain:");
    for (const QWidget *w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        lines << QStringLiteral("  %1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    return lines;
}

TEST(WidgetTree, IsTheRecordedOne)
{
    const TCalc form(Application);
    const QStringList actual = dump(&form);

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
