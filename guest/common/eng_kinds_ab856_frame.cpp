// The frame of the eight character types of blocks 060AB856..060B76B2, each on actor R4: the set-up, the
// reaction step, the move-input check, the flag group and the motion-step dispatcher. Every type has its
// own copy of each routine at its own address; the copies share one shape and differ in the routines
// they reach, so each shape is written once below and each copy is one body with its type's constants.
#include "guest/common/eng.h"
#include "guest/common/eng_types_input.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;          // R14, PR
const sh2_saves &SM = vs::SAVES_060A4C6E;         // R14, R13, PR
constexpr uint32_t SHARED_STEP = vs::F_0606A534;  // the shared motion step

// ---- Set-up: the parameter record at +208, the scale 1.0 at +164 (R0 = 164, R2 = 0x100, R3 = the
// record on return).
void set_up(sh2_ctx *c, const sh2_reloc *m, uint32_t params) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    c->r[3] = img(m, params);
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// ---- Reaction step. The recovery: in actions 96..98 with the x acceleration negative and button 0x04
// newly pressed, action 192 in mode 2 (a plain call). Then the reaction byte against the type's values
// in order; a match goes on in its starter, any other value in the shared reaction dispatch, each a jump
// with the frame popped and R4 = the actor.
struct reaction_type {
    uint32_t entry;        // canonical entry: the base of the return point
    bool partner;          // type B5C40: the partner's word +254 less 4 first
    uint32_t values[3];    // reaction values handled by the type (0 ends)
    uint32_t starters[3];  // their starters
    uint32_t ret = 0x26;   // the recovery call's return point, from the entry
};

void reaction(sh2_ctx *c, const sh2_reloc *m, const reaction_type &t) {
    uint32_t to;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (t.partner) {
        // Reaction pending in actions 64..66: the actor at +204 (if any) loses 4 of its word +254.
        c->r[0] = act::REACTION;
        c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
        if (c->r[0] != 0) {
            c->r[0] = act::ACTION;
            c->r[0] = rd8(c->r[14] + c->r[0]);
            if (c->r[0] >= 64 && c->r[0] <= 66) {
                c->r[0] = act::HITTER;
                c->r[2] = rd32(c->r[14] + c->r[0]);
                if (c->r[2] != 0) {
                    c->r[0] = act::SCORE;
                    c->r[3] = (uint32_t)rds16(c->r[2] + c->r[0]) - 4u;
                    wr16(c->r[2] + c->r[0], c->r[3]);
                }
            }
        }
    }
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= 96 && c->r[0] <= 98) {
        c->r[0] = act::AX;
        c->r[2] = rd32(c->r[14] + c->r[0]);
        if ((int32_t)c->r[2] < 0) {
            c->r[0] = act::PRESSED;
            c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
            if ((c->r[0] & 0x04u) != 0) {
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_0606C23C), img(m, t.entry + t.ret));
            }
        }
    }
    c->r[0] = act::REACTION;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    to = img(m, vs::F_0606A638);
    for (int i = 0; i < 3 && t.values[i]; ++i)
        if (c->r[0] == (uint32_t)(int32_t)(int8_t)t.values[i]) {
            to = img(m, t.starters[i]);
            break;
        }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}

// ---- Flag group: nothing while a reaction is pending; then the checks that byte +273 selects in the
// order bit 0 (its result not looked at), bit 2, bit 4, bit 1, bit 3, the byte read afresh before each
// test; the first of bits 2, 4 and 1 whose check started a move (low byte of R0 non-zero) ends it. A
// check of 0 is absent: its bit is still tested. Types B5C40 and B6E08 may start a random move while
// walking (actions 22, 23) unless the kernel's event byte is set.
enum random_kind { R_NONE, R_B5C40, R_B6E08 };
struct group_type {
    uint32_t entry;  // canonical entry: the base of the return points
    uint32_t bit0, bit2, bit4, bit1, bit3;
    random_kind random;
    uint32_t moves[3];                                 // the random moves: B5C40's three, B6E08's one
    uint8_t rets[5] = {0x18, 0x26, 0x38, 0x4A, 0x5E};  // the checks' return points from the bit tests' start
};

