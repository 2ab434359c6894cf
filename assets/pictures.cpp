// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures are compiled in as resources, attached to this library by the
// build; a static library needs one source of its own to exist.
namespace gotario_pictures {
}
