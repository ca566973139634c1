// Fixed addresses of the title screen module TITLE.BIN (loaded at 0x06060000): its image, its
// variables, every code address its routines call (F_XXXXXXXX, named after the address) and the saves
// lists of its routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace title {
// Module image; the module variables follow it.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06065A04u;  // 23,044 bytes

// Module variables.
constexpr uint32_t PICTURE_TASK = 0x06065A04u;   // u32: the picture task's record
constexpr uint32_t STATE = 0x06065A08u;          // u16: the screen's state, 0..15
constexpr uint32_t TIMER = 0x06065A0Au;          // s16: the fade step, then a frame count
constexpr uint32_t RESULT = 0x06065A0Cu;         // s16: the module's result
constexpr uint32_t MENU_ON = 0x06065A0Eu;        // u16: non-zero while the menu items are drawn
constexpr uint32_t FADE_IN_TASK = 0x06065A10u;   // u32: the running fade-in's block (+8 done)
constexpr uint32_t FADE_OUT_TASK = 0x06065A14u;  // u32: the running fade-out's block (+8 done)
constexpr uint32_t ENTRY_KIND = 0x06065A18u;     // u16: 0 slow, 1 fast, 2 straight to the menu
constexpr uint32_t PAD = 0x06065A1Au;            // 8 bytes: the pad record; u16 +4 newly pressed
constexpr uint32_t KEY_REPEAT = 0x06065A22u;     // 5 x s16: the kernel's key-repeat record
constexpr uint32_t VARS_END = 0x06065A2Cu;

// Module data of the tasks.
constexpr uint32_t PROMPT_TEXT = 0x060609A4u;      // the prompt (8-bit, NUL-ended)
constexpr uint32_t BOTTOM_TEXT = 0x060609B7u;      // the bottom line
constexpr uint32_t CONTINUE_LABEL1 = 0x060609FDu;  // the last item's detail labels
constexpr uint32_t CONTINUE_LABEL2 = 0x06060A03u;
constexpr uint32_t ITEM_TEXTS = 0x06060A0Cu;       // u32 x 4: the items' texts
constexpr uint32_t STAGE_NAMES = 0x06060AC8u;      // u32 per stage: its name
constexpr uint32_t PICTURE_PATTERN = 0x06060BC8u;  // 0x1380 longwords
constexpr uint32_t PICTURE_FRAMES = 0x060653C8u;   // the picture's frame table
constexpr uint32_t PICTURE_COLOURS = 0x06065804u;  // 256 colours

// The task handlers the screen installs.
constexpr uint32_t F_060605BA = 0x060605BAu;  // picture task
constexpr uint32_t F_06060670 = 0x06060670u;  // prompt task
constexpr uint32_t F_06060730 = 0x06060730u;  // bottom-line task
constexpr uint32_t F_06060792 = 0x06060792u;  // menu item task
// The screen's step, once per frame: R0 = 1 on the frame the closing fade-out completes.
constexpr uint32_t F_06060144 = 0x06060144u;

// 06060000 pushes R14 and R13 (the shared stub), 06060004 the rest.
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06060144{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 36 bytes of locals
constexpr sh2_saves SAVES_060605BA{14, SH2_PR};
constexpr sh2_saves SAVES_06060670{14, SH2_PR};      // and 06060730, 0606091E
constexpr sh2_saves SAVES_06060792{14, 13, SH2_PR};  // and 52 bytes of locals
}  // namespace title
