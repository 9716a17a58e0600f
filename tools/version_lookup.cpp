#include "tools/version_lookup.h"

#include "engine/version_header.h"
#include "platform/path_util.h"

namespace velmora {

std::string ResolveVersionDir(ToolContext& ctx, const std::string& arg) {
    FileSystem& fs = ctx.platform.fs;
    // A registered name is the name of its directory after "bible". A bare
    // name is looked up there first: that is what it mostly is, and it spares
    // searching the working directory for a folder spelt like it.
    const bool bare = arg.find('/') == std::string::npos;
    const std::string named = JoinPath(ctx.dataDir, "bible" + arg);
    if (bare && fs.Exists(JoinPath(named, "version.dat"))) return WithTrailingSlash(named);
    if (fs.IsDirectory(arg) && fs.Exists(JoinPath(arg, "version.dat"))) {
        return WithTrailingSlash(arg);
    }
    for (const auto& e : fs.List(ctx.dataDir)) {
        if (!e.isDirectory || AsciiLower(e.name).rfind("bible", 0) != 0) continue;
        std::string dir = JoinPath(ctx.dataDir, e.name);
        auto file = fs.Open(JoinPath(dir, "version.dat"), OpenMode::Read);
        if (!file) continue;
        VersionHeader h;
        if (file->Read(h.raw.data(), header_layout::kSize) < 1) continue;
        // The short name lies in the part that revision 7 scrambles, so go by
        // the directory name as well.
        std::string name = e.name.substr(5);
        if (EqualsNoCase(name, arg) || (h.revision() == 6 && EqualsNoCase(h.ShortName(), arg))) {
            return WithTrailingSlash(dir);
        }
    }
    return {};
}

}  // namespace velmora
