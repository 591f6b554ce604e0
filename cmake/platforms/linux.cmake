# The Linux desktop: the save file through POSIX, the window on X11 (or Wayland), and the Debian package.
set(PLIMZO_SAVE_FOLDER posix)
set(PLIMZO_PLATFORM_FOLDERS packaging)
