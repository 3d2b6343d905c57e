file(REMOVE_RECURSE
  "CMakeFiles/test_json.dir/tests/json/ConformanceTest.cpp.o"
  "CMakeFiles/test_json.dir/tests/json/ConformanceTest.cpp.o.d"
  "CMakeFiles/test_json.dir/tests/json/FuzzReplayTest.cpp.o"
  "CMakeFiles/test_json.dir/tests/json/FuzzReplayTest.cpp.o.d"
  "CMakeFiles/test_json.dir/tests/json/JsonTextTest.cpp.o"
  "CMakeFiles/test_json.dir/tests/json/JsonTextTest.cpp.o.d"
  "CMakeFiles/test_json.dir/tests/json/NodeTest.cpp.o"
  "CMakeFiles/test_json.dir/tests/json/NodeTest.cpp.o.d"
  "test_json"
  "test_json.pdb"
  "test_json[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_json.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
