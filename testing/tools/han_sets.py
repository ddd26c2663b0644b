#!/usr/bin/python3
"""Writes the Han characters each Chinese, Japanese and Korean window may show, as a C++ include,
from the Unicode Han database (Debian's unicode-data): a Simplified Chinese text keeps to GB 2312,
a Traditional Chinese (Hong Kong) one to Big5 with HKSCS less the simplified forms, a Japanese one
to JIS X 0208.

A simplified form is a character whose traditional forms (kTraditionalVariant) do not include
itself (运, 东, 发), or one that HKSCS alone holds (Big5 proper does not) for names and loans, that
has a traditional form besides itself and that Hong Kong schools do not teach (kGradeLevel): 个, 会,
电 (個, 會, 電). A form Big5 proper holds is a Traditional character of its own (后, 台, 只, 里), and
so is one Hong Kong schools teach (着).

Usage: han_sets.py <Unihan folder> <output.inc>
  (the folder holds Unihan_OtherMappings.txt, Unihan_Variants.txt and
  Unihan_DictionaryLikeData.txt, each also as .bz2)
"""
import bz2
import os
import sys

SETS = {
    "kGb2312": ("kGB0",),
    "kBig5Hkscs": ("kBigFive", "kHKSCS"),
    "kJis0208": ("kJis0",),
}


def fields(folder, name):
    """(code point, field, value) of every entry of a Unihan file."""
    path = os.path.join(folder, name)
    opener = open
    if not os.path.exists(path):
        path += ".bz2"
        opener = bz2.open
    with opener(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("U+"):
                code, field, value = line.rstrip("\n").split("\t")[:3]
                yield int(code[2:], 16), field, value


def code_points(value):
    """The code points of a variant field ("U+8FD0 U+904B<kSource")."""
    return [int(item.split("<")[0][2:], 16) for item in value.split()]


def simplified_forms(folder, big_five, hkscs):
    """Each simplified form of the Big5 and HKSCS sets, with a traditional form of it."""
    taught = {code for code, field, _ in fields(folder, "Unihan_DictionaryLikeData.txt") if field == "kGradeLevel"}
    both = big_five | hkscs
    forms = {}
    for code, field, value in fields(folder, "Unihan_Variants.txt"):
        if field != "kTraditionalVariant" or code not in both:
            continue
        variants = code_points(value)
        others = [v for v in variants if v != code]
        if not others:
            continue
        hkscs_only = code in hkscs and code not in big_five
        if code not in variants or (hkscs_only and code not in taught):
            forms[code] = others[0]
    return forms


def write_set(out, name, codes):
    out.write(f"static const char32_t {name}[] = {{\n")
    ordered = sorted(codes)
    for start in range(0, len(ordered), 12):
        out.write("    " + ", ".join(f"0x{c:X}" for c in ordered[start:start + 12]) + ",\n")
    out.write("};\n")


def main():
    folder, output = sys.argv[1], sys.argv[2]
    members = {name: set() for name in SETS}
    by_field = {"kBigFive": set(), "kHKSCS": set()}
    for code, field, _ in fields(folder, "Unihan_OtherMappings.txt"):
        for name, wanted in SETS.items():
            if field in wanted:
                members[name].add(code)
        if field in by_field:
            by_field[field].add(code)
    forms = simplified_forms(folder, by_field["kBigFive"], by_field["kHKSCS"])
    if not forms:
        sys.exit(f"han_sets.py: no simplified form in {folder}")
    members["kBig5Hkscs"] -= set(forms)
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made by testing/tools/han_sets.py from the Unicode Han database; not to be edited.\n")
        for name, codes in members.items():
            if not codes:
                sys.exit(f"han_sets.py: no character of {name} in {folder}")
            write_set(out, name, codes)
        # Simplified forms Big5 or HKSCS holds, each with a traditional form, ordered by the first.
        out.write("struct SimplifiedForm {\n    char32_t simplified, traditional;\n};\n")
        out.write("static const SimplifiedForm kSimplifiedForms[] = {\n")
        for code in sorted(forms):
            out.write(f"    {{0x{code:X}, 0x{forms[code]:X}}},\n")
        out.write("};\n")


if __name__ == "__main__":
    main()
