/*
 * Works out the command-line state, the data directory and the module source folder at start-up,
 * and keeps the paths recorded in the configuration in step with them. DiscoverPaths creates the
 * data directory, takes the recorded CdPath and rewrites the configuration when the data directory
 * has moved. SearchModuleSource then tries an explicit folder, the recorded CdPath or the mount
 * points, sets the CD check flag and records a newly found folder. FileLayerStart calls these in
 * that order, so the search sees the CdPath that DiscoverPaths read.
 */
#include "config/path_discovery.h"

#include <unistd.h>

#include <cstdlib>

#include "config/bible_ctl.h"
#include "platform/data_directory.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr char kCdPathPrefix[] = "; CDPATH ";
constexpr char kHdPathPrefix[] = "; HDPATH ";
constexpr char kFileCheckBatch[] = "_FileChk.Bat";

// A relative folder is joined to the current directory; when getcwd fails, it is returned as
// given.
std::string Absolute(const std::string& dir) {
    if (dir.empty() || dir[0] == '/') return dir;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return dir;
    return JoinPath(cwd, dir);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern would match at every position, so the text is returned unchanged.
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // The search resumes after the replacement, so a replacement that holds the pattern is not
        // rewritten again: "/a/" to "/a/b/" turns "/a/x" into "/a/b/x" once.
        pos += to.size();
    }
    return text;
}

// The "vlr" folder of a mount point (or of a folder given by the user), with
// the spelling found on disk; empty when it holds no modules.
std::string VlrFolderOf(FileSystem& fs, const std::string& dir) {
    std::string vlr = fs.Resolve(JoinPath(dir, "vlr"));
    return HoldsModuleSource(fs, vlr) ? WithTrailingSlash(vlr) : std::string();
}

bool ConfigExists(FileSystem& fs, const std::string& hdPath) {
    return fs.Exists(JoinPath(hdPath, kConfigFileName));
}

}  // namespace

void ReadCommandLine(const std::vector<std::string>& parameters, StartupState& state) {
    state.parameters = parameters;
    std::string line;
    for (const auto& p : parameters) {
        if (!line.empty()) line += ' ';
        line += p;
    }
    line = AsciiLower(line);
    // The joined line is lowered before the test. Parameters {"$", "X"} give "$ x", which turns on
    // uninstall mode and leaves the line " x".
    state.uninstallMode = !line.empty() && line[0] == '$';
    if (state.uninstallMode) line.erase(0, 1);
    if (line.size() > kCommandLineCapacity) line.resize(kCommandLineCapacity);
    state.commandLine = line;
    state.firstParameter.clear();
    // The first parameter keeps its case, unlike the command line.
    if (!parameters.empty() && !parameters[0].empty() && parameters[0][0] != '$') {
        state.firstParameter = WithTrailingSlash(parameters[0]);
    }
}

bool HoldsModuleSource(FileSystem& fs, const std::string& folder) {
    if (folder.empty()) return false;
    return fs.Exists(JoinPath(folder, "bible/topics/index.dat")) ||
           fs.Exists(JoinPath(folder, "bible/topics00/t00000"));
}

void DiscoverPaths(FileLayer& files, const StartupOptions& options, StartupState& state) {
    std::string hdPath = WithTrailingSlash(ResolveDataDirectory(options.dataOption));
    if (hdPath.size() > kPathCapacity) hdPath.resize(kPathCapacity);
    files.ForceDirectories(hdPath);
    state.hdPath = hdPath;
    state.cdPath.clear();
    // Without a configuration there is no recorded CdPath, so it stays empty.
    if (!ConfigExists(files.platform().fs, hdPath)) return;

    TBibleCtl ctl;
    ctl.Read(files, hdPath, "", "");
    state.cdPath = ctl.CdPath();
    const std::string recorded = ctl.HdPath();
    // A recorded "/" would rewrite every separator; only real directories move.
    if (recorded.empty() || recorded == hdPath || recorded == "/") return;
    for (auto& line : ctl.lines()) {
        // The HDPATH line is rewritten whole. Every other line naming the old path has each
        // occurrence replaced, so "/old/" to "/new/" turns "/old/bibleKJV/" into "/new/bibleKJV/".
        if (line.rfind(kHdPathPrefix, 0) == 0) {
            line = kHdPathPrefix + hdPath;
        } else if (line.find(recorded) != std::string::npos) {
            line = ReplaceAll(line, recorded, hdPath);
        }
    }
    ctl.Write(files, hdPath);
}

