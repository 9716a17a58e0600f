#pragma once
// TBibleCtl: the installation configuration, Davuv.Ira in the data directory.
//
// The file is a header of comment lines (";" first) followed by module lines.
// The header names the configuration release, the CD path, the data
// directory (HdPath) and the message-file language with its two fonts:
//     ; VLRVersion=703
//     ; CDPATH /media/cdrom/vlr/
//     ; HDPATH /home/user/.local/share/velmora/
//     ; LANGUAGE ENG "DejaVu Sans" "DejaVu Sans Mono" TranslateDosToWindows
//     ;
// Each module line holds one entry: an optional leading blank, a key, "=" and
// a value in double quotes, e.g.  2d="/home/user/.local/share/velmora/biblekjv/|KJV".
//
// Use:
//     TBibleCtl ctl;
//     ctl.Read(files, hdPath, displayFont, fixedFont);   // start-up
//     ctl.Language(), ctl.HdPath(), ctl.ModuleLines() ...
//     ctl.ReplaceModuleLines(newLines); ctl.Write(files); // rewrite the module lines
// Writing goes through "bible.$$$" in the same directory and a rename, so a
// failed write leaves the previous Davuv.Ira whole.

#include <string>
#include <vector>

#include "engine/file_layer.h"

namespace velmora {

constexpr char kConfigFileName[] = "Davuv.Ira";
constexpr char kConfigTempName[] = "bible.$$$";
constexpr char kConfigRelease[] = "703";
constexpr size_t kConfigFontCapacity = 32;
// The two fixed header lines.
constexpr char kConfigDateLine[] = "; July 1, 1998 7.06 (Rev 00033)";
constexpr char kConfigReleaseLine[] = "; VLRVersion=703";

struct ModuleLine {
    bool leadingBlank = false;
    std::string key;    // l, t, 2t, i, 2i, n, 2n, 2d ...
    std::string value;  // without the quotes
    std::string trailer;  // what follows the closing quote (" ; Moved to Hard Disk")
    bool operator==(const ModuleLine&) const = default;
};

class TBibleCtl {
  public:
    // Empties the configuration: no lines, language "***", no paths, no
    // release, the given fonts, translation on.
    void Reset(const std::string& displayFont, const std::string& fixedFont);

    // Reads dir/Davuv.Ira (after Reset with the given fonts). A file without a
    // language or with a release below "703" is invalid: the configuration is
    // emptied and the file set aside (SetAside), so that start-up writes it
    // anew. A missing file counts as invalid too. True when a valid
    // configuration was read.
    bool Read(FileLayer& files, const std::string& dir, const std::string& displayFont,
              const std::string& fixedFont);

    // Moves dir/Davuv.Ira out of the way so that start-up writes it anew: an
    // empty file is removed, any other renamed to a name nothing reads
    // ("Davuv.Ira.bad") and the person told why (`why` completes "Davuv.Ira
    // ...") and where it went.
    static void SetAside(FileLayer& files, const std::string& dir, const std::string& why);

    // Writes the line list to dir/Davuv.Ira (the directory last read, unless
    // given) through dir/bible.$$$. False, with the old file untouched, when
    // any line cannot be written.
    bool Write(FileLayer& files, const std::string& dir = {}) const;

    std::vector<std::string>& lines() { return lines_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& directory() const { return directory_; }

    const std::string& CdPath() const { return cdPath_; }
    const std::string& HdPath() const { return hdPath_; }
    const std::string& Language() const { return language_; }
    const std::string& Version() const { return version_; }
    const std::string& DisplayFont() const { return displayFont_; }
    const std::string& FixedFont() const { return fixedFont_; }
    bool TranslateDosToWindows() const { return translate_; }
    bool Valid() const { return !language_.empty() && version_ >= kConfigRelease; }

    // The module lines (every line that is not a comment and parses as one),
    // in file order.
    std::vector<ModuleLine> ModuleLines() const;
    // Drops every module line and appends the given ones after the other lines.
    void ReplaceModuleLines(const std::vector<ModuleLine>& modules);

    static bool ParseModuleLine(const std::string& line, ModuleLine& out);
    static std::string FormatModuleLine(const ModuleLine& line);

    // Header lines as start-up writes them.
    static std::string CdPathLine(const std::string& cdPath) { return "; CDPATH " + cdPath; }
    static std::string HdPathLine(const std::string& hdPath) { return "; HDPATH " + hdPath; }
    static std::string LanguageLine(const std::string& language, const std::string& displayFont,
                                    const std::string& fixedFont, bool translate);
    // The data directory as the configuration keeps it: ending in "/", at most
    // 255 characters. Case is kept: paths on this platform are case-sensitive.
    static std::string NormaliseHdPath(const std::string& path);

  private:
    void TakeLine(const std::string& line);

    std::vector<std::string> lines_;
    std::string directory_;
    std::string cdPath_, hdPath_;
    std::string language_ = "***";
    std::string version_;
    std::string displayFont_, fixedFont_;
    bool translate_ = true;
};

}  // namespace velmora