// Bit `mask` of +273 (read again) set: the check, R0 = the low byte of its result sign-extended. False
// when the group ends (the check started a move, or the callee ended elsewhere: `*out` tells which).
bool group_check(sh2_ctx *c, const sh2_reloc *m, uint32_t mask, uint32_t check, uint32_t ret, bool stop,
                 bool *out) {
    *out = false;
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & mask) == 0;
    if (c->t || check == 0) return true;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, img(m, check), img(m, ret));
    if (!stop) return true;
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
    if (c->t) return true;
    *out = true;
    return false;
}

void group(sh2_ctx *c, const sh2_reloc *m, const group_type &t) {
    const sh2_saves &F = t.random == R_B5C40 ? SM : S;
    const uint32_t base = t.random == R_NONE ? t.entry : t.entry + 0x48u;
    bool out;
    push_saves(c, F);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
    if (!c->t) goto leave;
    if (t.random != R_NONE) {
        c->r[0] = act::ACTION;
        c->r[0] = rd8(c->r[14] + c->r[0]);
        if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
            if (t.random == R_B6E08) {
                GRANDOM(c, img(m, t.entry + 0x24u));
                if ((c->r[0] & 0x7FFu) == 0) {
                    c->r[4] = c->r[14];
                    pop_saves(c, F);
                    GJUMP(c, img(m, t.moves[0]));
                    return;
                }
            } else {
                c->r[13] = k0::F_06012336;
                GCALL(c, c->r[13], img(m, t.entry + 0x26u));
                if ((c->r[0] & 0x1FFu) == 0) {
                    GCALL(c, c->r[13], img(m, t.entry + 0x30u));
                    GBINARY(c, k0::F_0601B86C, c->r[0], 3, img(m, t.entry + 0x38u));
                    c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
                    c->r[4] = c->r[14];
                    if (c->r[0] == 2) {
                        pop_saves(c, F);
                        GJUMP(c, img(m, t.moves[2]));
                        return;
                    }
                    if (c->r[0] == 0) {
                        GCALL(c, img(m, t.moves[0]), img(m, t.entry + 0x42u));
                    } else if (c->r[0] == 1) {
                        GCALL(c, img(m, t.moves[1]), img(m, t.entry + 0x46u));
                    }
                    goto leave;
                }
            }
        }
    }
    if (!group_check(c, m, 0x01u, t.bit0, base + t.rets[0], false, &out)) return;
    if (!group_check(c, m, 0x04u, t.bit2, base + t.rets[1], true, &out)) {
        if (out) goto leave;
        return;
    }
    if (!group_check(c, m, 0x10u, t.bit4, base + t.rets[2], true, &out)) {
        if (out) goto leave;
        return;
    }
    if (!group_check(c, m, 0x02u, t.bit1, base + t.rets[3], true, &out)) {
        if (out) goto leave;
        return;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x08u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, t.bit3), img(m, base + t.rets[4]));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        c->t = c->r[0] == 0;
    }
leave:
    pop_saves(c, F);
    RTS(c);
}

// ---- Motion-step dispatcher: the type's routine of motion mode +263 (compared with each own mode in
// order), any other mode the shared motion step; then, when the re-run flag +274 is exactly 1, the
// type's flag group once more and the flag cleared.
struct mode_call {
    uint32_t mode, routine;
};
struct dispatch_type {
    uint32_t entry;  // canonical entry: the base of the return points
    const mode_call *modes;
    uint32_t n;
    uint32_t group;  // the type's flag group
    // Return points from the entry: mode i's call at mode0 + 8i, the shared step's, the re-run's (0: the
    // blocks after the compares).
    uint32_t mode0 = 0, shared = 0, rerun = 0;
};

// The re-run of the flag group (R14 the actor; `ret` its return point), then the frame popped.
void rerun(sh2_ctx *c, const sh2_reloc *m, uint32_t group_fn, uint32_t ret) {
    c->r[0] = act::RERUN;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, group_fn), img(m, ret));
        c->r[3] = 0;
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    pop_saves(c, S);
    RTS(c);
}

// The mode call and the re-run from a base of return points (the blocks after the compares).
void dispatch_from(sh2_ctx *c, const sh2_reloc *m, const dispatch_type &t, uint32_t base) {
    uint32_t k = t.n;
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    for (uint32_t i = 0; i < t.n; ++i)
        if (c->r[0] == t.modes[i].mode) {
            k = i;
            break;
        }
    c->r[4] = c->r[14];
    if (t.mode0 == 0) {
        GCALL(c, img(m, k < t.n ? t.modes[k].routine : SHARED_STEP), img(m, base + 8u * k + 6u));
        rerun(c, m, t.group, base + 8u * t.n + 0x12u);
        return;
    }
    GCALL(c, img(m, k < t.n ? t.modes[k].routine : SHARED_STEP),
          img(m, t.entry + (k < t.n ? t.mode0 + 8u * k : t.shared)));
    rerun(c, m, t.group, t.entry + t.rerun);
}

