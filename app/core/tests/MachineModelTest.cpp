/*
 * Tests probeMachineModel, which sets gConvertibleModel from a machine group entry under a fake
 * registry root (SENZO_MACHINE_REGISTRY_ROOT) together with the SKU text. Each case supplies its
 * SKU through setSkuNumberSourceForTesting, and the last test uses the default source fed from a
 * fake DMI folder.
 */
#include "core/MachineModel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/StartupValues.h"
#include "testing/TestPaths.h"

namespace {

TEST(MachineModel, Cases) {
    struct Row {
        const char* name;
        const char* groupFile;  // child key of the machine-wide root, or nullptr
        std::string sku;
        bool convertible;
    };
    // The rows show a convertible model needs both a "brindle" group entry, in any case and as a
    // file or folder, and the word "vorn", in any case, after an "FM" marker. "vorn_FM_Orla" fails
    // because the word comes only before the marker.
    const Row rows[] = {
        {"NoBrindleGroup", nullptr, "KESTRA_MT_FM_Vorn5", false},
        {"GroupWithoutFmMarker", "Brindle.ini", "VORN-12", false},
        {"ModelWordInCapitals", "Brindle.ini", "MT_82XX_FM_ORLA VORN 7", true},
        {"ModelWordOnlyBeforeMarker", "Brindle.ini", "vorn_FM_Orla", false},
        {"GroupNameInOtherCase", "BRINDLE.ini", "FM_vorn", true},
        {"GroupAsFolder", "brindle/", "FM_Xvorn", true},
        {"EmptySku", "Brindle.ini", "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new root per row keeps one row's group entry from counting for the next.
        const auto root = senzo::testing::makeTempDir("machine");
        setenv("SENZO_MACHINE_REGISTRY_ROOT", root.c_str(), 1);
        if (r.groupFile) {
            if (std::string(r.groupFile).back() == '/') {
                std::filesystem::create_directories(root / r.groupFile);
            } else {
                senzo::testing::writeFile(root / r.groupFile, "[General]\nMode=1\n");
            }
        }
        // The lambda holds r by reference, which is safe because probeMachineModel runs before the
        // row goes out of scope.
        setSkuNumberSourceForTesting([&] { return r.sku; });
        gConvertibleModel = false;
        probeMachineModel();
        EXPECT_EQ(gConvertibleModel, r.convertible);
    }
    // Removing the test source lets DefaultSourceIsSysprobe reach the default one.
    setSkuNumberSourceForTesting(nullptr);
}

TEST(MachineModel, DefaultSourceIsSysprobe) {
    // Sysprobe answers through the wmic stand-in from the DMI folder.
    const auto dmi = senzo::testing::makeTempDir("dmi");
    senzo::testing::writeFile(dmi / "product_sku", "MT_82XX_FM_Vorn 14\n");
    setenv("SENZO_DMI_DIR", dmi.c_str(), 1);
    const auto root = senzo::testing::makeTempDir("machine");
    // An empty group file still counts as the group being present, and the SKU's trailing newline
    // does not stop the match.
    senzo::testing::writeFile(root / "Brindle.ini", "");
    setenv("SENZO_MACHINE_REGISTRY_ROOT", root.c_str(), 1);
    gConvertibleModel = false;
    probeMachineModel();
    EXPECT_TRUE(gConvertibleModel);
}

}  // namespace
