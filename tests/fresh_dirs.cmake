# cmake -DDIRS=a|b -P fresh_dirs.cmake: removes each directory with what it holds and makes it again, empty.
string(REPLACE "|" ";" dirs "${DIRS}")
foreach(dir ${dirs})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
endforeach()
