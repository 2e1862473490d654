# Where the programs and their files go, in the build tree and when installed. The build tree
# mirrors an installed prefix (bin/, share/talvero-analyse/web, share/icons), so a program
# finds its web folder from its own place in both, and never through the source tree. On
# Windows the web folder sits beside the executables instead.

set(TALVERO_PROGRAMS talvero-cli)
if(TALVERO_BUILD_GUI)
  list(APPEND TALVERO_PROGRAMS talvero-analyse)
endif()
set_target_properties(${TALVERO_PROGRAMS} PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The web folder, copied into the build tree whenever one of its files changes.
file(GLOB_RECURSE TALVERO_WEB_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
set(TALVERO_WEB_STAMP ${CMAKE_BINARY_DIR}/share/talvero-analyse/web.stamp)
add_custom_command(OUTPUT ${TALVERO_WEB_STAMP}
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${CMAKE_BINARY_DIR}/share/talvero-analyse/web
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web
          ${CMAKE_BINARY_DIR}/share/talvero-analyse/web
  COMMAND ${CMAKE_COMMAND} -E touch ${TALVERO_WEB_STAMP}
  DEPENDS ${TALVERO_WEB_FILES}
  COMMENT "Copying the web folder into the build tree")
add_custom_target(talvero_web_folder ALL DEPENDS ${TALVERO_WEB_STAMP})
foreach(program ${TALVERO_PROGRAMS})
  add_dependencies(${program} talvero_web_folder)
endforeach()

# Fixed relative places: the programs look for exactly these (app/install_paths.h).
if(WIN32)
  set(TALVERO_WEB_DESTINATION bin/web)
else()
  set(TALVERO_WEB_DESTINATION share/talvero-analyse/web)
endif()
install(TARGETS ${TALVERO_PROGRAMS} RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/web/ DESTINATION ${TALVERO_WEB_DESTINATION})
if(TALVERO_BUILD_GUI AND NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/talvero-analyse.desktop
          DESTINATION share/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/talvero-analyse-fgr.xml
          DESTINATION share/mime/packages)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/ DESTINATION share/icons)
endif()

# `cpack` in the build folder: talvero-analyse_VERSION_ARCH.deb. Library dependencies come
# from dpkg-shlibdeps as Debian's package names; the rest is what the programs load or run
# without linking it.
set(CPACK_PACKAGE_NAME talvero-analyse)
set(CPACK_PACKAGE_VENDOR "Talvero")
set(CPACK_PACKAGE_CONTACT "Talvero Analyse developers <analyse@talvero.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Fuel log analysis: refills, fuel drops, consumption and usage of trucks and machinery")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the log files (.fgr) of an on-board fuel-monitoring unit and finds refills, fuel \
drops, consumption, yield, CO2, usage, speed bands and installation faults, with charts, \
maps and PDF reports, in Spanish, English or French. Includes the batch tool talvero-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TALVERO_BUILD_GUI)
  # The report's font, Qt's own translations, the file type database.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "fonts-liberation, qt6-translations-l10n, shared-mime-info")
endif()
include(CPack)
