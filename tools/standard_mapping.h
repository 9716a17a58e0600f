#pragma once
// Every Bible the importer writes numbers its verses as the standard does, so
// that notes, cross references, verse lists and saved searches (all keyed by
// absolute verse number) mean the same verse in every version of a library.
// An export in another versification is mapped onto the standard chapter by
// chapter: a verse the standard lacks is joined to the verse before it (its
// text kept, led by its own number), a verse the standard has and the export
// lacks is left empty. Each change is listed for the import log.

#include <string>
#include <vector>

namespace velmora {

struct ExportVerse {
    int book = 0;  // 0..65, the standard's order
    int chapter = 0;
    int verse = 0;
    std::string text;
    bool pilcrow = false;
    bool division = false;
};

struct StandardMapping {
    std::vector<ExportVerse> verses;  // the books of the export, in the standard's numbering
    std::vector<std::string> log;     // one line a change ("3John 1:15 joined to 3John 1:14")
};

// Maps the verses of an export (in order, each book's verses together) onto
// the standard chapters and verses of the books it holds. English versions
// say where the doxology of Romans 16:25-27 stands when they place it after
// Romans 14:23.
StandardMapping MapOntoStandard(const std::vector<ExportVerse>& source, bool english);

}  // namespace velmora
