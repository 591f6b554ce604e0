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
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# plimzo_seam_header(TARGET SEAM HEADER): users of TARGET include SEAM (a path no source file has) and get HEADER,
# the platform's own: code shared by every desktop (the tests' fixtures, say) names the seam, and the build picks
# the platform that fills it, with no #ifdef.
function(plimzo_seam_header target seam header)
  set(root ${PROJECT_BINARY_DIR}/public_headers/${target})
  file(CONFIGURE OUTPUT ${root}/${seam} CONTENT "// Generated: ${seam} is ${header} in this build.\n#pragma once\n#include \"${header}\"\n")
  target_include_directories(${target} PUBLIC ${root})
endfunction()
