# Empty compiler generated dependencies file for SamplePlugin.
# This may be replaced when dependencies are built.
