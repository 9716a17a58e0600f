#!/usr/bin/env python3
"""Checks that nothing above engine/ reaches the engine's insides.

Everything above the engine (the program, windows, dialogs, configuration,
notes and search) works through EngineInterface (engine/engine_interface.h)
and the subsystem objects it hands out. Two rules:

1. Only engine/, the command-line tool, the engine's own tests, the test
   fixtures that own an engine, and the benchmarks include the headers of the
   engine's state (ENGINE_INTERNAL below).
2. In the folders above the engine and in every qt/ folder (and every
   *_dialog / *_window file) no Engine& appears, and none of the engine's
   state accessors (files(), ctx(), registry(), decoder(), stores(), ...) is
   called on something named engine.

Usage: engine_boundary.py SOURCE_DIR. Prints each offence; exit status 1 when
there is one.
"""

import pathlib
import re
import sys

ENGINE_INTERNAL = {
    "engine.h",
    "engine_context.h",
    "decoder_state.h",
    "version_registry.h",
    "module_slots.h",
    "word_cache.h",
    "dictionary_reader.h",
    "verse_decoder.h",
    "verse_tokens.h",
    "token_text.h",
    "verse_text.h",
    "scrambler.h",
}

# Folders whose files may include the engine's internal headers.
MAY_INCLUDE_INTERNALS = (
    "engine/",
    "tools/",
    "bench/",
    "tests/engine/",
    "tests/tools/",
    "tests/support/",
    "tests/fuzz/",
)

# Folders that reach the engine only through EngineInterface.
ABOVE_ENGINE = ("app/", "config/", "display/", "notes/", "search/", "calendar/", "maintenance/",
                "output/")

SKIP_DIRS = ("build", ".git")

INCLUDE = re.compile(r'^\s*#\s*include\s*"engine/([A-Za-z0-9_]+\.h)"', re.M)
ENGINE_REFERENCE = re.compile(r"(?<![A-Za-z0-9_])Engine\s*&")
STATE_ACCESSOR = re.compile(
    r"\bengine\w*(?:\(\))?\s*(?:\.|->)\s*"
    r"(files|ctx|registry|decoder|stores|header|fontNames|scrambler|reference|platform|engine)\(\)"
)
ENGINE_ACCESSOR = re.compile(r"(?:\.|->)\s*engine\(\)")


def is_ui_file(rel: str) -> bool:
    name = pathlib.PurePosixPath(rel).stem
    return "/qt/" in "/" + rel or name.endswith("_dialog") or name.endswith("_window")


def strip_comments(text: str) -> str:
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    offences = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        if rel.split("/")[0].startswith(SKIP_DIRS):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if not rel.startswith(MAY_INCLUDE_INTERNALS):
            for m in INCLUDE.finditer(text):
                if m.group(1) in ENGINE_INTERNAL:
                    line = text.count("\n", 0, m.start()) + 1
                    offences.append(f"{rel}:{line}: includes engine/{m.group(1)}")
        if rel.startswith(ABOVE_ENGINE) or is_ui_file(rel):
            code = strip_comments(text)
            for n, line in enumerate(code.splitlines(), 1):
                if ENGINE_REFERENCE.search(line):
                    offences.append(f"{rel}:{n}: Engine& (use EngineInterface)")
                if STATE_ACCESSOR.search(line) or ENGINE_ACCESSOR.search(line):
                    offences.append(f"{rel}:{n}: reaches the engine's state: {line.strip()}")
    for o in offences:
        print(o)
    if offences:
        print(f"{len(offences)} offence(s): the engine is reached through EngineInterface")
        return 1
    print("engine boundary holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
