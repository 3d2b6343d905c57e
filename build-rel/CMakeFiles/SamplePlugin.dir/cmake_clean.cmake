file(REMOVE_RECURSE
  "CMakeFiles/SamplePlugin.dir/framework/core/dispatch/PluginMain.cpp.o"
  "CMakeFiles/SamplePlugin.dir/framework/core/dispatch/PluginMain.cpp.o.d"
  "CMakeFiles/SamplePlugin.dir/tools/sampleplugin/SamplePlugin.cpp.o"
  "CMakeFiles/SamplePlugin.dir/tools/sampleplugin/SamplePlugin.cpp.o.d"
  "SamplePlugin.pdb"
  "SamplePlugin.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/SamplePlugin.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
