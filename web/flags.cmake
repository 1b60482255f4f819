# SPDX-License-Identifier: MIT
# Included before any target of the web build (Qt for WebAssembly). Qt
# builds itself without exceptions and links programs with exception catching
# off (-s DISABLE_EXCEPTION_CATCHING=1 among the link options of its platform
# target), so that a handler's try/catch would catch nothing: the program is
# compiled with exceptions, and each program turns catching back on among its
# link items, which the link line puts after its libraries' link options.
add_compile_options(-fexceptions)
function(web_catch_exceptions target)
    target_link_libraries(${target} PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
endfunction()
