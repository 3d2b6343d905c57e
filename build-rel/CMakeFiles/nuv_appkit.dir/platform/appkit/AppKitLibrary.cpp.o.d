CMakeFiles/nuv_appkit.dir/platform/appkit/AppKitLibrary.cpp.o: \
 /work/wt/ostrelle/platform/appkit/AppKitLibrary.cpp \
 /usr/include/stdc-predef.h
