# Empty dependencies file for test_strings.
# This may be replaced when dependencies are built.
