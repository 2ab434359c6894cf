// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Label.h"
#include "SceneDriver.h"
#include "Shape.h"
#include "ShowMessage.h"
#include "TForm1.h"
#include "TestApplication.h"

#include <QImage>
#include <cmath>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}

// How many strongly red pixels an image shows in a rectangle given in logical pixels.
inline int countRed(const QImage& image, QRect logical, qreal ratio)
{
    const QRect r(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                  QPoint(int(logical.right() * ratio), int(logical.bottom() * ratio)));
    int red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += (c.red() > 200 && c.green() < 40 && c.blue() < 40) ? 1 : 0;
        }
    return red;
}

// A main window built as the program builds it, shown offscreen, with the
// messages it would show collected instead of waiting for OK.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        toolkit::setMessagePresenter([this](const QString& text) { messages << text; });
        form = std::make_unique<TForm1>();
        testApplication().build(*form);
        form->show();
        driver = std::make_unique<SceneDriver>(*form);
    }

    void TearDown() override { toolkit::setMessagePresenter({}); }

    toolkit::Label& label(const QString& name) { return form->component<toolkit::Label>(name); }
    QString caption(const QString& name) { return label(name).caption(); }
    int gauge() { return form->component<toolkit::Shape>("shapeVaciarTanque").height(); }
    void use(const QString& hotspot) { driver->clickComponent(hotspot); }

    // Device pixels per logical pixel: the screen's ratio times the window's zoom.
    qreal ratio() const { return form->drawingRatio(); }
    // Where a rectangle of logical pixels stands in the window at its zoom,
    // each edge rounded to a whole window pixel.
    QRect inWindow(const QRect& logical) const
    {
        const qreal z = form->zoom();
        const auto at = [z](int v) { return static_cast<int>(std::lround(v * z)); };
        return QRect(QPoint(at(logical.left()), at(logical.top())),
                     QSize(at(logical.width()), at(logical.height())));
    }
    // The rendered pixel under the centre of a window pixel given in logical pixels.
    QColor pixelAt(const QImage& image, int x, int y) const
    {
        return image.pixelColor(static_cast<int>((x + 0.5) * ratio()), static_cast<int>((y + 0.5) * ratio()));
    }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<SceneDriver> driver;
    QStringList messages;
};
