file(REMOVE_RECURSE
  "CMakeFiles/bench_suites.dir/bench/bench_suites/SharedHandle.cpp.o"
  "CMakeFiles/bench_suites.dir/bench/bench_suites/SharedHandle.cpp.o.d"
  "CMakeFiles/bench_suites.dir/bench/bench_suites/SuiteAcquisition.cpp.o"
  "CMakeFiles/bench_suites.dir/bench/bench_suites/SuiteAcquisition.cpp.o.d"
  "CMakeFiles/bench_suites.dir/bench/bench_suites/main.cpp.o"
  "CMakeFiles/bench_suites.dir/bench/bench_suites/main.cpp.o.d"
  "bench_suites"
  "bench_suites.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_suites.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
