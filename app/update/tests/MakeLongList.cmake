# Writes a well-formed update list of more entries than the updater takes (OUT, ENTRIES): the
# machine's SKU text is its last entry.
string(REPEAT "    <skuNum>20ABC</skuNum>\n" ${ENTRIES} entries)
file(WRITE "${OUT}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration>\n  <version>2.1.0</version>\n"
    "  <list>\n${entries}    <skuNum>20ABD</skuNum>\n  </list>\n</configuration>\n")
