#!/usr/bin/env bash
# Usage: on_display.sh PROGRAM...
# Runs it on a private X server as large as a phone's screen, with software OpenGL.
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -n $((100 + $$ % 30000)) -a -s '-screen 0 1080x1920x24' "$@"
