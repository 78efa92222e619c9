# Fails when a source folder includes from a folder above it in the stack
#   engine  <  platform  <  highscore  <  ui
# (each may include from itself and the folders before it), or when an include of the game's own
# headers does not name its folder.
#   cmake -DSOURCE_DIR=<project root> -P folders_stand_as_a_stack.cmake
set(stack engine platform highscore ui)
set(faults "")
foreach(folder IN LISTS stack)
  list(FIND stack ${folder} level)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" top "${included}")
      list(FIND stack "${top}" included_level)
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
      if(included STREQUAL top)
        list(APPEND faults "${name}: \"${included}\" does not name its folder")
      elseif(included_level GREATER level)
        list(APPEND faults "${name}: \"${included}\" reaches up from ${folder}/ to ${top}/")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes against the stack of folders:\n  ${text}")
endif()
