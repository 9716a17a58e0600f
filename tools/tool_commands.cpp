#include "tools/tool_commands.h"

namespace velmora {

const ToolCommand* ToolCommands() {
    static const ToolCommand kCommands[] = {
        {"header", "DIR|VERSION  print a version's header", RunHeaderCommand},
        {"build-version",
         "SOURCE DIR [--revision 6|7] [--index 35|51|67] [--tokens bytes|words] "
         "[--xref front|plain|flat]  compile a version source",
         RunBuildVersionCommand},
        {"build-version",
         "SOURCE DIR [--revision 6|7] [--index 35|51|67] [--tokens bytes|words] "
         "[--xref front|plain|flat]  compile a version source",
         RunBuildVersionCommand},
        {"passage",
         "DIR|VERSION [--form plain|rtf|window] [--style 0..4] [--strongs] [--footnotes] "
         "[--variants] RANGE  print a passage, one line per verse",
         RunPassageCommand},
        {"ref", "DIR|VERSION TEXT  print the first and last verse of a range and their references",
         RunRefCommand},
        {"message", "N [--file FILE]  print the lines of message N", RunMessageCommand},
        {"message-checksum", "FILE [--fix]  check (or set) a message file's checksum",
         RunMessageChecksumCommand},
        {"config", "[--cd DIR] [--source DIR]  start up and print paths, language, modules",
         RunConfigCommand},
        {"desktop", "show FILE  print the settings and windows a desktop file yields",
         RunDesktopCommand},
        {"import-bible", "IMPFILE SOURCEOUT [--name SHORT] [--lang eng|spa]  convert an IMP export",
         RunImportBibleCommand},
        {"library", "[--only KJV,WEB,RV1909] [--quiet-if-current]  build the default library",
         RunLibraryCommand},
        {nullptr, nullptr, nullptr},
    };
    return kCommands;
}

}  // namespace velmora
