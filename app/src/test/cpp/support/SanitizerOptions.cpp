// What the sanitizers must know about a process that holds a JVM. Nothing calls these in other builds.

#pragma GCC visibility push(default)
extern "C" {

// The JVM makes and handles faults of its own.
const char* __asan_default_options() { return "handle_segv=0"; }

// A suppression matches any frame of a stack, and the JVM is below each of our callbacks. It does not
// hide their leaks as long as only the allocator's own caller is kept, hence the context of two frames.
const char* __lsan_default_options() { return "malloc_context_size=2:print_suppressions=0"; }
const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:libnio.so\n";
}
}
#pragma GCC visibility pop
