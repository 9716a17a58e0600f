#pragma once
// The file a print to PDF writes: a name typed without an extension gets
// ".pdf", so that the file opens as what it is; a name with an extension of
// its own is the person's choice and is kept.

#include <string>

namespace velmora {

std::string PdfFileName(const std::string& chosen);

}  // namespace velmora
