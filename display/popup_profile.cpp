/*
 * Decides which of the 21 pop-up items a window shows. Every item starts shown, and items that the
 * version's capability bits or character set rule out are hidden. Then the content type's profile
 * hides each item whose character is '0'. A profile can only hide an item, never bring one back.
 */
#include "display/popup_profile.h"

#include "engine/version_header.h"

namespace velmora {

std::string_view PopupProfile(int noteType) {
    switch (noteType) {
        case 0:
        case 1:
        case 2:
            return "110000100110011011111";
        case 4:
            return "111100100110011011111";
        case 5:
            return "111011111111101010011";
        case 6:
        case 7:
            return "111111111111101010011";
        default:
            return {};
    }
}

std::array<bool, kPopupItems + 1> PopupShown(int noteType, const PopupVersionFeatures& version) {
    std::array<bool, kPopupItems + 1> shown{};
    for (int tag = 1; tag <= kPopupItems; ++tag) shown[tag] = true;
    if (!(version.capabilities & kCapStrongs)) shown[kPopStrongs] = false;
    if (!(version.capabilities & kCapVariantsA)) shown[kPopFootnotes] = false;
    if (!(version.capabilities & kCapVariantsB)) shown[kPopVariants] = false;
    if ((noteType >= 5 && noteType <= 7) && version.charset != 0 && version.charset != 1) {
        shown[kPopCopy] = false;
        shown[kPopCopyAppend] = false;
    }
    std::string_view profile = PopupProfile(noteType);
    // An empty profile, or one of any other length, leaves the version rules as the only ones
    // applied.
    if (profile.size() == kPopupItems) {
        for (int tag = 1; tag <= kPopupItems; ++tag) {
            if (profile[tag - 1] == '0') shown[tag] = false;
        }
    }
    return shown;
}

}  // namespace velmora
