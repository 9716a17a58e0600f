# Checks that the folders include each other in one direction only:
#
#   platform < engine < config < notes < search < display, calendar, maintenance < output < app < tools
#
# A source file may include headers of its own folder and of any folder lower
# in the order, never one of the same height or higher. Folders at the same
# height (display, calendar, maintenance) are independent of each other.
# Test sources are not checked.
#
# Run: cmake -DSOURCE_DIR=<checkout> -P scripts/check-layers.cmake
# Fails with one line per include that goes up the order.

if(NOT SOURCE_DIR)
    get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

set(rank_platform 0)
set(rank_engine 1)
set(rank_config 2)
set(rank_notes 3)
set(rank_search 4)
set(rank_display 5)
set(rank_calendar 5)
set(rank_maintenance 5)
set(rank_output 6)
set(rank_app 7)
set(rank_tools 8)
set(folders platform engine config notes search display calendar maintenance output app tools)

set(violations "")
set(checked 0)
foreach(folder ${folders})
    file(GLOB_RECURSE srcs "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(src ${srcs})
        math(EXPR checked "${checked} + 1")
        file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*$" "\\1" target "${line}")
            if(target STREQUAL folder OR NOT DEFINED rank_${target})
                continue()
            endif()
            if(NOT rank_${target} LESS rank_${folder})
                file(RELATIVE_PATH rel "${SOURCE_DIR}" "${src}")
                string(STRIP "${line}" line)
                list(APPEND violations "${rel}: ${line} (${folder} may not include ${target})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "check-layers: no sources found below ${SOURCE_DIR}")
endif()
if(violations)
    list(LENGTH violations count)
    string(REPLACE ";" "\n" text "${violations}")
    message(FATAL_ERROR "check-layers: ${count} include(s) go up the folder order:\n${text}")
endif()
message(STATUS "check-layers: ${checked} files, every folder include goes down")
