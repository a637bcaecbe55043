# Desktop integration, documentation and the Debian package. Both programs are
# installed by src/CMakeLists.txt; this adds the menu entry, the icon, the
# AppStream metadata, the manual pages, the shell completion, the copyright
# and the changelog, then CPack.

# The application id: the desktop entry's name and the AppStream id.
set(NUMCHART_APP_ID org.numchart.numchart)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${NUMCHART_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/numchart.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${NUMCHART_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/completion/numchart-render
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Manual pages from each program's own --help and --version, with the
# sections that help leaves out (exit statuses, scratch files, examples) from
# packaging/man/<program>.h2m; compressed the way Debian wants them (no name
# or time stamp in the gzip header).
find_program(NUMCHART_HELP2MAN help2man REQUIRED)
find_program(NUMCHART_GZIP gzip REQUIRED)
set(NUMCHART_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(man_pages)
foreach(program numchart numchart-render)
  set(page ${NUMCHART_MAN_DIR}/${program}.1)
  set(include ${CMAKE_CURRENT_LIST_DIR}/man/${program}.h2m)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NUMCHART_MAN_DIR}
    COMMAND ${NUMCHART_HELP2MAN} --no-info --section 1 --include ${include} --output ${page} $<TARGET_FILE:${program}>
    COMMAND ${NUMCHART_GZIP} -9nkf ${page}
    DEPENDS ${program} ${include}
    COMMENT "Manual page ${program}(1)"
    VERBATIM)
  list(APPEND man_pages ${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian keeps a package's copyright and changelog under /usr/share/doc/<package>.
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${changelog}
  COMMAND ${NUMCHART_GZIP} -9nf ${changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numchart)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "numchart maintainers <maintainers@numchart.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-page numerology chart for a date of birth")
set(CPACK_PACKAGE_INSTALL_DIRECTORY numchart)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug builds carry megabytes of symbols nobody installing the program needs.
set(CPACK_STRIP_FILES ON)
# lintian then reports no error or warning. Its informational tags stay, none
# silenced: hardening-no-bindnow and hardening-no-fortify-functions (the build
# uses its own flags, not dpkg-buildflags) and binary-has-unneeded-section
# .comment (CPack's plain strip keeps the compiler's note).

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://numchart.org/)
# CPack puts the summary first and indents the rest itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "numchart is a desktop program: type a day, a month and a year, and it draws
the numerology chart of that date (numbers, cycles, tarot, the digit grid,
the level table, zodiac and Chinese signs) on one 640 by 480 picture, which
can be printed or saved as a JPEG, PDF or SVG file.

numchart-render draws the same chart from the command line without a
display, as JPEG or PNG at any size, as a PDF page or as SVG.")
# Library dependencies come from dpkg-shlibdeps; the chart font is loaded by
# name through fontconfig, and Qt's Slovak texts from qtbase_sk.qm, so no
# library check can find them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
find_program(NUMCHART_DPKG dpkg)
if(NUMCHART_DPKG)
  execute_process(COMMAND ${NUMCHART_DPKG} --print-architecture
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

include(CPack)
