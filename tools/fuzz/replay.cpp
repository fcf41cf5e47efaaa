#include <fstream>
#include <iterator>
#include <string>

#include "tools/fuzz/target.h"

// Runs a target once on each file named: its seeds, or what the fuzzer found.
int main(int count, char** files) {
  zephrane::Require(count > 1, "there is an input to replay");
  for (int index = 1; index < count; ++index) {
    std::fprintf(stderr, "%s\n", files[index]);
    std::ifstream file(files[index], std::ios::binary);
    zephrane::Require(file.is_open(), "the input can be read");
    zephrane::TryInput(std::string(std::istreambuf_iterator<char>(file), {}));
  }
}
