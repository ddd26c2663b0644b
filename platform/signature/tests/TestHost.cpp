// Started by the signature check tests: announces itself and leaves a mark.
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 1) std::ofstream(argv[1]) << "ran\n";
    std::cout << "host started" << std::endl;
    return 0;
}
