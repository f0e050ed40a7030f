# Header-only libraries of the build machine for the cross build. Debian's
# own package configuration would add all of /usr/include, whose glibc
# headers would then be found before mingw-w64's; so a library's folder alone
# is offered, through a link in the build tree.
set(TWNALO_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)

# Links /usr/include/<folder> into TWNALO_HOST_HEADERS.
function(twnalo_offer_host_headers folder)
  if(NOT EXISTS ${TWNALO_HOST_HEADERS}/${folder})
    file(MAKE_DIRECTORY ${TWNALO_HOST_HEADERS})
    file(CREATE_LINK /usr/include/${folder} ${TWNALO_HOST_HEADERS}/${folder} SYMBOLIC)
  endif()
endfunction()
