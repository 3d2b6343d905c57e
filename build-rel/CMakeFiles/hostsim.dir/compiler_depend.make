# Empty compiler generated dependencies file for hostsim.
# This may be replaced when dependencies are built.
