// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenPlacement.h"

#include "WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

const QScreen* screenAtOrPrimary(QPoint position)
{
    const QScreen* screen = QGuiApplication::screenAt(position);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// However long the window manager takes to give a new state its size, the
// window is painted again after this.
constexpr int kLongestHoldMs = 500;
// However long it takes to reach the state asked for, the window takes the
// state it is in as its own after this.
constexpr int kLongestRequestMs = 3000;
// Out of full screen, the window's frame comes back after its size: this
// long after, the framed window is checked to lie on its screen.
constexpr int kReturnCheckMs = 300;

} // namespace

ScreenPlacement::ScreenPlacement(QWidget& window, ViewportHandler prepare, ViewportHandler apply)
    : m_window(window), m_prepare(std::move(prepare)), m_apply(std::move(apply))
{
    m_window.installEventFilter(this);
    m_holdLimit.setSingleShot(true);
    m_holdLimit.setInterval(kLongestHoldMs);
    connect(&m_holdLimit, &QTimer::timeout, this, &ScreenPlacement::releasePainting);
    m_requestLimit.setSingleShot(true);
    m_requestLimit.setInterval(kLongestRequestMs);
    connect(&m_requestLimit, &QTimer::timeout, this, [this] {
        if (m_requested)
            settle();
        releasePainting();
    });
    m_returnCheck.setSingleShot(true);
    m_returnCheck.setInterval(kReturnCheckMs);
    connect(&m_returnCheck, &QTimer::timeout, this, &ScreenPlacement::checkReturn);
    // A screen plugged in or out may move the window's screen, or take it.
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenPlacement::screenAltered);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenPlacement::screenAltered);
}

void ScreenPlacement::setDesignedWindow(QPoint position, QSize clientSize)
{
    m_designedPosition = position;
    m_designedSize = clientSize;
    m_window.resize(zoomedSize(clientSize, m_viewport.zoom()));
}

void ScreenPlacement::decide(QPoint designedPosition, QSize designedSize, double largestZoom, bool fitToScreen,
                             bool opensFullScreen)
{
    m_designedPosition = designedPosition;
    m_designedSize = designedSize;
    m_largestZoom = largestZoom;
    m_decided = true;
    // The designed position is in device pixels; the platform's scaling
    // would otherwise move the window with the DPI.
    const QScreen* screen = screenAtOrPrimary(designedPosition);
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint wanted = toLogicalPixels(designedPosition, ratio);
    const QScreen* area = screenAtOrPrimary(wanted);
    m_fitsScreen = fitToScreen && area;
    if (m_fitsScreen) {
        // Where the frame is not known before the window manager has framed
        // the window, it is taken as none now, and the fit made again once
        // it is known.
        m_fittedFrame = frameOf(m_window);
        m_decidedFit = fitWindow(designedSize, m_fittedFrame, usableArea(area->availableGeometry(), ratio), wanted,
                                 largestZoom, kSmallestZoom / ratio);
    } else {
        m_decidedFit = {largestZoom, zoomedSize(designedSize, largestZoom), wanted};
    }
    // Shown, the window will fill its screen at once: drawn at the fit first,
    // it would be drawn, and its pictures fitted, a second time for the
    // screen's size as the first show takes it there.
    m_openingSize = opensFullScreen && area ? area->geometry().size() : QSize();
    m_windowedViewport = Viewport(m_decidedFit.zoom);
    setViewport(m_openingSize.isEmpty() ? m_windowedViewport : filling(m_openingSize));
}

void ScreenPlacement::place()
{
    if (!m_decided)
        return;
    // Opening full screen, the window has its screen's size from the start,
    // so that no size of its way there is drawn at another zoom.
    m_window.resize(m_openingSize.isEmpty() ? m_decidedFit.clientSize : m_openingSize);
    m_window.move(m_decidedFit.position + qtFrameOffset(m_window));
}

void ScreenPlacement::setViewport(const Viewport& viewport)
{
    if (viewport == m_viewport)
        return;
    m_viewport = viewport;
    m_apply(m_viewport);
}

void ScreenPlacement::refit(QPoint wanted)
{
    // Full screen, maximised or on the way to either, the window is not fitted.
    if (m_requested || m_window.isFullScreen() || m_window.isMaximized())
        return;
    QWindow* handle = m_window.windowHandle();
    const QScreen* screen = handle && m_window.isVisible() ? handle->screen() : screenAtOrPrimary(wanted);
    if (!screen)
        return;
    // Just out of full screen the window may not have its frame back yet:
    // the frame it had before is allowed for.
    const QMargins frame = frameOf(m_window);
    m_frameAwaited = frame.isNull() && m_window.isVisible();
    if (m_frameAwaited)
        m_awaitedPosition = wanted;
    else
        m_fittedFrame = frame;
    const WindowFit fit = fitOn(*screen, wanted);
    setViewport(Viewport(fit.zoom));
    if (m_window.size() != fit.clientSize)
        m_window.resize(fit.clientSize);
    const QPoint position = fit.position + qtFrameOffset(m_window);
    if (m_window.pos() != position)
        m_window.move(position);
}

