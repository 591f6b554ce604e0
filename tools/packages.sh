# The Debian packages Plimzo's commands need, in one place; tools/install-deps installs one list by name.
# Each list holds the ones it builds on: playing; building the .deb; building the browser page; building for Windows;
# running every test. tests/deps/needs.txt says which list each program and library the commands use comes from, and
# the dependency test (tools/test -R dependencies_test) fails when its Debian package is not on that list.

# The lists by name: a new list is a name here and a variable below.
lists="play package web windows release test"

# tools/play: the compiler and build tools (pkgconf is Debian 12's pkg-config), SDL2, Xlib, libpng with the zlib it
# links for the launcher's icons (drawn in every full build), and FreeType with the IPA Gothic font, from which the
# build bakes the window's text; on a Wayland desktop, libdecor's plugin that draws the window's title bar and
# zenity, which shows SDL's message boxes there; speech-dispatcher's client library (the build takes its header, whose
# pkg-config module requires GLib's; the program opens the library when it first speaks) and libdbus for the voice a
# blind player hears; and gettext's reader of .po files, with which the build makes the catalogues of the program's
# words in each language from po/, and its msgfmt, which writes each language's texts into the launcher and the
# AppStream data, by the AppStream rules that appstream installs.
play="g++ cmake ninja-build pkgconf libsdl2-dev libfreetype-dev libx11-dev libpng-dev zlib1g-dev
fonts-ipafont-gothic libdecor-0-plugin-1-cairo zenity libspeechd-dev libglib2.0-dev libdbus-1-dev libgettextpo-dev
gettext appstream"

# tools/package: git for the last commit's time, dpkg-buildflags and dpkg-shlibdeps, and file, which CPack uses to
# find the binaries whose libraries the package depends on.
package="$play git dpkg-dev file"

# What building a library from Debian's source package needs (tools/source-libs.sh, for the browser's and Windows'
# SDL2): dpkg-source, xz, and the archive's keys that the source's signature is checked with. Not a list of its own.
from_source="dpkg-dev xz-utils debian-archive-keyring gpgv"

# tools/web: Debian's emscripten and Debian's node, which runs it.
web="$play emscripten nodejs $from_source"

# tools/windows: mingw-w64's compilers with POSIX threads and its binutils for the cross build (the libraries come
# from Debian's sources, tools/windows-libs), NSIS for the installer and zip for the zip.
windows="$play g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip
$from_source"

# tools/release: everything the four downloads are built with, gpg for --sign, and for --check reprotest, which
# varies the two builds (with faketime and disorderfs), and diffoscope, which says where they differ.
release="$package $web $windows gpg reprotest faketime disorderfs diffoscope-minimal"

# tools/test: clang with its sanitizer and fuzzer runtimes, GoogleTest and Google Benchmark, a private X server with
# a window manager and the tools that drive and photograph it (ImageMagick 6's own package, which owns convert and
# import), the checkers the packaging test runs and man with col, with which it reads each language's manual page as
# a terminal shows it, for the browser tests the page's build, Debian's three engines
# (Chromium, Firefox ESR, and WebKit's WebDriver with its MiniBrowser) and npm, which installs the browser driver, and
# for the Windows tests the Windows build, Wine, which runs it, unzip, which opens its zip, and the locales' sources, from
# which a test makes the Japanese locale that Wine takes a Windows user's language from; weston with XWayland,
# the Wayland desktop the Wayland window's tests run on; dbus-daemon, a session bus of the speech tests' own, on which
# they turn the screen reader's flag on and off; speech-dispatcher, the real speech server the speech tests start with
# settings of their own, its generic output module writing what it says to a file; gettext's tools, which extract
# the messages and check each language's file (tools/translations); and what tools/release uses, for the test that
# builds a release twice.
test="$package $web $windows clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils
xdotool openbox wmctrl imagemagick-6.q16 desktop-file-utils appstream lintian devscripts man-db bsdextrautils
chromium firefox-esr webkit2gtk-driver npm wine64 unzip locales weston xwayland dbus-daemon speech-dispatcher gettext
$release"
