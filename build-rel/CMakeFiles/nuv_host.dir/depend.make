# Empty dependencies file for nuv_host.
# This may be replaced when dependencies are built.
