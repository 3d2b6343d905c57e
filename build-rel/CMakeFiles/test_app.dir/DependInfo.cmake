
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/app/About.cpp" "CMakeFiles/test_app.dir/app/About.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/About.cpp.o.d"
  "/work/wt/ostrelle/app/Plugin.cpp" "CMakeFiles/test_app.dir/app/Plugin.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/Plugin.cpp.o.d"
  "/work/wt/ostrelle/app/PluginHooks.cpp" "CMakeFiles/test_app.dir/app/PluginHooks.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/PluginHooks.cpp.o.d"
  "/work/wt/ostrelle/app/kvBaseGlobals.cpp" "CMakeFiles/test_app.dir/app/kvBaseGlobals.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/kvBaseGlobals.cpp.o.d"
  "/work/wt/ostrelle/app/kvBasePrefs.cpp" "CMakeFiles/test_app.dir/app/kvBasePrefs.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/kvBasePrefs.cpp.o.d"
  "/work/wt/ostrelle/app/kvGlobals.cpp" "CMakeFiles/test_app.dir/app/kvGlobals.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/kvGlobals.cpp.o.d"
  "/work/wt/ostrelle/app/kvPrefs.cpp" "CMakeFiles/test_app.dir/app/kvPrefs.cpp.o" "gcc" "CMakeFiles/test_app.dir/app/kvPrefs.cpp.o.d"
  "/work/wt/ostrelle/tests/app/AppFixture.cpp" "CMakeFiles/test_app.dir/tests/app/AppFixture.cpp.o" "gcc" "CMakeFiles/test_app.dir/tests/app/AppFixture.cpp.o.d"
  "/work/wt/ostrelle/tests/app/LockFaultsTest.cpp" "CMakeFiles/test_app.dir/tests/app/LockFaultsTest.cpp.o" "gcc" "CMakeFiles/test_app.dir/tests/app/LockFaultsTest.cpp.o.d"
  "/work/wt/ostrelle/tests/app/LockFileFuzzReplayTest.cpp" "CMakeFiles/test_app.dir/tests/app/LockFileFuzzReplayTest.cpp.o" "gcc" "CMakeFiles/test_app.dir/tests/app/LockFileFuzzReplayTest.cpp.o.d"
  "/work/wt/ostrelle/tests/app/LockFileTest.cpp" "CMakeFiles/test_app.dir/tests/app/LockFileTest.cpp.o" "gcc" "CMakeFiles/test_app.dir/tests/app/LockFileTest.cpp.o.d"
  "/work/wt/ostrelle/tests/app/LockLineTest.cpp" "CMakeFiles/test_app.dir/tests/app/LockLineTest.cpp.o" "gcc" "CMakeFiles/test_app.dir/tests/app/LockLineTest.cpp.o.d"
  "/work/wt/ostrelle/tests/app/PrefsTest.cpp" "CMakeFiles/test_app.dir/tests/app/PrefsTest.cpp.o" "gcc" "CMakeFiles/test_app.dir/tests/app/PrefsTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
