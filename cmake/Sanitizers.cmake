# Applied to everything built in this tree, so a sanitizer build is one consistent program.
if(DORVA_SANITIZE)
  add_compile_options(-fsanitize=${DORVA_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${DORVA_SANITIZE})
  if(DORVA_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
