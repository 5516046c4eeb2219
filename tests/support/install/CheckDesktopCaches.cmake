# Installs the desktop's part of the build into a scratch prefix, as a user installs it (no
# DESTDIR), and checks that the desktop's caches name the project type and its program.
# cmake -DBUILD=<build tree> -DPREFIX=<scratch prefix> -P CheckDesktopCaches.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
  ${CMAKE_COMMAND} --install "${BUILD}" --component desktop --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The install failed (${result}):\n${output}")
endif()

# What a cache must hold: the file below the prefix, then the text.
function(expect file text)
  set(found -1)
  if(EXISTS "${PREFIX}/${file}")
    file(READ "${PREFIX}/${file}" content)
    string(FIND "${content}" "${text}" found)
  endif()
  if(found EQUAL -1)
    message(SEND_ERROR "${PREFIX}/${file} does not hold \"${text}\"")
  endif()
endfunction()

expect(share/mime/types "application/x-kavro-project\n")
expect(share/applications/mimeinfo.cache "application/x-kavro-project=kavro.desktop")
