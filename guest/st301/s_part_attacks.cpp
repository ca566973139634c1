// The attack modes 1 to 3 of the part objects of kinds 252 to 254: the nearest opponent, the steering to
// a hover point over it until close enough, then the attack ticks (an effect every second tick, the
// kind's launched objects, the owner's gauge drained) and mode 0 after the last tick or without an
// opponent. One family of three routines that differ in their lift, closeness bounds, colours, launched
// objects and lengths.
//
// Registers: R14 = the part object, R13 = the target (then a launched object), R12 = the absolute-value
// routine in the closeness test, R11 = 0, R10 = the closeness bound; three longword locals (the
// differences to the target, then the projectile's sine and cosine).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/part_steer.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t MODE_TICKS = act::MODE_TIMER, PHASE = act::PHASE, CHILD = obj::LINK;

enum launch_kind : uint8_t { L_PROJECTILES, L_CHILD, L_GROUND };

// A mode of the family: its routine's address (the return points of its calls are counted from it).
struct attack_mode {
    uint32_t at;
    uint32_t lift;
    bool steer_always, test_height;
    uint32_t bound, colour;
    launch_kind launch;
    int32_t last_tick;
};
constexpr attack_mode MODE1{0x0609DCFEu, 0, true, true, 0x00800000u, 0x1840, L_PROJECTILES, 288};
constexpr attack_mode MODE2{0x0609E126u, 0x00600000u, true, false, 0x00400000u, 0x1850, L_CHILD, 96};
constexpr attack_mode MODE3{0x0609E4A4u, 0x00600000u, false, false, 0x00100000u, 0x1870, L_GROUND, 64};

// Where a body is entered.
enum attack_from : uint8_t {
    A_HEAD,
    A_PUSHED,
    A_HEIGHT_DIFF,
    A_ALLOCATED,
    A_PROJECTILE,
    A_TAIL,
    A_COUNTED,
    A_CHILD
};

void leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, st301::SAVES_0609DCFE);
    RTS(c);
}
void to_rest(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[15] += 12;
    pop_saves(c, st301::SAVES_0609DCFE);
    GJUMP(c, st301::F_0609D8B6);
}

// The launched objects' block set-up (R13 = the object), each call returning `at` + 10 n.
#define BLOCKS(c, at)                                                                                        \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_0606CCFC, (at), (c)->r[13]);                                                   \
        GCALL_ARGS(c, game::F_0606CD04, (at) + 0x0Au, (c)->r[13] + act::ANIM);                               \
        GCALL_ARGS(c, game::F_0606CD3A, (at) + 0x14u, (c)->r[13] + act::BOXES);                              \
        GCALL_ARGS(c, game::F_0606CD5C, (at) + 0x1Eu, (c)->r[13] + act::POS);                                \
        GCALL_ARGS(c, game::F_0606CDB8, (at) + 0x28u, (c)->r[13] + act::STATUS_OBJ);                         \
    } while (0)

