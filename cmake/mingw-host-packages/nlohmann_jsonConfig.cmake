# nlohmann-json for the cross build: Debian's headers (host-headers.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/host-headers.cmake)
twnalo_offer_host_headers(nlohmann)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${TWNALO_HOST_HEADERS})
endif()
