#!/usr/bin/env bash
# Fails when a text of the sources has no English, or when en.po keeps an entry that no text
# of the sources has any more (it went obsolete), or when a translation's format arguments or
# line ends do not match its key, or when a Russian text of the sources bypasses the catalogue,
# or when the game's font lacks a character of a drawn text's English.
# Usage: check-catalogue.sh SOURCE_DIR EN_PO SOURCE_LIST_FILE [EXTRA_POT...]
set -euo pipefail
source_dir=$1 en_po=$2 source_list=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

read -r -a options <<<"${XGETTEXT_OPTIONS:?}"
mapfile -t sources <"$source_list"
# The panel's texts break lines with "\r\n", which every gettext tool warns about and keeps.
exec 2> >(grep -v "should not contain the '.r' escape sequence" >&2)
(cd "$source_dir" && xgettext "${options[@]}" --output="$work/sources.pot" "${sources[@]}")
msgcat --use-first --no-wrap --output-file="$work/all.pot" "$work/sources.pot" "$@"
msgmerge --quiet --no-fuzzy-matching --no-wrap --output-file="$work/merged.po" "$en_po" "$work/all.pot"

failed=0
report() {
  local what=$1 file=$2
  if grep -q '^msgid ' "$file" 2>/dev/null; then
    echo "$what:" >&2
    grep -A1 '^#\?~\? \?msgid ' "$file" | grep -v '^--$' >&2
    failed=1
  fi
}
msgattrib --untranslated --no-obsolete --no-wrap --output-file="$work/untranslated.po" "$work/merged.po"
msgattrib --only-fuzzy --no-obsolete --no-wrap --output-file="$work/fuzzy.po" "$work/merged.po"
msgattrib --only-obsolete --no-wrap --output-file="$work/obsolete.po" "$work/merged.po"
# msgattrib keeps the header entry (msgid ""), which is no text of the sources.
for f in untranslated fuzzy; do [[ -f "$work/$f.po" ]] && sed -i '1,/^$/d' "$work/$f.po"; done
report "texts of the sources without English in en.po" "$work/untranslated.po"
report "entries of en.po marked fuzzy" "$work/fuzzy.po"
grep -q '^#~ msgid' "$work/obsolete.po" 2>/dev/null && {
  echo "entries of en.po that no text of the sources has any more:" >&2
  grep '^#~ msgid' "$work/obsolete.po" >&2
  failed=1
}
# A Russian text the catalogue never sees would stay Russian on English screens. Allowed: the
# language's own name on the language line, and what thousand-cli prints (its data stays as it is).
# Every string of the sources, for that search only: xgettext's warnings about them say nothing.
(cd "$source_dir" && xgettext "${options[@]}" --extract-all --output="$work/everything.pot" "${sources[@]}" 2>/dev/null)
python3 - "$work/everything.pot" "$work/sources.pot" <<'PY' || failed=1
import re, sys
def entries(path):
    text = open(path, encoding="utf-8").read()
    for block in text.split("\n\n"):
        refs = " ".join(l[3:] for l in block.splitlines() if l.startswith("#: "))
        m = re.search(r'^msgid ((?:".*"\n?)+)', block, re.M)
        if m:
            yield "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1))), refs.split()
keyed = {text for text, _ in entries(sys.argv[2])}
allowed_files = ("tools/cli/", "game/simulation.cpp", "app/command_line.cpp")
allowed_texts = {"Русский"}
loose = [(text, refs) for text, refs in entries(sys.argv[1])
         if re.search("[\u0400-\u04ff]", text) and text not in keyed and text not in allowed_texts
         and not all(ref.startswith(allowed_files) for ref in refs)]
for text, refs in loose:
    print(f"a Russian text outside the catalogue: {text!r} at {' '.join(refs)}", file=sys.stderr)
sys.exit(1 if loose else 0)
PY
# The program's texts are drawn with the game's bitmap font (the art's own words are drawn from
# their SVG with the desktop's fonts): every character of their English must have a glyph.
python3 - "$work/merged.po" "$source_dir/assets/font/charset.txt" <<'PY' || failed=1
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
charset = set(" ")
for line in open(sys.argv[2], encoding="utf-8"):
    if not line.startswith("#"):
        charset.update(line.rstrip("\n"))
charset.update("\r\n")
bad = []
for block in text.split("\n\n"):
    refs = [r for l in block.splitlines() if l.startswith("#: ") for r in l[3:].split()]
    m = re.search(r'^msgstr ((?:".*"\n?)+)', block, re.M)
    if not m or not refs or all(r.startswith("assets/") for r in refs):
        continue
    english = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1)))
    english = english.replace('\\"', '"').replace("\\r", "\r").replace("\\n", "\n").replace("\\\\", "\\")
    missing = sorted(set(english) - charset)
    if missing:
        bad.append((english, missing))
for english, missing in bad:
    print(f"no glyph in the game's font for {''.join(missing)!r} in {english!r}", file=sys.stderr)
sys.exit(1 if bad else 0)
PY
bash "$source_dir/po/msgfmt-quiet.sh" --check --output-file=/dev/null "$work/merged.po" || failed=1
exit $failed
