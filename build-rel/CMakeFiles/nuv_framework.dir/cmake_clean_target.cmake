file(REMOVE_RECURSE
  "libnuv_framework.a"
)
