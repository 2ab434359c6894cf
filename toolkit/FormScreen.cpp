// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form on its screen: fitted to the screen it stands on, and full screen.

#include "Form.h"

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace toolkit {

namespace {

QMargins frameMarginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

QRect Form::toScreen(const QRect& window) const
{
    const QRect global(mapToGlobal(window.topLeft()), window.size());
    const QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return global;
    // Qt scales each screen about its own top-left corner.
    const qreal ratio = screen->devicePixelRatio();
    const QPointF origin = screen->geometry().topLeft();
    const QPointF topLeft = origin + (QPointF(global.topLeft()) - origin) * ratio;
    return QRectF(topLeft, QSizeF(global.size()) * ratio).toAlignedRect();
}

void Form::fitToScreen(qreal largestZoom)
{
    m_fitsScreen = true;
    m_largestZoom = largestZoom;
    // The designed position is in screen pixels; the platform's scaling
    // would otherwise move the window with the DPI.
    const QScreen* screen = QGuiApplication::screenAt(m_designedPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    refit(QPoint(static_cast<int>(std::lround(m_designedPosition.x() / ratio)),
                 static_cast<int>(std::lround(m_designedPosition.y() / ratio))));
}

void Form::refit(QPoint wanted)
{
    if (isFullScreen() || isMaximized())
        return;
    const QScreen* screen = windowHandle() && isVisible() ? windowHandle()->screen() : QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the window manager has framed the window its frame is unknown
    // and taken as none; the fit is made again once it is known.
    m_fittedFrame = isVisible() ? frameMarginsOf(*this) : QMargins();
    // However small the screen, the window is drawn at least at a quarter
    // of its designed size in the screen's own pixels.
    const WindowFit fit = fitWindow(m_designedSize, m_fittedFrame, screen->availableGeometry(), wanted, m_largestZoom,
                                    kSmallestZoom / screen->devicePixelRatio());
    setZoom(fit.zoom);
    if (size() != fit.clientSize)
        resize(fit.clientSize);
    if (pos() != fit.position)
        move(fit.position);
}

void Form::followScreen()
{
    if (!windowHandle() || windowHandle() == m_followedWindow)
        return;
    m_followedWindow = windowHandle();
    connect(m_followedWindow, &QWindow::screenChanged, this, [this] {
        if (m_fitsScreen)
            refit(pos());
    });
}

void Form::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // F11 and the window manager's own full-screen request both come here.
    const bool wasFullScreen = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowFullScreen;
    if (isFullScreen() && !wasFullScreen) {
        m_windowedZoom = m_zoom;
        // The window may learn its new size only after its new state: full
        // screen, it is its screen's size.
        const QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
        const ContentFit fill = fillWindow(m_designedSize, screen ? screen->geometry().size() : size());
        setZoom(fill.zoom, fill.origin);
    } else if (!isFullScreen() && wasFullScreen) {
        setZoom(m_windowedZoom);
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Full screen, the content follows the window's size; otherwise a
    // resized or maximised window moves and stretches nothing.
    if (isFullScreen()) {
        const ContentFit fill = fillWindow(m_designedSize, size());
        setZoom(fill.zoom, fill.origin);
    }
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    followScreen();
    // The window manager has framed the window: the fit is made again for
    // the frame it really has.
    if (m_fitsScreen && isVisible() && frameMarginsOf(*this) != m_fittedFrame)
        refit(pos());
}

} // namespace toolkit
