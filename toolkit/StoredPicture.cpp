// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoredPicture.h"

#include "FormError.h"

namespace toolkit {

namespace {

constexpr char kJpegSignature[] = "\xFF\xD8\xFF";
constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";

[[noreturn]] void fail(const QString& owner, const QString& what)
{
    throw FormError(QString("The picture of %1 %2.").arg(owner, what).toStdString());
}

} // namespace

// The value holds one byte with the length of the class name, the name, a four-byte count, then
// the picture file. With "TJpegImage", 10 bytes long, the count is at offsets 11 to 14 and the
// file starts at 15. Each failed check throws, so the later steps can rely on it.
StoredPicture readStoredPicture(QByteArrayView value, const QString& owner)
{
    if (value.isEmpty())
        fail(owner, "is empty");
    // Unsigned, so that a length above 127 does not turn negative.
    const auto nameLength = static_cast<unsigned char>(value[0]);
    if (value.size() < 1 + nameLength + 4)
        fail(owner, "is cut short before its byte count");
    const QByteArrayView className = value.sliced(1, nameLength);
    quint32 count = 0;
    // The lowest byte comes first: 00 01 00 00 gives 256.
    for (int i = 0; i < 4; ++i)
        count |= quint32(static_cast<unsigned char>(value[1 + nameLength + i])) << (8 * i);
    const qsizetype start = 1 + nameLength + 4;
    // The length check above keeps this difference from going below zero. Bytes beyond the count
    // are left out, not refused.
    if (count > quint64(value.size() - start))
        fail(owner, QString("declares %1 bytes but holds %2").arg(count).arg(value.size() - start));

    StoredPicture picture;
    picture.file = value.sliced(start, count);
    if (className == "TJpegImage") {
        picture.format = StoredPicture::Format::Jpeg;
        if (!picture.file.startsWith(QByteArrayView(kJpegSignature, 3)))
            fail(owner, "is declared as JPEG (TJpegImage) but its bytes are not a JPEG file");
    } else if (className == "TPortableNetworkGraphic") {
        picture.format = StoredPicture::Format::Png;
        if (!picture.file.startsWith(QByteArrayView(kPngSignature, 8)))
            fail(owner, "is declared as PNG (TPortableNetworkGraphic) but its bytes are not a PNG file");
    } else {
        fail(owner, QString("has the unknown picture class '%1'").arg(QString::fromLatin1(className)));
    }
    return picture;
}

} // namespace toolkit
