file(REMOVE_RECURSE
  "CMakeFiles/test_foundation.dir/tests/foundation/CocoaCallbackTest.cpp.o"
  "CMakeFiles/test_foundation.dir/tests/foundation/CocoaCallbackTest.cpp.o.d"
  "CMakeFiles/test_foundation.dir/tests/foundation/LocalizerTest.cpp.o"
  "CMakeFiles/test_foundation.dir/tests/foundation/LocalizerTest.cpp.o.d"
  "CMakeFiles/test_foundation.dir/tests/foundation/PlatformTest.cpp.o"
  "CMakeFiles/test_foundation.dir/tests/foundation/PlatformTest.cpp.o.d"
  "test_foundation"
  "test_foundation.pdb"
  "test_foundation[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_foundation.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
