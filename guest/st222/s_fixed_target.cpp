// The fixed target and the collapsing body, their small routines: the two action starters (the collapse,
// action 68 in mode 26; the destroyed state, action 114 in mode 17), the collapsing body's motion step,
// the fixed target's reaction step that holds it on its start position until its points run out; the
// set-up of the fixed target and the reaction step the collapsing body has not; and the fixed target's
// destruction, motion mode 17.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st032_060A4C16(sh2_ctx *c);

namespace {

constexpr uint32_t START_X = 216, START_HEIGHT = 224;

// A starter: R14 and PR pushed, the action fields reset and the motion cleared, the action and the mode,
// the stance and the carried word 0; R4 = the actor.
void start(sh2_ctx *c, uint32_t action, uint32_t mode, uint32_t base) {
    push_saves(c, st222::SAVES_060A5980);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, base + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, base + 0x12u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st222::SAVES_060A5980);
    RTS(c);
}

}  // namespace

// 060A5980: the collapse, action 68 in motion mode 26.
SH2_ENTRY void st222_060A5980(sh2_ctx *c) {
    start(c, 68, 26, 0x060A5980u);
}
// 060A5CC6: the fixed target's destroyed state, action 114 in motion mode 17.
SH2_ENTRY void st222_060A5CC6(sh2_ctx *c) {
    start(c, 114, 17, 0x060A5CC6u);
}

// 060A5C9C: the collapsing body's motion step: mode 26's collapse, any other mode GAME.BIN's step.
SH2_ENTRY void st222_060A5C9C(sh2_ctx *c) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? st222::F_060A59AC : game::F_0606943C);
}

// 060A5CB4: the collapsing body's reaction step, which only returns.
SH2_SAME(0x060A5CB4, m_0krnl_0600440E)

// 060A5F6C: the destroyed state's last pop of R14, running on into the set-up below.
SH2_ENTRY void st222_060A5F6C(sh2_ctx *c) {
    c->r[14] = pop(c);
    st032_060A4C16(c);
}
// 060A5F6E: the fixed target's set-up: its parameter block, scale 1.0, its position kept as the start.
SH2_SAME(0x060A5F6E, st032_060A4C16)

// 060A61C8: the fixed target's reaction step, R4 = the actor: the third point pair at 9999, the side
// restored, back on its start position while its points are not below 0; a hit below 0 starts the
// destroyed state by a jump. 060A61E0: the points' test (R2 = the points, R3 = -1).

SH2_INNER(st222_fixed_reaction, 0x060A61C8u, 0x060A61E0u)
void st222_fixed_reaction(sh2_ctx *c, uint32_t entry) {
    const bool at_test = entry == 0x060A61E0u;
    const uint32_t a = c->r[4];
    if (!at_test) {
        wr16(a + act::STUN_MAX, 9999);
        wr16(a + act::STUN, 9999);
        wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
        c->r[2] = (uint32_t)(int32_t)rds16(a + act::POINTS);
        c->r[3] = 0xFFFFFFFFu;
    }
    if ((int32_t)c->r[2] > (int32_t)c->r[3]) {
        wr32(a + act::X, rd32(a + START_X));
        wr32(a + act::HEIGHT, rd32(a + START_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, st222::F_060A5CC6);
    RTS(c);
}

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
const sh2_saves &D = st222::SAVES_060A5DE8;
enum destroyed_from : uint32_t {
    FROM_START = 0,
    FROM_SECOND_SPAWN = 0x060A5DE8u,
    FROM_ROUNDING = 0x060A5F08u,
    FROM_BIT = 0x060A5F3Au
};

void destroyed_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, D);
    RTS(c);
}

}  // namespace

