// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "FormDescription.h"
#include "FormKeys.h"
#include "MouseRouter.h"
#include "ScreenPlacement.h"
#include "Sender.h"
#include "Viewport.h"

#include <QHash>
#include <QWidget>
#include <memory>
#include <vector>

namespace toolkit {

class PictureSource;

// A window built from the component description embedded for its class.
// It owns its components in creation order, paints the visible non-windowed
// ones in that order over its button-face colour, and feeds the mouse router
// with what the pointer does. Its builder makes and binds the components
// (FormBuilder); its screen placement decides its zoom and place
// (ScreenPlacement). Its subclass registers its handlers by name; the
// description binds them.
class Form : public QWidget, public Sender {
    Q_OBJECT
public:
    explicit Form(QString className);
    ~Form() override;

    // Reads the description embedded for the form's class, builds and binds
    // the components, then runs the form's OnCreate handler. Throws
    // FormError, leaving nothing shown.
    void create();
    // The same from a description given as JSON; `source` names it in errors.
    void create(const QByteArray& json, const QString& source);
    // The same from a description already read.
    void create(const FormDescription& description, const QString& source);

    // Where the pictures come from that were decoded ahead for this form,
    // handed to the components it builds; with none, each picture is decoded
    // when it is first drawn.
    void setPictureSource(PictureSource* source) { m_pictureSource = source; }

    // Whether a form class without a description may still be created, empty.
    static void setRequireDerivedFormResource(bool required);

    QString senderName() const override { return m_name; }
    const QString& className() const { return m_className; }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    Component* findComponent(const QString& name) const;

    // The component of that name and kind; FormError when there is none.
    template <typename T>
    T& component(const QString& name) const
    {
        T* found = dynamic_cast<T*>(findComponent(name));
        if (!found)
            failMissing(name);
        return *found;
    }

    // Where the window stands on its screen and at what zoom.
    ScreenPlacement& placement() { return m_placement; }
    const ScreenPlacement& placement() const { return m_placement; }

    // Where the form opens, in screen pixels, before the platform's scaling.
    QPoint designedPosition() const { return m_placement.designedPosition(); }
    // The client size the description lays out, in logical pixels.
    QSize designedSize() const { return m_placement.designedSize(); }

    // The designed window in the real one; painting, the push buttons, the
    // mouse and the accessible extents all go through it.
    const Viewport& viewport() const { return m_placement.viewport(); }
    qreal zoom() const { return viewport().zoom(); }
    QPoint contentOrigin() const { return viewport().origin(); }
    // Device pixels per logical pixel of what the form paints.
    qreal drawingRatio() const;

    // Logical (description) coordinates to the window's own and back; a
    // rectangle maps to every window pixel it touches.
    QRect toWindow(const QRect& logical) const { return viewport().toWindow(logical); }
    QPointF toWindow(const QPointF& logical) const { return viewport().toWindow(logical); }
    QPointF fromWindow(const QPointF& window) const { return viewport().fromWindow(window); }
    // A rectangle of the window in the screen's own pixels, as screen
    // readers and magnifiers take extents.
    QRect toScreen(const QRect& window) const;
    // Repaints what lies in a region given in logical pixels.
    void updateLogical(const QRegion& logical);

protected:
    void registerHandler(const QString& name, Handler handler);
    // A key (Qt::Key_1, …; the keypad's too) that clicks a component as the mouse would.
    void registerKey(int key, const QString& component);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void preparePictures(const Viewport& viewport) const;
    void viewportChanged(const Viewport& viewport);
    void placeWindowedComponents();
    void pointerMayHaveMoved();
    int hitTest(int x, int y) const;
    // Whether the component answers the pointer's hover, so that a tap shows that first.
    bool showsOnHover(int component) const;
    void route(const MouseRouter::Message& message);
    void routeAt(MouseRouter::Message::Kind kind, const QPointF& windowPosition, Qt::MouseButton button,
                 quint64 timestamp, MouseRouter::Pointer pointer = MouseRouter::Pointer::Mouse);
    [[noreturn]] void failMissing(const QString& name) const;

    QString m_className;
    QString m_name;
    QHash<const Component*, QFont> m_designedFonts;  // of the windowed components, before any zoom
    QHash<QString, Handler> m_handlers;
    FormKeys m_keys;
    std::vector<std::unique_ptr<Component>> m_components;
    MouseRouter m_router;
    PictureSource* m_pictureSource = nullptr;
    ScreenPlacement m_placement;
};

} // namespace toolkit
