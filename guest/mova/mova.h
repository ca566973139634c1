// Fixed addresses of the publisher logo module MOVA.BIN (loaded at 0x06060000): its image, its variables, its
// data and its code addresses (F_XXXXXXXX, named after the address).
#pragma once
#include <stdint.h>

namespace mova {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06064EACu;  // 20,140 bytes

constexpr uint32_t STATE = 0x06064EACu;  // u32: the logo screen's state, 0..7
constexpr uint32_t LEVEL = 0x06064EB0u;  // s16: the fades' level, then the hold count

constexpr uint32_t PATTERN = 0x06060294u;     // the logo pattern, 4480 longwords
constexpr uint32_t COLOURS = 0x06064CACu;     // its colours, 256 words
constexpr uint32_t DESCRIPTOR = 0x06064894u;  // the sprite's descriptor

constexpr uint32_t F_060601C4 = 0x060601C4u;  // the logo task handler
}  // namespace mova
