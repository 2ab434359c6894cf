// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

struct FitSize {
    int width = 0;
    int height = 0;
    bool operator==(const FitSize&) const = default;
};

// The drawn size of a picture in its box: scaled down only, aspect kept with
// integer division, never enlarged. Placed at the box's top-left corner.
// A picture of no pixels draws nothing.
FitSize fitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// The same, for a box given in logical pixels on a screen of that
// device-pixel ratio: the fit is made on the box measured in device pixels.
FitSize fitPictureAtRatio(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight, double ratio);

} // namespace toolkit
