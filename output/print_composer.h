#pragma once
// What the print commands print: the document header from the printer font
// settings, then the verses of a passage or a verse list chapter by chapter
// (rich text of the clipboard and printer output mode), or the records of a
// note set, lexicon or topic module, then the closing brace. The lines go to
// a PrintSink: the printer's interpreter or a rich-text file.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class EngineInterface;
class FontMetrics;
class HTRep;
class NoteStore;
struct ProgramSettings;

// What the print dialog prints.
enum PrintWhat : int {
    kPrintPassage = 0,
    kPrintVerseList = 1,
    kPrintNotes = 2,
    kPrintDefinitions = 3,
    kPrintTopics = 4,
};

// The print dialog's fields.
struct PrintRequest {
    int what = kPrintPassage;
    std::string range;  // a reference range, or entry numbers for records
    std::string title;
    std::string output = "PRN";  // "PRN": the printer; otherwise a rich-text file
    int copies = 1;
    bool twoColumns = false;
    bool doubleSpacing = false;
    bool exegesis = false;
    bool verseNotes = false;
    bool verseText = true;
};

class PrintSink {
  public:
    virtual ~PrintSink() = default;
    virtual void Line(std::string_view line) = 0;
};

// Collects the lines as one source, each ending in a carriage return and
// line feed.
class SourceSink : public PrintSink {
  public:
    void Line(std::string_view line) override;
    const std::string& source() const { return source_; }

  private:
    std::string source_;
};

struct PrintSources {
    EngineInterface& ops;
    HTRep& codes;
    FontMetrics& fonts;
    const ProgramSettings& settings;
    NoteStore& notes;
};

// The file a rich-text output name stands for: ".RTF" appended to a name
// without ".", otherwise its extension replaced by "RTF".
std::string RtfFileName(const std::string& output);

// The verses of a reference range in the current version; empty when the
// text is not a range of it (with what is wrong with it in *reason).
std::vector<int> RangeVerses(EngineInterface& ops, const std::string& range,
                             std::string* reason = nullptr);

// The rich-text header from the printer font settings (current version).
std::string PrinterHeader(PrintSources& sources);

// Prints verses of the current version: header, a heading for each chapter,
// the verse text and the notes of the current note set as asked, "}". The
// exegesis layout sets each verse with a hanging indent and leaves two empty
// lines under it to write in.
// False when a verse could not be read (the document is still closed).
bool ComposeVerses(PrintSources& sources, const std::vector<int>& verses,
                   const PrintRequest& request, PrintSink& sink);

// Prints entries first..last of record module `module` of a store kind
// (0 Greek, 1 Hebrew lexicon, 2 topics, 4 notes, whose keys are verses of
// the current version); entries without a record are left out. Returns the
// number printed.
int ComposeRecords(PrintSources& sources, int kind, int module, int first, int last,
                   PrintSink& sink);

// A long line broken after the blanks at every 200 bytes, so that no line of
// the source grows past what the printer reads at once.
std::vector<std::string> BreakSourceLine(const std::string& line);

}  // namespace velmora