void SearchModuleSource(FileLayer& files, const StartupOptions& options, StartupState& state) {
    FileSystem& fs = files.platform().fs;
    std::string known = state.cdPath;
    std::string found;
    std::string explicitDir = options.cdOption;
    // The environment is read only when no --cd was given and useEnvironment is set. An empty
    // variable counts as unset.
    if (explicitDir.empty() && options.useEnvironment) {
        if (const char* env = std::getenv("VELMORA_CD"); env && *env) explicitDir = env;
    }
    if (!explicitDir.empty()) {
        std::string dir = fs.Resolve(Absolute(explicitDir));
        // The "vlr" folder itself, or a folder (a mount point) holding one.
        found = HoldsModuleSource(fs, dir) ? WithTrailingSlash(dir) : VlrFolderOf(fs, dir);
        // A directory holding neither the markers nor a "vlr" folder is still used as given; only
        // a path that is not a directory gives nothing.
        if (found.empty() && fs.IsDirectory(dir)) found = WithTrailingSlash(dir);
    } else {
        // Without an explicit folder, the recorded CdPath is kept while it still holds the
        // markers. The mount search then runs only when it does not.
        if (HoldsModuleSource(fs, known)) found = WithTrailingSlash(known);
        for (const auto& root : options.mountRoots) {
            if (!found.empty()) break;
            // Each root is tried at three depths: the root itself, its subfolders and their
            // subfolders. The first "vlr" folder found ends every loop, and the roots are tried in
            // their listed order.
            found = VlrFolderOf(fs, root);
            for (const DirEntry& e : fs.List(root)) {
                if (!found.empty() || !e.isDirectory) continue;
                std::string mount = JoinPath(root, e.name);
                found = VlrFolderOf(fs, mount);
                // /media/<user>/<label> and /run/media/<user>/<label>
                for (const DirEntry& inner : fs.List(mount)) {
                    if (!found.empty() || !inner.isDirectory) continue;
                    found = VlrFolderOf(fs, JoinPath(mount, inner.name));
                }
            }
        }
    }
    // A folder too long to record is treated as not found.
    if (found.size() > kPathCapacity) found.clear();
    state.cdPath = found;
    state.cdCheckFlag = !found.empty() && fs.Exists(JoinPath(found, kFileCheckBatch));
    // The configuration is written only for a new, non-empty source, and only when the
    // configuration already exists.
    if (found.empty() || found == known || !ConfigExists(fs, state.hdPath)) return;

    TBibleCtl ctl;
    if (!ctl.Read(files, state.hdPath, "", "")) return;
    bool changed = false;
    for (auto& line : ctl.lines()) {
        // 9 is the length of "; CDPATH ", so the rest of the line is the recorded path. Only
        // existing CDPATH lines are changed, so a configuration without one is not written.
        if (line.rfind(kCdPathPrefix, 0) == 0 && line.substr(9) != found) {
            line = kCdPathPrefix + found;
            changed = true;
        }
    }
    if (changed) ctl.Write(files, state.hdPath);
}

void FileLayerStart(FileLayer& files, const StartupOptions& options, StartupState& state) {
    files.VBCloseAll();
    ReadCommandLine(options.parameters, state);
    DiscoverPaths(files, options, state);
    // In uninstall mode, the search runs only when a CdPath was recorded.
    if (!state.uninstallMode || !state.cdPath.empty()) SearchModuleSource(files, options, state);
}

}  // namespace velmora
