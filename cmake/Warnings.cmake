# One target carries the project's warning flags; every target links it.
add_library(dorva_warnings INTERFACE)
# Aggregates with default member values are filled partly on purpose.
target_compile_options(dorva_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(DORVA_WERROR)
  # g++ 12's flow analysis at -O2 and under sanitizers reports uninitialised members inside
  # std::optional, std::function and Qt's shared data that are not; at -O3 it reports overlapping
  # copies inside std::string's own replace that cannot overlap. Both stay warnings.
  target_compile_options(dorva_warnings INTERFACE -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized -Wno-error=restrict>)
endif()
