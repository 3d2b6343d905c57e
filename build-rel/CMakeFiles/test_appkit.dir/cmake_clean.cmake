file(REMOVE_RECURSE
  "CMakeFiles/test_appkit.dir/app/About.cpp.o"
  "CMakeFiles/test_appkit.dir/app/About.cpp.o.d"
  "CMakeFiles/test_appkit.dir/app/Plugin.cpp.o"
  "CMakeFiles/test_appkit.dir/app/Plugin.cpp.o.d"
  "CMakeFiles/test_appkit.dir/app/PluginHooks.cpp.o"
  "CMakeFiles/test_appkit.dir/app/PluginHooks.cpp.o.d"
  "CMakeFiles/test_appkit.dir/app/kvBaseGlobals.cpp.o"
  "CMakeFiles/test_appkit.dir/app/kvBaseGlobals.cpp.o.d"
  "CMakeFiles/test_appkit.dir/app/kvBasePrefs.cpp.o"
  "CMakeFiles/test_appkit.dir/app/kvBasePrefs.cpp.o.d"
  "CMakeFiles/test_appkit.dir/app/kvGlobals.cpp.o"
  "CMakeFiles/test_appkit.dir/app/kvGlobals.cpp.o.d"
  "CMakeFiles/test_appkit.dir/app/kvPrefs.cpp.o"
  "CMakeFiles/test_appkit.dir/app/kvPrefs.cpp.o.d"
  "CMakeFiles/test_appkit.dir/tests/appkit/PlatformObjectsTest.cpp.o"
  "CMakeFiles/test_appkit.dir/tests/appkit/PlatformObjectsTest.cpp.o.d"
  "CMakeFiles/test_appkit.dir/tests/appkit/RunLoopTest.cpp.o"
  "CMakeFiles/test_appkit.dir/tests/appkit/RunLoopTest.cpp.o.d"
  "test_appkit"
  "test_appkit.pdb"
  "test_appkit[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_appkit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
