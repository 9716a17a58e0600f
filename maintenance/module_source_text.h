#pragma once
// What the module-source commands say when there is no module source to
// work from: what one is and how to name one.

namespace velmora {

inline constexpr const char* kNoModuleSourceText =
    "No module source was found. A module source is a folder holding modules to "
    "install, with its list of files Filechk.Lst: a CD, or a copy of one. Start the "
    "program with --cd FOLDER to name one.";

}  // namespace velmora
