#pragma once
// The verse count of the standard versification (Genesis 1:1 to Revelation
// 22:21). It bounds every verse list (lists, the search workspace, desktop
// and settings files), sizes the verse-mark bitmap, and tells a version in the
// standard versification from one in another.

namespace velmora {

constexpr int kStandardVerses = 31102;

}  // namespace velmora
