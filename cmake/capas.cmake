# The layers of src/: an include may only go down. Run at configure time (include) and as a test
# (cmake -DRAIZ=<source dir> -P capas.cmake). Each folder has a rank; a file may include headers
# of its own folder and of folders of a lower rank. The engine and the catalogue stand alone
# below the game; the launcher sits on the engine only; only main.cpp reaches the launcher.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
if(NOT RAIZ)
  set(RAIZ ${CMAKE_SOURCE_DIR})
endif()

set(RANGO_engine 0)
set(RANGO_catalogo 1)
set(RANGO_actors 2)
set(RANGO_play 3)
set(RANGO_screens 4)
set(RANGO_app 5)
set(RANGO_launcher 1)

# Includes that still go up, file -> header. Actors are to report to the session instead of
# calling it, and the level data (grid, worlds, level files, settings, the transition request)
# is to move below the actors; this list only shrinks.
set(PENDIENTES
  actors/enemigos.cpp>play/mundos.h actors/enemigos.cpp>play/rejilla.h
  actors/enemigos.cpp>play/sesion.h
  actors/grumbolt.cpp>app/pantallas.h actors/grumbolt.cpp>play/fase.h
  actors/grumbolt.cpp>play/mundos.h actors/grumbolt.cpp>play/sesion.h
  actors/grumbolt.cpp>screens/intro.h
  actors/heroe.cpp>play/plataformas.h actors/heroe.cpp>play/rejilla.h actors/heroe.cpp>play/sesion.h
  actors/heroe_dibujo.cpp>play/dibujo.h actors/heroe_dibujo.cpp>play/mundos.h
  actors/heroe_dibujo.cpp>play/sesion.h
  actors/heroe_interacciones.cpp>app/configuracion.h actors/heroe_interacciones.cpp>app/pantallas.h
  actors/heroe_interacciones.cpp>play/fase.h actors/heroe_interacciones.cpp>play/mundos.h
  actors/heroe_interacciones.cpp>play/sesion.h
  actors/heroe_suelo.cpp>app/configuracion.h actors/heroe_suelo.cpp>play/plataformas.h
  actors/heroe_suelo.cpp>play/rejilla.h actors/heroe_suelo.cpp>play/sesion.h
  play/dibujo.cpp>app/configuracion.h play/fase.cpp>app/pantallas.h
  play/mundos.cpp>app/configuracion.h
  play/sesion.cpp>app/configuracion.h play/sesion.cpp>app/pantallas.h
  play/sesion.cpp>screens/intro.h play/sesion.cpp>screens/nodosmapa.h
  screens/final.cpp>app/configuracion.h screens/final.cpp>app/pantallas.h
  screens/gameover.cpp>app/pantallas.h screens/intro.cpp>app/pantallas.h
  screens/mapa.cpp>app/configuracion.h screens/mapa.cpp>app/pantallas.h
  screens/nodosmapa.cpp>app/configuracion.h screens/presentacion.cpp>app/pantallas.h)

file(GLOB_RECURSE FICHEROS_CAPAS RELATIVE ${RAIZ}/src ${RAIZ}/src/*.h ${RAIZ}/src/*.cpp)
set(FALTAS "")
foreach(fichero ${FICHEROS_CAPAS})
  if(fichero STREQUAL "main.cpp")
    continue()
  endif()
  string(REGEX REPLACE "/.*" "" carpeta ${fichero})
  file(STRINGS ${RAIZ}/src/${fichero} lineas REGEX "^#include \"[a-z_]+/")
  foreach(linea ${lineas})
    string(REGEX REPLACE "^#include \"([a-z_]+/[^\"]+)\".*" "\\1" cabecera "${linea}")
    string(REGEX REPLACE "/.*" "" destino ${cabecera})
    if(NOT DEFINED RANGO_${destino} OR destino STREQUAL carpeta)
      continue()
    endif()
    set(sube FALSE)
    if(destino STREQUAL "launcher" OR (carpeta STREQUAL "launcher" AND NOT destino STREQUAL "engine"))
      set(sube TRUE)
    elseif(RANGO_${destino} GREATER_EQUAL RANGO_${carpeta})
      set(sube TRUE)
    endif()
    if(sube AND NOT "${fichero}>${cabecera}" IN_LIST PENDIENTES)
      string(APPEND FALTAS "\n  src/${fichero} includes ${cabecera}, a layer above it")
    endif()
  endforeach()
endforeach()
if(FALTAS)
  message(FATAL_ERROR "Includes that go up a layer:${FALTAS}")
endif()
