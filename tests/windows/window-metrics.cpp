// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Windows has a top-level window captioned as given, in the screen's
// own pixels, for the tests under Wine: its frame, its client area, and the
// work area (the screen less the taskbar) of the monitor it is on, as
// shell assignments:
//   window-metrics.exe CAPTION
//   frame_x=... frame_y=... frame_w=... frame_h=...
//   client_x=... client_y=... client_w=... client_h=...
//   work_x=... work_y=... work_w=... work_h=...
// Ends with status 1 when no such window is shown.

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

void print(const char* name, const RECT& r)
{
    std::printf("%s_x=%ld %s_y=%ld %s_w=%ld %s_h=%ld\n", name, r.left, name, r.top, name, r.right - r.left, name,
                r.bottom - r.top);
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fprintf(stderr, "usage: window-metrics.exe CAPTION\n");
        return 2;
    }
    // Aware of each monitor's DPI: the sizes are the screen's pixels, never
    // scaled for a program that does not know its DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const HWND window = FindWindowW(nullptr, arguments[1]);
    if (!window || !IsWindowVisible(window)) {
        std::fprintf(stderr, "window-metrics: no window captioned \"%ls\" is shown\n", arguments[1]);
        return 1;
    }
    RECT frame;
    GetWindowRect(window, &frame);
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    print("frame", frame);
    print("client", client);
    print("work", monitor.rcWork);
    return 0;
}
