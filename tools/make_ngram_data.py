#!/usr/bin/env python3
"""Build the quadgram table of the automatic solver from the Brown corpus.

Reads the same corpus, the same way, as make_reference_data.py (each of the 500
samples one letter stream, lower case, a..z only) and writes

  <data>/QORdata/quadgrams.txt

Line 0 holds the number of quadgrams counted; every further line one quadgram
that occurs, as its four letters, one blank and its count, in alphabetical
order.  Standard library only; nothing is random and the lines are sorted, so a
rerun on the same corpus gives a byte-identical file.

Usage:
  python3 tools/make_ngram_data.py CORPUS_DIR [--data-dir DIR] [--sha256 HEX]
"""

import hashlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_reference_data as ref  # noqa: E402  (same corpus reader)

ORDER = 4


def count_ngrams(corpus_dir):
    counts = {}
    total = 0
    fingerprint = hashlib.sha256()
    for path in ref.sample_files(corpus_dir):
        with open(path, "rb") as f:
            raw = f.read()
        fingerprint.update(os.path.basename(path).encode("ascii") + b"\0")
        fingerprint.update(raw)
        stream = "".join(ref.ascii_letters_lower(ref.split_token(token)[0])
                         for token in raw.decode("latin-1").split())
        for i in range(len(stream) - ORDER + 1):
            g = stream[i:i + ORDER]
            counts[g] = counts.get(g, 0) + 1
        total += max(len(stream) - ORDER + 1, 0)
    return counts, total, fingerprint.hexdigest()


def main():
    parser = ref.corpus_parser(__doc__)
    args = parser.parse_args()

    counts, total, digest = count_ngrams(args.corpus_dir)
    ref.check_fingerprint(args.sha256, digest)
    lines = [str(total)] + ["%s %d" % (g, counts[g]) for g in sorted(counts)]
    ref.write_lines(os.path.join(os.path.normpath(args.data_dir), "QORdata", "quadgrams.txt"),
                    lines)
    top = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))[:10]
    print("quadgrams counted: %d  distinct: %d  seen once: %d"
          % (total, len(counts), sum(1 for v in counts.values() if v == 1)))
    print("highest ten:", " ".join("%s=%d" % kv for kv in top))


if __name__ == "__main__":
    main()
