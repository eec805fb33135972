# The launcher's desktop entry and AppStream metadata, the manual pages, and the Debian
# package that `cpack -G DEB` makes from the install rules. Included from the top-level
# CMakeLists after src/, so that it knows which programs exist.

# The project's address, in the AppStream metadata and the package's Homepage field.
set(GLYPHWRIGHT_HOMEPAGE "https://glyphwright.org/")
set(GLYPHWRIGHT_MAINTAINER "The Glyphwright developers <maintainers@glyphwright.org>")

# The menu shows one entry, the launcher's: it opens a file in the program made for it, and
# offers each program's blank icon as a desktop action.
set(GW_ACTION_IDS "")
set(GW_ACTIONS "")
set(GW_PROGRAM_BINARIES "")
foreach(layout IN LISTS GLYPHWRIGHT_PROGRAM_LAYOUTS)
  string(APPEND GW_PROGRAM_BINARIES "\n    <binary>Glyphwright_${layout}</binary>")
  glyphwright_layout_parts(${layout} size colors)
  string(REPLACE "_" "-" action "new-${layout}") # action names allow letters, digits and '-'
  string(APPEND GW_ACTION_IDS "${action};")
  string(APPEND GW_ACTIONS
         "\n[Desktop Action ${action}]\nName=New ${size}×${size}, ${colors} colours\nExec=Glyphwright_${layout}\n")
endforeach()

set(GLYPHWRIGHT_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(GLYPHWRIGHT_LAUNCHER_DESKTOP ${GLYPHWRIGHT_DESKTOP_DIR}/org.glyphwright.Glyphwright.desktop)
set(GLYPHWRIGHT_METAINFO ${GLYPHWRIGHT_DESKTOP_DIR}/org.glyphwright.Glyphwright.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/org.glyphwright.Glyphwright.desktop.in
               ${GLYPHWRIGHT_LAUNCHER_DESKTOP} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/org.glyphwright.Glyphwright.metainfo.xml.in
               ${GLYPHWRIGHT_METAINFO} @ONLY)

# Manual pages, compressed as Debian wants them: the most compression and no name or time
# stamp in the header, so that two builds give the same bytes. Every editor program's page
# is the launcher's, whose page describes them.
find_program(GLYPHWRIGHT_GZIP gzip REQUIRED)
set(GLYPHWRIGHT_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(man_pages glyphwright-tool)
if(TARGET glyphwright)
  list(APPEND man_pages glyphwright)
endif()
set(man_outputs "")
foreach(page IN LISTS man_pages)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${GLYPHWRIGHT_MAN_DIR}/${page}.1 @ONLY)
  list(APPEND man_outputs ${GLYPHWRIGHT_MAN_DIR}/${page}.1.gz)
endforeach()
if(TARGET glyphwright)
  foreach(layout IN LISTS GLYPHWRIGHT_PROGRAM_LAYOUTS)
    file(CONFIGURE OUTPUT ${GLYPHWRIGHT_MAN_DIR}/Glyphwright_${layout}.1 CONTENT ".so man1/glyphwright.1\n")
    list(APPEND man_outputs ${GLYPHWRIGHT_MAN_DIR}/Glyphwright_${layout}.1.gz)
  endforeach()
endif()
foreach(output IN LISTS man_outputs)
  string(REGEX REPLACE "\\.gz$" "" page ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${GLYPHWRIGHT_GZIP} -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
endforeach()
add_custom_target(glyphwright_man_pages ALL DEPENDS ${man_outputs})
install(FILES ${man_outputs} DESTINATION share/man/man1)

if(TARGET glyphwright)
  install(FILES ${GLYPHWRIGHT_LAUNCHER_DESKTOP} DESTINATION share/applications)
  install(FILES ${GLYPHWRIGHT_METAINFO} DESTINATION share/metainfo)
endif()

# The package's documents: the copyright and, compressed, the changelog, dated by the release.
execute_process(COMMAND date -u -R -d "${GLYPHWRIGHT_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE GLYPHWRIGHT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND ${GLYPHWRIGHT_GZIP} -9nkf ${CMAKE_BINARY_DIR}/package/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
  VERBATIM)
add_custom_target(glyphwright_package_documents ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION share/doc/glyphwright)

# The Debian package: glyphwright_<version>_<architecture>.deb, installing under /usr. Its
# library dependencies are read from the binaries by dpkg-shlibdeps; Qt loads its platform
# plugins (xcb among them) at run time, which no binary shows, so that package is named here.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphwright)
set(CPACK_PACKAGE_VENDOR "The Glyphwright developers")
set(CPACK_PACKAGE_CONTACT ${GLYPHWRIGHT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pixel editor for Windows icon files")
# Lines of the long description stay within Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Glyphwright edits Windows icon (.ICO) files that hold one icon of 16, 32, 48
or 64 pixels square with a palette of 2, 16 or 256 colours, on an enlarged grid
with six drawing tools, transparent pixels and unlimited undo and redo. Each of
eleven programs edits one layout; the launcher, glyphwright, opens a file in
the program made for it.
.
Icons are saved byte for byte as .ICO files; the actual-size or enlarged image
can be exported as BMP or GIF with the icon's palette, copied or printed.
glyphwright-tool does the same file work from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GLYPHWRIGHT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GLYPHWRIGHT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The faces the windows name are metric-compatible with these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