void dispatch(sh2_ctx *c, const sh2_reloc *m, const dispatch_type &t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    dispatch_from(c, m, t, t.entry + 0x0Au + 6u * t.n);
}

// ---- The types' constants.

constexpr slot_seq IN_AB36C[] = {{8, vs::KIND4_COMMANDS_8},   {9, vs::KIND4_COMMANDS_9},
                                 {10, vs::COMMANDS_8},        {11, vs::KIND3_COMMANDS_11},
                                 {14, vs::COMMANDS_12},       {15, vs::COMMANDS_13},
                                 {16, vs::KIND4_COMMANDS_16}, {17, vs::KIND4_COMMANDS_17}};
constexpr slot_seq IN_AD404[] = {{8, vs::KIND4_COMMANDS_8},   {9, vs::KIND4_COMMANDS_9},
                                 {10, vs::COMMANDS_8},        {11, vs::KIND3_COMMANDS_11},
                                 {16, vs::KIND4_COMMANDS_16}, {17, vs::KIND4_COMMANDS_17}};
constexpr slot_seq IN_AE278[] = {{8, vs::KIND3_COMMANDS_8}, {10, vs::COMMANDS_8}, {11, vs::KIND3_COMMANDS_11},
                                 {12, vs::SEQ_060D78E6},    {13, vs::COMMANDS_6}, {14, vs::COMMANDS_12},
                                 {15, vs::COMMANDS_13}};
constexpr slot_seq IN_AF978[] = {
    {8, vs::KIND3_COMMANDS_8},     {10, vs::COMMANDS_8},        {11, vs::KIND3_COMMANDS_11},
    {12, vs::SEQ_060D78E6},        {13, vs::COMMANDS_6},        {14, vs::COMMANDS_12},
    {15, vs::COMMANDS_13},         {16, vs::KIND4_COMMANDS_16}, {17, vs::KIND4_COMMANDS_17},
    {18, vs::KIND4_COMMANDS_18},   {19, vs::KIND4_COMMANDS_19}, {20, vs::KIND8C60_COMMANDS_20},
    {21, vs::KIND8C60_COMMANDS_21}};
constexpr slot_seq IN_B299C[] = {{8, vs::KIND3_COMMANDS_8},   {10, vs::COMMANDS_8},
                                 {11, vs::KIND3_COMMANDS_11}, {12, vs::KIND3_COMMANDS_12},
                                 {14, vs::COMMANDS_12},       {15, vs::COMMANDS_13}};
constexpr slot_seq IN_B45FC[] = {{8, vs::KIND4_COMMANDS_8},     {9, vs::KIND4_COMMANDS_9},
                                 {10, vs::COMMANDS_8},          {12, vs::COMMANDS_12},
                                 {13, vs::COMMANDS_13},         {14, vs::KIND8C60_COMMANDS_20},
                                 {15, vs::KIND8C60_COMMANDS_21}};
constexpr slot_seq IN_B5C40[] = {{8, vs::SEQ_060D79B2}, {9, vs::SEQ_060D79D6}};

constexpr mode_call MODES_AB36C[] = {{17, vs::F_060AB7D6}, {26, vs::F_060ABB70}, {27, vs::F_060ABD44},
                                     {28, vs::F_060ABAD4}, {29, vs::F_060ABD9E}, {30, vs::F_060ABE94},
                                     {31, vs::F_060ABF2C}, {32, vs::F_060ABFD0}};
constexpr mode_call MODES_AD404[] = {{26, vs::F_060AD4C4}, {27, vs::F_060AD78E}};
constexpr mode_call MODES_AE278[] = {
    {26, vs::F_060AE580}, {27, vs::F_060AE698}, {28, vs::F_060AE6FC}, {29, vs::F_060AE984}};
constexpr mode_call MODES_B299C[] = {{26, vs::F_060B2D90}, {27, vs::F_060B2E7A}, {29, vs::F_060B2FCC},
                                     {30, vs::F_060B30A8}, {33, vs::F_060B33EC}, {39, vs::F_060B2CFA},
                                     {40, vs::F_060B2D44}};
