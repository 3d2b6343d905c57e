file(REMOVE_RECURSE
  "CMakeFiles/test_prefs.dir/tests/prefs/FontPrefsTest.cpp.o"
  "CMakeFiles/test_prefs.dir/tests/prefs/FontPrefsTest.cpp.o.d"
  "CMakeFiles/test_prefs.dir/tests/prefs/GeometryPrefsTest.cpp.o"
  "CMakeFiles/test_prefs.dir/tests/prefs/GeometryPrefsTest.cpp.o.d"
  "CMakeFiles/test_prefs.dir/tests/prefs/PersistentValuesTest.cpp.o"
  "CMakeFiles/test_prefs.dir/tests/prefs/PersistentValuesTest.cpp.o.d"
  "CMakeFiles/test_prefs.dir/tests/prefs/PrefDataTest.cpp.o"
  "CMakeFiles/test_prefs.dir/tests/prefs/PrefDataTest.cpp.o.d"
  "CMakeFiles/test_prefs.dir/tests/prefs/PreferencesFileTest.cpp.o"
  "CMakeFiles/test_prefs.dir/tests/prefs/PreferencesFileTest.cpp.o.d"
  "test_prefs"
  "test_prefs.pdb"
  "test_prefs[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_prefs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
