#pragma once
// The language selection: the languages of the installation's list file
// "Install.Msg" that are present, which one is preselected, and taking the
// choice. A plain model of the language dialog; the dialog itself shows
// names() in its list and calls Select and Take.
//
// Install.Msg holds one language a line (a line beginning with a blank is a
// comment), up to six words, a word in double quotes may hold blanks:
//     ENG EN English "DejaVu Sans" "DejaVu Sans Mono"
// code, second code, name, display font, fixed-pitch font and optionally
// "TranslateDosToWindows" for texts in the DOS character set.

#include <string>
#include <vector>

#include "config/startup_state.h"
#include "engine/file_layer.h"

namespace velmora {

constexpr char kLanguageListFile[] = "Install.Msg";
constexpr size_t kLanguageCodeCapacity = 3;
constexpr size_t kLanguageFontCapacity = 32;
// The caption of the language dialog, in four languages: no message file is
// known while it is shown.
constexpr char kLanguageDialogCaption[] = "Langue | Taal | Tongue | Sprache";

class LanguageList {
  public:
    // Reads the list from sourcePath, else from hdPath (both directories),
    // offering each language whose "Lang<code>.101" is in sourcePath or whose
    // "messages.<code>" is in hdPath, and preselects the entry whose code is
    // currentCode (from the second entry on; else the first). Without a list
    // file in either place: FatalMessage "Installation Error, Missing File ...".
    void Create(FileLayer& files, const std::string& sourcePath, const std::string& hdPath,
                const std::string& currentCode);

    // The names shown in the list, one per offered language.
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& codes() const { return codes_; }
    int selected() const { return selected_; }
    void Select(int index);
    // A list of exactly one language closes at once (taking it): the user
    // never sees the dialog.
    bool ClosesAtOnce() const { return names_.size() == 1; }

    // Takes the selected language into choice, once (OK, or closing the
    // dialog any other way). An empty list leaves choice as it was.
    void Take(LanguageChoice& choice);
    bool taken() const { return taken_; }

  private:
    std::vector<std::string> names_;
    std::vector<std::string> codes_, secondCodes_, displayFonts_, fixedFonts_, translate_;
    int selected_ = 0;
    bool taken_ = false;
};

// The language selection as start-up runs it without a dialog: the
// preselected language is taken.
void SelectLanguage(FileLayer& files, const std::string& sourcePath, const std::string& hdPath,
                    LanguageChoice& choice);

}  // namespace velmora
