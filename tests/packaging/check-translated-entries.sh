#!/usr/bin/env bash
# The desktop entry and the metainfo in every language the game speaks: the entry's
# GenericName, Comment and Keywords, and the metainfo's summary, each paragraph of its
# description, each given for the language and unlike the English.
#
# Usage: check-translated-entries.sh DESKTOP_FILE METAINFO_FILE LANGUAGE...
set -euo pipefail

if [[ $# -lt 3 ]]; then
    echo "usage: $0 DESKTOP_FILE METAINFO_FILE LANGUAGE..." >&2
    exit 2
fi
desktop=$1
metainfo=$2
shift 2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v xmllint >/dev/null || fail "expected xmllint on PATH (libxml2-utils, scripts/install-deps)"

entry() { sed -n "s/^$(printf '%s' "$1" | sed 's/[][]/\\&/g')=//p" "$desktop" | head -n1; }
xpath() { xmllint --xpath "$1" "$metainfo"; }

paragraphs=$(xpath 'count(/component/description/p[not(@xml:lang)])')
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        translated=$(entry "$key[$language]")
        [[ -n $translated ]] || fail "expected $key[$language] in $desktop"
        [[ $translated != "$(entry "$key")" ]] ||
            fail "expected $key[$language] in $desktop to differ from the English"
    done
    summary=$(xpath "string(/component/summary[@xml:lang='$language'])")
    [[ -n $summary && $summary != "$(xpath 'string(/component/summary[not(@xml:lang)])')" ]] ||
        fail "expected a $language summary in $metainfo"
    count=$(xpath "count(/component/description/p[@xml:lang='$language'])")
    ((count == paragraphs)) ||
        fail "expected $paragraphs $language paragraphs in $metainfo's description, found $count"
    [[ -n $(xpath "string(/component/languages/lang[.='$language'])") ]] ||
        fail "expected $language among $metainfo's languages"
done
echo "PASS: the desktop entry and the metainfo in $*"
