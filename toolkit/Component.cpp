#include "Component.h"

#include "Form.h"

namespace toolkit {

Component::Component(Form& form, QString name, QRect bounds)
    : m_form(form), m_name(std::move(name)), m_bounds(bounds)
{
}

void Component::setBounds(const QRect& bounds)
{
    if (bounds == m_bounds)
        return;
    const QRect old = std::exchange(m_bounds, bounds);
    m_form.update(QRegion(old) | QRegion(bounds));
}

} // namespace toolkit
