// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentFactory.h"

#include "ComponentKind.h"
#include "ComponentSource.h"

namespace toolkit {

namespace {

const QStringList kMouseEvents{"OnClick", "OnMouseEnter", "OnMouseLeave"};
// A windowed component takes its own mouse: only its click reaches the form.
const QStringList kWindowedEvents{"OnClick"};

} // namespace

MadeComponent makeComponent(Form& form, const ComponentDescription& c, const QMap<QString, FontStyle>& fonts,
                            PictureSource* pictures)
{
    const Properties& p = c.properties;
    const ComponentKind* kind = findComponentKind(c.kind);
    if (!kind)
        p.fail(QString("has the unknown kind '%1'").arg(c.kind));
    MadeComponent made;
    made.component = kind->make(ComponentSource(form, c, fonts, pictures));
    made.events = p.events(made.component->isWindowed() ? kWindowedEvents : kMouseEvents);
    p.finish();
    return made;
}

} // namespace toolkit
