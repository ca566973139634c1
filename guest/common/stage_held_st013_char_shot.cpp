// ST013.BIN's first character kind's motion mode 29, the charged shot, written once against ST013.BIN's
// addresses for the stages that hold the kind (ST252.BIN's fighter kind A, 0x338 lower): the charge
// frame (two effect objects and four line effects around the charge point, a gauge point, a bigger
// charge and recoil), the release frame (the shot, a 320-byte object of GAME.BIN's thrown-object
// handler, and the slide back), and the end in the standing action, or in action 9 when the gauge went
// below zero.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HANDED_ON = 174;    // s16 handed on to spawned objects
constexpr uint32_t ADVANCE = 0x1005u;  // newly pressed buttons that end the charge

// X - d x scale x 0x3C00, d = 2 x facing - 1 (MACL = scale x 0x3C00): the point in front of the actor.
uint32_t ahead(sh2_ctx *c, uint32_t a) {
    c->macl = rds16(a + act::SCALE) * 0x3C00u;
    return rd32(a + act::X) - (2u * rds8(a + act::FACING) - 1u) * c->macl;
}

// One line effect of the charge from (x0, y0) to (x1, y1) at the actor's depth; R12 = effect_request.
void line(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    const uint32_t q = c->r[12], z = rd32(c->r[14] + act::DEPTH);
    wr32(q + 0, x0);
    wr32(q + 4, y0);
    wr32(q + 8, z);
    wr32(q + 12, x1);
    wr32(q + 16, y1);
    wr32(q + 20, z);
    wr16(q + 26, 4);
    wr16(q + 24, 0x1852);
}

// The charge size scale x charge / 256 into R1 for the kernel's division (R0 = R9 = 256).
void charge_size(sh2_ctx *c) {
    c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = c->r[9];
}

}  // namespace

// 0609B158: motion mode 29 of actor R4 (the frame R14 to R8, PR, MACL and a local). Inside: 0609B310 the
// charge frame from its line effects on (R8 = 0, R9 = 256, R10 = the charge point's height, R11 its X,
// R12 = the effect request, R13 = the spawn request, R3 = the depth); 0609B470 the shot from its
// position block on (R13 = the shot); 0609B480 from its state block on (R4 = the block's offset);
// 0609B48E from +263 on; 0609B4C0 from +128 on (R0 = 164, MACL = scale x 0x2C00); 0609B4F2 from +174 on
// (R0 = 174); 0609B526 the owner, the stats, the sound and the slide (R5 = the shot). The return points
// of the calls are chosen inside the routine.
SH2_BODY(stg_0609B158, st013::F_0609B158, st013::F_0609B310, st013::F_0609B470, st013::F_0609B480,
         st013::F_0609B48E, st013::F_0609B4C0, st013::F_0609B4F2, st013::F_0609B526)
