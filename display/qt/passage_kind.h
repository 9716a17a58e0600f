#pragma once
// Kind 5, a passage of a Bible version: the verses around the current one in
// two block slots (a chapter or 15 verses each), loaded through the engine's
// GetVerseText into the window's text box; a scroll bar that counts verses;
// the page keys; the caption of reference, version and flags.

#include <array>

#include "display/passage_navigation.h"
#include "display/qt/text_window_kind.h"

namespace velmora {

class PassageKind : public TextWindowKind {
  public:
    explicit PassageKind(TMdiChild& window);

    void Refresh(int verse) override { ShowPassageAt(verse); }
    void MoveToVerse(int verse) override;
    bool FollowVerse(int verse) override;
    void Clear() override { slots_ = {}; }
    int CaretVerse() override;
    // A double click on a Strong's number ("<2316>", "<0430>") opens its
    // lexicon entry.
    bool Activate() override;
    bool Key(int key, Qt::KeyboardModifiers modifiers) override;
    void ScrollMoved(int value) override;
    void SliderMoved(int value) override;
    void Wheel(int steps) override;

    // The two loaded blocks.
    const std::array<PassageBlock, 2>& blocks() const { return slots_; }
    int blockMode() const { return blockMode_; }

  private:
    // Makes the verse current, loading blocks as needed.
    void ShowPassageAt(int verse);
    void LoadBlock(int slot, PassageBlock block, int insertAt);
    bool VerseLoaded(int verse) const;
    int FirstLoaded() const;
    int LoadedCount() const;
    void ScrollToVerse(int verse);
    void SetVerseScrollRange();
    void SetCaption();

    std::array<PassageBlock, 2> slots_{};
    int blockMode_ = kBlockChapters;
};

// The passage behaviour of a window; null for the other kinds.
const PassageKind* PassageOf(const TMdiChild* window);

}  // namespace velmora
