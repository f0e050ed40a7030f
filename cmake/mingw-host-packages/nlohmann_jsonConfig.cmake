# nlohmann-json for the cross build. It is header-only, so Debian's headers
# serve any target; but Debian's own package configuration would add all of
# /usr/include, whose glibc headers would then be found before mingw-w64's.
# So only nlohmann's folder is offered, through a link in the build tree.
set(_twnalo_json_headers ${CMAKE_BINARY_DIR}/host-headers)
if(NOT EXISTS ${_twnalo_json_headers}/nlohmann)
  file(MAKE_DIRECTORY ${_twnalo_json_headers})
  file(CREATE_LINK /usr/include/nlohmann ${_twnalo_json_headers}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${_twnalo_json_headers})
endif()
