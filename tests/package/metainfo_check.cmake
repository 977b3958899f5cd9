# The AppStream metainfo: its newest release is the project's version, as the changelog's top entry
# is; every screenshot it names is kept in dist/screenshots/; and appstreamcli validates it without
# an error, a warning or even a pedantic remark (skipped where appstreamcli is missing).
#
# cmake -DMETAINFO=<built metainfo> -DVERSION=<version> -DCHANGELOG=<dist/changelog>
#       -DSCREENSHOTS=<dist/screenshots> -P metainfo_check.cmake

file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()
file(STRINGS ${CHANGELOG} top LIMIT_COUNT 1)
if(NOT top MATCHES "^vellumark2 \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog's top entry is not version ${VERSION}: ${top}")
endif()
string(REGEX MATCHALL "/screenshots/[^<]+</image>" shots "${metainfo}")
if(NOT shots)
  message(FATAL_ERROR "the metainfo shows no screenshot")
endif()
foreach(shot IN LISTS shots)
  string(REGEX REPLACE "/screenshots/(.*)</image>" "\\1" name "${shot}")
  if(NOT EXISTS ${SCREENSHOTS}/${name})
    message(FATAL_ERROR "screenshot ${name} is not in ${SCREENSHOTS}")
  endif()
endforeach()

find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
  message("skipped: appstreamcli is missing (Debian's appstream; scripts/deps.sh installs it)")
  return()
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --explain ${METAINFO}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate (${status}):\n${output}")
endif()
message(STATUS "${output}")
