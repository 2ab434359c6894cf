// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the main window, read through Qt's own
// accessibility interfaces, and the keys that use the water.

#include "BoxWait.h"
#include "WindowComponents.h"
#include "WindowFixture.h"

#include "Actividades.h"
#include "Button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

namespace {

class Accessibility : public WindowTest {
protected:
    // A rectangle of logical pixels where a screen reader finds it: in the
    // screen's own pixels (the offscreen screen's top-left corner is 0, 0),
    // every pixel it touches.
    QRect onScreen(const QRect& logical) const
    {
        const QPointF window = QPointF(form->mapToGlobal(QPoint(0, 0))) * form->devicePixelRatioF();
        return QRectF(window + QPointF(logical.topLeft()) * ratio(), QSizeF(logical.size()) * ratio()).toAlignedRect();
    }
    // The screen pixel that shows a logical pixel's centre.
    QPoint onScreen(QPoint logical) const
    {
        const QPointF inWindow = form->toWindow(QPointF(logical) + QPointF(0.5, 0.5));
        const QPoint pixel(static_cast<int>(std::floor(inWindow.x())), static_cast<int>(std::floor(inWindow.y())));
        return form->toScreen(QRect(pixel, QSize(1, 1))).topLeft();
    }

protected:
    QAccessibleInterface* window() { return QAccessible::queryAccessibleInterface(form.get()); }

    // The window's child of that name; null when there is none.
    QAccessibleInterface* child(const QString& name)
    {
        for (int i = 0; i < window()->childCount(); ++i) {
            if (window()->child(i)->text(QAccessible::Name) == name)
                return window()->child(i);
        }
        return nullptr;
    }

    QStringList childNames()
    {
        QStringList names;
        for (int i = 0; i < window()->childCount(); ++i)
            names << window()->child(i)->text(QAccessible::Name);
        return names;
    }
};

// A use's button as a screen reader names it, from the program's table:
// "Ducha: usar 65 litros, tecla 2", the keys 1 to 9 in the table's order.
QString useButton(std::size_t index)
{
    const Actividad& a = actividades()[index];
    return fromView(a.nombre) + ": usar " + QString::number(a.litros) + " litros" +
           (index < 9 ? ", tecla " + QString::number(index + 1) : QString());
}

QString useButton(std::string_view clave)
{
    const auto table = actividades();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].clave == clave)
            return useButton(i);
    }
    ADD_FAILURE() << "the table has no use " << clave;
    return {};
}

struct Expected {
    const char* name;
    QAccessible::Role role;
    const char* value;
    const char* description;
};

TEST_F(Accessibility, EachPaintedComponentHasItsRoleNameAndValue)
{
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->role(), QAccessible::Window);
    EXPECT_EQ(window()->text(QAccessible::Name), "Gotario");
    // The window's own, and then each use's button and its row of the table.
    const Expected own[] = {
        {"Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto", QAccessible::Graphic, "", ""},
        {"Tanque: quedan 650 litros", QAccessible::StaticText, "650", ""},
        {"Reiniciar", QAccessible::Button, "", ""},
        {"Dibujo del tanque de agua de la casa", QAccessible::Graphic, "", ""},
        {"Concientización sobre el consumo del agua.", QAccessible::Heading, "", ""},
        {"Información, tecla I", QAccessible::Button, "", ""},
        {"Créditos", QAccessible::Button, "", ""},
        {"", QAccessible::Notification, "", ""},
    };
    struct Named {
        QString name;
        QAccessible::Role role;
        QString value;
    };
    std::vector<Named> table;
    for (const Expected& e : own)
        table.push_back({QString::fromUtf8(e.name), e.role, QString::fromUtf8(e.value)});
    for (std::size_t i = 0; i < actividades().size(); ++i) {
        table.push_back({useButton(i), QAccessible::Button, ""});
        table.push_back({fromView(actividades()[i].nombre) + ": 0 litros", QAccessible::StaticText, "0"});
    }
    EXPECT_TRUE(useButton("ducha") == "Ducha: usar 65 litros, tecla 2") << qPrintable(useButton("ducha"));
    for (const Named& e : table) {
        QAccessibleInterface* c = child(e.name);
        ASSERT_NE(c, nullptr) << qPrintable(e.name) << " is not in " << qPrintable(childNames().join(" | "));
        EXPECT_EQ(c->role(), e.role) << qPrintable(e.name);
        EXPECT_EQ(c->text(QAccessible::Value), e.value) << qPrintable(e.name);
        EXPECT_EQ(c->text(QAccessible::Description), QString()) << qPrintable(e.name);
        EXPECT_EQ(c->parent(), window()) << qPrintable(e.name);
        EXPECT_GE(window()->indexOfChild(c), 0) << qPrintable(e.name);
    }
    // Decoration is not there: the white cover and the gauge; a row of the
    // table is one object, its total; and the notification comes last.
    EXPECT_EQ(window()->childCount(), int(kWindowsOwnComponents.size()) - 2 + 2 * int(actividades().size()) + 1)
        << qPrintable(childNames().join(" | "));
    for (const Actividad& a : actividades())
        EXPECT_EQ(child(fromView(a.nombre)), nullptr) << a.nombre << " is read only with its total";
    // The tank's level.
    QAccessibleValueInterface* tank = child("Tanque: quedan 650 litros")->valueInterface();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->currentValue().toInt(), 650);
    EXPECT_EQ(tank->maximumValue().toInt(), 650);
    EXPECT_EQ(tank->minimumValue().toInt(), 0);
}

