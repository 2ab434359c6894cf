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

class Label;
class PicturePrefetch;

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

    // Where the pictures come from that were decoded ahead for this form;
    // with none, each picture is decoded when it is first drawn.
    void setPictureSource(PicturePrefetch* source) { m_pictureSource = source; }
    PicturePrefetch* pictureSource() const { return m_pictureSource; }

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

private:
    void build(const FormDescription& description);
    void bind(Handler& slot, const QString& handlerName, const QString& event, const QString& owner);
    void setTabOrder();
    int hitTest(int x, int y) const;
    void route(const MouseRouter::Message& message);
    [[noreturn]] void failMissing(const QString& name) const;

    QString m_className;
    QString m_name;
    QPoint m_designedPosition;
    QHash<QString, Handler> m_handlers;
    QHash<int, QString> m_keys;
    Handler m_onCreate;
    std::vector<std::unique_ptr<Component>> m_components;
    MouseRouter m_router;
    PicturePrefetch* m_pictureSource = nullptr;
};

} // namespace toolkit
