#!/bin/sh
# Runs a validation tool, or reports it missing and ends with status 77,
# which ctest counts as a skipped test.
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/bootstrap installs it)"
    exit 77
fi
exec "$@"
