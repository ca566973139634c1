// Fighter kind 8C60: motion mode 33 (action 223). Frame 2 is a charge: every tick spends a gauge point
// and grows the charge long +156 by (byte +268 + 1) x 0x2000, every second tick makes a small effect at a
// random point ahead of the body, and a press of 0x1005 from the third tick on, or a negative gauge, ends
// it. In frames 2 and 3 an effect sized by the charge stands in front of the body each tick. The first
// tick of frame 4 creates a ring of sixteen large objects on an ellipse around a centre ahead of the body
// (the radii from the size words, scaled by the charge's integer part). At the animation's end the
// fighter stands, or takes the common action 9 while its gauge is negative.
//
// The frame: R14, R13, R12, R11, R10, R9, R8, PR, MACL pushed, then 16 bytes of locals: word +0 the
// ring angle, long +4 the charge step (its first word the ring counter in frame 4), words +8 and +12 a
// sine and a cosine. Held through the routine: R14 the fighter, R12 = 0, R10 = 0x1840 (the colour word),
// R11 the spawn request in frames 2 and 3 and the object being set up in the ring, R13 = 256 from the
// frame dispatch on, R8 = 72 and R9 = 528 in the ring. The ring's loop body is four spawn blocks in a
// row; blocks one to three keep one layout and differ in their return points and in the frame slots of
// the sine and the cosine, block four keeps its own.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606E3B4;  // R14..R8, PR, MACL
constexpr uint32_t CHARGE_STEP = 0x2000, RING_ACTION = 72, RING_END = 528, ANGLE_STEP = 64;

// The points of a spawn block of the first three.
enum blk_label : uint8_t {
    L_COUNT0,       // R3 = the record count, R4 = 320
    L_COUNT,        // the record count through R3
    L_COUNT_RET,    // R4 = 176
    L_AFTER_COUNT,  // R6 = the count, R7 = the handler
    L_ALLOC,        // the allocation (R5 = R9)
    L_ALLOC_DS,     // the allocation's delay slot: on without the call
    L_ALLOC_RET,    // R11 = the run; none: the advance
    L_NORUN,        // R2 = angle + 64, the advance
    L_SETUP1,       // the first set-up call on R11
    L_SETUP1_DS,    // its delay slot: on without it
    L_AFTER_DDF4,   // R2 = the second set-up routine
    L_SETUP2,       // through R2 with R4 + 76
    L_SETUP3,       // R11 + 100
    L_SETUP3_DS,    // its delay slot: on without it
    L_SETUP4,       // R11 + 120
    L_SETUP5,       // R11 + 196
    L_TYPE,         // type byte
    L_ACTION,       // action byte (R8)
    L_MODE,         // motion mode 6; R0 = 160, R3 = the division
    L_W160,         // word +160 = R10; R1 = the charge
    L_UP,           // R1 = its upper word, signed
    L_SHL,          // R1 << 9
    L_MDIV,         // m = R1 / R13 through R3
    L_MDIV_RET,     // R4 = m; R0 = 187, R3 = 0x1C00
    L_X1,           // R5 = the horizontal size word
    L_X1B,          // R2 = s x R5 x R3
    L_X1C,          // R1 = x - R2
    L_X2,           // (S x R5) / 256
    L_X2_DS,        // the division's delay slot: on without it
    L_X2_RET,       // R2 = m
    L_X3,           // R3 += m x the quotient
    L_X4,           // x stored; R2 = y, R1 = +168's address, R0 = 128
    L_Y,            // y stored
    L_ZDIV,         // (C x the vertical size word) / 256
    L_ZRET,         // MACL = m x the quotient; R2 = +132's address
    L_Z0,           // R0 = MACL
    L_Z,            // z stored, +144 and +140 cleared; R1 = +156's address
    L_136,          // +136 cleared
    L_156,          // +156 cleared
    L_ACC,          // +152 and +148 cleared
    L_FACE,         // the facing
    L_W174,         // word +174; R3 = the division
    L_SC,           // (charge / scale) / 256
    L_SC_DS,        // the second division's delay slot: on without it
    L_SC3,          // the scale stored
    L_259A,         // R3 = byte +259
    L_259,          // byte +259 stored; R2 = byte +261
    L_261,          // byte +261 stored, the attributes copied
    L_ADV0,         // R2 = angle + 64
    L_ADV1,         // R2 &= 1023
    L_ADV2,         // the angle stored; R0 = counter + 1
    L_ADV3,         // the counter stored, the sine
    L_SIN_RET,      // the sine stored, the cosine
    L_COS_RET,      // the cosine stored, the next block
};

// Per block: return points, the frame slots read as S and C and the slots the advance fills.
struct blk_form {
    uint32_t count, alloc, s1, s2, s3, s4, s5, mdiv, xdiv, zdiv, sc1, sc2, attr, sine, cosine;
    uint8_t s_slot, c_slot, sine_slot, cosine_slot;
};
const blk_form BLOCKS[3] = {
    {0x06099E56u, 0x06099E60u, 0x06099E78u, 0x06099E80u, 0x06099EC2u, 0x06099ECAu, 0x06099ED2u, 0x06099EFCu,
     0x06099F2Au, 0x06099F3Au, 0x06099F92u, 0x06099F98u, 0x06099FACu, 0x06099FBEu, 0x06099FC8u, 8, 12, 12, 8},
    {0x06099FD6u, 0x06099FE4u, 0x06099FF2u, 0x06099FFAu, 0x0609A002u, 0x0609A00Au, 0x0609A014u, 0x0609A094u,
     0x0609A0B0u, 0x0609A0D8u, 0x0609A118u, 0x0609A120u, 0x0609A13Eu, 0x0609A152u, 0x0609A158u, 12, 8, 8, 12},
    {0x0609A164u, 0x0609A170u, 0x0609A180u, 0x0609A188u, 0x0609A190u, 0x0609A198u, 0x0609A1A0u, 0x0609A1C4u,
     0x0609A23Eu, 0x0609A262u, 0x0609A2A6u, 0x0609A2AEu, 0x0609A2C8u, 0x0609A2DEu, 0x0609A2E8u, 8, 12, 8, 12},
};

