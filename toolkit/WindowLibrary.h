#pragma once

namespace toolkit {

// Starts a program whose windows live in a library of their own. The
// executable itself needs only the core libraries, so it starts at once and
// can set work going (decoding its pictures) while the loader maps and
// relocates the GUI libraries, which happens only when this opens the window
// library.
//
// The library is looked for beside the executable, then in
// `installedDirectory` relative to the executable's directory. Its `entry`,
// an `extern "C" int entry(int argc, char** argv)`, runs the program and its
// result is returned. When the library cannot be found or loaded, or lacks
// the entry, a sentence saying so goes to the standard error and the result
// is 1.
int runWindowLibrary(const char* library, const char* entry, const char* installedDirectory, int argc, char** argv);

} // namespace toolkit
