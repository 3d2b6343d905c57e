file(REMOVE_RECURSE
  "CMakeFiles/test_strings.dir/tests/strings/NSStringTest.cpp.o"
  "CMakeFiles/test_strings.dir/tests/strings/NSStringTest.cpp.o.d"
  "CMakeFiles/test_strings.dir/tests/strings/StringHelpersTest.cpp.o"
  "CMakeFiles/test_strings.dir/tests/strings/StringHelpersTest.cpp.o.d"
  "CMakeFiles/test_strings.dir/tests/strings/UnicodeStringTest.cpp.o"
  "CMakeFiles/test_strings.dir/tests/strings/UnicodeStringTest.cpp.o.d"
  "test_strings"
  "test_strings.pdb"
  "test_strings[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_strings.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
