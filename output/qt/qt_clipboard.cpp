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

// The source as other programs read rich text best: every byte beyond ASCII
// written as the escape \'hh, which means the same byte.
QByteArray ExchangeForm(const std::string& source) {
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(static_cast<qsizetype>(source.size()));
    for (const char c : source) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.append(c);
        } else {
            out.append("\\'");
            out.append(kHex[b >> 4]);
            out.append(kHex[b & 0x0F]);
        }
    }
    return out;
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
    if (data->hasText()) return data->text().toStdString();
    for (const char* type : kRtfTypes) {
        if (!data->hasFormat(type)) continue;
        const QByteArray bytes = data->data(type);
        QTextDocument doc;
        ReadDocument(std::string_view(bytes.constData(), bytes.size()), doc);
        return doc.toPlainText().toStdString();
    }
    return {};
}

void QtClipboard::PutText(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    Board().setMimeData(data);
}

void QtClipboard::PutRichText(const std::string& source) {
    QTextDocument doc;
    ReadDocument(source, doc);
    auto* data = new QMimeData;
    const QByteArray bytes = ExchangeForm(source);
    for (const char* type : kRtfTypes) data->setData(type, bytes);
    data->setHtml(doc.toHtml());
    data->setText(doc.toPlainText());
    Board().setMimeData(data);
}

}  // namespace velmora
