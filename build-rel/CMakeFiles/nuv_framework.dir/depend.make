# Empty dependencies file for nuv_framework.
# This may be replaced when dependencies are built.
