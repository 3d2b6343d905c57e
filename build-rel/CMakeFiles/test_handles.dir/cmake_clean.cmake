file(REMOVE_RECURSE
  "CMakeFiles/test_handles.dir/tests/handles/ContainerIDTest.cpp.o"
  "CMakeFiles/test_handles.dir/tests/handles/ContainerIDTest.cpp.o.d"
  "CMakeFiles/test_handles.dir/tests/handles/InternedTest.cpp.o"
  "CMakeFiles/test_handles.dir/tests/handles/InternedTest.cpp.o.d"
  "CMakeFiles/test_handles.dir/tests/handles/SharedHandleTest.cpp.o"
  "CMakeFiles/test_handles.dir/tests/handles/SharedHandleTest.cpp.o.d"
  "CMakeFiles/test_handles.dir/tests/handles/ValueShapesTest.cpp.o"
  "CMakeFiles/test_handles.dir/tests/handles/ValueShapesTest.cpp.o.d"
  "test_handles"
  "test_handles.pdb"
  "test_handles[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_handles.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
