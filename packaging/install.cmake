# Installation under the usual prefixes, and the Debian package built from it by
# "cpack -G DEB" in the build folder.
include(GNUInstallDirs)

set(VELTRA_APP_ID org.example.Veltra)

# The program is "Veltra" in the build folder (tests and tools/run.sh start it there) and
# "veltra" when installed, as commands are named on Linux. install(TARGETS) keeps the stripping
# that the package asks for; the file is renamed afterwards.
install(TARGETS Veltra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Veltra\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veltra\")")
# The church calendar's own program, for scripts.
install(TARGETS veltra-kalender RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The reading aid's own program, for scripts.
install(TARGETS veltra-lesehilfe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The starter lexicon: its place, ../share/veltra/ from the program, marks the program as
# installed, and each user's own lexicon starts as a copy of it.
install(FILES ${VELTRA_STARTER_LEXICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/veltra)

install(FILES packaging/${VELTRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${VELTRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/veltra-lexikon.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES resources/veltra-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VELTRA_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES resources/icons/veltra-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VELTRA_APP_ID}.png)
endforeach()

# The package's documentation: the copyright, the changelog and the manual pages, compressed as Debian wants it.
set(VELTRA_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${VELTRA_CHANGELOG_GZ}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
                   COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
                           > ${VELTRA_CHANGELOG_GZ}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog VERBATIM)
set(VELTRA_MANPAGES_GZ)
foreach(page veltra.1 veltra-kalender.1 veltra-lesehilfe.1)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/${page}.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
                     COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page} > ${gz}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page} VERBATIM)
  list(APPEND VELTRA_MANPAGES_GZ ${gz})
endforeach()
add_custom_target(veltra_package_docs ALL DEPENDS ${VELTRA_CHANGELOG_GZ} ${VELTRA_MANPAGES_GZ})
install(FILES ${VELTRA_MANPAGES_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${VELTRA_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltra)

# Debian package. The dependencies come from the libraries the program actually links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quarzlindhain)
set(CPACK_PACKAGE_CONTACT "Veltra <veltra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lexikon genealogischer Begriffe mit Kirchenkalender")
set(CPACK_PACKAGE_DESCRIPTION
    "Veltra hilft Familienforschern beim Lesen alter Kirchenbücher, Gerichts- und\n\
Grundbücher: ein Lexikon alter Berufe, lateinischer Kirchenbuchwörter, Rechts-\n\
und Abgabenbegriffe, Verwandtschaftsbezeichnungen und Abkürzungen, mit Suche,\n\
und ein Kirchenkalender, der die benannten Sonntage eines Jahres datiert.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quarzlindhain.example.org)
# The toolkit's German texts for its own dialogs (file dialogs, standard buttons).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The German dictionary the reading aid tells ordinary words from unknown ones with (the
# hunspell library itself comes in through the linked libraries).
set(CPACK_DEBIAN_PACKAGE_DEPENDS hunspell-de-de)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
