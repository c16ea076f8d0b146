# One target carries the project's warning flags; every target links it.
add_library(dorva_warnings INTERFACE)
# Aggregates with default member values are filled partly on purpose.
target_compile_options(dorva_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(DORVA_WERROR)
  target_compile_options(dorva_warnings INTERFACE -Werror)
endif()
