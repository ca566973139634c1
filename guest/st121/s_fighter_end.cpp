// The stage fighter kind's motion mode 17, the end of the actor: jagged lines through its body, a sound
// and a spark around it on frame 0 (each by its own draw), an expanding burst and sound 24 on frame 1's
// first sub-step, the removal request once the animation has ended. The return points of its calls are
// chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::EFFECT_REQUEST, DESC = game::SPAWN_REQUEST;
constexpr uint32_t E_LINES = 0x06099A48u;        // the lines' draws, the line's ends in the effect request
constexpr uint32_t E_SPARK_PLACE = 0x06099AF0u;  // the spark's place (R0 = the height draw's remainder)
constexpr uint32_t E_SPARK_SPAWN = 0x06099B48u;  // the spark's spawn (its last fields taken again)
constexpr uint32_t E_BURST = 0x06099BCAu;        // the burst's set-up (R0 = the burst)

// One jagged line, drawn one time in 16, of kind 81 + (random % 6): random through R12, absolute
// value through R11, the request R13.
#define END_LINE(c, ret)                                                                                     \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (ret));                                                                       \
        GCALL_ARGS((c), (c)->r[11], (ret) + 6, (c)->r[0] & 15u);                                             \
        if ((c)->r[0] == 0) {                                                                                \
            GCALL((c), (c)->r[12], (ret) + 12);                                                              \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (ret) + 18);                                         \
            wr16((c)->r[13] + 24, 81 + (c)->r[0]);                                                           \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 24, (c)->r[13]);                                       \
        }                                                                                                    \
    } while (0)

}  // namespace

// 060999D8: R4 = the actor (R14); R13 the record filled, R12 the random routine, R11 the absolute
// value, R10 = 0 and the spark's offset across in a local halfword below the saves.
// 06099A48: frame 0 past the line's ends (effect request +0..+20 and its +26).
// 06099AF0: the spark's place, at the return of the height draw's remainder (R0 = it, the offset across
// in the local halfword).
// 06099BCA: the burst's set-up, where the allocation's test goes on when it gave a run (R0 = the burst,
// which the set-up keeps in R13).
SH2_INNER(st121_fighter_end, 0x060999D8u, 0x06099A48u, 0x06099AF0u, 0x06099BCAu)
void st121_fighter_end(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0, o = 0;
    if (entry == E_LINES) goto lines;
    if (entry == E_SPARK_PLACE) goto spark_place;
    if (entry == E_SPARK_SPAWN) goto spark_spawn;
    if (entry == E_BURST) goto burst;
    push_saves(c, st121::SAVES_060999D8);
    r[15] -= 4;
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        wr16(r[14] + act::STATE, 2);
        goto out;
    }
    r[13] = REQ;
    r[12] = k0::F_06012336;
    r[11] = k0::F_0601BBBC;
    r[10] = 0;
    if (rd8(r[14] + act::FRAME) == 0) {
        a = r[14];
        wr32(r[13] + 0, rd32(a + act::X));
        wr32(r[13] + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x2000));
        wr32(r[13] + 8, rd32(a + act::DEPTH));
        wr32(r[13] + 12, rd32(a + act::X));
        wr32(r[13] + 16, rd32(a + act::HEIGHT) + (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x2000));
        wr32(r[13] + 20, rd32(a + act::DEPTH));
        wr16(r[13] + 26, 4);
    lines:
        END_LINE(c, 0x06099A50u);
        END_LINE(c, 0x06099A80u);
        GCALL(c, r[12], 0x06099AB0u);
        GCALL_ARGS(c, r[11], 0x06099AB6u, r[0] & 7u);
        if (r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x06099ABCu, 30u);
            GCALL(c, r[12], 0x06099AC2u);
            wr16(r[15], (r[0] & 63u) - 32);
            GCALL(c, r[12], 0x06099AC8u);
            GBINARY(c, k0::F_0601B86C, r[0], 24u, E_SPARK_PLACE);
        spark_place:
            r[13] = DESC;
            a = r[14];
            {
                const int32_t dir = 2 * (int32_t)rd8(a + act::FACING) - 1;
                const int32_t v = (int32_t)rds16(r[15]);
                wr32(r[13] + 4,
                     rd32(a + act::X) - (uint32_t)(dir * v * (int32_t)rds16(a + act::SCALE_X) * 256));
                wr32(r[13] + 8, rd32(a + act::HEIGHT) -
                                    (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (int32_t)r[0] * 256));
            }
            wr32(r[13] + 12, rd32(a + act::DEPTH));
            wr16(r[13] + 42, rd16(a + act::SCALE));
            GCALL(c, r[12], 0x06099B20u);
            a = r[14];
            wr8(r[13] + 52, (r[0] & 1) ? 9 : 4);
        spark_spawn:
            a = r[14];
            r[13] = DESC;
            wr8(r[13] + 54, r[10]);
            wr16(r[13] + 50, 0x1850);
            wr8(r[13] + 55, rd8(a + act::FACING));
            wr16(r[13] + 46, rd16(a + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x06099B50u, r[13]);
        }
        goto out;
    }
    if (rd8(r[14] + act::FRAME) != 1 || rd16(r[14] + act::FRAME_TIMER) != 0) goto out;

    // Frame 1's first sub-step: the burst at the actor's place, then sound 24 by a tail jump.
    GCALL_ARGS(c, k0::F_060094F4, 0x06099B90u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x06099BA0u, 0xB0u, 0x210u, r[0], game::F_0607B5EA);
    if (r[0] == 0) goto out;
burst:
    r[13] = r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x06099BD4u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x06099BDEu, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x06099BE8u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x06099BF2u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x06099BFCu, r[13] + 196);
    a = r[14], o = r[13];
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 12);
    wr8(o + obj::STEP, 44);
    wr16(o + obj::COLOUR, 0x1840);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, r[10]);
    wr32(o + obj::VHEIGHT, r[10]);
    wr32(o + obj::VDEPTH, r[10]);
    wr32(o + obj::AX, r[10]);
    wr32(o + obj::AHEIGHT, r[10]);
    wr32(o + obj::ADEPTH, (uint32_t)((int32_t)rds16(a + act::SCALE) * 16 / 256));
    wr16(o + obj::LIFE, 0x40);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, 0xFE);
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x06099CA8u, r[14], r[13]);
    r[15] += 4;
    pop_saves(c, st121::SAVES_060999D8);
    r[4] = 24;
    GJUMP(c, k0::F_060082B4);
out:
    r[15] += 4;
    pop_saves(c, st121::SAVES_060999D8);
    RTS(c);
}

// 06099B48: the spark's spawn, past its random draw for the action byte +52: before it lie only the
// stores of the description's last fields (R10 = 0, constants, the actor's facing and depth bias) ahead
// of the spawn, so the row stores them again from the one after +52, then spawns (R13 = the
// description), and the spawn returns past the entry.
SH2_ENTRY void st121_06099B48(sh2_ctx *c) {
    st121_fighter_end(c, E_SPARK_SPAWN);
}

#undef END_LINE
