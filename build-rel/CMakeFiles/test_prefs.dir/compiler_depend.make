# Empty compiler generated dependencies file for test_prefs.
# This may be replaced when dependencies are built.
