// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentKind.h"
#include "DescriptionReader.h"
#include "Form.h"
#include "FormError.h"
#include "TForm1.h"
#include "WindowComponents.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using toolkit::readDescription;

// Reads the window's description from the program's Qt resources. A function that returns a value
// can't use ASSERT, so a failed open is recorded by EXPECT and reading goes on.
QByteArray embeddedMainWindow()
{
    QFile file(":/forms/TForm1.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Keeps the order and any repeats of the description, because the callers compare order and count
// occurrences.
QStringList namesOf(const toolkit::FormDescription& form)
{
    QStringList names;
    for (const auto& c : form.components)
        names << c.name;
    return names;
}

// Finds a component by its exact name. A missing name fails the test and then yields the first
// component, so that the caller still has something to refer to; the list must therefore not be
// empty. The reference points into the form, which has to outlive it.
const toolkit::ComponentDescription& named(const toolkit::FormDescription& form, const QString& name)
{
    const auto it = std::find_if(form.components.begin(), form.components.end(),
                                 [&](const auto& c) { return c.name == name; });
    EXPECT_NE(it, form.components.end()) << qPrintable(name);
    return it == form.components.end() ? form.components.front() : *it;
}

// Checks the real embedded description in three passes: the form's own values, the names and their
// order, then a few components picked for a value that is easy to lose in reading.
TEST(DescriptionReader, TheMainWindowHasItsOwnComponentsAndThreeLabelsForEachUse)
{
    const toolkit::FormDescription form = readDescription(embeddedMainWindow(), "TForm1");
    EXPECT_EQ(form.className, "TForm1");
    EXPECT_EQ(form.caption, "Gotario");
    EXPECT_EQ(form.position, QPoint(107, 81));
    EXPECT_EQ(form.clientSize, QSize(1169, 583));
    EXPECT_EQ(form.events.value("OnCreate"), "FormCreate");
    // Stops here on a wrong count, before the lookups below, which fall back on the first
    // component and would add misleading failures.
    ASSERT_EQ(form.components.size(), windowComponentCount());
    const QStringList names = namesOf(form);
    QStringList own;
    for (const QString& name : names) {
        if (kWindowsOwnComponents.contains(name))
            own << name;
    }
    // The names were filtered in the order of the description, so this checks order as well as
    // presence: a missing, repeated or moved component makes the lists differ.
    EXPECT_EQ(own, kWindowsOwnComponents);
    for (const Actividad& a : actividades()) {
        for (const QString& label : {TForm1::hotspotOf(a), TForm1::totalOf(a), TForm1::rowNameOf(a)}) {
            // Exactly one: a label left out gives 0 and a label written twice gives 2, and both
            // fail.
            EXPECT_EQ(names.count(label), 1) << qPrintable(label);
            EXPECT_EQ(named(form, label).kind, "TLabel") << qPrintable(label);
        }
    }

    // The designed window's creation order, which is its stacking order:
    // a use added later takes its place among these without moving them.
    const QStringList designed{"imgFondo", "lblInodoroCantidad", "lblInodoro", "lblDucha", "lblDuchaCantidad",
        "lblUsarDucha", "lblUsarInodoro", "lblCapacidadTanque", "btnReiniciar", "imgTanque",
        "shapeVaciarTanque", "Shape1", "lblRegarArbol", "lblUsarLavarropas", "lblUsarLavamanos",
        "lblLavarAuto", "lblUsarAguaCocina", "lblArbol", "lblAuto", "lblLavarropa", "lblLavamanos",
        "lblCocina", "lblPatioCantidad", "lblAutoCantidad", "lblLavarropaCantidad",
        "lblLavamanosCantidad", "lblCocinaCantidad", "lblTitulo", "imgInformacion", "btnCreditos"};
    // Names outside the designed list are passed over, so labels of an added use can't fail this
    // check, while a designed name that is lost, repeated or moved does.
    QStringList kept;
    for (const QString& name : names) {
        if (designed.contains(name))
            kept << name;
    }
    EXPECT_EQ(kept, designed);

    // A copy: GCC 14 takes a reference returned for a name given as a
    // temporary for one that may dangle.
    const auto ducha = named(form, "lblUsarDucha");
    EXPECT_EQ(ducha.kind, "TLabel");
    EXPECT_EQ(ducha.bounds(), QRect(456, 432, 77, 24));
    // Eleven spaces: a blank caption must come through as written, neither trimmed nor taken as
    // missing.
    EXPECT_EQ(ducha.properties.text("caption"), QString(11, ' '));
    EXPECT_EQ(ducha.properties.events({"OnClick", "OnMouseEnter", "OnMouseLeave"}).value("OnMouseEnter"),
              "lblUsarDuchaMouseEnter");
    // The component holds only the key of a font style; the name and height are found under that
    // key in the form's table of fonts.
    const QString font = ducha.properties.text("font");
    EXPECT_EQ(form.fonts.value(font).name, "Segoe Fluent Icons");
    EXPECT_EQ(form.fonts.value(font).height, -24);
    // The accented letter and the arrow show that text outside ASCII survives the reading.
    EXPECT_EQ(named(form, "lblTitulo").properties.text("caption"),
              QString::fromUtf8("Concientización sobre el consumo del agua \u279C"));
    EXPECT_EQ(named(form, "shapeVaciarTanque").properties.text("brushColor"), "clBackground");
    EXPECT_EQ(named(form, "imgFondo").pictureResource(), "imgFondo.picture");
    // A component without a picture answers with an empty name, not with an error.
    EXPECT_EQ(named(form, "btnCreditos").pictureResource(), "");
}

// What each kind is, as the form asks it, made from the smallest description.
struct KindCase {
    const char* kind;
    bool windowed;
    bool takesFocus;
    bool holdsPicture;
};

// Compares each kind's answers in two places: in the table of kinds and on a component that a form
// really makes from a description.
TEST(ComponentKinds, EachKindIsMadeByItsNameAndSaysWhatItIs)
{
    const KindCase cases[] = {
        {"TLabel", false, false, false},
        {"TImage", false, false, true},
        {"TShape", false, false, false},
        {"TButton", true, true, false},
    };
    // The sizes must agree, so a kind added to the program fails here until it gets its own row
    // above.
    ASSERT_EQ(toolkit::componentKinds().size(), std::size(cases));
    for (const KindCase& k : cases) {
        const toolkit::ComponentKind* kind = toolkit::findComponentKind(k.kind);
        ASSERT_NE(kind, nullptr) << k.kind;
        // A kind that holds no picture has a null key. The component made below must give the same
        // answer through holdsPicture().
        EXPECT_EQ(kind->pictureKey != nullptr, k.holdsPicture) << k.kind;
        // Only a windowed kind knows a tab order.
        const QString tabOrder = k.windowed ? R"(, "tabOrder": 0)" : "";
        // The tab order brings its own leading comma, so the JSON is valid with or without it: a
        // TButton ends in "height": 4, "tabOrder": 0} and a TLabel in "height": 4}.
        toolkit::Form form("TX");
        form.create(QString(R"({"class": "TX", "name": "X", "left": 0, "top": 0, "clientWidth": 10,
                                "clientHeight": 10, "components": [{"name": "a", "kind": "%1", "left": 1,
                                "top": 2, "width": 3, "height": 4%2}]})")
                        .arg(k.kind, tabOrder)
                        .toUtf8(),
                    "test.json");
        // Must hold before front() is used on the next line.
        ASSERT_EQ(form.components().size(), 1u) << k.kind;
        const toolkit::Component& c = *form.components().front();
        EXPECT_EQ(c.isWindowed(), k.windowed) << k.kind;
        EXPECT_EQ(c.takesFocus(), k.takesFocus) << k.kind;
        EXPECT_EQ(c.holdsPicture(), k.holdsPicture) << k.kind;
        // -1 stands for a component with no tab order; 0 is the value given to the windowed one.
        EXPECT_EQ(c.tabOrder(), k.windowed ? 0 : -1) << k.kind;
    }
    // An unknown kind is a null pointer here; only building a form from it raises an error, as the
    // TMemo case below shows.
    EXPECT_EQ(toolkit::findComponentKind("TMemo"), nullptr);
    EXPECT_EQ(toolkit::findComponentKind("tlabel"), nullptr) << "names are matched exactly";
}

struct Malformed {
    const char* what;
    const char* json;
    const char* message;  // a part of the error that names the place and the fault
    // Lets GoogleTest print a failing case by its short description.
    friend std::ostream& operator<<(std::ostream& out, const Malformed& m) { return out << m.what; }
};

class MalformedDescription : public testing::TestWithParam<Malformed> {};

// The form's own keys are read with the description, each component's when
// the component is made: a form is built from each case.
TEST_P(MalformedDescription, IsRefusedWithANamedError)
{
    // Only a FormError counts as a refusal. Any other exception leaves the test body, and
    // GoogleTest reports it as a failure.
    try {
        toolkit::Form form("TX");
        form.create(GetParam().json, "test.json");
        FAIL() << GetParam().what << " was accepted";
    } catch (const toolkit::FormError& error) {
        // Looks for a part of the message, so the wording around it may change without breaking
        // the case.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << GetParam().what << ": " << error.what();
        // The source name given to create() must appear in each error, so that a reader knows
        // which description is at fault.
        EXPECT_NE(std::string(error.what()).find("test.json"), std::string::npos) << error.what();
    }
}

// Wraps components in an otherwise valid form, so that the fault lies in the component alone. The
// argument must be a string literal, since the pieces are joined by the compiler. The form defines
// one font style, "f", which makes "g" an unknown one. Cases about the form's own keys write out
// the whole JSON instead.
#define FORM(components) \
    R"({"class": "TX", "name": "X", "left": 0, "top": 0, "clientWidth": 10, "clientHeight": 10, )" \
    R"("fonts": {"f": {"name": "Sans"}}, "components": [)" components "]}"

// Some cases also fix the order of the checks: the component without a name and the one of kind
// TMemo lack their bounds too, yet the name and the kind must be reported first. An unnamed
// component is told by its place, counted from 1. Tests are named by index, case0 onwards, because
// GoogleTest names can't hold the spaces of the descriptions; inserting a case renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedDescription,
    testing::Values(
        Malformed{"not JSON", "{\"class\": ", "is not valid JSON"},
        Malformed{"not an object", "[1, 2]", "is not an object"},
        Malformed{"no class", R"({"name": "X"})", "lacks the key 'class'"},
        Malformed{"unknown form key", R"({"class": "TX", "name": "X", "left": 0, "top": 0, "clientWidth": 1,
                  "clientHeight": 1, "components": [], "colour": 1})", "form has the unknown key 'colour'"},
        Malformed{"no components", R"({"class": "TX", "name": "X", "left": 0, "top": 0, "clientWidth": 1, "clientHeight": 1})",
                  "lacks the key 'components'"},
        Malformed{"component without name", FORM(R"({"kind": "TLabel"})"), "component 1 lacks the key 'name'"},
        Malformed{"unknown kind", FORM(R"({"name": "a", "kind": "TMemo"})"), "component 'a' has the unknown kind 'TMemo'"},
        Malformed{"unknown component key",
                  FORM(R"({"name": "a", "kind": "TShape", "left": 0, "top": 0, "width": 1, "height": 1, "caption": "x"})"),
                  "component 'a' has the unknown key 'caption'"},
        Malformed{"text for a number",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": "0", "top": 0, "width": 1, "height": 1})"),
                  "component 'a' has 'left' that is not a whole number"},
        Malformed{"fraction for a number",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": 0.5, "top": 0, "width": 1, "height": 1})"),
                  "'left' that is not a whole number"},
        Malformed{"a number far beyond the range",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": 1e10, "top": 0, "width": 1, "height": 1})"),
                  "component 'a' has 'left' = 1e+10, outside -100000..100000"},
        Malformed{"unknown font key", R"({"class": "TX", "name": "X", "left": 0, "top": 0, "clientWidth": 10,
                  "clientHeight": 10, "fonts": {"f": {"name": "Sans", "weight": 3}}, "components": []})",
                  "font style 'f' has the unknown key 'weight'"},
        Malformed{"unknown colour",
                  FORM(R"({"name": "a", "kind": "TShape", "left": 0, "top": 0, "width": 1, "height": 1, "brushColor": "clPink"})"),
                  "component 'a' has the unknown colour 'clPink' for 'brushColor'"},
        Malformed{"negative width",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": 0, "top": 0, "width": -1, "height": 1})"),
                  "component 'a' has 'width' = -1"},
        Malformed{"missing bounds", FORM(R"({"name": "a", "kind": "TLabel", "left": 0, "top": 0, "width": 1})"),
                  "component 'a' lacks the key 'height'"},
        Malformed{"unknown font style",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": 0, "top": 0, "width": 1, "height": 1, "font": "g"})"),
                  "component 'a' names the font style 'g'"},
        Malformed{"unknown event",
                  FORM(R"({"name": "a", "kind": "TButton", "left": 0, "top": 0, "width": 1, "height": 1, "events": {"OnMouseEnter": "h"}})"),
                  "component 'a''s events has the unknown key 'OnMouseEnter'"},
        Malformed{"empty handler name",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": 0, "top": 0, "width": 1, "height": 1, "events": {"OnClick": ""}})"),
                  "has an empty 'OnClick'"},
        Malformed{"a name twice",
                  FORM(R"({"name": "a", "kind": "TLabel", "left": 0, "top": 0, "width": 1, "height": 1},
                          {"name": "a", "kind": "TLabel", "left": 0, "top": 0, "width": 1, "height": 1})"),
                  "component 'a' is named twice"}),
    [](const testing::TestParamInfo<Malformed>& info) { return "case" + std::to_string(info.index); });

} // namespace
