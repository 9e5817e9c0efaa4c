/// Debian's Qt is not instrumented, so ThreadSanitizer cannot see the locks between its painting threads.
/// This leaves out only the allocations that Qt itself makes; all of our own code is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\n";
}
