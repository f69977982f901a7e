#!/bin/sh
# Whole-process rows: qor-cli against the command a user would compare it with, on the same
# 10 MB file in the page cache. Prints, for each row, the median of five runs of the CPU time
# (user + system) and the peak resident memory of the process.
#
#   bench/whole_process.sh build/bench/bin/qor-cli [rows...]
#
# Rows: sha1 md5 des rc4 keyword list wait. Without rows, all of them.
set -eu
cli=$(realpath "$1")
shift
rows=${*:-"sha1 md5 des rc4 keyword list wait"}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 10 MB of English prose in lines of 60 characters; the same bytes on every run.
python3 - "$here/../tests/vectors/english_prose.txt" "$work/text.txt" <<'PY'
import sys
prose = " ".join(open(sys.argv[1], encoding="latin-1").read().split())
size, out, at = 10 * 1000 * 1000, [], 0
while sum(map(len, out)) < size:
    line = (prose * 2)[at:at + 59]
    at = (at + 59) % len(prose)
    out.append(line + "\n")
open(sys.argv[2], "w", encoding="latin-1").write("".join(out)[:size])
PY
# The letters alone, for the repeat search.
tr -cd 'A-Za-z' < "$work/text.txt" > "$work/letters.txt"

# median of five: "cpu-seconds peak-kB wall-seconds"
measure() {
    for i in 1 2 3 4 5; do
        /usr/bin/time -f "%U %S %M %e" -o "$work/t" "$@" > /dev/null 2> "$work/err" ||
            { cat "$work/err" >&2; exit 1; }
        awk '{ printf "%.3f %d %.3f\n", $1 + $2, $3, $4 }' "$work/t"
    done | sort -n | sed -n 3p
}
row() {
    name=$1
    shift
    printf '%-34s %s\n' "$name" "$(measure "$@")"
}

echo "row                                cpu_s peak_kB wall_s"
for r in $rows; do
    case $r in
    sha1)
        row "SHA-1 qor-cli" "$cli" run Tshaform --plain "$work/text.txt" --do Run
        row "SHA-1 sha1sum" sha1sum "$work/text.txt" ;;
    md5)
        row "MD5 qor-cli" "$cli" run Tmd5form --plain "$work/text.txt" --do Run
        row "MD5 md5sum" md5sum "$work/text.txt" ;;
    des)
        row "DES Encipher qor-cli" "$cli" run TDESForm --plain "$work/text.txt" \
            --set Keytext=password --do Encipher
        row "DES openssl enc -des-ecb" openssl enc -des-ecb -provider legacy -provider default \
            -K 70617373776f7264 -nosalt -in "$work/text.txt" ;;
    rc4)
        row "RC4 Encipher qor-cli" "$cli" run TRC4Form --plain "$work/text.txt" \
            --set kn1=83 --set kn2=101 --set kn3=99 --set kn4=114 --do Encipher
        row "RC4 openssl enc -rc4" openssl enc -rc4 -provider legacy -provider default \
            -K 53656372 -nosalt -in "$work/text.txt" ;;
    keyword)
        row "Keyword Length Run qor-cli" "$cli" run TVA1Form --cipher "$work/letters.txt" \
            --do Run ;;
    list)
        row "list qor-cli" "$cli" list ;;
    wait)
        # A short command that runs work: its wall time against list's shows any wait.
        head -c 1000 "$work/text.txt" > "$work/small.txt"
        row "SHA-1 of 1 kB qor-cli" "$cli" run Tshaform --plain "$work/small.txt" --do Run ;;
    *) echo "unknown row $r" >&2; exit 2 ;;
    esac
done
