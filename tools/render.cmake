# brinelume-render: the tank or a primitive script, headless.
add_executable(brinelume-render
  ${CMAKE_CURRENT_LIST_DIR}/brinelume_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_tank.cpp)
target_link_libraries(brinelume-render PRIVATE brinelume_scene brinelume_headless)
