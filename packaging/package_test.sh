#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root, checks what it
# installs, and starts the unpacked program under a virtual display in a game
# folder until its start-up window shows.
#
#   package_test.sh CPackConfig.cmake WORK_DIR DEMO_SAVE_TOOL
set -euo pipefail

config="$1"
work="$2"
demo_tool="$3"
caption="Brawlvane - Vaultmend"

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg-deb desktop-file-validate xvfb-run xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (./setup.sh test installs it)"
done

rm -rf "$work"
mkdir -p "$work"
cpack --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/out/vaultmend_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no vaultmend_*.deb"
deb="${debs[0]}"
echo "package: $(basename "$deb")"

# The control fields a fresh machine's apt-get relies on.
[ "$(dpkg-deb -f "$deb" Package)" = vaultmend ] || fail "package name is not vaultmend"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-dejavu-core; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
# Every dependency must be satisfiable from what is installed here.
if command -v apt-get >/dev/null; then
  apt-get install -s -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log" >&2; fail "apt-get cannot resolve the package's dependencies"; }
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
bin="$root/usr/bin/vaultmend"
desktop="$root/usr/share/applications/vaultmend.desktop"
icon="$root/usr/share/icons/hicolor/256x256/apps/vaultmend.png"
[ -x "$bin" ] || fail "no program at usr/bin/vaultmend"
# The licence, the changelog and the manual page where Debian looks for them.
doc="$root/usr/share/doc/vaultmend"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" 2>/dev/null \
  || fail "no machine-readable copyright file at usr/share/doc/vaultmend/copyright"
grep -q '^License: Expat' "$doc/copyright" || fail "the copyright file names no Expat (MIT) licence"
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "no gzipped changelog at usr/share/doc/vaultmend/changelog.gz"
zcat "$doc/changelog.gz" | head -1 | grep -q "^vaultmend ($(dpkg-deb -f "$deb" Version)) " \
  || fail "the changelog's first entry is not this version"
man="$root/usr/share/man/man1/vaultmend.1.gz"
gzip -t "$man" 2>/dev/null || fail "no gzipped manual page at usr/share/man/man1/vaultmend.1.gz"
zcat "$man" | grep -q 'Saved Games' || fail "the manual page does not say where the saves are"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "the package's section is not utils"
[ -f "$desktop" ] || fail "no desktop entry at usr/share/applications/vaultmend.desktop"
[ -f "$icon" ] || fail "no icon at usr/share/icons/hicolor/256x256/apps/vaultmend.png"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
size="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')"
[ "$size" = 256x256 ] || fail "the icon is $size, not 256x256"

# Errors and warnings fail; hints (such as two main categories) do not.
validate="$(desktop-file-validate "$desktop" 2>&1)" || { echo "$validate" >&2; fail "desktop entry does not validate"; }
if grep -Eq 'error:|warning:' <<<"$validate"; then echo "$validate" >&2; fail "desktop entry has warnings"; fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = vaultmend ] || fail "Exec is not the installed program"
[ "$(entry Icon)" = vaultmend ] || fail "Icon is not the installed icon's name"

# The installed program, in a game folder, on a virtual display.
game="$work/game"
mkdir -p "$game"
"$demo_tool" "$game" >"$work/demo.log" 2>&1 || { cat "$work/demo.log" >&2; fail "the demo game folder could not be made"; }
[ -d "$game/Saved Games" ] || fail "the game folder has no Saved Games folder"

cat >"$work/probe.sh" <<'PROBE'
#!/usr/bin/env bash
# Runs inside the virtual display: start the program, give it three seconds,
# and list the top-level windows while it still runs.
set -u
bin="$1"; game="$2"; log="$3"
cd "$game"
"$bin" >"$log" 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"; echo "EXITED $?"; exit 0
fi
xwininfo -root -tree
kill "$pid"; wait "$pid" 2>/dev/null
exit 0
PROBE
xvfb-run -a -s "-screen 0 1600x900x24" bash "$work/probe.sh" "$bin" "$game" "$work/program.log" \
  >"$work/windows.txt" 2>&1 || { cat "$work/windows.txt" >&2; fail "xvfb-run failed"; }
if grep -q '^EXITED' "$work/windows.txt"; then
  cat "$work/windows.txt" "$work/program.log" >&2
  fail "the installed program ended within three seconds"
fi
window="$(grep -F "\"$caption\"" "$work/windows.txt" | grep -E ' 1274x624\+' || true)"
[ -n "$window" ] || { cat "$work/windows.txt" "$work/program.log" >&2; fail "no 1274x624 window titled \"$caption\""; }
echo "start-up window: $window"
echo "package test passed"
