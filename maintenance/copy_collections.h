#pragma once
// What "Copy to Hard Disk" copies: the module collections with their module
// line keys and numbered directories, and the module-line work on the lines
// of Davuv.Ira (finding a collection's line, the line after the move).
//
// A collection's module line names its module directory, e.g.
//     i="/media/cdrom/vlr/bible/image"
// and its records lie in numbered sibling directories: the module
// directory's name cut to six characters followed by two digits (image00,
// image02, ... image28). After the move the line points into the data
// directory and says so:
//      i="/home/user/.local/share/velmora/image" ; Moved to Hard Disk

#include <optional>
#include <string>
#include <vector>

#include "config/bible_ctl.h"

namespace velmora {

enum class CopyOption { Version, NoteSet, Lexicon, Topics, Images };

constexpr int kCopyDialogMessage = 460;
constexpr int kCopyFileFailedMessage = 461;
constexpr int kNoDiskSpaceMessage = 992;
constexpr int64_t kCopyClusterSize = 32768;

struct CollectionPart {
    std::string name;  // the module directory's name ("greek", "3topics", "image")
    int last = 0;      // numbered directories 0, step, ... last
    int step = 1;
    std::string indexDir;  // copied after the numbered ones ("Greek"); "" for none
};

struct CollectionKind {
    CopyOption option;
    std::vector<std::string> keys;  // module line keys that may hold it
    std::vector<CollectionPart> parts;
    int notFoundMessage = 0;
    int copyFailedMessage = 0;
    std::string valueSuffix;  // inside the quoted value after the move ("|db")
    std::string comment;      // after the closing quote
    bool mapFile = false;     // note sets: "<name>.map" beside the directories
};

// The fixed collections (lexicon, topics, images); for versions and note sets
// the messages, keys and comment (their parts come from the selection).
const CollectionKind& CollectionFor(CopyOption option);

// "image", 2 -> "image02"; names are cut to six characters ("3topics" -> "3topic00").
std::string NumberedDirectory(const std::string& moduleName, int number);

// A module line of Davuv.Ira as the copy reads it: key and quoted value; a
// comment after the closing quote is allowed.
struct CopyModuleLine {
    int index = -1;  // in the line list
    bool leadingBlank = false;
    std::string key;
    std::string value;      // between the quotes
    std::string directory;  // the value up to a "|" (without a trailing "/")
    std::string rest;       // the value from the "|" on ("|KJV"), "" when none
};
std::optional<CopyModuleLine> ReadCopyModuleLine(const std::string& line);

// The lines of the given keys that still point outside the data directory,
// in file order.
std::vector<CopyModuleLine> LinesToCopy(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& keys,
                                        const std::string& hdPath);
// The first such line whose module directory is named `name` (any case).
std::optional<CopyModuleLine> FindCollectionLine(const std::vector<std::string>& lines,
                                                 const std::vector<std::string>& keys,
                                                 const std::string& name,
                                                 const std::string& hdPath);

// The line after the move: a blank, the key, "=", the quoted data directory
// path of the module (with the kind's suffix, or the line's own "|..." part
// for versions), and the kind's comment.
std::string MovedModuleLine(const CopyModuleLine& line, const CollectionKind& kind,
                            const std::string& hdPath);

// Bytes a file takes on the disk: its size rounded up to whole clusters.
int64_t ClusterBytes(int64_t size);

}  // namespace velmora
