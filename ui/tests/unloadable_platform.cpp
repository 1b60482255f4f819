// SPDX-License-Identifier: MIT
// A platform plug-in as Qt finds one, by its metadata, whose library does
// not load: it needs a variable that no library defines.
#include <QObject>
#include <QtPlugin>

extern "C" {
extern int trevalonNowhere;
Q_DECL_EXPORT int *trevalonNeeded = &trevalonNowhere;
}

class UnloadablePlatform : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "unloadable_platform.json")
};

#include "unloadable_platform.moc"
