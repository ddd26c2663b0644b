// A small program for the process-control tests:
//   probe exit <code>   writes a text without a line end, then ends through exitProcess(code)
//   probe restart       writes a text, then restartProgram()
//   probe               (the restarted instance) writes its argument count into
//                       the file named by PROBE_MARKER and ends
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "core/ProcessControl.h"

namespace {

// Would write a line at normal process end (static destructors).
struct AtNormalEnd {
    ~AtNormalEnd() { std::printf("static destructors ran\n"); }
} atNormalEnd;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 1) {
        const char* marker = std::getenv("PROBE_MARKER");
        if (!marker) return 2;
        const std::string temporary = std::string(marker) + ".part";
        std::ofstream(temporary) << argc << '\n';
        std::rename(temporary.c_str(), marker);
        return 0;
    }
    const std::string mode = argv[1];
    std::cout << "buffered by iostream, ";
    std::printf("buffered by stdio");
    if (mode == "exit" && argc == 3) processcontrol::exitProcess(std::atoi(argv[2]));
    if (mode == "restart") processcontrol::restartProgram();
    return 3;
}
