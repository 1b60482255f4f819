// SPDX-License-Identifier: MIT
#include "vcl/accessibility.h"

#include "vcl/controls.h"
#include "vcl/form.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace Vcl {

namespace {

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1StringView(TForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1StringView(TPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt has announcements from 6.8; drop this with 6.4. Qt 6.4's AT-SPI bridge
// sends a changed name or description with the object in place of the text,
// which Orca 43 cannot speak (fixed by 6.8.2; no Qt bug found, 6.5 to 6.7
// untried), but Orca speaks a notification coming into view, wherever the
// focus is: the text is shown as one, with its source as parent. Checked by
// screen_reader and orca_transcript.
class AccessibleNotice : public QAccessibleObject
{
public:
    AccessibleNotice(QObject *notice, QObject *source, const QString &text)
        : QAccessibleObject(notice), source_(source), text_(text)
    {
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(source_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    const QPointer<QObject> source_;
    const QString text_;
};

void showNotice(QObject *source, const QString &text)
{
    // Only the latest is kept: a screen reader reads it as it comes, and a
    // new object each time is read afresh rather than from a cache.
    static QPointer<QObject> shown;
    delete shown;
    shown = new QObject(source);
    QAccessible::registerAccessibleInterface(new AccessibleNotice(shown, source, text));
    QAccessibleEvent event(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
#endif

} // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl);
}

void announce(QObject *source, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    if (QAccessible::isActive() && source)
        showNotice(source, text);
#endif
}

} // namespace Vcl
