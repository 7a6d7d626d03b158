# Shared by scripts/test and scripts/play: the Debian packages the build
# needs, installed when missing.

plixo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

plixo_packages=(
    cmake ninja-build g++ pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libfreeimage-dev libvorbis-dev
    libgl-dev libgl1-mesa-dri
    xvfb xauth
    libx11-dev libxtst-dev
    python3
)

plixo_install_packages() {
    local missing=()
    local package
    for package in "${plixo_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# plixo_configure <build folder> <cmake options...>
#
# The compiler cache serves a clone at any path: it names the clone's files
# relative to the build folder (its base folder is the clone), leaves the
# working folder out of its hash, and the debug information names the
# build folder ".", so that no object depends on where the clone lies. A
# debugger started in the build folder finds the sources of its own clone
# (see the README).
plixo_configure() {
    local folder=$1
    shift
    mkdir -p "$folder"
    folder=$(cd "$folder" && pwd)
    local launcher="env;CCACHE_BASEDIR=$plixo_root;CCACHE_NOHASHDIR=true;ccache"
    local prefix_map="-fdebug-prefix-map=$folder=."
    cmake -S "$plixo_root" -B "$folder" -G Ninja \
        "-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" \
        "-DCMAKE_C_FLAGS=$prefix_map" "-DCMAKE_CXX_FLAGS=$prefix_map" "$@"
}
