CMakeFiles/nuv_framework.dir/framework/geo/Point.cpp.o: \
 /work/wt/ostrelle/framework/geo/Point.cpp /usr/include/stdc-predef.h \
 /work/wt/ostrelle/framework/geo/Point.h
