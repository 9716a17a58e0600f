/*
 * Finds the folder the program's data files ship in and copies them into a data directory.
 * DefaultSourcePath builds on ProgramDirectory, which reads the /proc/self/exe link.
 * SeedDataDirectory lists the source folder and keeps the names IsProgramDataFile accepts. It
 * copies each file that is missing in the target or has an older modification time there.
 */
#include "config/install_source.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/path_util.h"

// The installed program data folder, relative to the installed programs.
#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/velmora/"
#endif

namespace velmora {

std::string ProgramDirectory() {
    char buffer[4096];
    // readlink does not add a terminator, so the string is built from the returned length, and one
    // byte of the buffer is kept back.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string exe(buffer, static_cast<size_t>(n));
    return WithTrailingSlash(DirName(exe));
}

std::string DefaultSourcePath(FileSystem& fs) {
    // A variable that is set but empty falls through to the search.
    if (const char* env = std::getenv("VELMORA_SOURCE"); env && *env) {
        return WithTrailingSlash(env);
    }
    std::string dir = ProgramDirectory();
    if (dir.empty()) return {};
    for (const char* candidate : {"data/", "../data/", VELMORA_INSTALLED_DATA}) {
        std::string path = dir + candidate;
        // A candidate counts only when it holds Install.Msg, and the order of the list decides
        // which one wins when several do.
        if (fs.Exists(path + "Install.Msg")) return path;
    }
    return {};
}

bool IsProgramDataFile(const std::string& name) {
    std::string lower = AsciiLower(name);
    auto startsWith = [&](const char* prefix) {
        // The size test rejects a bare prefix such as "help." with nothing after it.
        return lower.rfind(prefix, 0) == 0 && lower.size() > std::string(prefix).size();
    };
    return lower == "install.msg" || startsWith("messages.") || startsWith("help.") ||
           startsWith("man00.");
}

int SeedDataDirectory(FileLayer& files, const std::string& sourcePath, const std::string& hdPath) {
    if (sourcePath.empty() || hdPath.empty()) return 0;
    FileSystem& fs = files.platform().fs;
    bool ok = true;
    int copied = 0;
    for (const DirEntry& e : fs.List(sourcePath)) {
        if (e.isDirectory || !IsProgramDataFile(e.name)) continue;
        std::string from = JoinPath(sourcePath, e.name);
        std::string to = JoinPath(hdPath, e.name);
        if (fs.Exists(to)) {
            int64_t source = 0, target = 0;
            // An existing copy is kept when either date cannot be read or when the source is not
            // newer; equal dates keep it too.
            if (!fs.GetModified(from, &source) || !fs.GetModified(to, &target) ||
                source <= target) {
                continue;
            }
            to = fs.Resolve(to);  // keep the spelling the data directory has
        }
        if (files.CopyFile(from, to)) {
            ++copied;
        } else {
            ok = false;
        }
    }
    // A failed copy does not stop the loop: the remaining files are still tried, but the count is
    // then replaced by -1.
    return ok ? copied : -1;
}

}  // namespace velmora