void ScreenPlacement::refitForFrame()
{
    if (!m_fitsScreen || !m_window.isVisible())
        return;
    const QMargins frame = frameOf(m_window);
    if (frame != m_fittedFrame || (m_frameAwaited && !frame.isNull()))
        refit(m_frameAwaited ? m_awaitedPosition : m_window.pos() - qtFrameOffset(m_window));
}

WindowFit ScreenPlacement::fitOn(const QScreen& screen, QPoint wanted) const
{
    // However small the screen, the window is drawn at least at a quarter
    // of its designed size in the screen's own pixels.
    const double ratio = screen.devicePixelRatio();
    return fitWindow(m_designedSize, m_fittedFrame, usableArea(screen.availableGeometry(), ratio), wanted,
                     m_largestZoom, kSmallestZoom / ratio);
}

void ScreenPlacement::checkReturn()
{
    // Placed before the window manager had framed it again, the window may
    // stand a frame's width off its screen.
    QWindow* handle = m_window.windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (!screen || !m_fitsScreen || !m_window.isVisible())
        return;
    const QRect area = usableArea(screen->availableGeometry(), screen->devicePixelRatio());
    if (!area.contains(m_window.frameGeometry()))
        refit(m_window.pos() - qtFrameOffset(m_window));
}

void ScreenPlacement::followScreen()
{
    QWindow* handle = m_window.windowHandle();
    if (!handle || handle == m_followedWindow)
        return;
    m_followedWindow = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        watchScreen(screen);
        screenAltered();
    });
    watchScreen(handle->screen());
}

void ScreenPlacement::watchScreen(QScreen* screen)
{
    if (screen == m_watchedScreen)
        return;
    if (m_watchedScreen)
        disconnect(m_watchedScreen, nullptr, this, nullptr);
    m_watchedScreen = screen;
    if (!screen)
        return;
    // A laptop's screen switched to a projector's mode, a panel added: the
    // window follows what its screen is now.
    connect(screen, &QScreen::geometryChanged, this, &ScreenPlacement::screenAltered);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenPlacement::screenAltered);
}

void ScreenPlacement::screenAltered()
{
    // One change of the screens comes as several signals: followed once,
    // when they have all come.
    if (m_screenAlterationPending)
        return;
    m_screenAlterationPending = true;
    QMetaObject::invokeMethod(this, &ScreenPlacement::followScreenAlteration, Qt::QueuedConnection);
}

void ScreenPlacement::followScreenAlteration()
{
    m_screenAlterationPending = false;
    if (!m_fitsScreen || !m_window.isVisible())
        return;
    // A state on its way is followed once it has come.
    if (m_requested) {
        m_alteredWhileRequested = true;
        return;
    }
    QWindow* handle = m_window.windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (m_window.isFullScreen()) {
        // The window manager sizes a full-screen window to its screen, and
        // the content follows the size (resized).
    } else if (screen && m_window.isMaximized()) {
        // The window manager sizes a maximised window to the screen; its
        // content is drawn at the zoom a fitted window has there, so that
        // nothing is left off a screen that shrank.
        setViewport(Viewport(fitOn(*screen, m_window.pos()).zoom));
    } else {
        refit(m_window.pos() - qtFrameOffset(m_window));
    }
}

void ScreenPlacement::toggleFullScreen()
{
    // One change of state at a time: asked again before the window manager
    // has answered the last, the window manager would answer each with the
    // geometry of a state already left. A toggle asked meanwhile waits for
    // the answer, and a second one cancels it.
    if (m_requested) {
        m_toggleQueued = !m_toggleQueued;
        return;
    }
    const bool entering = !m_window.isFullScreen();
    if (entering) {
        m_windowedViewport = m_viewport;
        m_windowedSize = m_window.size();
        m_leftMaximised = m_window.isMaximized();
        m_returnPosition = m_window.pos();
    }
    const Viewport target = entering ? fullScreenViewport() : m_windowedViewport;
    // The window is made ready for its new state before it asks for it:
    // while the pictures are fitted, the old frame stays on the screen,
    // instead of a window the window manager has already resized.
    m_prepare(target);
    // On the way the platform may pass through other states (X11 takes a
    // maximised window to normal before full screen): they are not the
    // window's, which settles once it has its new size.
    m_requested = true;
    m_target = entering ? Target::FullScreen : m_leftMaximised ? Target::Maximised : Target::Normal;
    m_targetSize = entering ? screenSize() : m_leftMaximised ? QSize() : m_windowedSize;
    m_requestLimit.start();
    holdPaintingUntilResized(entering ? screenSize() : QSize());
    if (entering)
        m_window.showFullScreen();
    else if (m_leftMaximised)
        m_window.showMaximized();
    else
        m_window.showNormal();
    setViewport(target);
    if (!m_window.isVisible())
        settle();
    else
        settleIfReached();
}

