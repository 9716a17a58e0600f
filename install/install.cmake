# Where the programs find their data files, and what `cmake --install` and
# `cpack -G DEB` put where. Included at the end of the top-level CMakeLists.txt.
#
#   bin/velmora, bin/velmora-tool          the programs
#   share/velmora/                         the program data files (data/)
#   share/applications/velmora.desktop     the menu entry
#   share/icons/hicolor/NxN/apps/velmora.png   its icon, drawn by the program's own code
#   share/man/man1/velmora.1.gz, velmora-tool.1.gz
#
# The programs look for their data files relative to themselves
# (config/install_source.h), so an installed tree works wherever it is moved
# to; a build tree gets a copy of data/ beside the programs.

include(GNUInstallDirs)

# The installed data folder as seen from the installed programs.
file(RELATIVE_PATH velmora_data_from_bin
     "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/velmora")
target_compile_definitions(velmora_config PRIVATE
    VELMORA_INSTALLED_DATA="${velmora_data_from_bin}/")

# The program data files beside the programs of the build tree.
file(GLOB velmora_data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(velmora_data_copies "")
foreach(file ${velmora_data_files})
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/${name}
                       COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/data/${name}
                       DEPENDS ${file} VERBATIM)
    list(APPEND velmora_data_copies ${CMAKE_BINARY_DIR}/data/${name})
endforeach()
add_custom_target(velmora_program_data ALL DEPENDS ${velmora_data_copies})
add_dependencies(velmora-tool velmora_program_data)

# Manual pages, compressed as Debian installs them.
set(velmora_man_pages velmora-tool.1)
if(VELMORA_GUI)
    list(APPEND velmora_man_pages velmora.1)
endif()
set(velmora_man_outputs "")
foreach(page ${velmora_man_pages})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                       COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/${page}
                               > ${CMAKE_BINARY_DIR}/man/${page}.gz
                       DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${page})
    list(APPEND velmora_man_outputs ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(velmora_man_pages ALL DEPENDS ${velmora_man_outputs})

install(TARGETS velmora-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES ${velmora_man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(VELMORA_GUI)
    add_dependencies(velmora velmora_program_data)

    # The icon files, drawn at build time by the code the program draws its
    # window icon with.
    add_executable(velmora-icon ${CMAKE_SOURCE_DIR}/app/program_icon_main.cpp)
    target_link_libraries(velmora-icon PRIVATE velmora_ui)
    set(velmora_icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/velmora-icons.stamp
                       COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                               $<TARGET_FILE:velmora-icon> ${velmora_icon_dir}
                       COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons/velmora-icons.stamp
                       DEPENDS velmora-icon VERBATIM)
    add_custom_target(velmora_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/velmora-icons.stamp)

    install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(DIRECTORY ${velmora_icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# cpack -G DEB: a Debian package of the installed tree under /usr. Its
# dependencies are read off the programs by dpkg-shlibdeps; the texts the
# library is built from are recommended.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora Text")
set(CPACK_PACKAGE_CONTACT "Velmora Text developers <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bible study program")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Velmora Text reads and pages through Bible versions, searches them (words,"
    "phrases, wildcards, Strong's numbers), shows Greek and Hebrew lexicon"
    "entries, cross references and topics, keeps notes on verses and verse"
    "lists, and copies and prints formatted text."
    ""
    "velmora-tool works on the same modules from the command line and builds"
    "the default library from the texts of the SWORD packages.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libsword-utils, sword-text-kjv, sword-text-web, sword-text-sparv, sword-dict-strongs-greek, sword-dict-strongs-hebrew, sword-dict-naves")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
