"""Writes a well-formed update list whose one SKU element carries ATTRIBUTES attributes of distinct
names, more than the updater takes: python3 MakeWideList.py OUT ATTRIBUTES"""

import sys


def main():
    out, count = sys.argv[1], int(sys.argv[2])
    attributes = "".join(f' a{i:x}=""' for i in range(count))
    with open(out, "w", encoding="ascii") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<configuration>\n  <version>2.1.0</version>\n'
                f"  <list>\n    <skuNum{attributes}>20ABD</skuNum>\n  </list>\n</configuration>\n")


if __name__ == "__main__":
    main()
