include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# vellumark2_NAME: every source under src/NAME/, linked to the layers beneath it. Each layer compiles
# against a view of src/ that holds only its own folder (a link in the build tree); the views of the
# layers beneath come with their libraries, so an include of a folder above fails to compile.
function(vk2_add_layer layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  add_library(vellumark2_${layer} STATIC ${sources})
  set(view ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${view}/${layer} SYMBOLIC)
  target_include_directories(vellumark2_${layer} PUBLIC ${view})
  list(TRANSFORM ARGN PREPEND vellumark2_)
  target_link_libraries(vellumark2_${layer} PUBLIC ${ARGN})
endfunction()

vk2_read_layers()
foreach(layer IN LISTS LAYER_NAMES)
  if(layer STREQUAL "app" OR (layer STREQUAL "screen" AND NOT VK2_BUILD_GAME))
    continue()
  endif()
  vk2_add_layer(${layer} ${${layer}_below})
endforeach()
