// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserTexts.h"

namespace toolkit {

namespace {

UserTexts& current()
{
    static UserTexts texts;
    return texts;
}

} // namespace

void setUserTexts(const UserTexts& texts)
{
    current() = texts;
}

const UserTexts& userTexts()
{
    return current();
}

} // namespace toolkit
