# Included before any target of the web build (Qt for WebAssembly). Qt
# builds itself without exceptions and links programs with exception catching
# off, so that a handler's try/catch would catch nothing: the program is
# compiled with exceptions, and catching is turned back on at the end of the
# link line, after the libraries' own options.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")
string(APPEND CMAKE_CXX_LINK_EXECUTABLE " -fexceptions -sDISABLE_EXCEPTION_CATCHING=0")
