/*
 * Opens versions into engine contexts and switches between them. OpenVersion opens the slot files,
 * reads and checks the header and file sizes, takes the record sizes from the index file headers,
 * then loads the text options and font map. Each version opened through the registry gets a
 * SavedVersion (context and header) that current_ and currentHeader_ point into; scratch_ takes
 * their place while no registered version is current. UseVersion counts uses and, when an open
 * fails, closes the least-used other version and tries again.
 */
#include "engine/engine.h"

#include <cstring>

#include "engine/fatal.h"
#include "engine/version_file_sizes.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// Indexed by slot number; slot 0 has no file. The open loop requires slots 1..6, so only
// xrefndxs.dat may be absent.
const char* const kSlotFiles[kSlotCount] = {"",           "text.dat",   "textndx.dat",
                                             "tokens.dat", "version.dat", "xref.dat",
                                             "xrefndx.dat", "xrefndxs.dat"};

// Little-endian 16-bit value.
uint16_t Word(const uint8_t* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

}  // namespace

// Starting on scratch_ keeps ctx() and header() usable before any version is made current.
Engine::Engine(Platform& platform)
    : platform_(platform),
      files_(platform),
      current_(&scratch_.context),
      currentHeader_(&scratch_.header) {}

// Without a message service the text is "Message N", plus " ->detail<-" unless the detail is empty
// or a single space; negative numbers show as information, the rest as warnings.
void Engine::ShowNumberedMessage(int number, const std::string& detail) {
    if (messages_) {
        messages_->ShowNumberedMessage(number, detail);
        return;
    }
    std::string text = "Message " + std::to_string(number);
    if (!detail.empty() && detail != " ") text += " ->" + detail + "<-";
    platform_.messages.Show(number < 0 ? MessageKind::Information : MessageKind::Warning, "", text);
}

void Engine::AdjustHeader(const std::string& dir) {
    VersionHeader& h = *currentHeader_;
    // Only bytes 1..kSize-2 are descrambled, so byte 0 and the last byte stay as stored; the
    // revision is tested before descrambling.
    if (h.revision() == 7) {
        scrambler_.Reseed(h.SkipCount());
        scrambler_.DescrambleBlock(h.raw.data() + 1, header_layout::kSize - 2);
    }
    // With the Strong's flag a zero first Strong's number becomes 24000; without it the value is
    // set to 65535.
    if (h.flags() & header_layout::kFlagStrongs) {
        if (h.firstStrongs() == 0) h.SetWord(header_layout::kFirstStrongs, 24000);
    } else {
        h.SetWord(header_layout::kFirstStrongs, 65535);
    }
    // The match ignores case, so any directory path containing "/gnt" forces charset 4.
    if (AsciiLower(dir).find("/gnt") != std::string::npos) h.SetByte(header_layout::kCharset, 4);
}

