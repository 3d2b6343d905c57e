# Empty compiler generated dependencies file for bench_dispatch.
# This may be replaced when dependencies are built.
