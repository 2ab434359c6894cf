// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenFit.h"
#include "Viewport.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <functional>

class QScreen;
class QWidget;
class QWindow;

namespace toolkit {

// Where a window of a designed size stands on its screen, and at what zoom:
// the one owner of the window's viewport. It decides the zoom once before
// the first show (fitted to the screen the window opens on, or the zoom
// asked for where there is no real screen), fits the window again when the
// window manager frames it, it moves to another screen, its screen changes
// size or free area, a screen comes or goes, or it leaves full screen; and
// takes it to full screen and back to exactly the state it left: normal,
// maximised, or fitted at its zoom. What the window draws it leaves to the window, which
// it asks to prepare a viewport (its pictures fitted) before the window asks
// for the state that brings it, and tells of each new viewport before
// anything is painted at it. The fit's arithmetic is ScreenFit's.
class ScreenPlacement : public QObject {
    Q_OBJECT
public:
    using ViewportHandler = std::function<void(const Viewport&)>;
    // `prepare` makes ready what the window shows at a viewport, drawing
    // nothing (its pictures fitted for the drawing ratio); `apply` takes a
    // new viewport: prepares it, places the windowed components for it,
    // and repaints.
    ScreenPlacement(QWidget& window, ViewportHandler prepare, ViewportHandler apply);

    // Where the window opens, in its screen's device pixels (before the
    // platform's scaling), and its client size in logical pixels; the
    // window is resized to that size at the current zoom.
    void setDesignedWindow(QPoint position, QSize clientSize);
    QPoint designedPosition() const { return m_designedPosition; }
    QSize designedSize() const { return m_designedSize; }

    // Decides the zoom before the first show, for the screen at the designed
    // position: with `fitToScreen`, as large as the screen holds the framed
    // window but never above `largestZoom`, the fit followed from then on;
    // without (a frame rendered for no real screen), `largestZoom` at the
    // designed position. Either way the window's pictures can be decoded for
    // the drawing ratio this gives before the window is built. With
    // `opensFullScreen` (a platform that shows every window full screen, as
    // the browser's does), the content is drawn filling that screen from the
    // first frame, so its pictures are decoded once, at the size they are
    // drawn; the fit is the window's state out of full screen.
    void decide(QPoint designedPosition, QSize designedSize, double largestZoom, bool fitToScreen,
                bool opensFullScreen = false);
    // Gives the window the place and size decided; call it right before the first show.
    void place();

    const Viewport& viewport() const { return m_viewport; }
    // Draws the window at a viewport of the caller's choosing, as a frame
    // rendered for no screen may; the fit and full screen replace it when
    // they next act.
    void setViewport(const Viewport& viewport);

    // Full screen, the designed window as large as the screen holds it,
    // centred; again, back to the state the window was in. Asked while the
    // window manager has not yet answered the last toggle, it is made after
    // the answer (two such cancel each other).
    void toggleFullScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize screenSize() const;
    Viewport fullScreenViewport() const;
    // The designed window as large as a window of that size holds it, centred.
    Viewport filling(QSize window) const;
    void refit(QPoint wanted);
    // The fit on a screen for the frame last allowed for.
    WindowFit fitOn(const QScreen& screen, QPoint wanted) const;
    // Fits again when the window's frame is not the one the last fit allowed for.
    void refitForFrame();
    void followScreen();
    void watchScreen(QScreen* screen);
    void screenAltered();
    void followScreenAlteration();
    void checkReturn();
    void stateChanged(Qt::WindowStates old);
    void settle();
    bool reached() const;
    void settleIfReached();
    void holdPaintingUntilResized(QSize size);
    void resized();
    void releasePainting();

    QWidget& m_window;
    ViewportHandler m_prepare;
    ViewportHandler m_apply;
    QPoint m_designedPosition;
    QSize m_designedSize;
    Viewport m_viewport;
    double m_largestZoom = 1;
    bool m_decided = false;
    WindowFit m_decidedFit;      // the place and size decided before the first show
    QSize m_openingSize;         // the screen's size, where the window opens full screen; else empty
    bool m_fitsScreen = false;   // the window is fitted to its screen, not only shown
    QMargins m_fittedFrame;      // the frame the last fit allowed for
    bool m_frameAwaited = false; // the last fit was made before the window manager framed the window
    QPoint m_awaitedPosition;    // where that fit was asked for
    QPointer<QWindow> m_followedWindow;
    QPointer<QScreen> m_watchedScreen;   // whose geometry the window follows
    bool m_screenAlterationPending = false;
    bool m_alteredWhileRequested = false; // a screen changed while a state was on its way
    // The state full screen left, to return to.
    Viewport m_windowedViewport;
    bool m_leftMaximised = false;
    QPoint m_returnPosition;     // the frame's place full screen left
    // A state asked for by toggleFullScreen, until the window is in it with its size.
    enum class Target { FullScreen, Maximised, Normal };
    bool m_requested = false;
    Target m_target = Target::Normal;
    QSize m_targetSize;          // the size the state asked for brings; empty: whatever size comes
    QSize m_windowedSize;        // the window's size when it went full screen
    QTimer m_requestLimit;
    bool m_toggleQueued = false; // a toggle asked while m_requested, made once it is answered
    // Between a change of state and the size it brings, the old frame stays
    // on the screen: nothing is painted until the window has its new size.
    bool m_holding = false;
    QSize m_holdUntil;           // the size awaited; empty: whatever size comes
    QTimer m_holdLimit;
    QTimer m_returnCheck;        // the framed window on its screen, soon after leaving full screen
};

} // namespace toolkit
