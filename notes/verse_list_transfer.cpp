/*
 * LoadVerseList starts from the saved list when appending, or from nothing, caps the list at
 * kStandardVerses, fills it through ImportVerseList and copies the import's counts and messages.
 */
#include "notes/verse_list_transfer.h"

#include "notes/verse_list_file.h"

namespace velmora {

VerseListLoad LoadVerseList(EngineInterface& ops, const std::string& path, VerseTextParser& parser,
                            VerseListLoadMode mode, const std::vector<int>& saved) {
    VerseListLoad load;
    if (mode == VerseListLoadMode::Append) load.verses = saved;
    if (load.verses.size() > static_cast<size_t>(kStandardVerses)) {
        load.verses.resize(kStandardVerses);
    }
    const VerseListImport r = ImportVerseList(ops, path, parser, load.verses);
    load.failedLines = r.failedLines;
    load.firstFailure = r.firstFailure;
    load.firstReason = r.firstReason;
    load.ok = r.opened && !r.readFailed;
    load.problem = r.problem;
    // A file not opened or not read to its end empties verses. Unreadable lines alone still leave
    // ok true.
    if (!load.ok) load.verses.clear();
    return load;
}

}  // namespace velmora
