// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"
#include "Translations.h"

#include "FormAccessible.h"
#include "FormBuilder.h"
#include "FormError.h"
#include "StartTimeline.h"
#include "SystemColors.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// A font drawn `zoom` times as large, in the unit it was given in.
QFont zoomedFont(QFont font, qreal zoom)
{
    // Qt gives a size of -1 in the unit a font was not set in, so the positive one tells which to
    // scale. The floors keep a small zoom from giving a size of zero, which Qt refuses. 13 pixels
    // at zoom 1.5 make 19.5, rounded to 20.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * zoom));
    return font;
}

} // namespace

// The callbacks capture this and reach m_components and m_designedFonts. m_placement is declared
// last in the class, so it is constructed after those members and destroyed before them; keep that
// order.
Form::Form(QString className)
    : m_className(std::move(className))
    , m_router([this](int x, int y) { return hitTest(x, y); },
               QGuiApplication::styleHints()->mouseDoubleClickInterval())
    , m_placement(
          *this, [this](const Viewport& viewport) { preparePictures(viewport); },
          [this](const Viewport& viewport) { viewportChanged(viewport); })
{
    m_router.setShowsOnHover([this](int component) { return showsOnHover(component); });
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    // Qt then skips erasing before a paint, so paintEvent has to cover the whole exposed region
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installFormAccessibility();
}

Form::~Form() = default;

void Form::setRequireDerivedFormResource(bool required)
{
    FormBuilder::setRequireDescription(required);
}

void Form::create()
{
    if (std::optional<FormDescription> description = FormBuilder::readEmbedded(m_className))
        create(*description, FormBuilder::embeddedPath(m_className));
}

void Form::create(const QByteArray& json, const QString& source)
{
    create(FormBuilder::read(json, source), source);
}

// Handlers must be registered before this runs, since the build looks them up by name and copies
// them into the components. A fault there throws before any member of the form is assigned.
void Form::create(const FormDescription& description, const QString& source)
{
    StartTimeline::mark("form: description read");
    FormBuilder::Built built = FormBuilder(*this, m_handlers, m_pictureSource).build(description, source);
    m_name = description.name;
    setObjectName(m_name);
    setWindowTitle(translatedCaption(m_className, description.caption));
    m_placement.setDesignedWindow(description.position, description.clientSize);
    m_components = std::move(built.components);
    for (const auto& c : m_components) {
        if (QWidget* widget = c->childWidget()) {
            widget->installEventFilter(this);
            // The font is recorded before the first placement replaces it with a zoomed one.
            m_designedFonts.insert(c.get(), widget->font());
        }
    }
    // Every picture is fitted now, so that one that does not decode stops the
    // start instead of leaving an empty box.
    preparePictures(viewport());
    placeWindowedComponents();
    StartTimeline::mark("form: built, its pictures taken");
    // OnCreate comes last, so the handler can find every component by name, with its pictures
    // fitted and its buttons placed.
    if (built.onCreate)
        built.onCreate(*this);
    StartTimeline::mark("form: OnCreate run");
}

qreal Form::drawingRatio() const
{
    return devicePixelRatioF() * zoom();
}

QRect Form::toScreen(const QRect& window) const
{
    // Before the native window exists windowHandle() is null, and the primary screen stands in;
    // with no screen at all the rectangle stays in Qt's global coordinates.
    const QRect global(mapToGlobal(window.topLeft()), window.size());
    const QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return global;
    return toDevicePixels(global, screen->geometry().topLeft(), screen->devicePixelRatio());
}

void Form::updateLogical(const QRegion& logical)
{
    update(viewport().toWindow(logical));
}

void Form::preparePictures(const Viewport& viewport) const
{
    // The zoom comes from the viewport passed in, not from zoom(). A screen ratio of 2 and a zoom
    // of 1.25 ask for pictures at 2.5.
    const qreal ratio = devicePixelRatioF() * viewport.zoom();
    for (const auto& c : m_components) {
        if (c->holdsPicture())
            c->preparePicture(ratio);
    }
}

void Form::viewportChanged(const Viewport& viewport)
{
    // What the new viewport shows is made before anything is painted at it:
    // the pictures fitted for its drawing ratio and the buttons placed.
    preparePictures(viewport);
    // This reads viewport() rather than the parameter, so it relies on the placement already
    // holding the new viewport.
    placeWindowedComponents();
    update();
}

void Form::placeWindowedComponents()
{
    // The push buttons are real widgets that Qt lays out in window pixels:
    // the form gives them their zoomed rectangle and font.
    for (const auto& c : m_components) {
        QWidget* widget = c->childWidget();
        if (!widget)
            continue;
        widget->setGeometry(viewport().placed(c->bounds()));
        // Scaling starts from the recorded font, not the current one: two placements at zoom 1.5
        // would otherwise enlarge it 2.25 times.
        widget->setFont(zoomedFont(m_designedFonts.value(c.get(), widget->font()), zoom()));
    }
}

void Form::registerKey(int key, const QString& component)
{
    m_keys.bind(key, component);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (!m_keys.press(*event, *this))
        QWidget::keyPressEvent(event);
}

void Form::registerHandler(const QString& name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

Component* Form::findComponent(const QString& name) const
{
    // If names repeat, the first component created wins. The form keeps ownership of what is
    // returned.
    const auto it = std::find_if(m_components.begin(), m_components.end(),
                                 [&](const auto& c) { return c->name() == name; });
    return it == m_components.end() ? nullptr : it->get();
}

void Form::failMissing(const QString& name) const
{
    throw FormError(QString("The window class %1 needs the component '%2', which its description lacks or "
                            "makes as another kind.")
                        .arg(m_className, name).toStdString());
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The clip is set before the transform because the event's region is in window pixels.
    painter.setClipRegion(event->region());
    painter.fillRect(event->rect(), buttonFaceColor());
    // Every component paints in logical pixels; this one transform is the
    // window's zoom for all of them.
    painter.translate(contentOrigin());
    // Scaling after translating maps a logical point to origin + point * zoom: with origin 10 and
    // zoom 2, 5 lands on 20. The other order would zoom the origin too and give 30.
    painter.scale(zoom(), zoom());
    for (const auto& c : m_components) {
        if (!c->isWindowed() && c->isVisible() && event->region().intersects(toWindow(c->bounds())))
            c->paint(painter);
    }
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A focus already chosen while building, or kept from an earlier showing, is left alone.
    if (!focusWidget())
        focusNextChild();
}

} // namespace toolkit
