# brinelume-render: the tank or a primitive script, headless. Its options
# and the headless tank run are shared with brinelume-soak.
add_library(brinelume_render_common STATIC
  ${CMAKE_CURRENT_LIST_DIR}/render_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_tank.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_json.cpp)
target_include_directories(brinelume_render_common PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brinelume_render_common PUBLIC brinelume_scene brinelume_headless nlohmann_json::nlohmann_json
  PRIVATE CLI11::CLI11)

add_executable(brinelume-render
  ${CMAKE_CURRENT_LIST_DIR}/brinelume_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_script.cpp)
target_link_libraries(brinelume-render PRIVATE brinelume_render_common)
install(TARGETS brinelume-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
