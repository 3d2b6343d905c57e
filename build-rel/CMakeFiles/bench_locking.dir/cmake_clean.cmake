file(REMOVE_RECURSE
  "CMakeFiles/bench_locking.dir/bench/bench_locking.cpp.o"
  "CMakeFiles/bench_locking.dir/bench/bench_locking.cpp.o.d"
  "bench_locking"
  "bench_locking.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_locking.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
