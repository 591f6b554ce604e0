# 64-bit Windows, cross-built with mingw-w64 (tools/windows): Plimzo.exe with the save file through Win32, its zip
# and its installer. Its tests are the unit tests, run as .exe under Wine (tests/windows/unit), and its benchmarks
# the programs bench/windows/run measures under Wine; the end-to-end scripts are a Linux build's.
set(PLIMZO_SAVE_FOLDER windows)
set(PLIMZO_PLATFORM_FOLDERS packaging/windows)
# One .exe with nothing beside it: the C and C++ runtimes and winpthreads are linked in. No time stamp in the
# program's header and no symbols in a release, so that one commit always builds the same bytes.
add_link_options(-static LINKER:--no-insert-timestamp $<$<CONFIG:Release>:-s>)
# Windows wants versions of four numbers; the project declares two or three.
set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} 0 0)
list(FILTER parts EXCLUDE REGEX "^$")
list(SUBLIST parts 0 4 parts)
list(JOIN parts "." PLIMZO_FOUR_PART_VERSION)