// The fixed target's mode 17, the destruction over action 114, R4 = the actor (R14): in frame 0 a burst
// of three debris objects and sound 0x17 every fourth tick, on frame 1's first tick the remains object
// and sound 24, at the animation's end the task state 2. Its start has no row: the damage step reaches
// it by a branch, from FROM_START. R12 = 0; R13 the debris spawner during a burst, the remains object
// during the launch; the burst's horizontal draw in a halfword local.
// 060A5DE8: the second of the burst's three spawns (R4 = the description, R13 = the spawner). 060A5F08:
// the rounding of the remains' +156 (R3 = the scale x 32, negative, R2 = 255). 060A5F3A: the remains'
// side bytes and owner (R0 = 164, R13 = the object).
SH2_INNER(st222_destroyed, 0x060A5DE8u, 0x060A5F08u, 0x060A5F3Au)
void st222_destroyed(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0;
    switch (e) {
    case FROM_SECOND_SPAWN: goto second_spawn;
    case FROM_ROUNDING: goto rounding;
    case FROM_BIT: goto side_bytes;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push_saves(c, D, 1);
    c->r[15] -= 4;
    a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        wr16(a + act::STATE, 2);
        return destroyed_leave(c);
    }
    c->r[12] = 0;
    if (rd8(a + act::FRAME) != 0) goto launch_test;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x060A5D0Au);
    if (c->r[0] != 0) goto launch_test;

    // The burst: sound 0x17, a draw across (-16 to 15) and one of height (48 to 95), three debris objects.
    GCALL_ARGS(c, k0::F_060082B4, 0x060A5D14u, 0x17u);
    GRANDOM_MASK_ABS(c, 31u, 0x060A5D1Au, 0x060A5D24u);
    wr16(c->r[15], c->r[0] - 16);
    GRANDOM_MOD_ABS(c, 48u, 0x060A5D2Au, 0x060A5D34u, 0x060A5D3Eu);
    a = c->r[14];
    {
        const int32_t d = 2 * (int32_t)rds8(a + act::FACING) - 1;
        const int32_t v = (int32_t)(int16_t)(c->r[0] + 48);
        wr32(DESC + 4,
             rd32(a + act::X) -
                 ((uint32_t)(d * (int32_t)rds16(c->r[15]) * (int32_t)rds16(a + act::SCALE_X)) << 8));
        wr32(DESC + 8, rd32(a + act::HEIGHT) - ((uint32_t)(v * (int32_t)rds16(a + act::SCALE_Y)) << 8));
    }
    wr32(DESC + 12, rd32(a + act::DEPTH));
    wr32(DESC + 24, 0xC000);
    wr32(DESC + 20, 0xC000);
    wr32(DESC + 16, 0xC000);
    wr16(DESC + 42, rd16(a + act::SCALE));
    wr8(DESC + 52, 66);
    wr8(DESC + 54, 0);
    wr16(DESC + 50, 0x1840);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
    c->r[13] = game::F_060787A4;
    c->r[4] = DESC;
    GCALL(c, c->r[13], 0x060A5DE8u);
second_spawn:
    c->r[4] = DESC;
    GCALL(c, c->r[13], 0x060A5DF0u);
    c->r[4] = DESC;
    GCALL(c, c->r[13], 0x060A5DF8u);

    // The remains object on frame 1's first tick, then sound 24 by the tail.
launch_test:
    a = c->r[14];
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) return destroyed_leave(c);
    GCALL_ARGS(c, k0::F_060094F4, 0x060A5E1Au, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x060A5E2Au, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return destroyed_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A5E36u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A5E40u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A5E4Au, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A5E54u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A5E5Eu, c->r[13] + 196);
    a = c->r[14], o = c->r[13];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 11);
    wr8(o + act::MOTION, 44);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4800));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VDEPTH, c->r[12]);
    wr32(o + act::VHEIGHT, c->r[12]);
    wr32(o + act::VX, c->r[12]);
    wr32(o + act::AHEIGHT, c->r[12]);
    wr32(o + act::AX, c->r[12]);
    c->r[3] = (uint32_t)((int32_t)rds16(a + act::SCALE) * 32);
    c->r[2] = 255;
    if ((int32_t)c->r[3] >= 0) goto rounded;
