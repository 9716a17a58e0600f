/*
 * Holds the one table that ties each velmora-tool command name to its usage line and its run
 * function. main finds a command by walking this table, and the usage printer lists it in the same
 * order. The table ends with an all-null entry, where both loops stop, so a new command goes
 * anywhere before that entry.
 */
#include "tools/tool_commands.h"

namespace velmora {

const ToolCommand* ToolCommands() {
    // Static, so the returned pointer stays valid for the rest of the process. Names must be
    // distinct, because main runs the first entry whose name matches.
    static const ToolCommand kCommands[] = {
        {"header", "DIR|VERSION  print a version's header", RunHeaderCommand},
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
        {"search",
         "VERSION [--phrase] [--range RANGE] [--highlight] QUERY  run a query, print the verses",
         RunSearchCommand},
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
        {"lexicon", "g|h NUMBER  print a Greek or Hebrew lexicon entry", RunLexiconCommand},
        {"topic", "NUMBER  print a topic", RunTopicCommand},
        {"note", "SET REF [--plain] [--version VERSION]  print the note on a verse",
         RunNoteCommand},
        {"note-write", "SET REF FILE [--append] [--version VERSION]  write a note from a file",
         RunNoteWriteCommand},
        {"xref", "VERSION REF  print the cross references of a verse", RunXrefCommand},
        {"verselist",
         "export VERSION FILE REF... [--query TEXT] [--line-size N] | import VERSION FILE  "
         "write or read a verse list file",
         RunVerseListCommand},
        {"calendar", "DAY MONTH YEAR [bc|am|auc|op] [--time am|pm] | YYYY-MM-DD | --jd N  "
         "print the Julian Day, date, cycles and eras", RunCalendarCommand},
        {"picture", "compress IN OUT.VLR | expand IN.VLR OUT  compress or expand a picture file",
         RunPictureCommand},
        {"cd-summary", "ROOT  write Filechk.Lst and Filechk.CRC for the files below ROOT",
         RunCdSummaryCommand},
        {"verify-cd", "ROOT  check the files below ROOT against Filechk.Lst and Filechk.CRC",
         RunVerifyCdCommand},
        {nullptr, nullptr, nullptr},
    };
    // Callers walk from here until an entry whose name is null. Each usage line is printed after
    // its name, padded to at least 12 columns.
    return kCommands;
}

}  // namespace velmora
