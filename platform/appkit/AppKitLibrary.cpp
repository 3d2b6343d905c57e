// The headless AppKit stand-in is one shared library, so that the host program and every
// plug-in module it loads see the same application object, run loop and clock.
extern "C" int nuv_appkit_version() { return 1; }
