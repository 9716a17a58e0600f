// libFuzzer entry point for the rich-text reader: the input is a record's or
// a window's rich text, read into a document with the options the input's
// length picks (right to left, Hebrew in reading order). Every display
// position maps into the document and every document position back into the
// display. A piece cut from the source (Ctrl+C's rich text) is read again.
// Run with scripts/fuzz rich_text_fuzz [SECONDS].

#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display/qt/rich_text_reader.h"
#include "display/qt/rich_text_slice.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "rich_text_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    App();
    static const QFont base("DejaVu Serif", 10);
    RichTextOptions options;
    options.baseFont = base;
    options.rightToLeft = size % 2 != 0;
    options.hebrewInReadingOrder = size % 4 >= 2;
    QTextDocument doc;
    RichTextMap map;
    RichTextReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), doc, map,
                         options);
    const int docLength = doc.characterCount();
    const int displayLength = map.displayLength();
    if (displayLength < 0) std::abort();
    for (int d = 0; d <= displayLength; ++d) {
        const int at = map.DocPosition(d);
        if (at < 0 || at > docLength) std::abort();
    }
    for (int at = 0; at <= docLength; ++at) {
        const int d = map.DisplayPosition(at);
        if (d < 0 || d > displayLength) std::abort();
    }
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const int from = docLength > 0 ? static_cast<int>(size % docLength) : 0;
    const std::string piece = RichTextSlice(source, map, from, from + docLength / 2);
    if (piece.size() > size) std::abort();
    QTextDocument cut;
    RichTextMap cutMap;
    RichTextReader::Read(piece, cut, cutMap, options);
    return 0;
}
