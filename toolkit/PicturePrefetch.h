#pragma once

#include "Pixels.h"

#include <QSize>
#include <QString>
#include <optional>

namespace toolkit {

// Decodes a form's pictures beside the platform's start-up. Called first
// thing in the process, it reads the form's embedded description and fits
// every picture on worker threads, for the device-pixel ratio the window is
// expected to get. The event loop stays on the main thread; only decoding
// runs beside it, and the workers make no QObject (the application object
// may not exist yet) and never paint.
//
// A component then takes its fitted copy instead of decoding it again; one
// made for another size (the ratio guessed wrong) is left and decoded anew.
void prefetchPictures(const QString& formClass, qreal expectedRatio);

// The ratio the window will most likely get, known before the platform is:
// the scale factor the environment asks for.
qreal expectedDevicePixelRatio();

// The fitted copy of an embedded picture at a drawn size, waiting for it if
// it is still being decoded; nothing if no prefetch made that one. A picture
// that failed to decode rethrows its FormError here.
std::optional<Pixels> takePrefetched(const QString& picture, QSize drawn);

// Starts decoding the application icon on a worker, for a title bar and a
// task bar. It is left until a window is about to show: a frame rendered
// for no screen never needs it.
void prefetchIcon();

// The icon prefetchIcon() started, waiting for it when it is not done yet.
std::optional<Pixels> takePrefetchedIcon();

// Whether taking the icon now would not wait.
bool prefetchedIconReady();

// Forgets the pictures nobody took.
void discardPrefetched();

} // namespace toolkit
