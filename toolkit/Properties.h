// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace toolkit {

// The keys of one object of a component description, read by whatever uses
// them: the form its own, each kind of component its own. Every read checks
// the type and range and names the place in its error; once its owner has
// read what it knows, finish() refuses any key left unread, so a key is
// known exactly where it is used. Errors are FormErrors.
class Properties {
public:
    Properties() = default;
    // `where` names the object in errors ("component 'lblName'"); `source` the description.
    Properties(QJsonObject object, QString where, QString source);

    QStringList keys() const { return m_object.keys(); }

    QString text(const QString& key, const QString& fallback = {}) const;
    // A text that must be there and not be empty.
    QString requiredText(const QString& key) const;
    int integer(const QString& key, int min, int max, int fallback) const;
    int requiredInteger(const QString& key, int min, int max) const;
    // An object within this one, named `where` in errors (by default this
    // one's name and the key); empty when absent.
    Properties object(const QString& key, const QString& where = {}) const;
    QJsonArray requiredArray(const QString& key) const;
    // Event names among `allowed`, each bound to a handler's name.
    QMap<QString, QString> events(const QStringList& allowed) const;

    // Keys that the layout carries from the platform it was drawn on but
    // that change nothing here: accepted, and left unread.
    void ignore(const QStringList& keys) const;

    // Refuses the first key nobody read.
    void finish() const;

    [[noreturn]] void fail(const QString& what) const;

private:
    QJsonValue value(const QString& key, bool required) const;
    int checkedInteger(const QString& key, const QJsonValue& value, int min, int max) const;

    QJsonObject m_object;
    QString m_where;
    QString m_source;
    mutable QSet<QString> m_read;
};

} // namespace toolkit
