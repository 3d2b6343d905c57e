CMakeFiles/nuv_framework.dir/framework/Sources/geometry/nuvpluginRect.cpp.o: \
 /work/wt/ostrelle/framework/Sources/geometry/nuvpluginRect.cpp \
 /usr/include/stdc-predef.h \
 /work/wt/ostrelle/framework/Sources/geometry/nuvpluginRect.h \
 /work/wt/ostrelle/framework/Sources/geometry/nuvpluginPoint.h \
 /work/wt/ostrelle/framework/geo/Point.h \
 /work/wt/ostrelle/platform/appkit/CGGeometry.h \
 /work/wt/ostrelle/platform/sdk/ADMTypes.h /usr/include/c++/12/cstddef \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++config.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/os_defines.h \
 /usr/include/features.h /usr/include/features-time64.h \
 /usr/include/x86_64-linux-gnu/bits/wordsize.h \
 /usr/include/x86_64-linux-gnu/bits/timesize.h \
 /usr/include/x86_64-linux-gnu/sys/cdefs.h \
 /usr/include/x86_64-linux-gnu/bits/long-double.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs-64.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/cpu_defines.h \
 /usr/include/c++/12/pstl/pstl_config.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h \
 /work/wt/ostrelle/platform/sdk/SPTypes.h /usr/include/c++/12/cstdint \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdint.h /usr/include/stdint.h \
 /usr/include/x86_64-linux-gnu/bits/libc-header-start.h \
 /usr/include/x86_64-linux-gnu/bits/types.h \
 /usr/include/x86_64-linux-gnu/bits/typesizes.h \
 /usr/include/x86_64-linux-gnu/bits/time64.h \
 /usr/include/x86_64-linux-gnu/bits/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-intn.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-uintn.h \
 /work/wt/ostrelle/platform/sdk/AITypes.h \
 /work/wt/ostrelle/framework/Sources/geometry/nuvpluginSize.h \
 /work/wt/ostrelle/framework/geo/Size.h \
 /work/wt/ostrelle/framework/geo/Angle.h \
 /work/wt/ostrelle/framework/geo/Rect.h
