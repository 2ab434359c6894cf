// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures a form decodes ahead, one future each: every copy handed once
// at the size it was fitted to, an error carried to whoever takes it, and
// nothing decoded on another thread when the main thread is asked to decode.

#include "DescriptionReader.h"
#include "FitRule.h"
#include "Form.h"
#include "FormError.h"
#include "Image.h"
#include "PictureDecoder.h"
#include "PictureFutures.h"
#include "PictureRenderings.h"
#include "StoredPicture.h"

#include <QFile>
#include <QResource>
#include <gtest/gtest.h>

namespace toolkit {

void PrintTo(Threading threading, std::ostream* out)
{
    *out << (threading == Threading::Worker ? "on workers" : "on the main thread");
}

} // namespace toolkit

namespace {

using toolkit::PictureFutures;
using toolkit::Threading;

toolkit::FormDescription mainDescription()
{
    QFile file(toolkit::embeddedDescriptionPath("TForm1"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return toolkit::readDescription(file.readAll(), file.fileName());
}

toolkit::StoredPicture embedded(const QString& picture)
{
    const QResource resource(":/pictures/" + picture);
    return toolkit::readStoredPicture({reinterpret_cast<const char*>(resource.data()), resource.size()}, picture);
}

// Where the form draws a picture component at a ratio.
QSize drawnSize(const toolkit::ComponentDescription& c, qreal ratio)
{
    const QSize size = toolkit::pictureSize(embedded(c.pictureResource()), c.name);
    const toolkit::FitSize fit =
        toolkit::fitPictureAtRatio(size.width(), size.height(), c.bounds().width(), c.bounds().height(), ratio);
    return {fit.width, fit.height};
}

class PictureFuturesBy : public testing::TestWithParam<Threading> {};

TEST_P(PictureFuturesBy, HandEachCopyOnceAtTheSizeItWasFittedTo)
{
    const toolkit::FormDescription description = mainDescription();
    constexpr qreal kRatio = 1.5;
    PictureFutures futures(description, kRatio, GetParam());
    ASSERT_EQ(futures.untaken(), 3);
    int taken = 0;
    for (const toolkit::ComponentDescription& c : description.components) {
        const QString picture = c.pictureResource();
        if (picture.isEmpty())
            continue;
        const QSize drawn = drawnSize(c, kRatio);
        EXPECT_FALSE(futures.take(picture, drawn + QSize(1, 0))) << qPrintable(picture) << ": a size nobody decoded";
        EXPECT_FALSE(futures.take("other.picture", drawn)) << qPrintable(picture) << ": a picture nobody decoded";
        const std::optional<QImage> copy = futures.take(picture, drawn);
        ASSERT_TRUE(copy) << qPrintable(picture);
        const toolkit::PictureRenderings renderings =
            toolkit::PictureRenderings::embedded(embedded(picture), picture, c.name);
        EXPECT_TRUE(*copy == renderings.decode(drawn, c.name)) << qPrintable(picture);
        EXPECT_FALSE(futures.take(picture, drawn)) << qPrintable(picture) << " was handed twice";
        EXPECT_EQ(futures.untaken(), 3 - ++taken) << qPrintable(picture);
    }
}

// A worker decodes whether or not the copy is taken, and the owner waits for
// it when it goes; the main thread decodes a copy only when it is taken.
TEST_P(PictureFuturesBy, DecodeOnTheirThreadOnly)
{
    const toolkit::FormDescription description = mainDescription();
    const int before = toolkit::decodedPictureCount();
    {
        PictureFutures futures(description, 1, GetParam());
        if (GetParam() == Threading::MainThread) {
            EXPECT_EQ(toolkit::decodedPictureCount(), before) << "decoded before it was asked for";
        }
        const auto icon = std::find_if(description.components.begin(), description.components.end(),
                                       [](const auto& c) { return c.pictureResource() == "imgInformacion.picture"; });
        ASSERT_NE(icon, description.components.end());
        EXPECT_TRUE(futures.take(icon->pictureResource(), drawnSize(*icon, 1)));
    }
    EXPECT_EQ(toolkit::decodedPictureCount() - before, GetParam() == Threading::Worker ? 3 : 1) << testing::PrintToString(GetParam());
}

// A picture that does not decode says so to the component that takes it,
// once; one whose header cannot be read is left to its component.
TEST_P(PictureFuturesBy, CarryTheDecodersErrorToTheTaker)
{
    const toolkit::FormDescription description = toolkit::readDescription(R"({
        "class": "TPictures", "name": "Pictures", "left": 0, "top": 0, "clientWidth": 200, "clientHeight": 100,
        "components": [
          {"name": "imgCut", "kind": "TImage", "left": 0, "top": 0, "width": 75, "height": 75,
           "picture": "truncated.picture"},
          {"name": "imgMissing", "kind": "TImage", "left": 100, "top": 0, "width": 75, "height": 75,
           "picture": "missing.picture"}
        ]})", "pictures");
    PictureFutures futures(description, 1, GetParam());
    EXPECT_EQ(futures.untaken(), 1) << "only the picture whose header was read is decoded";
    const QSize drawn = drawnSize(description.components.front(), 1);
    try {
        futures.take("truncated.picture", drawn);
        FAIL() << "a cut picture was handed over " << testing::PrintToString(GetParam());
    } catch (const toolkit::FormError& error) {
        EXPECT_NE(std::string(error.what()).find("component 'imgCut'"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(futures.take("truncated.picture", drawn)) << "the error came a second time";
    EXPECT_EQ(futures.untaken(), 0);
}

INSTANTIATE_TEST_SUITE_P(Threading, PictureFuturesBy, testing::Values(Threading::Worker, Threading::MainThread),
                         [](const testing::TestParamInfo<Threading>& info) {
                             return info.param == Threading::Worker ? "Worker" : "MainThread";
                         });

// Hands a copy of its own at whatever size it is asked for.
class MarkedPictures : public toolkit::PictureSource {
public:
    std::optional<QImage> take(const QString& picture, QSize drawn) override
    {
        asked.push_back(picture);
        QImage marked(drawn, QImage::Format_RGB32);
        marked.fill(Qt::magenta);
        return marked;
    }
    QStringList asked;
};

TEST(PictureSource, IsWhereTheFormsImagesTakeTheirCopies)
{
    MarkedPictures pictures;
    toolkit::Form form("TPictures");
    form.setPictureSource(&pictures);
    form.create(R"({"class": "TPictures", "name": "Pictures", "left": 0, "top": 0,
                   "clientWidth": 300, "clientHeight": 300,
                   "components": [{"name": "imgTanque", "kind": "TImage", "left": 0, "top": 0,
                                   "width": 271, "height": 276, "picture": "imgTanque.picture"}]})",
                "pictures");
    EXPECT_EQ(pictures.asked, QStringList{"imgTanque.picture"});
    const toolkit::Image& image = form.component<toolkit::Image>("imgTanque");
    const QImage& fitted = image.fitted(form.drawingRatio());
    EXPECT_EQ(fitted.size(), image.drawnSize(form.drawingRatio()));
    EXPECT_EQ(fitted.pixel(0, 0), QColor(Qt::magenta).rgb()) << "the image decoded its own copy";
}

} // namespace
