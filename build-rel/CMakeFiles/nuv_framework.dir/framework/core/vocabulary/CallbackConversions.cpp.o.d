CMakeFiles/nuv_framework.dir/framework/core/vocabulary/CallbackConversions.cpp.o: \
 /work/wt/ostrelle/framework/core/vocabulary/CallbackConversions.cpp \
 /usr/include/stdc-predef.h \
 /work/wt/ostrelle/framework/core/vocabulary/CallbackConversions.h \
 /work/wt/ostrelle/framework/core/foundation/Callback.h \
 /work/wt/ostrelle/framework/utils/Callback.h
