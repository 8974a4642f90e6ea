// Linked into the sanitized programs only. The leak checker can tell the graphics driver's allocations from ours only
// while the driver is still loaded, so nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
