file(REMOVE_RECURSE
  "CMakeFiles/test_geometry.dir/tests/geometry/AngleTest.cpp.o"
  "CMakeFiles/test_geometry.dir/tests/geometry/AngleTest.cpp.o.d"
  "CMakeFiles/test_geometry.dir/tests/geometry/ArtboardTest.cpp.o"
  "CMakeFiles/test_geometry.dir/tests/geometry/ArtboardTest.cpp.o.d"
  "CMakeFiles/test_geometry.dir/tests/geometry/BezierTest.cpp.o"
  "CMakeFiles/test_geometry.dir/tests/geometry/BezierTest.cpp.o.d"
  "CMakeFiles/test_geometry.dir/tests/geometry/GeometryValuesTest.cpp.o"
  "CMakeFiles/test_geometry.dir/tests/geometry/GeometryValuesTest.cpp.o.d"
  "test_geometry"
  "test_geometry.pdb"
  "test_geometry[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_geometry.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
