/*
 * Tests Sysprobe's internals. The two output parsers run against tables of sample outputs. The map
 * fill and the wmic run use shell scripts written in place of wmic. filledParamMap fills once per
 * process and the path override is process-wide, so each test that calls filledParamMap holds only
 * if it makes the first call in its process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>
#include <vector>

#include "SysParamMap.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

using sysprobe::detail::ParamMap;

namespace {

// name becomes the suffix of the test's name, so gtest requires it to hold only letters, digits
// and underscores.
struct BiosCase {
    const char* name;
    std::string output;
    ParamMap expected;
};

class BiosParsing : public ::testing::TestWithParam<BiosCase> {};

TEST_P(BiosParsing, Table) {
    ParamMap map;
    sysprobe::detail::parseBiosOutput(GetParam().output, map);
    EXPECT_EQ(map, GetParam().expected);
}

// In "junk\r\n\r\r\n\n=\r\n" only the "=" line has an equals sign, so the result is the bare
// prefix key with an empty value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BiosParsing,
    ::testing::Values(
        BiosCase{"CrCrLfEndings",
                 "\r\r\n\r\r\nManufacturer=Acme\r\r\nName=V1.2\r\r\n\r\r\n",
                 {{"WMICBIOS_Manufacturer", "Acme"}, {"WMICBIOS_Name", "V1.2"}}},
        BiosCase{"EmptyValue", "SerialNumber=\r\r\n", {{"WMICBIOS_SerialNumber", ""}}},
        BiosCase{"TrailingSpacesStayCarriageReturnsGo", "Version=ABC  \r\r\n", {{"WMICBIOS_Version", "ABC  "}}},
        BiosCase{"FirstEqualsSplitsAndFirstValueWins", "A=b=c\nA=second\n", {{"WMICBIOS_A", "b=c"}}},
        BiosCase{"LinesWithoutEqualsOrOnlyCarriageReturnsSkipped", "junk\r\n\r\r\n\n=\r\n", {{"WMICBIOS_", ""}}},
        BiosCase{"NoFinalLineFeed", "Status=OK", {{"WMICBIOS_Status", "OK"}}}, BiosCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Values keep leading spaces but lose trailing blanks; a blank or missing value line and input
// without a line feed all give "".
TEST(ComputerSystemParsing, Table) {
    struct {
        std::string output;
        std::string expected;
    } cases[] = {
        {"SystemSKUNumber  \r\r\nFM_ABC123        \r\r\n\r\r\n", "FM_ABC123"},
        {"SystemFamily  \r\r\n  Lead  Space \r\r\n", "  Lead  Space"},
        {"SystemSKUNumber  \r\r\n                 \r\r\n\r\r\n", ""},  // header and empty value
        {"SystemSKUNumber  \r\r\n", ""},                               // header only
        {"no line feed at all", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(sysprobe::detail::parseComputerSystemOutput(c.output), c.expected);
    }
}

std::filesystem::path writeScript(const std::filesystem::path& dir, const std::string& body) {
    auto path = dir / "wmic";
    senzo::testing::writeFile(path, "#!/bin/sh\n" + body);
    // The script must be executable for runAndCollect to start it.
    chmod(path.c_str(), 0755);
    return path;
}

TEST(ParamMapFill, CannedOutputAndConcurrentFirstCallsFillOnce) {
    auto dir = senzo::testing::makeTempDir();
    auto counter = dir / "runs";
    // The script logs one line per run to the counter file and then sleeps, so concurrent first
    // calls overlap while the fill is still running. For COMPUTERSYSTEM it prints the requested
    // property ($3) as the header and "value-of-" plus that name as the value.
    auto wmic = writeScript(
        dir, "echo run >> '" + counter.string() +
                 "'\n"
                 "sleep 0.2\n"
                 "case \"$1\" in\n"
                 "  bios) printf 'Manufacturer=Acme\\r\\r\\nSerialNumber=\\r\\r\\n' ;;\n"
                 "  COMPUTERSYSTEM) printf '%s  \\r\\r\\nvalue-of-%s  \\r\\r\\n\\r\\r\\n' \"$3\" \"$3\" ;;\n"
                 "esac\n");
    sysprobe::detail::setWmicPathForTesting(wmic.string());

    std::vector<std::thread> threads;
    std::vector<const ParamMap*> seen(8);
    // Eight threads race into the first call; call_once makes the others wait, and all of them get
    // the same map.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &sysprobe::detail::filledParamMap(); });
    for (auto& t : threads) t.join();

    const ParamMap expected{{"WMICBIOS_Manufacturer", "Acme"},
                            {"WMICBIOS_SerialNumber", ""},
                            {"WMICCS_SystemFamily", "value-of-SystemFamily"},
                            {"WMICCS_SystemSKUNumber", "value-of-SystemSKUNumber"}};
    // Every pointer seen refers to the one static map.
    for (auto* m : seen) EXPECT_EQ(*m, expected);
    // Three wmic runs in all: the BIOS listing and two computer-system properties.
    EXPECT_EQ(senzo::testing::readFile(counter), "run\nrun\nrun\n");
}

TEST(ParamMapFill, HugeOutputIsCutAndTheChildStillEnds) {
    auto dir = senzo::testing::makeTempDir();
    // Far more than a pipe holds; the first 4096 bytes are kept.
    auto wmic = writeScript(dir, "printf 'Name=X\\r\\r\\n'; head -c 1000000 /dev/zero | tr '\\0' 'a'\n");
    sysprobe::detail::setWmicPathForTesting(wmic.string());
    auto start = std::chrono::steady_clock::now();
    // Ending within 3 scaled seconds, below the 4-second deadline, shows the child finished on its
    // own while its output was drained.
    std::string out = sysprobe::detail::runWmic("bios list full");
    EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(std::chrono::seconds(3)));
    // Exactly kWmicOutputLimit bytes are kept, beginning with the script's first line.
    EXPECT_EQ(out.size(), 4096u);
    EXPECT_EQ(out.substr(0, 9), "Name=X\r\r\n");
}

TEST(ParamMapFill, MissingWmicGivesEmptyComputerSystemValuesAndNoBiosKeys) {
    // A path that cannot be started gives empty output for all three runs, so only the two
    // assigned computer-system keys remain.
    sysprobe::detail::setWmicPathForTesting("/nonexistent/wmic");
    const ParamMap expected{{"WMICCS_SystemFamily", ""}, {"WMICCS_SystemSKUNumber", ""}};
    // Holds only if this is the first fill in the process.
    EXPECT_EQ(sysprobe::detail::filledParamMap(), expected);
}

}  // namespace
