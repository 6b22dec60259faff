// SPDX-License-Identifier: MIT
// The program without Qt: the command-line front end alone.
#include <clocale>
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  if (argc <= 1) {
    std::cerr << "velquor: this build has no desktop program; see velquor --help\n";
    return velquor::kExitUsage;
  }
  return velquor::runCommandLine(argc, argv, std::cout, std::cerr);
}
