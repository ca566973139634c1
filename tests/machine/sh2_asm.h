// Assembles SH-2 test code with the cross binutils and loads it into guest memory.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

// Assembles src (GNU as syntax, big-endian SH-2) linked at addr. On failure records a test failure
// (missing tools included) and returns an empty image.
std::vector<uint8_t> sh2_assemble(const std::string &src, uint32_t addr);
// Assembles and writes the image into guest memory at addr; false on failure.
bool sh2_load_asm(const std::string &src, uint32_t addr);
