# PLIMZO_VERSION, the version the program, the .deb, the AppStream data, the Windows files and the page show, and
# PLIMZO_SOURCE_DATE_EPOCH, the commit's time: both from tools/version, the one place that works them out (the
# project() line holds the release's number, tools/version what this tree is of it).
execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/tools/version OUTPUT_VARIABLE PLIMZO_VERSION
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/tools/version --epoch OUTPUT_VARIABLE PLIMZO_SOURCE_DATE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# A new commit or checkout configures again, so that a build never shows the version of the commit before.
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel --absolute-git-dir
                OUTPUT_VARIABLE checkout OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REPLACE "\n" ";" checkout "${checkout}")
list(POP_FRONT checkout top_level git_dir)
if(top_level STREQUAL PROJECT_SOURCE_DIR AND EXISTS ${git_dir}/logs/HEAD)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
endif()
message(STATUS "Plimzo ${PLIMZO_VERSION}")
