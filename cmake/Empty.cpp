// CMake wants a source file even for a target that only carries a precompiled header.
