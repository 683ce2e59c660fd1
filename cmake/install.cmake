# Installation and the Debian package from the same rules: the program and the brain in the
# games folder, the music in the games' data folder, the menu entry, icons, metainfo, manual
# pages, change log and copyright file.
include(GNUInstallDirs)

set(WEILAN_VERSION 1.10)
set(WEILAN_APP_ID io.github.weilan.Wuzi)
set(WEILAN_DESKTOP_ID weilan.desktop)
set(WEILAN_ICON_NAME weilan)
set(WEILAN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(WEILAN_PROGRAM_DIR games)
set(WEILAN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/weilan)
# The project's own mail domain, named after the game; a packager for a distribution sets
# their own address here.
set(WEILAN_MAINTAINER "WeiLan developers <maintainers@weilan-wuzi.org>"
  CACHE STRING "Maintainer named in the Debian package, its change log and copyright file")
set(WEILAN_PACKAGE_CONTACT ${WEILAN_MAINTAINER})

# The program finds its installed data relative to its own folder, wherever the prefix is.
file(RELATIVE_PATH data_from_program /prefix/${WEILAN_PROGRAM_DIR} /prefix/${WEILAN_DATA_DIR})
target_compile_definitions(weilan_match PUBLIC WEILAN_DATA_FROM_PROGRAM="${data_from_program}")
# The program built here lies in a folder of its own as it lies installed, with the tune where the
# installed program finds it, so ./run can start it in the player's folder and it still plays.
# The folder is deeper than the test programs', which must not find the tune.
set(WEILAN_STAGED ${CMAKE_BINARY_DIR}/staged)
set_target_properties(weilan PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEILAN_STAGED}/${WEILAN_PROGRAM_DIR})
configure_file(${CMAKE_SOURCE_DIR}/assets/music.mid ${WEILAN_STAGED}/${WEILAN_DATA_DIR}/music.mid
  COPYONLY)
# The brain tells the managers the version of the package it came in.
target_compile_definitions(pbrain-weilan PRIVATE WEILAN_VERSION="${WEILAN_VERSION}")

add_subdirectory(${CMAKE_SOURCE_DIR}/desktop ${CMAKE_BINARY_DIR}/desktop)

install(TARGETS weilan pbrain-weilan RUNTIME DESTINATION ${WEILAN_PROGRAM_DIR})
# The music goes along whenever the source tree has it, looked for when installing.
install(FILES ${CMAKE_SOURCE_DIR}/assets/music.mid DESTINATION ${WEILAN_DATA_DIR} OPTIONAL)
install(DIRECTORY ${WEILAN_ICON_FOLDER} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${WEILAN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/desktop/man/weilan.6.gz
  ${CMAKE_BINARY_DIR}/desktop/man/pbrain-weilan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/desktop/changelog.gz ${CMAKE_BINARY_DIR}/desktop/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The menu entry names the program by its installed path, known only when installing.
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake.in
  ${CMAKE_BINARY_DIR}/desktop/desktop_entry.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/desktop/desktop_entry.cmake)

# The package depends on the libraries it links, found by dpkg-shlibdeps, and on the packages
# marked "deb" in the one list of Debian packages (fonts, the sound font).
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/debian-packages.txt marked REGEX "^[a-z0-9.+-]+[ \t]+deb$")
list(TRANSFORM marked REPLACE "[ \t]+deb$" "")
list(JOIN marked ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/debian-packages.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME weilan)
set(CPACK_PACKAGE_VERSION ${WEILAN_VERSION})
set(CPACK_PACKAGE_CONTACT ${WEILAN_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-in-a-row board game (苇岚五子)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Black and white take turns on a board of 7 to 21 lines; five in a row wins.\n\
Play against the computer at a difficulty from 20 to 100 with a points\n\
account, two people at one board, or two machines over TCP. Optional\n\
competition rules forbid black's double three and make an overline lose.\n\
.\n\
The package also holds pbrain-weilan, the game's engine as a brain for\n\
five-in-a-row tournament managers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installs with DESTDIR, so the install rules see the package's own prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
