/*
 * Finds a program's window library on disk, loads it and runs the program through the library's
 * entry function. The executable's real path gives two candidate files, tried in order, and the
 * first that exists is the only one loaded. Each failure prints one sentence to the standard error
 * and returns kStartFailed; otherwise the entry's own result is passed back.
 */
#include "WindowLibrary.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace toolkit {

namespace {

constexpr int kStartFailed = 1;

using Entry = int (*)(int, char**);

std::string programName(int argc, char** argv)
{
    // A process can be started with no arguments at all, so argv[0] may be missing or null.
    if (argc < 1 || !argv[0])
        return "program";
    return std::filesystem::path(argv[0]).filename().string();
}

} // namespace

int runWindowLibrary(const char* library, const char* entry, const char* installedDirectory, int argc, char** argv)
{
    const std::string name = programName(argc, argv);
    std::error_code error;
    // The link gives the executable's full path, whereas argv[0] may be a bare name found through
    // PATH.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "%s: cannot start: the location of the program is unknown (%s).\n", name.c_str(),
                     error.message().c_str());
        return kStartFailed;
    }
    const std::filesystem::path directory = executable.parent_path();
    // Normalised so that "/opt/bin" with "../lib" reads "/opt/lib" in the messages too.
    const std::vector<std::filesystem::path> candidates{
        directory / library, (directory / installedDirectory / library).lexically_normal()};
    for (const std::filesystem::path& candidate : candidates) {
        // With the error code passed, a path that cannot be examined counts as absent instead of
        // throwing.
        if (!std::filesystem::exists(candidate, error))
            continue;
        // RTLD_NOW resolves the functions at once, so a missing symbol is reported here and not at
        // its first call.
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "%s: cannot start: its window library %s did not load: %s.\n", name.c_str(),
                         candidate.c_str(), dlerror());
            return kStartFailed;
        }
        const auto run = reinterpret_cast<Entry>(dlsym(handle, entry));
        if (!run) {
            std::fprintf(stderr, "%s: cannot start: its window library %s has no entry %s.\n", name.c_str(),
                         candidate.c_str(), entry);
            return kStartFailed;
        }
        // The library stays loaded: its objects live until the process ends.
        return run(argc, argv);
    }
    std::fprintf(stderr, "%s: cannot start: its window library %s is neither in %s nor in %s.\n", name.c_str(),
                 library, candidates[0].parent_path().c_str(), candidates[1].parent_path().c_str());
    return kStartFailed;
}

} // namespace toolkit
