#!/usr/bin/env bash
# Runs Debian's lintian on the package that the package test built: any error
# fails, and so does any of the tags below, which this package has been
# mended not to carry. Without lintian the test is skipped (exit status 77).
#
#   lintian_test.sh WORK_DIR
set -euo pipefail

work="$1"
mended=(no-copyright-file no-changelog bogus-mail-host package-section-games-but-contains-no-game
        extended-description-line-too-long no-manual-page)

if ! command -v lintian >/dev/null; then
  echo "SKIP: lintian is not installed (./setup.sh test installs it)"
  exit 77
fi
debs=("$work"/out/vaultmend_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $work/out (the package test builds it)" >&2; exit 1; }

status=0
report="$(lintian --fail-on none --display-info "${debs[0]}" 2>&1)" || status=$?
echo "$report"
[ "$status" -eq 0 ] || { echo "FAIL: lintian could not check the package (status $status)" >&2; exit 1; }
if grep -q '^E: ' <<<"$report"; then
  echo "FAIL: lintian reports errors" >&2
  exit 1
fi
for tag in "${mended[@]}"; do
  if grep -Eq "^[EWI]: vaultmend: $tag( |$)" <<<"$report"; then
    echo "FAIL: lintian reports $tag" >&2
    exit 1
  fi
done
echo "lintian test passed"
