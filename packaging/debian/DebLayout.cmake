# Run by cpack on the staged files of the Debian package, before they are
# packed: a game's binary lives in /usr/games there, while `cmake --install`
# keeps the usual bin/ (on PATH for a ~/.local install).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/tovani"
  "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/tovani")
if(NOT staged)
  message(FATAL_ERROR "packaging: no staged usr/bin/tovani under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(binary ${staged})
  get_filename_component(bindir "${binary}" DIRECTORY)
  get_filename_component(usr "${bindir}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${binary}" "${usr}/games/tovani")
  file(GLOB left "${bindir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
  endif()
endforeach()
