#!/usr/bin/env bash
# Builds the Debian package from a clean tree, build/package/vellumark2_VERSION_ARCH.deb, with
# Debian's build flags, and checks it with lintian. Install it with
#   apt-get install ./build/package/vellumark2_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
dir=build/package
rm -rf "$dir"
# The flags a package built by dpkg-buildpackage gets: optimisation, and every hardening measure
# (stack protector, fortified functions, read-only relocations bound at start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
BUILD_TARGET=vk2_package_files bash scripts/build.sh "$dir" -DVK2_BUILD_BENCH=OFF
(cd "$dir" && cpack -G DEB)
deb=$(echo "$dir"/vellumark2_*.deb)
# No error and no warning: what lintian still says is information only.
lintian --fail-on error,warning --display-info "$deb"
echo "package: $deb"
