# Empty dependencies file for nuv_appkit.
# This may be replaced when dependencies are built.
