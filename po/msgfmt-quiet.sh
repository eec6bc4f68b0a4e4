#!/usr/bin/env bash
# msgfmt, without its warning about "\r": the message panel breaks its lines with "\r\n", and
# the catalogue's texts keep the sources' line ends exactly.
set -o pipefail
msgfmt "$@" 2>&1 >/dev/null | { grep -v "should not contain the '.r' escape sequence" || true; } >&2
exit "${PIPESTATUS[0]}"
