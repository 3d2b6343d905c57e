#!/usr/bin/env bash
# Fails when a file of the simulated host keeps state that the program builds before main or
# destroys at exit: a namespace-scope object made by code, or a static with a destructor. A host
# may be made or destroyed at any point of a program, a global's constructor or destructor
# included, so such state could be reached before it is made or after it is gone, depending only
# on the order the linker put the files in. Keep it in a HostState (platform/host/HostState.h), or
# in a function's static pointer made with new.
# Reads the compiled archive: usage check_host_statics.sh BUILD_DIR (a build's libnuv_host.a).
set -euo pipefail
archive=${1:?usage: check_host_statics.sh BUILD_DIR}/libnuv_host.a
[[ -f $archive ]] || { echo "check_host_statics: no $archive" >&2; exit 1; }

# Per file of the archive, the relocations of each function: a file's start-up function may only
# set up the standard streams (which are made and kept in any order by design); no other function
# may register a destructor to run at exit.
found=$(objdump -dr --no-show-raw-insn "$archive" | awk '
    /^[^ \t].*:[ \t]+file format/ { file = $1; sub(/:$/, "", file); ++files; next }
    /^[0-9a-f]+ <.*>:$/ { fn = $2; gsub(/[<>:]/, "", fn); next }
    $2 ~ /^R_/ {
        ++relocations
        target = $3; sub(/[-+]0x[0-9a-f]+$/, "", target)
        if (fn ~ /^_GLOBAL__sub_I/) {
            if (target !~ /^(_ZNSt8ios_base4Init[CD][12]Ev|__cxa_atexit|__dso_handle|\..*)$/)
                print file ": made before main: " target
        } else if (target == "__cxa_atexit") {
            print file ": destroyed at exit: a static in " fn
        }
    }
    END { if (!files || !relocations) print "nothing read: no files or no relocations in the archive" }' | sort -u | c++filt)
if [[ -n $found ]]; then
    echo "$found" >&2
    echo "check_host_statics: host state made before main or destroyed at exit; keep it in a HostState" \
         "or a function's static pointer made with new" >&2
    exit 1
fi
echo "check_host_statics: the host keeps no state made before main or destroyed at exit"
