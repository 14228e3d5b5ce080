/// Read by the leak checker. Fontconfig keeps its configuration behind offsets, which the checker cannot follow.
/// The D-Bus library, which Qt loads for a real window, never frees a buffer of its own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
