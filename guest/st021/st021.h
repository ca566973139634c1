// Fixed addresses of the stage overlay ST021.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st021 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A6B5Cu;  // 60,252 bytes

// The stage event routine (0609949C): its frame, its entries inside the routine, and the places of the
// scene code it runs on into.
constexpr sh2_saves SAVES_0609949C{11, 10, 9, 8, SH2_PR};  // then 100 bytes of frame words
constexpr uint32_t F_0609949C = 0x0609949Cu;  // the routine, R4 = the record of GAME.BIN's system task
constexpr uint32_t F_060994C4 = 0x060994C4u;  // the dispatch from state 4 on (R0 = the state)
constexpr uint32_t F_060994FE = 0x060994FEu;  // the close of state 0 (R3 = the camera X to hold)
constexpr uint32_t F_06099594 = 0x06099594u;  // scene 3's start when T (the view at the right end)
constexpr uint32_t F_06099670 = 0x06099670u;  // state 4: the band clamp of the actor in the frame
constexpr uint32_t F_06099770 = 0x06099770u;  // state 4: actor 12's display task and life counts
constexpr uint32_t F_060997F2 = 0x060997F2u;  // state 4: actor 13's (R0 = its display task)
constexpr uint32_t F_06099866 = 0x06099866u;  // state 4: the sub-tasks of slot R1 (9 to 11)
constexpr uint32_t F_0609996C = 0x0609996Cu;  // state 6: waits for scene 7
constexpr uint32_t F_06099A48 = 0x06099A48u;  // scene 7: the fade's end (R0 = the new count)
constexpr uint32_t F_06099B48 = 0x06099B48u;  // scene 7: the load poll's loop test (R3 = the record)
constexpr uint32_t F_06099BA2 = 0x06099BA2u;  // scene 7: the step dispatch (no entry: interpreted)
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // scene 7: steps 7 and 8 by R0 and T; else scene 6's test
constexpr uint32_t F_0609BA5E = 0x0609BA5Eu;  // one script step of slot R4, record R5, cast number R6

}  // namespace st021
