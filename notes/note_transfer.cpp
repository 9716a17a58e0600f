/*
 * Moves records between a keyed store and a folder of interchange files, one file per key. A range
 * text picks the keys: ALL, OT or NT for verse notes, otherwise whatever the engine's parser
 * accepts for the store's kind. Export reads each record through NoteStore and prints its lines as
 * UTF-8 in the requested charset. Import first reads and converts every matching file
 * (ReadImportFile), then writes them one by one through WriteRecordLines, deleting each file once
 * its record is written. Both report through a RangeRun (message, detail, counts) and an optional
 * status callback that is cleared at the end.
 */
#include "notes/note_transfer.h"

#include <cctype>
#include <cerrno>
#include <vector>

#include "engine/range_parser.h"
#include "notes/note_sets.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// Import lines are taken whole, however long (the store splits long lines).
constexpr size_t kImportLineCapacity = static_cast<size_t>(kPersonFileLimit);
// Stripped only from the start of the first line read, so a marker written by an editor does not
// enter the record text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Upper-case hex of a code point, four digits up to U+FFFF and six above: 0xE9 gives "00E9",
// 0x1F600 gives "01F600".
std::string Hex(char32_t cp) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        s += digits[(cp >> shift) & 0xF];
    return s;
}

// Decodes one UTF-8 sequence, taking its length from the string size rather than the lead byte;
// empty gives U+FFFD. Example: "\xC3\xA9" gives (0xC3 & 0x1F) = 3, then (3 << 6) | (0xA9 & 0x3F) =
// 0xE9.
char32_t CodePoint(const std::string& utf8) {
    if (utf8.empty()) return 0xFFFD;
    const auto c = static_cast<unsigned char>(utf8[0]);
    const size_t len = utf8.size();
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    return cp;
}

// Verse notes are tested first, so only the other kinds up to kStoreHebrew parse as Strong's
// numbers.
int RangeMode(int kind) {
    return kind == kStoreNotes    ? kRangeVerses
           : kind <= kStoreHebrew ? kRangeStrongs
           : kind == kStoreImages ? kRangeClamped
                                  : kRangeShort;
}

std::string Count(int done, int total) {
    return std::to_string(done) + " of " + std::to_string(total) + " records written";
}

// ALL, OT and NT as ranges of verse notes (any case); a failed result otherwise.
RangeResult NamedVerseRange(NoteStore& store, int kind, const std::string& text) {
    // Starts as a failure so that any other text falls through to the engine's parser.
    RangeResult r;
    r.step = kRangeBadFrom;
    if (kind != kStoreNotes) return r;
    std::string name;
    // Blanks are dropped, so "o t" matches OT as well.
    for (char c : text) {
        if (c != ' ') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const int nt = store.NtStart(), last = store.MaxVerse();
    auto verses = [&r](int from, int to) {
        r.step = 0;
        r.from = from;
        r.to = to;
    };
    // With a hypothetical NtStart of 10 and MaxVerse of 20, ALL is 1..20, OT is 1..9 and NT is
    // 10..20; OT needs a verse before the New Testament, and NT needs a start.
    if (name == "ALL") verses(1, last);
    if (name == "OT" && nt > 1) verses(1, nt - 1);
    if (name == "NT" && nt >= 1) verses(nt, last);
    return r;
}

struct ImportFile {
    int key;
    std::string name, path;
    std::vector<std::string> lines;
};

}  // namespace

