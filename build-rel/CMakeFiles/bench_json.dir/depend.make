# Empty dependencies file for bench_json.
# This may be replaced when dependencies are built.
