# The layers of src/: one folder each, and the layers each stands on. A layer may include its own
# folder and the folders beneath it, never one above: the build makes one library per layer, linked
# in this order (cmake/layer_libraries.cmake), and the layering test (scripts/check_layers.cmake)
# reads this same table. app/ holds the programs and builds no library.
#   layer   stands on
set(VK2_LAYERS
  "core"
  "model   core"
  "picture core"
  "form    core"
  "game    form model"
  "battle  game"
  "play    battle"
  "files   play"
  "window  files"
  "headless files picture"
  "replay  window headless"
  "league  replay"
  "sound   core"
  "cli     window league replay"
  "screen  window league sound replay"
  "app     cli screen")

# Sets NAME_below to the layers that NAME stands on directly, and LAYER_NAMES to every layer's name.
macro(vk2_read_layers)
  set(LAYER_NAMES)
  foreach(row IN LISTS VK2_LAYERS)
    string(REGEX MATCHALL "[a-z]+" words "${row}")
    list(POP_FRONT words layer)
    list(APPEND LAYER_NAMES ${layer})
    set(${layer}_below ${words})
  endforeach()
endmacro()
