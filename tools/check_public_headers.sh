#!/usr/bin/env bash
# Fails when a public framework header (framework/core/...) includes an implementation header
# (framework/Sources/...) or a private record (Int...Data.h), directly or through one of the
# private helper headers of framework/core. A plug-in author reads the public headers to learn a
# class; the implementation layer stays behind the .cpp files.
#
# Private, and so free to include anything: Int*.h, *Conversions.h, and a helper header X.h that
# defines the class __X but no class X. A public header may keep an include it truly needs (a base
# class, a member by value) when the include line ends with a // comment saying why.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A leak_cache

is_private() {
    local f=$1 base stem
    base=$(basename "$f")
    stem=${base%.h}
    case $base in
    Int*.h | *Conversions.h) return 0 ;;
    esac
    grep -Eq "^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_:]*::)?__${stem}\b" "$f" &&
        ! grep -Eq "^[[:space:]]*(class|struct)[[:space:]]+${stem}[[:space:]]*(final)?[[:space:]]*[:{]" "$f"
}

is_implementation() {
    case $1 in
    framework/Sources/* | */Int*Data.h) return 0 ;;
    esac
    return 1
}

# The quoted includes of a header, one "line<TAB>target<TAB>commented" a line.
includes_of() {
    awk '/^[ \t]*#[ \t]*include[ \t]*"/ {
        s = $0; sub(/^[^"]*"/, "", s)
        target = s; sub(/".*/, "", target)
        rest = s; sub(/^[^"]*"/, "", rest)
        print FNR "\t" target "\t" (rest ~ /\/\/[ \t]*[^ \t]/ ? "yes" : "no")
    }' "$1"
}

# The implementation header a private core header brings in, itself or through other private core
# headers; empty when none.
leak_of() {
    local f=$1
    if [[ -n ${leak_cache[$f]+x} ]]; then
        printf '%s' "${leak_cache[$f]}"
        return
    fi
    leak_cache[$f]=""
    local line target commented found=""
    while IFS=$'\t' read -r line target commented; do
        if is_implementation "$target"; then
            found=$target
        elif [[ $target == framework/core/*.h && -f $target ]] && is_private "$target"; then
            found=$(leak_of "$target")
        fi
        [[ -n $found ]] && break
    done < <(includes_of "$f")
    leak_cache[$f]=$found
    printf '%s' "$found"
}

failures=0
while IFS= read -r header; do
    is_private "$header" && continue
    while IFS=$'\t' read -r line target commented; do
        [[ $commented == yes ]] && continue
        if is_implementation "$target"; then
            kind="implementation header"
            [[ $target == framework/Sources/* ]] || kind="private record"
            echo "$header:$line: public header includes $kind $target" >&2
            failures=$((failures + 1))
        elif [[ $target == framework/core/*.h && -f $target ]] && is_private "$target"; then
            leak=$(leak_of "$target")
            if [[ -n $leak ]]; then
                echo "$header:$line: public header includes $target, which brings in $leak" >&2
                failures=$((failures + 1))
            fi
        fi
    done < <(includes_of "$header")
done < <(find framework/core -name '*.h' | sort)

if ((failures > 0)); then
    echo "check_public_headers: $failures include(s) of the implementation layer in public headers;" \
        "forward-declare and include in the .cpp, or say why on the include line" >&2
    exit 1
fi
echo "check_public_headers: public headers include no implementation headers"
