// libFuzzer entry point for the IMP importer and the version source reader:
// the input is an IMP export; what the importer makes of it is read back as a
// version source, which must succeed whenever the import did.
// Run with scripts/fuzz imp_import_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/bible_importer.h"
#include "tools/imp_file.h"
#include "tools/version_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string text(reinterpret_cast<const char*>(data), size);
    BibleImportResult r = ImportBible(ParseImpText(text), BibleImportOptions{});
    VersionSource source;
    std::string error;
    const bool parsed = ParseVersionSource(r.source, source, error);
    if (r.ok && !parsed) std::abort();
    // The input read directly as a version source, too.
    ParseVersionSource(text, source, error);
    return 0;
}
