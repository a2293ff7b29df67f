// Linked into every program that runs the client under the sanitizers: the tests, the driver, the monkey, the bench
// and the desktop program itself.

// The graphics driver and D-Bus keep a few allocations for good. While their libraries stay loaded the leak check can
// see who holds them; once unloaded, they would pass for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }
