// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFrame.h"

#include <QRect>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QWindow>
#include <cmath>
#include <windows.h>
#endif

namespace toolkit {

namespace {

#ifdef Q_OS_WIN
// The whole frame Windows gives the window, in its screen's pixels.
bool windowsFrame(QWidget& window, QMargins& frame)
{
    // winId() makes the native window if there is none yet, so frameOf() can ask for its QWindow
    // afterwards.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT inner;
    POINT origin{0, 0};
    if (!handle || !GetWindowRect(handle, &outer) || !GetClientRect(handle, &inner) || !ClientToScreen(handle, &origin))
        return false;
    // The client rectangle starts at 0,0, so inner.right is its width. With outer from 100 to 500,
    // origin.x 108 and inner.right 384, left is 8 and right is 500 - 108 - 384 = 8.
    frame = QMargins(origin.x - outer.left, origin.y - outer.top, outer.right - origin.x - inner.right,
                     outer.bottom - origin.y - inner.bottom);
    return true;
}
#endif

} // namespace

QMargins frameOf(QWidget& window)
{
#ifdef Q_OS_WIN
    QMargins pixels;
    if (windowsFrame(window, pixels)) {
        const double ratio = window.windowHandle() ? window.windowHandle()->devicePixelRatio() : 1.0;
        // Rounded up: a frame of 28 screen pixels at 1.25 takes 23 logical ones.
        const auto logical = [ratio](int length) { return static_cast<int>(std::ceil(length / ratio - 1e-9)); };
        // The 1e-9 taken off before rounding up keeps a quotient that is whole but for
        // floating-point error from gaining a pixel.
        return {logical(pixels.left()), logical(pixels.top()), logical(pixels.right()), logical(pixels.bottom())};
    }
#endif
    // Also reached on Windows when one of the native calls fails. Both rectangles' right() and
    // bottom() name the last pixel inside, so the differences come out exact.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QPoint qtFrameOffset([[maybe_unused]] QWidget& window)
{
#ifdef Q_OS_WIN
    // Tested before frameOf() is called, so a window with no native handle yet gets a zero offset
    // and none is made for it.
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins whole = frameOf(window);
        const QMargins qt = handle->frameMargins();
        return {whole.left() - qt.left(), whole.top() - qt.top()};
    }
#endif
    return {};
}

} // namespace toolkit
