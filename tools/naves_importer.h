#pragma once
// Nave's Topical Bible (IMP export of the SWORD module) as a topics module
// and, derived from it, a cross-reference module.
//
// Topics: topic 0 lists every topic as "number NAME"; topic n holds the
// topic's name, then each sub-entry on a line of its own: its prose, then
// "#" and its references ("Lineage of # Ex 6:16-20; Jos 21:4; 21:10"), a
// book named again at the start of each line and before a whole chapter.
// References that do not fit go on in lines of their own that begin with
// "#"; the items of a sub-heading's list stand indented under it. A topic
// longer than a window shows goes on in a record of its own, which its last
// line names ("continued in T5400"). Cross references: for each verse,
// every sub-entry that cites it gives a prose line naming the topic and the
// sub-entry's other references.

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tools/imp_file.h"

namespace velmora {

// A reference of the export: book (0..65), chapter and verse to chapter and
// verse; verse 0 stands for a whole chapter.
struct NaveUnit {
    int book = -1;
    int chapter = 0, verse = 0, toChapter = 0, toVerse = 0;
    bool operator==(const NaveUnit&) const = default;
};

struct NaveSubEntry {
    std::string prose;  // in the DOS character set
    std::vector<NaveUnit> units;
    bool listItem = false;  // an item of the list under a sub-heading
};

struct NaveTopic {
    std::string name;
    std::vector<NaveSubEntry> entries;
};

// "Exod.6.16-Exod.6.20" and the like; false for references it cannot read.
bool ParseOsisUnit(const std::string& osisRef, NaveUnit& unit);

std::vector<NaveTopic> ReadNaveTopics(const ImpReadResult& imp);

// "#" reference lines of the units, each at most width characters (the
// first at most firstWidth, when given).
std::vector<std::string> ReferenceLines(const std::vector<NaveUnit>& units, size_t width,
                                        size_t firstWidth = 0);

// The lines of one sub-entry in a topic record.
std::vector<std::string> SubEntryLines(const NaveSubEntry& entry);

// Topic records: 0 the index, then 1.. in the order of the export. An index
// longer than a window shows lists the initial letters instead, each naming
// the index record of its topics (numbered after the last topic), so that
// every index record fits the lines a record window shows. A topic that
// does not fit goes on in records numbered after those.
std::map<int, std::vector<std::string>> NaveTopicRecords(const std::vector<NaveTopic>& topics);

struct CrossReferenceLimits {
    size_t maxUnitsPerEntry = 40;  // larger sub-entries are too general to relate verses
    int maxVersesPerUnit = 30;     // a longer passage relates only its first verses
    size_t maxGroupsPerVerse = 40;
};

// Cross-reference records by verse of the engine's current version.
std::map<int, std::vector<std::string>> NaveCrossReferences(
    Engine& engine, const std::vector<NaveTopic>& topics, const CrossReferenceLimits& limits = {});

}  // namespace velmora
