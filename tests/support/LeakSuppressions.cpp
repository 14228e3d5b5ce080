/// Read by the leak checker. Fontconfig keeps its configuration behind offsets, which the checker cannot follow.
/// The D-Bus library, which Qt loads for a real window, never frees a buffer of its own, and GLib, whose main
/// context Qt's event loop uses, keeps a few blocks of its own to the end of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
