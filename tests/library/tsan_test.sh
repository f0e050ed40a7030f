#!/bin/bash
# twnalo_thread_test under ThreadSanitizer: a build of its own in BUILD_DIR
# (the library, what it is made of, and the test; nothing else is built),
# kept between runs so that only what changed is built again.
#
#   tsan_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTWNALO_TSAN=ON -DTWNALO_WITH_WINDOW=OFF \
  >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j 4 --target twnalo_thread_test >"$build.build.log" 2>&1 || { tail -50 "$build.build.log"; exit 1; }
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/tests/library/twnalo_thread_test"
