// velmora-tool lexicon g|h NUMBER and topic NUMBER|NAME: a record's text lines.

#include <cstdio>
#include <cstdlib>

#include "notes/note_store.h"
#include "notes/topic_names.h"
#include "tools/record_text.h"
#include "tools/study_stores.h"
#include "tools/tool_commands.h"

namespace velmora {
namespace {

// Shared by the lexicon and topic commands. Prints each record line converted to UTF-8. Returns 2
// for a bad key or missing module, and 1 for an unknown topic name or missing record.
int PrintRecord(ToolContext& ctx, int kind, const std::string& number) {
    char* end = nullptr;
    // strtol leaves end at the first character it could not use, so "12a" fails the *end != 0 test
    // below.
    long key = std::strtol(number.c_str(), &end, 10);
    // Only topics take names, and only when the first character is not a digit. So "-5" is a name
    // for topics, but for the lexicons it parses to -5 and fails the key < 0 test.
    const bool named =
        kind == kStoreTopics && !number.empty() && (number[0] < '0' || number[0] > '9');
    if (!named && (number.empty() || *end != 0 || key < 0 || key > 99998)) {
        std::fprintf(ctx.err, "not a number: %s\n", number.c_str());
        return 2;
    }
    Engine engine(ctx.platform);
    RegisterStudyStores(ctx, engine);
    EngineInterface ops(engine);
    NoteStore store(ops);
    // A count of 0 means no module of this kind was registered from the data directory.
    if (engine.stores().Count(kind) == 0) {
        std::fprintf(ctx.err, "no such module in %s (run velmora-tool library)\n",
                     ctx.dataDir.c_str());
        return 2;
    }
    if (named) {
        // A topic by its name, or by the only name that begins so.
        const std::vector<TopicName> index = TopicIndex(store, 0);
        key = TopicByName(index, number);
        if (key < 0) key = OnlyTopicBeginning(index, number);
        // Neither an exact name nor a single matching prefix was found, which is reported as exit
        // 1 rather than as a usage error.
        if (key < 0) {
            std::fprintf(ctx.err, "no topic is called %s\n", number.c_str());
            return 1;
        }
    }
    // An out-of-range key exits with 2, while a valid key with no record exits with 1.
    if (!store.ValidKey(kind, 0, static_cast<int>(key))) {
        std::fprintf(ctx.err, "invalid key %ld\n", key);
        return 2;
    }
    std::vector<std::string> lines;
    if (!store.ReadRecord(kind, 0, static_cast<int>(key), lines)) {
        std::fprintf(ctx.err, "no record %ld\n", key);
        return 1;
    }
    // Record text is in the DOS character set, its Greek and Hebrew words
    // in the versions' codes; each line after its leading byte.
    const RecordTextUtf8 text;
    for (const std::string& line : lines) {
        // An empty line gives substr(0), so there is no out-of-range substr on a line without its
        // leading byte.
        const std::string_view body = std::string_view(line).substr(line.empty() ? 0 : 1);
        std::fprintf(ctx.out, "%s\n", text.LineToUtf8(body).c_str());
    }
    return 0;
}

}  // namespace

int RunLexiconCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() != 2 ||
        (a.positional[0] != "g" && a.positional[0] != "h")) {
        std::fprintf(ctx.err, "usage: velmora-tool lexicon g|h NUMBER\n");
        return 2;
    }
    // "g" selects the Greek store and "h" the Hebrew store; the number is checked inside
    // PrintRecord.
    return PrintRecord(ctx, a.positional[0] == "g" ? kStoreGreek : kStoreHebrew, a.positional[1]);
}

int RunTopicCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() != 1) {
        std::fprintf(ctx.err, "usage: velmora-tool topic NUMBER|NAME\n");
        return 2;
    }
    return PrintRecord(ctx, kStoreTopics, a.positional[0]);
}

}  // namespace velmora
