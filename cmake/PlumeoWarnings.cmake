# Strict warnings for our own targets only; generated and third-party code is left alone.
function(plumeo_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
                                           # designated initializers leave the other members at their defaults
                                           -Wno-missing-field-initializers)
endfunction()
