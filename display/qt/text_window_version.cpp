// A text window's version and display flags: making the version current, the
// flags it lacks, the toggles of Strong's numbers, footnotes, variants and
// word wrap, another version at the same verse, and the carousel of the
// chosen versions.

#include "display/popup_profile.h"
#include "display/qt/text_window.h"
#include "display/qt/text_window_kind.h"
#include "engine/guarded.h"

namespace velmora {

int TMdiChild::UseVersion() {
    EngineInterface& ops = services_.ops;
    if (state_.versionId < 0 || state_.versionId >= ops.DisplaySlotCount()) {
        return kUseFailed;
    }
    return services_.ops.SetVOpt(state_.versionId, state_.footNotes, state_.variants,
                                 state_.strongs);
}

void TMdiChild::ClearUnsupportedFlags() {
    if (UseVersion() != kUseOk) return;
    TellOtherNumbering();
    uint8_t caps = services_.ops.Capabilities();
    if (!(caps & kCapStrongs)) state_.strongs = false;
    if (!(caps & kCapVariantsA)) state_.footNotes = false;
    if (!(caps & kCapVariantsB)) state_.variants = false;
}

// A version beside others that numbers its verses otherwise than the
// standard (one compiled elsewhere) is named to the person once.
void TMdiChild::TellOtherNumbering() {
    EngineInterface& ops = services_.ops;
    const VersionHeader& h = ops.Header();
    if (ops.DisplaySlotCount() < 2 || h.BookCount() == 0 || StandardNumbered(h)) return;
    if (!host_.FirstToldOfNumbering(state_.versionId)) return;
    const std::string name = h.ShortName();
    services_.platform.messages.Show(
        MessageKind::Information, "Verse numbering",
        name + " numbers its verses otherwise than the other versions (" +
            std::to_string(h.verseCount()) + " verses where they have " +
            std::to_string(kStandardVerses) +
            "). Notes, verse lists and linked windows go by book, chapter and verse, so they "
            "stay on the same verse; a verse the others lack is shown with the verse before it.");
}

void TMdiChild::ShowVersionAt(int version, int verse) {
    Guarded([&] {
        if (version != state_.versionId) {
            state_.versionId = version;
            kind_->Clear();
            ClearUnsupportedFlags();
            PreparePopup();
            host_.DisplayFlagsChanged(this);
        }
        GoToVerse(verse);
    });
}

void TMdiChild::VersionStateChanged() {
    Guarded([&] {
        ClearUnsupportedFlags();
        PreparePopup();
    });
}

DisplayFlags TMdiChild::displayFlags() const {
    return {state_.strongs, state_.footNotes, state_.variants};
}

void TMdiChild::SetDisplayFlags(const DisplayFlags& flags) {
    state_.strongs = flags.strongs;
    state_.footNotes = flags.footNotes;
    state_.variants = flags.variants;
}

bool TMdiChild::StrongsAvailable() {
    return UseVersion() == kUseOk && (services_.ops.Capabilities() & kCapStrongs);
}
bool TMdiChild::FootNotesAvailable() {
    return UseVersion() == kUseOk && (services_.ops.Capabilities() & kCapVariantsA);
}
bool TMdiChild::VariantsAvailable() {
    return UseVersion() == kUseOk && (services_.ops.Capabilities() & kCapVariantsB);
}

void TMdiChild::RedrawAtSameVerse() {
    int verse = CurrentVerse();
    kind_->Clear();
    Refresh(verse);
}

void TMdiChild::ToggleFlag(bool& flag, bool& newWindowDefault) {
    flag = !flag;
    newWindowDefault = flag;
    PreparePopup();
    host_.DisplayFlagsChanged(this);
    RedrawAtSameVerse();
}

void TMdiChild::ToggleStrongs() {
    ToggleFlag(state_.strongs, services_.settings.window.DefaultStrongs);
}

void TMdiChild::ToggleFootNotes() {
    ToggleFlag(state_.footNotes, services_.settings.window.DefaultFootNotes);
}

void TMdiChild::ToggleVariants() {
    ToggleFlag(state_.variants, services_.settings.window.DefaultVariants);
}

void TMdiChild::ToggleWordWrap() {
    state_.wordWrap = !state_.wordWrap;
    popupActions_[kPopWordWrap]->setChecked(state_.wordWrap);
    RedrawAtSameVerse();
}

void TMdiChild::RotateCarousel() {
    if (kind_->RotateModule()) return;
    if (!kind_->traits().rotatesVersions) return;
    const auto& versions = services_.settings.options.Versions;
    const int start = state_.versionId;
    if (UseVersion() != kUseOk) return;
    const int verse = CurrentVerse();
    int index = 0;
    for (int i = 1; i <= 25; ++i) {
        if (versions[i] == start) {
            index = i;
            break;
        }
    }
    EngineInterface& ops = services_.ops;
    // A passage goes to the same reference in the next version; a list holds
    // verses as its own version numbers them, so it moves only to a version
    // that numbers them alike.
    const bool passage = kind() == kPassageWindow;
    for (int step = 0; step < static_cast<int>(versions.size()); ++step) {
        index = index >= 25 ? 0 : index + 1;
        int candidate = versions[index];
        if (candidate < 0) continue;
        if (candidate == start) return;  // round the carousel: nothing else fits
        if (candidate >= ops.DisplaySlotCount()) continue;
        if (services_.ops.SetVOpt(candidate, false, false, false) != kUseOk) continue;
        const VerseAligner align = ops.AlignerBetween(start, candidate);
        const int target = align.Align(verse);
        if (passage ? verse > 0 && target <= 0 : !align.identity()) continue;
        state_.versionId = candidate;
        ClearUnsupportedFlags();
        PreparePopup();
        host_.DisplayFlagsChanged(this);
        kind_->Clear();
        Refresh(passage ? target : verse);
        return;
    }
}

int TMdiChild::VerseInCurrentBible(int verse) {
    // Record windows open on the current Bible version (WindowRegistry::OpenItemWindow).
    const int current = services_.settings.modules.Range(kBibleVersion).current;
    return services_.ops.VerseInSlot(state_.versionId, verse, current);
}

int TMdiChild::VerseFrom(int version, int verse) {
    if (version == state_.versionId || verse <= 0) return verse;
    return services_.ops.VerseInSlot(version, verse, state_.versionId);
}

}  // namespace velmora