bool ScreenPlacement::reached() const
{
    switch (m_target) {
    case Target::FullScreen:
        return m_window.isFullScreen() && (m_targetSize.isEmpty() || m_window.size() == m_targetSize);
    case Target::Maximised:
        // Out of full screen X11 may mark the window maximised while it
        // still has its full-screen size, then pass through normal before
        // the window manager gives it its maximised size: it is there once
        // it has left the screen's size.
        return m_window.isMaximized() && !m_window.isFullScreen()
            && (screenSize().isEmpty() || m_window.size() != screenSize());
    case Target::Normal:
        // Back at its size too: a window fitted while it is still on its
        // way out, its frame not yet back, would be fitted without it.
        return !m_window.isMaximized() && !m_window.isFullScreen()
            && (m_targetSize.isEmpty() || m_window.size() == m_targetSize);
    }
    return true;
}

// A state asked for is the window's once the window manager has given it:
// until then the states passed through on the way (X11 takes a window out
// of full screen to normal before it maximises it again) are not fitted,
// nor taken for the window manager's own requests.
void ScreenPlacement::settleIfReached()
{
    if (!m_requested || !reached())
        return;
    m_requestLimit.stop();
    settle();
    releasePainting();
}

QSize ScreenPlacement::screenSize() const
{
    const QScreen* screen = m_window.windowHandle() ? m_window.windowHandle()->screen() : nullptr;
    return screen ? screen->geometry().size() : QSize();
}

Viewport ScreenPlacement::fullScreenViewport() const
{
    // The window may learn its new size only after its new state: full
    // screen, it is its screen's size.
    const QSize screen = screenSize();
    return filling(screen.isEmpty() ? m_window.size() : screen);
}

Viewport ScreenPlacement::filling(QSize window) const
{
    const ContentFit fill = fillWindow(m_designedSize, window);
    return Viewport(fill.zoom, fill.origin);
}

void ScreenPlacement::stateChanged(Qt::WindowStates old)
{
    if (m_requested) {
        settleIfReached();
        return;
    }
    // The window manager's own full-screen requests.
    const bool was = old & Qt::WindowFullScreen;
    const bool is = m_window.isFullScreen();
    if (is && !was) {
        // A window the platform opens full screen was never drawn windowed:
        // out of full screen it takes the fit decided for it.
        if (m_openingSize.isEmpty() || m_window.isVisible())
            m_windowedViewport = m_viewport;
        m_leftMaximised = old & Qt::WindowMaximized;
        m_returnPosition = m_window.pos();
        holdPaintingUntilResized(screenSize());
        setViewport(fullScreenViewport());
    } else if (!is && was) {
        holdPaintingUntilResized({});
        setViewport(m_windowedViewport);
    }
}

void ScreenPlacement::settle()
{
    m_requested = false;
    // The state the window ended in, whichever was asked for.
    if (m_window.isFullScreen()) {
        setViewport(filling(m_window.size()));
    } else {
        setViewport(m_windowedViewport);
        // The screen may have changed, or gone, while the window was full
        // screen: it is fitted to the one it stands on now, from the place
        // it had before (the window manager may give the size back before
        // the place).
        // Back to maximised, the window manager places it (and may pass
        // through normal on the way, which is no state to fit).
        if (m_fitsScreen && !m_leftMaximised) {
            refit(m_returnPosition);
            m_returnCheck.start();
        }
    }
    if (m_alteredWhileRequested) {
        m_alteredWhileRequested = false;
        screenAltered();
    }
    if (m_toggleQueued) {
        m_toggleQueued = false;
        // After the event that brought the answer, not inside it.
        QMetaObject::invokeMethod(this, &ScreenPlacement::toggleFullScreen, Qt::QueuedConnection);
    }
}

void ScreenPlacement::holdPaintingUntilResized(QSize size)
{
    if (!m_window.isVisible() || (!size.isEmpty() && size == m_window.size()))
        return;
    m_holding = true;
    m_holdUntil = size;
    m_window.setUpdatesEnabled(false);
    m_holdLimit.start();
}

void ScreenPlacement::resized()
{
    // Full screen, the content follows the window's size; otherwise a
    // resized or maximised window moves and stretches nothing.
    if (m_window.isFullScreen())
        setViewport(filling(m_window.size()));
    if (m_requested)
        settleIfReached();
    else if (m_holding && (m_holdUntil.isEmpty() || m_window.size() == m_holdUntil))
        releasePainting();
}

void ScreenPlacement::releasePainting()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_holdLimit.stop();
    m_window.setUpdatesEnabled(true);
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        followScreen();
        // Shown, the window has the frame the platform gives it; where the
        // window keeps its position, no move follows to tell of it.
        refitForFrame();
        break;
    case QEvent::WindowStateChange:
        stateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        break;
    case QEvent::Resize:
        resized();
        break;
    case QEvent::Move:
        followScreen();
        // The window manager has framed the window: the fit is made again
        // for the frame it really has.
        refitForFrame();
        break;
    case QEvent::WindowActivate:
        // A window manager may tell the frame's extents after the last move
        // it makes, and X11 tells no event of them: activated, the window
        // has been framed, and the fit is made again if its frame changed.
        refitForFrame();
        break;
    default:
        break;
    }
    return false;
}

} // namespace toolkit
