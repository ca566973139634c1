// Fixed addresses of the versus module VS.BIN (loaded at 0x06060000): its image, its variables, every
// code address its routines call, jump to or hand on (F_XXXXXXXX, named after the address), and the
// saves lists of its frame-building routines. The engine's addresses, shared with the modules that hold
// copies of the engine, are in guest/common/eng.h (namespace eng).
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace vs {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DED4Cu;  // 519,500 bytes
constexpr uint32_t VARS = 0x060DED4Cu;       // the module's variables, after the image
constexpr uint32_t VARS_END = 0x060F0000u;

// The module entry and its start-up: the frame loop's variables.
constexpr uint32_t VIEWPOINT = 0x060DED4Eu;       // s16 x 3: x, -(height + shake), -depth, whole units
constexpr uint32_t CAMERA_X = 0x060E1EDCu;        // s32 x 3: camera x, height and depth (16.16)
constexpr uint32_t SHAKE = 0x060E1F0Cu;           // s32: vertical shake (16.16)
constexpr uint32_t DISPLAY_EFFECT = 0x060E01F8u;  // u32: the display_effect_record
constexpr uint32_t STARTUP_FILE = 0x060F8000u;    // the first start-up file: u32 +0 = its 32 colours
constexpr uint32_t F_06060524 = 0x06060524u;      // the start-up file loads
constexpr uint32_t F_060607CC = 0x060607CCu;      // the match set-up
constexpr uint32_t F_060641CC = 0x060641CCu;      // request display-effect mode R4
constexpr uint32_t F_06064424 = 0x06064424u;      // colours R4 into entries R5.. of both colour tables
constexpr uint32_t F_06064544 = 0x06064544u;      // clear the register shadows 0x98 and 0x9A
constexpr uint32_t F_060D1B74 = 0x060D1B74u;      // queue the depth-projection job for the slave
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // R14, R13 pushed at 06060000

// The display effects' colour-shift ramp.
constexpr uint32_t COLOUR_SHIFT = 0x060E0200u;  // the colour-shift block of the slave's job
constexpr uint32_t F_06063FCE = 0x06063FCEu;    // reset the colour-shift ramp R4
constexpr sh2_saves SAVES_06063FDC{14, 13, SH2_PR};

// The character-data streaming loader's frame (its first entry 0606388C), and its name table.
constexpr uint32_t RESOURCE_NAMES = 0x060D2E6Cu;  // u32 file-name addresses, variant + 2 x resource
constexpr sh2_saves SAVES_0606388C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and three locals
// The fighter status display and the message window.
constexpr sh2_saves SAVES_0606518C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 40-byte frame
// The collision pass and the pair tests of its own (the others are engine bodies, eng.h).
constexpr uint32_t F_06065FF8 = 0x06065FF8u;  // handler of the collision pass task
constexpr uint32_t F_06066170 = 0x06066170u;  // guard branch of the hit test for the pair under test
constexpr uint32_t F_060663F0 = 0x060663F0u;  // clash test of list 1 with itself
constexpr uint32_t F_06066E4C = 0x06066E4Cu;  // hit test: list 0 against list 2
constexpr sh2_saves SAVES_06065FF8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and the two 8-byte pad records
constexpr sh2_saves SAVES_06066170{14, 13, 12, 11, 10, 8, SH2_PR};
constexpr sh2_saves SAVES_060663F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06066E4C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack words

}  // namespace vs
