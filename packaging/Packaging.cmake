# Desktop integration and the Debian package. Both programs are installed by
# src/CMakeLists.txt; this adds the menu entry and the icon, then CPack.

install(FILES ${CMAKE_CURRENT_LIST_DIR}/numchart.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/numchart.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numchart)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "numchart maintainers <numchart@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-page numerology chart for a date of birth")
set(CPACK_PACKAGE_INSTALL_DIRECTORY numchart)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug builds carry megabytes of symbols nobody installing the program needs.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary first and indents the rest itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "numchart is a desktop program: type a day, a month and a year, and it draws
the numerology chart of that date (numbers, cycles, tarot, the digit grid,
the level table, zodiac and Chinese signs) on one 640 by 480 picture, which
can be printed or saved as a JPEG file.

numchart-render draws the same chart from the command line without a
display, as PNG or JPEG.")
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