rounding:
    c->r[3] += c->r[2];
rounded:
    c->r[3] = shar(c->r[3], 8);
    a = c->r[14], o = c->r[13];
    wr32(o + act::MOTION_WORD, c->r[3]);
    wr16(o + 182, 64);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    c->r[0] = act::SCALE;
side_bytes:
    a = c->r[14], o = c->r[13];
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, 254);
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x060A5F5Au, c->r[14], c->r[13]);
    c->r[4] = 24;
    c->r[15] += 4;
    pop_saves(c, D);
    GJUMP(c, k0::F_060082B4);
}

namespace {

const sh2_saves &DS = st222::SAVES_060A5FA4;
constexpr uint32_t FX = game::EFFECT_REQUEST, DEBRIS = game::SPAWN_REQUEST;

// R0 = |R0 mod bound| (unsigned remainder, then the magnitude through R11); false when a callee
// returned elsewhere.
bool mod_abs(sh2_ctx *c, uint32_t bound, uint32_t ret) {
    c->r[1] = c->r[0];
    c->r[0] = bound;
    GCALL_BOOL(c, k0::F_0601B86C, ret);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[11], ret + 6u);
    return true;
}
// R0 = (P x 256) / M, signed.
bool quotient(sh2_ctx *c, uint32_t ret) {
    c->r[1] = (uint32_t)((int32_t)rds16(c->r[14] + act::POINTS) * 256);
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + act::POINTS_MAX);
    GCALL_BOOL(c, k0::F_0601B6A0, ret);
    return true;
}
// One effect of kind 81..86 at the request (R13) with chance 1 in R9, from its test (R0 = the remainder).
bool effect_tested(sh2_ctx *c, uint32_t ret) {
    if (c->r[0] != 0) return true;
    GCALL_BOOL(c, c->r[12], ret);
    if (!mod_abs(c, 6, ret + 8u)) return false;
    wr16(FX + 24, 81u + c->r[0]);
    c->r[4] = FX;
    GCALL_BOOL(c, game::F_0606F9C2, ret + 0x18u);
    return true;
}

}  // namespace

// 060A5FA4: the fixed target's damage step, R4 = the actor (R14): below its maximum points, effects of
// kinds 81..86 and now and then a debris object with a sound, the more often the fewer points remain;
// then mode 17's routine or GAME.BIN's motion step by a jump. Frame R14..R9, PR, MACL and a halfword
// local; R11 = the magnitude routine, R12 = the random one, R9 = R10 = the effect divisor, R13 the
// effect request, then the debris divisor, then the debris description.
// 060A5FBA: the points test (R0 = 242). 060A5FD2: past the divide (R0 = the quotient). 060A603C: the
// first effect's test (R0 = the remainder). 060A606E: the second effect's emission. 060A60A0: the debris
// divisor at 8 (R4 = 8). 060A60D2: the remainder by 48 (R0 = the draw, R3 = the remainder routine).
// 060A6104: the debris height (R0 = 168, R4 = the height draw, R13 = the description). 060A6178: the
// debris facing on (R0 = 187, R13 = the description). 060A61B4: the exit, R3 = the routine, R4 = the
// actor.
SH2_INNER(st222_target_damage, 0x060A5FA4u, 0x060A5FBAu, 0x060A5FD2u, 0x060A603Cu, 0x060A606Eu, 0x060A60A0u,
          0x060A60D2u, 0x060A6104u, 0x060A6178u, 0x060A61B4u)
