/*
 * Holds the configuration file's lines in memory, takes the CD path, HD path, version and LANGUAGE
 * settings from them as they are read, and writes them back through SafeTextWriter. Read resets to
 * defaults, keeps each line and passes it to TakeLine. When the language or version is missing or
 * the file could not be read, it clears those settings, sets the file aside with a warning and
 * returns false. ParseModuleLine and FormatModuleLine split and rebuild key="value" lines, and
 * ReplaceModuleLines moves all of them to the end in the given order while the other lines keep
 * theirs.
 */
#include "config/bible_ctl.h"

#include "config/settings_safe_file.h"
#include "config/settings_values.h"
#include "platform/path_util.h"
#include "platform/set_aside.h"

namespace velmora {
namespace {

const char kCdPathPrefix[] = "; CDPATH ";
const char kHdPathPrefix[] = "; HDPATH ";

// rfind from position 0 can only match at the start, so this tests a prefix without scanning the
// whole line.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The n-th word (from 1) of a line: blanks and line ends separate words; a
// word that begins with a double quote runs to the next one (without quotes).
std::string Word(const std::string& s, int n) {
    // In '; LANGUAGE ENG "Times New Roman" "Courier" TranslateDosToWindows', word 3 is ENG, word 4
    // is Times New Roman, word 5 is Courier and word 6 is TranslateDosToWindows. Tabs do not
    // separate words.
    size_t i = 0;
    for (int k = 1;; ++k) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n')) ++i;
        // A line with fewer than n words gives an empty word.
        if (i >= s.size()) return {};
        size_t start = i, end;
        if (s[i] == '"') {
            start = i + 1;
            end = s.find('"', start);
            if (end == std::string::npos) end = s.size();
            // The scan resumes after the closing quote; an unclosed quote runs to the end of the
            // line.
            i = end < s.size() ? end + 1 : end;
        } else {
            end = i;
            while (end < s.size() && s[end] != ' ' && s[end] != '\r' && s[end] != '\n') ++end;
            i = end;
        }
        if (k == n) return s.substr(start, end - start);
    }
}

}  // namespace

void TBibleCtl::Reset(const std::string& displayFont, const std::string& fixedFont) {
    lines_.clear();
    // "***" stands for no language read yet.
    language_ = "***";
    cdPath_.clear();
    hdPath_.clear();
    version_.clear();
    displayFont_ = Cut(displayFont, kConfigFontCapacity);
    fixedFont_ = Cut(fixedFont, kConfigFontCapacity);
    translate_ = true;
}

std::string TBibleCtl::NormaliseHdPath(const std::string& path) {
    if (path.empty()) return {};
    return Cut(WithTrailingSlash(path), kPathCapacity);
}

void TBibleCtl::TakeLine(const std::string& line) {
    // Both prefixes are nine characters long, so substr(9) is the path after them.
    if (StartsWith(line, kCdPathPrefix)) cdPath_ = Cut(line.substr(9), kPathCapacity);
    if (StartsWith(line, kHdPathPrefix)) hdPath_ = NormaliseHdPath(line.substr(9));
    if (line.find("VLRVersion=703") != std::string::npos) {
        // Three characters from position 13 are taken; in "; VLRVersion=703" these are 703. A line
        // too short to reach them gives an empty version.
        version_ = line.size() > 13 ? line.substr(13, 3) : std::string();
    }
    if (line.find("LANGUAGE") != std::string::npos) {
        // After "; LANGUAGE " (eleven characters), the next three are the language code.
        language_ = line.size() > 11 ? line.substr(11, 3) : std::string();
        displayFont_ = Cut(Word(line, 4), kConfigFontCapacity);
        fixedFont_ = Cut(Word(line, 5), kConfigFontCapacity);
        // The DOS-to-Windows flag is set only when word 6 is exactly this word.
        translate_ = Word(line, 6) == "TranslateDosToWindows";
    }
}

bool TBibleCtl::Read(FileLayer& files, const std::string& dir, const std::string& displayFont,
                     const std::string& fixedFont) {
    // Resetting first keeps nothing from an earlier Read.
    Reset(displayFont, fixedFont);
    directory_ = dir;
    const std::string path = JoinPath(dir, kConfigFileName);
    FileSystem& fs = files.platform().fs;
    // A file that is no regular file (a link to a device, say) or cannot be
    // read to its end is no configuration either: it is set aside with the
    // reason, never read on without end.
    std::string why;
    VBFile* fp = nullptr;
    if (files.OpenPersonFile(path, kPersonFileLimit, fp, nullptr)) {
        std::string line;
        while (files.VBLineInput(line, kSettingsLineCapacity, fp)) {
            lines_.push_back(line);
            TakeLine(line);
        }
        // A nonzero lastResult means reading stopped on an error, so the lines read so far do not
        // count as a configuration.
        if (fp->lastResult != 0) why = FileLayer::ReadProblemWhy(fp->lastResult);
        files.VBClose(fp);
    } else if (fs.KindOf(path) != EntryKind::Missing) {
        why = FileLayer::ReadProblemWhy(files.lastOpenResult());
    }
    if (language_.empty() || version_ < kConfigRelease || !why.empty()) {
        if (why.empty()) {
            why = version_ < kConfigRelease ? "has no \"; VLRVersion=703\" line"
                                            : "has no usable LANGUAGE line";
        }
        language_ = "***";
        cdPath_.clear();
        hdPath_.clear();
        version_.clear();
        SetAside(files, dir, why);
        // The lines are dropped so a later Write starts the file from nothing.
        lines_.clear();
        return false;
    }
    return true;
}

