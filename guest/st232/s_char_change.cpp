// The stage character's motion mode 26, action 64: the rise and the sparks of its first frames, the flash
// and the effect object on frame 3, and at the animation's end the change of the actor and its linked
// part into types 72 and 73 with a new stage sub-task and the colour offsets faded back.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Seven registers are pushed, and both entries end in the one pop at leave, so a caller entering
// at C_TYPES must already have this frame on the stack.
constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr uint32_t BASE_72 = 0x06094616u, BASE_73 = 0x0609461Au;  // GAME.BIN: the types' sprite bases
constexpr uint32_t LINKED = 432;                                  // u32 the actor's linked part
constexpr uint32_t REQ = game::EFFECT_REQUEST;

enum change_entry : uint32_t {
    C_START = 0x06099E6Cu,
    C_TYPES = 0x06099EC8u,
};

}  // namespace

// 06099E6C: motion mode 26 of actor R4 (R9 to R14 and PR pushed, R14 = the actor, R12 = 0).
// 06099EC8: the change of type past the release of the actor's sprite slots.
SH2_INNER(st232_char_change, 0x06099E6Cu, 0x06099EC8u)
void st232_char_change(sh2_ctx *c, uint32_t e) {
    // The jump lands inside the animation-end block, past the register setup: R14 must already
    // hold the actor and R12 zero. Nothing after the label reads a C++ local set before it.
    if (e == C_TYPES) goto types;
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    // This branch is the mode's last step and goes straight to leave, so the frame tests below do
    // not run in the same call.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x06099E8Cu, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x06099E9Au, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        // The byte at +258 picks a 4-byte table entry: 2 reads the entry at +8. A zero entry skips
        // both the release of the old sub-task and the start of the new one.
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + 258));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x06099EAEu, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x06099EBAu, c->r[14], 44u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x06099EC8u, c->r[14] + 16);
    types:
        wr8(c->r[14] + act::KIND, 72);
        wr16(c->r[14] + act::COLOUR, rd16(BASE_72));
        wr16(c->r[14] + act::BASE_COLOUR, rd16(BASE_72));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        // R13 passes from the old sub-task to the linked part, which then follows the actor's
        // order: slots released first, then type, both colours and state.
        c->r[13] = rd32(c->r[14] + LINKED);
        GCALL_ARGS(c, k0::F_06005D28, 0x06099EF2u, c->r[13] + 16);
        wr8(c->r[13] + act::KIND, 73);
        wr16(c->r[13] + act::COLOUR, rd16(BASE_73));
        wr16(c->r[13] + act::BASE_COLOUR, rd16(BASE_73));
        wr16(c->r[13] + act::STATE, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099F0Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x06099F14u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        // Takes back the rise of frame 1 by putting the actor on its floor again.
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        goto leave;
    }
    // Heights are 16.16 and shrink upward, so each call during frame 1 lifts the actor by 0.25;
    // four calls lift it by 1.0.
    if (rd8(c->r[14] + act::FRAME) == 1) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x4000u);
    if (rd8(c->r[14] + act::FRAME) < 3) {
        // The two rounds draw separately, so a call may request sparks for none, one or both. The
        // added 0x58 gives the second round its own return addresses: 0x06099F36 becomes
        // 0x06099F8E.
        for (uint32_t k = 0; k < 2; ++k) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x06099F36u + 0x58u * k, 0x06099F3Eu + 0x58u * k);
            // Only a draw whose low four bits are all zero goes on, one value in 16.
            if (c->r[0] != 0) continue;
            const uint32_t a = c->r[14];
            wr32(REQ + 0, rd32(a + act::X));
            // The first point lies above the actor's own position, which is the second point. A
            // SCALE_Y of 256 gives 256 * 0x6000 = 0x600000, so 96.0 higher.
            wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6000u);
            wr32(REQ + 8, rd32(a + act::DEPTH));
            wr32(REQ + 12, rd32(a + act::X));
            wr32(REQ + 16, rd32(a + act::HEIGHT));
            wr32(REQ + 20, rd32(a + act::DEPTH));
            wr16(REQ + 26, 4);
            GRANDOM(c, 0x06099F62u + 0x58u * k);
            GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x06099F6Cu + 0x58u * k);
            // The absolute value keeps a negative result from taking the number at +24 below 81.
            GABS(c, c->r[0], 0x06099F74u + 0x58u * k);
            wr16(REQ + 24, 81 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x06099F80u + 0x58u * k, REQ);
            // The call is repeated on the unchanged block, so a round that hits makes its request
            // twice.
            GCALL_ARGS(c, game::F_0606F9C2, 0x06099F88u + 0x58u * k, REQ);
        }
    }
    // The timer test limits this to the point of frame 3 where the timer reads 0, instead of every
    // call the frame lasts.
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609A002u, 0x26u);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609A014u, 255u, 255u, 255u);
        GCALL_ARGS(c, game::F_06063796, 0x0609A022u, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GNEW_TASK(c, 212u, 176u, 528u, game::F_06077D06, 0x0609A02Eu, 0x0609A03Cu);
        // The setup calls below reuse R0, so the new task is kept in R13. On zero the object's
        // fields are skipped, while the flash already begun goes on.
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609A046u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609A04Eu, c->r[13] + 76u);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609A056u, c->r[13] + 100u);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609A05Eu, c->r[13] + 120u);
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + act::X, rd32(a + act::X));
            // The floor is used, not the actor's height, because the actor has risen since frame
            // 1.
            wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            wr16(o + act::COLOUR, 0x1850);
            wr16(o + act::SCALE, 6u * (uint32_t)rds16(a + act::SCALE));
            wr8(o + act::FACING, c->r[12]);
            wr16(o + act::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) - 1);
            wr16(o + act::MODE_TIMER, 0x0110);
        }
    }
leave:
    pop_saves(c, FRAME);
    RTS(c);
}