constexpr mode_call MODES_B45FC[] = {
    {26, vs::F_060B4832}, {27, vs::F_060B4940}, {28, vs::F_060B4A24}, {29, vs::F_060B4B0C}};
constexpr mode_call MODES_B5C40[] = {
    {26, vs::F_060B5E8C}, {27, vs::F_060B5F00}, {28, vs::F_060B5F36}, {29, vs::F_060B5F98}};
constexpr mode_call MODES_B6E08[] = {
    {26, vs::F_060B7008}, {27, vs::F_060B7046}, {28, vs::F_060B70B0}, {29, vs::F_060B7112}};

// Type AF978's call blocks (offset from 060B2120: the routine), in block order; 146 is the shared step's.
constexpr mode_call AF978_BLOCKS[] = {{30, vs::F_060AFFD8},  {40, vs::F_060B01D4},  {50, vs::F_060B0220},
                                      {60, vs::F_060B032C},  {70, vs::F_060B04C4},  {80, vs::F_060B0634},
                                      {90, vs::F_060B06B6},  {100, vs::F_060B0CBC}, {110, vs::F_060B0FC0},
                                      {120, vs::F_060B12C0}, {128, vs::F_060B15BE}, {136, vs::F_060AFF52},
                                      {146, vs::F_0606A534}};
constexpr uint32_t AF978_SHARED = 146;
constexpr uint32_t AF978_GROUP = vs::F_060B208A;   // type AF978's flag group
constexpr uint32_t AF978_RERUN_RET = 0x060B21C4u;  // the return point of its re-run

// The types' constants of each copy.
constexpr uint32_t P_AD404 = vs::TYPE_AD404_PARAMS;
constexpr uint32_t P_AE278 = vs::TYPE_AE278_PARAMS;
constexpr uint32_t P_AF978 = vs::TYPE_AF978_PARAMS;
constexpr uint32_t P_B299C = vs::TYPE_B299C_PARAMS;
constexpr uint32_t P_B45FC = vs::TYPE_B45FC_PARAMS;
constexpr uint32_t P_B5C40 = vs::TYPE_B5C40_PARAMS;
constexpr uint32_t P_B6E08 = vs::TYPE_B6E08_PARAMS;
const input_type IN_060AC5FC{vs::F_060AC5FC, IN_AB36C, 8, false};
const input_type IN_060AD96C{vs::F_060AD96C, IN_AD404, 6, false, 0x0A, 0x14, 0x0A};
const input_type IN_060AEDFC{vs::F_060AEDFC, IN_AE278, 7, false};
const input_type IN_060B1820{vs::F_060B1820, IN_AF978, 13, false};
const input_type IN_060B36E8{vs::F_060B36E8, IN_B299C, 6, false};
const input_type IN_060B4DFC{vs::F_060B4DFC, IN_B45FC, 7, false, 0x0A};
const input_type IN_060B5FD6{vs::F_060B5FD6, IN_B5C40, 2, true, 0x0A, 0x14};
const input_type IN_060B7150{vs::F_060B7150, IN_B5C40, 2, true, 0x0A, 0x14};
const group_type GR_060ACC84{vs::F_060ACC84, vs::F_060AC690, vs::F_060ACA3A, 0,
                             vs::F_060AC806, vs::F_060AC9B4, R_NONE,         {}};
const group_type GR_060ADC64{vs::F_060ADC64,
                             vs::F_060AD9B2,
                             vs::F_060ADC0C,
                             0,
                             vs::F_060ADAAE,
                             vs::F_060ADB9A,
                             R_NONE,
                             {},
                             {0x18, 0x28, 0x38, 0x3C, 0x50}};
const group_type GR_060AF37C{vs::F_060AF37C, vs::F_060AEE4A, vs::F_060AF21A, 0,
                             vs::F_060AEFFA, vs::F_060AF170, R_NONE,         {}};
const group_type GR_060B208A{vs::F_060B208A, vs::F_060B189E, vs::F_060B1C8E, vs::F_060B1FB4,
                             vs::F_060B1A5E, vs::F_060B1C08, R_NONE,         {}};
const group_type GR_060B3D16{vs::F_060B3D16, vs::F_060B372E, vs::F_060B3AFE, vs::F_060B3C8A,
                             vs::F_060B38DC, vs::F_060B3A4E, R_NONE,         {}};
