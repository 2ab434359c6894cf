// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnnouncementAccessible.h"

#include "Form.h"
#include "PageAccessibility.h"
#include "UiAutomationNotice.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

#include <chrono>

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

    // Hides the notification a while after its last sentence. A screen
    // reader that reads its events from a queue, and may be busy for a
    // moment (with a window that has just opened, say), drops a showing
    // that a hiding of the same object follows before it gets there: so the
    // hiding comes when the sentence has long been read, as a notification
    // on screen would fade.
    void withdrawLater()
    {
        if (!m_withdrawal) {
            m_withdrawal = new QTimer(this);
            m_withdrawal->setSingleShot(true);
            m_withdrawal->setInterval(withdrawalDelay);
            connect(m_withdrawal, &QTimer::timeout, this, [this] { interface().withdraw(); });
        }
        m_withdrawal->start();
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
    static constexpr std::chrono::milliseconds withdrawalDelay{5000};

    AnnouncementAccessible* m_interface = nullptr;  // owned by Qt's registry once registered
    QAccessible::Id m_id = 0;
    QString m_opening;
    QTimer* m_withdrawal = nullptr;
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
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement, which screen readers speak once wherever the
    // focus is; the notification then stays hidden, or they would speak the
    // sentence a second time as it shows.
    QAccessibleAnnouncementEvent told(this, sentence);
    QAccessible::updateAccessibility(&told);
#ifdef Q_OS_WASM
    // Qt's page passes no announcement on to the browser: its live region does.
    tellPageScreenReaders(*this, sentence);
#endif
#else
    // Hidden first when it still shows the last sentence: a screen reader
    // that reads its events from a queue drops the hiding as outdated by the
    // showing that follows it, and speaks the new sentence.
    withdraw();
    m_showing = true;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#ifdef Q_OS_WIN
    // Qt's bridge to Windows' UI Automation passes neither a showing nor a
    // name change of a notification on to screen readers; the one event it
    // raises as a UI Automation notification, which they speak wherever the
    // focus is, is a value change carrying a string.
    tellUiAutomation(*this, sentence);
#endif
#endif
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (t == QAccessible::Identifier)
        return m_form.objectName() + QStringLiteral(".announcement");
#endif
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
    announcementOf(form).announce(sentence);
    announcerOf(form).withdrawLater();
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
