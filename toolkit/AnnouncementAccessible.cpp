// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnnouncementAccessible.h"

#include "Form.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace toolkit {

namespace {

// Owns a form's notification for as long as the form lives, and waits for
// the form's first activation when it has a sentence for it.
class FormAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit FormAnnouncer(Form& form) : QObject(&form) {}
    ~FormAnnouncer() override
    {
        if (m_interface)
            QAccessible::deleteAccessibleInterface(m_id);
    }

    // Made the first time a screen reader needs it.
    AnnouncementAccessible& interface()
    {
        if (!m_interface) {
            m_interface = new AnnouncementAccessible(*static_cast<Form*>(parent()));
            m_id = QAccessible::registerAccessibleInterface(m_interface);
        }
        return *m_interface;
    }

    void sayOnFirstActivation(const QString& sentence)
    {
        m_opening = sentence;
        parent()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && !m_opening.isEmpty()) {
            parent()->removeEventFilter(this);
            // Once the activation is over: the window and its focus are told
            // first, and a screen reader speaks what comes after them.
            QPointer<Form> form(static_cast<Form*>(parent()));
            QTimer::singleShot(0, this, [form, sentence = std::exchange(m_opening, {})] {
                if (form)
                    announceToScreenReader(*form, sentence);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AnnouncementAccessible* m_interface = nullptr;  // owned by Qt's registry once registered
    QAccessible::Id m_id = 0;
    QString m_opening;
};

AnnouncementPresenter& presenter()
{
    static AnnouncementPresenter presenter;
    return presenter;
}

FormAnnouncer& announcerOf(Form& form)
{
    if (auto* announcer = form.findChild<FormAnnouncer*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    return *new FormAnnouncer(form);
}

} // namespace

AnnouncementAccessible::AnnouncementAccessible(Form& form) : m_form(form) {}

void AnnouncementAccessible::announce(const QString& sentence)
{
    m_sentence = sentence;
    m_showing = true;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void AnnouncementAccessible::withdraw()
{
    if (!m_showing)
        return;
    m_showing = false;
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
}

QWindow* AnnouncementAccessible::window() const
{
    return m_form.window()->windowHandle();
}

QAccessibleInterface* AnnouncementAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(&m_form);
}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? m_sentence : QString();
}

QAccessible::State AnnouncementAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_showing;
    state.readOnly = true;
    return state;
}

AnnouncementAccessible& announcementOf(Form& form)
{
    return announcerOf(form).interface();
}

void announceToScreenReader(Form& form, const QString& sentence)
{
    if (presenter()) {
        presenter()(sentence);
        return;
    }
    if (!QAccessible::isActive())
        return;
    AnnouncementAccessible& announcement = announcementOf(form);
    announcement.announce(sentence);
    // It shows only for the moment it takes to be told.
    QPointer<Form> guard(&form);
    QTimer::singleShot(0, &announcerOf(form), [guard] {
        if (guard)
            announcementOf(*guard).withdraw();
    });
}

void setAnnouncementPresenter(AnnouncementPresenter presenter)
{
    toolkit::presenter() = std::move(presenter);
}

void announceOnFirstActivation(Form& form, const QString& sentence)
{
    announcerOf(form).sayOnFirstActivation(sentence);
}

} // namespace toolkit

#include "AnnouncementAccessible.moc"
