# What each layer may include, checked over the source tree before anything compiles:
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# Fails listing every include that reaches past a layer's neighbours, names another layer's
# third-party library, or reaches a header that is private to another layer: one in a detail/
# folder. A header that names its layer's library (or includes a header that does) must be in
# one, so what is private shows in its path. docs/architecture.md explains the rules.
cmake_minimum_required(VERSION 3.25)

set(layers engine game scenes frontend app)
set(allowed_engine engine)
set(allowed_game engine game)
set(allowed_scenes engine game scenes)
set(allowed_frontend engine frontend)
set(allowed_app app engine game scenes frontend)

# The libraries a layer keeps to itself, by the paths of their headers.
set(library_frontend "^(SDL2/|SDL[_.]|epoxy/|GL/|GLES[23]?/|EGL/|stb[_/])")
set(library_engine
  "^(btBullet|LinearMath/|BulletCollision/|BulletDynamics/|Recast|Detour|sqlite3|curl/|nlohmann/)")

file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/scenes/*.h ${ROOT}/scenes/*.cpp ${ROOT}/frontend/*.h ${ROOT}/frontend/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
  ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp)
# This check's own test tree breaks the rules on purpose.
list(FILTER files EXCLUDE REGEX "^tests/layers/")

function(layer_of path out)
  string(REGEX MATCH "^[^/]+" first "${path}")
  set(${out} ${first} PARENT_SCOPE)
endfunction()

# Every file's includes, as "<x>" or "x" (for quoted project paths).
foreach(file ${files})
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(includes "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]+)[>\"].*" "\\1" name "${line}")
    list(APPEND includes "${name}")
  endforeach()
  set(includes_${file} "${includes}")
endforeach()

# Headers private to their layer: they name its library, or include such a header.
set(private "")
foreach(file ${files})
  layer_of(${file} layer)
  if(NOT file MATCHES "\\.h$" OR NOT DEFINED library_${layer})
    continue()
  endif()
  foreach(name ${includes_${file}})
    string(SUBSTRING "${name}" 1 -1 path)
    if(name MATCHES "^<" AND path MATCHES "${library_${layer}}")
      list(APPEND private ${file})
      break()
    endif()
  endforeach()
endforeach()
set(grown TRUE)
while(grown)
  set(grown FALSE)
  foreach(file ${files})
    if(NOT file MATCHES "\\.h$" OR file IN_LIST private)
      continue()
    endif()
    foreach(name ${includes_${file}})
      string(SUBSTRING "${name}" 1 -1 path)
      if(name MATCHES "^\"" AND path IN_LIST private)
        layer_of(${file} layer)
        layer_of(${path} theirs)
        if(layer STREQUAL theirs)
          list(APPEND private ${file})
          set(grown TRUE)
          break()
        endif()
      endif()
    endforeach()
  endforeach()
endwhile()

set(faults "")
foreach(file ${private})
  if(NOT file MATCHES "/detail/")
    layer_of(${file} layer)
    list(APPEND faults "${file}: names a library of ${layer}/ outside a detail/ folder")
  endif()
endforeach()
foreach(file ${files})
  layer_of(${file} layer)
  string(REGEX MATCH "^tests/[^/]+" area "${file}")
  foreach(name ${includes_${file}})
    string(SUBSTRING "${name}" 1 -1 path)
    layer_of(${path} target)
    if(name MATCHES "^\"" AND target IN_LIST layers)
      if(DEFINED allowed_${layer} AND NOT target IN_LIST allowed_${layer})
        list(APPEND faults "${file}: ${layer}/ may not include ${path}")
      endif()
      # A layer's own tests may look inside it; nothing else may.
      if((path MATCHES "/detail/" OR path IN_LIST private) AND NOT layer STREQUAL target
         AND NOT area STREQUAL "tests/${target}")
        list(APPEND faults "${file}: ${path} is private to ${target}/")
      endif()
    elseif(name MATCHES "^<" AND layer IN_LIST layers)
      foreach(owner frontend engine)
        if(path MATCHES "${library_${owner}}" AND NOT layer STREQUAL owner)
          list(APPEND faults "${file}: ${path} belongs to ${owner}/")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that break the layers:\n  ${text}")
endif()
