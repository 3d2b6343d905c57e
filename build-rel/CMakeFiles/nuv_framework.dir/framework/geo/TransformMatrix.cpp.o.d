CMakeFiles/nuv_framework.dir/framework/geo/TransformMatrix.cpp.o: \
 /work/wt/ostrelle/framework/geo/TransformMatrix.cpp \
 /usr/include/stdc-predef.h \
 /work/wt/ostrelle/framework/geo/TransformMatrix.h \
 /work/wt/ostrelle/framework/geo/Angle.h \
 /work/wt/ostrelle/framework/utils/Numeric.h
