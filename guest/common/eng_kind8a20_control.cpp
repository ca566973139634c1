// Fighter kind 8A20 played by the computer: the attack decisions its controller runs against the
// nearest opponent. They write the fighter's pad words (+418 held, +420 newly pressed, +422 the third)
// and the done flags of its recogniser slots by a ladder of distance bands and 1-in-16 rolls.
#include "guest/common/actor_fields.h"
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &D = vs::SAVES_06091BC8;  // R14 .. R8, PR; the direction below them

// The inner entries, each a point of the ladder below.
enum at_point {
    P_START,
    P_DEPTH_FAR,    // the far commands of another lane, R2 = 256.0
    P_GAUGE_OFF,    // R0 = 246
    P_GAUGE_READ,   // R3 = 128, R1 = the gauge at R14 + R0
    P_GAUGE_TEST,   // R1 > R3 and a roll
    P_MID_BAND,     // dx > 128.0, R2 = 160.0
    P_MID_ROLL,     // the roll of the mid band
    P_MID_TEST,     // its test of R0
    P_ODD,          // the odd ladder
    P_ODD_80,       // from its 80.0 rung, R3 = 80.0
    P_ODD_96,       // its 96.0 rung: +420 (R0) = R2
    P_ODD_192_SET,  // R3 = 192.0
    P_ODD_192,      // from its 192.0 rung, R3 = 192.0
    P_ODD_256_END,  // +422 = R3
    P_ODD_512_SET,  // word R14 + R0 = R3, R2 = 512.0
    P_ODD_512,      // its 512.0 rung, R2 = 512.0
    P_AIR_OFF,      // R0 = 120, the opponent-in-the-air rules
    P_AIR_FLOOR,    // R3 = own floor, R0 = 128
    P_AIR_BODY,     // R3 = the opponent's floor
    P_AIR_NEAR,     // +422 (R0) = 1, the turn
    P_AIR_DX,       // T = (dx >= 128.0)
    P_AIR_DY,       // T = (dy >= 128.0)
};

struct entry_point {
    uint32_t addr;
    at_point at;
};
const entry_point ENTRIES[] = {
    {vs::F_06094334, P_DEPTH_FAR},   {vs::F_0609433C, P_GAUGE_OFF},   {vs::F_06094340, P_GAUGE_READ},
    {vs::F_06094344, P_GAUGE_TEST},  {vs::F_060943BA, P_MID_BAND},    {vs::F_060943BE, P_MID_ROLL},
    {vs::F_060943C2, P_MID_TEST},    {vs::F_060943F0, P_ODD},         {vs::F_0609444E, P_ODD_80},
    {vs::F_06094470, P_ODD_96},      {vs::F_06094474, P_ODD_192_SET}, {vs::F_06094478, P_ODD_192},
    {vs::F_060944D2, P_ODD_256_END}, {vs::F_060944D6, P_ODD_512_SET}, {vs::F_060944DA, P_ODD_512},
    {vs::F_060945C2, P_AIR_OFF},     {vs::F_060945C6, P_AIR_FLOOR},   {vs::F_060945D0, P_AIR_BODY},
    {vs::F_060945EA, P_AIR_NEAR},    {vs::F_06094616, P_AIR_DX},      {vs::F_0609461A, P_AIR_DY},
};

}  // namespace

// R14 = own, R13 = the opponent, R11 = |dx|, R9 = |dy|, R8 = 128.0, R12 = 1, R10 = the turn routine.
#define BY_FACING(a, b) (rd8(c->r[14] + act::FACING) == 0 ? 290u + 4u * (a) : 290u + 4u * (b))
// mark(flag, v): the done flag, then the third pad word.
#define MARK(flag, v)                                                                                        \
    do {                                                                                                     \
        wr8(c->r[14] + (flag), c->r[12]);                                                                    \
        wr16(c->r[14] + act::CHANGED, (v));                                                                  \
    } while (0)

// 06094268 and its inner entries: the attack decisions of controller R4. After the chance test and
// the distances: in another depth lane the two far commands by gauge; in the same lane, both on the
// floor, the mid-band jump, then by the parity of a draw the odd or the even ladder; then the rules of
// the opponent in the air, of own above and of both in the air.
SH2_BODY(eng_06094268, vs::F_06094268, vs::F_06094334, vs::F_0609433C, vs::F_06094340, vs::F_06094344,
         vs::F_060943BA, vs::F_060943BE, vs::F_060943C2, vs::F_060943F0, vs::F_0609444E, vs::F_06094470,
         vs::F_06094474, vs::F_06094478, vs::F_060944D2, vs::F_060944D6, vs::F_060944DA, vs::F_060945C2,
         vs::F_060945C6, vs::F_060945D0, vs::F_060945EA, vs::F_06094616, vs::F_0609461A)
