#pragma once
// What a record window shows: stepping between the records of a store, and
// the record's text lines and caption for the window.

#include <string>
#include <vector>

namespace velmora {

class NoteStore;

// Record window kinds beyond the store kinds: 5 shows verses by verse number.
constexpr int kVerseKeyedDisplay = 5;
constexpr size_t kRecordWindowLines = 1500;

// The highest key a window of the kind steps to.
int StepLimit(NoteStore& store, int kind);

// One step (direction > 0 forward, else backward) from key, by the kind's
// rules: Greek skips 2717 and 3203..3302; topics follow "next" records for at
// most `tries` steps; verse notes go to the next verse with a presence bit.
// -1 when nothing is found.
int StepKey(NoteStore& store, int kind, int index, int key, int direction, int tries);

struct RecordText {
    int key = -1;         // the key shown (a topic may move to the record its "next" names)
    bool exists = false;  // the record was found
    std::string caption;
    // In the display character set; a UTF-8 note set's lines stay UTF-8
    // (RecordToDisplay, notes/record_charset.h, puts them in the display stream).
    std::vector<std::string> lines;
};

// The record of (kind, index, key) for a window: with formatting through the
// rich-text conversion, otherwise as "||" line "||"; at most 1500 lines.
// referenceOf formats a verse for the caption of verse notes.
RecordText ShowRecord(NoteStore& store, int kind, int index, int key, bool formatting,
                      const std::string& referenceText);

// Whether a record window shows (and prints) the store's text translated
// from the DOS character set: always, except the first note set and the
// second topics module when the TranslateNotes setting is off.
bool RecordShownTranslated(int kind, int index, bool translateNotes);

// The caption: the key (a "0" in front for the Hebrew lexicon), for verse
// notes the reference, for a topic its name (TopicTitle) when it has one;
// then " (" short name ")".
std::string RecordCaption(int kind, int key, const std::string& referenceText,
                          const std::string& shortName, const std::string& topicName = {});

}  // namespace velmora