const group_type GR_060B53D8{vs::F_060B53D8,
                             vs::F_060B4E4A,
                             vs::F_060B5228,
                             0,
                             vs::F_060B500A,
                             vs::F_060B51A2,
                             R_NONE,
                             {},
                             {0x16, 0x26, 0x38, 0x44, 0x5A}};
const group_type GR_060B63E8{
    vs::F_060B63E8, vs::F_060B5FF8, vs::F_060B6382, 0,
    vs::F_060B6184, vs::F_060B6310, R_B5C40,        {vs::F_060B5CBE, vs::F_060B5CF0, vs::F_060B5D1C}};
const group_type GR_060B7548{vs::F_060B7548, vs::F_060B7172, vs::F_060B74FE, 0,
                             vs::F_060B7308, vs::F_060B748C, R_B6E08,        {vs::F_060B6E86}};
const dispatch_type DI_060ACCE6{vs::F_060ACCE6, MODES_AB36C, 8, vs::F_060ACC84};
constexpr uint32_t BASE_060ACCE6 = 0x060ACDBCu;
const dispatch_type DI_060ADCC2{vs::F_060ADCC2, MODES_AD404, 2, vs::F_060ADC64, 0x1C, 0x2C, 0x3A};
const dispatch_type DI_060AF3D6{vs::F_060AF3D6, MODES_AE278, 4, vs::F_060AF37C};
const dispatch_type DI_060B3D7C{vs::F_060B3D7C, MODES_B299C, 7, vs::F_060B3D16};
const dispatch_type DI_060B5446{vs::F_060B5446, MODES_B45FC, 4, vs::F_060B53D8, 0x20, 0x40, 0x4C};
const dispatch_type DI_060B64B4{vs::F_060B64B4, MODES_B5C40, 4, vs::F_060B63E8};
const dispatch_type DI_060B75F8{vs::F_060B75F8, MODES_B6E08, 4, vs::F_060B7548};
const reaction_type RE_060ACE44{vs::F_060ACE44, false, {184}, {vs::F_060AB3DE}};
const reaction_type RE_060AF440{vs::F_060AF440, false, {184}, {vs::F_060AE33A}};
const reaction_type RE_060B21D0{vs::F_060B21D0, false, {54, 184}, {vs::F_060AFF26, vs::F_060AFA72}};
const reaction_type RE_060B3E16{
    vs::F_060B3E16, false, {54, 184, 220}, {vs::F_060B2A7E, vs::F_060B2A16, vs::F_060B2B6C}};
const reaction_type RE_060B54A4{vs::F_060B54A4, false, {184}, {vs::F_060B466E}, 0x28};
const reaction_type RE_060B6512{vs::F_060B6512, true, {184}, {vs::F_060B5D48}, 0x4C};
const reaction_type RE_060B7660{vs::F_060B7660, false, {184}, {vs::F_060B6EB8}};

}  // namespace

// ---- Set-up routines.

// 060AD404: type AD404's record 060D8A60.
SH2_BODY(eng_060AD404, vs::F_060AD404)
void eng_060AD404(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_AD404);
}
// 060AE278: type AE278's record 060D82A0.
SH2_BODY(eng_060AE278, vs::F_060AE278)
void eng_060AE278(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_AE278);
}
// 060AF978: type AF978's record 060D8320.
SH2_BODY(eng_060AF978, vs::F_060AF978)
void eng_060AF978(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_AF978);
}
// 060B299C: type B299C's record 060D8CA0.
SH2_BODY(eng_060B299C, vs::F_060B299C)
void eng_060B299C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_B299C);
}
// 060B45FC: type B45FC's record 060D8AE0.
SH2_BODY(eng_060B45FC, vs::F_060B45FC)
void eng_060B45FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_B45FC);
}
// 060B5C40: type B5C40's record 060D8120.
SH2_BODY(eng_060B5C40, vs::F_060B5C40)
void eng_060B5C40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_B5C40);
}
// 060B6E08: type B6E08's record 060D84E0.
SH2_BODY(eng_060B6E08, vs::F_060B6E08)
void eng_060B6E08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, P_B6E08);
}

// ---- Move-input checks.

