// The leaping fighter's own action setters, R4 = the actor: the carried speed kept first where the row
// says, the action fields and the motion longwords reset through GAME.BIN, then the action, the motion
// mode, the crouch flag 0 and the row's speeds (guest/common/stage_leaper.h), and the return or the
// facing from the pad as a tail call; and the charged shot, which starts only when 64 points could be
// spent. Each saves R14 and PR; the return points of their calls are chosen inside each setter.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

using starter = stage_leaper_setter;
// clang-format off
const starter S_A166{0x0609A166u, false, 23, 19, 0x60000u, KEEP, KEEP, KEEP, true, false, false, false};
const starter S_A198{0x0609A198u, false, 24, 21, 0xFFFA0000u, 0xFFFB8000u, KEEP, 0x6000u, false, false, false, false};
const starter S_A1D2{0x0609A1D2u, true, 161, 21, 0x30000u, 0xFFFE0000u, KEEP, 0x1400u, false, false, true, true};
const starter S_A21A{0x0609A21Au, false, 184, 2, KEEP, KEEP, KEEP, KEEP, true, true, false, false};
const starter S_A24E{0x0609A24Eu, true, 216, 26, 0x40000u, 0xFFFB0000u, 0xFFFFC000u, 0x4000u, false, false, false, true};
const starter S_A2E0{0x0609A2E0u, true, 217, 26, 0x80000u, 0xFFF80000u, 0xFFFFC000u, 0x3800u, false, false, false, true};
const starter S_A32A{0x0609A32Au, false, 218, 27, 0xC0000u, KEEP, 0xFFFFC000u, KEEP, false, false, false, false};
const starter S_A35E{0x0609A35Eu, false, 219, 27, 0xC0000u, KEEP, 0xFFFFC000u, KEEP, false, false, false, false};
const starter S_A392{0x0609A392u, false, 222, 28, 0x30000u, KEEP, KEEP, KEEP, false, false, false, false};
const starter S_A3C0{0x0609A3C0u, false, 222, 28, 0x60000u, KEEP, KEEP, KEEP, false, false, false, false};
// clang-format on

void start(sh2_ctx *c, const starter &k) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + 0x12u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + 0x1Au, c->r[14]);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, k.action, k.vx);
    pop_saves(c, st193::SAVES_0609B320);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

}  // namespace

SH2_ENTRY void st193_0609A166(sh2_ctx *c) {  // 23 in mode 19, the dash
    start(c, S_A166);
}
SH2_ENTRY void st193_0609A198(sh2_ctx *c) {  // 24 in mode 21, the hop back
    start(c, S_A198);
}
SH2_ENTRY void st193_0609A1D2(sh2_ctx *c) {  // 161 in mode 21, the forward attack
    start(c, S_A1D2);
}
SH2_ENTRY void st193_0609A21A(sh2_ctx *c) {  // 184 in mode 2, on the floor
    start(c, S_A21A);
}
SH2_ENTRY void st193_0609A24E(sh2_ctx *c) {  // 216 in mode 26, the leap
    start(c, S_A24E);
}
SH2_ENTRY void st193_0609A2E0(sh2_ctx *c) {  // 217 in mode 26, the long leap
    start(c, S_A2E0);
}
SH2_ENTRY void st193_0609A32A(sh2_ctx *c) {  // 218 in mode 27, the slide
    start(c, S_A32A);
}
SH2_ENTRY void st193_0609A35E(sh2_ctx *c) {  // 219 in mode 27, the slide
    start(c, S_A35E);
}
SH2_ENTRY void st193_0609A392(sh2_ctx *c) {  // 222 in mode 28, the double throw at 3.0
    start(c, S_A392);
}
SH2_ENTRY void st193_0609A3C0(sh2_ctx *c) {  // 222 in mode 28, the double throw at 6.0
    start(c, S_A3C0);
}

// 0609A424: action 221 in mode 29, the charged shot, when 64 points can be spent; else nothing.
SH2_ENTRY void st193_0609A424(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609A430u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A43Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A444u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr32(c->r[14] + act::MOTION_WORD, 64);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, st193::SAVES_0609B320);
    RTS(c);
}
