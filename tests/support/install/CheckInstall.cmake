# Installs the build into a scratch prefix, as a user installs it (no DESTDIR): the installed
# program runs the sample's batch job, and the desktop's caches name the project type and its
# program.
# cmake -DSOURCE=<source tree> -DBUILD=<build tree> -DPREFIX=<scratch prefix> -P CheckInstall.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
  ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The install failed (${result}):\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
  XDG_CONFIG_HOME=${PREFIX}/home/config XDG_DOCUMENTS_DIR=${PREFIX}/home/Documents
  "${PREFIX}/bin/kavro" -p "${SOURCE}/examples/insurance/Insurance.xml" -g -c PLAINTEXT -s "${PREFIX}/scripts" -q
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/scripts/Insurance")
  message(SEND_ERROR "The installed program's batch job failed (${result}):\n${output}")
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
