// Fixed addresses of the ending test module TEST.BIN (loaded at 0x06060000): its image, its
// variables, its data, its code addresses (F_XXXXXXXX, named after the address) and saves lists.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace tst {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06060610u;  // 1,552 bytes

constexpr uint32_t STATE = 0x06060610u;          // u16: the screen's state, 0..7
constexpr uint32_t RESULT = 0x06060612u;         // s16: 0 leave, 1 a variant chosen, -1 reset
constexpr uint32_t CURSOR = 0x06060618u;         // s16: the row under the cursor, 0..7
constexpr uint32_t FADE_IN_TASK = 0x0606061Cu;   // u32: the fade-in's block (+8 done)
constexpr uint32_t FADE_OUT_TASK = 0x06060620u;  // u32: the fade-out's block (+8 done)
constexpr uint32_t PAD = 0x06060624u;            // 8 bytes: the pad record; u16 +4 newly pressed
constexpr uint32_t KEY_REPEAT = 0x0606062Cu;     // 5 x s16: the kernel's key-repeat record

constexpr uint32_t BACKGROUND_NAME = 0x06060574u;  // the background bitmap's file name
constexpr uint32_t HEADING = 0x06060580u;          // the heading (16-bit codes)
constexpr uint32_t BOTTOM_LINE = 0x06060598u;      // the bottom line (8-bit)
constexpr uint32_t ROW_TEXTS = 0x060605F0u;        // u32 x 8: the rows' strings

constexpr uint32_t F_0606015C = 0x0606015Cu;  // the screen's step: R0 = 1 when the fade-out is done
constexpr uint32_t F_0606039C = 0x0606039Cu;  // frame task
constexpr uint32_t F_0606048E = 0x0606048Eu;  // row task

constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06060004 pushes from R12 on
constexpr sh2_saves SAVES_0606015C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0606039C{14, SH2_PR};  // and a rectangle; 0606048E too
}  // namespace tst