// 060AC5FC: type AB36C, slots 8-11 and 14-17.
SH2_BODY(eng_060AC5FC, vs::F_060AC5FC)
void eng_060AC5FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060AC5FC);
}
// 060AD96C: type AD404, slots 8-11, 16 and 17.
SH2_BODY(eng_060AD96C, vs::F_060AD96C)
void eng_060AD96C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060AD96C);
}
// 060AEDFC: type AE278, slots 8 and 10-15 (slot 13 steps the shared slot 6's table again).
SH2_BODY(eng_060AEDFC, vs::F_060AEDFC)
void eng_060AEDFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060AEDFC);
}
// 060B1820: type AF978, slots 8 and 10-21.
SH2_BODY(eng_060B1820, vs::F_060B1820)
void eng_060B1820(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B1820);
}
// 060B36E8: type B299C, slots 8, 10-12, 14 and 15.
SH2_BODY(eng_060B36E8, vs::F_060B36E8)
void eng_060B36E8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B36E8);
}
// 060B4DFC: type B45FC, slots 8-10 and 12-15.
SH2_BODY(eng_060B4DFC, vs::F_060B4DFC)
void eng_060B4DFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B4DFC);
}
// 060B5FD6: type B5C40, slots 8 and 9, the last matcher call a jump.
SH2_BODY(eng_060B5FD6, vs::F_060B5FD6)
void eng_060B5FD6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B5FD6);
}
// 060B7150: type B6E08, the same slots as B5C40.
SH2_BODY(eng_060B7150, vs::F_060B7150)
void eng_060B7150(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B7150);
}

// ---- Flag groups.

// 060ACC84: type AB36C (no bit-4 check).
SH2_BODY(eng_060ACC84, vs::F_060ACC84)
void eng_060ACC84(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060ACC84);
}
// 060ADC64: type AD404 (no bit-4 check).
SH2_BODY(eng_060ADC64, vs::F_060ADC64)
void eng_060ADC64(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060ADC64);
}
// 060AF37C: type AE278 (no bit-4 check).
SH2_BODY(eng_060AF37C, vs::F_060AF37C)
void eng_060AF37C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060AF37C);
}
// 060B208A: type AF978, all five checks.
SH2_BODY(eng_060B208A, vs::F_060B208A)
void eng_060B208A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060B208A);
}
// 060B3D16: type B299C, all five checks.
SH2_BODY(eng_060B3D16, vs::F_060B3D16)
void eng_060B3D16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060B3D16);
}
// 060B53D8: type B45FC (no bit-4 check).
SH2_BODY(eng_060B53D8, vs::F_060B53D8)
void eng_060B53D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060B53D8);
}
// 060B63E8: type B5C40 (no bit-4 check); while walking, 1 in 512 one of three moves (random % 3), R13 the
// random routine.
SH2_BODY(eng_060B63E8, vs::F_060B63E8)
void eng_060B63E8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060B63E8);
}
// 060B7548: type B6E08 (no bit-4 check); while walking, 1 in 2048 the move 32/26.
SH2_BODY(eng_060B7548, vs::F_060B7548)
void eng_060B7548(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    group(c, m, GR_060B7548);
}

// ---- Motion-step dispatchers.

