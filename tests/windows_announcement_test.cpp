// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window sends Qt's accessibility layer on Windows for each
// sentence a screen reader is told: besides the notification's showing, a
// value change carrying the sentence, the one event Qt's UI Automation
// bridge raises as a notification. Qt's platform accessibility is made
// active as a screen reader's first request would make it, and every event
// is recorded in place of the platform's handling.

#include "BoxWait.h"
#include "WindowComponents.h"
#include "WindowFixture.h"

#include "Actividades.h"
#include "ShowMessage.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The sentences sent as string-valued value changes, with the role of the
// object that sent each.
struct Told {
    QAccessible::Role role;
    QString sentence;
    bool operator==(const Told&) const = default;
};

std::vector<Told>& told()
{
    static std::vector<Told> told;
    return told;
}

void record(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ValueChanged)
        return;
    const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    if (value.typeId() == QMetaType::QString)
        told().push_back({event->accessibleInterface()->role(), value.toString()});
}

QPlatformAccessibility& platformAccessibility()
{
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
}

class UiAutomationAnnouncements : public WindowTest {
protected:
    void SetUp() override
    {
        told().clear();
        platformAccessibility().setActive(true);
        m_platformHandler = QAccessible::installUpdateHandler(record);
        WindowTest::SetUp();
        form->activateWindow();
        const bool heard = QTest::qWaitFor([] { return !told().empty(); }, 5000);
        EXPECT_TRUE(heard) << "the window's first activation sent no sentence";
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        QAccessible::installUpdateHandler(m_platformHandler);
        platformAccessibility().setActive(false);
    }

    void use(std::string_view clave)
    {
        for (const Actividad& a : actividades()) {
            if (a.clave == clave)
                WindowTest::use(TForm1::hotspotOf(a));
        }
        QApplication::processEvents();
    }

private:
    QAccessible::UpdateHandler m_platformHandler = nullptr;
};

TEST_F(UiAutomationAnnouncements, TheOpeningEachUseAndARestartAreSentAsStringValues)
{
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told()[0].role, QAccessible::Notification);
    EXPECT_TRUE(told()[0].sentence.startsWith("Sin mouse: las teclas del 1 al 7")) << qPrintable(told()[0].sentence);

    told().clear();
    use("ducha");
    use("inodoro");
    driver->clickComponent("btnReiniciar");
    QApplication::processEvents();
    const std::vector<Told> expected{
        {QAccessible::Notification, "Ducha: 65 litros. Quedan 585 litros."},
        {QAccessible::Notification, "Inodoro: 6 litros. Quedan 579 litros."},
        {QAccessible::Notification, "Tanque lleno: quedan 650 litros. Todos los totales en 0 litros."},
    };
    EXPECT_EQ(told(), expected);
}

// A refusal opens a box: its text is sent from the box as it shows.
TEST_F(UiAutomationAnnouncements, ARefusalBoxSendsItsText)
{
    for (int i = 0; i < 3; ++i)
        use("auto");
    told().clear();
    toolkit::setMessagePresenter({});
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
            closed = true;
        }
    });
    closer.start(50);
    use("auto");
    EXPECT_TRUE(waitForBoxesToClose());
    EXPECT_TRUE(closed) << "no box opened";
    ASSERT_FALSE(told().empty());
    EXPECT_EQ(told().back().sentence, TForm1::kSinAgua);
    EXPECT_NE(told().back().role, QAccessible::Notification);
}

} // namespace
