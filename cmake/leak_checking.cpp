// Linked into every program that is built with AddressSanitizer, to keep the system's libraries out
// of its leak reports.

/// The graphics driver keeps some memory in its statics. If it were unloaded before the program
/// ends, that memory would be reported as leaked, by code that no longer has a name.
extern "C" int dlclose(void*) { return 0; }

/// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// With g++ 12 the sanitizer guesses the extent of a loaded library's thread-local memory from its
/// address, and the leak check crashes when the guess is wrong. That memory is found without it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
