# Run by CPack after it has installed the package's files into its staging folder, before it packs
# them: what Debian asks of a game's files beyond what `cmake --install` does.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
find_program(STRIP strip)

# The programs of a package in the games section live in /usr/games; from there they still find
# their data at ../share/vellumark2. They lose the compiler's notes too, as dh_strip has them.
file(GLOB programs ${staged}/bin/*)
if(programs)
  file(MAKE_DIRECTORY ${staged}/games)
  foreach(program IN LISTS programs)
    get_filename_component(name ${program} NAME)
    if(STRIP)
      execute_process(COMMAND ${STRIP} --remove-section=.comment --remove-section=.note ${program})
    endif()
    file(RENAME ${program} ${staged}/games/${name})
  endforeach()
  file(REMOVE_RECURSE ${staged}/bin)
endif()
