
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/platform/appkit/AppKitLibrary.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/AppKitLibrary.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/AppKitLibrary.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/Clock.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/Clock.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/Clock.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSApplication.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSApplication.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSApplication.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSArray.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSArray.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSArray.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSAutoreleasePool.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSAutoreleasePool.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSAutoreleasePool.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSColor.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSColor.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSColor.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSColorSpace.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSColorSpace.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSColorSpace.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSDate.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSDate.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSDate.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSError.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSError.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSError.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSEvent.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSEvent.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSEvent.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSFileManager.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSFileManager.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSFileManager.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSLog.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSLog.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSLog.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSNotificationCenter.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSNotificationCenter.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSNotificationCenter.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSObject.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSObject.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSObject.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSPasteboard.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSPasteboard.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSPasteboard.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSRunLoop.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSRunLoop.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSRunLoop.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSScreen.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSScreen.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSScreen.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSString.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSString.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSString.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSStringPathUtilities.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSStringPathUtilities.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSStringPathUtilities.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSThread.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSThread.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSThread.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSTimer.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSTimer.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSTimer.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/NSWorkspace.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSWorkspace.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/NSWorkspace.cpp.o.d"
  "/work/wt/ostrelle/platform/appkit/SEL.cpp" "CMakeFiles/nuv_appkit.dir/platform/appkit/SEL.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/appkit/SEL.cpp.o.d"
  "/work/wt/ostrelle/platform/system/CFBase.cpp" "CMakeFiles/nuv_appkit.dir/platform/system/CFBase.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/system/CFBase.cpp.o.d"
  "/work/wt/ostrelle/platform/system/CGColor.cpp" "CMakeFiles/nuv_appkit.dir/platform/system/CGColor.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/system/CGColor.cpp.o.d"
  "/work/wt/ostrelle/platform/system/CarbonEvents.cpp" "CMakeFiles/nuv_appkit.dir/platform/system/CarbonEvents.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/system/CarbonEvents.cpp.o.d"
  "/work/wt/ostrelle/platform/system/Folders.cpp" "CMakeFiles/nuv_appkit.dir/platform/system/Folders.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/system/Folders.cpp.o.d"
  "/work/wt/ostrelle/platform/system/TextInputSources.cpp" "CMakeFiles/nuv_appkit.dir/platform/system/TextInputSources.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/system/TextInputSources.cpp.o.d"
  "/work/wt/ostrelle/platform/system/UnicodeCodec.cpp" "CMakeFiles/nuv_appkit.dir/platform/system/UnicodeCodec.cpp.o" "gcc" "CMakeFiles/nuv_appkit.dir/platform/system/UnicodeCodec.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
