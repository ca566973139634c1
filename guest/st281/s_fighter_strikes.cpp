// The fighter kind's striking motion modes 27 (action 217) and 28 (action 216): the actor stays where it
// is; on the tick frame 4 (mode 27) or frame 3 (mode 28) begins, a 320-byte child effect object (GAME.BIN's
// handler 0607C074) 16.0 times the horizontal scale in front of it, and a screen shake (16 or 8, for 64
// frames) whether or not a child was made; at the animation's end action 18 (mode 27) or 16 (mode 28).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHILD_COLOUR = 0x1870u;

// One mode: its frame, the child's +156, the shake's strength, the stand at the end, its return points.
struct strike {
    uint8_t frame;
    uint32_t value, strength, at_end;
    uint32_t ret_count, ret_alloc, ret_clears, ret_shake;
};
const strike MODE_27{4, 64, 16, game::F_0606AA36, 0x060A0BC0u, 0x060A0BCEu, 0x060A0BD8u, 0x060A0CA4u};
const strike MODE_28{3, 32, 8, game::F_0606AA00, 0x060A0D24u, 0x060A0D32u, 0x060A0D3Cu, 0x060A0DD6u};

// The shake, then the frame popped.
void shake(sh2_ctx *c, const strike &s) {
    GCALL_ARGS(c, game::F_0606F06C, s.ret_shake, game::SHAKE, s.strength, 64u);
    pop_saves(c, st281::SAVES_060A0B90);
    RTS(c);
}

// From +136 on (R14 = the child, R13 = the actor, R3 = the child's +156): +136 = 0, +156 = R3, the facing
// and the scale copied, then the shake.
void common_end(sh2_ctx *c, const strike &s) {
    const uint32_t o = c->r[14], a = c->r[13];
    wr32(o + act::VX, 0);
    wr32(o + act::MOTION_WORD, c->r[3]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    shake(c, s);
}

// From the call of the last set-up routine on (R14 = the child, R13 = the actor): the child's fields, then
// the common end.
void last_set_up(sh2_ctx *c, const strike &s) {
    GCALL_ARGS(c, game::F_0606CDB8, s.ret_clears + 32u, c->r[14] + 196u);
    const uint32_t o = c->r[14], a = c->r[13];
    const uint32_t ahead = (uint32_t)(int32_t)rds16(a + act::SCALE_X) << 12;
    wr8(o + 108, 1);
    wr32(o + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + ahead : rd32(a + act::X) - ahead);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off = act::VHEIGHT; off <= act::VX + 16; off += 4) wr32(o + off, 0);
    wr16(o + act::COLOUR, CHILD_COLOUR);
    wr16(o + 182, 32);
    wr8(o + act::KIND, 0);
    wr8(o + act::MOTION, 27);
    c->r[3] = s.value;
    common_end(c, s);
}

// From the allocation on (R13 = the actor, the frame pushed).
void allocate(sh2_ctx *c, const strike &s) {
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607C074, s.ret_count, s.ret_alloc);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return shake(c, s);
    GCALL_ARGS(c, game::F_0606CCFC, s.ret_clears, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, s.ret_clears + 8u, c->r[14] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, s.ret_clears + 16u, c->r[14] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, s.ret_clears + 24u, c->r[14] + 120u);
    last_set_up(c, s);
}

// From the frame test on (R0 = 87, R13 = the actor, the frame pushed).
void frame_test(sh2_ctx *c, const strike &s) {
    if (rd8(c->r[13] + c->r[0]) == s.frame && rd16(c->r[13] + act::FRAME_TIMER) == 0) return allocate(c, s);
    pop_saves(c, st281::SAVES_060A0B90);
    RTS(c);
}

// The head: the frame pushed, R13 = the actor; the end of the animation by a tail call.
void head(sh2_ctx *c, const strike &s) {
    push_saves(c, st281::SAVES_060A0B90);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st281::SAVES_060A0B90);
        GJUMP(c, s.at_end);
        return;
    }
    c->r[0] = act::FRAME;
    frame_test(c, s);
}

}  // namespace

// 060A0B90: motion mode 27, R4 = the actor (R14, R13, PR and MACL pushed; R13 = the actor, R14 = the
// child). 060A0C18: from the call of the last set-up routine on; 060A0C7E: the common end (R3 = the
// child's +156).
SH2_INNER(st281_fighter_strike_27, 0x060A0B90u, 0x060A0C18u, 0x060A0C7Eu)
void st281_fighter_strike_27(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A0C18u) return last_set_up(c, MODE_27);
    if (entry == 0x060A0C7Eu) return common_end(c, MODE_27);
    head(c, MODE_27);
}

// 060A0CAC: motion mode 28, the same registers. 060A0D06: from the frame test on (R0 = 87, R13 = the
// actor); 060A0D16: from the allocation on.
SH2_INNER(st281_fighter_strike_28, 0x060A0CACu, 0x060A0D06u, 0x060A0D16u)
void st281_fighter_strike_28(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A0D06u) return frame_test(c, MODE_28);
    if (entry == 0x060A0D16u) return allocate(c, MODE_28);
    head(c, MODE_28);
}
