// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// A modal box with the text, no icon and one default OK button (Escape and
// the close box dismiss it too), captioned with the application's title and
// centred on the screen. Returns at once, the box open: until it is
// dismissed the other windows take no input, so a handler that shows it as
// its last step sees nothing else happen in its window meanwhile. A box
// asked for while another is open follows it (ModalBox.h).
void ShowMessage(const QString& text);

// Where messages go instead of a box, for programs that render a window with
// nobody to press OK (a scene renderer, tests). An empty presenter restores
// the box.
using MessagePresenter = std::function<void(const QString& text)>;
void setMessagePresenter(MessagePresenter presenter);

// The window that owns the boxes: the application's main window.
void setMessageOwner(QWidget* owner);

} // namespace toolkit
