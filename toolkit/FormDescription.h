#pragma once

#include <QByteArray>
#include <QMap>
#include <QRect>
#include <QString>
#include <vector>

namespace toolkit {

// The plain data a component description holds, as the reader found it.
// Colours are kept by name ("clRed", "clBtnFace") and resolved when the
// components are made; fonts refer to the form's named font styles.

struct FontStyle {
    QString name;            // the face, or "MessageFont" for the system message font's face
    int height = 0;          // negative: character height in pixels; 0: the system size
    QString color = "clWindowText";
    QString charset;
    QString pitch;
    QString quality;
};

enum class ComponentKind { Label, Image, Shape, Button };

struct ComponentDescription {
    QString name;
    ComponentKind kind = ComponentKind::Label;
    QRect bounds;
    QString caption;
    QString font;            // a key of FormDescription::fonts; empty: the form's font
    QString brushColor = "clWhite";
    QString penColor = "clBlack";
    QString picture;         // resource path of a stored picture value
    bool proportional = false;
    int tabOrder = -1;
    QMap<QString, QString> events;  // "OnClick" -> handler name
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
