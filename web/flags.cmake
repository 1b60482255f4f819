# SPDX-License-Identifier: MIT
# Included before any target of the web build (Qt for WebAssembly). Qt
# builds itself without exceptions, and emscripten links without exception
# catching unless told otherwise; the program throws and catches (a
# handler's failure is caught and shown in the error box), so it is compiled
# and linked with exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
