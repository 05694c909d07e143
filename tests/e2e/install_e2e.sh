#!/bin/sh
# Installs the built app into a temporary prefix with `cmake --install`, and
# makes the Debian package with cpack and unpacks it into a second prefix;
# then runs each installed binary headless on the start menu, from a folder
# far from the source tree, and checks it found its content and its desktop
# files are in place. The package must also satisfy Debian's checker,
# lintian, without an error or a warning (where lintian is installed).
#
#   install_e2e.sh BUILD_DIR WORK_DIR
set -u
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "install e2e: $*" >&2
    exit 1
}

check_tree() {
    prefix=$1
    bindir=$2
    for f in $bindir/tovani share/applications/tovani.desktop \
        share/metainfo/io.github.tovani.Tovani.metainfo.xml \
        share/icons/hicolor/48x48/apps/tovani.png share/icons/hicolor/scalable/apps/tovani.svg \
        share/tovani/content/AppIcon.png share/man/man6/tovani.6.gz \
        share/doc/tovani/copyright share/doc/tovani/changelog.gz; do
        [ -e "$prefix/$f" ] || fail "$prefix/$f is missing"
    done
    gzip -t "$prefix/share/man/man6/tovani.6.gz" || fail "the man page is not a valid gzip file"
    grep -qi 'fifteen' "$prefix/share/applications/tovani.desktop" || fail "the desktop entry does not say fifteen games"
    grep -q '^Categories=Game;LogicGame;' "$prefix/share/applications/tovani.desktop" ||
        fail "the desktop entry lacks its categories"
    mkdir -p "$work/run"
    (cd "$work/run" && printf 'frames 20\ndump\nquit\n' |
        "$prefix/$bindir/tovani" --headless --data-dir "$work/data" --script - \
        >"$work/run/out.txt" 2>"$work/run/err.txt") || fail "$prefix/$bindir/tovani failed: $(cat "$work/run/err.txt")"
    grep -q 'No content folder' "$work/run/err.txt" && fail "$prefix/$bindir/tovani found no content"
    grep -q '"scene":"CS_StartMenu"' "$work/run/out.txt" || fail "$prefix/$bindir/tovani did not open the start menu"
    grep -q 'MinesweeperCard' "$work/run/out.txt" || fail "the start menu shows no game cards"
}

cmake --install "$build" --prefix "$work/tree" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -5 "$work/install.log")"
check_tree "$work/tree" bin

if command -v dpkg-deb >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1; then
    (cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
        fail "cpack failed: $(tail -5 "$work/cpack.log")"
    deb=$(ls "$work"/deb/*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "cpack made no package"
    dpkg-deb -f "$deb" Depends | grep -q 'libsdl2' || fail "the package's dependencies lack SDL: $(dpkg-deb -f "$deb" Depends)"
    # libcurl is opened at run time, and only for a web request: recommended, not required.
    dpkg-deb -f "$deb" Recommends | grep -q 'libcurl4' || fail "the package does not recommend libcurl: $(dpkg-deb -f "$deb" Recommends)"
    dpkg-deb -f "$deb" Depends | grep -q 'libcurl' && fail "the package depends on libcurl: $(dpkg-deb -f "$deb" Depends)"
    dpkg-deb -x "$deb" "$work/pkg" || fail "the package does not unpack"
    [ -e "$work/pkg/usr/bin" ] && fail "the package has a /usr/bin; a game's binary goes in /usr/games"
    if command -v file >/dev/null 2>&1; then
        file "$work/pkg/usr/games/tovani" | grep -q 'not stripped' && fail "the packaged binary is not stripped"
    fi
    check_tree "$work/pkg/usr" games
    if command -v lintian >/dev/null 2>&1; then
        # Errors and warnings only (lintian's default); pedantic hints are not failures.
        # (Its note on running as root goes to standard error and is no finding.)
        lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" ||
            fail "lintian: $(cat "$work/lintian.txt" "$work/lintian.err")"
        [ -s "$work/lintian.txt" ] && fail "lintian: $(cat "$work/lintian.txt")"
    else
        echo "install e2e: lintian not installed; the package was not checked"
    fi
else
    echo "install e2e: dpkg-dev not installed; the package was not made"
fi
echo "install e2e: ok"
