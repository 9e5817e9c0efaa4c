# Sourced by the scripts: where the project and its build are, and how much may run at once.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build${QARMO_SANITIZE:+-${QARMO_SANITIZE%%,*}}
jobs=${JOBS:-$(nproc)}

# Builds the targets, and says nothing unless that fails.
build_quietly() {
    local log
    log=$("$root/tools/build" "$@" 2>&1) || { echo "$log" >&2; return 1; }
}
