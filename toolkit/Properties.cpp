// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Properties.h"

#include "FormError.h"

#include <cmath>

namespace toolkit {

// Reads one JSON object of a component description key by key and throws a FormError at the first
// fault. The typed readers go through value(), which notes each requested key in m_read. finish()
// compares the object's own keys with that set, so it has to come after the last read or ignore().
// A nested object becomes a separate Properties with its own set, and needs its own finish().
Properties::Properties(QJsonObject object, QString where, QString source)
    : m_object(std::move(object)), m_where(std::move(where)), m_source(std::move(source))
{
}

QJsonValue Properties::value(const QString& key, bool required) const
{
    // Noted even when the key is absent, which is harmless: finish() walks only the keys the
    // object has.
    m_read.insert(key);
    const QJsonValue v = m_object.value(key);
    if (required && v.isUndefined())
        fail(QString("lacks the key '%1'").arg(key));
    return v;
}

QString Properties::text(const QString& key, const QString& fallback) const
{
    const QJsonValue v = value(key, false);
    // Only an absent key takes the fallback; an explicit null is not undefined and fails the type
    // check below.
    if (v.isUndefined())
        return fallback;
    if (!v.isString())
        fail(QString("has '%1' that is not a text").arg(key));
    return v.toString();
}

QString Properties::requiredText(const QString& key) const
{
    const QJsonValue v = value(key, true);
    if (!v.isString())
        fail(QString("has '%1' that is not a text").arg(key));
    if (v.toString().isEmpty())
        fail(QString("has an empty '%1'").arg(key));
    return v.toString();
}

int Properties::checkedInteger(const QString& key, const QJsonValue& v, int min, int max) const
{
    if (!v.isDouble())
        fail(QString("has '%1' that is not a whole number").arg(key));
    // The range is checked on the number as written: converting one beyond
    // an int's range would be undefined.
    const double d = v.toDouble();
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(d >= min && d <= max))
        fail(QString("has '%1' = %2, outside %3..%4").arg(key).arg(d).arg(min).arg(max));
    // With a range of 1..10, 3.0 passes as 3, while 2.5 is in range and is refused here.
    if (d != std::floor(d))
        fail(QString("has '%1' that is not a whole number").arg(key));
    return static_cast<int>(d);
}

int Properties::integer(const QString& key, int min, int max, int fallback) const
{
    const QJsonValue v = value(key, false);
    // The fallback is returned unchecked, so it may lie outside min..max.
    return v.isUndefined() ? fallback : checkedInteger(key, v, min, max);
}

int Properties::requiredInteger(const QString& key, int min, int max) const
{
    return checkedInteger(key, value(key, true), min, max);
}

Properties Properties::object(const QString& key, const QString& where) const
{
    const QJsonValue v = value(key, false);
    if (!v.isUndefined() && !v.isObject())
        fail(QString("has '%1' that is not an object").arg(key));
    return Properties(v.toObject(), where.isEmpty() ? m_where + "'s " + key : where, m_source);
}

QJsonArray Properties::requiredArray(const QString& key) const
{
    const QJsonValue v = value(key, true);
    if (!v.isArray())
        fail(QString("has '%1' that is not a list").arg(key));
    return v.toArray();
}

QMap<QString, QString> Properties::events(const QStringList& allowed) const
{
    const Properties events = object("events");
    QMap<QString, QString> handlers;
    for (const QString& event : allowed) {
        // An absent event is simply left out of the map, but one that is present must name a
        // non-empty handler.
        if (events.m_object.contains(event))
            handlers.insert(event, events.requiredText(event));
    }
    // Events outside `allowed` were never read, so they are refused here as unknown keys.
    events.finish();
    return handlers;
}

void Properties::ignore(const QStringList& keys) const
{
    for (const QString& key : keys)
        m_read.insert(key);
}

void Properties::finish() const
{
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        if (!m_read.contains(it.key()))
            fail(QString("has the unknown key '%1'").arg(it.key()));
    }
}

void Properties::fail(const QString& what) const
{
    // The three texts are substituted in one pass, so a "%1" inside a key stays as written.
    throw FormError(QString("The component description %1: %2 %3.").arg(m_source, m_where, what).toStdString());
}

} // namespace toolkit
