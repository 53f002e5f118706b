#!/usr/bin/env bash
# Checks what a reader of the README relies on: the two set-up commands and
# nothing else under "Set-up"; no benchmark table in the README, whose "Speed"
# paragraph links to docs/benchmarks.md, which holds them; and menu-entry steps
# that work on a fresh account and name both places an install puts the entry.
#
#   readme_test.sh REPOSITORY
set -euo pipefail

readme="$1/README.md"
benchmarks="$1/docs/benchmarks.md"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The indented command lines of one "## " section.
commands() { awk -v s="## $1" '$0 == s {on = 1; next} /^## / {on = 0} on && /^    [^ ]/ {sub(/^    /, ""); print}' "$readme"; }

[ "$(commands Set-up)" = $'./setup.sh run\n./setup.sh test' ] \
  || fail "Set-up does not hold exactly the run and test commands: $(commands Set-up | tr '\n' ';')"

! grep -q '^|' "$readme" || fail "the README holds a table: $(grep -m1 '^|' "$readme")"
grep -q '^## Speed$' "$readme" || fail "the README has no Speed section"
awk '/^## Speed$/ {on = 1; next} /^## / {on = 0} on' "$readme" | grep -q '](docs/benchmarks.md)' \
  || fail "the Speed section does not link to docs/benchmarks.md"
grep -q '^| whole pass, LOAD THIS SAVE to DELETE |' "$benchmarks" \
  || fail "docs/benchmarks.md lacks the player's first pass"

steps="$(awk '/^### Start it in the game/ {on = 1; next} /^##/ {on = 0} on && /^    [^ ]/' "$readme")"
# The number of the first step line that matches, or nothing.
step() { awk -v re="$1" '$0 ~ re {print NR; exit}' <<<"$steps"; }
mkdir_line="$(step 'mkdir -p ~/[.]local/share/applications$')"
cp_line="$(step '^ *cp .* ~/[.]local/share/applications/$')"
[ -n "$cp_line" ] || fail "no step copies the menu entry"
[ -n "$mkdir_line" ] && [ "$mkdir_line" -lt "$cp_line" ] \
  || fail "the menu-entry steps do not make ~/.local/share/applications before copying into it"
grep -q '/usr/local/share/applications' "$readme" \
  || fail "the README does not say where an install under /usr/local puts the menu entry"
echo "README test passed"
