# brinelume-windows.zip holds one folder, brinelume\: unpacked into C:\ it
# is C:\brinelume\ with the tank (brinelume.exe), the headless renderer and
# the demo asset folder vesk_mat\ that both read. Unpacked anywhere else,
# the programs read the vesk_mat\ beside them. Every program is linked
# statically: no DLLs.
set(_stage ${CMAKE_BINARY_DIR}/zip)
set(BRINELUME_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/brinelume-windows.zip)
add_custom_command(OUTPUT ${BRINELUME_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}/brinelume
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brinelume> $<TARGET_FILE:brinelume-render> ${_stage}/brinelume
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${BRINELUME_DEMO_ASSETS} ${_stage}/brinelume/vesk_mat
  COMMAND ${CMAKE_COMMAND} -E rm -f ${BRINELUME_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${_stage} ${CMAKE_COMMAND} -E tar cf ${BRINELUME_WINDOWS_ZIP} --format=zip brinelume
  DEPENDS brinelume brinelume-render demo_assets
  COMMENT "Windows zip")
add_custom_target(windows_zip ALL DEPENDS ${BRINELUME_WINDOWS_ZIP})
