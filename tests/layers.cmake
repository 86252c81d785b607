# The layers of the program, lowest first; folders of one layer are joined by commas. A source
# file may include headers of its own layer and of the layers below it, never of a layer above.
# Folders not listed (tests, tools, bench, resources) stand on top and may include anything.
#
# Run as: cmake -DROOT=<source folder> -P tests/layers.cmake
set(QV_LAYERS
  "graphics"                           # drawing context, text layout, fonts, pictures
  "session"                            # the practice's state and rules
  "sums"                               # the generators on their frame, making a sum
  "ui/toolkit"                         # the widgets every window is drawn with
  "ui/printing,ui/info,ui/tutorial"    # report printing, information windows, teaching pages
  "ui/main_window"                     # the main window and its dialogs
  "app")                               # start-up, menus, platform services

if(NOT ROOT)
  message(FATAL_ERROR "layers.cmake: ROOT not given")
endif()

# The layer of a path relative to ROOT (0 lowest), or -1 for a folder outside the layers.
function(layer_of path out)
  set(level 0)
  set(found -1)
  foreach(entry IN LISTS QV_LAYERS)
    string(REPLACE "," ";" folders "${entry}")
    foreach(folder IN LISTS folders)
      string(LENGTH "${folder}/" n)
      string(SUBSTRING "${path}" 0 ${n} head)
      if(head STREQUAL "${folder}/")
        set(found ${level})
      endif()
    endforeach()
    math(EXPR level "${level} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
set(faults 0)
foreach(src IN LISTS sources)
  layer_of("${src}" own)
  if(own EQUAL -1)
    continue()
  endif()
  file(STRINGS "${ROOT}/${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
    layer_of("${target}" theirs)
    if(theirs GREATER own)
      message(SEND_ERROR "${src} (layer ${own}) includes ${target} (layer ${theirs}), a higher layer")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up")
endif()
message(STATUS "every include points down")
