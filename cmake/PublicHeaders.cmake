# Each library shows its users exactly its own headers: a folder of links in the build tree, under their paths.

# plimzo_public_headers(TARGET PATH...): PATH is a folder or a header, relative to the source root; users of TARGET
# include them as "PATH/..." and see nothing else of the tree through TARGET.
function(plimzo_public_headers target)
  set(root ${PROJECT_BINARY_DIR}/public_headers/${target})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  # A library of headers alone (an interface library) has no sources of its own to build with them.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

