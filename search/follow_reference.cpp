/*
 * Reads the pieces of a selection in turn with ReadEntryReference until one names something to
 * open. A piece that reads as a verse list moves lastVerse to the list's last verse, so the next
 * piece is read relative to it. Reading goes on only when that piece holds '#' and the module's
 * short name contains "tsk" or "topic", in any case.
 */
#include "search/follow_reference.h"

#include "engine/charset_maps.h"
#include "engine/store_modules.h"
#include "platform/path_util.h"
#include "search/reference_list_reader.h"

namespace velmora {
namespace {

constexpr size_t kMaxPieces = 1000;
constexpr int kMessageUnreadable = 947;

bool ContinuesLists(const std::string& shortName) {
    std::string lower = AsciiLower(shortName);
    return lower.find("tsk") != std::string::npos || lower.find("topic") != std::string::npos;
}

}  // namespace

FollowResult FollowReference(EngineInterface& ops, const FollowRequest& request) {
    FollowResult out;
    int lastVerse = request.windowKey;
    EntryReference last;
    std::string lastPiece;
    for (size_t n = 0; n < request.pieces.size() && n < kMaxPieces; ++n) {
        std::string piece = request.pieces[n];
        if (request.translatedFromDos) piece = WindowsToDos(piece);
        if (n == 0 && piece.empty()) return out;
        lastPiece = piece;
        last = ReadEntryReference(ops, piece, request.windowKind, lastVerse, out.verses);
        if (last.ok && last.kind == kEntryVerseList) {
            lastVerse = out.verses.empty() ? lastVerse : out.verses.back();
            if (piece.find('#') != std::string::npos && ContinuesLists(request.shortName)) {
                continue;
            }
        }
        break;
    }
    // Collected verses take precedence over a later piece that failed or named something else: the
    // result becomes the verse list.
    if (!out.verses.empty()) {
        last.ok = true;
        last.kind = kEntryVerseList;
    }
    if (!last.ok) {
        if (lastPiece.find('#') != std::string::npos) {
            out.message = kMessageUnreadable;
            out.detail = last.error.substr(0, 80);
        }
        return out;
    }
    out.nothing = false;
    out.kind = last.kind;
    out.key = last.key;
    if (last.kind <= kStoreNotes) {
        // Entry kinds up to kStoreNotes reopen the window's own module when the kind matches; any
        // other kind gets module 0.
        out.module = last.kind == request.windowKind ? request.windowModule : 0;
        out.sameWindow = last.kind == kStoreTopics && request.windowKind == kStoreTopics;
    }
    return out;
}

}  // namespace velmora
