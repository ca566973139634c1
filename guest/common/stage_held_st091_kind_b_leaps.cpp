// ST091.BIN's kind B's two leaping specials, written once against ST091.BIN's addresses for the stages
// that hold them (ST091.BIN in place, ST092.BIN's fighter B 0x241C lower and its fighter C 0x38 higher):
// motion mode 28 (actions 218 and 219, a follow-up on the second button early in the move) and mode 31
// (actions 222 and 223): a wind-up frame, the flight under their own gravity, the landing with the dust
// on a held frame, standing at the end.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES{14, SH2_PR};
constexpr uint32_t FOLLOW_UP = 180;  // u16 1: the follow-up of action 218 asked for
constexpr uint32_t DUST = game::SPAWN_REQUEST;

void move_along(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rds8(a + act::FACING) == 0 ? x + v : x - v);
}
// On or below the ground on a held frame: landed, the next frame, the dust's description.
bool land(uint32_t a) {
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 0xFF)
        return false;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + act::PHASE, rd8(a + act::PHASE) + 1);
    wr32(DUST + 4, rd32(a + act::X));
    wr32(DUST + 8, rd32(a + act::HEIGHT));
    wr32(DUST + 12, rd32(a + act::DEPTH));
    wr16(DUST + 42, rd16(a + act::SCALE));
    wr16(DUST + 46, rd16(a + act::DEPTH_BIAS));
    wr8(DUST + 55, rd8(a + act::FACING));
    return true;
}

// 0609E820: motion mode 28, R4 = the actor; 0609E84C is its frame-0 window test with T = (the timer is
// above 0), R14 = the actor and its frame pushed.
void jump_attack(sh2_ctx *c, const sh2_reloc *m, bool at_window) {
    if (at_window) {
        if (c->t && (rd16(c->r[14] + act::PRESSED) & 4u)) wr16(c->r[14] + FOLLOW_UP, 1);
        goto switch_test;
    }
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 218) {
        {
            const uint32_t a = c->r[14];
            const uint32_t frame = rd8(a + act::FRAME);
            if ((frame == 1 || frame == 2 || (frame == 0 && (int32_t)rds16(a + act::FRAME_TIMER) > 0)) &&
                (rd16(a + act::PRESSED) & 4u))
                wr16(a + FOLLOW_UP, 1);
        }
    switch_test:
        const uint32_t a = c->r[14];
        if (rd16(a + FOLLOW_UP) == 1 && rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 4) {
            GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609E87Au), a);
            wr8(c->r[14] + act::ACTION, 219);
        }
    }
    {
        const uint32_t b = c->r[14];
        const uint32_t action = rd8(b + act::ACTION);
        if (rd8(b + act::PHASE) == 0 && ((action == 218 && rd8(b + act::FRAME) != 0) || action == 219)) {
            if ((int32_t)rd32(b + act::VHEIGHT) > 0) wr32(b + act::AHEIGHT, 0x00002000u);
            GABS(c, rd32(b + act::VX), img(m, 0x0609E8CEu));
            if ((int32_t)c->r[0] < 0x00010000) wr32(c->r[14] + act::AX, 0);
            const uint32_t d = c->r[14];
            move_along(d);
            wr32(d + act::VX, rd32(d + act::VX) + rd32(d + act::AX));
            wr32(d + act::VHEIGHT, rd32(d + act::VHEIGHT) + rd32(d + act::AHEIGHT));
            wr32(d + act::HEIGHT, rd32(d + act::HEIGHT) + rd32(d + act::VHEIGHT));
            if (land(d)) {
                c->r[4] = DUST;
                pop_saves(c, SAVES);
                GJUMP(c, game::F_0607862C);
            }
        }
    }
    c->r[4] = c->r[14];
    c->r[0] = rds8(c->r[14] + act::ANIM_END);
    pop_saves(c, SAVES);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 0609EA40: motion mode 31, R4 = the actor: after the wind-up the flight and the landing; once landed
// and the animation ended, standing with the move checks asked again (+274 = 1, +273 = 7).
void forward_jump(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 0) goto exit;
    if (rd8(c->r[14] + act::PHASE) == 0) {
        const uint32_t a = c->r[14];
        move_along(a);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (land(a)) GCALL_ARGS(c, game::F_0607862C, img(m, 0x0609EAE2u), DUST);
    }
    if (rd8(c->r[14] + act::PHASE) == 1 && rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, img(m, 0x0609EAFAu), c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
exit:
    pop_saves(c, SAVES);
    RTS(c);
}

}  // namespace

SH2_BODY(stg_0609E820, st091::F_0609E820, st091::F_0609E84C, st091::F_0609EA40)
void stg_0609E820(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609EA40) return forward_jump(c, m);
    jump_attack(c, m, entry == st091::F_0609E84C);
}
