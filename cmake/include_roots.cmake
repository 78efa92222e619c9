# Every library reaches the headers of a source folder only through an include root of its own:
# a folder in the build tree that holds nothing but a link to what the library offers, spelled
# as the includes spell it ("engine/board.h"). The project root is on no include path, so a
# source sees the headers of the libraries it links and of no others, and an include that
# reaches up the stack of folders fails to compile.
#
#   duzuverezur_include_root(<target> <folder or file below the project root>...)
function(duzuverezur_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  foreach(offered IN LISTS ARGN)
    cmake_path(GET offered PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${offered} ${root}/${offered} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
