file(REMOVE_RECURSE
  "CMakeFiles/test_app.dir/app/About.cpp.o"
  "CMakeFiles/test_app.dir/app/About.cpp.o.d"
  "CMakeFiles/test_app.dir/app/Plugin.cpp.o"
  "CMakeFiles/test_app.dir/app/Plugin.cpp.o.d"
  "CMakeFiles/test_app.dir/app/PluginHooks.cpp.o"
  "CMakeFiles/test_app.dir/app/PluginHooks.cpp.o.d"
  "CMakeFiles/test_app.dir/app/kvBaseGlobals.cpp.o"
  "CMakeFiles/test_app.dir/app/kvBaseGlobals.cpp.o.d"
  "CMakeFiles/test_app.dir/app/kvBasePrefs.cpp.o"
  "CMakeFiles/test_app.dir/app/kvBasePrefs.cpp.o.d"
  "CMakeFiles/test_app.dir/app/kvGlobals.cpp.o"
  "CMakeFiles/test_app.dir/app/kvGlobals.cpp.o.d"
  "CMakeFiles/test_app.dir/app/kvPrefs.cpp.o"
  "CMakeFiles/test_app.dir/app/kvPrefs.cpp.o.d"
  "CMakeFiles/test_app.dir/tests/app/AppFixture.cpp.o"
  "CMakeFiles/test_app.dir/tests/app/AppFixture.cpp.o.d"
  "CMakeFiles/test_app.dir/tests/app/LockFaultsTest.cpp.o"
  "CMakeFiles/test_app.dir/tests/app/LockFaultsTest.cpp.o.d"
  "CMakeFiles/test_app.dir/tests/app/LockFileFuzzReplayTest.cpp.o"
  "CMakeFiles/test_app.dir/tests/app/LockFileFuzzReplayTest.cpp.o.d"
  "CMakeFiles/test_app.dir/tests/app/LockFileTest.cpp.o"
  "CMakeFiles/test_app.dir/tests/app/LockFileTest.cpp.o.d"
  "CMakeFiles/test_app.dir/tests/app/LockLineTest.cpp.o"
  "CMakeFiles/test_app.dir/tests/app/LockLineTest.cpp.o.d"
  "CMakeFiles/test_app.dir/tests/app/PrefsTest.cpp.o"
  "CMakeFiles/test_app.dir/tests/app/PrefsTest.cpp.o.d"
  "test_app"
  "test_app.pdb"
  "test_app[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
