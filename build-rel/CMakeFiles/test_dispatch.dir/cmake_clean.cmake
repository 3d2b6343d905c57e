file(REMOVE_RECURSE
  "CMakeFiles/test_dispatch.dir/tests/dispatch/DispatcherTest.cpp.o"
  "CMakeFiles/test_dispatch.dir/tests/dispatch/DispatcherTest.cpp.o.d"
  "CMakeFiles/test_dispatch.dir/tests/dispatch/LifecycleTest.cpp.o"
  "CMakeFiles/test_dispatch.dir/tests/dispatch/LifecycleTest.cpp.o.d"
  "CMakeFiles/test_dispatch.dir/tests/dispatch/TestApplication.cpp.o"
  "CMakeFiles/test_dispatch.dir/tests/dispatch/TestApplication.cpp.o.d"
  "test_dispatch"
  "test_dispatch.pdb"
  "test_dispatch[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_dispatch.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
