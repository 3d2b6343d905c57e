# Empty compiler generated dependencies file for test_paint.
# This may be replaced when dependencies are built.
