// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace fuzz {

// A picture file as a description stores it: the class name's length in one
// byte, the class name, the file's byte count in four bytes, least
// significant first, and the file.
inline QByteArray storedValue(QByteArrayView className, QByteArrayView file)
{
    QByteArray value;
    value.append(static_cast<char>(className.size()));
    value.append(className);
    const auto count = static_cast<quint32>(file.size());
    for (int i = 0; i < 4; ++i)
        value.append(static_cast<char>((count >> (8 * i)) & 0xFF));
    value.append(file);
    return value;
}

} // namespace fuzz
