// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Properties.h"

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace toolkit {

// A component description as the reader found it: the form's own
// properties and font styles, read and checked, and its components in
// creation order, each with its name and kind and the rest of its keys,
// which the component of that kind reads when it is made.

struct FontStyle {
    QString name;            // the face, or "MessageFont" for the system message font's face
    int height = 0;          // negative: character height in pixels; 0: the system size
    QString color = "clWindowText";
};

struct ComponentDescription {
    QString name;
    QString kind;            // a registered kind's name ("TLabel")
    Properties properties;

    // Read from the properties; FormError when they are missing or out of range.
    QRect bounds() const;
    // The embedded picture a component of a picture-holding kind shows; empty for others.
    QString pictureResource() const;
};

struct FormDescription {
    QString className;
    QString name;
    QString caption;
    QPoint position;
    QSize clientSize;
    QMap<QString, QString> events;  // "OnCreate" -> handler name
    QMap<QString, FontStyle> fonts;
    std::vector<ComponentDescription> components;
};

} // namespace toolkit
