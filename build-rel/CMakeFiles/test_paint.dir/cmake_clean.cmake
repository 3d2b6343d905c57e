file(REMOVE_RECURSE
  "CMakeFiles/test_paint.dir/tests/paint/ArtColorTest.cpp.o"
  "CMakeFiles/test_paint.dir/tests/paint/ArtColorTest.cpp.o.d"
  "CMakeFiles/test_paint.dir/tests/paint/ColorTest.cpp.o"
  "CMakeFiles/test_paint.dir/tests/paint/ColorTest.cpp.o.d"
  "CMakeFiles/test_paint.dir/tests/paint/GradientTest.cpp.o"
  "CMakeFiles/test_paint.dir/tests/paint/GradientTest.cpp.o.d"
  "CMakeFiles/test_paint.dir/tests/paint/PathStyleTest.cpp.o"
  "CMakeFiles/test_paint.dir/tests/paint/PathStyleTest.cpp.o.d"
  "CMakeFiles/test_paint.dir/tests/paint/PatternSymbolTest.cpp.o"
  "CMakeFiles/test_paint.dir/tests/paint/PatternSymbolTest.cpp.o.d"
  "test_paint"
  "test_paint.pdb"
  "test_paint[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_paint.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
