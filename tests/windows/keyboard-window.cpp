// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which top-level window has the keyboard as Windows has it, for the tests
// under Wine: the caption of the window that holds the focus of the
// foreground thread, in UTF-8 on one line, or nothing when no window has it.
//   keyboard-window.exe
// Under Wine on an X server with no window manager the X focus stays on
// the pointer's window whatever Windows does, so only Windows can tell
// where a key pressed now goes.

#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    HWND window = nullptr;
    if (GetGUIThreadInfo(0, &thread))
        window = thread.hwndFocus ? thread.hwndFocus : thread.hwndActive;
    if (!window)
        window = GetForegroundWindow();
    if (!window)
        return 0;
    const HWND top = GetAncestor(window, GA_ROOT);
    wchar_t caption[512] = {};
    const int length = GetWindowTextW(top ? top : window, caption, 512);
    std::string text(static_cast<std::size_t>(length) * 4 + 1, '\0');
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, caption, length, text.data(), static_cast<int>(text.size()),
                                          nullptr, nullptr);
    text.resize(bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
    std::printf("%s\n", text.c_str());
    return 0;
}
