#include "output/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

#include "display/qt/rich_text_reader.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

constexpr const char* kRtfTypes[] = {"text/rtf", "application/rtf"};

// The source read into a document by the program's rich-text reader.
void ReadDocument(std::string_view source, QTextDocument& doc) {
    RichTextMap map;
    RichTextReader::Read(source, doc, map, RichTextOptions{});
}

// The application's clipboard (asked for at each use: the program objects
// are made before the application in tests).
QClipboard& Board() {
    return *QGuiApplication::clipboard();
}

}  // namespace

void QtClipboard::Clear() {
    Board().clear();
}

std::string QtClipboard::Text() {
    const QMimeData* data = Board().mimeData();
    if (!data) return {};
    if (data->hasText()) return FromQt(data->text());
    for (const char* type : kRtfTypes) {
        if (!data->hasFormat(type)) continue;
        const QByteArray bytes = data->data(type);
        QTextDocument doc;
        ReadDocument(std::string_view(bytes.constData(), bytes.size()), doc);
        return FromQt(doc.toPlainText());
    }
    return {};
}

void QtClipboard::PutText(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(ToQt(text));
    Board().setMimeData(data);
}

void QtClipboard::PutRichText(const std::string& source) {
    QTextDocument doc;
    ReadDocument(source, doc);
    auto* data = new QMimeData;
    const QByteArray bytes(source.data(), static_cast<qsizetype>(source.size()));
    for (const char* type : kRtfTypes) data->setData(type, bytes);
    data->setHtml(doc.toHtml());
    data->setText(doc.toPlainText());
    Board().setMimeData(data);
}

}  // namespace velmora
