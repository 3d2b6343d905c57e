#!/usr/bin/env bash
# Fails when the framework or a plug-in calls a host function that makes art anywhere but in
# framework/core/art/IntArtMade.cpp. What the host makes may sit at the value of art it freed
# behind the framework; that file ends whatever is still held there as each call returns, so
# every such call goes through it. A line that calls another suite's function of the same name
# says so with a trailing "// not art".
set -euo pipefail
cd "$(dirname "$0")/.."

# By suite: art, text frames, symbols, patterns, expand, placed art, masks, layers, documents.
makers='NewArt|DuplicateArt|NewPointText|PlaceSymbolInstance|NewSymbolPattern|SetSymbolPatternArt|SetPattern'
makers+='|Expand|ExecPlaceRequest|CreateMask|Copy|InsertLayer|New|Open'
door=framework/core/art/IntArtMade.cpp

found=$(grep -rnE --include='*.cpp' --include='*.h' "(->|\.)[[:space:]]*($makers)[[:space:]]*\(|&[A-Za-z_]*Suite::($makers)\b" \
    framework app tools/sampleplugin | grep -v "^$door:" | grep -vE '//[[:space:]]*not art[[:space:]]*$' || true)
if [[ -n $found ]]; then
    echo "$found" >&2
    echo "check_art_doors: host calls that make art outside $door; add one there and call it" >&2
    exit 1
fi
echo "check_art_doors: every host call that makes art goes through $door"
