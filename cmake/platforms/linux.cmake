# The Linux desktop: the save file through POSIX and what only Linux adds, the window on X11 (or Wayland), and the
# Debian package.
set(PLIMZO_SAVE_FOLDER linux)
set(PLIMZO_PLATFORM_FOLDERS packaging)
