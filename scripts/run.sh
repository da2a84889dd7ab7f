#!/usr/bin/env bash
# Starts the program built in $1, or, without the GUI, shows a sample document's summary.
set -eu
build=$1
if [ -x "$build/src/app/prentiva" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available. Start Prentiva on a virtual display with:"
    echo "  xvfb-run -a $build/src/app/prentiva examples/mortgage.pva"
    echo "Meanwhile, here is the sample document from the command-line tool:"
  else
    exec "$build/src/app/prentiva" "$@"
  fi
fi
"$build/src/app/prentiva-cli" summary examples/mortgage.pva
echo
"$build/src/app/prentiva-cli" schedule examples/mortgage.pva | head -n 14
