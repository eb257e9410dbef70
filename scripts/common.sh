# What the scripts share. They source this file; it is not run by itself.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever of packages.txt this machine lacks.
install_packages() {
    local installed missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' | sed -n 's/ installed$//p')
    mapfile -t missing < <(grep -vE '^\s*(#|$)' "$root/scripts/packages.txt" | grep -vxF "$installed")
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET: makes build/PRESET unless it is there. From then on the build keeps itself up to date.
configure() {
    install_packages
    if [[ ! -f $root/build/$1/build.ninja ]]; then
        cmake -S "$root" --preset "$1"
    fi
}

# build PRESET [TARGET]
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}"
}
