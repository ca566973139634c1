// Kind C's spark and debris motion: the removal request at the animation's end; while the frame is 0
// two one-in-16 sparks between points above and below the actor's centre and a one-in-8 debris object
// with sound 30; on frame 1's first tick the large child object, its stat bytes, then sound 24 as a
// tail call. Frame R14 to R10, PR and MACL; R14 = the actor, R13 = the effect request, R10 = 0.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs one tick of an effect actor whose step and timer choose what it sends out: random sparks
// and debris during step 0, one child object at the start of step 1, and nothing once the
// animation has ended. Sparks go through the request REQ and debris through D, both fixed records
// filled just before the call, while the child gets a block of its own. R13 points at REQ at first
// and is reused for the child.
const sh2_saves &S = st222::SAVES_0609E2EE;
constexpr uint32_t REQ = game::EFFECT_REQUEST, D = game::SPAWN_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}

}  // namespace

// 0609E2EE: R4 = the actor. 0609E36E: the request's last point longword, R3 = the actor's depth.
SH2_INNER(st222_kind_c_sparks, 0x0609E2EEu, 0x0609E36Eu)
void st222_kind_c_sparks(sh2_ctx *c, uint32_t e) {
    // The second entry expects the frame pushed, R13 at the request, R14 at the actor and the
    // depth in R3. The block above the label closes before it, so the jump passes no live
    // initialisation.
    if (e == 0x0609E36Eu) goto last_point;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = REQ;
    c->r[10] = 0;
    // Tested first, so the tick that asks for removal sends out nothing.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + tsk::STATE, 2);
        pop_saves(c, S);
        RTS(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14];
            // Half the distance between the two points: SCALE_Y 256 gives 0x200000, or 32.0 above
            // and 32.0 below the actor's height.
            const uint32_t h = (uint32_t)(s16_of(a, act::SCALE_Y) * 0x2000);
            wr32(REQ + 0, rd32(a + act::X));
            wr32(REQ + 4, rd32(a + act::HEIGHT) - h);
            wr32(REQ + 8, rd32(a + act::DEPTH));
            wr32(REQ + 12, rd32(a + act::X));
            wr32(REQ + 16, rd32(a + act::HEIGHT) + h);
            c->r[3] = rd32(a + act::DEPTH);
        }
    last_point:
        // Written through R13 and R3, not REQ and a, because the second entry supplies only the
        // registers.
        wr32(c->r[13] + 20, c->r[3]);
        wr16(c->r[13] + 26, 4);
        for (uint32_t k = 0; k < 2; k++) {
            // The two passes stand for two copies of the same calls 0x34 bytes apart, so the
            // return addresses start at 0609E37A and 0609E3AE.
            const uint32_t ret = 0x0609E37Au + 0x34 * k;
            GRANDOM_MASK_ABS(c, 15u, ret, ret + 8);
            if (c->r[0] != 0) continue;
            GRANDOM_MOD_ABS(c, 6u, ret + 14, ret + 20, ret + 26);
            // A remainder of 0 to 5 picks one of the codes 97 to 102; the points stay the same for
            // both sparks.
            wr16(REQ + 24, 97 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, ret + 34, REQ);
        }
        GRANDOM_MASK_ABS(c, 7u, 0x0609E3E6u, 0x0609E3EEu);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609E3F8u, 30u);
            GRANDOM_MASK_ABS(c, 63u, 0x0609E400u, 0x0609E408u);
            // Shifts 0 to 63 down to -32 to 31. The register is unsigned and wraps, so the product
            // below casts it back to signed. R11 and R12 hold the offsets because each further
            // draw overwrites R0.
            c->r[11] = c->r[0] - 32;
            GRANDOM_MOD_ABS(c, 24u, 0x0609E412u, 0x0609E41Au, 0x0609E422u);
            c->r[12] = c->r[0];
            const uint32_t a = c->r[14];
            const int32_t s = rd8(a + act::FACING) == 1 ? 1 : -1;
            // One unit of R11 is 1.0 at SCALE_X 256: R11 = -32 with FACING 1 puts the debris 32.0
            // towards larger X.
            wr32(D + 4, rd32(a + act::X) - (uint32_t)(s * (int32_t)c->r[11] * s16_of(a, act::SCALE_X)) * 256);
            wr32(D + 8,
                 rd32(a + act::HEIGHT) - (uint32_t)((int32_t)c->r[12] * s16_of(a, act::SCALE_Y)) * 256);
            wr32(D + 12, rd32(a + act::DEPTH));
            wr16(D + 42, rd16(a + act::SCALE));
            GRANDOM_MASK_ABS(c, 1u, 0x0609E46Au, 0x0609E472u);
            const uint32_t b = c->r[14];
            // The last draw is one bit and chooses between codes 9 and 4.
            wr8(D + 52, c->r[0] != 0 ? 9 : 4);
            wr8(D + 54, 0);
            wr16(D + 50, 0x1850);
            wr8(D + 55, rd8(b + act::FACING));
            wr16(D + 46, rd16(b + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x0609E49Cu, D);
        }
    } else if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609E4B0u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609E4C2u, 176u, 528u, c->r[0], game::F_0607B5EA);
        // Without a block the routine ends by the plain return, with no sound 24.
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609E4CEu, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609E4D8u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609E4E2u, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609E4ECu, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609E4F6u, c->r[13] + 196);
            const uint32_t a = c->r[14], o = c->r[13];
            wr8(o + 186, 1);
            wr8(o + act::ACTION, 12);
            wr8(o + act::MOTION, 44);
            wr16(o + act::COLOUR, 0x1840);
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t off : {144u, 140u, 136u, 152u, 148u}) wr32(o + off, 0);
            // The actor's scale divided by 8, rounded towards zero: 256 gives 32 and 255 gives 31.
            wr32(o + 156, (uint32_t)(s16_of(a, act::SCALE) * 32 / 256));
            wr16(o + 182, 64);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + 261, 254);
            wr32(o + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609E56Eu, c->r[14], c->r[13]);
            pop_saves(c, S);
            // Set after the pop as the argument of the jump, which makes the sound call return
            // straight to this routine's caller.
            c->r[4] = 24;
            GJUMP(c, k0::F_060082B4);
        }
    }
    pop_saves(c, S);
    RTS(c);
}
