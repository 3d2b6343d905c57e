CMakeFiles/nuv_framework.dir/framework/core/vocabulary/PinPointConversions.cpp.o: \
 /work/wt/ostrelle/framework/core/vocabulary/PinPointConversions.cpp \
 /usr/include/stdc-predef.h \
 /work/wt/ostrelle/framework/core/vocabulary/PinPointConversions.h \
 /work/wt/ostrelle/framework/Sources/geometry/nuvpluginBoundsPinPointType.h \
 /work/wt/ostrelle/framework/core/geometry/BoundsPinPointType.h
