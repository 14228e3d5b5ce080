# What is installed beside the two programs, and the Debian package of it all.
install(DIRECTORY includedFiles DESTINATION share/velmora OPTIONAL)
install(FILES packaging/pavito.desktop packaging/corvano.desktop DESTINATION share/applications)
install(FILES packaging/velmora.xml DESTINATION share/mime/packages)
install(FILES assets/icons/pavito.svg assets/icons/corvano.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/velmora)
# The fonts are built into the programs, so their licence goes with them.
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION share/doc/velmora RENAME copyright-fonts OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_CONTACT "Velmora <support@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pavito and Corvano, mathematics manipulatives for the classroom")
set(CPACK_PACKAGE_DESCRIPTION "Coloured tiles on a grid, and Canadian coins and notes from a cash drawer.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, shared-mime-info, desktop-file-utils")
# The icons go into the hicolor theme, which a desktop without it cannot look up.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils, qt6-translations-l10n, hicolor-icon-theme")
include(CPack)
