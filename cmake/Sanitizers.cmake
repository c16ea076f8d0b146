# Applied to everything built in this tree, so a sanitizer build is one consistent program.
if(DORVA_SANITIZE)
  add_compile_options(-fsanitize=${DORVA_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${DORVA_SANITIZE})
  # g++ 12's flow analysis under sanitizers reports uninitialised members inside the standard
  # library (std::function in std::regex) that are not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  if(DORVA_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
