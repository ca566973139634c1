// The motion routines of types 8460 and 8CE0, modes 26 to 31 (R4 = the actor): the lunge with its step
// back, the hop, the jump with its follow-up request, two dashes and the jump that stays in its move
// after landing. Type 8CE0 runs modes 26, 27, 29 and 30 at its own addresses as the same code, and
// holds modes 28 and 31 again 0x2454 higher (every return point moved with them). TVS.BIN's copies of
// modes 26, 27 and 29 run the same shapes with its own readings of the frame (eng_8460_lunge, _hop and
// _dash, guest/tvs/t_kinds_b6018_bea50.cpp).
//
// Forward step: x -= the x speed when the facing is not 0, else += (backward: the other way). Vertical
// step: the y speed grows by the y acceleration, then y by the y speed. Landing: at or below the floor
// on a held frame (length 255): y on the floor, the next frame from its first tick, one more landing
// in +282, and the landing effect at the actor from the spawn request.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060BEC44;      // R14 = the actor
constexpr uint32_t LANDINGS = act::PHASE;     // u8 landings of the action, cleared by the restart
constexpr uint32_t FOLLOW = act::MODE_TIMER;  // s16 mode 28: 1 once the follow-up was asked for

void forward(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
}
void backward(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x + v : x - v);
}
void vertical(uint32_t a) {
    const uint32_t vy = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, vy);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + vy);
}
// The landing's record work; true when the actor landed (R4 = the spawn request then).
bool landed(sh2_ctx *c, const sh2_reloc *m, uint32_t a) {
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 255)
        return false;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + LANDINGS, rd8(a + LANDINGS) + 1u);
    const uint32_t q = bss(m, vs::SPAWN_REQUEST);
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = q;
    return true;
}

void stand(sh2_ctx *c, const sh2_reloc *m, uint32_t a) {
    c->r[4] = a;
    GJUMP(c, img(m, vs::F_0606BAF8));
}
// Modes 28 and 31: R14 popped, then the end test (mode 28) or the return.
void leave(sh2_ctx *c, const sh2_reloc *m, bool end_test) {
    const uint32_t a = c->r[14];
    pop_saves(c, S);
    if (end_test && rd8(a + act::ANIM_END) == 1) return stand(c, m, a);
    RTS(c);
}

}  // namespace

// Mode 26: forward on frames 0 and 1, back on frame 3 (TVS.BIN's copy forward again: `ahead_on_3`);
// standing at the end.
void eng_8460_lunge(sh2_ctx *c, const sh2_reloc *m, bool ahead_on_3) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) return stand(c, m, a);
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame <= 1) forward(a);
    if (rd8(a + act::FRAME) == 3) ahead_on_3 ? forward(a) : backward(a);
    RTS(c);
}
SH2_BODY(eng_060BEAC8, vs::F_060BEAC8)
void eng_060BEAC8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8460_lunge(c, m, false);
}

// Mode 27: from frame 3 until the landing, the top of the hop sets the lighter fall (0.3125), the rise
// is braked forward; the landing ends in the effect; standing at the end. `signed_frame`: the frame
// compared as a signed byte (TVS.BIN's copy), so frames 128 to 255 count as below 3.
void eng_8460_hop(sh2_ctx *c, const sh2_reloc *m, bool signed_frame) {
    const uint32_t a = c->r[4];
    const bool past_2 = signed_frame ? (int32_t)rds8(a + act::FRAME) > 2 : rd8(a + act::FRAME) > 2;
    if (rd8(a + LANDINGS) == 0 && past_2) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x5000u);
        } else {
            const uint32_t vx = rd32(a + act::VX);
            wr32(a + act::VX, (int32_t)vx > 0 ? vx + rd32(a + act::AX) : 0u);
            forward(a);
        }
        vertical(a);
        if (landed(c, m, a)) GJUMP(c, img(m, vs::F_06079724));
    }
    if (rd8(a + act::ANIM_END) == 1) return stand(c, m, a);
    RTS(c);
}
SH2_BODY(eng_060BEB34, vs::F_060BEB34)
void eng_060BEB34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8460_hop(c, m, false);
}

// Mode 28 (action 218): new 0x04 in frames 0 (after its first tick) to 2 asks for the follow-up, which
// at frame 2, tick 4 restarts the animation as action 219; in the air (218 past frame 0, or 219) the
// fall lightens to 0.125 from the top, the x acceleration stops below 1.0 of speed, then forward,
// braked, the vertical step and the landing; standing at the end.
SH2_BODY(eng_060BEC44, vs::F_060BEC44)
void eng_060BEC44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 218) {
        const uint32_t a = c->r[14];
        const uint32_t frame = rd8(a + act::FRAME);
        if (frame == 1 || frame == 2 || (frame == 0 && (int32_t)rds16(a + act::FRAME_TIMER) > 0)) {
            if (rd16(a + act::PRESSED) & 0x04u) wr16(a + FOLLOW, 1);
        }
        if (rds16(a + FOLLOW) == 1 && rd8(a + act::FRAME) == 2 && rds16(a + act::FRAME_TIMER) == 4) {
            c->r[4] = a;
            GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060BECA2u));
            wr8(c->r[14] + act::ACTION, 219);
        }
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t action = rd8(a + act::ACTION);
        if (rd8(a + LANDINGS) != 0 || !((action == 218 && rd8(a + act::FRAME) != 0) || action == 219))
            return leave(c, m, true);
        if ((int32_t)rd32(a + act::VHEIGHT) > 0) wr32(a + act::AHEIGHT, 0x2000u);
        GABS(c, rd32(a + act::VX), img(m, 0x060BECECu));
    }
    const uint32_t a = c->r[14];
    if ((int32_t)c->r[0] < 0x10000) wr32(a + act::AX, 0);
    forward(a);
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    vertical(a);
    if (landed(c, m, a)) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_06079724));
    }
    leave(c, m, true);
}

// Mode 29: forward on frames 0 to 2 (`signed_frame`: and on 128 to 255, the frame compared as a signed
// byte by TVS.BIN's copy); standing at the end.
void eng_8460_dash(sh2_ctx *c, const sh2_reloc *m, bool signed_frame) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) return stand(c, m, a);
    if (signed_frame ? (int32_t)rds8(a + act::FRAME) < 3 : rd8(a + act::FRAME) < 3) forward(a);
    RTS(c);
}
SH2_BODY(eng_060BEDDA, vs::F_060BEDDA)
void eng_060BEDDA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8460_dash(c, m, false);
}

// Mode 30: forward on frames 1 to 4; standing at the end.
SH2_BODY(eng_060BEE12, vs::F_060BEE12)
void eng_060BEE12(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) return stand(c, m, a);
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame >= 1 && frame <= 4) forward(a);
    RTS(c);
}

// Mode 31: nothing on frame 0; until the landing forward (unbraked) and the vertical step, the landing
// effect by a call; once landed and at the end, standing, and the checks run again with bits 0 to 2.
SH2_BODY(eng_060BEE64, vs::F_060BEE64)
void eng_060BEE64(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 0) return leave(c, m, false);
    if (rd8(c->r[14] + LANDINGS) == 0) {
        const uint32_t a = c->r[14];
        forward(a);
        vertical(a);
        if (landed(c, m, a)) GCALL(c, img(m, vs::F_06079724), img(m, 0x060BEF12u));
    }
    if (rd8(c->r[14] + LANDINGS) == 1 && rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x060BEF2Au));
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    leave(c, m, false);
}
