// The art's words are drawn in these tests' own process (the generators run as programs of
// their own elsewhere, with the leak check off): fontconfig keeps its caches of the system's
// fonts for the life of the process and never frees them, which the leak checker of the
// sanitizer build is told to pass over.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
