file(REMOVE_RECURSE
  "CMakeFiles/hostsim.dir/tools/hostsim/main.cpp.o"
  "CMakeFiles/hostsim.dir/tools/hostsim/main.cpp.o.d"
  "hostsim"
  "hostsim.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/hostsim.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
