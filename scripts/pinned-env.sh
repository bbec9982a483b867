# Sourced by the scripts that build and test. `pinned COMMAND...` runs a command in an
# environment of its own that holds only what the build and the tests need: the system's
# search path (so the compilers, CMake and Qt are Debian's, not another installation's an
# account's path names first), the account's home and name, the terminal, and the locale.
# What else an account sets would otherwise reach the build (compiler flags, a compiler
# or a Qt of its own) or the programs the tests start (a display, a session bus, an input
# method, Qt's scale factor, font resolution, style or platform theme, a test filter) and
# change what they do or show.
pinned() {
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$HOME" USER="$(id -un)" \
    LOGNAME="$(id -un)" TERM="${TERM:-dumb}" LANG=en_US.UTF-8 "$@"
}