void eng_06094268(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    at_point at = P_START;
    for (const entry_point &e : ENTRIES)
        if (e.addr == entry) at = e.at;
    switch (at) {
    case P_START: break;
    case P_DEPTH_FAR: goto depth_far;
    case P_GAUGE_OFF: goto gauge_off;
    case P_GAUGE_READ: goto gauge_read;
    case P_GAUGE_TEST: goto gauge_test;
    case P_MID_BAND: goto mid_band;
    case P_MID_ROLL: goto mid_roll;
    case P_MID_TEST: goto mid_test;
    case P_ODD: goto odd;
    case P_ODD_80: goto odd_80;
    case P_ODD_96: goto odd_96;
    case P_ODD_192_SET: goto odd_192_set;
    case P_ODD_192: goto odd_192;
    case P_ODD_256_END: goto odd_256_end;
    case P_ODD_512_SET: goto odd_512_set;
    case P_ODD_512: goto odd_512;
    case P_AIR_OFF: goto air_off;
    case P_AIR_FLOOR: goto air_floor;
    case P_AIR_BODY: goto air_body;
    case P_AIR_NEAR: goto air_near;
    case P_AIR_DX: goto air_dx;
    case P_AIR_DY: goto air_dy;
    }
    push_saves(c, D);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x0609427Cu));
    if ((c->r[0] & 0xFFu) == 0) goto done;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609428Au));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x06094296u));
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x060942A2u));
    c->r[8] = 0x800000;
    c->r[12] = 1;
    if ((int32_t)c->r[0] > 0x100000) {
        if (PAD_DX_R11 < (int32_t)c->r[8] && (int32_t)rds16(c->r[14] + act::GAUGE) > 16) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x060942BEu), img(m, 0x060942C6u));
            if (c->r[0] == 0) {
                wr8(c->r[14] + BY_FACING(14, 15), c->r[12]);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto done;
            }
        }
        c->r[2] = 0x1000000;
    depth_far:
        if (PAD_DX_R11 >= (int32_t)c->r[2]) goto done;
    gauge_off:
        c->r[0] = act::GAUGE;
    gauge_read:
        c->r[3] = 128;
        c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]);
    gauge_test:
        if ((int32_t)c->r[1] > (int32_t)c->r[3]) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609434Cu), img(m, 0x06094354u));
            if (c->r[0] == 0) {
                wr8(c->r[14] + BY_FACING(18, 19), c->r[12]);
                wr16(c->r[14] + act::CHANGED, 0x1000);
            }
        }
        goto done;
    }
    c->r[10] = img(m, vs::F_0606FFF6);
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (actf::height(c->r[14]) != actf::floor(c->r[14]) || actf::height(c->r[13]) != actf::floor(c->r[13]))
        goto air_off;
    if (PAD_DX_R11 > (int32_t)c->r[8]) {
        c->r[2] = 0xA00000;
    mid_band:
        if (PAD_DX_R11 < (int32_t)c->r[2]) {
        mid_roll:
            GRANDOM(c, img(m, 0x060943C4u));
        mid_test:
            if ((c->r[0] & 15u) == 0) {
                wr16(c->r[14] + act::HELD, PAD_DIR_SP0 | 0x10u);
                goto done;
            }
        }
    }
    GRANDOM(c, img(m, 0x060943E4u));
    if ((c->r[0] & 1u) == 0) goto even;
odd:
    if (PAD_DX_R11 < 0x380000) GPAD_PRESS_THEN(c, PAD_DIR_SP0, 4, turn);
    if (PAD_DX_R11 < 0x400000) GPAD_PRESS_THEN(c, 0, 1, turn);
    c->r[3] = 0x500000;
odd_80:
    if (PAD_DX_R11 < (int32_t)c->r[3]) GPAD_PRESS_THEN(c, PAD_DIR_SP0, 1, turn);
    if (PAD_DX_R11 < 0x600000) {
        wr16(c->r[14] + act::HELD, 0);
        c->r[0] = act::PRESSED;
        c->r[2] = 4;
    odd_96:
        wr16(c->r[14] + c->r[0], c->r[2]);
        goto turn;
    }
odd_192_set:
    c->r[3] = 0xC00000;
odd_192:
    if (PAD_DX_R11 < (int32_t)c->r[3]) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x06094480u), img(m, 0x06094488u));
        if (c->r[0] == 0) {
            MARK(BY_FACING(14, 15), 1);
            goto done;
        }
    }
    if (PAD_DX_R11 < 0x1000000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x060944ACu), img(m, 0x060944B4u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + BY_FACING(14, 15), c->r[12]);
            c->r[3] = 4;
        odd_256_end:
            wr16(c->r[14] + act::CHANGED, c->r[3]);
            goto done;
        }
    }
    goto odd_512_set_skip;
