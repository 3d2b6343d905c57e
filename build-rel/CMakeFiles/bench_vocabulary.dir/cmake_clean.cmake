file(REMOVE_RECURSE
  "CMakeFiles/bench_vocabulary.dir/bench/bench_vocabulary.cpp.o"
  "CMakeFiles/bench_vocabulary.dir/bench/bench_vocabulary.cpp.o.d"
  "bench_vocabulary"
  "bench_vocabulary.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_vocabulary.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
