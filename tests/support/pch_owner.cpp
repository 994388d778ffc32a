// Owner of a precompiled header that other targets share (see the
// CMakeLists.txt that names it).
