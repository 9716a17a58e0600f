/*
 * Reads a note record's working file, or a plain text file, into UTF-8 lines and writes edited
 * lines back in the file's character set. Load gives no lines for a missing file, and it drops
 * everything when the read stops short. WriteFile converts every line before it opens the file, so
 * an unstorable character stops the save with nothing written. Save and SaveAsRecord both go
 * through WriteFile; only a record's save then asks the store to write the record from that file.
 */
#include "notes/note_editor.h"

#include <cctype>

#include "config/settings_safe_file.h"
#include "engine/file_layer.h"
#include "notes/note_editor_text.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// The configuration is read again after it was saved (names match
// without regard to case).
bool IsConfigurationFile(const std::string& file) {
    std::string name(BaseName(file));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("davuv.ira") != std::string::npos;
}

}  // namespace

EditorLoad NoteEditorDocument::Load(const EditorDocument& doc) {
    EditorLoad out;
    FileLayer& files = store_.ops().ModuleFiles();
    // A missing file is a new document: it gives an empty load with no problem, so the editor
    // starts blank.
    if (files.platform().fs.KindOf(doc.file) == EntryKind::Missing) return out;  // a new file
    VBFile* in = nullptr;
    // The open gets out.problem to report its failure, and the load then returns with no lines.
    if (!files.OpenPersonFile(doc.file, kPersonFileLimit, in, &out.problem)) return out;
    std::string line;
    while (files.VBLineInput(line, static_cast<size_t>(kPersonFileLimit), in)) {
        out.lines.push_back(RecordToUtf8(line, doc.charset));
    }
    // The result is read before VBClose releases the file. A nonzero result means the read stopped
    // short, so the lines read so far are dropped, and a half-read file is never shown and later
    // saved over the whole one.
    const int32_t read = in->lastResult;
    files.VBClose(in);
    if (read != 0) {
        out.lines.clear();
        out.problem = FileLayer::ReadProblem(doc.file, read);
    }
    return out;
}

EditorSave NoteEditorDocument::WriteFile(const std::string& file, RecordCharset charset,
                                         const std::vector<std::string>& lines) {
    EditorSave out;
    // Every line is converted before anything is written.
    std::vector<std::string> stored;
    for (const std::string& line : LinesForSaving(lines)) {
        RecordLineResult r = Utf8ToRecord(line, charset);
        if (!r.ok) {
            out.failure = SaveFailure::Unstorable;
            // The line is counted from 1: stored holds the lines already converted, so a failure
            // on the third line gives 2 + 1 = 3.
            out.line = static_cast<int>(stored.size()) + 1;
            out.column = static_cast<int>(r.column);
            out.refused = RefusedCharacterText(r, false);
            return out;
        }
        stored.push_back(std::move(r.text));
    }
    SafeTextWriter writer(store_.ops().ModuleFiles(), file);
    bool ok = writer.Open();
    // Print stops at the first failure. Commit runs only after every line is printed; otherwise
    // Abandon discards the new file.
    for (size_t n = 0; ok && n < stored.size(); ++n) ok = writer.Print(stored[n]);
    if (!ok || !writer.Commit()) {
        writer.Abandon();
        out.failure = SaveFailure::FileWrite;
    }
    return out;
}

EditorSave NoteEditorDocument::Save(const EditorDocument& doc, const std::vector<std::string>& lines,
                                    bool writeBack, const std::string& otherFile) {
    const std::string& file = otherFile.empty() ? doc.file : otherFile;
    // A file saved elsewhere is a plain text file.
    EditorSave out =
        WriteFile(file, otherFile.empty() ? doc.charset : RecordCharset::Windows, lines);
    if (out.failure != SaveFailure::None) return out;
    // A plain file, or a save into another file, is never written back as a record. The caller is
    // only told whether that file was the configuration file.
    if (doc.type == kEditPlainFile || !otherFile.empty()) {
        out.configuration = IsConfigurationFile(file);
        return out;
    }
    if (writeBack) {
        out.code = store_.WriteRecord(doc.type, doc.set, doc.key, doc.file, false);
        if (out.code != kWriteOk) {
            out.failure = SaveFailure::WriteBack;
            out.problem = store_.LastWriteProblem();
        }
    }
    return out;
}

EditorSave NoteEditorDocument::SaveAsRecord(const EditorDocument& target,
                                            const std::vector<std::string>& lines) {
    EditorSave out = WriteFile(target.file, target.charset, lines);
    if (out.failure != SaveFailure::None) return out;
    // Unlike Save, this always writes the record from the file it has just written.
    out.code = store_.WriteRecord(target.type, target.set, target.key, target.file, false);
    if (out.code != kWriteOk) {
        out.failure = SaveFailure::WriteBack;
        out.problem = store_.LastWriteProblem();
    }
    return out;
}

}  // namespace velmora
