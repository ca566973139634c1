// Helpers of the mode roads: big-endian stores into a file image, texts, and the kernel's module names
// at their places in its name area.
#pragma once
#include <stdint.h>
#include <string.h>

#include <vector>

namespace road_util {

inline void be32(std::vector<uint8_t> &b, uint32_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + (uint32_t)k] = (uint8_t)(v >> (24 - 8 * k));
}
inline void be16(std::vector<uint8_t> &b, uint32_t at, uint32_t v) {
    b[at] = (uint8_t)(v >> 8);
    b[at + 1] = (uint8_t)v;
}
inline void text(std::vector<uint8_t> &b, uint32_t at, const char *s) {
    memcpy(&b[at], s, strlen(s) + 1);
}

struct name_at {
    const char *name;
    uint32_t at;
};
inline const name_at names[] = {
    {"KESP_CHK.BIN", 0x0601C094}, {"MOVA.BIN", 0x0601C0A4},  {"VNL.BIN", 0x0601C0AE},
    {"DEMO.BIN", 0x0601C0B6},     {"TITLE.BIN", 0x0601C0C0}, {"OPTION.BIN", 0x0601C0CA},
    {"VSTART.BIN", 0x0601C0D8},   {"VS.BIN", 0x0601C0E4},    {"TEST.BIN", 0x0601C0EC},
    {"ENDING.BIN", 0x0601C0F8},   {"TVS.BIN", 0x0601C104},   {"START.BIN", 0x0601C10C},
    {"GAME.BIN", 0x0601C116},     {"EXP.BIN", 0x0601C11F},   {"OVER.BIN", 0x0601C127},
};

}  // namespace road_util
