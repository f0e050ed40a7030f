# The version of Debian's libfmt, whose headers the cross build takes.
include(/usr/lib/x86_64-linux-gnu/cmake/fmt/fmt-config-version.cmake)
