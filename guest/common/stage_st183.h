// ST183.BIN's arc of its leaping fighters and a setter's end, which other stages hold with the same code.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// The arc of actor R4, no frame: before the landing and from animation frame `first` on, the rise (X
// along the facing by the speed run down by the X acceleration, 0 once not positive) or the fall
// (gravity 0.1875), then the height; at or below the floor on a held frame (length 255), the landing
// (R0 = 128, R1 = the floor, R5 = 0) with its dust by a tail jump; else standing once the animation
// ends. Only as the last statement of an entry.
void stage_st183_arc(sh2_ctx *c, uint32_t first);
// The arc from inside, for a stage that has entries there: past the frame test (T = the frame reached
// `first`), or past the rise's speed step on the facing-0 path (R0 = the X speed's offset, R6 = X).
enum stage_arc_entry { ARC_START, ARC_TESTED, ARC_X_FACING0 };
void stage_st183_arc_from(sh2_ctx *c, uint32_t first, stage_arc_entry e);
// The landing with R0 = the height's offset, R1 = the floor, R5 = 0: the height on the floor, the held
// frame moved on, the landing counted, the dust's request filled, its spawner by a tail jump.
void stage_st183_landing(sh2_ctx *c);
// 0609C78A: motion mode 27 of ST183.BIN's fighter kind A, the arc from animation frame 5 on.
void st183_0609C78A(sh2_ctx *c);
// 0609C3CC: the action 225 setter's end, the frame in place (R14, then PR), R14 = the actor, R3 = 0:
// +272 = R3, the leap's speeds, then R14 and PR popped and the return.
void st183_0609C3CC(sh2_ctx *c);
// 0609D7EA: fighter kind A's movement check for actor R4; 0609D8A0: its standing turn on (R14 pushed,
// R5 = the held word, R6 = the facing, R7 = its 0x0020, R14 = the action).
void st183_0609D7EA(sh2_ctx *c);
void st183_0609D8A0(sh2_ctx *c);
