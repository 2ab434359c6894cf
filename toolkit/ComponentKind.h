// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <span>

class QString;

namespace toolkit {

class Component;
class ComponentSource;

// One kind of component a description may name ("TLabel"), as the kind's own
// file registers it: how to make one from its description, and what the
// description says of it before it is made. Every field is a constant, so the
// table of kinds is ready before any code runs.
struct ComponentKind {
    const char* name = nullptr;
    std::unique_ptr<Component> (*make)(const ComponentSource&) = nullptr;
    // The key naming the embedded picture the kind shows, for kinds that show one.
    const char* pictureKey = nullptr;
};

// Every kind the build lists (the toolkit's build file names them), in that order.
std::span<const ComponentKind* const> componentKinds();
// The kind a description names; nullptr when no kind has that name.
const ComponentKind* findComponentKind(const QString& name);

} // namespace toolkit

// Registers the kind `Class`, made by its static `fromDescription`, under the
// name descriptions give it; further designated fields follow
// (`.pictureKey = "picture"`). Written once in the kind's own source file, at
// namespace scope inside `toolkit`, for the kind listed in the build.
#define REGISTER_COMPONENT_KIND(Class, kindName, ...)                                                    \
    const ComponentKind& registeredKind##Class()                                                         \
    {                                                                                                    \
        static constexpr ComponentKind kind{                                                             \
            .name = kindName, .make = &Class::fromDescription __VA_OPT__(, ) __VA_ARGS__};               \
        return kind;                                                                                     \
    }
