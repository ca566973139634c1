// The points-driven kind: its per-frame reset (the start position kept while its points last, the
// defeat started once they are gone and a reaction is pending), the defeat setter, the damage effects
// (light lines and spark pieces, the more often the lower the points) with the motion step, and the
// defeat sequence (motion mode 17: crackles, a debris task, then the end of the actor), which has no
// entry of its own: the damage-effect routine runs it in place of the common motion step.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINES = game::EFFECT_REQUEST, Q = game::SPAWN_REQUEST;
constexpr uint32_t START_X = 216, START_H = 224;  // of the actor: its start position

int32_t dir_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// A piece's position about the actor: `side` whole units along the facing and `up` above, by the
// display scales.
void piece_at(uint32_t a, int32_t side, uint32_t up) {
    wr32(Q + 4, rd32(a + act::X) - (uint32_t)(dir_of(a) * side * (int32_t)rds16(a + act::SCALE_X)) * 256u);
    wr32(Q + 8, rd32(a + act::HEIGHT) - up * (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 256u);
    wr32(Q + 12, rd32(a + act::DEPTH));
}

// Motion mode 17, reached by a jump with R4 = the actor and the caller's PR: its frame R14, R13, R12,
// PR, MACL and a word for the side offset.
void defeat(sh2_ctx *c) {
    const sh2_saves &S = st103::SAVES_DEFEAT;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        goto leave;
    }
    c->r[12] = 0;
    if (rds8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4, 0x060A8ED8u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x060A8EE2u, 23u);
            GRANDOM(c, 0x060A8EE8u);
            GABS(c, c->r[0] & 31u, 0x060A8EF0u);
            wr16(c->r[15], c->r[0] - 16);
            GRANDOM(c, 0x060A8EFAu);
            GBINARY(c, k0::F_0601B86C, c->r[0], 48, 0x060A8F02u);
            GABS(c, c->r[0], 0x060A8F08u);
            piece_at(c->r[14], rds16(c->r[15]), 48 + c->r[0]);
            wr32(Q + 16, 0xC000u);
            wr32(Q + 20, 0xC000u);
            wr32(Q + 24, 0xC000u);
            wr16(Q + 42, rds16(c->r[14] + act::SCALE));
            wr8(Q + 52, 66);
            wr8(Q + 54, c->r[12]);
            wr16(Q + 50, 0x1840);
            wr8(Q + 55, rd8(c->r[14] + act::FACING));
            wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[13] = game::F_060787A4;
            c->r[4] = Q;
            GCALL(c, c->r[13], 0x060A8F7Au);
            c->r[4] = Q;
            GCALL(c, c->r[13], 0x060A8F80u);
            c->r[4] = Q;
            GCALL(c, c->r[13], 0x060A8F86u);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x060A8FA8u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x060A8FB4u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
        if (c->r[0] == 0) goto leave;
        c->r[13] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, 0x060A8FC4u, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x060A8FCCu, c->r[13] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x060A8FD4u, c->r[13] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x060A8FDCu, c->r[13] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, 0x060A8FE4u, c->r[13] + 196);
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 11);
        wr8(o + act::MOTION, 44);
        wr16(o + act::COLOUR, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x4800u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f = act::VX; f <= act::AHEIGHT; f += 4) wr32(o + f, 0);
        wr32(o + act::MOTION_WORD, (uint32_t)((int32_t)rds16(a + act::SCALE) * 32 / 256));
        wr16(o + obj::LIFE, 64);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, 0xFE);
        wr32(o + 8, a);
        GCALL_ARGS(c, game::F_0606F434, 0x060A90E2u, c->r[14], c->r[13]);
        c->r[4] = 24;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, k0::F_060082B4);
    }
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The damage effects from a point of their own on; R14 = the actor, the frame pushed.
enum entry_point : uint32_t {
    // 060A9138: the damage effects, then the motion step (the defeat in motion mode 17), R4 = the actor.
    E_START = 0x060A9138u,
    // 060A91A8: the line's end point (R2 = the height, R3 = the vertical scale x 256), then the draws.
    E_LINE_END = 0x060A91A8u,
    // 060A9206: the second line's colour from the random number in R0, then the piece's draw.
    E_SECOND_COLOUR = 0x060A9206u,
};

}  // namespace