void attack(sh2_ctx *c, const attack_mode &m, attack_from e) {
    uint32_t t = 0;
    switch (e) {
    case A_HEAD: break;
    case A_PUSHED: goto pushed;
    case A_HEIGHT_DIFF: goto height_diff;
    case A_ALLOCATED: goto allocated;
    case A_PROJECTILE: goto projectile;
    case A_TAIL: goto tail;
    case A_COUNTED: goto counted;
    case A_CHILD: goto child_fields;
    }
    for (int r = 14; r >= 10; --r) push(c, c->r[r]);  // the head pushes R14 to R10; PR follows
    c->r[14] = c->r[4];
    c->r[11] = 0;
    c->r[0] = act::FACING;
    c->r[3] = game::F_0606EA28;
pushed:
    push_saves(c, st301::SAVES_0609DCFE, 5);
    c->r[15] -= 12;
    wr8(c->r[14] + c->r[0], c->r[11]);
    GCALL_ARGS(c, c->r[3], m.at + 0x1Au, c->r[14]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return to_rest(c);
    if (m.steer_always || rd8(c->r[14] + PHASE) == 0) {
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), m.at + 0x34u);
        wr32(c->r[15] + 0, c->r[0]);
        GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), m.at + 0x44u);
        wr32(c->r[15] + 4, c->r[0]);
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), m.at + 0x54u);
        wr32(c->r[15] + 8, c->r[0]);
        GCALL_ARGS(c, k0::F_060115A6, m.at + 0x5Eu, rd32(c->r[15] + 0), rd32(c->r[15] + 4));
        GABS(c, c->r[0], m.at + 0x64u);
        GCALL_ARGS(c, k0::F_060115A6, m.at + 0x6Eu, c->r[0], rd32(c->r[15] + 8));
        GABS(c, c->r[0], m.at + 0x74u);
        {
            const int32_t h = (int32_t)rd32(rd32(c->r[13] + act::PARAMS) + 28);
            st301_part_steer(c->r[14], rd32(c->r[13] + act::X),
                             rd32(c->r[13] + act::HEIGHT) - (uint32_t)((int32_t)c->r[0] / 8 + h / 2) - m.lift,
                             rd32(c->r[13] + act::DEPTH), 0x20000);
        }
    }
    if (rd8(c->r[14] + PHASE) == 0) {
        // Close enough on every tested axis: the attack begins next frame.
        c->r[12] = k0::F_0601BBBC;
        c->r[10] = m.bound;
        GCALL_ARGS(c, c->r[12], m.at + 0x180u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
        if ((int32_t)c->r[0] >= (int32_t)c->r[10]) return leave(c);
        if (m.test_height) {
            GCALL_ARGS(c, c->r[12], m.at + 0x1AAu,
                       rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
        height_diff:
            if ((int32_t)c->r[0] >= (int32_t)c->r[10]) return leave(c);
        }
        GCALL_ARGS(c, c->r[12], m.at + 0x1C0u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
        if ((int32_t)c->r[0] >= (int32_t)c->r[10]) return leave(c);
        wr8(c->r[14] + PHASE, rd8(c->r[14] + PHASE) + 1);
        wr16(c->r[14] + MODE_TICKS, c->r[11]);
        return leave(c);
    }
    if (rd8(c->r[14] + PHASE) != 1) return leave(c);

    // The attack tick.
    GREMAINDER(c, rds16(c->r[14] + MODE_TICKS), 2u, m.at + 0x1E8u);
    if (c->r[0] == 0) {
        const uint32_t o = c->r[14];
        wr32(SPAWN + 12, rd32(o + act::DEPTH));
        wr16(SPAWN + 42, (uint32_t)((int32_t)rds16(o + act::SCALE) / 2));
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, 0);
        wr8(SPAWN + 55, rd8(o + act::FACING));
        wr16(SPAWN + 46, rd16(o + act::DEPTH_BIAS) + 1);
        wr16(SPAWN + 50, m.colour);
        wr32(SPAWN + 4, rd32(o + act::X));
        wr32(SPAWN + 8, rd32(o + act::HEIGHT));
        GCALL_ARGS(c, game::F_060780CA, m.at + 0x230u, SPAWN);
    }
    t = (uint32_t)rds16(c->r[14] + MODE_TICKS);
    if (m.launch == L_PROJECTILES) {
        GREMAINDER(c, t, 4u, m.at + 0x240u);
        if (c->r[0] == 0 && (int32_t)rds16(c->r[14] + MODE_TICKS) >= 33) {
            t = (uint32_t)rds16(c->r[14] + MODE_TICKS);
            GCALL_ARGS(c, k0::F_06009764, m.at + 0x256u, (t << 4) & 1023u);
            wr32(c->r[15] + 0, (uint32_t)(int32_t)(int16_t)c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, m.at + 0x264u,
                       ((uint32_t)rds16(c->r[14] + MODE_TICKS) << 4) & 1023u);
            wr32(c->r[15] + 4, (uint32_t)(int32_t)(int16_t)c->r[0]);
            GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, m.at + 0x270u, m.at + 0x27Eu);
            c->r[13] = c->r[0];
            if (c->r[13] == 0) goto tail_owner;
        allocated:
            GCALL_ARGS(c, k0::F_060082B4, m.at + 0x2A0u, 54u);
            BLOCKS(c, m.at + 0x2AAu);
            c->r[0] = act::MOTION;
            c->r[2] = 0x1840;
            c->r[4] = 1;
        projectile:
            wr8(c->r[13] + act::KIND, c->r[4]);
            wr8(c->r[13] + act::ACTION, c->r[4]);
            wr8(c->r[13] + c->r[0], 10);
            wr16(c->r[13] + act::COLOUR, c->r[2]);
            wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
            wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
            c->r[1] = rd32(c->r[15] + 0) * 6144u;
            if (rd8(c->r[14] + act::FACING) != 0) c->r[1] = 0u - c->r[1];
            GDIVIDE(c, c->r[1], 256u, m.at + 0x30Au);
            wr32(c->r[13] + act::VX, c->r[0]);
            GDIVIDE(c, 0u - rd32(c->r[15] + 4) * 6144u, 256u, m.at + 0x31Cu);
            wr32(c->r[13] + act::VHEIGHT, c->r[0]);
            wr32(c->r[13] + act::VDEPTH, 0);
            wr32(c->r[13] + 156, 0);
            wr32(c->r[13] + act::AHEIGHT, 0);
            wr32(c->r[13] + act::AX, 0);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
            GDIVIDE(c, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * 384), 256u, m.at + 0x35Cu);
            wr16(c->r[13] + act::SCALE, c->r[0]);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + 261, rd8(c->r[14] + 261));
            GCALL_ARGS(c, game::F_0606F434, m.at + 0x37Cu, c->r[14], c->r[13]);
        }
    } else if (m.launch == L_CHILD) {
        if (rds16(c->r[14] + MODE_TICKS) == 32) {
            GCALL_ARGS(c, k0::F_060094F4, 0x0609E36Eu, 320u);
            c->r[5] = 528;
        counted:
            GCALL_ARGS(c, k0::F_06009478, 0x0609E37Eu, 176u, c->r[5], c->r[0], game::F_0607E040);
            wr32(c->r[14] + CHILD, c->r[0]);
            c->r[13] = c->r[0];
            if (c->r[13] != 0) {
                BLOCKS(c, 0x0609E38Au);
                c->r[0] = act::COLOUR;
                c->r[5] = c->r[13];
            child_fields:
                wr16(c->r[5] + c->r[0], 0x1850);
                wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
                wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
                wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE));
                wr16(c->r[13] + act::MODE_TIMER, 64);
                wr16(c->r[13] + 176, 512);
                wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
                wr8(c->r[13] + 261, rd8(c->r[14] + 261));
                wr32(c->r[13] + obj::PARENT, c->r[14]);
                GCALL_ARGS(c, game::F_0606F434, 0x0609E3F2u, c->r[14], c->r[13]);
            }
        }
        if ((int32_t)rds16(c->r[14] + MODE_TICKS) >= 32 && rd32(c->r[14] + CHILD) != 0) {
            const uint32_t k = rd32(c->r[14] + CHILD);
            if ((int32_t)rds16(k + act::STATE) >= 2) wr32(c->r[14] + CHILD, 0);
            wr32(k + act::X, rd32(c->r[14] + act::X));
            wr32(k + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
            wr32(k + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        }
    } else if (rds16(c->r[14] + MODE_TICKS) == 32) {
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607D306, 0x0609E5FAu, 0x0609E608u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            BLOCKS(c, 0x0609E614u);
            const uint32_t g = c->r[13], o = c->r[14];
            wr16(g + act::COLOUR, 0x1850);
            wr32(g + act::X, rd32(o + act::X));
            wr32(g + act::HEIGHT, rd32(o + act::FLOOR));
            wr32(g + act::DEPTH, rd32(o + act::DEPTH));
            wr8(g + act::FACING, rd8(o + act::FACING));
            wr16(g + act::DEPTH_BIAS, rd16(o + act::DEPTH_BIAS) + 1);
            wr16(g + act::SCALE, rd16(o + act::SCALE));
            wr16(g + act::MODE_TIMER, 32);
            wr16(g + 176, 0);
            wr8(g + act::BIT, rd8(o + act::BIT));
            wr8(g + 261, rd8(o + 261));
            wr32(g + obj::PARENT, o);
            GCALL_ARGS(c, game::F_0606F434, 0x0609E67Cu, c->r[14], c->r[13]);
        }
    }
