// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "FormAccessible.h"
#include "FormBuilder.h"
#include "FormError.h"
#include "HandlerCall.h"
#include "StartTimeline.h"
#include "SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

MouseRouter::Button buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseRouter::Button::Left;
    case Qt::RightButton: return MouseRouter::Button::Right;
    case Qt::MiddleButton: return MouseRouter::Button::Middle;
    default: return MouseRouter::Button::None;
    }
}

MouseRouter::Message messageOf(MouseRouter::Message::Kind kind, const QPointF& position,
                               Qt::MouseButton button, quint64 timestamp)
{
    return {kind, static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())),
            buttonOf(button), static_cast<long long>(timestamp)};
}

// A font drawn `zoom` times as large, in the unit it was given in.
QFont zoomedFont(QFont font, qreal zoom)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * zoom));
    return font;
}

} // namespace

Form::Form(QString className)
    : m_className(std::move(className))
    , m_router([this](int x, int y) { return hitTest(x, y); },
               QGuiApplication::styleHints()->mouseDoubleClickInterval())
    , m_placement(
          *this, [this](const Viewport& viewport) { preparePictures(viewport); },
          [this](const Viewport& viewport) { viewportChanged(viewport); })
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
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
    if (std::optional<FormDescription> description = FormBuilder::readEmbedded(m_className, m_pictureSource))
        create(*description, FormBuilder::embeddedPath(m_className));
}

void Form::create(const QByteArray& json, const QString& source)
{
    create(FormBuilder::read(json, source), source);
}

void Form::create(const FormDescription& description, const QString& source)
{
    StartTimeline::mark("form: description read");
    FormBuilder::Built built = FormBuilder(*this, m_handlers).build(description, source);
    m_name = description.name;
    setObjectName(m_name);
    setWindowTitle(description.caption);
    m_placement.setDesignedWindow(description.position, description.clientSize);
    m_components = std::move(built.components);
    for (const auto& c : m_components) {
        if (QWidget* widget = c->childWidget()) {
            widget->installEventFilter(this);
            m_designedFonts.insert(c.get(), widget->font());
        }
    }
    // Every picture is fitted now, so that one that does not decode stops the
    // start instead of leaving an empty box.
    preparePictures(viewport());
    placeWindowedComponents();
    StartTimeline::mark("form: built, its pictures taken");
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
        widget->setFont(zoomedFont(m_designedFonts.value(c.get(), widget->font()), zoom()));
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer came onto a windowed component: the painted ones no longer have it.
    if (event->type() == QEvent::Enter && watched != this)
        route({MouseRouter::Message::Kind::LeftWindow});
    return QWidget::eventFilter(watched, event);
}

void Form::registerKey(int key, const QString& component)
{
    m_keys.insert(key, component);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && isFullScreen())) {
        event->accept();
        if (!event->isAutoRepeat())
            m_placement.toggleFullScreen();
        return;
    }
    // Keys the focused button leaves alone come here. A key clicks its
    // component once however long it is held, and never with Ctrl or Alt.
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const auto it = m_keys.constFind(event->key());
    if (it == m_keys.constEnd() || others != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    if (Component* c = findComponent(*it))
        c->click();
}

void Form::registerHandler(const QString& name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

Component* Form::findComponent(const QString& name) const
{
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

int Form::hitTest(int x, int y) const
{
    for (int i = static_cast<int>(m_components.size()) - 1; i >= 0; --i) {
        const Component& c = *m_components[i];
        if (!c.isWindowed() && c.isVisible() && c.isEnabled() && c.hitBounds().contains(x, y))
            return i;
    }
    return MouseRouter::kNone;
}

void Form::route(const MouseRouter::Message& message)
{
    for (const MouseRouter::Event& event : m_router.handle(message)) {
        Component& c = *m_components[event.component];
        Handler& handler = event.kind == MouseRouter::Event::Kind::Enter   ? c.onMouseEnter
                         : event.kind == MouseRouter::Event::Kind::Leave ? c.onMouseLeave
                                                                         : c.onClick;
        callHandler(handler, c);
    }
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(event->rect(), buttonFaceColor());
    // Every component paints in logical pixels; this one transform is the
    // window's zoom for all of them.
    painter.translate(contentOrigin());
    painter.scale(zoom(), zoom());
    for (const auto& c : m_components) {
        if (!c->isWindowed() && c->isVisible() && event->region().intersects(toWindow(c->bounds())))
            c->paint(painter);
    }
}

void Form::routeAt(MouseRouter::Message::Kind kind, const QPointF& windowPosition, Qt::MouseButton button,
                   quint64 timestamp)
{
    route(messageOf(kind, fromWindow(windowPosition), button, timestamp));
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Move, e->position(), Qt::NoButton, e->timestamp());
}

void Form::mousePressEvent(QMouseEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Press, e->position(), e->button(), e->timestamp());
}

void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The router tells single from double presses itself, from their times and places.
    mousePressEvent(e);
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Release, e->position(), e->button(), e->timestamp());
}

void Form::wheelEvent(QWheelEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Wheel, e->position(), Qt::NoButton, e->timestamp());
}

void Form::leaveEvent(QEvent*)
{
    // A box opening over a still pointer is not the pointer leaving: what it
    // hovers stays hovered until the box closes and unblocks the form.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    route({MouseRouter::Message::Kind::LeftWindow});
}

bool Form::event(QEvent* event)
{
    // A modal box that blocked the form has closed, whoever opened it.
    if (event->type() == QEvent::WindowUnblocked)
        pointerMayHaveMoved();
    return QWidget::event(event);
}

void Form::pointerMayHaveMoved()
{
    // The pointer may have moved while the box was open: the form learns
    // where it is now, and what it left is left only if it really did.
    const QPoint global = QCursor::pos();
    const QPoint local = mapFromGlobal(global);
    if (rect().contains(local) && !childAt(local))  // on the form itself, not on one of its buttons
        routeAt(MouseRouter::Message::Kind::Move, local, Qt::NoButton, 0);
    else
        route({MouseRouter::Message::Kind::LeftWindow});
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!focusWidget())
        focusNextChild();
}

} // namespace toolkit
