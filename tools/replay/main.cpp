/*
 * Runs ReplayRunner::Main on the arguments after the program name, returning its status.
 */
#include "replay/ReplayRunner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return quibbit::replay::ReplayRunner::Main(arguments, std::cout, std::cerr);
} catch (...) {
    // Any exception escaping Main exits with status 2.
    return 2;
}
