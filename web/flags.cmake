# SPDX-License-Identifier: MIT
# Included before any target of the web build (Qt for WebAssembly). Qt
# builds itself without exceptions, and emscripten links without exception
# catching unless told otherwise; the program throws and catches (a
# handler's failure is caught and shown in the error box), so it is compiled
# and linked with exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The page sets Qt's environment (the screen-reader layer on from the start),
# through the module's ENV, which Qt's build exports when asked before the
# program's target is made.
set(QT_WASM_EXTRA_EXPORTED_METHODS ENV)
