# What is installed beside the two programs, and the Debian package of it all.
install(DIRECTORY includedFiles DESTINATION share/velmora OPTIONAL)
install(FILES packaging/pavito.desktop packaging/corvano.desktop DESTINATION share/applications)
install(FILES packaging/velmora.xml DESTINATION share/mime/packages)
install(FILES assets/icons/pavito.svg assets/icons/corvano.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/velmora)

set(CPACK_PACKAGE_CONTACT "Velmora <support@velmora.example>")
set(packaged ${PROJECT_BINARY_DIR}/packaged)
file(MAKE_DIRECTORY ${packaged})

# compress(SOURCE TARGET): gzip's best, without the name and time that would make each build's file differ.
function(compress source target)
    execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The version of a tool, from the header that the tool itself takes it from.
function(tool_version header result)
    set(header ${PROJECT_SOURCE_DIR}/src/apps/tools/${header})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(STRINGS ${header} line REGEX "_VERSION\\[\\] = \"")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" version "${line}")
    set(${result} ${version} PARENT_SCOPE)
endfunction()
tool_version(pavito/root/PavitoVersion.h PAVITO_VERSION)
tool_version(corvano/root/CorvanoVersion.h CORVANO_VERSION)

# The copyright file: the programs' own rights, and the licence of the fonts built into them, whose paragraph of the
# fonts' own copyright file is taken whole, the fonts' files named as the programs hold them.
set(VELMORA_FONTS_COPYRIGHT_FILE /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH
    "The copyright file of the fonts built into the programs")
file(READ ${VELMORA_FONTS_COPYRIGHT_FILE} fonts_copyright)
string(FIND "${fonts_copyright}" "\nFiles: *\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${VELMORA_FONTS_COPYRIGHT_FILE} has no paragraph for the fonts' own files")
endif()
string(SUBSTRING "${fonts_copyright}" ${start} -1 fonts_copyright)
string(FIND "${fonts_copyright}" "\n\nFiles:" end)
string(SUBSTRING "${fonts_copyright}" 1 ${end} fonts_copyright)
string(REPLACE "Files: *\n" "Files: fonts/*\n" VELMORA_FONTS_COPYRIGHT "${fonts_copyright}")
string(STRIP "${VELMORA_FONTS_COPYRIGHT}" VELMORA_FONTS_COPYRIGHT)
string(TIMESTAMP VELMORA_COPYRIGHT_YEAR "%Y")
configure_file(packaging/copyright.in ${packaged}/copyright @ONLY)
install(FILES ${packaged}/copyright DESTINATION share/doc/velmora)

configure_file(packaging/changelog ${packaged}/changelog COPYONLY)
compress(${packaged}/changelog ${packaged}/changelog.gz)
install(FILES ${packaged}/changelog.gz DESTINATION share/doc/velmora)

# manual_page(NAME TITLE VERSION OTHER PREFIX EXTENSION EXAMPLES SUMMARY WORK): a tool's manual page, from the one that
# both share: its name, title and version, the other tool, its documents' suggested prefix and extension, the folder
# of its example lessons, a line on what it is and a sentence on what a child does with it.
function(manual_page name title version other prefix extension examples summary work)
    string(TOUPPER ${name} TOOL_UPPER)
    set(TOOL_NAME ${name})
    set(TOOL_TITLE ${title})
    set(TOOL_VERSION ${version})
    set(OTHER_TOOL ${other})
    set(TOOL_PREFIX ${prefix})
    set(TOOL_EXTENSION ${extension})
    set(TOOL_EXAMPLES ${examples})
    set(TOOL_SUMMARY ${summary})
    set(TOOL_WORK ${work})
    configure_file(packaging/manual.1.in ${packaged}/${name}.1 @ONLY)
    compress(${packaged}/${name}.1 ${packaged}/${name}.1.gz)
    install(FILES ${packaged}/${name}.1.gz DESTINATION share/man/man1)
endfunction()
manual_page(pavito Pavito ${PAVITO_VERSION} corvano PV_ pavito Pavito "coloured tiles on a grid for the classroom"
            "a child drags tiles out of the drawer onto the grid, selects, copies, turns and flips them, counts them \
and throws them into the bin.")
manual_page(corvano Corvano ${CORVANO_VERSION} pavito CV_ corvano corvano
            "Canadian coins and notes from a cash drawer for the classroom"
            "a child drags coins and notes out of the cash drawer onto the workspace, selects, copies and counts \
them, and throws them into the bin.")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pavito and Corvano, mathematics manipulatives for the classroom")
# Lines of the description that Debian's tools show as they stand, and the versions of the two programs it holds.
set(CPACK_PACKAGE_DESCRIPTION "Two mathematics manipulatives for the classroom, in English and French:
Pavito ${PAVITO_VERSION} lays coloured tiles on a grid, and Corvano ${CORVANO_VERSION} takes Canadian
coins and notes from a cash drawer. A child drags, selects, copies, turns,
counts and throws away; a teacher draws, writes and points over the work
with the pencil. Each lesson is saved as a document with its pictures and
drawings, and example lessons come with both programs.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, shared-mime-info, desktop-file-utils")
# The icons go into the hicolor theme, which a desktop without it cannot look up.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils, qt6-translations-l10n, hicolor-icon-theme")
include(CPack)