struct blk_entry {
    uint32_t entry;
    uint8_t block;  // 0..2
    blk_label at;
};
// The returns of block two's first set-up call (its delay slot is 06099FF0) and of block three's count,
// allocation and second set-up call (0609A164, 0609A170, 0609A188) are entered by TVS.BIN only: each goes
// on from the return point with the registers the call leaves.
// clang-format off
const blk_entry BLOCK_ENTRIES[] = {
    {vs::F_06099E50, 0, L_COUNT},      {vs::F_06099E56, 0, L_COUNT_RET},  {vs::F_06099E5E, 0, L_ALLOC_DS},
    {vs::F_06099E66, 0, L_NORUN},      {vs::F_06099E6C, 0, L_SETUP1},     {vs::F_06099E78, 0, L_AFTER_DDF4},
    {vs::F_06099EBC, 0, L_SETUP3},     {vs::F_06099EC0, 0, L_SETUP3_DS},  {vs::F_06099ED8, 0, L_ACTION},
    {vs::F_06099EDC, 0, L_MODE},       {vs::F_06099EE0, 0, L_W160},       {vs::F_06099EE4, 0, L_UP},
    {vs::F_06099EF6, 0, L_MDIV},       {vs::F_06099EFC, 0, L_MDIV_RET},   {vs::F_06099F06, 0, L_X1},
    {vs::F_06099F0E, 0, L_X1B},        {vs::F_06099F1A, 0, L_X1C},        {vs::F_06099F1E, 0, L_X2},
    {vs::F_06099F28, 0, L_X2_DS},      {vs::F_06099F2A, 0, L_X2_RET},     {vs::F_06099F36, 0, L_Y},
    {vs::F_06099F3A, 0, L_ZRET},       {vs::F_06099F40, 0, L_Z},          {vs::F_06099F68, 0, L_ACC},
    {vs::F_06099F72, 0, L_FACE},       {vs::F_06099F74, 0, L_W174},       {vs::F_06099F8C, 0, L_SC},
    {vs::F_06099F9A, 0, L_259A},       {vs::F_06099FA2, 0, L_261},        {vs::F_06099FAC, 0, L_ADV0},
    {vs::F_06099FB0, 0, L_ADV1},       {vs::F_06099FB4, 0, L_ADV2},       {vs::F_06099FBA, 0, L_ADV3},
    {vs::F_06099FBE, 0, L_SIN_RET},    {vs::F_06099FC8, 0, L_COS_RET},
    {vs::F_06099FD0, 1, L_COUNT0},     {vs::F_06099FD6, 1, L_COUNT_RET},  {vs::F_06099FE4, 1, L_ALLOC_RET},
    {vs::F_06099FF0, 1, L_SETUP1_DS},  {vs::F_06099FF2, 1, L_AFTER_DDF4},  {vs::F_0609A00E, 1, L_SETUP5},     {vs::F_0609A014, 1, L_TYPE},
    {vs::F_0609A01C, 1, L_MODE},       {vs::F_0609A076, 1, L_UP},         {vs::F_0609A08C, 1, L_MDIV},
    {vs::F_0609A094, 1, L_MDIV_RET},   {vs::F_0609A098, 1, L_X1},         {vs::F_0609A0A2, 1, L_X1B},
    {vs::F_0609A0A6, 1, L_X1C},        {vs::F_0609A0AE, 1, L_X2_DS},      {vs::F_0609A0B4, 1, L_X2_RET},
    {vs::F_0609A0B8, 1, L_X3},         {vs::F_0609A0BC, 1, L_X4},         {vs::F_0609A0C2, 1, L_Y},
    {vs::F_0609A0C6, 1, L_ZDIV},       {vs::F_0609A0D8, 1, L_ZRET},       {vs::F_0609A0EC, 1, L_Z},
    {vs::F_0609A0EE, 1, L_136},        {vs::F_0609A0F0, 1, L_156},        {vs::F_0609A0F2, 1, L_ACC},
    {vs::F_0609A10A, 1, L_W174},       {vs::F_0609A120, 1, L_SC3},        {vs::F_0609A124, 1, L_259A},
    {vs::F_0609A126, 1, L_259},        {vs::F_0609A12C, 1, L_261},        {vs::F_0609A13E, 1, L_ADV0},
    {vs::F_0609A152, 1, L_SIN_RET},    {vs::F_0609A158, 1, L_COS_RET},
    {vs::F_0609A15C, 2, L_COUNT0},     {vs::F_0609A160, 2, L_COUNT},      {vs::F_0609A164, 2, L_COUNT_RET},  {vs::F_0609A166, 2, L_AFTER_COUNT},
    {vs::F_0609A16A, 2, L_ALLOC},      {vs::F_0609A170, 2, L_ALLOC_RET},      {vs::F_0609A184, 2, L_SETUP2},     {vs::F_0609A186, 2, L_SETUP3},     {vs::F_0609A188, 2, L_SETUP3},
    {vs::F_0609A18E, 2, L_SETUP4},     {vs::F_0609A196, 2, L_SETUP5},     {vs::F_0609A1B2, 2, L_W160},
    {vs::F_0609A1B8, 2, L_UP},         {vs::F_0609A1BC, 2, L_SHL},        {vs::F_0609A1C0, 2, L_MDIV},
    {vs::F_0609A1CA, 2, L_X1},         {vs::F_0609A230, 2, L_X2},         {vs::F_0609A254, 2, L_Y},
    {vs::F_0609A26A, 2, L_Z0},         {vs::F_0609A26C, 2, L_Z},          {vs::F_0609A280, 2, L_136},
    {vs::F_0609A286, 2, L_156},        {vs::F_0609A28A, 2, L_ACC},        {vs::F_0609A298, 2, L_W174},
    {vs::F_0609A29E, 2, L_SC},         {vs::F_0609A2AC, 2, L_SC_DS},      {vs::F_0609A2B0, 2, L_SC3},
    {vs::F_0609A2B8, 2, L_259A},       {vs::F_0609A2BA, 2, L_259},        {vs::F_0609A2C2, 2, L_261},
    {vs::F_0609A2CC, 2, L_ADV1},       {vs::F_0609A2D0, 2, L_ADV2},       {vs::F_0609A2D8, 2, L_ADV3},
};
// clang-format on

