// Linked into the tests' copy of the service library only, which exports
// everything and sits in a folder of its own below the program: its
// presence tells ModuleDir (core/Paths.cpp) to look one folder up.
extern "C" {
extern const char corvane_svc_whole_copy;
const char corvane_svc_whole_copy = 1;
}
