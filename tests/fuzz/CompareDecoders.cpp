// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompareDecoders.h"

#include "DrawnSizes.h"
#include "FormError.h"
#include "FuzzFailure.h"
#include "OneSentence.h"
#include "PictureDecoder.h"
#include "PictureLimits.h"
#include "StoredPicture.h"
#include "StoredValue.h"
#include "ToolkitDecode.h"

#include <QString>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace fuzz {

namespace {

// Handed to each toolkit call as the picture's owner and looked for again in every refusal, which
// is how an error is shown to name its picture.
const QString kOwner = QStringLiteral("the fuzzed picture");

std::string text(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

std::string hex(quint32 pixel)
{
    // Two characters for 0x, eight digits and the terminating zero.
    char buffer[11];
    std::snprintf(buffer, sizeof buffer, "0x%08X", pixel);
    return buffer;
}

// The picture pixel under the centre of drawn pixel `index`: written out here
// rather than taken from the toolkit, so that the two can be compared.
int pictureIndex(int index, int drawn, int picture)
{
    // This is (index + 0.5) * picture / drawn in whole numbers, rounded down. Five pixels drawn as
    // two take 5 / 4 = 1 and 15 / 4 = 3; two drawn as four take 0, 0, 1, 1. For an index below
    // drawn the result stays below picture, and the 64-bit product leaves room for large sides.
    return static_cast<int>((2LL * index + 1) * picture / (2LL * drawn));
}

// A refusal must be the form's own error, one sentence naming the picture.
void checkRefusal(const toolkit::FormError& error, const std::string& where)
{
    if (!isOneSentence(error.what()) || !QString::fromUtf8(error.what()).contains(kOwner))
        failure(where + ": the error is not one sentence naming the picture: \"" + error.what() + "\"");
}

// Runs `step`; a FormError is a refusal (its message is returned), any other
// exception is a finding.
template <typename Step>
std::optional<std::string> refusalOf(const std::string& where, Step step)
{
    // The message is copied into a string because the exception is gone once its handler ends. The
    // last two handlers return nothing, so they depend on failure() not coming back.
    try {
        step();
        return std::nullopt;
    } catch (const toolkit::FormError& error) {
        checkRefusal(error, where);
        return std::string(error.what());
    } catch (const std::exception& error) {
        failure(where + ": the toolkit threw something other than a FormError: " + error.what());
    } catch (...) {
        failure(where + ": the toolkit threw something other than a FormError");
    }
}

void comparePixels(const QImage& image, QSize drawn, const ReferencePicture& reference, QImage::Format format)
{
    const std::string where = "at drawn size " + text(drawn);
    // Checked before any pixel is read, since the loops below run over drawn and would otherwise
    // reach outside a smaller image.
    if (image.size() != drawn)
        failure(where + ": the toolkit gave an image of " + text(image.size()));
    if (image.format() != format)
        failure(where + ": the toolkit gave an image of format " + std::to_string(int(image.format())) + ", not "
                + std::to_string(int(format)));
    const int width = reference.size.width();
    const int height = reference.size.height();
    for (int y = 0; y < drawn.height(); ++y) {
        const int sourceY = pictureIndex(y, drawn.height(), height);
        for (int x = 0; x < drawn.width(); ++x) {
            const int sourceX = pictureIndex(x, drawn.width(), width);
            // The reference is stored row by row at the picture's full size. The index is worked
            // out in size_t so that a large picture does not overflow an int.
            const quint32 expected = reference.pixels[std::size_t(sourceY) * std::size_t(width) + std::size_t(sourceX)];
            const quint32 drawnPixel = image.pixel(x, y);
            if (drawnPixel != expected)
                failure(where + ", drawn pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") from picture pixel ("
                        + std::to_string(sourceX) + ", " + std::to_string(sourceY) + "): the toolkit gives "
                        + hex(drawnPixel) + ", the library " + hex(expected));
        }
    }
}

} // namespace

void compareWithReference(QByteArrayView className, QByteArrayView file, const ReferencePicture& reference,
                          QImage::Format format)
{
    using Outcome = ReferencePicture::Outcome;
    // Without a verdict from the library there is nothing to compare; past this point every
    // outcome other than Accepted counts as a refusal.
    if (reference.outcome == Outcome::Skipped)
        return;
    const bool accepted = reference.outcome == Outcome::Accepted;

    const QByteArray value = storedValue(className, file);
    toolkit::StoredPicture picture;
    QSize size;
    // The step fills picture and size by reference; both are usable only when no refusal comes
    // back.
    const std::optional<std::string> headerRefusal = refusalOf("reading the header", [&] {
        picture = toolkit::readStoredPicture(value, kOwner);
        size = toolkit::pictureSize(picture, kOwner);
    });
    // A refused header ends the comparison either way: it is a finding if the library accepted the
    // picture, and agreement if it did not.
    if (headerRefusal) {
        if (accepted)
            failure("the library decodes the picture, the toolkit refuses its header: " + *headerRefusal);
        return;
    }
    // The library may refuse a picture without having learned its size, so sizes are compared only
    // when it reports one, even if it then refused the rest.
    if (reference.size.isValid() && size != reference.size)
        failure("the toolkit reads a size of " + text(size) + ", the library " + text(reference.size));
    const SizeClass sizeClass = classify(size);
    if (sizeClass == SizeClass::Skipped)
        return;  // the library refused the header; decoding it all would be too slow

    // The picture is decoded anew at each size, and its own full size is among them only for the
    // Compared class.
    for (const QSize drawn : drawnSizes(size, file, sizeClass == SizeClass::Compared)) {
        const std::string where = "at drawn size " + text(drawn);
        QImage image;
        const std::optional<std::string> refusal
            = refusalOf(where, [&] { image = decodeFittedImage(picture, drawn, kOwner); });
        if (accepted && refusal)
            failure(where + ": the library decodes the picture, the toolkit refuses it: " + *refusal);
        // The verdict may not depend on the drawn size: a picture the library refuses must be
        // refused even at 1 x 1, where a single pixel is wanted.
        if (!accepted && !refusal)
            failure(where + ": the toolkit accepts the picture, the library refuses it: " + reference.why);
        // After an agreed refusal the image is still null and there are no pixels to compare.
        if (accepted)
            comparePixels(image, drawn, reference, format);
    }
}

} // namespace fuzz
