// Writes the demo game folder: vaultmend_demo_save <game folder> [options].
#include <iostream>
#include <string>
#include <vector>

#include "demo_save/demo_save.h"

int main(int argc, char** argv) {
  return vmdemo::RunDemoSave(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