TEST_F(Accessibility, ChildrenComeInTheWindowsOrderWithTheirExtentsOnScreen)
{
    const QStringList names = childNames();
    EXPECT_LT(names.indexOf("Inodoro: 0 litros"), names.indexOf(useButton("ducha")));
    EXPECT_LT(names.indexOf("Reiniciar"), names.indexOf(useButton("arbol")));
    EXPECT_EQ(names[names.size() - 2], QString::fromUtf8("Créditos"));
    for (std::size_t i = 0; i < actividades().size(); ++i) {
        const Actividad& a = actividades()[i];
        const QString nombre = fromView(a.nombre);
        const QString name = useButton(i);
        ASSERT_NE(child(name), nullptr) << qPrintable(name);
        const QRect extent = label(TForm1::hotspotOf(a)).hitBounds();
        EXPECT_EQ(child(name)->rect(), onScreen(extent)) << qPrintable(name);
        // A row stands where its name and its total are drawn.
        const QRect row = label(TForm1::rowNameOf(a)).bounds().united(label(TForm1::totalOf(a)).bounds());
        EXPECT_EQ(child(nombre + ": 0 litros")->rect(), onScreen(row)) << qPrintable(nombre);
    }
    // Every pixel an extent touches is in it: up to one more at each end.
    const QSize ducha = child(useButton("ducha"))->rect().size();
    EXPECT_NEAR(ducha.width(), 77 * ratio(), 2);
    EXPECT_NEAR(ducha.height(), 24 * ratio(), 2);
    // The window itself, as a magnifier follows it: the client in the screen's pixels.
    const QRect frame = window()->rect();
    EXPECT_NEAR(frame.width(), form->width() * form->devicePixelRatioF(), 2);
    EXPECT_NEAR(frame.height(), form->height() * form->devicePixelRatioF(), 2);
    EXPECT_TRUE(window()->child(window()->childCount() - 1)->rect().isEmpty()) << "the notification has no extent";
}

