// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "ComponentFactory.h"
#include "DescriptionReader.h"
#include "FormAccessible.h"
#include "FormError.h"
#include "HandlerCall.h"
#include "StartTimeline.h"
#include "ScreenFit.h"
#include "StartEnvironment.h"
#include "SystemColors.h"

#include <QFile>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

bool g_requireDescription = true;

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
    , m_zoom(askedZoom())
    , m_router([this](int x, int y) { return hitTest(x, y); },
               QGuiApplication::styleHints()->mouseDoubleClickInterval())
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
    g_requireDescription = required;
}

void Form::create()
{
    const QString path = embeddedDescriptionPath(m_className);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (g_requireDescription) {
            throw FormError(QString("The window class %1 cannot be created: no component description "
                                    "for %1 is embedded in the program (looked for %2).")
                                .arg(m_className, path).toStdString());
        }
        return;
    }
    create(file.readAll(), path);
}

void Form::create(const QByteArray& json, const QString& source)
{
    create(readDescription(json, source), source);
}

void Form::create(const FormDescription& description, const QString& source)
{
    StartTimeline::mark("form: description read");
    if (description.className != m_className) {
        throw FormError(QString("The component description %1 describes the class %2, not %3.")
                            .arg(source, description.className, m_className).toStdString());
    }
    build(description);
    StartTimeline::mark("form: built, its pictures taken");
    if (m_onCreate)
        m_onCreate(*this);
    StartTimeline::mark("form: OnCreate run");
}

void Form::build(const FormDescription& description)
{
    m_name = description.name;
    setObjectName(m_name);
    setWindowTitle(description.caption);
    m_designedPosition = description.position;
    m_designedSize = description.clientSize;
    resize(zoomedSize(description.clientSize, m_zoom));
    bind(m_onCreate, description.events.value("OnCreate"), "OnCreate", "form '" + m_name + "'");

    for (const ComponentDescription& c : description.components) {
        auto [component, events] = makeComponent(*this, c, description.fonts, m_pictureSource);
        const QString owner = "component '" + c.name + "'";
        bind(component->onClick, events.value("OnClick"), "OnClick", owner);
        bind(component->onMouseEnter, events.value("OnMouseEnter"), "OnMouseEnter", owner);
        bind(component->onMouseLeave, events.value("OnMouseLeave"), "OnMouseLeave", owner);
        if (QWidget* widget = component->childWidget())
            widget->installEventFilter(this);
        if (const QWidget* widget = component->childWidget())
            m_designedFonts.insert(component.get(), widget->font());
        m_components.push_back(std::move(component));
    }
    setTabOrder();
    StartTimeline::mark("form: components made");
    // Every picture is fitted now, so that one that does not decode stops the
    // start instead of leaving an empty box.
    for (const auto& c : m_components) {
        if (c->holdsPicture())
            c->preparePicture(drawingRatio());
    }
    placeWindowedComponents();
}

void Form::setZoom(qreal zoom, QPoint origin)
{
    if (zoom == m_zoom && origin == m_origin)
        return;
    m_zoom = zoom;
    m_origin = origin;
    placeWindowedComponents();
    update();
}

qreal Form::drawingRatio() const
{
    return devicePixelRatioF() * m_zoom;
}

QRect Form::toWindow(const QRect& logical) const
{
    if (m_zoom == 1)
        return logical.translated(m_origin);
    const QRectF scaled(m_origin.x() + logical.x() * m_zoom, m_origin.y() + logical.y() * m_zoom,
                        logical.width() * m_zoom, logical.height() * m_zoom);
    return scaled.toAlignedRect();
}

QPointF Form::toWindow(const QPointF& logical) const
{
    return QPointF(m_origin) + logical * m_zoom;
}

QPointF Form::fromWindow(const QPointF& window) const
{
    return (window - QPointF(m_origin)) / m_zoom;
}

void Form::updateLogical(const QRegion& logical)
{
    if (m_zoom == 1 && m_origin.isNull()) {
        update(logical);
        return;
    }
    QRegion window;
    for (const QRect& r : logical)
        window += toWindow(r);
    update(window);
}

void Form::placeWindowedComponents()
{
    // The push buttons are real widgets that Qt lays out in window pixels:
    // the form gives them their zoomed rectangle and font.
    for (const auto& c : m_components) {
        QWidget* widget = c->childWidget();
        if (!widget)
            continue;
        // Rounded, not widened: a button keeps the size of its zoomed box.
        const QRectF r(toWindow(QPointF(c->bounds().topLeft())), QSizeF(c->bounds().size()) * m_zoom);
        widget->setGeometry(r.toRect());
        widget->setFont(zoomedFont(m_designedFonts.value(c.get(), widget->font()), m_zoom));
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer came onto a windowed component: the painted ones no longer have it.
    if (event->type() == QEvent::Enter && watched != this)
        route({MouseRouter::Message::Kind::LeftWindow});
    return QWidget::eventFilter(watched, event);
}

void Form::bind(Handler& slot, const QString& handlerName, const QString& event, const QString& owner)
{
    if (handlerName.isEmpty())
        return;
    const auto it = m_handlers.constFind(handlerName);
    if (it == m_handlers.constEnd()) {
        throw FormError(QString("The window class %1 has no handler %2, which its description binds "
                                "to %3 of %4.")
                            .arg(m_className, handlerName, event, owner).toStdString());
    }
    slot = *it;
}

void Form::setTabOrder()
{
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& c : m_components) {
        if (c->takesFocus() && c->childWidget())
            order.emplace_back(c->tabOrder(), c->childWidget());
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    if (!order.empty())
        order.front().second->setFocus();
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
            toggleFullScreen();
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
        if (!c.isWindowed() && c.hitBounds().contains(x, y))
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
    painter.translate(m_origin);
    painter.scale(m_zoom, m_zoom);
    for (const auto& c : m_components) {
        if (!c->isWindowed() && event->region().intersects(toWindow(c->bounds())))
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
    // hovers stays hovered until the box closes (messageClosed).
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    route({MouseRouter::Message::Kind::LeftWindow});
}

void Form::messageClosed()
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
    followScreen();
    if (!focusWidget())
        focusNextChild();
}

} // namespace toolkit
