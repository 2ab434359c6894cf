// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForeignDestruction.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace toolkit {

#if QT_CONFIG(xcb)
namespace {

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A window that is shown and that Qt did not destroy itself.
            if (window->isVisible() && window->internalWinId() == destroyed->window) {
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                break;
            }
        }
        return false;
    }
};

} // namespace
#endif

void watchForeignDestruction()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != "xcb")
        return;
    static DestroyedWindowFilter filter;
    qApp->installNativeEventFilter(&filter);
#endif
    // Without X there is nothing to watch: Windows lets no other process
    // destroy a window (DestroyWindow works only on the calling thread's own
    // windows), nor do Wayland or the browser.
}

} // namespace toolkit
