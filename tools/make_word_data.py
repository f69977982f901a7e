#!/usr/bin/env python3
"""Build the word-frequency table of the automatic solver from the Brown corpus.

Reads the same corpus as make_reference_data.py and counts every token whose
word, lower-cased, is letters a..z only, except proper nouns and foreign words
(tags np..., fw...).  With --dict, every word of a word list (one a line) that is
lower-case letters a..z only (no names, no possessives) and not yet counted joins
with the count 1, so words the 1961 corpus never had ("software") are known.
Then writes

  <data>/QORdata/wordcounts.txt

Line 0 holds the sum of the counts below it; every further line one word seen at
least MIN_COUNT times, of at most MAX_LEN letters, a blank and its count, in
alphabetical order.  Standard library only; nothing is random and the lines are
sorted, so a rerun on the same corpus gives a byte-identical file.

Usage:
  python3 tools/make_word_data.py CORPUS_DIR [--data-dir DIR] [--sha256 HEX]
         [--dict /usr/share/dict/american-english --dict-sha256 HEX]
"""

import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_reference_data as ref  # noqa: E402  (same corpus reader)

MIN_COUNT = 2   # words seen once are as often slips and fragments as words
MAX_LEN = 24    # the program refuses longer entries


def count_words(corpus_dir):
    counts = {}
    fingerprint = hashlib.sha256()
    for path in ref.sample_files(corpus_dir):
        with open(path, "rb") as f:
            raw = f.read()
        fingerprint.update(os.path.basename(path).encode("ascii") + b"\0")
        fingerprint.update(raw)
        for token in raw.decode("latin-1").split():
            word, tag = ref.split_token(token)
            word = word.lower()
            if tag.startswith(ref.EXCLUDED_TAG_PREFIXES):
                continue
            if re.fullmatch(r"[a-z]+", word):
                counts[word] = counts.get(word, 0) + 1
    return counts, fingerprint.hexdigest()


def main():
    parser = ref.corpus_parser(__doc__)
    parser.add_argument("--dict", default=None, help="word list, one word a line")
    parser.add_argument("--dict-sha256", default=None,
                        help="expected SHA-256 of the word list; stop when it differs")
    args = parser.parse_args()

    counts, digest = count_words(args.corpus_dir)
    ref.check_fingerprint(args.sha256, digest)
    kept = {w: n for w, n in counts.items() if n >= MIN_COUNT and len(w) <= MAX_LEN}
    added = 0
    if args.dict is not None:
        with open(args.dict, "rb") as f:
            raw = f.read()
        found = hashlib.sha256(raw).hexdigest()
        if args.dict_sha256 is not None and args.dict_sha256.lower() != found:
            sys.exit("word list fingerprint %s differs from the expected %s"
                     % (found, args.dict_sha256))
        for word in raw.decode("utf-8").split("\n"):
            if re.fullmatch(r"[a-z]+", word) and len(word) <= MAX_LEN and word not in kept:
                kept[word] = 1
                added += 1
    counts = kept
    kept = sorted(kept)
    total = sum(counts[w] for w in kept)
    lines = [str(total)] + ["%s %d" % (w, counts[w]) for w in kept]
    ref.write_lines(os.path.join(os.path.normpath(args.data_dir), "QORdata", "wordcounts.txt"),
                    lines)
    print("words: %d (%d from the word list), counts adding up to %d" % (len(kept), added, total))


if __name__ == "__main__":
    main()
