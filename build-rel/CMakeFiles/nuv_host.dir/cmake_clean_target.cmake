file(REMOVE_RECURSE
  "libnuv_host.a"
)
