// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QImage>

// The whole picture a JPEG file holds, every row decoded with libjpeg's
// defaults (the way image viewers read it): the reference the window's
// fitted copies, made without ever holding the whole picture, are checked
// against. A null image when the file cannot be read.
QImage decodeWholeJpeg(QByteArrayView file);