int Engine::OpenVersion(const std::string& dirIn) {
    const std::string dir = WithTrailingSlash(dirIn);
    EngineContext& c = *current_;
    VersionHeader& h = *currentHeader_;
    c.directory = dir;
    // The context may still hold the words and verses of a version opened into it before.
    c.wordCache.Clear();
    c.plainVerses.Clear();
    c.plainVersesRead = false;
    c.slots.CloseSlot(0);
    for (int slot = 1; slot < kSlotCount; ++slot) {
        c.slotRecordSize[slot] = 0;
        if (!c.slots.OpenSlot(platform_, slot, dir + kSlotFiles[slot]) && slot <= 6) {
            return kOpenMissingFile;
        }
    }
    c.segmentSeparator = 3;
    h.Clear();
    // The header is kept only in h; its slot is closed straight after the read.
    c.slots.ReadCurrent(platform_, kSlotHeader, header_layout::kSize, h.raw.data());
    c.slots.CloseSlot(kSlotHeader);
    // A partial copy is told as such, before its zeros are taken for a header.
    openProblem_ = CheckVersionFileSizes(platform_.fs, dir, h, 0, false);
    if (!openProblem_.empty()) return kOpenDamagedFile;
    if (h.revision() < 6) return kOpenBadRevision;
    AdjustHeader(dir);
    // A header whose book table would run past its own tables is not a version.
    if (h.storedBookCount() > header_layout::kMaxBooks) return kOpenBadRevision;

    uint8_t ndx[index_layout::kHeaderSize] = {};
    c.slots.DREAD(platform_, kSlotTextIndex, sizeof ndx, ndx, 0);
    // Format 0 means record size 3, which ReadNdx later refuses; other formats take byte 1, and
    // format 2 counts text in 16-bit units.
    c.textIndexRecordSize = ndx[0] == 0 ? 3 : ndx[1];
    c.slotRecordSize[kSlotTextIndex] = c.textIndexRecordSize;
    c.textIn16BitUnits = ndx[0] == 2;
    // Repeats the size check now that the text index record size is known (the first pass used 0).
    openProblem_ = CheckVersionFileSizes(platform_.fs, dir, h, c.textIndexRecordSize,
                                         c.textIn16BitUnits);
    if (!openProblem_.empty()) return kOpenDamagedFile;

    VBFile* fp = nullptr;
    // Revision 7 requires textopt.dat and descrambles it; an older revision with the file is
    // refused with message 852, and one without it just zeroes the first two options. No reseed
    // happens here, so the scrambler continues from the state AdjustHeader left.
    if (files_.VBOpen(dir + "textopt.dat", kBinaryRead, fp)) {
        c.textOptions.fill(0);
        int64_t count = kTextOptionSize;
        files_.VBGet(c.textOptions.data(), count, fp);
        files_.VBClose(fp);
        if (h.revision() == 7) {
            scrambler_.DescrambleBlock(c.textOptions.data(), kTextOptionSize);
        } else {
            ShowNumberedMessage(852, dir);
            c.refused = true;
            return kOpenRefused;
        }
    } else if (h.revision() == 7) {
        ShowNumberedMessage(852, dir);
        c.refused = true;
        return kOpenRefused;
    } else {
        c.textOptions[0] = c.textOptions[1] = 0;
    }

    uint8_t x[index_layout::kHeaderSize] = {};
    c.slots.DREAD(platform_, kSlotXrefIndex, sizeof x, x, 0);
    // The flat layout gives 7 + 0, which ReadWord tests for.
    c.xrefIndexRecordSize = x[1] + x[2];
    c.slotRecordSize[kSlotXrefIndex] = c.xrefIndexRecordSize;
    if (x[0] == 2) {
        c.extraWordTokens = Word(x + 3);
        // The header counts 16-bit words, so 200 gives 400 bytes; more than 512 would overrun
        // tokenWork.
        c.tokenWorkSize = 2 * Word(x + 5);
        if (c.tokenWorkSize > kTokenWorkCapacity) {
            FatalMessage(platform_, "XREFNDX TokenWork > 512 bytes");
        }
    } else {
        c.extraWordTokens = 0;
        c.tokenWorkSize = 0;
    }

    if (c.slots.IsOpen(kSlotXrefIndexS)) {
        uint8_t s[index_layout::kHeaderSize] = {};
        c.slots.DREAD(platform_, kSlotXrefIndexS, sizeof s, s, 0);
        // Same rule as textndx.dat: format 0 means record size 3, otherwise byte 1.
        c.xrefsIndexRecordSize = s[0] == 0 ? 3 : s[1];
        c.slotRecordSize[kSlotXrefIndexS] = c.xrefsIndexRecordSize;
    }

    // Uses the charset after AdjustHeader, so the "/gnt" override applies.
    LoadFontMap(files_, dir, h.charset(), c.tables, c.fontName, fontNames_);
    return kOpenOk;
}

// Touches only the current header, not the slots or the rest of the context.
bool Engine::ReadVersionHeader(const std::string& dirIn) {
    const std::string dir = WithTrailingSlash(dirIn);
    VersionHeader& h = *currentHeader_;
    h.Clear();
    auto file = platform_.fs.Open(dir + "version.dat", OpenMode::Read);
    if (!file) return false;
    int64_t n = file->Read(h.raw.data(), header_layout::kSize);
    // Nothing read, or a revision below 6, counts as unreadable.
    if (n < 1 || h.revision() < 6) return false;
    AdjustHeader(dir);
    return true;
}

void Engine::UseScratch(int versionNumber) {
    current_ = &scratch_.context;
    currentHeader_ = &scratch_.header;
    // Closes whatever the scratch context still had open before it stands for versionNumber.
    scratch_.context.slots.CloseAllSlots();
    scratch_.context.versionNumber = static_cast<uint8_t>(versionNumber);
}

void Engine::SwitchVersion(int n) {
    if (n < 0 || n >= kMaxVersions) return;
    // Nothing to do when n is already current in its own saved context.
    if (current_->versionNumber == n && current_ != &scratch_.context) return;
    RegisteredVersion& v = registry_.versions[n];
    if (v.saved) {
        current_ = &v.saved->context;
        currentHeader_ = &v.saved->header;
        // Resets the token cache, so a token rendered earlier is read again.
        current_->lastToken = 0xFFFF;
        current_->currentToken.clear();
    } else if (current_->versionNumber != n) {
        // The previous version keeps its state in its saved copy; n is not open.
        UseScratch(n);
    }
}