// 2 x facing - 1 of the fighter R14 (the facing taken as signed).
uint32_t side(const sh2_ctx *c) {
    return 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
}
uint32_t angle(const sh2_ctx *c) {
    return rd16(c->r[15]);
}
uint32_t counter(const sh2_ctx *c) {
    return rd16(c->r[15] + 4);
}

}  // namespace

// 06099AF0 and its inner entries (the eng::F_ constants of the mode): mode 33. The entries inside the
// routine take over the registers and the frame it has there (the constants' comments name the step).
SH2_BODY(eng_06099AF0, vs::F_06099AF0, vs::F_06099AFC, vs::F_06099B36, vs::F_06099BAA, vs::F_06099BD0,
         vs::F_06099BEC, vs::F_06099BFC, vs::F_06099C36, vs::F_06099C40, vs::F_06099C68, vs::F_06099C80,
         vs::F_06099C92, vs::F_06099C9A, vs::F_06099CAA, vs::F_06099CB4, vs::F_06099CB8, vs::F_06099CBC,
         vs::F_06099CC8, vs::F_06099CCC, vs::F_06099CD0, vs::F_06099CF0, vs::F_06099CF4, vs::F_06099D36,
         vs::F_06099D3C, vs::F_06099D44, vs::F_06099D4C, vs::F_06099D58, vs::F_06099D76, vs::F_06099D7A,
         vs::F_06099D80, vs::F_06099D82, vs::F_06099D84, vs::F_06099D88, vs::F_06099D9C, vs::F_06099DA0,
         vs::F_06099DA8, vs::F_06099DBE, vs::F_06099DC4, vs::F_06099DDA, vs::F_06099DDE, vs::F_06099DE0,
         vs::F_06099DE6, vs::F_06099DF0, vs::F_06099DF4, vs::F_06099DFE, vs::F_06099E08, vs::F_06099E0E,
         vs::F_06099E14, vs::F_06099E18, vs::F_06099E2A, vs::F_06099E50, vs::F_06099E56, vs::F_06099E5E,
         vs::F_06099E66, vs::F_06099E6C, vs::F_06099E78, vs::F_06099EBC, vs::F_06099EC0, vs::F_06099ED8,
         vs::F_06099EDC, vs::F_06099EE0, vs::F_06099EE4, vs::F_06099EF6, vs::F_06099EFC, vs::F_06099F06,
         vs::F_06099F0E, vs::F_06099F1A, vs::F_06099F1E, vs::F_06099F28, vs::F_06099F2A, vs::F_06099F36,
         vs::F_06099F3A, vs::F_06099F40, vs::F_06099F68, vs::F_06099F72, vs::F_06099F74, vs::F_06099F8C,
         vs::F_06099F9A, vs::F_06099FA2, vs::F_06099FAC, vs::F_06099FB0, vs::F_06099FB4, vs::F_06099FBA,
         vs::F_06099FBE, vs::F_06099FC8, vs::F_06099FD0, vs::F_06099FD6, vs::F_06099FE4, vs::F_06099FF0,
         vs::F_0609A00E, vs::F_0609A014, vs::F_0609A01C, vs::F_0609A076, vs::F_0609A08C, vs::F_0609A094,
         vs::F_0609A098, vs::F_0609A0A2, vs::F_0609A0A6, vs::F_0609A0AE, vs::F_0609A0B4, vs::F_0609A0B8,
         vs::F_0609A0BC, vs::F_0609A0C2, vs::F_0609A0C6, vs::F_0609A0D8, vs::F_0609A0EC, vs::F_0609A0EE,
         vs::F_0609A0F0, vs::F_0609A0F2, vs::F_0609A10A, vs::F_0609A120, vs::F_0609A124, vs::F_0609A126,
         vs::F_0609A12C, vs::F_0609A13E, vs::F_0609A152, vs::F_0609A158, vs::F_0609A15C, vs::F_0609A160,
         vs::F_0609A166, vs::F_0609A16A, vs::F_0609A184, vs::F_0609A186, vs::F_0609A18E, vs::F_0609A196,
         vs::F_0609A1B2, vs::F_0609A1B8, vs::F_0609A1BC, vs::F_0609A1C0, vs::F_0609A1CA, vs::F_0609A230,
         vs::F_0609A254, vs::F_0609A26A, vs::F_0609A26C, vs::F_0609A280, vs::F_0609A286, vs::F_0609A28A,
         vs::F_0609A298, vs::F_0609A29E, vs::F_0609A2AC, vs::F_0609A2B0, vs::F_0609A2B8, vs::F_0609A2BA,
         vs::F_0609A2C2, vs::F_0609A2CC, vs::F_0609A2D0, vs::F_0609A2D8, vs::F_0609A2EA, vs::F_0609A2F8,
         vs::F_0609A304, vs::F_0609A308, vs::F_0609A310, vs::F_0609A31A, vs::F_0609A322, vs::F_0609A32C,
         vs::F_0609A340, vs::F_0609A348, vs::F_0609A34A, vs::F_0609A364, vs::F_0609A368, vs::F_0609A370,
         vs::F_0609A372, vs::F_0609A378, vs::F_0609A388, vs::F_0609A38C, vs::F_0609A3E0, vs::F_0609A3E8,
         vs::F_0609A3FC, vs::F_0609A3FE, vs::F_0609A40A, vs::F_0609A40C, vs::F_0609A41A, vs::F_0609A43E,
         vs::F_0609A440, vs::F_0609A448, vs::F_0609A450, vs::F_0609A45A, vs::F_0609A460, vs::F_06099E0C,
         vs::F_06099E4A, vs::F_06099FF2, vs::F_0609A164, vs::F_0609A170, vs::F_0609A188, vs::F_0609A434,
         vs::F_0609A43C)
