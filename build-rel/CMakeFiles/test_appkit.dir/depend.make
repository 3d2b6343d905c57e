# Empty dependencies file for test_appkit.
# This may be replaced when dependencies are built.
