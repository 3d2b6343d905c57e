# Empty compiler generated dependencies file for test_datetime.
# This may be replaced when dependencies are built.
