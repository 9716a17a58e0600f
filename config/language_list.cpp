/*
 * Reads the language list into parallel vectors, one per word column, keeping only the languages
 * whose files are found. It then hands the selected row to a LanguageChoice. Create must run
 * before Select and Take. Take copies the row once, then empties every vector except names_, so
 * names() still serves the dialog afterwards. SelectLanguage runs Create and Take back to back,
 * using the preselection.
 */
#include "config/language_list.h"

#include "engine/charset_maps.h"
#include "engine/fatal.h"
#include "engine/text_utils.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr char kTranslateWord[] = "TranslateDosToWindows";
constexpr size_t kLineCapacity = 255;

std::string Cut(const std::string& s, size_t capacity) {
    return s.size() > capacity ? s.substr(0, capacity) : s;
}

}  // namespace

void LanguageList::Create(FileLayer& files, const std::string& sourcePath,
                          const std::string& hdPath, const std::string& currentCode) {
    *this = LanguageList();
    Platform& platform = files.platform();
    std::string path = JoinPath(sourcePath, kLanguageListFile);
    if (sourcePath.empty() || !platform.fs.Exists(path)) {
        path = JoinPath(hdPath, kLanguageListFile);
        if (!platform.fs.Exists(path)) {
            FatalMessage(platform, std::string("Installation Error, Missing File \"SP=(") +
                                       sourcePath + "), HD=(" + hdPath + ") " + kLanguageListFile +
                                       "\"");
        }
    }
    VBFile* fp = nullptr;
    if (!files.VBOpen(path, kTextRead, fp)) return;
    std::string line;
    while (files.VBLineInput(line, kLineCapacity, fp)) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // Trailing blanks are stripped first, so a line of only blanks is skipped as empty, while
        // a leading blank marks a comment.
        if (line.empty() || line[0] == ' ') continue;
        std::string code = Token(platform, line, 1);
        // The code is taken from the untranslated line, because it names the files checked here.
        bool present = (!sourcePath.empty() &&
                        platform.fs.Exists(JoinPath(sourcePath, "Lang" + code + ".101"))) ||
                       platform.fs.Exists(JoinPath(hdPath, "messages." + code));
        if (!present) continue;
        // Only a line marked in its sixth word is converted, and all six words, the code included,
        // are then read again from the converted line.
        if (Token(platform, line, 6) == kTranslateWord) line = DosToWindows(line);
        codes_.push_back(Token(platform, line, 1));
        secondCodes_.push_back(Token(platform, line, 2));
        names_.push_back(Token(platform, line, 3));
        displayFonts_.push_back(Token(platform, line, 4));
        fixedFonts_.push_back(Token(platform, line, 5));
        translate_.push_back(Token(platform, line, 6));
    }
    files.VBClose(fp);
    selected_ = 0;
    // The search starts at index 1, so a match on the first entry and no match at all both leave
    // selected_ at 0.
    for (size_t i = 1; i < codes_.size(); ++i) {
        if (codes_[i] == currentCode) {
            selected_ = static_cast<int>(i);
            break;
        }
    }
}

void LanguageList::Select(int index) {
    if (index >= 0 && index < static_cast<int>(names_.size())) selected_ = index;
}

void LanguageList::Take(LanguageChoice& choice) {
    if (taken_) return;
    taken_ = true;
    // An empty list or an index out of range still marks the list as taken, so a later Take does
    // nothing and choice keeps its values.
    if (selected_ < 0 || selected_ >= static_cast<int>(codes_.size())) return;
    size_t i = static_cast<size_t>(selected_);
    choice.secondCode = Cut(secondCodes_[i], kLanguageCodeCapacity);
    choice.code = Cut(codes_[i], kLanguageCodeCapacity);
    choice.displayFont = Cut(displayFonts_[i], kLanguageFontCapacity);
    choice.fixedFont = Cut(fixedFonts_[i], kLanguageFontCapacity);
    // translate_ keeps the whole sixth word, and only an exact match sets the flag.
    choice.translate = translate_[i] == kTranslateWord;
    codes_.clear();
    secondCodes_.clear();
    displayFonts_.clear();
    fixedFonts_.clear();
    translate_.clear();
}

void SelectLanguage(FileLayer& files, const std::string& sourcePath, const std::string& hdPath,
                    LanguageChoice& choice) {
    LanguageList list;
    list.Create(files, sourcePath, hdPath, choice.code);
    list.Take(choice);
}

}  // namespace velmora
