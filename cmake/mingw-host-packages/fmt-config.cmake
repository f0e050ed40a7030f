# {fmt} for the cross build, header-only (FMT_HEADER_ONLY), under the name of
# the header-only target of Debian's own config: Debian's libfmt
# is built for the build machine, but its headers serve any target
# (host-headers.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/host-headers.cmake)
twnalo_offer_host_headers(fmt)
if(NOT TARGET fmt::fmt-header-only)
  add_library(fmt::fmt-header-only INTERFACE IMPORTED)
  set_target_properties(fmt::fmt-header-only PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${TWNALO_HOST_HEADERS}
    INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
endif()
