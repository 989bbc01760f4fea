# Installs the build into WORK_DIR/prefix as `make install` does, sums the installed files, and runs the
# installed program on a changed copy of its own localization: the title it shows must be the changed one,
# so the program read the installed data and not the source tree's.
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false ${prefix}/*)
set(bytes 0)
foreach(f IN LISTS files)
  file(SIZE ${f} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
list(LENGTH files count)
math(EXPR kib "${bytes} / 1024")
message(STATUS "installed: ${count} files, ${kib} KiB")
foreach(needed bin/primeval share/primeval/data/loc.xml share/primeval/data/levels.json
               share/primeval/data/missions.json share/primeval/data/shop.json
               share/primeval/data/achievements.json)
  if(NOT EXISTS ${prefix}/${needed})
    message(FATAL_ERROR "the install has no ${needed}")
  endif()
endforeach()
math(EXPR limit "${LIMIT_MB} * 1024 * 1024")
# Only a release build is what players install; the others carry checks and debugging aids.
if(BUILD_TYPE STREQUAL "Release" AND bytes GREATER limit)
  message(FATAL_ERROR "the installed game takes ${kib} KiB, more than ${LIMIT_MB} MiB")
endif()

# The installed title reads "Installed Hunt" in English.
set(loc ${prefix}/share/primeval/data/loc.xml)
file(READ ${loc} text)
string(REPLACE "<en>Primeval Hunt</en>" "<en>Installed Hunt</en>" changed "${text}")
if(changed STREQUAL text)
  message(FATAL_ERROR "the installed loc.xml has no English game title to change")
endif()
file(WRITE ${loc} "${changed}")
file(WRITE ${WORK_DIR}/title.txt "frames 2\nexpect-text Title Installed Hunt\n")
execute_process(COMMAND ${prefix}/bin/primeval --headless --fixed-step --lang English --scene loading
                        --data-dir ${WORK_DIR}/saves --script ${WORK_DIR}/title.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not show its own data (${rc}):\n${out}")
endif()
if(out MATCHES "cannot (read|open|be read)")
  message(FATAL_ERROR "the installed game could not read a data file:\n${out}")
endif()
