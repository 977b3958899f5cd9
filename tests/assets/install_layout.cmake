# Installs a build into a scratch prefix and checks what an installed game needs: the programs in
# bin/, the whole data folder where the programs look for it (bin/../share/vellumark2), the
# desktop's files, the manual pages and documents, and an installed CLI that reads an installed
# sample.
#
# cmake -DBUILD=<build tree> -DPREFIX=<scratch prefix> -DGAME=ON|OFF -DMANUALS=ON|OFF
#       -DAPPSTREAM_ID=<id> -P install_layout.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${errors}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../package/installed_files.cmake)
vk2_installed_files(expected)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Everything the build put into data/, and nothing else, is in the installed data folder.
file(GLOB_RECURSE built RELATIVE ${BUILD}/data ${BUILD}/data/*)
file(GLOB_RECURSE installed RELATIVE ${PREFIX}/share/vellumark2 ${PREFIX}/share/vellumark2/*)
list(SORT built)
list(SORT installed)
if(NOT built STREQUAL installed)
  message(FATAL_ERROR "the installed data folder differs from the build's:\n${installed}\n${built}")
endif()
list(FILTER built INCLUDE REGEX "^samples/")
if(NOT built)
  message(FATAL_ERROR "no sample pictures installed")
endif()

list(GET built 0 sample)
execute_process(COMMAND ${PREFIX}/bin/vellumark2-cli analyse ${PREFIX}/share/vellumark2/${sample}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed CLI cannot read ${sample}: ${errors}")
endif()
file(REMOVE_RECURSE ${PREFIX})