void eng_06099AF0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t b = 0;  // the spawn block of the first three being run
    blk_label at = L_COUNT;
    for (const blk_entry &e : BLOCK_ENTRIES)
        if (e.entry == entry) {
            b = e.block;
            at = e.at;
            goto block;
        }
    if (entry == vs::F_06099AFC) goto second_half;
    if (entry == vs::F_06099B36) goto end;
    if (entry == vs::F_06099BAA) goto frame_test;
    if (entry == vs::F_06099BD0) goto random_effect;
    if (entry == vs::F_06099BEC) goto centre;
    if (entry == vs::F_06099BFC) goto random_xy;
    if (entry == vs::F_06099C36) goto third_remainder;
    if (entry == vs::F_06099C40) goto random_z;
    if (entry == vs::F_06099C68) goto target_x;
    if (entry == vs::F_06099C80) goto target_yz;
    if (entry == vs::F_06099C92) goto random_scale;
    if (entry == vs::F_06099C9A) goto random_colour;
    if (entry == vs::F_06099CAA) goto random_facing;
    if (entry == vs::F_06099CB4) goto random_spawn;
    if (entry == vs::F_06099CB8) goto random_owner;
    if (entry == vs::F_06099CBC) goto spend;
    if (entry == vs::F_06099CC8) goto grow;
    if (entry == vs::F_06099CCC) goto end_test_regs;
    if (entry == vs::F_06099CD0) goto end_test;
    if (entry == vs::F_06099CF0) goto next_frame;
    if (entry == vs::F_06099CF4) goto timer_offset;
    if (entry == vs::F_06099D36) goto timer_restart;
    if (entry == vs::F_06099D3C) goto dispatch;
    if (entry == vs::F_06099D44) goto dispatch3;
    if (entry == vs::F_06099D4C) goto which_point;
    if (entry == vs::F_06099D58) goto f2_x;
    if (entry == vs::F_06099D76) goto f2_w168;
    if (entry == vs::F_06099D7A) goto f2_product;
    if (entry == vs::F_06099D80) goto f2_offset;
    if (entry == vs::F_06099D82) goto f2_y;
    if (entry == vs::F_06099D84) goto f2_y_store;
    if (entry == vs::F_06099D88) goto z_or_f3;
    if (entry == vs::F_06099D9C) goto f3_product;
    if (entry == vs::F_06099DA0) goto f3_offset;
    if (entry == vs::F_06099DA8) goto f3_x;
    if (entry == vs::F_06099DBE) goto f3_y_offset;
    if (entry == vs::F_06099DC4) goto f3_yz;
    if (entry == vs::F_06099DDA) goto charge_load;
    if (entry == vs::F_06099DDE) goto first_quotient;
    if (entry == vs::F_06099DE0) goto second_division;
    if (entry == vs::F_06099DE6) goto effect_scale;
    if (entry == vs::F_06099DF0) goto effect_action;
    if (entry == vs::F_06099DF4) goto effect_colour;
    if (entry == vs::F_06099DFE) goto effect_facing;
    if (entry == vs::F_06099E08) goto effect_spawn;
    if (entry == vs::F_06099E0C) goto effect_call;
    if (entry == vs::F_06099E0E) goto effect_bias;
    if (entry == vs::F_06099E14) goto ring_test;
    if (entry == vs::F_06099E18) goto leave;
    if (entry == vs::F_06099E2A) goto ring;
    if (entry == vs::F_06099E4A) goto ring_cosine;
    if (entry == vs::F_0609A2EA) goto b4_count;
    if (entry == vs::F_0609A2F8) goto b4_alloc;
    if (entry == vs::F_0609A304) goto b4_norun;
    if (entry == vs::F_0609A308) goto b4_setup1;
    if (entry == vs::F_0609A310) goto b4_setup2;
    if (entry == vs::F_0609A31A) goto b4_setup3;
    if (entry == vs::F_0609A322) goto b4_setup4;
    if (entry == vs::F_0609A32C) goto b4_setup5_ds;
    if (entry == vs::F_0609A340) goto b4_w160;
    if (entry == vs::F_0609A348) goto b4_sign;
    if (entry == vs::F_0609A34A) goto b4_mdiv;
    if (entry == vs::F_0609A364) goto b4_x_product;
    if (entry == vs::F_0609A368) goto b4_x_offset;
    if (entry == vs::F_0609A370) goto b4_x_sine;
    if (entry == vs::F_0609A372) goto b4_x_centre;
    if (entry == vs::F_0609A378) goto b4_x;
    if (entry == vs::F_0609A388) goto b4_x_store;
    if (entry == vs::F_0609A38C) goto b4_y;
    if (entry == vs::F_0609A3E0) goto b4_z_product;
    if (entry == vs::F_0609A3E8) goto b4_z_div;
    if (entry == vs::F_0609A3FC) goto b4_owner_z;
    if (entry == vs::F_0609A3FE) goto b4_z_store;
    if (entry == vs::F_0609A40A) goto b4_speed_offset;
    if (entry == vs::F_0609A40C) goto b4_speeds;
    if (entry == vs::F_0609A41A) goto b4_scale;
    if (entry == vs::F_0609A434) goto b4_scale_quotient;
    if (entry == vs::F_0609A43C) goto b4_scale_done;
    if (entry == vs::F_0609A43E) goto b4_attr_object;
    if (entry == vs::F_0609A440) goto b4_scale_store;
    if (entry == vs::F_0609A448) goto b4_259;
    if (entry == vs::F_0609A450) goto b4_261;
    if (entry == vs::F_0609A45A) goto b4_advance;
    if (entry == vs::F_0609A460) goto loop_test;

    // The head: the frame, the charge step, the end test.
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[0] = 268;
    goto frame_built;
