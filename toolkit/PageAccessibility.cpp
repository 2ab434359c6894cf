// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <QWindow>
// Qt has no public way to tell its platform that a screen reader listens:
// QAccessible::setActive only tells the activation observers, while
// QAccessible::isActive, which decides whether any change is passed on, reads
// the platform's own flag. That flag is set on the platform's accessibility,
// which only Qt's private application header reaches.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/val.h>

#include <cstdio>
#include <string>

namespace toolkit {

namespace {

using emscripten::val;

void reportPageError(const char* what)
{
    std::fprintf(stderr, "%s: the page's elements for screen readers could not be turned on: %s.\n",
                 qPrintable(QCoreApplication::applicationName()), what);
}

// Qt keeps the windows, and their elements for screen readers, in the
// shadow tree of its screen's element.
val screenRoot()
{
    const val host = val::global("document").call<val>("getElementById", std::string("qt-shadow-container"));
    return host.isNull() ? host : host["shadowRoot"];
}

val elementOf(QAccessibleInterface& interface)
{
    const val root = screenRoot();
    const QString id = interface.text(QAccessible::Identifier);
    if (root.isNull() || id.isEmpty())
        return val::null();
    return root.call<val>("getElementById", id.toStdString());
}

void setAttribute(val element, const char* name, const QString& value)
{
    element.call<void>("setAttribute", std::string(name), value.toStdString());
}

// Qt makes an element of no role for a heading, a picture and a
// notification, and a read-only text box for a text; the desktop's roles are
// given to them here, by their ids.
void giveRoles(QAccessibleInterface& interface)
{
    for (int i = 0; i < interface.childCount(); ++i) {
        QAccessibleInterface* child = interface.child(i);
        if (!child)
            continue;
        val element = elementOf(*child);
        if (!element.isNull()) {
            switch (child->role()) {
            case QAccessible::StaticText:
                // Read as text, not as a box to type in, and no stop of Tab.
                setAttribute(element, "role", QStringLiteral("paragraph"));
                setAttribute(element, "tabindex", QStringLiteral("-1"));
                break;
            case QAccessible::Heading:
                setAttribute(element, "role", QStringLiteral("heading"));
                setAttribute(element, "aria-level", QStringLiteral("1"));
                break;
            case QAccessible::Graphic:
                setAttribute(element, "role", QStringLiteral("img"));
                setAttribute(element, "aria-label", child->text(QAccessible::Name));
                break;
            case QAccessible::Notification:
                // Spoken whenever its text changes, never read as a part of
                // the window; it has no extent.
                setAttribute(element, "role", QStringLiteral("status"));
                setAttribute(element, "aria-live", QStringLiteral("polite"));
                element.call<void>("removeAttribute", std::string("aria-hidden"));
                element.set("innerHTML", std::string());
                break;
            default: break;
            }
        }
        giveRoles(*child);
    }
}

} // namespace

void openPageToScreenReaders(QWidget& window)
{
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    const QWindow* handle = window.windowHandle();
    if (!platform || !handle) {
        reportPageError("Qt's platform has no accessibility");
        return;
    }
    // What changes is told only while a screen reader is said to listen; in
    // the page, the elements are always there for one.
    platform->setActive(true);
    const val root = screenRoot();
    if (root.isNull()) {
        reportPageError("Qt's screen has no shadow tree");
        return;
    }
    // Qt's button that turns the elements on, for every window at once; it
    // is in the window's own container, until it is pressed.
    const std::string button = "#qt-window-" + std::to_string(handle->winId()) + " .qt-window-a11y-container > button";
    val enable = root.call<val>("querySelector", button);
    if (enable.isNull()) {
        reportPageError("the window has no button that turns them on");
        return;
    }
    // The elements are made from the root of the accessible objects, which
    // Qt names only as its event loop starts: named here, the same, first.
    QAccessible::setRootObject(qApp);
    enable.call<void>("click");
    if (QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&window))
        giveRoles(*interface);
}

void tellPageScreenReaders(QAccessibleInterface& from, const QString& sentence)
{
    val region = elementOf(from);
    if (region.isNull())
        return;
    // A new element each time, so that a sentence said twice in a row is
    // spoken twice: screen readers speak what is added to a live region.
    val said = region["ownerDocument"].call<val>("createElement", std::string("div"));
    said.set("textContent", sentence.toStdString());
    region.call<void>("replaceChildren", said);
}

} // namespace toolkit
