// velmora-tool picture: compresses a file into a picture file (".VLR") or
// expands a picture file.
//   velmora-tool picture compress IN OUT.VLR
//   velmora-tool picture expand IN.VLR OUT

#include <cstdio>
#include <memory>
#include <string>

#include "engine/vlr_file.h"
#include "tools/tool_commands.h"

namespace velmora {

// Needs exactly three positional arguments, the first being "compress" or "expand", and runs the
// matching conversion through the platform's file layer. On success it prints the size of both
// files. Exit code 2 is for bad usage; exit code 1 is for a failed conversion, printed with the
// reason it reports.
int RunPictureCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() != 3 ||
        (a.positional[0] != "compress" && a.positional[0] != "expand")) {
        std::fprintf(ctx.err,
                     "usage: velmora-tool picture compress IN OUT.VLR\n"
                     "       velmora-tool picture expand IN.VLR OUT\n");
        return 2;
    }
    const std::string& in = a.positional[1];
    const std::string& out = a.positional[2];
    FileLayer files(ctx.platform);
    bool ok;
    std::string why;
    if (a.positional[0] == "compress") {
        ok = CompressPicture(files, in, out, &why);
    } else {
        // Only expansion needs a BlockDecoder. It is made on the heap and lives until the command
        // returns.
        auto decoder = std::make_unique<BlockDecoder>();
        ok = ExpandPicture(files, *decoder, in, out, &why);
    }
    if (!ok) {
        std::fprintf(ctx.err, "velmora-tool: cannot %s %s into %s: %s\n", a.positional[0].c_str(),
                     in.c_str(), out.c_str(), why.c_str());
        return 1;
    }
    // Both sizes are read back from the file system after the conversion, so the line reports the
    // files as they now are on disk.
    FileSystem& fs = ctx.platform.fs;
    std::fprintf(ctx.out, "%s: %lld bytes -> %s: %lld bytes\n", in.c_str(),
                 static_cast<long long>(fs.FileSize(in)), out.c_str(),
                 static_cast<long long>(fs.FileSize(out)));
    return 0;
}

}  // namespace velmora