tail_owner:
    c->r[4] = rd32(c->r[14] + obj::PARENT);
    c->t = (int32_t)rds16(c->r[4] + act::GAUGE) > 0;
tail:
    if (c->t) wr16(c->r[4] + act::GAUGE, rd16(c->r[4] + act::GAUGE) - 1);
    if ((int32_t)rds16(c->r[14] + MODE_TICKS) > m.last_tick) return to_rest(c);
    wr16(c->r[14] + MODE_TICKS, rd16(c->r[14] + MODE_TICKS) + 1);
    leave(c);
}

}  // namespace

// 0609DCFE: mode 1 (kind 252), R4 = the object: the hover point over the target, the closeness within
// 128.0 on every axis, an effect every second tick, a projectile every fourth tick from tick 36 turning a
// sixteenth of a turn each, 290 attack frames. Inner entries: 0609DD10 after the first five pushes (R0 =
// 187, R11 = 0, R3 = the target search), 0609DEA8 the height difference's test (R0 = it, R10 = the
// bound), 0609DF96 after the projectile's allocation (R13 = it), 0609DFD6 its fields from its motion
// mode (R0 = 263, R2 = its colour, R4 = 1) and 0609E0E8 the gauge's drain (R4 = the owner, T = positive).
SH2_INNER(st301_attack_1, st301::F_0609DCFE, st301::F_0609DD10, st301::F_0609DEA8, st301::F_0609DF96,
          st301::F_0609DFD6, st301::F_0609E0E8)
