# brinelume-soak: the headless tank for many frames, with its bounds checked.
add_executable(brinelume-soak
  ${CMAKE_CURRENT_LIST_DIR}/brinelume_soak.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soak_bounds.cpp)
target_link_libraries(brinelume-soak PRIVATE brinelume_render_common)
