#pragma once
// Topics by name: the names a topics module's index gives its topics. The
// index is record 0, lines of "KEY NAME" ("1930 GALILEE"); an index too long
// for one window lists instead the records of its initial letters ("5329 G"),
// which hold the "KEY NAME" lines of their topics.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class MessageService;
class NoteStore;
struct CharTables;

struct TopicName {
    int key = -1;
    std::string name;  // as the index writes it (the store's character set)
    bool operator==(const TopicName&) const = default;
};

// A line of an index: "1930 GALILEE" gives 1930 and "GALILEE".
bool ReadIndexLine(std::string_view line, TopicName& out);

// What a topic is called in its window's caption: the name its record
// begins with (at most 60 characters); "INDEX" for the index, and "INDEX G"
// for the record of an initial of a split index. Empty when the record is
// missing or begins with no name.
std::string TopicTitle(NoteStore& store, int module, int key);

// The number of the topic that lists the maps: the first five characters of
// the third line of message 1 (22019 when they are not a number).
int MapsTopicNumber(MessageService& messages);

// The name the maps topic gives picture `key` of the first image collection
// on its line ("I00005  The Journeys of Paul"); empty when it names none.
std::string PictureTitle(NoteStore& store, int mapsTopic, int module, int key);

// Every topic the index names, in its order; empty when the module has no index.
std::vector<TopicName> TopicIndex(NoteStore& store, int module);

// The topic of that name (letter case aside); failing that, the first whose
// name is the text's part before a comma, or whose name's part before a
// comma is the text ("ABIJAH, 1." for "ABIJAH"). -1 for none.
int TopicByName(const std::vector<TopicName>& index, std::string_view name);

// Topics whose names begin with the text (letter case aside), in index
// order, then those that sound like it (the first word of the name, by the
// sound code of the tables), each once; at most `limit`.
std::vector<TopicName> TopicsLike(const std::vector<TopicName>& index, std::string_view text,
                                  const CharTables& tables, size_t limit);

// The topic a whole entry names: its one topic beginning with the text
// when there is only one. -1 otherwise.
int OnlyTopicBeginning(const std::vector<TopicName>& index, std::string_view text);

}  // namespace velmora
