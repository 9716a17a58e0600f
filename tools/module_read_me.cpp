/*
 * Builds a module's read-me from its SWORD configuration and writes it in the form of the
 * program's text files. ReadMeText adds paragraphs in a fixed order: title, description, about,
 * rights, licence and origin, with Paragraph skipping any that are empty. WriteReadMe converts the
 * result to code page 1252 with CR LF line ends before writing it.
 */
#include "tools/module_read_me.h"

#include "platform/text_encoding.h"

namespace velmora {
namespace {

// Appends a paragraph (and the blank line before it, unless it opens the text).
void Paragraph(std::string& out, const std::string& text) {
    if (text.empty()) return;
    if (!out.empty()) out += "\n\n";
    out += text;
}

}  // namespace

std::string ReadMeText(const SwordConf& conf, const ReadMeOrigin& origin) {
    std::string out = origin.title;
    const std::string description = SwordConfText(conf.Get("Description"));
    Paragraph(out, description);
    const std::string about = SwordConfText(conf.Get("About"));
    // About is left out when it repeats the description word for word.
    if (about != description) Paragraph(out, about);

    std::string copyright = SwordConfText(conf.Get("Copyright"));
    if (copyright.empty()) copyright = SwordConfText(conf.Get("ShortCopyright"));
    std::string rights = copyright.empty() ? std::string() : "Copyright: " + copyright;
    for (const char* key : {"CopyrightHolder", "CopyrightDate", "CopyrightNotes"}) {
        std::string value = SwordConfText(conf.Get(key));
        if (value.empty()) continue;
        if (std::string(key) == "CopyrightHolder") value = "Copyright holder: " + value;
        if (std::string(key) == "CopyrightDate") value = "Copyright date: " + value;
        rights += (rights.empty() ? "" : "\n") + value;
    }
    Paragraph(out, rights);

    std::string licence = SwordConfText(conf.Get("DistributionLicense"));
    if (!licence.empty()) licence = "Licence: " + licence;
    const std::string notes = SwordConfText(conf.Get("DistributionNotes"));
    if (!notes.empty()) licence += (licence.empty() ? "" : "\n") + notes;
    Paragraph(out, licence);

    std::string from = "Origin: the SWORD module " + origin.swordModule;
    // Version and date are used as stored, without passing through SwordConfText.
    const std::string version = conf.Get("Version");
    const std::string date = conf.Get("SwordVersionDate");
    if (!version.empty()) from += ", version " + version;
    if (!date.empty()) from += " of " + date;
    if (!origin.package.empty()) from += ", installed by the Debian package " + origin.package;
    from += "; exported with mod2imp and converted by velmora-tool library.";
    // An empty value set means the configuration was not found, and the read-me says so.
    if (conf.values.empty()) from += " The module's configuration file was not found.";
    const std::string source = SwordConfText(conf.Get("TextSource"));
    if (!source.empty()) from += "\nText source: " + source;
    Paragraph(out, from);
    return out + "\n";
}

bool WriteReadMe(FileSystem& fs, const std::string& path, const std::string& utf8) {
    std::string text;
    for (char c : Utf8ToCp1252(utf8)) {
        // CR is inserted after the conversion, before each LF, so "a\nb" becomes "a\r\nb".
        if (c == '\n') text += '\r';
        text += c;
    }
    auto file = fs.Open(path, OpenMode::Write);
    if (!file) return false;
    const bool ok = file->Write(text.data(), static_cast<int64_t>(text.size())) ==
                    static_cast<int64_t>(text.size());
    // Close is called even after a short write, and both the write and the close must succeed.
    return file->Close() && ok;
}

}  // namespace velmora