void st222_target_damage(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    int32_t q = 0;
    switch (e) {
    case 0x060A5FBAu: goto points;
    case 0x060A5FD2u: goto divided;
    case 0x060A603Cu: goto first_test;
    case 0x060A606Eu: goto second_emit;
    case 0x060A60A0u: goto clamp;
    case 0x060A60D2u: goto by_48;
    case 0x060A6104u: goto height;
    case 0x060A6178u: goto facing;
    case 0x060A61B4u: goto exit;
    default: break;
    }
    push_saves(c, DS);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    c->r[0] = act::POINTS;
points:
    if ((int32_t)rds16(c->r[14] + c->r[0]) >= (int32_t)rds16(c->r[14] + act::POINTS_MAX)) goto motion;
    if (!quotient(c, 0x060A5FD2u)) return;
divided:
    q = (int32_t)(int16_t)c->r[0];
    c->r[9] = c->r[10] = q > 0 ? (uint32_t)q : 1u;
    c->r[13] = FX;
    a = c->r[14];
    wr32(FX + 0, rd32(a + act::X));
    wr32(FX + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6000u);
    wr32(FX + 8, rd32(a + act::DEPTH));
    wr32(FX + 12, rd32(a + act::X));
    wr32(FX + 16, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x2000u);
    wr32(FX + 20, rd32(a + act::DEPTH));
    wr16(FX + 26, 4);
    GCALL(c, c->r[12], 0x060A6030u);
    if (!mod_abs(c, c->r[9], 0x060A6036u)) return;
first_test:
    if (!effect_tested(c, 0x060A6046u)) return;
    GCALL(c, c->r[12], 0x060A6062u);
    if (!mod_abs(c, c->r[9], 0x060A6068u)) return;
    if (c->r[0] != 0) goto debris_test;
    GCALL(c, c->r[12], 0x060A6074u);
    if (!mod_abs(c, 6, 0x060A607Cu)) return;
    wr16(FX + 24, 81u + c->r[0]);
second_emit:
    c->r[4] = FX;
    GCALL(c, game::F_0606F9C2, 0x060A6090u);
debris_test:
    if (!quotient(c, 0x060A6098u)) return;
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[0];
    if ((int32_t)c->r[4] <= 8) c->r[4] = 8;
clamp:
    c->r[13] = c->r[4];
    GCALL(c, c->r[12], 0x060A60A8u);
    if (!mod_abs(c, c->r[13], 0x060A60AEu)) return;
    if (c->r[0] != 0) goto motion;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A60BEu, 0x1Eu);
    GCALL(c, c->r[12], 0x060A60C4u);
    c->r[4] = c->r[0] & 31u;
    GCALL(c, c->r[11], 0x060A60CAu);
    wr16(c->r[15], c->r[0] - 16u);
    GCALL(c, c->r[12], 0x060A60D2u);
    c->r[3] = k0::F_0601B86C;
by_48:
    c->r[1] = c->r[0];
    c->r[0] = 48;
    GCALL(c, c->r[3], 0x060A60DAu);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A60E0u);
    c->r[4] = c->r[0] + 48u;
    c->r[13] = DEBRIS;
    a = c->r[14];
    {
        const int32_t side = rds8(a + act::FACING) * 2 - 1, l = rds16(c->r[15]), w = rds16(a + act::SCALE_X);
        c->macl = (uint32_t)(side * l * w);
        wr32(DEBRIS + 4, rd32(a + act::X) - (c->macl << 8));
    }
    c->r[0] = act::SCALE_Y;
height:
    a = c->r[14];
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[4] * (int32_t)rds16(a + c->r[0]));
    wr32(c->r[13] + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
    wr16(c->r[13] + 42, rd16(a + act::SCALE));
    GCALL(c, c->r[12], 0x060A6150u);
    c->r[4] = c->r[0] & 1u;
    GCALL(c, c->r[11], 0x060A6158u);
    wr8(c->r[13] + 52, c->r[0] == 1 ? 9 : 4);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1850);
    c->r[0] = act::FACING;
facing:
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    wr16(c->r[13] + 46, rd16(c->r[14] + 174) + 1u);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x060A6190u);
motion:
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::MOTION) == 17) {
        c->r[15] += 4;
        pop_saves(c, DS);
        return st222_destroyed(c, FROM_START);
    }
    c->r[3] = game::F_0606943C;
exit:
    c->r[15] += 4;
    pop_saves(c, DS);
    GJUMP(c, c->r[3]);
}
