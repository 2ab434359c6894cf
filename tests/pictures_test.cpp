// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "FitRule.h"
#include "Form.h"
#include "FormError.h"
#include "Image.h"
#include "PictureDecoder.h"
#include "PictureRenderings.h"
#include "StoredPicture.h"
#include "WholeJpeg.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace {

using toolkit::FormError;
using toolkit::StoredPicture;

// The stored value as compiled in; the bytes live as long as the program.
QByteArrayView embeddedValue(const QString& name)
{
    const QResource resource(":/pictures/" + name);
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
}

QByteArray valueOf(const QByteArray& className, const QByteArray& file)
{
    QByteArray value;
    value.append(char(className.size())).append(className);
    const quint32 n = quint32(file.size());
    for (int i = 0; i < 4; ++i)
        value.append(char((n >> (8 * i)) & 0xFF));
    return value.append(file);
}

// ---------------------------------------------------------------- colours

struct Family {
    const char* name;
    QColor typical;
    int tolerance;
};

const Family kWhite{"white", QColor(255, 255, 255), 30};
const Family kBlack{"black", QColor(0, 0, 0), 50};
const Family kTankBlue{"tank blue", QColor(0, 87, 255), 45};
const Family kRoofRed{"roof red", QColor(254, 29, 0), 45};
const Family kLeafGreen{"green", QColor(90, 150, 35), 80};
const Family kTrunk{"trunk brown", QColor(87, 71, 46), 40};
const Family kCarBlue{"car blue", QColor(40, 17, 160), 45};
const Family kWindowGreen{"window green", QColor(205, 238, 221), 35};
const Family kRearLight{"rear light", QColor(255, 75, 31), 50};
const Family kTyre{"dark grey", QColor(46, 46, 46), 40};
const Family kCurtain{"curtain orange", QColor(250, 171, 72), 40};
const Family kGlass{"door glass", QColor(79, 157, 224), 45};
const Family kTeal{"bathroom teal", QColor(28, 120, 133), 45};
const Family kCream{"cream", QColor(239, 227, 175), 35};
const Family kCabinet{"cabinet brown", QColor(145, 117, 99), 40};
const Family kButtonFace{"button face", QColor(240, 240, 240), 0};

bool inFamily(const QColor& c, const Family& f)
{
    return std::abs(c.red() - f.typical.red()) <= f.tolerance && std::abs(c.green() - f.typical.green()) <= f.tolerance
        && std::abs(c.blue() - f.typical.blue()) <= f.tolerance;
}

std::string describe(const QColor& c)
{
    return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) + ")";
}

struct Spot {
    const char* what;
    int x;
    int y;
    const Family* family;
};

class RenderedWindow : public WindowTest {};

