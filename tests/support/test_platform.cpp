#include "tests/support/test_platform.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora::testing {

MessageAnswer RecordingMessageBox::Show(MessageKind kind, const std::string& title,
                                        const std::string& text, MessageButtons buttons) {
    shown.push_back({kind, title, text});
    // Queued answers are used first, in the order given; once they run out the answer follows the
    // buttons: Yes, Retry, or otherwise Ok.
    if (!answers_.empty()) {
        MessageAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Retry;
        default: return MessageAnswer::Ok;
    }
}

LocalTime FixedClock::ToLocal(int64_t seconds) {
    SystemClock real;
    // TZ is set to UTC for the whole process before the conversion is handed to the system clock,
    // and it stays set after the call.
    setenv("TZ", "UTC", 1);
    return real.ToLocal(seconds);
}

namespace {

class FaultyFile : public PlatformFile {
public:
    FaultyFile(std::unique_ptr<PlatformFile> real, FaultyFileSystem& fs, std::string path)
        : real_(std::move(real)), fs_(fs), path_(std::move(path)) {}
    int64_t Read(void* buffer, int64_t count) override {
        if (Injected(FsOp::Read)) return -1;
        return real_->Read(buffer, count);
    }
    int64_t Write(const void* buffer, int64_t count) override {
        // With count 10, 5 bytes go to the real file and its result is returned; a count of 0 or 1
        // fails with -1 instead.
        if (Injected(FsOp::Write)) {
            // A short write: half the bytes reach the disk.
            return count > 1 ? real_->Write(buffer, count / 2) : -1;
        }
        return real_->Write(buffer, count);
    }
    int64_t ReadAt(void* buffer, int64_t count, int64_t offset) override {
        if (Injected(FsOp::Read)) return -1;
        return real_->ReadAt(buffer, count, offset);
    }
    bool Seek(int64_t offset) override { return real_->Seek(offset); }
    int64_t Tell() override { return real_->Tell(); }
    int64_t Size() override { return real_->Size(); }
    bool Flush() override { return real_->Flush(); }
    bool Close() override {
        // The real file is closed even when the close is made to report failure.
        bool ok = real_->Close();
        return Injected(FsOp::Close) ? false : ok;
    }
    // Once any fault has hit this file, its injected error is reported from then on in place of
    // the real one.
    int LastError() const override { return injected_ != 0 ? injected_ : real_->LastError(); }
    std::span<const uint8_t> MapReadOnly() override {
        // A failed map returns an empty span and leaves LastError unchanged.
        if (fs_.ShouldFail(FsOp::Map, path_)) return {};
        return real_->MapReadOnly();
    }

private:
    bool Injected(FsOp op) {
        if (!fs_.ShouldFail(op, path_)) return false;
        injected_ = fs_.injectedError();
        return true;
    }

    std::unique_ptr<PlatformFile> real_;
    FaultyFileSystem& fs_;
    std::string path_;
    int injected_ = 0;
};

}  // namespace

FaultyFileSystem::FaultyFileSystem() : real_(MakePosixFileSystem()) {}

void FaultyFileSystem::FailNth(FsOp op, int n, const std::string& pathContains, int error) {
    rules_.push_back({op, n, pathContains, error});
}

void FaultyFileSystem::ClearFaults() {
    rules_.clear();
    // The per-operation counts are reset along with the rules.
    for (int& c : counts_) c = 0;
}

int FaultyFileSystem::Count(FsOp op) const { return counts_[static_cast<int>(op)]; }

// Every check counts its operation, failing or not. Each rule for the operation whose text appears
// in the path, or that has no text, counts down; the first to reach zero fires once and is
// removed. FailNth(Write, 3, "text") fails the third write to a path holding "text"; a count of
// zero or less never fires.
bool FaultyFileSystem::ShouldFail(FsOp op, const std::string& path) {
    ++counts_[static_cast<int>(op)];
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        if (it->op != op) continue;
        if (!it->pathContains.empty() && path.find(it->pathContains) == std::string::npos) continue;
        if (--it->remaining == 0) {
            injectedError_ = it->error;
            rules_.erase(it);
            return true;
        }
    }
    return false;
}

std::string FaultyFileSystem::Resolve(const std::string& path) { return real_->Resolve(path); }

std::unique_ptr<PlatformFile> FaultyFileSystem::Open(const std::string& path, OpenMode mode,
                                                     int* error) {
    if (ShouldFail(FsOp::Open, path)) {
        if (error) *error = injectedError_;
        return nullptr;
    }
    auto f = real_->Open(path, mode, error);
    if (!f) return nullptr;
    // A failing real open passes through unwrapped; otherwise the file is wrapped so its own
    // operations can be failed by this path.
    return std::make_unique<FaultyFile>(std::move(f), *this, path);
}

bool FaultyFileSystem::Exists(const std::string& path) { return real_->Exists(path); }
bool FaultyFileSystem::IsDirectory(const std::string& path) { return real_->IsDirectory(path); }
int64_t FaultyFileSystem::FileSize(const std::string& path) { return real_->FileSize(path); }
bool FaultyFileSystem::Remove(const std::string& path) {
    // The check runs first, so an injected failure is counted and the real removal never happens;
    // Rename is matched on its source path.
    return !ShouldFail(FsOp::Remove, path) && real_->Remove(path);
}
bool FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    return !ShouldFail(FsOp::Rename, from) && real_->Rename(from, to);
}
bool FaultyFileSystem::CreateDirectory(const std::string& path) {
    return !ShouldFail(FsOp::CreateDirectory, path) && real_->CreateDirectory(path);
}
bool FaultyFileSystem::RemoveDirectory(const std::string& path) {
    return real_->RemoveDirectory(path);
}
std::vector<DirEntry> FaultyFileSystem::List(const std::string& dir, bool* ok) {
    return real_->List(dir, ok);
}
bool FaultyFileSystem::GetModified(const std::string& path, int64_t* seconds) {
    return real_->GetModified(path, seconds);
}
bool FaultyFileSystem::SetModified(const std::string& path, int64_t seconds) {
    return !ShouldFail(FsOp::SetModified, path) && real_->SetModified(path, seconds);
}
int64_t FaultyFileSystem::FreeSpace(const std::string& path) {
    // -2 means no override; any other value, -1 included, is returned without asking the real file
    // system.
    return freeSpaceOverride != -2 ? freeSpaceOverride : real_->FreeSpace(path);
}

EntryKind FaultyFileSystem::KindOf(const std::string& path) { return real_->KindOf(path); }
std::string FaultyFileSystem::FinalPath(const std::string& path) { return real_->FinalPath(path); }
bool FaultyFileSystem::CopyAccess(const std::string& from, const std::string& to) {
    return real_->CopyAccess(from, to);
}
std::unique_ptr<FileLock> FaultyFileSystem::Lock(const std::string& path, int waitMilliseconds,
                                                 int* error) {
    if (ShouldFail(FsOp::Lock, path)) {
        // An injected lock failure always reports EWOULDBLOCK, not the rule's error.
        if (error) *error = EWOULDBLOCK;
        return nullptr;
    }
    return real_->Lock(path, waitMilliseconds, error);
}
bool FaultyFileSystem::SameFile(const std::string& a, const std::string& b) {
    return real_->SameFile(a, b);
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    // If mkdtemp fails, path_ keeps the unfilled template.
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path p = std::filesystem::path(path_) / name;
    // Missing parent directories of name are created first; the full path written is returned.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace velmora::testing
