# twnalo_holiday_file_beside(<target>): a window program reads Nalo_ja.csv
# beside itself, in the build tree as well: the shipped file is copied into
# the target's build folder whenever it changes, before the target is built.
function(twnalo_holiday_file_beside target)
  set(holiday_file ${PROJECT_SOURCE_DIR}/data/Nalo_ja.csv)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/Nalo_ja.csv)
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${holiday_file} ${copy}
    DEPENDS ${holiday_file}
    COMMENT "Copying Nalo_ja.csv beside ${target}")
  add_custom_target(${target}_holiday_file ALL DEPENDS ${copy})
  add_dependencies(${target} ${target}_holiday_file)
endfunction()