TEST_F(RenderedWindow, ShowsEachFeatureWhereTheLayoutPutsIt)
{
    const Spot spots[] = {
        // the water tower: blue body under the gauge, black walls and bands, red roof, legs
        {"tank body, top left", 948, 136, &kTankBlue},     {"tank body, top right", 1027, 136, &kTankBlue},
        {"tank body, bottom left", 948, 218, &kTankBlue},  {"tank body, bottom right", 1027, 218, &kTankBlue},
        {"tank body, last row", 988, 219, &kTankBlue},     {"left wall", 943, 180, &kBlack},
        {"right wall", 1032, 180, &kBlack},                {"band under the roof", 988, 131, &kBlack},
        {"band under the body", 988, 223, &kBlack},        {"roof", 988, 100, &kRoofRed},
        {"roof, near its base", 960, 126, &kRoofRed},      {"left leg at the bottom", 926, 322, &kBlack},
        {"middle leg", 988, 300, &kBlack},                 {"right leg at the bottom", 1062, 322, &kBlack},
        {"white beside the tower", 900, 200, &kWhite},     {"the tank box's spare columns", 1120, 200, &kWhite},
        // the white cover and the house's top outline right under it
        {"white cover over the rooftop tank", 538, 120, &kWhite}, {"white cover over its caption", 650, 105, &kWhite},
        {"white cover, bottom row", 540, 184, &kWhite},    {"house top outline", 540, 185, &kBlack},
        {"house top outline, 2nd row", 700, 186, &kBlack},
        // the icon's spare rows show the background's white
        {"below the information icon", 904, 74, &kWhite},
        // items under the hotspots
        {"tree crown", 140, 380, &kLeafGreen},             {"tree crown under its hotspot", 200, 425, &kLeafGreen},
        {"tree trunk", 140, 505, &kTrunk},                 {"car door", 960, 490, &kCarBlue},
        {"car front window", 960, 455, &kWindowGreen},     {"car rear light", 1070, 478, &kRearLight},
        {"car tyre", 891, 527, &kTyre},                    {"shower curtain", 527, 420, &kCurtain},
        {"washing machine door glass", 421, 305, &kGlass}, {"bathroom wall", 315, 450, &kTeal},
        {"laundry alcove wall", 392, 220, &kCream},        {"kitchen wall cabinet", 480, 200, &kCabinet},
        // the window's own colour where no picture reaches
        {"below the background", 500, 574, &kButtonFace}, {"last row", 20, 575, &kButtonFace},
        {"right of the background", 1168, 300, &kButtonFace}};
    const QImage image = driver->render();
    for (const Spot& s : spots) {
        const QColor c = pixelAt(image, s.x, s.y);
        EXPECT_TRUE(inFamily(c, *s.family)) << s.what << " at " << s.x << ", " << s.y << " is " << describe(c)
                                            << ", not " << s.family->name;
    }
}

TEST_F(RenderedWindow, TheBackgroundIsWhiteWhereverTheWindowPutsItsOwnThings)
{
    const toolkit::Image& background = form->component<toolkit::Image>("imgFondo");
    const QImage picture = background.fitted(ratio());
    const QRect white[] = {{79, 24, 224, 229},   // the table of totals, as wide as its totals grow
                           {296, 32, 168, 32},   // the title, left of the cover
                           {713, 32, 140, 32},   // the title, right of the cover
                           {774, 0, 394, 428},   // right of the house, above the car
                           {0, 13, 303, 314},    // left of the house, above the tree
                           {304, 0, 160, 185},   // above the house, left of the cover
                           {1088, 551, 75, 23}}; // the credits button
    // Below 1, a device pixel spans more than one designed pixel, and one at
    // an area's edge may take its colour from the designed pixel beyond it.
    const int edge = ratio() < 1 ? 1 : 0;
    for (const QRect& area : white) {
        const QRect r = area.adjusted(edge, edge, -edge, -edge);
        int offWhite = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                offWhite += inFamily(pixelAt(picture, x, y), kWhite) ? 0 : 1;
        EXPECT_EQ(offWhite, 0) << "pixels that are not white in " << r.x() << ", " << r.y() << ", " << r.width()
                               << " x " << r.height();
    }
}

// The fit worked out by hand, at 96 DPI and on a 144-DPI screen, where the
// boxes measure 1752 x 864, 407 x 414 and 72 x 78 device pixels.
TEST_F(RenderedWindow, PicturesAreDrawnAtTheirFittedSizes)
{
    struct Fit {
        const char* name;
        QSize at96;
        QSize at144;
    };
    const Fit fits[] = {{"imgFondo", {1168, 574}, {1752, 861}},
                        {"imgTanque", {227, 276}, {341, 414}},
                        {"imgInformacion", {48, 48}, {72, 72}}};
    if (ratio() != 1.0 && ratio() != 1.5)
        GTEST_SKIP() << "worked out for 96 and 144 DPI";
    for (const Fit& fit : fits) {
        const toolkit::Image& image = form->component<toolkit::Image>(fit.name);
        EXPECT_EQ(image.fitted(ratio()).size(), ratio() == 1.0 ? fit.at96 : fit.at144) << fit.name;
    }
}

