// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness: the input is a component description. The reader either
// refuses it with a FormError, one sentence that names the description, or
// gives a form whose whole numbers are exactly those the JSON holds, within
// their ranges, with its components named once; each component's bounds,
// which its kind reads when it is made, are read the same way.

#include "DescriptionReader.h"
#include "FormError.h"
#include "FuzzFailure.h"
#include "OneSentence.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

const QString kSource = QStringLiteral("fuzzed.json");
constexpr int kMaxCoordinate = 100'000;

std::string text(const QString& s)
{
    return s.toStdString();
}

// The number the reader gave for `key` is the one the JSON holds, exactly.
void checkNumber(const QJsonObject& json, const char* key, int read, int min, int max, const QString& where)
{
    const double written = json.value(QLatin1String(key)).toDouble();
    if (written != read)
        fuzz::failure(text(where) + ": '" + key + "' reads as " + std::to_string(read) + ", the JSON holds "
                      + std::to_string(written));
    if (read < min || read > max)
        fuzz::failure(text(where) + ": '" + key + "' = " + std::to_string(read) + " was accepted outside "
                      + std::to_string(min) + ".." + std::to_string(max));
}

void checkRefusal(const char* message);

void checkAccepted(const QByteArray& input, const toolkit::FormDescription& form)
{
    const QJsonObject json = QJsonDocument::fromJson(input).object();
    checkNumber(json, "left", form.position.x(), -kMaxCoordinate, kMaxCoordinate, "the form");
    checkNumber(json, "top", form.position.y(), -kMaxCoordinate, kMaxCoordinate, "the form");
    checkNumber(json, "clientWidth", form.clientSize.width(), 1, kMaxCoordinate, "the form");
    checkNumber(json, "clientHeight", form.clientSize.height(), 1, kMaxCoordinate, "the form");

    const QJsonArray components = json.value("components").toArray();
    if (std::size_t(components.size()) != form.components.size())
        fuzz::failure("the JSON lists " + std::to_string(components.size()) + " components, the form has "
                      + std::to_string(form.components.size()));
    QSet<QString> names{form.name};
    for (std::size_t i = 0; i < form.components.size(); ++i) {
        const toolkit::ComponentDescription& c = form.components[i];
        const QJsonObject written = components[qsizetype(i)].toObject();
        const QString where = "component '" + c.name + "'";
        if (c.name.isEmpty() || names.contains(c.name))
            fuzz::failure(text(where) + " was accepted with an empty name or a name given twice");
        names.insert(c.name);
        QRect bounds;
        try {
            bounds = c.bounds();
        } catch (const toolkit::FormError& error) {
            checkRefusal(error.what());
            continue;
        }
        checkNumber(written, "left", bounds.x(), -kMaxCoordinate, kMaxCoordinate, where);
        checkNumber(written, "top", bounds.y(), -kMaxCoordinate, kMaxCoordinate, where);
        checkNumber(written, "width", bounds.width(), 0, kMaxCoordinate, where);
        checkNumber(written, "height", bounds.height(), 0, kMaxCoordinate, where);
    }
}

void checkRefusal(const char* message)
{
    if (!fuzz::isOneSentence(message) || !QString::fromUtf8(message).contains(kSource))
        fuzz::failure(std::string("the refusal is not one sentence naming the description: \"") + message + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        checkAccepted(input, toolkit::readDescription(input, kSource));
    } catch (const toolkit::FormError& error) {
        checkRefusal(error.what());
    } catch (const std::exception& error) {
        fuzz::failure(std::string("the reader threw something other than a FormError: ") + error.what());
    } catch (...) {
        fuzz::failure("the reader threw something other than a FormError");
    }
    return 0;
}
