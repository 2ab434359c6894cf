// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForeignDestruction.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>

#ifndef Q_OS_WIN
#include <xcb/xcb.h>
#endif

namespace toolkit {

#ifndef Q_OS_WIN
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
#ifdef Q_OS_WIN
    // Windows lets no other process destroy a window: DestroyWindow works
    // only on the calling thread's own windows, so there is nothing to watch.
#else
    if (QGuiApplication::platformName() != "xcb")
        return;
    static DestroyedWindowFilter filter;
    qApp->installNativeEventFilter(&filter);
#endif
}

} // namespace toolkit
