CMakeFiles/nuv_framework.dir/framework/core/geometry/Angle.cpp.o: \
 /work/wt/ostrelle/framework/core/geometry/Angle.cpp \
 /usr/include/stdc-predef.h \
 /work/wt/ostrelle/framework/core/geometry/Angle.h \
 /work/wt/ostrelle/framework/geo/Angle.h
