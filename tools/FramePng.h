#pragma once

#include <QFile>
#include <QImage>
#include <QString>

// Writes a rendered frame as an 8-bit RGB PNG. Fast zlib settings, and the
// two halves deflated side by side: a frame is written once, on the path
// whose time is measured, and flat drawings compress well even so. Returns
// an error sentence, empty on success.
QString writeFramePng(const QImage& frame, const QString& path);
