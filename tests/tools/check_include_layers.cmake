# Fails when an include crosses a layer the design keeps apart (docs/architecture.md,
# "Dependency rule"): the core's ports reach no model, only the plain data they pass, and the
# shell's custom widgets draw the core's models without knowing the window models of app/.
function(check_includes dir pattern allowed what)
  file(GLOB_RECURSE files ${dir}/*.h ${dir}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "no sources under ${dir}")
  endif()
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${pattern}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      if(NOT header MATCHES "${allowed}")
        list(APPEND bad "${f}: ${header} (${what})")
      endif()
    endforeach()
  endforeach()
  set(bad ${bad} PARENT_SCOPE)
endfunction()

set(bad "")
check_includes(${SOURCE_DIR}/src/core/ports "" "^(ports/|text/|report/report_document\\.h$)"
               "a port needs only the standard library, text and the report's description")
check_includes(${SOURCE_DIR}/src/gui/widgets "app/" "^$" "a widget includes no window model")
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "includes across layers:\n${bad}")
endif()
message(STATUS "ports and widgets keep to their layers")
