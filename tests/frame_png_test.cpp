// The renderer's PNG writer: whatever is written reads back, through Qt's own
// PNG reader, as the very frame that was rendered.

#include "FramePng.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A frame of noise whose rows repeat every seven: within a row nothing
// matches, so the compressor reaches back rows for its matches, across the
// seam between the halves too.
QImage noisyFrame(int width, int height, QImage::Format format)
{
    QImage frame(width, height, format);
    for (int y = 0; y < height; ++y) {
        quint32 state = 12345 + y % 7;
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int flat = (y < height / 3) ? 0xE0 : 0;  // a flat band, as a sky is
            frame.setPixel(x, y, qRgb(flat | (state >> 24), flat | ((state >> 16) & 0xFF), flat | ((state >> 8) & 0xFF)));
        }
    }
    return frame;
}

struct Case {
    int width;
    int height;
    QImage::Format format;
};

class FramePngRoundTrip : public testing::TestWithParam<Case> {};

TEST_P(FramePngRoundTrip, ReadsBackAsTheFrame)
{
    const Case c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.png");
    const QImage frame = noisyFrame(c.width, c.height, c.format);
    ASSERT_EQ(writeFramePng(frame, path), QString());
    QImage read(path, "PNG");
    ASSERT_FALSE(read.isNull()) << "the written file does not read as PNG";
    EXPECT_EQ(read.size(), frame.size());
    EXPECT_FALSE(read.hasAlphaChannel());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), frame.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FramePngRoundTrip,
    testing::Values(Case{1, 1, QImage::Format_RGB32},      // one row: no top half
                    Case{5, 2, QImage::Format_RGB32},      // one row each side of the seam
                    Case{3, 7, QImage::Format_ARGB32_Premultiplied},
                    Case{1169, 583, QImage::Format_RGB32},  // the window: the seam's dictionary is a window long
                    Case{40, 3001, QImage::Format_RGB32},  // narrow rows: the dictionary spans many of them
                    Case{17, 9, QImage::Format_RGB888}));  // converted first

TEST(FramePng, AnUnwritablePathIsASentenceNamingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("no such folder/frame.png");
    const QString error = writeFramePng(noisyFrame(4, 4, QImage::Format_RGB32), path);
    EXPECT_TRUE(error.startsWith("cannot open " + path + " for writing: ")) << error.toStdString();
}

TEST(FramePng, AnEmptyFrameIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.png");
    EXPECT_FALSE(writeFramePng(QImage(), path).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