second_half:
    push_saves(c, S, 3);
frame_built:
    c->r[15] -= 16;
    wr16(c->r[15], c->r[12]);
    c->r[2] = ((uint32_t)rd8(c->r[14] + c->r[0]) + 1u) * CHARGE_STEP;
    wr32(c->r[15] + 4, c->r[2]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = (uint32_t)rds16(c->r[14] + act::GAUGE);
        c->t = (int32_t)c->r[2] >= 0;
        goto end;
    }
    c->r[10] = 0x1840;
    c->r[11] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = rd8(c->r[14] + act::FRAME);
    goto frame_test;
end:
    c->r[4] = c->r[14];
    c->r[15] += 16;
    pop_saves(c, S);
    if (c->t) GJUMP(c, img(m, vs::F_0606BAF8));
    GJUMP(c, img(m, vs::F_0606D5E4));

frame_test:
    if (c->r[0] != 2) {
        c->r[13] = 256;
        c->r[0] = 87;
        goto dispatch;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 46;
        GCALL(c, k0::F_060082B4, img(m, 0x06099BBCu));
    }
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x06099BC8u));
    if (c->r[0] != 0) {
        c->r[5] = 1;
        goto spend;
    }
    c->r[8] = 0xC00000;
random_effect:
    sh2_mul_l(c, side(c), (uint32_t)rds16(c->r[14] + act::SCALE_X));
    c->r[3] = c->macl << 10;
    c->r[2] = rd32(c->r[14] + act::X);
    c->r[9] = 0xFFFA0000u;
    c->r[13] = k0::F_06012336;
centre:
    c->r[15] -= 4;
    wr32(c->r[15], c->r[2] - (c->r[3] << 1));
    GCALL(c, c->r[13], img(m, 0x06099BF2u));
    c->r[1] = c->r[0];
    c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B86C, img(m, 0x06099BFCu));
random_xy:
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x06099C02u));
    wr32(c->r[11] + 4, rd32(c->r[15]) + c->r[0] + c->r[9]);
    wr32(c->r[15], rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x5800u);
    GCALL(c, c->r[13], img(m, 0x06099C10u));
    c->r[1] = c->r[0];
    c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B86C, img(m, 0x06099C18u));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x06099C1Eu));
    wr32(c->r[11] + 8, rd32(c->r[15]) + c->r[0] + c->r[9]);
    c->r[15] += 4;
    GCALL(c, c->r[13], img(m, 0x06099C36u));
third_remainder:
    c->r[1] = c->r[0];
    c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B86C, img(m, 0x06099C3Au));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x06099C3Eu));
    c->r[3] = c->r[0];
random_z:
    wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH) + c->r[3] + c->r[9]);
    wr32(c->r[11] + 24, c->r[12]);
    wr32(c->r[11] + 20, c->r[12]);
    wr32(c->r[11] + 16, c->r[12]);
    sh2_mul_l(c, side(c), (uint32_t)rds16(c->r[14] + act::SCALE_X));
    c->r[0] = 124;
    c->r[2] = rd32(c->r[14] + c->r[0]);
target_x:
    wr32(c->r[11] + 28, c->r[2] - (c->macl << 11));
    c->r[1] = rd32(c->r[14] + act::HEIGHT);
    sh2_mul_l(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x5800u);
target_yz:
    wr32(c->r[11] + 32, c->r[1] - c->macl);
    wr32(c->r[11] + 36, rd32(c->r[14] + act::DEPTH));
    c->r[0] = 42;
    c->r[1] = 64;
random_scale:
    wr16(c->r[11] + c->r[0], c->r[1]);
    wr8(c->r[11] + 52, 17);
random_colour:
    wr8(c->r[11] + 54, 19);
    wr16(c->r[11] + 50, c->r[10]);
    c->r[0] = 55;
    c->r[3] = rd8(c->r[14] + act::FACING);
random_facing:
    wr8(c->r[11] + c->r[0], c->r[3]);
    c->r[0] = 46;
    c->r[1] = rd16(c->r[14] + act::DEPTH_BIAS);
    c->r[3] = img(m, vs::F_060790F4);
    c->r[4] = c->r[11];
random_spawn:
    wr16(c->r[11] + c->r[0], c->r[1]);
    wr32(c->r[11], c->r[14]);
    GCALL(c, c->r[3], img(m, 0x06099CBAu));
    c->r[5] = 1;
    goto spend;
random_owner:
    wr32(c->r[11], c->r[14]);
    c->r[5] = 1;

    // The gauge point and the charge, then the end of the charge.
spend:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x06099CC2u));
    c->r[0] = 156;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd32(c->r[15] + 4);
grow:
    wr32(c->r[14] + c->r[0], c->r[2] + c->r[3]);
end_test_regs:
    c->r[0] = 84;
    c->r[2] = 1;
end_test:
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if (((int32_t)c->r[1] > (int32_t)c->r[2] && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        c->r[0] = 87;
        c->r[2] = rd8(c->r[14] + c->r[0]);
        c->r[3] = 0xFFFFFFFFu;
        goto next_frame;
    }
    c->r[13] = 256;
    c->r[0] = 87;
    goto dispatch;
next_frame:
    wr8(c->r[14] + c->r[0], c->r[2] + 1u);
timer_offset:
    c->r[0] = 84;
timer_restart:
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[13] = 256;
    c->r[0] = 87;

    // Frames 2 and 3: the effect sized by the charge in front of the body.
dispatch:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 2) goto which_point;
dispatch3:
    if (c->r[0] != 3) {
        c->r[2] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
        goto ring_test;
    }
which_point:
    if (c->r[0] != 2) {
        c->r[0] = 87;
        goto z_or_f3;
    }
    c->r[0] = 187;
