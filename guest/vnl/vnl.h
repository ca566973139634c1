// Fixed addresses of the developer logo module VNL.BIN (loaded at 0x06060000): its image, its variables, its
// data and its code addresses (F_XXXXXXXX, named after the address).
#pragma once
#include <stdint.h>

namespace vnl {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06061ACCu;  // 6,860 bytes

constexpr uint32_t STATE = 0x06061ACCu;  // u32: the logo screen's state, 0..7
constexpr uint32_t LEVEL = 0x06061AD0u;  // s16: the fades' level, then the hold count

constexpr uint32_t PATTERN = 0x0606027Cu;     // the logo pattern, 1280 longwords
constexpr uint32_t COLOURS = 0x06061A8Cu;     // its colours, 16 words
constexpr uint32_t DESCRIPTOR = 0x0606167Cu;  // the sprite's descriptor

constexpr uint32_t F_060601BC = 0x060601BCu;  // the logo task handler
}  // namespace vnl