// The stored pictures are smaller than the first artwork, which was drawn at
// up to six times the window's needs, yet they are drawn into exactly the
// rectangles it was at every scale a screen uses: the layout of features
// over them holds unchanged. Each copy comes from the smallest rendering
// that holds its pixels, and at 96 and 192 DPI that rendering is the copy's
// own size.
TEST(StoredPictures, AreDrawnWhereTheFirstArtworkWasAtEveryScale)
{
    struct Decoded {
        double ratio;
        QSize from;
    };
    struct Drawn {
        const char* resource;
        QSize box;
        QSize firstArtwork;
        std::vector<Decoded> decoded;
    };
    const Drawn pictures[] = {
        {"imgFondo.picture", {1168, 576}, {7272, 3576},
         {{1, {1168, 574}}, {1.25, {2336, 1148}}, {1.5, {2336, 1148}}, {1.75, {2336, 1148}}, {2, {2336, 1148}},
          {2.5, {3636, 1788}}, {3, {3636, 1788}}}},
        {"imgTanque.picture", {271, 276}, {1147, 1390},
         {{1, {227, 276}}, {1.25, {455, 552}}, {1.5, {455, 552}}, {1.75, {455, 552}}, {2, {455, 552}},
          {2.5, {694, 841}}, {3, {694, 841}}}},
        {"imgInformacion.picture", {48, 52}, {225, 225},
         {{1, {48, 48}}, {1.25, {96, 96}}, {1.5, {96, 96}}, {1.75, {96, 96}}, {2, {96, 96}}, {2.5, {150, 150}},
          {3, {150, 150}}}}};
    for (const Drawn& p : pictures) {
        const toolkit::PictureRenderings renderings = toolkit::PictureRenderings::embedded(
            toolkit::readStoredPicture(embeddedValue(p.resource), "test"), p.resource, "test");
        ASSERT_EQ(renderings.renderings().size(), 3u) << p.resource << ": the picture and two smaller renderings";
        for (const Decoded& d : p.decoded) {
            const double ratio = d.ratio;  // named, since a lambda below uses it
            const auto fit = [&](QSize picture) {
                return toolkit::fitPictureAtRatio(picture.width(), picture.height(), p.box.width(), p.box.height(),
                                                  ratio);
            };
            const toolkit::FitSize now = fit(renderings.size()), first = fit(p.firstArtwork);
            EXPECT_TRUE(now == first) << p.resource << " at ratio " << ratio << ": drawn " << now.width << " x "
                                      << now.height << ", the first artwork " << first.width << " x " << first.height;
            const QSize drawn(now.width, now.height);
            const QSize chosen = renderings.forDrawn(drawn).size;
            EXPECT_EQ(chosen, d.from) << p.resource << " at ratio " << ratio;
            EXPECT_TRUE(chosen.width() >= drawn.width() && chosen.height() >= drawn.height())
                << p.resource << " at ratio " << ratio << ": a copy larger than the rendering it is taken from";
            if (ratio == 1 || ratio == 2) {
                EXPECT_EQ(chosen, drawn) << p.resource << " at ratio " << ratio;
            }
        }
    }
}

TEST(StoredPictures, RenderingsAreNamedBesideThePicture)
{
    const std::pair<QString, QString> names[] = {{"imgFondo.picture", "imgFondo@2x.picture"},
                                                 {"a.b.picture", "a.b@2x.picture"},
                                                 {"plain", "plain@2x"}};
    for (const auto& [picture, rendering] : names)
        EXPECT_EQ(toolkit::renderingResourceName(picture, 2), rendering);
}