f2_x:
    sh2_mul_l(c, 2u * (uint32_t)rds8(c->r[14] + c->r[0]) - 1u, (uint32_t)rds16(c->r[14] + act::SCALE_X));
    wr32(c->r[11] + 4, rd32(c->r[14] + act::X) - (c->macl << 11));
    c->r[0] = 168;
f2_w168:
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
f2_product:
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
    sh2_mul_l(c, c->r[1], 0x5800u);
f2_offset:
    c->r[2] = c->macl;
f2_y:
    c->r[1] = c->r[3] - c->r[2];
f2_y_store:
    wr32(c->r[11] + 8, c->r[1]);
    c->r[0] = 87;
z_or_f3:
    if (rd8(c->r[14] + c->r[0]) == 2) {
        wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH));
        goto first_division;
    }
    c->r[1] = side(c);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
f3_product:
    sh2_mul_l(c, c->r[1], c->r[2]);
f3_offset:
    c->r[2] = c->macl << 10;
    c->r[3] = rd32(c->r[14] + act::X);
f3_x:
    wr32(c->r[11] + 4, c->r[3] - (c->r[2] << 3));
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x900u;
f3_y_offset:
    c->r[1] = rd32(c->r[14] + act::HEIGHT);
    c->r[2] <<= 2;
f3_yz:
    wr32(c->r[11] + 8, c->r[1] - c->r[2]);
    wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH));
first_division:
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    c->r[1] = c->r[14] + act::MOTION_WORD;
    c->r[2] = k0::F_0601B6A0;
    c->r[1] = rd32(c->r[1]);
    GCALL(c, c->r[2], img(m, 0x06099DDCu));
    c->r[2] = k0::F_0601B6A0;
    goto first_quotient;
charge_load:
    c->r[1] = rd32(c->r[1]);
    c->r[2] = k0::F_0601B6A0;
first_quotient:
    c->r[1] = c->r[0];
second_division:
    c->r[0] = c->r[13];
    c->r[4] = c->r[11];
    GCALL(c, c->r[2], img(m, 0x06099DE6u));
effect_scale:
    wr16(c->r[4] + 42, c->r[0]);
    c->r[3] = 11;
effect_action:
    wr8(c->r[4] + 52, c->r[3]);
effect_colour:
    wr8(c->r[4] + 54, c->r[12]);
    wr16(c->r[4] + 50, c->r[10]);
effect_facing:
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    c->r[2] = rd16(c->r[14] + act::DEPTH_BIAS);
    c->r[3] = img(m, vs::F_060791C2);
effect_spawn:
    c->r[2] -= 1;
    c->r[0] = 46;
    // 06099E0C, the spawn's call through R3: its delay slot is 06099E0E's store of R2 at R4 + R0.
effect_call:
    wr16(c->r[4] + c->r[0], c->r[2]);
    GCALL(c, c->r[3], img(m, 0x06099E10u));
    c->r[2] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    goto ring_test;
effect_bias:
    wr16(c->r[4] + c->r[0], c->r[2]);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);

    // The first tick of frame 4 starts the ring; every other tick leaves.
ring_test:
    if (c->r[2] == 0 && rd8(c->r[14] + act::FRAME) == 4) goto ring;
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
    return;

ring:
    c->r[4] = 24;
    GCALL(c, k0::F_060082B4, img(m, 0x06099E32u));
    wr16(c->r[15] + 4, c->r[12]);
ring_sines:
    c->r[4] = angle(c);
    GCALL(c, k0::F_06009764, img(m, 0x06099E40u));
    wr16(c->r[15] + 8, c->r[0]);
    c->r[4] = angle(c);
    GCALL(c, k0::F_06009772, img(m, 0x06099E4Au));
    // 06099E4A, the cosine's return, which the loop's end reaches through these calls too (with R8 and
    // R9 already 72 and 528): the cosine stored, then the loads for block one.
ring_cosine:
    wr16(c->r[15] + 12, c->r[0]);
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
    c->r[8] = RING_ACTION;
    c->r[9] = RING_END;
    b = 0;
    at = L_COUNT;

    // Spawn blocks one to three.
block:
    switch (at) {
    case L_COUNT0: goto count0;
    case L_COUNT: goto count;
    case L_COUNT_RET: goto count_ret;
    case L_AFTER_COUNT: goto after_count;
    case L_ALLOC: goto alloc;
    case L_ALLOC_DS: goto alloc_ret;
    case L_ALLOC_RET: goto alloc_ret;
    case L_NORUN: goto norun;
    case L_SETUP1: goto setup1;
    case L_SETUP1_DS: goto setup1_ds;
    case L_AFTER_DDF4: goto after_ddf4;
    case L_SETUP2: goto setup2;
    case L_SETUP3: goto setup3;
    case L_SETUP3_DS: goto setup4;
    case L_SETUP4: goto setup4;
    case L_SETUP5: goto setup5;
    case L_TYPE: goto type;
    case L_ACTION: goto action;
    case L_MODE: goto mode;
    case L_W160: goto w160;
    case L_UP: goto up;
    case L_SHL: goto shl;
    case L_MDIV: goto mdiv;
    case L_MDIV_RET: goto mdiv_ret;
    case L_X1: goto x1;
    case L_X1B: goto x1b;
    case L_X1C: goto x1c;
    case L_X2: goto x2;
    case L_X2_DS: goto x2_ret;
    case L_X2_RET: goto x2_ret;
    case L_X3: goto x3;
    case L_X4: goto x4;
    case L_Y: goto y;
    case L_ZDIV: goto zdiv;
    case L_ZRET: goto zret;
    case L_Z0: goto z0;
    case L_Z: goto z;
    case L_136: goto o136;
    case L_156: goto o156;
    case L_ACC: goto acc;
    case L_FACE: goto face;
    case L_W174: goto w174;
    case L_SC: goto sc;
    case L_SC_DS: goto sc_ds;
    case L_SC3: goto sc3;
    case L_259A: goto b259a;
    case L_259: goto b259;
    case L_261: goto b261;
    case L_ADV0: goto adv0;
    case L_ADV1: goto adv1;
    case L_ADV2: goto adv2;
    case L_ADV3: goto adv3;
    case L_SIN_RET: goto sin_ret;
    case L_COS_RET: goto cos_ret;
    }
