file(REMOVE_RECURSE
  "CMakeFiles/Ostrelle.dir/app/About.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/About.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/app/Plugin.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/Plugin.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/app/PluginHooks.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/PluginHooks.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/app/kvBaseGlobals.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/kvBaseGlobals.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/app/kvBasePrefs.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/kvBasePrefs.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/app/kvGlobals.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/kvGlobals.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/app/kvPrefs.cpp.o"
  "CMakeFiles/Ostrelle.dir/app/kvPrefs.cpp.o.d"
  "CMakeFiles/Ostrelle.dir/framework/core/dispatch/PluginMain.cpp.o"
  "CMakeFiles/Ostrelle.dir/framework/core/dispatch/PluginMain.cpp.o.d"
  "Ostrelle.pdb"
  "Ostrelle.so"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/Ostrelle.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
