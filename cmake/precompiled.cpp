// Carries the precompiled headers; see Folders.cmake.
