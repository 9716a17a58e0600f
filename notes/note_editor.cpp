#include "notes/note_editor.h"

#include <cctype>

#include "config/settings_safe_file.h"
#include "engine/file_layer.h"
#include "notes/note_editor_text.h"
#include "platform/path_util.h"
#include "platform/string_util.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

constexpr size_t kEditorLineCapacity = 4096;

// The configuration is read again after it was saved (names match
// without regard to case).
bool IsConfigurationFile(const std::string& file) {
    std::string name(BaseName(file));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("davuv.ira") != std::string::npos;
}

}  // namespace

std::vector<std::string> NoteEditorDocument::Load(const EditorDocument& doc) {
    std::vector<std::string> lines;
    FileLayer& files = store_.ops().ModuleFiles();
    VBFile* in = nullptr;
    if (!files.VBOpen(doc.file, kTextRead, in)) return lines;
    std::string line;
    while (files.VBLineInput(line, kEditorLineCapacity, in)) {
        lines.push_back(doc.dos ? Cp437ToUtf8(line) : Cp1252ToUtf8(line));
    }
    files.VBClose(in);
    return lines;
}

EditorSave NoteEditorDocument::WriteFile(const std::string& file, bool dos,
                                         const std::vector<std::string>& lines) {
    EditorSave out;
    const std::vector<std::string> saved = LinesForSaving(lines);
    // Every line is checked before anything is written.
    for (size_t n = 0; n < saved.size(); ++n) {
        if (auto at = FirstUnstorable(saved[n], dos)) {
            out.failure = SaveFailure::Unstorable;
            out.line = static_cast<int>(n) + 1;
            // The column in characters, not bytes.
            int column = 1;
            for (size_t i = 0; i < *at;) {
                NextUtf8(saved[n], i);
                ++column;
            }
            out.column = column;
            return out;
        }
    }
    SafeTextWriter writer(store_.ops().ModuleFiles(), file);
    bool ok = writer.Open();
    for (size_t n = 0; ok && n < saved.size(); ++n) {
        ok = writer.Print(dos ? Utf8ToCp437(saved[n]) : Utf8ToCp1252(saved[n]));
    }
    if (!ok || !writer.Commit()) {
        writer.Abandon();
        out.failure = SaveFailure::FileWrite;
    }
    return out;
}

EditorSave NoteEditorDocument::Save(const EditorDocument& doc, const std::vector<std::string>& lines,
                                    bool writeBack, const std::string& otherFile) {
    const std::string& file = otherFile.empty() ? doc.file : otherFile;
    EditorSave out = WriteFile(file, doc.dos && otherFile.empty(), lines);
    if (out.failure != SaveFailure::None) return out;
    if (doc.type == kEditPlainFile || !otherFile.empty()) {
        out.configuration = IsConfigurationFile(file);
        return out;
    }
    if (writeBack) {
        out.code = store_.WriteRecord(doc.type, doc.set, doc.key, doc.file, false);
        if (out.code != kWriteOk) out.failure = SaveFailure::WriteBack;
    }
    return out;
}

EditorSave NoteEditorDocument::SaveAsRecord(const EditorDocument& target,
                                            const std::vector<std::string>& lines) {
    EditorSave out = WriteFile(target.file, target.dos, lines);
    if (out.failure != SaveFailure::None) return out;
    out.code = store_.WriteRecord(target.type, target.set, target.key, target.file, false);
    if (out.code != kWriteOk) out.failure = SaveFailure::WriteBack;
    return out;
}

}  // namespace velmora