// 060ACCE6: type AB36C. While the level +242 is not negative: every 64th sub-step (+236 % 64 = 0) the
// level rises by 1 up to +244; every even sub-step an after-image object of the actor's frame (mode 59,
// timer 4) through the spawn record. Then modes 17 and 26-32.
SH2_BODY(eng_060ACCE6, vs::F_060ACCE6)
void eng_060ACCE6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::POINTS;
    c->r[5] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[5] >= 0) {
        c->r[0] = act::TICKS;
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + c->r[0]), 64, img(m, 0x060ACD00u));
        if (c->r[0] == 0) {
            c->r[0] = act::POINTS_MAX;
            c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
            if ((int32_t)c->r[5] < (int32_t)c->r[2]) {
                c->r[0] = act::POINTS;
                wr16(c->r[14] + c->r[0], c->r[5] + 1u);
            }
        }
        c->r[0] = act::TICKS;
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + c->r[0]), 2, img(m, 0x060ACD1Cu));
        if (c->r[0] == 0) {
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            c->r[3] = 0;
            wr32(c->r[4] + 0, c->r[14]);
            wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
            wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
            for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, c->r[3]);
            wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
            wr16(c->r[4] + 46, (uint32_t)rds16(c->r[14] + act::DEPTH_BIAS) - 1u);
            wr16(c->r[4] + 48, 4);
            wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
            wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
            wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
            wr8(c->r[4] + 54, 59);
            c->r[0] = act::FACING;
            wr8(c->r[4] + 55, rd8(c->r[14] + c->r[0]));
            GCALL(c, img(m, vs::F_060793C4), img(m, 0x060ACD8Au));
        }
    }
    dispatch_from(c, m, DI_060ACCE6, BASE_060ACCE6);
}
// 060ADCC2: type AD404, modes 26 and 27.
SH2_BODY(eng_060ADCC2, vs::F_060ADCC2)
void eng_060ADCC2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch(c, m, DI_060ADCC2);
}
// 060AF3D6: type AE278, modes 26-29.
SH2_BODY(eng_060AF3D6, vs::F_060AF3D6)
void eng_060AF3D6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch(c, m, DI_060AF3D6);
}
// 060B2100: type AF978. i = mode - 26 (unsigned); above 12 the shared step. Otherwise the table word v of
// 060B2124 takes the step to the call block at 060B2120 + v: each known block calls its routine with R4
// = R14 and returns 6 bytes in; any other word goes on at the computed address.
SH2_BODY(eng_060B2100, vs::F_060B2100)
void eng_060B2100(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t to = SHARED_STEP, v = AF978_SHARED;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]) - 26u;
    if (c->r[0] <= 12) {
        c->r[1] = c->r[0] + c->r[0];
        c->r[0] = (uint32_t)rds16(img(m, vs::TYPE_AF978_MODES) + c->r[1]);
        v = 0;
        for (const mode_call &b : AF978_BLOCKS)
            if (c->r[0] == b.mode) {
                v = b.mode;
                to = b.routine;
            }
        if (v == 0) {
            GJUMP(c, img(m, vs::TYPE_AF978_BLOCKS) + c->r[0]);
            return;
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, to), img(m, vs::TYPE_AF978_BLOCKS + v + 6u));
    rerun(c, m, AF978_GROUP, AF978_RERUN_RET);
}
// 060B3D7C: type B299C, modes 26, 27, 29, 30, 33, 39 and 40.
SH2_BODY(eng_060B3D7C, vs::F_060B3D7C)
void eng_060B3D7C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch(c, m, DI_060B3D7C);
}
// 060B5446: type B45FC, modes 26-29.
SH2_BODY(eng_060B5446, vs::F_060B5446)
void eng_060B5446(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch(c, m, DI_060B5446);
}
// 060B64B4: type B5C40, modes 26-29.
SH2_BODY(eng_060B64B4, vs::F_060B64B4)
void eng_060B64B4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch(c, m, DI_060B64B4);
}
// 060B75F8: type B6E08, modes 26-29 (26, 27 and 29 copies of B5C40's).
SH2_BODY(eng_060B75F8, vs::F_060B75F8)
void eng_060B75F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch(c, m, DI_060B75F8);
}

// ---- Reaction steps.

// 060ACE44: type AB36C, 184 to its starter 184/2.
SH2_BODY(eng_060ACE44, vs::F_060ACE44)
void eng_060ACE44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060ACE44);
}
// 060ADD08: type AD404: the reaction byte read, then at once the shared dispatch (no frame, no recovery).
SH2_BODY(eng_060ADD08, vs::F_060ADD08)
void eng_060ADD08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::REACTION;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
    GJUMP(c, img(m, vs::F_0606A638));
}
// 060AF440: type AE278, 184 to its starter 184/2.
SH2_BODY(eng_060AF440, vs::F_060AF440)
void eng_060AF440(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060AF440);
}
// 060B21D0: type AF978, 54 to its starter 54/38, then 184 to 184/2.
SH2_BODY(eng_060B21D0, vs::F_060B21D0)
void eng_060B21D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B21D0);
}
// 060B3E16: type B299C, 54, 184 and 220 to its own starters.
SH2_BODY(eng_060B3E16, vs::F_060B3E16)
void eng_060B3E16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B3E16);
}
// 060B54A4: type B45FC, 184 to its starter 184/2.
SH2_BODY(eng_060B54A4, vs::F_060B54A4)
void eng_060B54A4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B54A4);
}
// 060B6512: type B5C40: the partner's word first, then 184 to its starter 184/2.
SH2_BODY(eng_060B6512, vs::F_060B6512)
void eng_060B6512(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B6512);
}
// 060B7660: type B6E08, 184 to its starter 184/2.
SH2_BODY(eng_060B7660, vs::F_060B7660)
void eng_060B7660(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B7660);
}
