// The transforming kind: its motion-mode-26 setter, its motion step and the transformation (motion mode
// 26): light lines falling onto the actor while the first frames play, on frame 4's first tick a sound,
// a fade of the screen towards white and a light object; at the animation's end the fade back, a new
// sub-task, and the actor and its partner restarted as kinds 70 and 71.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINES = game::EFFECT_REQUEST;
constexpr uint32_t KIND70_WORD = 0x06094608u, KIND71_WORD = 0x0609460Cu;  // GAME.BIN data: s16 each
constexpr uint32_t FADE_ON = 0x0063u;
const sh2_saves &S = st103::SAVES_060A8B40;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The partner's change (R3 = its kind, R13 = the partner), then the actor's new action 1.
void partner_and_action(sh2_ctx *c) {
    const uint32_t p = c->r[13];
    wr8(p + act::KIND, c->r[3]);
    wr16(p + act::COLOUR, rds16(KIND71_WORD));
    wr16(p + 162, rds16(KIND71_WORD));
    wr16(p + act::STATE, 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A8BE8u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A8BEEu);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, 0);
    leave(c);
}

// One try at the light lines: a random number whose low four bits are 0 draws two lines (one colour)
// from 0x50 display units above the actor down to it.
#define LINE_TRY(c, r1, r2, r3, r4, r5, r6, r7)                                                              \
    do {                                                                                                     \
        GCALL((c), (c)->r[10], (r1));                                                                        \
        (c)->r[4] = (c)->r[0] & 15u;                                                                         \
        GCALL((c), (c)->r[11], (r2));                                                                        \
        if ((c)->r[0] == 0) {                                                                                \
            const uint32_t a = (c)->r[14];                                                                   \
            wr32(LINES + 0, rd32(a + act::X));                                                               \
            wr32(LINES + 4, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x5000u);   \
            wr32(LINES + 8, rd32(a + act::DEPTH));                                                           \
            wr32(LINES + 12, rd32(a + act::X));                                                              \
            wr32(LINES + 16, rd32(a + act::HEIGHT));                                                         \
            wr32(LINES + 20, rd32(a + act::DEPTH));                                                          \
            wr16(LINES + 26, 4);                                                                             \
            GCALL((c), (c)->r[10], (r3));                                                                    \
            (c)->r[1] = (c)->r[0];                                                                           \
            (c)->r[0] = 6;                                                                                   \
            GCALL((c), k0::F_0601B86C, (r4));                                                                \
            (c)->r[4] = (c)->r[0];                                                                           \
            GCALL((c), (c)->r[11], (r5));                                                                    \
            wr16(LINES + 24, 81 + (c)->r[0]);                                                                \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), (c)->r[9], (r6));                                                                     \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), (c)->r[9], (r7));                                                                     \
        }                                                                                                    \
    } while (0)

}  // namespace

// 060A8B40: motion mode 26, the transformation, R4 = the actor.
// 060A8BCC: the partner's change to the kind in R3 (R13 = the partner, R14 = the actor, the frame
// pushed), then the actor's action 1.
SH2_INNER(st103_transform, 0x060A8B40u, 0x060A8BCCu)
void st103_transform(sh2_ctx *c, uint32_t entry) {
    const bool at_partner = entry == 0x060A8BCCu;
    if (at_partner) return partner_and_action(c);
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, FADE_ON);
        GCALL_ARGS(c, game::F_06063760, 0x060A8B6Au, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x060A8B76u, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[4] != 0) {
            GCALL(c, k0::F_060093FA, 0x060A8B8Cu);
            GCALL_ARGS(c, game::F_06061C5E, 0x060A8B94u, c->r[14], 43u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x060A8B9Cu, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 70);
        wr16(c->r[14] + act::COLOUR, rds16(KIND70_WORD));
        wr16(c->r[14] + 162, rds16(KIND70_WORD));
        wr16(c->r[14] + 248, 0xFFFFu);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFFu);
        wr16(c->r[14] + act::STATE, 0);
        c->r[13] = rd32(c->r[14] + act::PART2);
        // A zero partner link: its pattern slots are not released (the slots the console's ROM bytes
        // name would be freed); the partner's stores stay as they are.
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x060A8BCAu, c->r[13] + act::DRAW);
        c->r[3] = 71;
        return partner_and_action(c);
    }
    c->r[9] = game::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[13] = LINES;
    if (rd8(c->r[14] + act::FRAME) <= 3) {
        LINE_TRY(c, 0x060A8C60u, 0x060A8C66u, 0x060A8CA6u, 0x060A8CAEu, 0x060A8CB2u, 0x060A8CBAu,
                 0x060A8CC0u);
        LINE_TRY(c, 0x060A8CC4u, 0x060A8CCAu, 0x060A8D0Au, 0x060A8D12u, 0x060A8D16u, 0x060A8D1Eu,
                 0x060A8D24u);
    }
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060A8D3Cu, 38u);
        wr16(k0::ZFX2_OFFSET_ENABLE, FADE_ON);
        c->r[13] = 255;
        GCALL_ARGS(c, game::F_06063760, 0x060A8D4Eu, c->r[13], c->r[13], c->r[13]);
        GCALL_ARGS(c, game::F_06063796, 0x060A8D5Au, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GCALL_ARGS(c, k0::F_060094F4, 0x060A8D62u, 212u);
        GCALL_ARGS(c, k0::F_06009478, 0x060A8D6Eu, 0xB0u, 0x210u, c->r[0], game::F_06077D06);
        if (c->r[0] == 0) return leave(c);
        c->r[13] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, 0x060A8D7Au, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x060A8D82u, c->r[13] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x060A8DD6u, c->r[13] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x060A8DDEu, c->r[13] + 120);
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 0x1850);
        wr16(o + act::SCALE, rd16(a + act::SCALE) * 4);
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1);
        wr16(o + 180, 0x0100);
    }
    leave(c);
}

// 060A8B14: motion mode 26's setter: action 68, the carried speed cleared.
SH2_ENTRY void st103_060A8B14(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A8B14);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A8B1Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A8B24u);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st103::SAVES_060A8B14);
    RTS(c);
}
// 060A8E48: the kind's step that does nothing (returns at once).
SH2_SAME(0x060A8E48, m_0krnl_0600440E)
// 060A8E30: the motion step: mode 26 the transformation, every other GAME.BIN's motion step (R4 kept).
SH2_ENTRY void st103_060A8E30(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + act::MOTION);
    c->t = c->r[0] == 26;
    if (c->t) GJUMP(c, st103::F_060A8B40);
    c->r[3] = game::F_0606943C;
    GJUMP(c, c->r[3]);
}

#undef LINE_TRY
