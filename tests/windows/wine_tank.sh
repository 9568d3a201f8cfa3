#!/usr/bin/env bash
# The Windows tank under wine in the place of the Linux program, for the
# window tests: BRINELUME_WINE_PROGRAM names the .exe. exec keeps the
# process id, so a test sees the tank end and its exit code.
exec wine "${BRINELUME_WINE_PROGRAM:?}" "$@"
