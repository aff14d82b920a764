// SDL's X11 video start asks D-Bus about the desktop, and libdbus keeps a
// buffer for the life of the process that the leak checker cannot see from
// any root. That one is the system's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