// The change events themselves reach a screen reader only through a platform
// bridge: the test on a real accessibility bus checks them.
TEST_F(Accessibility, PressingAUseDoesWhatAClickDoesAndChangesTheNamesAndValues)
{
    QAccessibleInterface* ducha = child(useButton("ducha"));
    ASSERT_NE(ducha->actionInterface(), nullptr);
    EXPECT_EQ(ducha->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    ducha->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(caption("lblDuchaCantidad"), "65");
    EXPECT_EQ(caption("lblCapacidadTanque"), "585");
    ASSERT_NE(child("Ducha: 65 litros"), nullptr);
    EXPECT_EQ(child("Tanque: quedan 585 litros")->valueInterface()->currentValue().toInt(), 585);

    // The information icon's press shows the information text.
    child("Información, tecla I")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Se intenta concientizar"));
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString total;  // the one total that changes, or none
    int litros;
};

TEST_F(Accessibility, TheDigitKeysUseTheWaterInTheTablesOrderAndIShowsTheInformation)
{
    // Each use's digit, some of them on the keypad; with Ctrl a digit does
    // nothing, nor does the digit after the last use.
    std::vector<KeyCase> cases;
    const auto table = actividades();
    const std::size_t keyed = std::min<std::size_t>(table.size(), 9);
    for (std::size_t i = 0; i < keyed; ++i) {
        cases.push_back({Qt::Key_1 + int(i), i % 3 == 2 ? Qt::KeypadModifier : Qt::NoModifier,
                         TForm1::totalOf(table[i]), table[i].litros});
    }
    cases.push_back({Qt::Key_2, Qt::ControlModifier, {}, 0});
    if (keyed < 9)
        cases.push_back({Qt::Key_1 + int(keyed), Qt::NoModifier, {}, 0});
    form->activateWindow();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    int left = 650;
    for (const KeyCase& k : cases) {
        std::map<QString, QString> before;
        for (const Actividad& a : actividades())
            before[TForm1::totalOf(a)] = caption(TForm1::totalOf(a));
        QTest::keyClick(focused, Qt::Key(k.key), k.modifiers);
        left -= k.litros;
        for (const Actividad& a : actividades()) {
            const QString total = TForm1::totalOf(a);
            const int grew = caption(total).toInt() - before[total].toInt();
            EXPECT_EQ(grew, !k.total.isEmpty() && total == k.total ? k.litros : 0) << k.key << " " << qPrintable(total);
        }
        EXPECT_EQ(caption("lblCapacidadTanque"), QString::number(left)) << k.key;
    }
    EXPECT_TRUE(messages.isEmpty());
    QTest::keyClick(focused, Qt::Key_I);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Se intenta concientizar"));
    EXPECT_EQ(form->focusWidget(), &form->component<toolkit::Button>("btnReiniciar").widget())
        << "the painted components never take the focus";
}

// A pupil holding "4" gets the platform's repeated presses: the car is
// washed once, not until the tank is empty.
TEST_F(Accessibility, AHeldKeyUsesTheWaterOnce)
{
    form->activateWindow();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    for (const int key : {Qt::Key_4, Qt::Key_I}) {
        QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower());
        QApplication::sendEvent(focused, &first);
        for (int i = 0; i < 5; ++i) {
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(key)).toLower(), true);
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower(), true);
            QApplication::sendEvent(focused, &release);
            QApplication::sendEvent(focused, &repeat);
        }
        QKeyEvent last(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(key)).toLower());
        QApplication::sendEvent(focused, &last);
    }
    EXPECT_EQ(caption("lblAutoCantidad"), "200");
    EXPECT_EQ(caption("lblCapacidadTanque"), "450");
    EXPECT_EQ(messages.size(), 1) << "the information once";
}

// The point a screen reader asks about, in screen pixels: the topmost of the
// window's children there, as the mouse finds it, the buttons included.
TEST_F(Accessibility, TheChildAtAPointIsTheTopmostThere)
{
    const std::pair<QPoint, QString> points[] = {
        {{468, 440}, useButton("lavamanos")},
        {{460, 449}, useButton("ducha")},
        {form->component<toolkit::Button>("btnReiniciar").bounds().center(), "Reiniciar"},
        {label("lblDuchaCantidad").bounds().center(), "Ducha: 0 litros"},
        // The row's name is read with its total.
        {label("lblDucha").bounds().center(), "Ducha: 0 litros"},
        {{530, 459}, "Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto"},
    };
    for (const auto& [p, name] : points) {
        const QPoint global = onScreen(p);
        QAccessibleInterface* found = window()->childAt(global.x(), global.y());
        ASSERT_NE(found, nullptr) << p.x() << ", " << p.y();
        EXPECT_EQ(found->text(QAccessible::Name), name) << p.x() << ", " << p.y();
    }
    const QPoint outside = form->toScreen(QRect(form->width() + 5, 5, 1, 1)).topLeft();
    EXPECT_EQ(window()->childAt(outside.x(), outside.y()), nullptr);
}

TEST_F(Accessibility, WhileABoxIsOpenTheKeysDoNothingInTheWindow)
{
    toolkit::setMessagePresenter({});
    form->activateWindow();
    bool boxSeen = false;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        boxSeen = box != nullptr;
        if (!box)
            return;
        QTest::keyClick(box, Qt::Key_2);
        QTest::keyClick(box, Qt::Key_I);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(form.get(), Qt::Key_I);
    EXPECT_TRUE(waitForBoxesToClose());
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(caption("lblDuchaCantidad"), "0");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "one box, closed";
}

} // namespace
