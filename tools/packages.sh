# The Debian packages Plimzo's commands need, in one place; tools/install-deps installs one list by name.
# Each list holds the one before it: playing, then building the .deb, then running every test; the Windows build
# adds its cross tools to playing's, and the tests add those and Wine to run them.

# tools/play: the compiler and build tools, SDL2, Xlib, libpng for the launcher's icons (drawn in every full build),
# and FreeType with the IPA Gothic font, from which the build bakes the window's text.
play="g++ cmake ninja-build pkg-config libsdl2-dev libfreetype-dev libx11-dev
libpng-dev fonts-ipafont-gothic"

# tools/package: git for the last commit's time, dpkg-buildflags and dpkg-shlibdeps, and file, which CPack uses to
# find the binaries whose libraries the package depends on.
package="$play git dpkg-dev file"

# tools/windows: mingw-w64 for the cross build (the libraries come from Debian's sources, tools/windows-libs),
# NSIS for the installer and zip for the zip.
windows="$play g++-mingw-w64-x86-64 nsis zip"

# tools/test: clang with its sanitizer and fuzzer runtimes, GoogleTest and Google Benchmark, a private X server with
# a window manager and the tools that drive and photograph it, and the checkers the packaging test runs.
test="$package clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
x11-utils xdotool openbox wmctrl imagemagick desktop-file-utils appstream lintian devscripts
g++-mingw-w64-x86-64 nsis zip wine64"
