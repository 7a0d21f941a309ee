// titik-scenario FILE...: runs each scenario file on a fresh application; exits 0 only if every
// file passed.

#include <fstream>
#include <iostream>
#include <sstream>

#include "scenario/scenario.hpp"
#include "scenario/snapshotter.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: titik-scenario FILE...\n";
        return 2;
    }
    const titik::Snapshotter snapshot = titik::pngSnapshotter();
    int passed = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        std::ifstream in(path, std::ios::binary);
        titik::ScenarioResult result;
        if (!in) {
            result = {false, 0, "cannot read the file"};
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            result = titik::runScenario(text.str(), snapshot);
        }
        if (result.passed) {
            ++passed;
            std::cout << "PASS " << path << "\n";
        } else {
            ++failed;
            std::cout << "FAIL " << path << ":" << result.line << ": " << result.message << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
