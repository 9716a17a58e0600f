#include "display/popup_profile.h"

#include <gtest/gtest.h>

#include "engine/version_header.h"

namespace velmora {
namespace {

std::string Shown(int noteType, PopupVersionFeatures f) {
    auto shown = PopupShown(noteType, f);
    std::string s;
    for (int tag = 1; tag <= kPopupItems; ++tag) s += shown[tag] ? '1' : '0';
    return s;
}

TEST(PopupProfile, ProfilesByContentType) {
    const PopupVersionFeatures all{kCapStrongs | kCapVariantsA | kCapVariantsB, 0};
    EXPECT_EQ(Shown(5, all), "111011111111101010011");
    EXPECT_EQ(Shown(6, all), "111111111111101010011");
    EXPECT_EQ(Shown(7, all), "111111111111101010011");
    EXPECT_EQ(Shown(4, all), "111100100110011011111");
    EXPECT_EQ(Shown(0, all), "110000100110011011111");
    EXPECT_EQ(Shown(3, all), std::string(21, '1'));  // pictures: as designed
}

TEST(PopupProfile, MissingFeaturesAndScriptsHideItems) {
    // No Strong's numbers, footnotes or variants in the version.
    EXPECT_EQ(Shown(5, {0, 0}), "111011110110001010011");
    // A Greek version: no plain-text copying in Bible windows.
    EXPECT_EQ(Shown(5, {kCapStrongs | kCapVariantsA | kCapVariantsB, 4}), "111011011011101010011");
    EXPECT_EQ(Shown(5, {kCapStrongs | kCapVariantsA | kCapVariantsB, 1}), "111011111111101010011");
}

}  // namespace
}  // namespace velmora
