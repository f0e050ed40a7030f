# twnalo_install_program(target): installs the program into TWNALO_APP_DIR,
# beside Nalo_ja.csv (each program finds the file beside itself), and links
# it from bin/. The link is made at install time, so that `cmake --install
# --prefix` is honoured, and is relative: the program sees its real folder
# through it.
function(twnalo_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${TWNALO_APP_DIR})
  install(CODE "
    set(app_dir \"\${CMAKE_INSTALL_PREFIX}/${TWNALO_APP_DIR}\")
    set(bin_dir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${bin_dir}\")
    file(RELATIVE_PATH relative \"\${bin_dir}\" \"\${app_dir}/${target}\")
    message(STATUS \"Linking: \$ENV{DESTDIR}\${bin_dir}/${target} -> \${relative}\")
    file(CREATE_LINK \"\${relative}\" \"\$ENV{DESTDIR}\${bin_dir}/${target}\" SYMBOLIC)
  ")
endfunction()
