# The browser page: the save line in localStorage. It is the page alone: the tests, benchmarks and package are a
# desktop build's.
set(PLIMZO_SAVE_FOLDER web)
set(PLIMZO_PLATFORM_FOLDERS)
set(BUILD_TESTING OFF)
set(PLIMZO_BENCH OFF)
# Form_Unload ends the program by throwing ProgramEnd, which Emscripten catches only when asked to.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
