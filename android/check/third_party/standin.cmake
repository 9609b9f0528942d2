# Shared by the stand-in projects: each names the options its real project declares with their
# real defaults, and fails when one reached it with the value the Android build does not want.
function(standin_expect_off)
  foreach(name ${ARGN})
    if(${name})
      message(SEND_ERROR "${PROJECT_NAME}: ${name} is ON; the Android build must switch it off")
    endif()
  endforeach()
endfunction()
function(standin_libraries)
  foreach(name ${ARGN})
    add_library(${name} INTERFACE)
  endforeach()
endfunction()
