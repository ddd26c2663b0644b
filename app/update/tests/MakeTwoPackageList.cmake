# Writes an update list (OUT) of version 2.1.0 that names two packages: FIRST, then SECOND, each
# by its SHA-256 and size, as the signing tool names one. SHAPE says where the second stands:
#   side      beside the first, in "configuration"
#   in-list   inside "list", after the machine's SKU
#   two-roots in a second "configuration" root of its own, which lists the machine too
foreach(which IN ITEMS FIRST SECOND)
    file(SHA256 "${${which}}" digest)
    file(SIZE "${${which}}" size)
    set(${which}_element "<package sha256=\"${digest}\" size=\"${size}\"/>")
endforeach()
set(head "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
set(version "  <version>2.1.0</version>\n")
set(sku "    <skuNum>20ABD</skuNum>\n")
if(SHAPE STREQUAL "side")
    string(CONCAT text "${head}<configuration>\n${version}  ${FIRST_element}\n  ${SECOND_element}\n  <list>\n${sku}  </list>\n"
        "</configuration>\n")
elseif(SHAPE STREQUAL "in-list")
    string(CONCAT text "${head}<configuration>\n${version}  ${FIRST_element}\n  <list>\n${sku}    ${SECOND_element}\n  </list>\n"
        "</configuration>\n")
elseif(SHAPE STREQUAL "two-roots")
    string(CONCAT text "${head}<configuration>\n${version}  ${FIRST_element}\n  <list>\n${sku}  </list>\n</configuration>\n"
        "<configuration>\n${version}  ${SECOND_element}\n  <list>\n${sku}  </list>\n</configuration>\n")
else()
    message(FATAL_ERROR "unknown SHAPE \"${SHAPE}\"")
endif()
file(WRITE "${OUT}" "${text}")
