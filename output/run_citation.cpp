/*
 * Builds the reference of a run of verses and the citation around it. RunReference asks the engine
 * for each end's full reference and reads the engine's current reference record after each lookup,
 * so the lookups and reads must stay in this order.
 */
#include "output/run_citation.h"

#include "engine/verse_reference.h"

namespace velmora {
namespace {

std::string Capped(std::string text) {
    if (text.size() > kCitationCapacity) text.resize(kCitationCapacity);
    return text;
}

}  // namespace

std::string RunReference(EngineInterface& ops, int first, int last) {
    std::string reference = Capped(ops.ReferenceOfVerse(first, kNameFull));
    if (last == first) return reference;
    // Copied before the second lookup, which changes the engine's current reference.
    const ReferenceRecord from = ops.CurrentReference();
    const std::string to = Capped(ops.ReferenceOfVerse(last, kNameFull));
    const ReferenceRecord& end = ops.CurrentReference();
    reference += "-";
    if (end.book != from.book) {
        reference += to;
    } else if (end.chapter != from.chapter) {
        reference += std::to_string(end.chapter) + ":" + std::to_string(end.verse);
    } else {
        reference += std::to_string(end.verse);
    }
    return reference;
}

std::string RunCitation(EngineInterface& ops, int first, int last, const std::string& shortName) {
    return " (" + RunReference(ops, first, last) + " " + shortName + ")";
}

}  // namespace velmora
