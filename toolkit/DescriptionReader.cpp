#include "DescriptionReader.h"

#include "FormError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace toolkit {

namespace {

// One JSON object being read, with the words that say where it stands
// ("component 'lblDucha'") so every error names its place.
class Reader {
public:
    Reader(const QJsonObject& object, QString where, const QString& source)
        : m_object(object), m_where(std::move(where)), m_source(source) {}

    void allowOnly(const QSet<QString>& keys) const
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!keys.contains(it.key()))
                fail(QString("has the unknown key '%1'").arg(it.key()));
        }
    }

    QString text(const QString& key, const QString& fallback = {}, bool required = false) const
    {
        const QJsonValue v = value(key, required);
        if (v.isUndefined())
            return fallback;
        if (!v.isString())
            fail(QString("has '%1' that is not a text").arg(key));
        return v.toString();
    }

    QString requiredText(const QString& key) const
    {
        const QString t = text(key, {}, true);
        if (t.isEmpty())
            fail(QString("has an empty '%1'").arg(key));
        return t;
    }

    int integer(const QString& key, int min, int max, int fallback, bool required) const
    {
        const QJsonValue v = value(key, required);
        if (v.isUndefined())
            return fallback;
        const double d = v.toDouble(0.5);
        if (!v.isDouble() || d != static_cast<int>(d))
            fail(QString("has '%1' that is not a whole number").arg(key));
        if (d < min || d > max)
            fail(QString("has '%1' = %2, outside %3..%4").arg(key).arg(d).arg(min).arg(max));
        return static_cast<int>(d);
    }

    bool boolean(const QString& key) const
    {
        const QJsonValue v = value(key, false);
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            fail(QString("has '%1' that is not true or false").arg(key));
        return v.toBool();
    }

    QJsonObject object(const QString& key, bool required = false) const
    {
        const QJsonValue v = value(key, required);
        if (!v.isUndefined() && !v.isObject())
            fail(QString("has '%1' that is not an object").arg(key));
        return v.toObject();
    }

    QJsonArray array(const QString& key) const
    {
        const QJsonValue v = value(key, true);
        if (!v.isArray())
            fail(QString("has '%1' that is not a list").arg(key));
        return v.toArray();
    }

    QMap<QString, QString> events(const QSet<QString>& allowed) const
    {
        QMap<QString, QString> result;
        const QJsonObject events = object("events");
        Reader eventsReader(events, m_where + "'s events", m_source);
        eventsReader.allowOnly(allowed);
        for (auto it = events.begin(); it != events.end(); ++it)
            result.insert(it.key(), eventsReader.requiredText(it.key()));
        return result;
    }

    [[noreturn]] void fail(const QString& what) const
    {
        throw FormError(QString("The component description %1: %2 %3.")
                            .arg(m_source, m_where, what).toStdString());
    }

private:
    QJsonValue value(const QString& key, bool required) const
    {
        const QJsonValue v = m_object.value(key);
        if (required && v.isUndefined())
            fail(QString("lacks the key '%1'").arg(key));
        return v;
    }

    QJsonObject m_object;
    QString m_where;
    const QString& m_source;
};

constexpr int kMaxCoordinate = 100000;

FontStyle readFont(const Reader& r)
{
    r.allowOnly({"name", "height", "color", "charset", "pitch", "quality"});
    FontStyle font;
    font.name = r.requiredText("name");
    font.height = r.integer("height", -1000, 1000, 0, false);
    font.color = r.text("color", font.color);
    font.charset = r.text("charset");
    font.pitch = r.text("pitch");
    font.quality = r.text("quality");
    return font;
}

ComponentKind readKind(const Reader& r)
{
    const QString kind = r.requiredText("kind");
    if (kind == "TLabel") return ComponentKind::Label;
    if (kind == "TImage") return ComponentKind::Image;
    if (kind == "TShape") return ComponentKind::Shape;
    if (kind == "TButton") return ComponentKind::Button;
    r.fail(QString("has the unknown kind '%1'").arg(kind));
}

