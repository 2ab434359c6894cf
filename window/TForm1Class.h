#pragma once

// The main window's class name, which names its embedded description. Kept
// apart from the window itself for a program that must know it before the
// GUI libraries are loaded.
inline constexpr const char* kTForm1ClassName = "TForm1";
