// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the layout is measured with are the ones the text is drawn in:
// from Debian's font packages on Linux, from inside the program where the
// build carries them (Windows), as they must be there on a PC that has none
// of them installed.
#include "Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

struct Resolution {
    const char* described;  // the face a description names
    const char* drawn;      // the face its text is drawn in
    bool condensed = false; // drawn in the face's condensed style
};

void PrintTo(const Resolution& face, std::ostream* out)
{
    *out << '"' << face.described << '"';
}

class FaceResolution : public testing::TestWithParam<Resolution> {};

TEST_P(FaceResolution, TheDescribedFaceIsDrawnInTheFaceTheLayoutWasMeasuredWith)
{
    const Resolution& face = GetParam();
    const QFont font = toolkit::fontFor({face.described, -24, "clWindowText"});
    const QFontInfo drawn(font);
    EXPECT_EQ(drawn.family(), face.drawn) << face.described;
    EXPECT_EQ(drawn.styleName().contains("Condensed"), face.condensed) << face.described;
}

// Windows names a face by its typographic family and tells its width in the
// style: the condensed face the program carries is "DejaVu Sans" there.
#ifdef Q_OS_WIN
constexpr const char* kCondensedFace = "DejaVu Sans";
#else
constexpr const char* kCondensedFace = "DejaVu Sans Condensed";
#endif

INSTANTIATE_TEST_SUITE_P(Fonts, FaceResolution,
                         testing::Values(Resolution{"MessageFont", "Liberation Sans"},
                                         Resolution{"Sans", "Liberation Sans"},
                                         Resolution{"Segoe UI", "Liberation Sans"},
                                         Resolution{"Segoe Fluent Icons", kCondensedFace, true},
                                         Resolution{"Liberation Sans", "Liberation Sans"}));

TEST(Fonts, TheProgramCarriesTheLayoutsFacesWhereItsBuildSaysSo)
{
    const QStringList carried = QDir(":/fonts").entryList({"*.ttf"}, QDir::Files, QDir::Name);
#ifdef GOTARIO_CARRIED_FONTS
    EXPECT_EQ(carried, (QStringList{"DejaVuSansCondensed.ttf", "LiberationSans-Regular.ttf"}));
#else
    EXPECT_TRUE(carried.isEmpty()) << qPrintable(carried.join(", "));
#endif
}

TEST(Fonts, TheMessageFontIsTheLayoutFaceAtTwelvePixels)
{
    const QFontInfo message(toolkit::messageFont());
    EXPECT_EQ(message.family(), "Liberation Sans");
    EXPECT_EQ(message.pixelSize(), 12);
}

} // namespace