void stg_0609B158(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609B158;
    if (entry == st013::F_0609B310) goto lines;
    if (entry == st013::F_0609B470) goto position_block;
    if (entry == st013::F_0609B480) {
        c->r[4] += c->r[13];
        goto state_block;
    }
    if (entry == st013::F_0609B48E) goto fields_263;
    if (entry == st013::F_0609B4C0) goto fields_128;
    if (entry == st013::F_0609B4F2) goto fields_174;
    if (entry == st013::F_0609B526) goto owner;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[15] += 4;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, (int32_t)rds16(c->r[4] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        // The charge point and the first effect.
        c->r[11] = ahead(c, c->r[14]);
        c->macl = rds16(c->r[14] + act::SCALE) * 0x2C00u;
        c->r[10] = rd32(c->r[14] + act::HEIGHT) - c->macl;
        c->r[13] = game::SPAWN_REQUEST;
        wr32(c->r[13] + 4, c->r[11]);
        wr32(c->r[13] + 8, c->r[10]);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        charge_size(c);
        GCALL(c, k0::F_0601B6A0, img(m, 0x0609B1B8u));
        wr16(c->r[13] + 42, c->r[0]);
        wr8(c->r[13] + 52, 11);
        wr8(c->r[13] + 54, c->r[8]);
        wr16(c->r[13] + 50, 0x1850);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + HANDED_ON) - 1u);
        GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609B1DEu), c->r[13]);
        // The second effect at a random angle on the circle of the charge size.
        GRANDOM(c, img(m, 0x0609B1E6u));
        GABS(c, c->r[0] & 0x3FFu, img(m, 0x0609B1F0u));
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, img(m, 0x0609B1F8u), c->r[12]);
        wr32(c->r[15], c->r[0]);
        charge_size(c);
        GCALL(c, k0::F_0601B6A0, img(m, 0x0609B204u));
        wr16(c->r[13] + 42, c->r[0]);
        GDIVIDE(c, sx16(rd32(c->r[15])), 512, img(m, 0x0609B210u));
        wr32(c->r[13] + 4, c->r[11] + rds16(c->r[13] + 42) * c->r[0] * 256u);
        GCALL_ARGS(c, k0::F_06009772, img(m, 0x0609B21Cu), c->r[12]);
        GDIVIDE(c, sx16(c->r[0]), 512, img(m, 0x0609B226u));
        wr32(c->r[13] + 8, c->r[10] - rds16(c->r[13] + 42) * c->r[0] * 256u);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr8(c->r[13] + 52, 9);
        wr8(c->r[13] + 54, c->r[8]);
        wr16(c->r[13] + 50, 0x1850);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + HANDED_ON));
        GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609B25Au), c->r[13]);
        // The cross of line effects, each drawn twice.
        c->r[12] = game::EFFECT_REQUEST;
        c->r[3] = rd32(c->r[14] + act::DEPTH);
    lines:
        line(c, c->r[11] + (rds16(c->r[13] + 42) << 12), c->r[10], c->r[11] - (rds16(c->r[13] + 42) << 12),
             c->r[10]);
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609B336u), c->r[12]);
        wr16(c->r[12] + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609B342u), c->r[12]);
        line(c, c->r[11], c->r[10] - (rds16(c->r[13] + 42) << 12), c->r[11],
             c->r[10] + (rds16(c->r[13] + 42) << 12));
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609B37Eu), c->r[12]);
        wr16(c->r[12] + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609B38Au), c->r[12]);
        // The gauge point, the charge and the recoil; the frame ends on a newly pressed button.
        GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609B394u), c->r[14], 1);
        {
            const uint32_t a = c->r[14];
            const uint32_t charge = rd32(a + act::MOTION_WORD) + 4u;
            wr32(a + act::MOTION_WORD, charge);
            wr32(a + act::VX, 0u - (uint32_t)((int32_t)charge / 32) * 0x10000u);
            if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & ADVANCE) != 0) {
                wr8(a + act::FRAME, 2);
                wr16(a + act::FRAME_TIMER, 0xFFFF);
            }
        }
        goto end;
    }
    if (rd8(c->r[14] + act::FRAME) != 2) goto end;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609B43Cu), img(m, 0x0609B446u));
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto slide;
        GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609B450u), c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B45Au), c->r[13] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609B466u), c->r[13] + act::BOXES);
    position_block:
        GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609B47Au), c->r[13] + act::POS);
        c->r[4] = c->r[13] + act::STATUS_OBJ;
        GCALL(c, game::F_0606CDB8, img(m, 0x0609B482u));
    state_block:
        wr8(c->r[13] + act::KIND, 1);
        wr8(c->r[13] + act::ACTION, 15);
    fields_263:
        wr8(c->r[13] + act::MOTION, 43);
        wr16(c->r[13] + act::COLOUR, 0x1850);
        wr32(c->r[13] + act::X, ahead(c, c->r[14]));
        c->macl = rds16(c->r[14] + act::SCALE) * 0x2C00u;
        c->r[0] = act::SCALE;
    fields_128:
        wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
        wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr32(c->r[13] + act::VDEPTH, c->r[8]);
        wr32(c->r[13] + act::VHEIGHT, c->r[8]);
        wr32(c->r[13] + act::VX, c->r[8]);
        wr32(c->r[13] + act::AX, 0x1000);
        wr32(c->r[13] + act::MOTION_WORD, c->r[8]);
        wr32(c->r[13] + act::AHEIGHT, c->r[8]);
        wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
        c->r[0] = HANDED_ON;
    fields_174:
        wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]) + 1u);
        charge_size(c);
        GCALL(c, k0::F_0601B6A0, img(m, 0x0609B500u));
        wr16(c->r[13] + act::SCALE, c->r[0]);
        wr16(c->r[13] + 182, 0x80);
        wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
        wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
        c->r[5] = c->r[13];
    owner:
        wr32(c->r[13] + 8, c->r[14]);
        GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609B530u), c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609B538u), 29);
    }
slide : {
    const uint32_t a = c->r[14];
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    wr32(a + act::VX, v + 0x4000u);
    if (rd16(a + act::VX) == 0) {
        wr8(a + act::FRAME, 3);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
}
end:
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    pop_saves(c, st013::SAVES_0609B5C0);
    RTS(c);
}
