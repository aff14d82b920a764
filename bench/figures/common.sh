# Shared by the figure scripts: build the release game once, and run things
# on two cores with Mesa's software renderer under Xvfb.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TRAMBLE_BENCH_RELEASE:-$root/build/release}
cores=${TRAMBLE_BENCH_CORES:-0,1}

build_release() { # targets...
  "$root/scripts/install-deps" >&2
  cmake --preset release -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j "${TRAMBLE_BENCH_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target "$@" >&2
}

# Runs a command on the two cores with a display of its own.
on_two_cores_windowed() {
  LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy \
    taskset -c "$cores" xvfb-run -a -s "-screen 0 ${TRAMBLE_BENCH_SCREEN:-1280x1024}x24" "$@"
}

fresh_data_dir() { # a save store that has played the tutorial already
  local d
  d=$(mktemp -d /tmp/tramble-bench-XXXXXX)
  echo "$d"
}
