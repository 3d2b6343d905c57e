# Empty compiler generated dependencies file for bench_locking.
# This may be replaced when dependencies are built.