odd_512_set:
    wr16(c->r[14] + c->r[0], c->r[3]);
odd_512_set_skip:
    c->r[2] = 0x2000000;
odd_512:
    if (PAD_DX_R11 < (int32_t)c->r[2]) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x060944E2u), img(m, 0x060944EAu));
        if (c->r[0] == 0) GPAD_PRESS_THEN(c, PAD_DIR_SP0, 4, turn);
    }
    goto air_off;
even:
    if (PAD_DX_R11 < 0x300000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x06094518u), img(m, 0x06094520u));
        if (c->r[0] == 0) {
            MARK(290u + 4u * 12u, 1);
            goto turn;
        }
    }
    if (PAD_DX_R11 < (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609453Au), img(m, 0x06094542u));
        if (c->r[0] == 0) {
            MARK(290u + 4u * 11u, 0);
            goto turn;
        }
    }
    if (PAD_DX_R11 < 0x400000) GPAD_PRESS_THEN(c, 0x20, 1, turn);
    if (PAD_DX_R11 < 0x600000) GPAD_PRESS_THEN(c, 0x20, 4, turn);
    if (PAD_DX_R11 < 0xC00000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x06094594u), img(m, 0x0609459Cu));
        if (c->r[0] == 0) {
            MARK(290u + 4u * 10u, 4);
            goto turn;
        }
    }
air_off:
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
air_floor:
    if (rd32(c->r[14] + c->r[0]) != c->r[3]) goto own_above;
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[13] + c->r[0]);
air_body:
    if (actf::height(c->r[13]) >= (int32_t)c->r[3]) goto own_above;
    if (PAD_DX_R11 < 0x400000 && PAD_DY_R9 < 0x600000) {
        wr8(c->r[14] + 290u + 4u * 8u, c->r[12]);
        c->r[0] = act::CHANGED;
    air_near:
        wr16(c->r[14] + c->r[0], 1);
        goto turn;
    }
    c->t = PAD_DX_R11 >= (int32_t)c->r[8];
air_dx:
    if (c->t) goto own_above;
    c->t = PAD_DY_R9 >= (int32_t)c->r[8];
air_dy:
    if (c->t) goto own_above;
    MARK(290u + 4u * 10u, 4);
    goto turn;
own_above:
    if (actf::height(c->r[14]) < actf::height(c->r[13])) {
        if (PAD_DX_R11 < 0x300000 && PAD_DY_R9 < 0x500000) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609463Cu), img(m, 0x06094644u));
            if (c->r[0] == 0) {
                wr8(c->r[14] + 290u + 4u * 12u, c->r[12]);
                wr16(c->r[14] + act::HELD, 0);
                goto done;
            }
            GPAD_PRESS_THEN(c, 0x20, 1, turn);
        }
        if (PAD_DX_R11 < 0x600000 && PAD_DY_R9 < 0x600000) GPAD_PRESS_THEN(c, 0x20, 4, turn);
        if (PAD_DX_R11 < (int32_t)c->r[8] && PAD_DY_R9 < (int32_t)c->r[8]) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x06094698u), img(m, 0x060946A0u));
            if (c->r[0] == 0) {
                MARK(290u + 4u * 4u, 1);
                goto done;
            }
        }
        if (PAD_DX_R11 > (int32_t)c->r[8] && PAD_DY_R9 > (int32_t)c->r[8]) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x060946C0u), img(m, 0x060946C8u));
            if (c->r[0] == 0) {
                MARK(290u + 4u * 4u, 4);
                goto done;
            }
        }
    }
    if (actf::height(c->r[14]) < actf::floor(c->r[14]) && actf::height(c->r[13]) < actf::floor(c->r[13]) &&
        actf::height(c->r[13]) < actf::height(c->r[14])) {
        if (PAD_DX_R11 < 0x300000 && PAD_DY_R9 < 0x500000) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x060946F6u), img(m, 0x060946FEu));
            if (c->r[0] == 0) {
                wr8(c->r[14] + 290u + 4u * 12u, c->r[12]);
                wr16(c->r[14] + act::HELD, 0);
                goto done;
            }
            GPAD_PRESS_THEN(c, 0, 1, turn);
        }
        if (PAD_DX_R11 < 0x600000 && PAD_DY_R9 < 0x600000) GPAD_PRESS_THEN(c, 0, 4, turn);
    }
    goto done;
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x06094736u));
done:
    c->r[15] += 4;
    pop_saves(c, D);
    RTS(c);
}

#undef BY_FACING
#undef MARK
