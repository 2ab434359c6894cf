// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityBus.h"

#ifdef GOTARIO_ACCESSIBILITY_BUS

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <cstdio>

namespace toolkit {

namespace {

// The connection Qt's bridge opens to the accessibility bus is a named one,
// so the same connection, and the same unique name the registry knows the
// program by, can be reached from here.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

void reportRegistryError(const QDBusError& error)
{
    std::fprintf(stderr, "%s: the accessibility registry could not be joined again: %s.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(error.message()));
}

// Embeds the program's root object in the registry's desktop: what Qt's
// bridge does once when it joins the bus.
void embed(QDBusConnection bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kRegistry, kRoot, QStringLiteral("org.a11y.atspi.Socket"),
                                                       QStringLiteral("Embed"));
    QDBusArgument plug;
    plug.beginStructure();
    plug << bus.baseService() << QDBusObjectPath(kRoot);
    plug.endStructure();
    call << QVariant::fromValue(plug);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp, [](QDBusPendingCallWatcher* done) {
        if (done->isError())
            reportRegistryError(done->error());
        done->deleteLater();
    });
}

// The registry lists its applications as the children of its desktop, each
// as the unique name of its connection and the path of its root.
bool listsService(const QDBusMessage& reply, const QString& service)
{
    if (reply.arguments().isEmpty())
        return false;
    const QDBusArgument children = reply.arguments().first().value<QDBusArgument>();
    bool listed = false;
    children.beginArray();
    while (!children.atEnd()) {
        QString name;
        QDBusObjectPath path;
        children.beginStructure();
        children >> name >> path;
        children.endStructure();
        listed = listed || name == service;
    }
    children.endArray();
    return listed;
}

// A registry that has just started knows no application; Qt's bridge may
// still have embedded the program in it (the registry is started on demand by
// that very call), so it is asked first.
void embedUnlessListed()
{
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected())
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kRegistry, kRoot, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp, [bus](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (done->isError()) {
            reportRegistryError(done->error());
            return;
        }
        if (!listsService(done->reply(), bus.baseService()))
            embed(bus);
    });
}

// Watches the bus for a registry taking its name, from the moment Qt's
// bridge is on the bus (which is when Qt turns accessibility on).
class RegistryFollower : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active || m_watcher)
            return;
        QDBusConnection bus(kBridgeConnection);
        if (!bus.isConnected())
            return;
        m_watcher = new QDBusServiceWatcher(kRegistry, bus, QDBusServiceWatcher::WatchForRegistration, qApp);
        QObject::connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, qApp, [] { embedUnlessListed(); });
    }

private:
    QPointer<QDBusServiceWatcher> m_watcher;  // owned by the application object
};

} // namespace

void joinAccessibilityBusAlways()
{
    // Qt reads only whether the variable is set; one set by the user stays.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void followAccessibilityRegistry()
{
    static RegistryFollower follower;
    QAccessible::installActivationObserver(&follower);
    if (QAccessible::isActive())
        follower.accessibilityActiveChanged(true);
}

} // namespace toolkit

#else

namespace toolkit {

void joinAccessibilityBusAlways() {}
void followAccessibilityRegistry() {}

} // namespace toolkit

#endif
