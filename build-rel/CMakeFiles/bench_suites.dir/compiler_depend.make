# Empty compiler generated dependencies file for bench_suites.
# This may be replaced when dependencies are built.
