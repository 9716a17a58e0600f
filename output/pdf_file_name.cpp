#include "output/pdf_file_name.h"

#include "platform/path_util.h"

namespace velmora {

std::string PdfFileName(const std::string& chosen) {
    const std::string_view name = BaseName(chosen);
    // ".notes" is a hidden file's name, not an extension.
    const size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot > 0 && dot + 1 < name.size();
    return chosen.empty() || hasExtension ? chosen : chosen + ".pdf";
}

}  // namespace velmora