count0:
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
count:
    GCALL(c, c->r[3], img(m, BLOCKS[b].count));
count_ret:
    c->r[4] = 176;
after_count:
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607C6E2);
alloc:
    c->r[5] = c->r[9];
    GCALL(c, k0::F_06009478, img(m, BLOCKS[b].alloc));
alloc_ret:
    c->r[11] = c->r[0];
    if (c->r[11] == 0) goto norun;
setup1:
    c->r[4] = c->r[11];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, BLOCKS[b].s1));
    goto after_ddf4;
setup1_ds:
    c->r[4] = c->r[11];
after_ddf4:
    c->r[2] = img(m, vs::F_0606DDFC);
setup2:
    c->r[4] += 76;
    GCALL(c, c->r[2], img(m, BLOCKS[b].s2));
setup3:
    c->r[4] = c->r[11] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, BLOCKS[b].s3));
setup4:
    c->r[4] = c->r[11] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, BLOCKS[b].s4));
setup5:
    c->r[4] = c->r[11] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, BLOCKS[b].s5));
type:
    wr8(c->r[11] + act::KIND, c->r[12]);
action:
    wr8(c->r[11] + act::ACTION, c->r[8]);
mode:
    wr8(c->r[11] + act::MOTION, 6);
    c->r[0] = 160;
    c->r[3] = k0::F_0601B6A0;
w160:
    wr16(c->r[11] + c->r[0], c->r[10]);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = 156;
up:
    c->r[1] = (uint32_t)(int32_t)(int16_t)(c->r[1] >> 16);
shl:
    c->r[1] <<= 9;
mdiv:
    c->r[0] = c->r[13];
    GCALL(c, c->r[3], img(m, BLOCKS[b].mdiv));
mdiv_ret:
    c->r[4] = c->r[0];
    c->r[0] = 187;
    c->r[3] = 0x1C00;
x1:
    c->r[5] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
x1b:
    c->r[2] = side(c) * c->r[5] * c->r[3];
x1c:
    c->r[1] = rd32(c->r[14] + act::X) - c->r[2];
    c->r[0] = 124;
x2:
    c->r[3] = c->r[1];
    c->r[1] = (uint32_t)rds16(c->r[15] + BLOCKS[b].s_slot) * c->r[5];
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, img(m, BLOCKS[b].xdiv));
x2_ret:
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
x3:
    sh2_mul_l(c, c->r[2], c->r[0]);
    c->r[3] += c->macl;
x4:
    wr32(c->r[11] + act::X, c->r[3]);
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[1] = c->r[14] + act::SCALE_Y;
    c->r[0] = 128;
y:
    wr32(c->r[11] + c->r[0], c->r[2]);
zdiv:
    c->r[1] = (uint32_t)rds16(c->r[15] + BLOCKS[b].c_slot) * (uint32_t)rds16(c->r[1]);
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, img(m, BLOCKS[b].zdiv));
zret:
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[4];
    sh2_mul_l(c, c->r[4], c->r[0]);
    c->r[2] = c->r[14] + act::DEPTH;
z0:
    c->r[0] = c->macl;
z:
    wr32(c->r[11] + act::DEPTH, rd32(c->r[2]) - c->r[0]);
    wr32(c->r[11] + act::VDEPTH, c->r[12]);
    wr32(c->r[11] + act::VHEIGHT, c->r[12]);
    c->r[1] = c->r[14] + act::MOTION_WORD;
    c->r[0] = 140;
o136:
    wr32(c->r[11] + act::VX, c->r[12]);
    c->r[0] = 156;
o156:
    wr32(c->r[11] + c->r[0], c->r[12]);
    c->r[0] = 152;
acc:
    wr32(c->r[11] + act::AHEIGHT, c->r[12]);
    wr32(c->r[11] + act::AX, c->r[12]);
face:
    wr8(c->r[11] + act::FACING, rd8(c->r[14] + act::FACING));
    c->r[0] = 174;
w174:
    wr16(c->r[11] + c->r[0], rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[3] = k0::F_0601B6A0;
sc:
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    c->r[1] = rd32(c->r[1]);
    GCALL(c, c->r[3], img(m, BLOCKS[b].sc1));
    c->r[1] = c->r[0];
    c->r[0] = c->r[13];
    c->r[5] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, BLOCKS[b].sc2));
    goto sc3;
sc_ds:
    c->r[0] = c->r[13];
    c->r[5] = c->r[11];
sc3:
    wr16(c->r[11] + act::SCALE, c->r[0]);
    c->r[0] = 259;
b259a:
    c->r[3] = (uint32_t)rds8(c->r[14] + 259);
b259:
    wr8(c->r[11] + 259, c->r[3]);
    c->r[2] = rd8(c->r[14] + 261);
    c->r[0] = 261;
    c->r[3] = img(m, vs::F_0607052C);
b261:
    wr8(c->r[11] + c->r[0], c->r[2]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, BLOCKS[b].attr));
adv0:
    c->r[2] = angle(c) + ANGLE_STEP;
    goto adv1;
norun:
    c->r[2] = angle(c) + ANGLE_STEP;
adv1:
    c->r[2] &= 1023u;
    c->r[3] = 1023;
adv2:
    wr16(c->r[15], c->r[2]);
    c->r[0] = counter(c) + 1u;
    c->r[3] = k0::F_06009764;
adv3:
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[2];
    GCALL(c, c->r[3], img(m, BLOCKS[b].sine));
sin_ret:
    wr16(c->r[15] + BLOCKS[b].sine_slot, c->r[0]);
    c->r[4] = angle(c);
    GCALL(c, k0::F_06009772, img(m, BLOCKS[b].cosine));
