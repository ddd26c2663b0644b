// Answers "bios list full" and "COMPUTERSYSTEM get <Property>" in wmic's output shape (lines end
// in CR CR LF) from /sys/class/dmi/id, or from the folder named by SENZO_DMI_DIR.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// wmic ends each line with CR CR LF; the Sysprobe parsers expect this and drop the carriage
// returns.
constexpr const char* kEol = "\r\r\n";

std::filesystem::path dmiDir() {
    const char* dir = std::getenv("SENZO_DMI_DIR");
    // An empty SENZO_DMI_DIR is ignored, like an unset one.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("/sys/class/dmi/id");
}

// The first line of a DMI attribute; empty when it is missing or unreadable.
std::string dmiValue(const std::string& name) {
    std::ifstream in(dmiDir() / name);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// DMI gives mm/dd/yyyy; wmic prints CIM date-time text.
std::string cimDate(const std::string& dmi) {
    // Text of any other shape passes through unchanged. mm/dd/yyyy becomes yyyymmdd followed by a
    // zero time and a +000 offset.
    if (dmi.size() != 10 || dmi[2] != '/' || dmi[5] != '/') return dmi;
    return dmi.substr(6, 4) + dmi.substr(0, 2) + dmi.substr(3, 2) + "000000.000000+000";
}

int biosListFull() {
    std::fputs(kEol, stdout);
    std::fputs(kEol, stdout);
    // Without the DMI folder only the blank lines are printed, so callers see a listing with no
    // properties.
    if (std::filesystem::is_directory(dmiDir())) {
        // A std::map prints the properties sorted by name. An unreadable attribute gives an empty
        // value, such as "SerialNumber=".
        std::map<std::string, std::string> props{
            {"BIOSVersion", "{\"" + dmiValue("bios_vendor") + " - " + dmiValue("bios_version") + "\"}"},
            {"Description", dmiValue("bios_version")},
            {"Manufacturer", dmiValue("bios_vendor")},
            {"Name", dmiValue("bios_version")},
            {"PrimaryBIOS", "TRUE"},
            {"ReleaseDate", cimDate(dmiValue("bios_date"))},
            {"SerialNumber", dmiValue("product_serial")},
            {"SMBIOSBIOSVersion", dmiValue("bios_version")},
            {"SMBIOSPresent", "TRUE"},
            {"Status", "OK"},
            {"Version", dmiValue("sys_vendor")},
        };
        for (const auto& [name, value] : props) std::printf("%s=%s%s", name.c_str(), value.c_str(), kEol);
    }
    std::fputs(kEol, stdout);
    std::fputs(kEol, stdout);
    return 0;
}

int computerSystemGet(const std::string& property) {
    // The lower-cased property name maps to the header that wmic prints and to the DMI file that
    // is read.
    static const std::map<std::string, std::pair<std::string, std::string>> known{
        {"systemfamily", {"SystemFamily", "product_family"}},
        {"systemskunumber", {"SystemSKUNumber", "product_sku"}},
    };
    auto it = known.find(lower(property));
    if (it == known.end()) {
        // For an unknown property, error text goes to stderr with exit status 1, and nothing is
        // printed on stdout.
        std::fprintf(stderr, "Node - localhost%sERROR:%sDescription = Invalid query%s", kEol, kEol, kEol);
        return 1;
    }
    const std::string& header = it->second.first;
    std::string value = std::filesystem::is_directory(dmiDir()) ? dmiValue(it->second.second) : std::string();
    // Both lines are padded to the longer of header and value plus two: header "SystemFamily" (12)
    // with a 9-character value gives width 14.
    std::size_t width = std::max(header.size(), value.size()) + 2;
    std::printf("%-*s%s%-*s%s%s", static_cast<int>(width), header.c_str(), kEol, static_cast<int>(width), value.c_str(),
                kEol, kEol);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The words are compared case-insensitively, and there must be exactly three.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && lower(args[0]) == "bios" && lower(args[1]) == "list" && lower(args[2]) == "full")
        return biosListFull();
    if (args.size() == 3 && lower(args[0]) == "computersystem" && lower(args[1]) == "get")
        return computerSystemGet(args[2]);
    std::fprintf(stderr, "wmic stand-in: only \"bios list full\" and \"COMPUTERSYSTEM get <Property>\"%s", kEol);
    return 1;
}
