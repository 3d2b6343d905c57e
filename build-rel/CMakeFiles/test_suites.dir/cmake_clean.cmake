file(REMOVE_RECURSE
  "CMakeFiles/test_suites.dir/tests/suites/SamplePluginModuleTest.cpp.o"
  "CMakeFiles/test_suites.dir/tests/suites/SamplePluginModuleTest.cpp.o.d"
  "CMakeFiles/test_suites.dir/tests/suites/SuiteCatalogueTest.cpp.o"
  "CMakeFiles/test_suites.dir/tests/suites/SuiteCatalogueTest.cpp.o.d"
  "CMakeFiles/test_suites.dir/tests/suites/SuiteHolderTest.cpp.o"
  "CMakeFiles/test_suites.dir/tests/suites/SuiteHolderTest.cpp.o.d"
  "test_suites"
  "test_suites.pdb"
  "test_suites[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_suites.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
