# Generators of the demo asset folder (host tools, run at build time).
add_executable(make_pictures ${CMAKE_CURRENT_LIST_DIR}/make_pictures.cpp)
target_include_directories(make_pictures SYSTEM PRIVATE ${STB_INCLUDE_DIR}/..)
find_package(Threads REQUIRED)
target_link_libraries(make_pictures PRIVATE Threads::Threads)

add_executable(make_sounds ${CMAKE_CURRENT_LIST_DIR}/make_sounds.cpp)
