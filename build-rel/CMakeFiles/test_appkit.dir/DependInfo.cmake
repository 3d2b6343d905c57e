
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/app/About.cpp" "CMakeFiles/test_appkit.dir/app/About.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/About.cpp.o.d"
  "/work/wt/ostrelle/app/Plugin.cpp" "CMakeFiles/test_appkit.dir/app/Plugin.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/Plugin.cpp.o.d"
  "/work/wt/ostrelle/app/PluginHooks.cpp" "CMakeFiles/test_appkit.dir/app/PluginHooks.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/PluginHooks.cpp.o.d"
  "/work/wt/ostrelle/app/kvBaseGlobals.cpp" "CMakeFiles/test_appkit.dir/app/kvBaseGlobals.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/kvBaseGlobals.cpp.o.d"
  "/work/wt/ostrelle/app/kvBasePrefs.cpp" "CMakeFiles/test_appkit.dir/app/kvBasePrefs.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/kvBasePrefs.cpp.o.d"
  "/work/wt/ostrelle/app/kvGlobals.cpp" "CMakeFiles/test_appkit.dir/app/kvGlobals.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/kvGlobals.cpp.o.d"
  "/work/wt/ostrelle/app/kvPrefs.cpp" "CMakeFiles/test_appkit.dir/app/kvPrefs.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/app/kvPrefs.cpp.o.d"
  "/work/wt/ostrelle/tests/appkit/PlatformObjectsTest.cpp" "CMakeFiles/test_appkit.dir/tests/appkit/PlatformObjectsTest.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/tests/appkit/PlatformObjectsTest.cpp.o.d"
  "/work/wt/ostrelle/tests/appkit/RunLoopTest.cpp" "CMakeFiles/test_appkit.dir/tests/appkit/RunLoopTest.cpp.o" "gcc" "CMakeFiles/test_appkit.dir/tests/appkit/RunLoopTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
