// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "FormDescription.h"
#include "MouseRouter.h"
#include "Sender.h"

#include <QHash>
#include <QWidget>
#include <memory>
#include <vector>

namespace toolkit {

class PictureSource;

// A window built from the component description embedded for its class.
// It owns its components in creation order, paints the non-windowed ones in
// that order over its button-face colour, and routes mouse messages to them.
// Its subclass registers its handlers by name; the description binds them.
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

    // A message box owned by the form has closed: the pointer is looked for
    // where it is now.
    void messageClosed();

    // Where the form opens, in screen pixels, before the platform's scaling.
    QPoint designedPosition() const { return m_designedPosition; }
    // The client size the description lays out, in logical pixels.
    QSize designedSize() const { return m_designedSize; }

    // The window's own zoom: the designed window drawn `zoom` times its size
    // with its top-left corner at `origin` in the window, on top of the
    // screen's device-pixel ratio. Painting, the push buttons, the mouse and
    // the accessible extents all go through it, so the window changes size
    // as a whole and nothing in it reflows.
    void setZoom(qreal zoom, QPoint origin = {});
    qreal zoom() const { return m_zoom; }
    QPoint contentOrigin() const { return m_origin; }
    // Device pixels per logical pixel of what the form paints.
    qreal drawingRatio() const;

    // Logical (description) coordinates to the window's own and back; a
    // rectangle maps to every window pixel it touches.
    QRect toWindow(const QRect& logical) const;
    QPointF toWindow(const QPointF& logical) const;
    QPointF fromWindow(const QPointF& window) const;
    // A rectangle of the window in the screen's own pixels, as screen
    // readers and magnifiers take extents.
    QRect toScreen(const QRect& window) const;
    // Repaints what lies in a region given in logical pixels.
    void updateLogical(const QRegion& logical);

    // Sizes and places the window on its screen, and keeps doing so when it
    // moves to another screen or learns its frame: its designed size at its
    // designed position when the screen holds it, otherwise zoomed down as a
    // whole and moved only as far as it needs to. Never above `largestZoom`.
    void fitToScreen(qreal largestZoom = 1);
    // Full screen, the designed window as large as the screen holds it,
    // centred; again, back to the window as it was.
    void toggleFullScreen();

protected:
    void registerHandler(const QString& name, Handler handler);
    // A key (Qt::Key_1, …; the keypad's too) that clicks a component as the mouse would.
    void registerKey(int key, const QString& component);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(const FormDescription& description);
    void bind(Handler& slot, const QString& handlerName, const QString& event, const QString& owner);
    void setTabOrder();
    int hitTest(int x, int y) const;
    void route(const MouseRouter::Message& message);
    void routeAt(MouseRouter::Message::Kind kind, const QPointF& windowPosition, Qt::MouseButton button,
                 quint64 timestamp);
    void placeWindowedComponents();
    void refit(QPoint wanted);
    void followScreen();
    [[noreturn]] void failMissing(const QString& name) const;

    QString m_className;
    QString m_name;
    QPoint m_designedPosition;
    QSize m_designedSize;
    qreal m_zoom = 1;
    QPoint m_origin;
    QHash<const Component*, QFont> m_designedFonts;  // of the windowed components, before any zoom
    bool m_fitsScreen = false;   // the window is fitted to its screen, not only shown
    qreal m_largestZoom = 1;
    qreal m_windowedZoom = 1;    // the zoom to return to from full screen
    QMargins m_fittedFrame;      // the frame the last fit allowed for
    QWindow* m_followedWindow = nullptr;
    QHash<QString, Handler> m_handlers;
    QHash<int, QString> m_keys;
    Handler m_onCreate;
    std::vector<std::unique_ptr<Component>> m_components;
    MouseRouter m_router;
    PictureSource* m_pictureSource = nullptr;
};

} // namespace toolkit
