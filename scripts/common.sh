# Shared by ./play and ./check.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# listed_packages [tidy]: the packages of packages.txt, without those marked "tidy", or only those.
listed_packages() {
    if [[ ${1:-} == tidy ]]; then
        sed -n 's/^\([^#[:space:]]*\)[[:space:]]*# tidy$/\1/p' "$root/packages.txt"
    else
        grep -v '# tidy$' "$root/packages.txt" | sed 's/#.*//'
    fi
}

# install_packages [EXTRA...]: installs whatever packages.txt (but for its "tidy" ones) or the arguments list and this
# machine lacks.
install_packages() {
    local package missing=() sudo=()
    for package in $(listed_packages) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: JOBS, when set, limits how many compilers run at once.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
        cmake --build --preset "$preset" ${JOBS:+-j "$JOBS"} ${1:+--target "$@"}
    )
}
