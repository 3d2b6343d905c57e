file(REMOVE_RECURSE
  "CMakeFiles/bench_prefs.dir/bench/bench_prefs.cpp.o"
  "CMakeFiles/bench_prefs.dir/bench/bench_prefs.cpp.o.d"
  "bench_prefs"
  "bench_prefs.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_prefs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