void st301_attack_1(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609DD10: return attack(c, MODE1, A_PUSHED);
    case st301::F_0609DEA8: return attack(c, MODE1, A_HEIGHT_DIFF);
    case st301::F_0609DF96: return attack(c, MODE1, A_ALLOCATED);
    case st301::F_0609DFD6: return attack(c, MODE1, A_PROJECTILE);
    case st301::F_0609E0E8: return attack(c, MODE1, A_TAIL);
    default: return attack(c, MODE1, A_HEAD);
    }
}

// 0609E126: mode 2 (kind 253): the hover 96.0 over the target, closeness within 64.0 in X and depth, a
// child at tick 32 kept at the part object until it ends, 98 attack frames. 0609E36E: after the child's
// record count (R0 = it, R5 = 528); 0609E3AE: its fields from its colour (R0 = 160, R5 = R13 = the child).
SH2_INNER(st301_attack_2, st301::F_0609E126, st301::F_0609E36E, st301::F_0609E3AE)
void st301_attack_2(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609E36E: return attack(c, MODE2, A_COUNTED);
    case st301::F_0609E3AE: return attack(c, MODE2, A_CHILD);
    default: return attack(c, MODE2, A_HEAD);
    }
}

// 0609E4A4: mode 3 (kind 254): the steering only while approaching, closeness within 16.0 in X and depth,
// a ground object at tick 32 on the part object's floor, 66 attack frames.
SH2_ENTRY void st301_0609E4A4(sh2_ctx *c) {
    attack(c, MODE3, A_HEAD);
}

#undef BLOCKS