void TBibleCtl::SetAside(FileLayer& files, const std::string& dir, const std::string& why) {
    FileSystem& fs = files.platform().fs;
    const std::string path = JoinPath(dir, kConfigFileName);
    if (fs.KindOf(path) == EntryKind::Missing) return;
    // An empty file holds nothing to keep.
    if (fs.KindOf(path) == EntryKind::Regular && fs.FileSize(path) == 0) {
        fs.Remove(path);
        return;
    }
    // SetAsideFile gives the new name, or an empty one when the rename failed, which picks the
    // warning's last sentence.
    const std::string kept = SetAsideFile(fs, path);
    std::string text = path + " " + why + "; it is written anew.";
    text += kept.empty() ? " The old file could not be renamed." : " The old file was kept as " + kept + ".";
    files.platform().messages.Show(MessageKind::Warning, kConfigFileName, text);
}

bool TBibleCtl::Write(FileLayer& files, const std::string& dir) const {
    // An empty dir writes back into the directory of the last Read.
    const std::string where = dir.empty() ? directory_ : dir;
    SafeTextWriter out(files, JoinPath(where, kConfigFileName), JoinPath(where, kConfigTempName));
    if (!out.Open()) return false;
    for (const auto& line : lines_) {
        if (!out.Print(line)) {
            // Abandoning on a failed Print keeps a partial file from replacing the old one.
            out.Abandon();
            return false;
        }
    }
    return out.Commit();
}

bool TBibleCtl::ParseModuleLine(const std::string& line, ModuleLine& out) {
    size_t i = 0;
    bool blank = false;
    // Any number of leading blanks is reduced to one flag, so FormatModuleLine puts back a single
    // blank.
    while (i < line.size() && line[i] == ' ') {
        blank = true;
        ++i;
    }
    // Blank lines and ';' comment lines are not module lines.
    if (i >= line.size() || line[i] == ';') return false;
    size_t eq = line.find('=', i);
    // A line with no '=' or with '=' first has no key.
    if (eq == std::string::npos || eq == i) return false;
    std::string key = line.substr(i, eq - i);
    // A key with a blank or quote, as in 'a b=1', makes the line an ordinary one.
    if (key.find(' ') != std::string::npos || key.find('"') != std::string::npos) return false;
    std::string value = line.substr(eq + 1);
    std::string trailer;
    // An unquoted value is kept whole, any comment included, and FormatModuleLine then puts quotes
    // around it.
    if (!value.empty() && value.front() == '"') {
        size_t close = value.find('"', 1);
        if (close != std::string::npos) {
            // A comment may follow the quoted value.
            trailer = value.substr(close + 1);
            value = value.substr(1, close - 1);
        } else {
            value = value.substr(1);  // a closing quote lost to the line length
        }
    }
    out.leadingBlank = blank;
    out.trailer = std::move(trailer);
    out.key = std::move(key);
    out.value = std::move(value);
    return true;
}

std::string TBibleCtl::FormatModuleLine(const ModuleLine& line) {
    // ' KJV="King James" ; note' parses to a leading blank, key KJV, value King James and trailer
    // " ; note", and formats back to the same text.
    return (line.leadingBlank ? " " : "") + line.key + "=\"" + line.value + "\"" + line.trailer;
}

std::vector<ModuleLine> TBibleCtl::ModuleLines() const {
    std::vector<ModuleLine> out;
    // One ModuleLine is reused; each successful parse sets all four members, so nothing carries
    // over.
    ModuleLine m;
    for (const auto& line : lines_) {
        if (ParseModuleLine(line, m)) out.push_back(m);
    }
    return out;
}

void TBibleCtl::ReplaceModuleLines(const std::vector<ModuleLine>& modules) {
    std::vector<std::string> kept;
    ModuleLine m;
    for (auto& line : lines_) {
        // Module lines are dropped here and the given ones are appended after all the remaining
        // lines.
        if (!ParseModuleLine(line, m)) kept.push_back(std::move(line));
    }
    for (const auto& module : modules) kept.push_back(FormatModuleLine(module));
    lines_ = std::move(kept);
}

std::string TBibleCtl::LanguageLine(const std::string& language, const std::string& displayFont,
                                    const std::string& fixedFont, bool translate) {
    std::string line = "; LANGUAGE " + language + " \"" + displayFont + "\" \"" + fixedFont + "\"";
    if (translate) line += " TranslateDosToWindows";
    return line;
}

}  // namespace velmora
