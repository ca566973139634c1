// Fighter kind A's own action setters, R4 = the actor: the carried speed kept first where the row says,
// the action fields and the motion longwords reset through GAME.BIN, then the action, the motion mode,
// the crouch flag 0 and the row's speeds (guest/common/stage_leaper.h), and the return or the facing from
// the held pad as a tail call; and the charge shot's setter, which starts only when 64 points could be
// spent. Each saves R14 and PR; the return points of their calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

SH2_ENTRY void st252_0609A722(sh2_ctx *c) {  // 23 in mode 19, the dash
    stage_leaper_start(c, stage_leaper_starter(0, 0x0609A722u), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A754(sh2_ctx *c) {  // 24 in mode 21, the hop back
    stage_leaper_start(c, stage_leaper_starter(1, 0x0609A754u), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A78E(sh2_ctx *c) {  // 161 in mode 21, the forward attack
    stage_leaper_start(c, stage_leaper_starter(2, 0x0609A78Eu), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A7D6(sh2_ctx *c) {  // 184 in mode 2, on the floor
    stage_leaper_start(c, stage_leaper_starter(3, 0x0609A7D6u), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A80A(sh2_ctx *c) {  // 216 in mode 26, the leap
    stage_leaper_start(c, stage_leaper_starter(4, 0x0609A80Au), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A89C(sh2_ctx *c) {  // 217 in mode 26, the long leap
    stage_leaper_start(c, stage_leaper_starter(5, 0x0609A89Cu), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A8E6(sh2_ctx *c) {  // 218 in mode 27, the slide
    stage_leaper_start(c, stage_leaper_starter(6, 0x0609A8E6u), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A91A(sh2_ctx *c) {  // 219 in mode 27, the slide
    stage_leaper_start(c, stage_leaper_starter(7, 0x0609A91Au), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A94E(sh2_ctx *c) {  // 222 in mode 28, the double shot at 3.0
    stage_leaper_start(c, stage_leaper_starter(8, 0x0609A94Eu), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A97C(sh2_ctx *c) {  // 222 in mode 28, the double shot at 6.0
    stage_leaper_start(c, stage_leaper_starter(9, 0x0609A97Cu), st252::SAVES_0609A722);
}
SH2_ENTRY void st252_0609A9E0(sh2_ctx *c) {  // 221 in mode 29, the charge shot, when 64 points pay
    stage_leaper_charged_start(c, 0x0609A9E0u, st252::SAVES_0609A722);
}
