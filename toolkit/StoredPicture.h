// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace toolkit {

// A picture as a description stores it: a class name that says its format,
// then the complete encoded file. Nothing is decoded here.
struct StoredPicture {
    enum class Format { Jpeg, Png };
    Format format = Format::Jpeg;
    QByteArrayView file;  // points into the stored value, which must outlive it
};

// Splits a stored value (class-name length byte, class name, 4-byte
// little-endian byte count, file). Throws FormError naming `owner` when the
// value is cut short, names an unknown class, or holds a file of another kind
// than its class says.
StoredPicture readStoredPicture(QByteArrayView value, const QString& owner);

} // namespace toolkit
