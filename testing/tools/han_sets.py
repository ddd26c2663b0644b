#!/usr/bin/python3
"""Writes the Han characters each Chinese, Japanese and Korean window may show, as a C++ include,
from the Unicode Han database (Debian's unicode-data): a Simplified Chinese text keeps to GB 2312,
a Traditional Chinese (Hong Kong) one to Big5 with HKSCS, a Japanese one to JIS X 0208.

Usage: han_sets.py <Unihan_OtherMappings.txt[.bz2]> <output.inc>
"""
import bz2
import sys

SETS = {
    "kGb2312": ("kGB0",),
    "kBig5Hkscs": ("kBigFive", "kHKSCS"),
    "kJis0208": ("kJis0",),
}


def main():
    source, output = sys.argv[1], sys.argv[2]
    opener = bz2.open if source.endswith(".bz2") else open
    members = {name: set() for name in SETS}
    with opener(source, "rt", encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("U+"):
                continue
            code, field = line.split("\t")[:2]
            for name, fields in SETS.items():
                if field in fields:
                    members[name].add(int(code[2:], 16))
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made by testing/tools/han_sets.py from the Unicode Han database; not to be edited.\n")
        for name, codes in members.items():
            if not codes:
                sys.exit(f"han_sets.py: no character of {name} in {source}")
            out.write(f"static const char32_t {name}[] = {{\n")
            ordered = sorted(codes)
            for start in range(0, len(ordered), 12):
                out.write("    " + ", ".join(f"0x{c:X}" for c in ordered[start:start + 12]) + ",\n")
            out.write("};\n")


if __name__ == "__main__":
    main()
