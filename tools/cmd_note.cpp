// velmora-tool note SET REF and note-write SET REF FILE [--append]: a verse
// note of a note set, read or written. With --plain the note is printed as a
// reader sees it: without its marks, Greek and Hebrew words in their letters,
// and a verse that leads to the note on another verse ("See N:Ps.23.1")
// followed by that note.

#include <cstdio>

#include "engine/verse_reference.h"
#include "notes/note_store.h"
#include "notes/record_charset.h"
#include "notes/record_format.h"
#include "platform/text_encoding.h"
#include "tools/commentary_importer.h"
#include "tools/record_text.h"
#include "tools/study_stores.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {
namespace {

// The note set registered and the reference read; -1 (reported) on failure.
int OpenNote(ToolContext& ctx, Engine& engine, const ToolArgs& a, size_t refFirst, size_t refLast) {
    if (!OpenDefaultVersion(ctx, engine, a.Get("--version"))) return -1;
    if (!RegisterNoteSet(ctx, engine, a.positional[0])) return -1;
    std::vector<std::string> refArgs(a.positional.begin() + static_cast<long>(refFirst),
                                     a.positional.begin() + static_cast<long>(refLast));
    std::string text = JoinedArgument(refArgs, 0);
    int verse = ReferenceToVerse(engine, text);
    if (verse <= 0) {
        ReportNotAVerse(ctx, engine, text);
        return -1;
    }
    return verse;
}

// Lines as a reader sees them; a lead is followed once.
void PrintPlainNote(ToolContext& ctx, Engine& engine, NoteStore& store,
                    const std::vector<std::string>& lines) {
    const RecordTextUtf8 text(store.Utf8Records(kStoreNotes, 0));
    auto print = [&](const std::vector<std::string>& record) {
        for (const std::string& line : record) {
            std::fprintf(ctx.out, "%s\n",
                         StripRecordMarks(text.LineToUtf8(line.substr(1))).c_str());
        }
    };
    print(lines);
    const int target = LeadTarget(engine, lines);
    std::vector<std::string> led;
    if (target > 0 && store.ReadRecord(kStoreNotes, 0, target, led)) {
        std::fprintf(ctx.out, "\n");
        print(led);
    }
}

// The command line keeps notes in the DOS character set unless the set's
// records are UTF-8.
RecordCharset NoteSetCharset(NoteStore& store) {
    return store.Utf8Records(kStoreNotes, 0) ? RecordCharset::Utf8 : RecordCharset::Dos;
}

}  // namespace

int RunNoteCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--version"}, {"--plain"}, a, &bad) || a.positional.size() < 2) {
        std::fprintf(ctx.err, "usage: velmora-tool note SET REF [--plain] [--version VERSION]\n");
        return 2;
    }
    Engine engine(ctx.platform);
    int verse = OpenNote(ctx, engine, a, 1, a.positional.size());
    if (verse < 0) return 2;
    EngineInterface ops(engine);
    NoteStore store(ops);
    std::vector<std::string> lines;
    if (!store.ReadRecord(kStoreNotes, 0, verse, lines)) {
        std::fprintf(ctx.err, "no note on %s\n",
                     VerseToReference(engine, verse, kNameFull).c_str());
        return 1;
    }
    if (a.Has("--plain")) {
        PrintPlainNote(ctx, engine, store, lines);
        return 0;
    }
    // Record text is in the DOS character set, or UTF-8.
    const RecordCharset charset = NoteSetCharset(store);
    for (const std::string& line : lines) {
        std::fprintf(ctx.out, "%s\n", RecordToUtf8(PlainRecordText(line.substr(1)), charset).c_str());
    }
    return 0;
}

int RunNoteWriteCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--version"}, {"--append"}, a, &bad) || a.positional.size() < 3) {
        std::fprintf(
            ctx.err,
            "usage: velmora-tool note-write SET REF FILE [--append] [--version VERSION]\n");
        return 2;
    }
    Engine engine(ctx.platform);
    int verse = OpenNote(ctx, engine, a, 1, a.positional.size() - 1);
    if (verse < 0) return 2;
    EngineInterface ops(engine);
    NoteStore store(ops);
    store.SetReferenceFormatter(
        [&engine](int v) { return VerseToReference(engine, v, kNameAbbrev); });
    // The file is UTF-8 text; the note is kept in the set's character set (the
    // DOS one unless the set's records are UTF-8), so a character that set
    // cannot hold, or a control character, is refused rather than lost. A
    // file that cannot be read whole (a folder, a device, a pipe, a read
    // error) leaves the note as it was.
    const RecordCharset charset = NoteSetCharset(store);
    const std::string& path = a.positional.back();
    FileLayer& files = engine.files();
    VBFile* in = nullptr;
    std::string problem;
    if (!files.OpenPersonFile(path, kPersonFileLimit, in, &problem)) {
        std::fprintf(ctx.err, "%s; the note was not written\n", problem.c_str());
        return 2;
    }
    std::vector<std::string> text;
    std::string line;
    while (files.VBLineInput(line, static_cast<size_t>(kPersonFileLimit), in)) {
        RecordLineResult r = Utf8ToRecord(line, charset);
        if (!r.ok) {
            files.VBClose(in);
            std::fprintf(ctx.err,
                         "line %zu, character %zu: %s cannot be kept in this note set; the note "
                         "was not written\n",
                         text.size() + 1, r.column, RefusedCharacterText(r, true).c_str());
            return 2;
        }
        text.push_back(std::move(r.text));
    }
    const int32_t read = in->lastResult;
    files.VBClose(in);
    if (read != 0) {
        std::fprintf(ctx.err, "%s; the note was not written\n",
                     FileLayer::ReadProblem(path, read).c_str());
        return 2;
    }
    int code = store.WriteRecordLines(kStoreNotes, 0, verse, text, a.Has("--append"));
    if (code == kWriteReadOnly) {
        std::fprintf(ctx.err,
                     "%s is a read-only note set (a commentary of the library): its notes cannot "
                     "be changed; write your notes into a note set of your own\n",
                     a.positional[0].c_str());
        return 1;
    }
    if (code != kWriteOk) {
        const std::string& problem = store.LastWriteProblem();
        if (problem.empty()) {
            std::fprintf(ctx.err, "write failed: %d\n", code);
        } else {
            std::fprintf(ctx.err, "%s; the note was not written\n", problem.c_str());
        }
        return 1;
    }
    return 0;
}

}  // namespace velmora