cos_ret:
    wr16(c->r[15] + BLOCKS[b].cosine_slot, c->r[0]);
    if (b < 2) {
        ++b;
        goto count0;
    }

    // Spawn block four and the loop test.
b4_count:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609A2F2u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[7] = img(m, vs::F_0607C6E2);
b4_alloc:
    c->r[5] = c->r[9];
    GCALL(c, k0::F_06009478, img(m, 0x0609A2FEu));
    c->r[11] = c->r[0];
    if (c->r[0] != 0) goto b4_setup1;
b4_norun:
    c->r[2] = angle(c);
    c->r[3] = 1023;
    goto b4_advance;
b4_setup1:
    c->r[4] = c->r[11];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609A30Eu));
b4_setup2:
    c->r[4] += 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609A316u));
    c->r[3] = img(m, vs::F_0606DE32);
    c->r[4] = c->r[11];
b4_setup3:
    c->r[4] += 100;
    GCALL(c, c->r[3], img(m, 0x0609A31Eu));
    c->r[2] = img(m, vs::F_0606DE54);
    c->r[4] = c->r[11];
b4_setup4:
    c->r[4] += 120;
    GCALL(c, c->r[2], img(m, 0x0609A326u));
    c->r[4] = 196 + c->r[11];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609A32Eu));
    goto b4_bytes;
b4_setup5_ds:
    c->r[4] += c->r[11];
b4_bytes:
    wr8(c->r[11] + act::KIND, c->r[12]);
    wr8(c->r[11] + act::ACTION, c->r[8]);
    wr8(c->r[11] + act::MOTION, 6);
    c->r[0] = 160;
    c->r[3] = k0::F_0601B6A0;
b4_w160:
    wr16(c->r[11] + c->r[0], c->r[10]);
    c->r[1] = rd16(c->r[14] + act::MOTION_WORD);
    c->r[0] = 156;
b4_sign:
    c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[1];
b4_mdiv:
    c->r[0] = c->r[13];
    c->r[1] <<= 9;
    GCALL(c, c->r[3], img(m, 0x0609A352u));
    c->r[4] = c->r[0];
    c->r[2] = side(c);
    c->r[5] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[3] = 0x1C00;
    c->r[0] = 124;
b4_x_product:
    c->r[1] = rd32(c->r[14] + c->r[0]);
    sh2_mul_l(c, c->r[5], c->r[2]);
b4_x_offset:
    c->r[0] = (uint32_t)rds16(c->r[15] + 8);
    c->r[2] = c->r[3] * c->macl;
b4_x_sine:
    sh2_mul_l(c, c->r[5], c->r[0]);
b4_x_centre:
    c->r[1] -= c->r[2];
    c->r[3] = c->r[1];
    c->r[2] = k0::F_0601B6A0;
b4_x:
    c->r[0] = c->r[13];
    c->r[1] = c->macl;
    GCALL(c, c->r[2], img(m, 0x0609A37Eu));
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
    c->r[3] += c->r[2] * c->r[0];
    c->r[0] = 124;
b4_x_store:
    wr32(c->r[11] + c->r[0], c->r[3]);
    c->r[0] = 128;
b4_y:
    wr32(c->r[11] + c->r[0], rd32(c->r[14] + act::HEIGHT));
    c->r[0] = (uint32_t)rds16(c->r[15] + 12);
b4_z_product:
    c->r[1] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
    sh2_mul_l(c, c->r[0], c->r[1]);
b4_z_div:
    c->r[0] = c->r[13];
    c->r[1] = c->macl;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609A3F0u));
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[4];
    sh2_mul_l(c, c->r[4], c->r[0]);
    c->r[1] = c->r[14] + act::MOTION_WORD;
    c->r[2] = c->r[14] + act::DEPTH;
b4_owner_z:
    c->r[2] = rd32(c->r[2]);
b4_z_store:
    wr32(c->r[11] + act::DEPTH, c->r[2] - c->macl);
    wr32(c->r[11] + act::VDEPTH, c->r[12]);
    c->r[0] = 144;
b4_speed_offset:
    c->r[0] = 140;
b4_speeds:
    wr32(c->r[11] + c->r[0], c->r[12]);
    wr32(c->r[11] + act::VX, c->r[12]);
    wr32(c->r[11] + act::MOTION_WORD, c->r[12]);
    wr32(c->r[11] + act::AHEIGHT, c->r[12]);
    c->r[0] = 152;
b4_scale:
    wr32(c->r[11] + act::AX, c->r[12]);
    wr8(c->r[11] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[11] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    c->r[1] = rd32(c->r[1]);
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609A434u));
b4_scale_quotient:  // 0609A434: the charge / scale back in R0, divided by R13
    c->r[1] = c->r[0];
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609A43Cu));
b4_scale_done:  // 0609A43C: the scale word in R0
    c->r[1] = 164;
b4_attr_object:
    c->r[5] = c->r[11];
b4_scale_store:
    wr16(c->r[11] + act::SCALE, c->r[0]);
    c->r[3] = (uint32_t)rds8(c->r[14] + 259);
    c->r[0] = 259;
b4_259:
    wr8(c->r[11] + c->r[0], c->r[3]);
    c->r[2] = rd8(c->r[14] + 261);
    c->r[0] = 261;
    c->r[3] = img(m, vs::F_0607052C);
b4_261:
    wr8(c->r[11] + c->r[0], c->r[2]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A456u));
    c->r[2] = angle(c);
    c->r[3] = 1023;
b4_advance:
    c->r[2] = (c->r[2] + ANGLE_STEP) & c->r[3];
    c->r[3] = 16;
loop_test:
    wr16(c->r[15], c->r[2]);
    c->r[0] = counter(c) + 1u;
    wr16(c->r[15] + 4, c->r[0]);
    if ((int32_t)(int16_t)c->r[0] < (int32_t)c->r[3]) goto ring_sines;
    goto leave;
}
