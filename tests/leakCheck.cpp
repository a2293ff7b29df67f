// Linked into every program that is built with the sanitizers: the tests, the driver, the monkey, the bench, the
// stand-in server and the desktop program itself.

// The graphics driver and D-Bus keep a few allocations for good. While their libraries stay loaded the leak check can
// see who holds them; once unloaded, they would pass for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }

// The sanitizers' runtime of this compiler still serves loaders older than any that it runs on. Following the loader's
// lookups of the thread-local blocks that libraries loaded at run time get from the heap, it takes a block that starts
// 16 bytes into a page for one with a header in front, and reads the two words there (the allocator's own header) as
// the block's place and length: the leak check at the exit then reads that range and comes down. It is told not to
// follow those lookups. The check still scans every thread's stack, registers and static thread-local room.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
