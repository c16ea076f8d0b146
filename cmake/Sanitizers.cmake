# Applied to everything built in this tree, so a sanitizer build is one consistent program.
# -O1 is the level the sanitizers are meant to run at, and line tables are all their reports need:
# together they halve the time these trees take to build.
if(DORVA_SANITIZE)
  add_compile_options(-fsanitize=${DORVA_SANITIZE} -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=${DORVA_SANITIZE})
  if(DORVA_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
