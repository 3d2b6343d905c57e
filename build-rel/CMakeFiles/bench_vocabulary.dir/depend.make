# Empty dependencies file for bench_vocabulary.
# This may be replaced when dependencies are built.
