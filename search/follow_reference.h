#pragma once
// Following a reference in a record window (a double click or the follow
// command): the pieces of text at the chosen place are read with the entry
// reference reader until one names an entry, a verse, or ends a verse list.

#include <string>
#include <vector>

#include "engine/engine_interface.h"

namespace velmora {

struct FollowRequest {
    std::vector<std::string> pieces;  // as the window's selection handling cuts them
    int windowKind = 0;               // the window's store kind
    int windowModule = 0;             // its module index within the kind
    int windowKey = 0;                // its key (remembered as the last verse)
    std::string shortName;            // the window module's short name
    bool translatedFromDos = false;   // the window shows its text translated from DOS
};

struct FollowResult {
    bool nothing = true;  // nothing could be read (and nothing is to be opened)
    int message = 0;      // 947 when a reference line could not be read
    std::string detail;   // the engine's error text for the message (at most 80)
    int kind = -1;        // 0..4 entries, 5 a verse, 6 the verse list
    int module = 0;
    int key = 0;
    std::vector<int> verses;  // the shared verse list (kind 6)
    bool sameWindow = false;  // a topic followed from a topics window
};

FollowResult FollowReference(EngineInterface& ops, const FollowRequest& request);

}  // namespace velmora