SH2_INNER(st103_damage, 0x060A9138u, 0x060A91A8u, 0x060A9206u)
void st103_damage(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st103::SAVES_060A9138;
    switch (e) {
    case E_START: break;
    case E_LINE_END: goto line_end;
    case E_SECOND_COLOUR: goto second_colour;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[4] = rds16(c->r[14] + act::POINTS);
    c->r[5] = rds16(c->r[14] + act::POINTS_MAX);
    if ((int32_t)c->r[4] >= (int32_t)c->r[5]) goto motion;
    c->macl = c->r[4] * 256;
    GDIVIDE(c, c->macl, c->r[5], 0x060A9166u);
    c->r[10] = c->r[0];
    if ((int32_t)sx16(c->r[10]) <= 0) c->r[10] = 1;
    c->r[13] = LINES;
    wr32(LINES + 0, rd32(c->r[14] + act::X));
    wr32(LINES + 4,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000u);
    wr32(LINES + 8, rd32(c->r[14] + act::DEPTH));
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y) * 256u;

    // Entered with R2 = the height, R3 = the vertical scale x 256: the line's end point.
line_end:
    wr32(LINES + 12, rd32(c->r[14] + act::X));
    wr32(LINES + 16, c->r[2] - c->r[3] * 32u);
    wr32(LINES + 20, rd32(c->r[14] + act::DEPTH));
    wr16(LINES + 26, 4);
    c->r[9] = sx16(c->r[10]);
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    GCALL(c, c->r[12], 0x060A91C4u);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], 0x060A91CCu);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A91D0u);
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], 0x060A91D8u);
        GBINARY(c, k0::F_0601B86C, c->r[0], 6, 0x060A91E0u);
        c->r[4] = c->r[0];
        GCALL(c, c->r[11], 0x060A91E4u);
        wr16(LINES + 24, 81 + c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606F9C2, 0x060A91EEu);
    }
    GCALL(c, c->r[12], 0x060A91F2u);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], 0x060A91FAu);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A91FEu);
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], 0x060A9206u);

        // Entered with R0 = the colour's random number.
    second_colour:
        GBINARY(c, k0::F_0601B86C, c->r[0], 6, 0x060A920Eu);
        c->r[4] = c->r[0];
        GCALL(c, c->r[11], 0x060A9212u);
        wr16(LINES + 24, 81 + c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606F9C2, 0x060A921Cu);
    }
    c->macl = (uint32_t)(int32_t)rds16(c->r[14] + act::POINTS) * 256;
    GDIVIDE(c, c->macl, (uint32_t)(int32_t)rds16(c->r[14] + act::POINTS_MAX), 0x060A922Au);
    if ((int32_t)sx16(c->r[0]) <= 8) c->r[0] = 8;
    c->r[2] = sx16(c->r[0]);
    GCALL(c, c->r[12], 0x060A923Au);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[2], 0x060A9244u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A9248u);
    if (c->r[0] == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060A9252u, 30u);
        GCALL(c, c->r[12], 0x060A9256u);
        c->r[4] = c->r[0] & 31u;
        GCALL(c, c->r[11], 0x060A925Cu);
        wr16(c->r[15], c->r[0] - 16);
        GCALL(c, c->r[12], 0x060A9264u);
        GBINARY(c, k0::F_0601B86C, c->r[0], 48, 0x060A926Cu);
        c->r[4] = c->r[0];
        GCALL(c, c->r[11], 0x060A9270u);
        c->r[13] = Q;
        piece_at(c->r[14], rds16(c->r[15]), 48 + c->r[0]);
        wr16(Q + 42, rds16(c->r[14] + act::SCALE));
        GCALL(c, c->r[12], 0x060A92E4u);
        c->r[4] = c->r[0] & 1u;
        GCALL(c, c->r[11], 0x060A92EAu);
        wr8(Q + 52, c->r[0] != 0 ? 9 : 4);
        wr8(Q + 54, 0);
        wr16(Q + 50, 0x1850);
        wr8(Q + 55, rd8(c->r[14] + act::FACING));
        wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        c->r[4] = c->r[13];
        GCALL(c, game::F_060780CA, 0x060A9320u);
    }
motion:
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, S);
    if (rd8(c->r[4] + act::MOTION) == 17) return defeat(c);
    c->r[3] = game::F_0606943C;
    GJUMP(c, c->r[3]);
}

// 060A8E5A: the defeat setter: action 114 in motion mode 17, the carried speed cleared.
SH2_ENTRY void st103_060A8E5A(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A8E5A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A8E64u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A8E6Au);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st103::SAVES_060A8E5A);
    RTS(c);
}
// 060A935C: the per-frame reset, R4 = the actor: the gauge at 9999, the side copied, the start position
// while the points last; the defeat by a jump once they are gone and a reaction is pending.
SH2_ENTRY void st103_060A935C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + START_X));
        wr32(a + act::HEIGHT, rd32(a + START_H));
    }
    if (rds8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, st103::F_060A8E5A);
    RTS(c);
}
