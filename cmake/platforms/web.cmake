# The browser page: the save line in localStorage, and the calls between the C++ and the page's JavaScript (page/). It
# is the page alone: the tests, benchmarks and package are a desktop build's.
set(PLIMZO_SAVE_FOLDER web)
set(PLIMZO_PLATFORM_FOLDERS page)
set(BUILD_TESTING OFF)
set(PLIMZO_BENCH OFF)
# Every byte of the page is downloaded: its catalogues carry only the messages of the code it is built from, none of
# the desktop's, the installer's or the manual page's.
set(PLIMZO_CATALOGUE_OF_COMPILED_CODE ON)
# Form_Unload ends the program by throwing ProgramEnd, which Emscripten catches only when asked to, at the link; only
# the run that catches it (app/play.cpp) is compiled for catching. Everywhere else a throw is a plain call into the
# runtime, which unwinds those frames as JavaScript does, without their destructors: compiled for catching, every call
# that might throw in a function with a destructor to run went out through JavaScript and back, and Asyncify, which
# must take each such call for a sleep, instrumented every function on the way (DESIGN.md, "The browser page").
add_link_options(-fexceptions)
set(PLIMZO_CATCHING_OPTIONS -fexceptions)
