// Routines of the sixth area's first overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_0 = 0x0080u, DIR_1 = 0x0040u, DIRS = 0x00F0u, DOWN = 0x0020u;  // held pad bits
constexpr uint32_t LANDINGS = act::PHASE;                                             // u8 landings

void forward(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// Motion mode 27 from its start or from its rising branch (R0 = 136, R5 = 0): the arc while no landing
// has come and the frame is past 2, the landing dust, and standing at the animation's end.
void mode27(sh2_ctx *c, bool rising) {
    const uint32_t a = c->r[4];
    if (rising) goto rise;
    if (rd8(a + LANDINGS) == 0 && rd8(a + act::FRAME) > 2) {
        if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        rise:
            stage_arc_rise(a);
        } else {
            wr32(a + act::AHEIGHT, 0x5000u);
        }
        if (stage_arc_fall(a)) {
            c->r[4] = game::SPAWN_REQUEST;
            GJUMP(c, game::F_0607862C);
        }
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609820C: the jump to the address in R1 (a held set-up's way to its epilogue).
void st061_0609820C(sh2_ctx *c) {
    GJUMP(c, c->r[1]);
}

// 0609BCF2: the jump toward X = R3 in an attack input's frame (two words below R14 to R8 and PR): the
// held word of actor R14 = 0x90 when its X (+124) is below R3, else 0x50; the frame popped.
void st061_0609BCF2(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, (int32_t)rd32(c->r[14] + act::X) < (int32_t)c->r[3] ? 0x90u : 0x50u);
    c->r[15] += 8;
    pop_saves(c, st061::SAVES_0609BC1C);
    RTS(c);
}

// 0609BF54: a kind's set-up of actor R4: its parameter block and the scale 1.0.
void st061_0609BF54(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_060938CC);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}

// 0609C6B6: motion mode 29 of actor R4: standing at the animation's end, else X moves on frames 0 to 2.
void st061_0609C6B6(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) < 3) forward(a);
    RTS(c);
}

// 0609C6EE: motion mode 30 of actor R4: standing at the animation's end, else X moves on frames 1 to 4.
void st061_0609C6EE(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame >= 1 && frame <= 4) forward(a);
    RTS(c);
}

// 0609C430: kind C's mode 27 from its rising branch.
void st061_0609C430(sh2_ctx *c) {
    mode27(c, true);
}

// 0609D6D2: the walk through a move check's tail: R2 = the walk, R14 popped, then the walk by a tail
// jump through R2.
void st061_0609D6D2(sh2_ctx *c) {
    c->r[2] = game::F_0606AB1C;
    pop_saves(c, st061::SAVES_0609D528);
    GJUMP(c, game::F_0606AB1C);
}

// 0609E864: motion mode 27 of actor R4 (kind D's copy, the same code as kind C's).
void st061_0609E864(sh2_ctx *c) {
    mode27(c, false);
}

// 0609F93C: the movement choice of actor R4: the depth keys, the guards, the jump, the turns, the crouch
// and rise, the walk and the stop, each by a tail call of GAME.BIN's setter; the first that fits.
void st061_0609F93C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, st061::SAVES_0609D528);
    const uint32_t act_no = rd8(a + act::ACTION), f = rd8(a + act::FACING), q = rd8(a + act::CROUCH);
    const uint32_t h = rd16(a + act::HELD), d = h & DIRS;
    uint32_t setter = 0;
    if (h & 0xA800u) {
        setter = game::F_0606C25C;
    } else if (h & 0x0002u) {
        setter = (h & 0x0010u) ? game::F_0606AE20 : (h & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
    } else if (act_no != 25 && (h & 0x0010u)) {
        setter = game::F_0606AB4E;
    } else {
        for (uint32_t stance = 0; stance <= 1 && setter == 0; ++stance) {
            if (act_no == (stance == 0 ? 17u : 19u) || q != stance) continue;
            const uint32_t turn = stance == 0 ? game::F_0606AAAC : game::F_0606AAF4;
            if (f == 0 && (h & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = turn;
            } else if (f == 1 && (h & DIR_0)) {
                wr8(a + act::FACING, 0);
                setter = turn;
            }
        }
        if (setter == 0) {
            if (act_no != 20 && q == 0 && (h & DOWN))
                setter = game::F_0606AA5C;
            else if (act_no != 21 && q == 1 && (h & DOWN) == 0)
                setter = game::F_0606AA84;
            else if ((act_no == 16 || act_no == 1) && q == 0 &&
                     ((f == 0 && d == DIR_0) || (f == 1 && d == DIR_1)))
                setter = game::F_0606AB1C;
            else if (act_no == 22 && d == 0)
                setter = game::F_0606AA00;
        }
    }
    pop_saves(c, st061::SAVES_0609D528);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}

// 0609FE90: the end of a command check that used a command: byte R14 + R0 = R13, R0 = 1, the check's
// 16 bytes of locals dropped, its frame popped.
void st061_0609FE90(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    c->r[15] += 16;
    pop_saves(c, st061::SAVES_0609D91E);
    RTS(c);
}

// 060A1056: a move check's turn in the low stance: byte R4 + R0 = R2 (the facing), R14 popped, then the
// turn by a tail jump.
void st061_060A1056(sh2_ctx *c) {
    wr8(c->r[4] + c->r[0], c->r[2]);
    pop_saves(c, st061::SAVES_0609D528);
    GJUMP(c, game::F_0606AAF4);
}

// 060A17EC: the end of a computer decision that pressed a command: byte R14 + R0 = R13, the changed
// buttons 0x1000, the decision's two words of locals dropped, its frame popped.
void st061_060A17EC(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    c->r[15] += 8;
    pop_saves(c, st061::SAVES_0609DEBC);
    RTS(c);
}