int Engine::OpenByNumber(int n) {
    RegisteredVersion& v = registry_.versions[n];
    v.useCount = 0;
    // Default-initialised: the tables a version fills are not cleared first.
    auto saved = std::make_unique_for_overwrite<SavedVersion>();
    saved->context.versionNumber = static_cast<uint8_t>(n);
    current_ = &saved->context;
    currentHeader_ = &saved->header;
    int r = OpenVersion(v.directory);
    if (r != kOpenOk) {
        saved->context.slots.CloseAllSlots();
        UseScratch(n);
        // Copying the header keeps what was read visible through header() after a failed open.
        scratch_.header = saved->header;
        return r == kOpenRefused ? kUseRefused : kUseFailed;
    }
    if (maxVerseCount_ < saved->header.verseCount()) maxVerseCount_ = saved->header.verseCount();
    v.saved = std::move(saved);
    current_ = &v.saved->context;
    currentHeader_ = &v.saved->header;
    v.useCount = 1;
    return kUseOk;
}

int Engine::UseVersion(int n) {
    if (n < 0 || n > registry_.lastIndex) return kUseFailed;
    SwitchVersion(n);
    RegisteredVersion& v = registry_.versions[n];
    if (v.useCount != 0 && v.saved) {
        ++v.useCount;
        return kUseOk;
    }
    int r = OpenByNumber(n);
    if (r == kUseOk) {
        ++v.useCount;
        return kUseOk;
    }
    if (r == kUseRefused) return r;
    // Each attempt closes the open version other than n with the smallest use count, the lowest
    // index winning ties; e.g. counts 3, 1, 5 for versions 0..2 close version 1. A refused open
    // returns at once, since closing others cannot change it.
    for (int attempt = 0; attempt < registry_.Count(); ++attempt) {
        int victim = -1;
        for (int i = 0; i <= registry_.lastIndex; ++i) {
            int count = registry_.versions[i].useCount;
            if (i != n && count > 0 &&
                (victim < 0 || count < registry_.versions[victim].useCount)) {
                victim = i;
            }
        }
        if (victim < 0) return kUseFailed;
        CloseVersion(victim);
        r = OpenByNumber(n);
        if (r == kUseOk) {
            ++v.useCount;
            return kUseOk;
        }
        if (r == kUseRefused) return r;
    }
    return kUseFailed;
}

void Engine::CloseVersion(int n) {
    if (n < 0 || n >= kMaxVersions) return;
    RegisteredVersion& v = registry_.versions[n];
    if (!v.saved) return;
    // Switching first makes CloseAllSlots act on n's context; UseScratch runs before the reset so
    // current_ never points into the freed copy.
    SwitchVersion(n);
    current_->slots.CloseAllSlots();
    UseScratch(n);
    v.saved.reset();
    v.useCount = 0;
}

void Engine::CloseAllVersions() {
    for (int i = 0; i <= registry_.lastIndex; ++i) CloseVersion(i);
    files_.VBCloseAll();
}

int Engine::SetVOpt(int displaySlot, bool variantsA, bool variantsB, bool strongs) {
    auto& slots = registry_.displaySlots;
    if (displaySlot < 0 || displaySlot >= static_cast<int>(slots.size())) {
        FatalMessage(platform_, "SetVOpt Invalid MDSubPtr");
    }
    const DisplaySlot& d = slots[displaySlot];
    // The version is made current before subText is checked, so the options below land in its
    // context.
    int r = UseVersion(d.version);
    if (r != kUseOk) return r;
    if (d.subText != 1 && d.subText != 2 && d.subText != 4) {
        FatalMessage(platform_, "SetVOpt Invalid MDSubPtr");
    }
    current_->subText = static_cast<uint8_t>(d.subText);
    // Bit 0 holds the first kind of variant, bit 1 the second.
    current_->variantOptions = static_cast<uint8_t>((variantsA ? 1 : 0) | (variantsB ? 2 : 0));
    current_->strongsOption = strongs ? 1 : 0;
    return r;
}

bool Engine::ReadNdx(int slot, uint32_t n, bool lowFiveBits, IndexEntry& out) {
    // An out-of-range slot is looked up as slot 0, whose size OpenVersion never sets.
    int size = current_->slotRecordSize[slot < 0 || slot >= kSlotCount ? 0 : slot];
    if (size < 1 || size > 67) FatalMessage(platform_, "ReadNdx-Invalid Recsize");
    // Size 3 is what a format 0 index gives.
    if (size == 3) FatalMessage(platform_, "Module Compile Failed, TextOpt.Dat not optimized");
    if (!IsValidIndexRecordSize(size)) {
        FatalMessage(platform_, "Invalid Indexsize for " + currentHeader_->ShortName() + " - " +
                                    std::to_string(size));
    }
    const uint8_t* data = current_->slots.MemoryData(slot);
    return DecodeIndexItem(data, static_cast<size_t>(current_->slots.Size(slot)), size, n,
                           lowFiveBits, out);
}

}  // namespace velmora
