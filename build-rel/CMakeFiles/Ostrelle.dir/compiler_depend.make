# Empty compiler generated dependencies file for Ostrelle.
# This may be replaced when dependencies are built.
