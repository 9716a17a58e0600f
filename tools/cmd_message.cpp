// velmora-tool message: the lines of one message of the message file.
// velmora-tool message-checksum: checks (or, with --fix, sets) the checksum
// line of a message file.

#include <cstdio>
#include <string>

#include "config/install_source.h"
#include "config/message_checksum.h"
#include "config/message_file.h"
#include "config/message_language.h"
#include "engine/text_utils.h"
#include "platform/path_util.h"
#include "tools/tool_commands.h"

namespace velmora {
namespace {

// Reads the whole file into bytes in a loop, since one Read may return fewer bytes than asked. It
// fails when the file cannot be opened, its size is negative or above kMaxMessageFileSize, a read
// stops short, or Close fails. On a short read, bytes keeps only what was read.
bool ReadWhole(FileSystem& fs, const std::string& path, std::string& bytes) {
    auto f = fs.Open(path, OpenMode::Read);
    if (!f) return false;
    int64_t size = f->Size();
    if (size < 0 || size > kMaxMessageFileSize) return false;
    bytes.assign(static_cast<size_t>(size), '\0');
    int64_t got = 0;
    while (got < size) {
        int64_t n = f->Read(bytes.data() + got, size - got);
        if (n <= 0) break;
        got += n;
    }
    bytes.resize(static_cast<size_t>(got));
    return f->Close() && got == size;
}

}  // namespace

int RunMessageCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    int32_t number = 0;
    if (!ParseToolArgs(args, {"--file"}, {}, a, &bad) || a.positional.size() != 1 ||
        !ParseInteger(a.positional[0], number) || number < 0 || number > 999) {
        std::fprintf(ctx.err, "usage: velmora-tool message N [--file FILE]\n");
        return 2;
    }
    std::string path = a.Get("--file");
    if (path.empty()) {
        // The data directory's message file; before the first start has
        // copied it there, the program's own.
        std::string hdPath = WithTrailingSlash(ctx.dataDir);
        // The file name is "MESSAGES." followed by the language configured in the data directory.
        std::string name = "MESSAGES." + ConfiguredLanguage(ctx.platform, hdPath);
        path = hdPath + name;
        if (!ctx.platform.fs.Exists(path)) {
            std::string source = DefaultSourcePath(ctx.platform.fs);
            // The program's copy is used only if it exists, so a missing file is reported under
            // the data directory's path.
            if (!source.empty() && ctx.platform.fs.Exists(source + name)) path = source + name;
        }
    }
    MessageFile messages(ctx.platform);
    int r = messages.LoadMessageFile(path);
    if (r == kMessageFileNotOpened) {
        std::fprintf(ctx.err, "velmora-tool: cannot read %s\n", path.c_str());
        return 1;
    }
    // A wrong checksum is only a warning: the message is still printed.
    if (r == kMessageFileChecksumWrong) {
        std::fprintf(ctx.err, "velmora-tool: warning: %s has a wrong checksum\n", path.c_str());
    }
    auto lines = messages.MessageLines(number);
    // No lines for the number means the file has no such message, which exits with 1.
    if (lines.empty()) {
        std::fprintf(ctx.err, "velmora-tool: no message %d in %s\n", number, path.c_str());
        return 1;
    }
    for (const auto& line : lines) PrintLine(ctx.out, line);
    return 0;
}

// Prints the file's computed checksum as four digits. Returns 0 when it matches the stated one, 1
// when it differs or the marker line is missing, and 2 on usage or I/O failure.
int RunMessageChecksumCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {"--fix"}, a, &bad) || a.positional.size() != 1) {
        std::fprintf(ctx.err, "usage: velmora-tool message-checksum FILE [--fix]\n");
        return 2;
    }
    const std::string& path = a.positional[0];
    std::string bytes;
    if (!ReadWhole(ctx.platform.fs, path, bytes)) {
        std::fprintf(ctx.err, "velmora-tool: cannot read %s\n", path.c_str());
        return 2;
    }
    ChecksumCheck check = CheckMessageChecksum(bytes);
    if (a.Has("--fix")) {
        // With --fix, a file whose checksum is already right is not rewritten.
        if (check.ok()) {
            std::fprintf(ctx.out, "%04d\n", check.computed);
            return 0;
        }
        std::string fixed = WithMessageChecksum(bytes);
        // The fixed bytes go to a temporary file that is then renamed over the original. Any
        // failed write, close or rename removes the temporary file and leaves the original as it
        // was.
        std::string temp = path + ".$$$";
        auto f = ctx.platform.fs.Open(temp, OpenMode::Write);
        bool ok = f && f->Write(fixed.data(), static_cast<int64_t>(fixed.size())) ==
                           static_cast<int64_t>(fixed.size());
        // Close is checked because buffered data may fail to reach the file only at close.
        if (f && !f->Close()) ok = false;
        if (!ok || !ctx.platform.fs.Rename(temp, path)) {
            ctx.platform.fs.Remove(temp);
            std::fprintf(ctx.err, "velmora-tool: cannot write %s\n", path.c_str());
            return 2;
        }
        // The fixed bytes are checked again so that the printed value is the checksum the file now
        // carries.
        std::fprintf(ctx.out, "%04d\n", CheckMessageChecksum(fixed).computed);
        return 0;
    }
    std::fprintf(ctx.out, "%04d\n", check.computed);
    if (check.ok()) return 0;
    // Without the marker there is no stated value to compare, so the error names the missing line
    // instead of a mismatch.
    if (!check.hasMarker) {
        std::fprintf(ctx.err, "%s: no \"$$999\" checksum line\n", path.c_str());
    } else {
        std::fprintf(ctx.err, "%s: the file states %d, its checksum is %04d\n", path.c_str(),
                     check.expected, check.computed);
    }
    return 1;
}

}  // namespace velmora
