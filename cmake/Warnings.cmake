# One target carries the project's warning flags; every target links it.
add_library(dorva_warnings INTERFACE)
target_compile_options(dorva_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DORVA_WERROR)
  target_compile_options(dorva_warnings INTERFACE -Werror)
endif()
