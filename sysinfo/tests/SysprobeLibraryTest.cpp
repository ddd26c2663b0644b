// The shipped library against the wmic stand-in beside it, with a fake DMI folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sysinfo/Sysprobe.h"
#include "testing/TestPaths.h"

namespace {

void useDmi(const std::filesystem::path& dir) { setenv("SENZO_DMI_DIR", dir.c_str(), 1); }

// The map is filled on the first lookup and then kept, so the DMI folder must be in place before
// the first txAuthGetParam call in the process.
TEST(SysprobeLibrary, AnswersFromTheStandInAndItsDmiFolder) {
    auto dmi = senzo::testing::makeTempDir();
    senzo::testing::writeFile(dmi / "product_sku", "FM_SKU42\n");
    senzo::testing::writeFile(dmi / "product_family", "Orla Slim\n");
    senzo::testing::writeFile(dmi / "bios_vendor", "Acme Corp.\n");
    senzo::testing::writeFile(dmi / "bios_version", "QX7T 1.2 \n");
    useDmi(dmi);

    std::string value = "untouched";
    EXPECT_EQ(txAuthGetParam("WMICCS_SystemSKUNumber", value), 0);
    EXPECT_EQ(value, "FM_SKU42");
    EXPECT_EQ(txAuthGetParam("WMICCS_SystemFamily", value), 0);
    EXPECT_EQ(value, "Orla Slim");
    EXPECT_EQ(txAuthGetParam("WMICBIOS_Manufacturer", value), 0);
    EXPECT_EQ(value, "Acme Corp.");
    EXPECT_EQ(txAuthGetParam("WMICBIOS_SerialNumber", value), 0);  // unreadable: empty value
    EXPECT_EQ(value, "");

    value = "untouched";
    // Keys are compared bytewise, so a lower-case key is not found and value is left as it was.
    EXPECT_EQ(txAuthGetParam("wmiccs_systemskunumber", value), 50001);
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(txAuthGetParam("WMICBIOS_Nope", value), 50001);
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(txUploadLog2Async(), 50000);
    EXPECT_EQ(txUploadLog2Sync(), 50000);
}

TEST(SysprobeLibrary, NoDmiFolderAsOnCiMachines) {
    useDmi("/nonexistent/dmi");
    std::string value = "x";
    EXPECT_EQ(txAuthGetParam("WMICCS_SystemSKUNumber", value), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(txAuthGetParam("WMICCS_SystemFamily", value), 0);
    EXPECT_EQ(value, "");
    value = "x";
    EXPECT_EQ(txAuthGetParam("WMICBIOS_Manufacturer", value), 50001);
    EXPECT_EQ(value, "x");
}

}  // namespace