bool ReadImportFile(FileLayer& files, const std::string& path, RecordCharset charset,
                    std::vector<std::string>& lines, RangeRun& run) {
    lines.clear();
    VBFile* in = nullptr;
    std::string problem;
    if (!files.OpenPersonFile(path, kPersonFileLimit, in, &problem)) {
        run.message = kMessageImportUnreadable;
        run.detail = problem;
        return false;
    }
    std::string line;
    while (files.VBLineInput(line, kImportLineCapacity, in)) {
        // lines.empty() holds only before the first line is kept, so a marker is removed from line
        // one alone.
        if (lines.empty() && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        RecordLineResult r = Utf8ToRecord(line, charset);
        if (!r.ok) {
            files.VBClose(in);
            run.message = kMessageCharacterRefused;
            // Line numbers count from 1, so the refused line is the one after those already kept.
            run.detail = path + ", line " + std::to_string(lines.size() + 1) + ", character " +
                         std::to_string(r.column) +
                         (r.refused.empty() ? std::string(" (not UTF-8 text)")
                                            : " (U+" + Hex(CodePoint(r.refused)) + ")");
            lines.clear();
            return false;
        }
        lines.push_back(std::move(r.text));
    }
    // A nonzero read result is reported even when the lines so far converted; EIO stands in when
    // only the close failed.
    const int32_t read = in->lastResult;
    if (!files.VBClose(in) || read != 0) {
        run.message = kMessageImportUnreadable;
        run.detail = FileLayer::ReadProblem(path, read != 0 ? read : EIO);
        lines.clear();
        return false;
    }
    return true;
}

RangeRun TransferRange(NoteStore& store, const TransferRequest& request) {
    RangeRun run;
    EngineInterface& ops = store.ops();
    const int kind = request.kind, index = request.index;
    auto status = [&](const std::string& s) {
        if (request.status) request.status(s);
    };
    RangeResult range = NamedVerseRange(store, kind, request.rangeText);
    // Named ranges are tried first; the parser sees the text only when it is not ALL, OT or NT for
    // notes.
    if (!range.ok()) range = ops.ParseRange(request.rangeText, RangeMode(kind));
    if (!range.ok() || !store.Module(kind, index)) {
        run.message = RangeErrorMessage(kind);
        run.detail = request.rangeText;
        // A valid range with no registered module gives the message without a reason.
        if (!range.ok()) run.reason = ops.ReferenceReason(range.problem);
        return run;
    }
    // Range ends may come back negative, so their magnitudes are used.
    const int from = range.from < 0 ? -range.from : range.from;
    const int to = range.to < 0 ? -range.to : range.to;
    FileSystem& fs = ops.HostPlatform().fs;
    FileLayer& files = ops.ModuleFiles();

    if (!request.import) {
        std::vector<std::string> lines;
        std::string file, missing;  // a record file found missing is not asked again
        for (int key = from; key <= to; ++key) {
            // A file already found missing is skipped without another read, so keys that share
            // that file cost nothing.
            if (!store.RecordFile(kind, index, key, file) || file == missing) continue;
            if (!store.ReadRecord(kind, index, key, lines)) {
                if (!fs.Exists(file)) missing = file;
                continue;
            }
            const std::string name = InterchangeName(store, kind, key);
            const std::string path = JoinPath(request.folder, name);
            status("Expt " + name);
            VBFile* out = nullptr;
            bool ok = files.VBOpen(path, kTextWrite, out);
            for (size_t i = 0; ok && i < lines.size(); ++i) {
                ok = files.VBPrint(
                    RecordToUtf8(std::string_view(lines[i]).substr(1), request.charset), out);
            }
            // The file is closed even after a failed print, and a failed close counts as a failed
            // export.
            if (out && !files.VBClose(out)) ok = false;
            if (!ok) {
                run.message = kMessageExportFailed;
                run.detail = path + " - " + std::to_string(run.done) + " records exported";
                break;
            }
            ++run.done;
        }
        run.total = run.done;
        status("");
        return run;
    }

    // A read-only set is refused before any file is read.
    if (store.ReadOnly(kind, index)) {
        run.message = kMessageReadOnlySet;
        run.detail = store.Module(kind, index)->shortName;
        return run;
    }
    // Every file first: nothing is written unless all of them can be taken.
    std::vector<ImportFile> todo;
    for (int key = from; key <= to; ++key) {
        if (!store.ValidKey(kind, index, key)) continue;
        ImportFile f{key, InterchangeName(store, kind, key), {}, {}};
        f.path = JoinPath(request.folder, f.name);
        if (!fs.Exists(f.path)) continue;
        // A single unreadable or refused file ends the run before anything is written, so total
        // and done stay 0.
        if (!ReadImportFile(files, f.path, request.charset, f.lines, run)) return run;
        todo.push_back(std::move(f));
    }
    run.total = static_cast<int>(todo.size());
    for (const ImportFile& f : todo) {
        status("Impt " + f.name);
        const int code = store.WriteRecordLines(kind, index, f.key, f.lines, request.append);
        if (code != kWriteOk) {
            // The detail reports how many records were written before the failure, so the user
            // knows where it stopped.
            run.message = code == kWriteReadOnly ? kMessageReadOnlySet : kMessageImportFailed;
            run.detail = f.name + " - " + Count(run.done, run.total);
            if (!store.LastWriteProblem().empty()) run.detail += " - " + store.LastWriteProblem();
            break;
        }
        ++run.done;
        // A file is removed only after its record is written, so running again after a failure
        // imports only the remaining files.
        fs.Remove(f.path);
    }
    status("");
    return run;
}

}  // namespace velmora