TEST(StoredPictures, ARenderingLargerThanItsPictureIsRefused)
{
    const QString owner = "component 'imgPrueba'";
    try {
        toolkit::PictureRenderings::embedded(
            toolkit::readStoredPicture(embeddedValue("small.picture"), owner), "small.picture", owner);
        FAIL() << "accepted";
    } catch (const FormError& error) {
        EXPECT_NE(std::string(error.what()).find("The picture small@1x.picture of component 'imgPrueba' is 150 x 150 "
                                                 "pixels, larger than the picture it renders again (48 x 48)"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(RenderedWindow, EachDrawnPixelIsThePicturePixelItMapsTo)
{
    const toolkit::Image& tank = form->component<toolkit::Image>("imgTanque");
    const QImage& fitted = tank.fitted(ratio());
    // The whole rendering the copy was taken from, every row decoded by
    // another decode than the window's, is the reference.
    const QImage whole = wholeJpegImage(tank.renderings().forDrawn(fitted.size()).picture.file);
    const QSize full = whole.size();
    ASSERT_TRUE(full.width() >= fitted.width() && full.height() >= fitted.height());
    int mismatches = 0;
    for (int y = 0; y < fitted.height(); ++y)
        for (int x = 0; x < fitted.width(); ++x) {
            const QRgb expected = whole.pixel(toolkit::sourceIndex(x, fitted.width(), full.width()),
                                              toolkit::sourceIndex(y, fitted.height(), full.height()));
            mismatches += fitted.pixel(x, y) == expected ? 0 : 1;
        }
    EXPECT_EQ(mismatches, 0);

    // On screen the fitted copy is copied, not resampled: the tower's legs,
    // where nothing lies over the picture, show its pixels exactly.
    const QImage image = driver->render();
    const QPoint origin(static_cast<int>(std::lround(872 * ratio())), static_cast<int>(std::lround(48 * ratio())));
    for (int y = static_cast<int>(240 * ratio()); y < static_cast<int>(320 * ratio()); y += 3)
        for (int x = origin.x(); x < origin.x() + fitted.width(); x += 3)
            ASSERT_EQ(image.pixel(x, y), fitted.pixel(x - origin.x(), y - origin.y())) << x << ", " << y;
}

// A paint device of some device-pixel ratio that records, for each picture
// drawn on it, where it lands in device pixels and through what transform.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(qreal ratio) : m_ratio(ratio) {}
    struct Drawn {
        QRectF target;   // in device pixels
        QRectF source;   // in picture pixels
        QTransform transform;
    };
    const std::vector<Drawn>& drawn() const { return m_engine.drawn; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 4000;
        case PdmHeight: return 2000;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(m_ratio * devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmWidthMM: return 4000 * 254 / 960;
        case PdmHeightMM: return 2000 * 254 / 960;
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        default:
            // Qt 6.8 reads the ratio exactly from two metrics of its own
            // first, and the ones above where they are missing.
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF& r, const QImage&, const QRectF& sr, Qt::ImageConversionFlags) override
        {
            drawn.push_back({m_transform.mapRect(r), sr, m_transform});
        }
        Type type() const override { return User; }
        std::vector<Drawn> drawn;

    private:
        QTransform m_transform;
    };
    qreal m_ratio;
    mutable Engine m_engine;
};

// The copy is already at device size: it is drawn through no scaling, so Qt
// copies it instead of resampling it, wherever the box's corner falls.
TEST_F(RenderedWindow, TheCopyIsDrawnOnePixelToOneDevicePixel)
{
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        RecordingDevice device(ratio);
        const toolkit::Image& tank = form->component<toolkit::Image>("imgTanque");
        {
            QPainter painter(&device);
            painter.scale(form->zoom(), form->zoom());  // as the form paints its components
            tank.paint(painter);
        }
        const QSize copy = tank.fitted(ratio * form->zoom()).size();
        ASSERT_EQ(device.drawn().size(), 1u) << "at ratio " << ratio;
        const RecordingDevice::Drawn& drawn = device.drawn().front();
        EXPECT_LE(drawn.transform.type(), QTransform::TxTranslate) << "at ratio " << ratio;
        EXPECT_EQ(drawn.target.size(), QSizeF(copy)) << "at ratio " << ratio;
        EXPECT_EQ(drawn.source, QRectF(QPointF(0, 0), QSizeF(copy))) << "at ratio " << ratio;
        const QPointF corner = QPointF(872, 48) * ratio * form->zoom();
        EXPECT_EQ(drawn.target.topLeft(), QPointF(std::round(corner.x()), std::round(corner.y()))) << "at ratio " << ratio;
    }
}

TEST_F(RenderedWindow, TheBackgroundIsThePictureDecodedWholeAndSampled)
{
    // The window's fitted copy, made without ever holding the whole picture,
    // must be the rendering it was taken from, sampled.
    const toolkit::Image& background = form->component<toolkit::Image>("imgFondo");
    const QImage& copy = background.fitted(ratio());
    const QImage chosen = wholeJpegImage(background.renderings().forDrawn(copy.size()).picture.file);
    auto mismatchesWith = [](const QImage& whole, const QImage& fitted) {
        long count = 0;
        for (int y = 0; y < fitted.height(); ++y)
            for (int x = 0; x < fitted.width(); ++x)
                count += fitted.pixel(x, y) != whole.pixel(toolkit::sourceIndex(x, fitted.width(), whole.width()),
                                                           toolkit::sourceIndex(y, fitted.height(), whole.height()));
        return count;
    };
    EXPECT_EQ(mismatchesWith(chosen, copy), 0);
    // Rows sampled sparsely (whole rows of MCUs skipped), densely and
    // entirely, and each rendering decoded at its own size, give the same as
    // the full decode.
    const StoredPicture stored = toolkit::readStoredPicture(embeddedValue("imgFondo.picture"), "test");
    const QImage whole = wholeJpegImage(stored.file);
    ASSERT_EQ(whole.size(), QSize(3636, 1788));
    for (const QSize drawn : {QSize(100, 49), QSize(1752, 861), QSize(3636, 1788)})
        EXPECT_EQ(mismatchesWith(whole, toolkit::decodeJpegFitted(stored.file, drawn, "test")), 0)
            << drawn.width() << " x " << drawn.height();
    for (const char* rendering : {"imgFondo@1x.picture", "imgFondo@2x.picture"}) {
        const StoredPicture smaller = toolkit::readStoredPicture(embeddedValue(rendering), "test");
        const QImage reference = wholeJpegImage(smaller.file);
        const QImage decoded = toolkit::decodeJpegFitted(smaller.file, reference.size(), "test");
        EXPECT_EQ(mismatchesWith(reference, decoded), 0) << rendering;
        // Three bytes a pixel: a JPEG has no alpha to keep.
        EXPECT_EQ(decoded.format(), QImage::Format_RGB888) << rendering;
    }
}

// ---------------------------------------------------------------- bands

// Drawn pixels that differ from the whole picture's pixel they map to.
long mismatchesWithWhole(const QImage& whole, const QImage& fitted)
{
    long count = 0;
    for (int y = 0; y < fitted.height(); ++y)
        for (int x = 0; x < fitted.width(); ++x)
            count += fitted.pixel(x, y) != whole.pixel(toolkit::sourceIndex(x, fitted.width(), whole.width()),
                                                       toolkit::sourceIndex(y, fitted.height(), whole.height()));
    return count;
}

// Cut into bands at its restart markers, each JPEG picture still gives the
// whole decode's pixels, at its own size (straight into the copy) and sampled
// (rows skipped across the bands' edges, rows taken twice), whatever the
// number of bands: a band's first and last rows take their colour from the
// rows of the bands beside it.
TEST(JpegBands, GiveTheWholeDecodesPixels)
{
    const int decodedWhole = toolkit::jpegsDecodedWholeAfterABand();
    for (const char* name : {"imgFondo.picture", "imgFondo@2x.picture", "imgFondo@1x.picture", "imgTanque.picture",
                             "imgTanque@2x.picture", "imgTanque@1x.picture"}) {
        const StoredPicture stored = toolkit::readStoredPicture(embeddedValue(name), "test");
        const QImage whole = wholeJpegImage(stored.file);
        ASSERT_FALSE(whole.isNull()) << name;
        const QSize size = whole.size();
        for (const int bands : {2, 3, 5, 8, 64})
            for (const QSize drawn : {size, size * 3 / 4, size / 3, QSize(size.width(), size.height() * 3 / 2),
                                      QSize(size.width() / 2, 7)})
                EXPECT_EQ(mismatchesWithWhole(whole, toolkit::decodeJpegFitted(stored.file, drawn, "test", bands)), 0)
                    << name << " in " << bands << " bands, drawn " << drawn.width() << " x " << drawn.height();
    }
    EXPECT_EQ(toolkit::jpegsDecodedWholeAfterABand(), decodedWhole) << "a band of a sound picture was refused";
}

// The restart segment `index` (from 0) of a JPEG with a restart marker at
// every row of MCUs: where its coded bytes begin and end.
std::pair<qsizetype, qsizetype> restartSegment(const QByteArray& file, int index)
{
    qsizetype begin = file.indexOf("\xFF\xDA");
    begin += 2 + ((uchar(file[begin + 2]) << 8) | uchar(file[begin + 3]));
    for (int i = 0;; ++i) {
        qsizetype end = begin;
        while (uchar(file[end]) != 0xFF || uchar(file[end + 1]) == 0x00)
            end += uchar(file[end]) == 0xFF ? 2 : 1;
        if (i == index)
            return {begin, end};
        begin = end + 2;
    }
}

// The bands leave the main thread a processor: the tank and the background
// at the window's own size decode whole, a large picture in two bands fewer
// than the processors, and always in at least one.
TEST(JpegBands, LeaveTheMainThreadAProcessor)
{
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    for (const QSize small : {QSize(227, 276), QSize(694, 841), QSize(1168, 574), QSize(999, 1000)})
        EXPECT_EQ(toolkit::jpegBandsWanted(small), 1) << small.width() << " x " << small.height();
    for (const QSize large : {QSize(1000, 1000), QSize(2336, 1148), QSize(3636, 1788)})
        EXPECT_EQ(toolkit::jpegBandsWanted(large), std::max(1, processors - 2)) << large.width() << " x " << large.height();
}

// Each band is read to its end: a restart segment cut short or corrupt in
// any band refuses the picture, as the whole decode does.
TEST(JpegBands, ACorruptSegmentInAnyBandIsRefused)
{
    const StoredPicture stored = toolkit::readStoredPicture(embeddedValue("imgFondo@2x.picture"), "test");
    const QByteArray file = stored.file.toByteArray();
    const QSize size = wholeJpegImage(stored.file).size();
    const int segments = (size.height() + 15) / 16;
    for (const int index : {0, segments / 3, segments / 2 + 1, segments - 2, segments - 1}) {
        const auto [begin, end] = restartSegment(file, index);
        for (const bool cut : {true, false}) {
            QByteArray broken = file;
            if (cut)
                broken.remove(begin + (end - begin) / 2, (end - begin) / 4);  // the segment cut short
            else
                broken.insert(end, QByteArray(8, '\x5A'));  // bytes no code ends in before the marker
            const QByteArrayView view(broken);
            ASSERT_TRUE(wholeJpegImage(view).isNull()) << "segment " << index << (cut ? " cut" : " padded");
            for (const int bands : {1, 4, 7})
                for (const QSize drawn : {size, size * 3 / 4, QSize(size.width(), 2)}) {
                    const int decodedWhole = toolkit::jpegsDecodedWholeAfterABand();
                    EXPECT_THROW(toolkit::decodeJpegFitted(view, drawn, "test", bands), FormError)
                        << "segment " << index << (cut ? " cut" : " padded") << ", " << bands << " bands, drawn "
                        << drawn.width() << " x " << drawn.height();
                    EXPECT_EQ(toolkit::jpegsDecodedWholeAfterABand() - decodedWhole, bands > 1 ? 1 : 0);
                }
        }
    }
}

// ---------------------------------------------------------------- samplings

// The fuzzer's seeds of the samplings whose rows libjpeg-turbo cannot skip
// to exactly (tests/fuzz/make-seeds.sh makes them): every row is as decoding
// them all gives, sampled or straight into the copy, whole or in bands. Each
// has a restart marker at every row of MCUs and 16 rows of MCUs or more, so
// that it also decodes in bands.
struct Sampling {
    const char* file;
    const char* what;
    friend std::ostream& operator<<(std::ostream& out, const Sampling& s) { return out << s.file; }
};

class JpegSamplings : public testing::TestWithParam<Sampling> {};

TEST_P(JpegSamplings, GiveTheWholeDecodesPixels)
{
    QFile source(QString(BAD_INPUTS_DIR) + "/../fuzz/corpus/jpeg/" + GetParam().file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
    const QByteArray file = source.readAll();
    const QImage whole = wholeJpegImage(file);
    ASSERT_FALSE(whole.isNull());
    const QSize size = whole.size();
    const int decodedWhole = toolkit::jpegsDecodedWholeAfterABand();
    // Its own size (in bands, the rows above a band's own passed), and rows
    // next to each other, a few apart and far apart: passes that begin and
    // end anywhere within a row of MCUs, and ones over whole rows of MCUs.
    for (const int bands : {1, 2, 3})
        for (const QSize drawn : {size, size * 3 / 4, size / 3, size / 5, QSize(size.width(), size.height() * 2 / 5),
                                  QSize(size.width() / 2, 7), QSize(size.width(), size.height() - 1)})
            EXPECT_EQ(mismatchesWithWhole(whole, toolkit::decodeJpegFitted(file, drawn, "test", bands)), 0)
                << GetParam().what << " in " << bands << " bands, drawn " << drawn.width() << " x " << drawn.height();
    EXPECT_EQ(toolkit::jpegsDecodedWholeAfterABand(), decodedWhole) << "a band of a sound picture was refused";
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, JpegSamplings,
    testing::Values(Sampling{"sample_3x2.jpg", "luma 3x2"}, Sampling{"sample_1x3.jpg", "luma 1x3"},
                    Sampling{"sample_2x3.jpg", "luma 2x3"}, Sampling{"sample_1x4.jpg", "luma 1x4"},
                    Sampling{"sample_2x4.jpg", "luma 2x4"},
                    // 4:2:0 with colour two samples wide, which libjpeg
                    // upsamples by repeating rows rather than smoothly.
                    Sampling{"420_4_wide.jpg", "4:2:0, 4 pixels wide"}),
    [](const testing::TestParamInfo<Sampling>& info) {
        return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
    });

// ---------------------------------------------------------------- errors

struct BrokenPicture {
    const char* what;
    QByteArray value;
    const char* message;
    friend std::ostream& operator<<(std::ostream& out, const BrokenPicture& b) { return out << b.what; }
};

QByteArray truncatedJpeg()
{
    const StoredPicture tank = toolkit::readStoredPicture(embeddedValue("imgTanque.picture"), "test");
    return valueOf("TJpegImage", tank.file.first(tank.file.size() / 2).toByteArray());
}

QByteArray pngWithBadChunk()
{
    const StoredPicture icon = toolkit::readStoredPicture(embeddedValue("imgInformacion.picture"), "test");
    QByteArray file = icon.file.toByteArray();
    const qsizetype idat = file.indexOf("IDAT");
    const quint32 length = qFromBigEndian<quint32>(file.constData() + idat - 4);
    const qsizetype crc = idat + 4 + length;
    file[crc] = char(file[crc] ^ 0x5A);  // the chunk's CRC no longer matches its data
    return valueOf("TPortableNetworkGraphic", file);
}

QByteArray pngDeclaredAsJpeg()
{
    const StoredPicture icon = toolkit::readStoredPicture(embeddedValue("imgInformacion.picture"), "test");
    return valueOf("TJpegImage", icon.file.toByteArray());
}

class PictureErrors : public testing::TestWithParam<BrokenPicture> {};

TEST_P(PictureErrors, EndInAMessageNamingTheComponent)
{
    try {
        const StoredPicture picture = toolkit::readStoredPicture(GetParam().value, "component 'imgPrueba'");
        const QSize size = toolkit::pictureSize(picture, "component 'imgPrueba'");
        toolkit::decodeFitted(picture, size / 4, "component 'imgPrueba'");
        FAIL() << GetParam().what << " was decoded";
    } catch (const FormError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("component 'imgPrueba'"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, PictureErrors,
    testing::Values(
        BrokenPicture{"a truncated JPEG", truncatedJpeg(), "JPEG picture of component 'imgPrueba' cannot be decoded"},
        BrokenPicture{"a PNG with a bad chunk", pngWithBadChunk(), "CRC error"},
        BrokenPicture{"PNG bytes declared as JPEG", pngDeclaredAsJpeg(), "is declared as JPEG"},
        BrokenPicture{"an unknown class", valueOf("TGifImage", "GIF89a"), "unknown picture class 'TGifImage'"},
        BrokenPicture{"a count beyond the value", valueOf("TJpegImage", "\xFF\xD8\xFF").chopped(1),
                      "declares 3 bytes but holds 2"},
        BrokenPicture{"an empty value", QByteArray(), "is empty"},
        BrokenPicture{"JPEG signature, then nothing useful", valueOf("TJpegImage", "\xFF\xD8\xFF\xE0garbage"),
                      "cannot be decoded"}),
    [](const testing::TestParamInfo<BrokenPicture>& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------- bad inputs

struct BadInput {
    const char* file;
    const char* className;
    const char* message;
    friend std::ostream& operator<<(std::ostream& out, const BadInput& b) { return out << b.file; }
};

QByteArray badInput(const char* name)
{
    QFile file(QString(BAD_INPUTS_DIR) + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class BadInputs : public testing::TestWithParam<BadInput> {};

// Each is refused, with a named error, whatever size it is drawn at: a
// picture is accepted or refused the same way on every screen.
TEST_P(BadInputs, AreRefusedAtEveryDrawnSize)
{
    const QByteArray value = valueOf(GetParam().className, badInput(GetParam().file));
    const QString owner = "component 'imgPrueba'";
    const StoredPicture picture = toolkit::readStoredPicture(value, owner);
    QSize size;
    try {
        size = toolkit::pictureSize(picture, owner);
    } catch (const FormError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
        return;  // refused from its header alone
    }
    for (const QSize drawn : {size, QSize(75, 38), QSize(556, 556 * size.height() / std::max(1, size.width())),
                              QSize(1, 1), size / 2}) {
        try {
            toolkit::decodeFitted(picture, drawn, owner);
            ADD_FAILURE() << "accepted at " << drawn.width() << " x " << drawn.height();
        } catch (const FormError& error) {
            EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("component 'imgPrueba'"), std::string::npos) << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputs,
    testing::Values(
        BadInput{"png_interlaced_1000000x1000000.png", "TPortableNetworkGraphic", "more than a form takes"},
        BadInput{"png_interlaced_20000x30000.png", "TPortableNetworkGraphic", "more than a form takes"},
        BadInput{"jpeg_444_tail_cut60_drawn_75x38.jpg", "TJpegImage", "cannot be decoded"},
        BadInput{"jpeg_420_corrupt_drawn_556.jpg", "TJpegImage", "cannot be decoded"},
        BadInput{"png_unknown_critical_chunk_after_image.png", "TPortableNetworkGraphic", "CRIT: unhandled critical chunk"}),
    [](const testing::TestParamInfo<BadInput>& info) { return "file" + std::to_string(info.index); });

TEST(BadInputs, ANumberBeyondAnIntIsRefusedByItsRange)
{
    try {
        toolkit::Form form("TBrokenHandler");
        form.create(badInput("description_left_1e10.json"), "description_left_1e10.json");
        FAIL() << "accepted";
    } catch (const FormError& error) {
        EXPECT_NE(std::string(error.what()).find("form has 'left' = 1e+10, outside -100000..100000"), std::string::npos)
            << error.what();
    }
}

} // namespace