// The keys each kind of component understands, beyond name, kind and bounds.
QSet<QString> keysOf(ComponentKind kind)
{
    QSet<QString> keys{"name", "kind", "left", "top", "width", "height", "events"};
    switch (kind) {
    case ComponentKind::Label: keys += {"caption", "font"}; break;
    case ComponentKind::Image: keys += {"picture", "proportional"}; break;
    case ComponentKind::Shape: keys += {"brushColor", "penColor"}; break;
    case ComponentKind::Button: keys += {"caption", "font", "tabOrder"}; break;
    }
    return keys;
}

QSet<QString> eventsOf(ComponentKind kind)
{
    if (kind == ComponentKind::Button)
        return {"OnClick"};
    return {"OnClick", "OnMouseEnter", "OnMouseLeave"};
}

ComponentDescription readComponent(const QJsonValue& value, int index, const FormDescription& form,
                                   const QString& source)
{
    const QString where = QString("component %1").arg(index + 1);
    if (!value.isObject())
        Reader({}, where, source).fail("is not an object");
    const QJsonObject object = value.toObject();
    ComponentDescription c;
    c.name = Reader(object, where, source).requiredText("name");
    const Reader r(object, QString("component '%1'").arg(c.name), source);
    c.kind = readKind(r);
    r.allowOnly(keysOf(c.kind));
    c.bounds = QRect(r.integer("left", -kMaxCoordinate, kMaxCoordinate, 0, true),
                     r.integer("top", -kMaxCoordinate, kMaxCoordinate, 0, true),
                     r.integer("width", 0, kMaxCoordinate, 0, true),
                     r.integer("height", 0, kMaxCoordinate, 0, true));
    c.caption = r.text("caption");
    c.font = r.text("font");
    if (!c.font.isEmpty() && !form.fonts.contains(c.font))
        r.fail(QString("names the font style '%1', which the form does not define").arg(c.font));
    c.brushColor = r.text("brushColor", c.brushColor);
    c.penColor = r.text("penColor", c.penColor);
    c.picture = r.text("picture");
    c.proportional = r.boolean("proportional");
    c.tabOrder = r.integer("tabOrder", 0, 10000, -1, false);
    c.events = r.events(eventsOf(c.kind));
    return c;
}

} // namespace

FormDescription readDescription(const QByteArray& json, const QString& source)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw FormError(QString("The component description %1 is not valid JSON at offset %2: %3.")
                            .arg(source).arg(parseError.offset).arg(parseError.errorString())
                            .toStdString());
    }
    if (!document.isObject())
        Reader({}, "as a whole", source).fail("is not an object");

    const Reader r(document.object(), "form", source);
    r.allowOnly({"class", "name", "caption", "left", "top", "clientWidth", "clientHeight",
                 "events", "fonts", "components"});
    FormDescription form;
    form.className = r.requiredText("class");
    form.name = r.requiredText("name");
    form.caption = r.text("caption");
    form.position = {r.integer("left", -kMaxCoordinate, kMaxCoordinate, 0, true),
                     r.integer("top", -kMaxCoordinate, kMaxCoordinate, 0, true)};
    form.clientSize = {r.integer("clientWidth", 1, kMaxCoordinate, 0, true),
                       r.integer("clientHeight", 1, kMaxCoordinate, 0, true)};
    form.events = r.events({"OnCreate"});

    const QJsonObject fonts = r.object("fonts");
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        const QString where = QString("font style '%1'").arg(it.key());
        if (!it.value().isObject())
            Reader({}, where, source).fail("is not an object");
        form.fonts.insert(it.key(), readFont(Reader(it.value().toObject(), where, source)));
    }

    QSet<QString> names;
    const QJsonArray components = r.array("components");
    for (int i = 0; i < components.size(); ++i) {
        ComponentDescription c = readComponent(components[i], i, form, source);
        if (names.contains(c.name) || c.name == form.name)
            Reader({}, QString("component '%1'").arg(c.name), source).fail("is named twice");
        names.insert(c.name);
        form.components.push_back(std::move(c));
    }
    return form;
}

} // namespace toolkit
