// SPDX-License-Identifier: MIT
// Qt's own texts in the layer's windows: the context menus of the fields, of
// the pane and of its scroll bars, and the error box's button, each one a
// translation from the layer's catalogue, whatever Qt's installed
// translations are. The catalogue itself is read from a copy of qt_ru.ts in
// this program's resources.
#include "test_support.h"

#include "vcl/controls.h"
#include "vcl/error_box.h"
#include "vcl/exception.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace Vcl;
using namespace Qt::StringLiterals;

namespace {

struct Message {
    QString source;
    QString translation;
    QString type; // the translation's state: none once finished
};

// The catalogue's messages, by context, in its order.
using Catalogue = std::map<QString, std::vector<Message>>;

const Catalogue &catalogue()
{
    static const Catalogue read = [] {
        Catalogue messages;
        QFile file(u":/catalogue/qt_ru.ts"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the catalogue is not in the test's resources";
            return messages;
        }
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                messages[context].push_back({xml.readElementText(), {}, {}});
            } else if (xml.name() == u"translation" && !messages[context].empty()) {
                Message &message = messages[context].back();
                message.type = xml.attributes().value(u"type"_s).toString();
                message.translation = xml.readElementText();
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return messages;
    }();
    return read;
}

QString translationOf(const QString &context, const QString &source)
{
    const auto found = catalogue().find(context);
    if (found != catalogue().end())
        for (const Message &message : found->second)
            if (message.source == source)
                return message.translation;
    return {};
}

// Russian, and nothing in Latin letters: a text Qt would show untranslated
// has them.
bool russian(const QString &text)
{
    static const QRegularExpression pattern(u"^[^A-Za-z]*[а-яА-ЯёЁ][^A-Za-z]*$"_s);
    return pattern.match(text).hasMatch();
}

// A menu's items as they read, without their shortcuts.
QStringList itemTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    return texts;
}

// Whether every item is a translation of the context's in the catalogue,
// in Russian; names the first that is not.
testing::AssertionResult fromTheCatalogue(const QStringList &texts, const QString &context)
{
    if (texts.isEmpty())
        return testing::AssertionFailure() << "no items";
    const auto found = catalogue().find(context);
    for (const QString &text : texts) {
        const bool listed = found != catalogue().end()
                            && std::any_of(found->second.begin(), found->second.end(),
                                           [&](const Message &message) { return message.translation == text; });
        if (!listed || !russian(text))
            return testing::AssertionFailure() << '"' << text.toStdString() << "\" is not a Russian text of "
                                               << context.toStdString() << " in the catalogue";
    }
    return testing::AssertionSuccess();
}

// The items of the popup menu the widget opens on a right click at its
// middle, closed once read; none if no menu came within a while.
QStringList popupMenuAt(QWidget *widget)
{
    QStringList texts;
    const QDeadlineTimer expiry(std::chrono::seconds(5));
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && texts.isEmpty()) {
            texts = itemTexts(*menu);
            menu->close();
        } else if (QWidget *popup = QApplication::activePopupWidget(); popup && expiry.hasExpired()) {
            popup->close();
        }
    });
    poll.start();
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    return texts;
}

TEST(QtTexts, TheCatalogueIsFinished)
{
    ASSERT_FALSE(catalogue().empty());
    for (const auto &[context, messages] : catalogue()) {
        // Each context's texts share one menu or box: no two may share
        // an accelerator.
        std::set<QChar> accelerators;
        for (const Message &message : messages) {
            const std::string what = context.toStdString() + " \"" + message.source.toStdString() + '"';
            EXPECT_EQ(message.type, QString()) << what;
            EXPECT_FALSE(message.translation.isEmpty()) << what;
            EXPECT_NE(message.translation, message.source) << what;
            EXPECT_EQ(message.translation.count(u'&'), message.source.count(u'&')) << what;
            const qsizetype amp = message.translation.indexOf(u'&');
            if (amp >= 0 && amp + 1 < message.translation.size()) {
                EXPECT_TRUE(accelerators.insert(message.translation.at(amp + 1).toLower()).second)
                    << what << ": its accelerator is another's";
            }
        }
    }
}

TEST(QtTexts, OnlyTheLayersCatalogueIsCarried)
{
    EXPECT_EQ(QDir(u":/translations"_s).entryList(), QStringList{u"qt_ru.qm"_s});
}

TEST(QtTexts, ContextMenusOfFieldsAndPanes)
{
    TEdit field;
    field.setText(u"15 шт"_s);
    field.selectAll();
    TRichEdit pane;
    pane.setPlainText(u"Всего затрат"_s);
    pane.selectAll();
    TRichEdit linkedPane;
    linkedPane.setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    const struct {
        const char *what;
        QString context;
        std::function<QMenu *()> create;
        qsizetype items;
    } cases[] = {
        {"field", u"QLineEdit"_s, [&] { return field.createStandardContextMenu(); }, 7},
        {"pane", u"QWidgetTextControl"_s, [&] { return pane.createStandardContextMenu(); }, 7},
        {"pane with links", u"QWidgetTextControl"_s, [&] { return linkedPane.createStandardContextMenu(); }, 8},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QMenu> menu(c.create());
        const QStringList texts = itemTexts(*menu);
        EXPECT_EQ(texts.size(), c.items) << c.what << ": " << texts.join(u' ').toStdString();
        EXPECT_TRUE(fromTheCatalogue(texts, c.context)) << c.what;
    }
}

TEST(QtTexts, ContextMenusOfThePanesScrollBars)
{
    TRichEdit pane;
    pane.setLineWrapMode(QTextEdit::NoWrap);
    pane.setPlainText(QString(200, u'ш') + QString(100, u'\n'));
    pane.resize(200, 100);
    pane.show();
    for (QScrollBar *bar : {pane.verticalScrollBar(), pane.horizontalScrollBar()}) {
        const QStringList texts = popupMenuAt(bar);
        EXPECT_EQ(texts.size(), 7) << texts.join(u' ').toStdString();
        EXPECT_TRUE(fromTheCatalogue(texts, u"QScrollBar"_s)) << bar->orientation();
    }
}

TEST(QtTexts, ErrorBoxButton)
{
    const Exception exception(u"Сбой"_s);
    const ShownBox box = answerMessageBox([&] { showErrorBox(exception); });
    ASSERT_EQ(box.buttons.size(), 1);
    // Its text is the platform theme's: GNOME's has an accelerator.
    const QString &button = box.buttons.front();
    EXPECT_TRUE(button == translationOf(u"QPlatformTheme"_s, u"OK"_s)
                || button == translationOf(u"QGnomeTheme"_s, u"&OK"_s))
        << button.toStdString();
    EXPECT_TRUE(russian(button)) << button.toStdString();
}

// What a screen reader is told a control's actions are (AT-SPI's action
// names and descriptions): the boxes' toggle, the buttons' press, each
// control's focus, the fields' menu.
TEST(QtTexts, ActionNamesForScreenReaders)
{
    TCheckBox box(nullptr);
    TBitBtn button(nullptr);
    for (QWidget *control : std::array<QWidget *, 2>{&box, &button}) {
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(control)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_FALSE(actions->actionNames().isEmpty());
        for (const QString &action : actions->actionNames()) {
            const QString name = actions->localizedActionName(action);
            EXPECT_TRUE(russian(name) && name == translationOf(u"QAccessibleActionInterface"_s, action))
                << action.toStdString() << ": " << name.toStdString();
            const QString description = actions->localizedActionDescription(action);
            EXPECT_TRUE(russian(description)) << action.toStdString() << ": " << description.toStdString();
        }
    }
}

} // namespace
