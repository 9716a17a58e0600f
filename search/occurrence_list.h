#pragma once
// Reading occurrence lists out of xref.dat (the two encodings are described
// in engine/xref_layout.h). The decoder works on a stream of bytes read in
// chunks, so a list goes straight into its destination (a list in the search
// workspace, or the workspace's verse bitmap) without an intermediate copy of
// the whole list.
//
// A list in memory is an array of signed 16-bit values: element 0 the count
// (-1: no list yet), then the verse numbers in ascending order.

#include <cstddef>
#include <cstdint>

#include "engine/index_access.h"
#include "engine/xref_layout.h"

namespace velmora {

// Where a list lies in xref.dat, with the flag byte of its descriptor
// (0 for dictionary words; 0xFF Hebrew, 0xFE Greek Strong's lists).
struct ListLocation {
    uint32_t offset = 0;
    uint32_t length = 0;  // bytes; 0: the list is empty
    int8_t flag = 0;
};

// Results of reading a list.
constexpr int kReadListOk = 0;
constexpr int kReadListTooLong = 1;   // more than the workspace holds (31102)
constexpr int kReadListBadVerse = 2;  // a verse outside 1..max verse, or a list outside xref.dat

// Decodes one list fed in pieces. Each decoded verse is checked against
// 1..maxVerse and counted against maxEntries before the sink sees it.
class OccurrenceDecoder {
  public:
    // Verse numbers are signed 16-bit values: at most 32767 whatever maxVerse says.
    OccurrenceDecoder(int maxVerse, int maxEntries)
        : maxVerse_(maxVerse < 32767 ? maxVerse : 32767), maxEntries_(maxEntries) {}

    // Feeds the next bytes of the list; sink(int verse) receives each verse.
    // Returns kReadListOk to go on, or the failure (later feeds are ignored).
    template <class Sink>
    int Feed(const uint8_t* data, size_t size, Sink&& sink);
    // Ends the list (a compressed value cut off by the end takes 0 for its
    // second byte, as the writer's counterpart reads it).
    template <class Sink>
    int Finish(Sink&& sink);

    int entries() const { return entries_; }

  private:
    template <class Sink>
    int Emit(int verse, Sink& sink) {
        if (verse < 1 || verse > maxVerse_) return status_ = kReadListBadVerse;
        if (entries_ >= maxEntries_) return status_ = kReadListTooLong;
        ++entries_;
        sink(verse);
        return kReadListOk;
    }

    const int maxVerse_;
    const int maxEntries_;
    int entries_ = 0;
    int status_ = kReadListOk;
    bool started_ = false;
    bool raw_ = false;
    int running_ = 0;
    int pending_ = -1;  // first byte of a two-byte value (compressed) or low byte (raw)
};

template <class Sink>
int OccurrenceDecoder::Feed(const uint8_t* data, size_t size, Sink&& sink) {
    if (status_ != kReadListOk || size == 0) return status_;
    if (!started_) {
        started_ = true;
        raw_ = (data[0] & xref_layout::kCompressed) == 0;
    }
    size_t i = 0;
    if (raw_) {
        if (pending_ >= 0) {
            const int v = pending_ | (data[i++] << 8);
            pending_ = -1;
            if (Emit(v, sink) != kReadListOk) return status_;
        }
        for (; i + 1 < size; i += 2) {
            if (Emit(data[i] | (data[i + 1] << 8), sink) != kReadListOk) return status_;
        }
        if (i < size) pending_ = data[i];
        return status_;
    }
    if (pending_ >= 0) {
        running_ = data[i++] * 128 + (pending_ & 0x7F);
        pending_ = -1;
        if (Emit(running_, sink) != kReadListOk) return status_;
    }
    while (i < size) {
        const uint8_t b = data[i++];
        if (b < xref_layout::kCompressed) {
            running_ += b;
        } else if (i < size) {
            running_ = data[i++] * 128 + (b & 0x7F);
        } else {
            pending_ = b;
            break;
        }
        if (Emit(running_, sink) != kReadListOk) return status_;
    }
    return status_;
}

template <class Sink>
int OccurrenceDecoder::Finish(Sink&& sink) {
    if (status_ != kReadListOk) return status_;
    // A raw list of odd length leaves its last byte unused.
    if (!raw_ && pending_ >= 0) {
        running_ = pending_ & 0x7F;
        pending_ = -1;
        Emit(running_, sink);
    }
    return status_;
}

// A window of xref.dat bytes over a caller's buffer: lists read one after
// the other from nearby places (a dictionary scan reads them in file order)
// come out of one read.
class XrefWindow {
  public:
    XrefWindow(uint8_t* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {}
    // Forget what was read (another version, or the file changed).
    void Invalidate() { size_ = 0; }
    // Bytes of xref.dat from offset on: a pointer to at most count of them,
    // with their number in *got (at least 1 for an offset inside the file).
    const uint8_t* At(IndexAccess index, uint32_t offset, size_t count, size_t* got);

  private:
    uint8_t* buffer_;
    size_t capacity_;
    uint32_t start_ = 0;
    size_t size_ = 0;
};

// Whether a location lies inside the current version's xref.dat.
bool ListInsideXref(IndexAccess index, const ListLocation& where);

// Reads a list of the current version through the window, passing each
// verse to sink. A location that reaches past the end of xref.dat reads as a
// corrupt list (kReadListBadVerse) without reading.
template <class Sink>
int ReadOccurrenceStream(IndexAccess index, const ListLocation& where, int maxVerse, int maxEntries,
                         XrefWindow& window, Sink&& sink) {
    if (where.length == 0) return kReadListOk;
    if (!ListInsideXref(index, where)) return kReadListBadVerse;
    OccurrenceDecoder decoder(maxVerse, maxEntries);
    uint32_t done = 0;
    while (done < where.length) {
        size_t got = 0;
        const uint8_t* bytes = window.At(index, where.offset + done, where.length - done, &got);
        if (got == 0) return kReadListBadVerse;
        if (int r = decoder.Feed(bytes, got, sink); r != kReadListOk) return r;
        done += static_cast<uint32_t>(got);
    }
    return decoder.Finish(sink);
}

// Read occurrence list: the list at where into list (element 0 the count,
// set to -1 first), holding at most capacity verses (31102 for the
// workspace). 0 success; 1 more than capacity verses; 2 a verse outside
// 1..maxVerse (the list keeps the verses before it, its count stays -1).
int ReadOccurrenceList(IndexAccess index, const ListLocation& where, int maxVerse, int16_t* list,
                       int capacity, XrefWindow& window);

}  // namespace velmora
