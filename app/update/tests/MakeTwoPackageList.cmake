# Writes an update list (OUT) of version 2.1.0 that names two packages: FIRST, then SECOND, each
# by its SHA-256 and size, as the signing tool names one.
foreach(which IN ITEMS FIRST SECOND)
    file(SHA256 "${${which}}" digest)
    file(SIZE "${${which}}" size)
    string(APPEND packages "  <package sha256=\"${digest}\" size=\"${size}\"/>\n")
endforeach()
file(WRITE "${OUT}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration>\n  <version>2.1.0</version>\n"
    "${packages}  <list>\n    <skuNum>20ABD</skuNum>\n  </list>\n</configuration>\n")
