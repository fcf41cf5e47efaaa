// Linked into every program of the sanitize build.

// The leak checker can misread the thread-local storage of libraries loaded late, such as Mesa's, and crash
// at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Mesa and the desktop's libraries keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libLLVM\nleak:libgallium\nleak:libGLX\nleak:libEGL\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
