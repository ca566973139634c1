// Kind 1424 (the type set up by 060A1424), motion mode 47: the charge and the release. On animation
// frame 2 every call places a ring of six effect pieces around the fighter (and, every eighth timer
// step, six random pieces near it), spends one gauge point and grows the charge +156; a press of
// 0x1005 after timer 1, or a negative gauge, moves the animation on to frame 3. On frame 3 at timer 0
// six 320-byte children are made on the same ring, each sized from the charge. The end of the
// animation hands the fighter to the starter 060A1874.
//
// The guest lays each of the two loops out as four copies of its body followed by a counter test and a
// fifth copy that tests after each run; the copies differ only in their return points and in how they
// split the register work. Here each loop is one body and `k` names the copy the code stands in, so
// that the return points and the flow between copies are the guest's; each inner entry starts the body
// of its copy at the step its address lies in, after the few instructions of its own that the table
// below names. R13 = the fighter, R8 = 11, R9 = 170, R10 = 64, R11 = 256, R12 = 0; the 20 bytes of
// locals at R15: +0 the angle, +4 the counter, +8 the angle argument, +12 the sine, +16 the cosine
// (word) or the growth (long).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060A3B30;  // R14 .. R8, PR, MACL

constexpr uint32_t STAT = 268;    // u8 the stat byte that sets the growth
constexpr uint32_t CHARGE = 156;  // s32 the charge accumulator

// The return points of one copy of the charge ring.
struct ring_copy {
    uint32_t sine, cosine, x_div, y_div, size_div1, size_div2, piece, rem, rnd_x, abs_x, rnd_y, abs_y, bit;
};
constexpr ring_copy RING[5] = {
    {0x060A3BD6u, 0x060A3BE2u, 0x060A3BFAu, 0x060A3C32u, 0x060A3C58u, 0x060A3C60u, 0x060A3C8Eu, 0x060A3C98u,
     0x060A3CACu, 0x060A3CB4u, 0x060A3CDEu, 0x060A3CE6u, 0x060A3D2Au},
    {0x060A3D82u, 0x060A3D8Eu, 0x060A3DA6u, 0x060A3DDEu, 0x060A3E04u, 0x060A3E0Cu, 0x060A3E3Au, 0x060A3E44u,
     0x060A3E58u, 0x060A3E60u, 0x060A3E8Au, 0x060A3E92u, 0x060A3ED6u},
    {0x060A3EF0u, 0x060A3F3Au, 0x060A3F52u, 0x060A3F8Au, 0x060A3FB0u, 0x060A3FB8u, 0x060A3FE6u, 0x060A3FF0u,
     0x060A4004u, 0x060A400Cu, 0x060A4036u, 0x060A403Eu, 0x060A4082u},
    {0x060A409Cu, 0x060A40A8u, 0x060A4100u, 0x060A4138u, 0x060A415Eu, 0x060A4166u, 0x060A4194u, 0x060A419Eu,
     0x060A41B2u, 0x060A41BAu, 0x060A41E4u, 0x060A41ECu, 0x060A4230u},
    {0x060A4296u, 0x060A42A2u, 0x060A42BAu, 0x060A42F2u, 0x060A4318u, 0x060A4320u, 0x060A434Eu, 0x060A4358u,
     0x060A436Cu, 0x060A4374u, 0x060A439Eu, 0x060A43A6u, 0x060A43EAu},
};
constexpr int RING_E = 4;  // the copy that tests after each run

// The return points of one copy of the release.
struct release_copy {
    uint32_t sine, cosine, count, alloc, set[5], x_div, y_div, size_div1, size_div2, stats, sound;
};
constexpr release_copy RELEASE[5] = {
    {0x060A44CCu,
     0x060A44D4u,
     0x060A44DEu,
     0x060A44EAu,
     {0x060A44FAu, 0x060A4502u, 0x060A450Au, 0x060A4512u, 0x060A451Au},
     0x060A4544u,
     0x060A457Eu,
     0x060A45CAu,
     0x060A45D2u,
     0x060A45F2u,
     0x060A45F8u},
    {0x060A460Cu,
     0x060A4614u,
     0x060A461Eu,
     0x060A4676u,
     {0x060A4686u, 0x060A468Eu, 0x060A4696u, 0x060A469Eu, 0x060A46A6u},
     0x060A46D0u,
     0x060A470Au,
     0x060A4756u,
     0x060A475Eu,
     0x060A477Eu,
     0x060A4784u},
    {0x060A4798u,
     0x060A47A0u,
     0x060A47AAu,
     0x060A47B6u,
     {0x060A47C6u, 0x060A47CEu, 0x060A4822u, 0x060A482Au, 0x060A4832u},
     0x060A485Cu,
     0x060A4896u,
     0x060A48E2u,
     0x060A48EAu,
     0x060A490Au,
     0x060A4910u},
    {0x060A4924u,
     0x060A492Cu,
     0x060A4936u,
     0x060A4942u,
     {0x060A4952u, 0x060A495Au, 0x060A4962u, 0x060A496Au, 0x060A4972u},
     0x060A49E8u,
     0x060A4A22u,
     0x060A4A6Eu,
     0x060A4A76u,
     0x060A4A96u,
     0x060A4A9Cu},
    {0x060A4AC8u,
     0x060A4AD0u,
     0x060A4ADAu,
     0x060A4AE6u,
     {0x060A4AF6u, 0x060A4AFEu, 0x060A4B06u, 0x060A4B0Eu, 0x060A4B16u},
     0x060A4B8Cu,
     0x060A4BC6u,
     0x060A4C12u,
     0x060A4C1Au,
     0x060A4C3Au,
     0x060A4C40u},
};
constexpr int RELEASE_R = 4;  // the copy that tests after each run

// The points an entry starts at. X_ points run the entry's own instructions first (in the switch).
enum point : uint8_t {
    M_GROWTH,     // step 2: R1 <<= 2, the division by R10
    M_SPEND,      // step 5.5: the gauge spend, R5 = 1
    M_END_TEST,   // step 5.7: the end test of the charge (R0 = 84, R2 = 1)
    M_ADVANCE,    // the charge's end: the next animation frame, timer -1
    Q_C1,         // the release's first copy from its angle (the first counter test's target)
    X_3F38,       // the cosine call's delay slot: on with R0 as the cosine
    X_3F50,       // the x division's delay slot: R0 = R11 taken as the quotient
    X_3F88,       // the y division's delay slot: R0 = 256 taken as the quotient
    Q_C1_COS,     // X: R4 = R14, the cosine call's delay slot: on with R0 as the cosine
    Q_C4_RET0,    // back from the first set-up call: R4 = the child
    X_4830,       // the last set-up call's delay slot: R4 += R14, on without the call
    X_477C,       // the attribute copy's delay slot: R4 = R13, on without the copy
    Q_C9_SOUND,   // the call of sound 29
    R_SINE_R0,    // X: R4 = R0, the sine call
    R_SINE,       // the sine of local +8
    R_SIN_DONE,   // R0 = the sine
    R_COS_DONE,   // R0 = the cosine
    X_3C04,       // R0 = 48 q, R3 = x: R0 *= 8, R3 += R0
    X_3C1A,       // R3 = 768 * word +168: R3 *= 16, R2 = y - R3
    R_B4_Q,       // R0 = q of the ring y, R2
    R_B5_ADD,     // R1 = 156
    R_B5_D1,      // R0 = word +164, R1 = fighter + 156
    R_B6,         // R0 = the size
    R_B6_55,      // R0 = 55, R2 = the facing
    X_3CB8,       // R0 = |random|, R2 = -32.0, R3 = 124
    R_B9,         // R0 = 164
    R_B9_SUB,     // R1 = y, R3 = 0x3000 * word +164
    R_B9_ABS,     // R0 = random, R4 = 0x3FFFFF, the y centre pushed
    R_B9_42,      // R0 = 42, R1 = 19, R3 = 17
    X_3DAA,       // R0 = 2 q, R2 = q, R3 = x: R0 = (R0 + R2) * 128, R3 += R0
    X_3DBE,       // R3 = R5 = word +168, R4 = the cosine
    R_B4_MACL,    // MACL = the product, R2 = the ring y so far
    R_B5_D2R,     // R0 = charge / scale
    X_3E16,       // R3 = 0x1840: R0 = 52
    X_3E26,       // R2 = the facing: R0 = 55
    R_B6_CALL,    // R4 = the request: the ring piece
    R_B8_X,       // R0 = |random| (or the raw draw)
    R_B9_Z,       // R1 = 19, request +8 written
    R_B6_46R,     // R0 = 174
    R_B7,         // the remainder of the timer by 8
    X_400A,       // R4 &= R0, then on with R0 the raw draw
    R_B9_Y2,      // R0 = |random|, R2 = -32.0, R3 = the popped centre, R1 = 19
    X_40F0,       // R0 = 124, R5 = word +166, R4 = the cosine: R3 = x - R12
    R_B3_X,       // R3 = the ring x
    R_B5_D2,      // R1 = charge / scale
    R_B6_46W,     // R0 = 46, R3 = word +174 - 1
    R_B7_RD,      // R0 = 84
    X_41D4,       // R3 = 768 * word +164: R3 *= 16, R1 = y
    X_41EA,       // R4 &= R0, then on with R0 the raw draw (the centre pushed)
    R_B9_54,      // R0 = 54, R1 = 19, R3 = 0x1840
    R_B9_50,      // R0 = 50, R3 = 0x1840
    R_B10,        // the counter and angle steps
    R_T1,         // the first counter test
    R_T1_CMP,     // its compare of R0 and R3
    R_T2,         // the second counter test
    R_B4_E,       // R1 = the y centre, R4, R5
    R_B5_Z,       // R1 = fighter + 156
    R_B5_W,       // R0 = 164, R1 = fighter + 156
    X_4328,       // R0 = the size, R1 = request + 42
    R_B6_52,      // R0 = 52, R3 = 0x1840
    R_B6_FAC,     // R0 = 187
    X_434C,       // the ring piece's delay slot: R0 = 84, on without the piece
    X_4356,       // the remainder's delay slot: R0 = 8, on as a non-zero remainder
    R_B8_8,       // request +28 written
    R_B8_32,      // R3 = request +8
    X_436A,       // the random call's delay slot: request +36 = R2, R0 not renewed
    R_B8_ABS,     // R0 = random, R4 = 0x3FFFFF
    R_B9_PUSH,    // R1 = the y centre
    R_B9_POP,     // R0 = |random|, the y centre pushed
    R_B9_16,      // R0 = 42, R1 = 19, R3 = 17
    X_44EE,       // T = (R14 = 0): the counter and angle steps, else the child's set-up
    Q_C4,         // R14 = the child: the five set-up calls
    X_4550,       // R0 = 192 q, R3 = x: R3 = 2 * R0 + R3
    X_4560,       // R2 = R3 = R4 = word +168
    X_4584,       // R0 = 3 q, R2: R0 *= 128, R2 -= R0
    Q_C7_Y,       // R2 = the child's y
    Q_C8_187,     // R0 = 187
    Q_C8_174,     // the child's +174
    Q_C9_259,     // R0 = 259, R3 = the fighter's +259
    Q_C9_261,     // R3 = the attribute copy, R5 = the child
    Q_C1_CALL,    // R3 = R14 = the angle: the sine call
    Q_C1_SIN,     // R0 = the sine, R14 = the angle
    Q_C2_R3,      // R4 = 320
    Q_C2_CALL,    // R3, R4 = 320: the record count
    X_469C,       // the +120 set-up call's delay slot: on without that call
    X_46F0,       // R3 = 3 * word +168, R4 = word +168
    Q_C8_144,     // R0 = 144
    Q_C9_D2B,     // R1 = charge / scale: the second division
    X_475C,       // the second division's delay slot: R0 = R11, on without it
    Q_C10_ANGLE,  // the angle step, then the next copy
    Q_C2_ALLOC,   // R0 = the record count
    Q_C3,         // R14 = the child or 0
    Q_C5_86,      // R0 = 86, R3 = 7
    X_485E,       // R0 = R2 = q
    X_4860,       // R0 = 2 q, R2 = q, R3 = x
    X_489C,       // R0 = 3 q, R2: R2 -= 128 * R0, R0 = 128
    Q_C7_YW,      // R0 = 128, R2 = the child's y
    Q_C8_140,     // R0 = 140
    Q_C9_SET,     // R0 = the size
    X_4918,       // R3 = the angle: R3 += R9
    Q_C10_STORE,  // R3 = the new angle
    Q_C2_ALLOC2,  // R0 = the record count, R4, R5, R7 loaded
    Q_C4_DDFC,    // R4 = R14: the +76 set-up call
    Q_C4_DE32,    // R4 = R14: the +100 set-up call
    X_4960,       // the +100 call's delay slot: R4 += 100, on without that call
    Q_C4_DEB0,    // R4 = 196
    Q_C5_263,     // R0 = 263, R3 = 7
    Q_C5_160,     // the child's +160
    Q_C6_MUL,     // R0 = the sine, R3 = x, R4 = word +166
    Q_C7_Z,       // the child's +132
    Q_C9_D2,      // the first division's delay slot: R1 = R0, the second division
    Q_C9_261W,    // R0 = 261, R2 = the fighter's +261, R3
    X_4B8A,       // the x division's delay slot: R0 = R11 taken as the quotient
    Q_C9_D1,      // R0 = word +164
    Q_R_END,      // R2 = 6, R3 = the new angle: the test of copy R
    M_CHARGE,     // the charge from the request's address on (the sound's return point)
    X_3C1E,       // R3 = 0x3000 * word +168, R4, R5: R2 = y - R3
    X_3D2C,       // R0 = the counter: the counter step from R0
    X_3E88,       // the random y call's delay slot: R1 pushed, on with R0 as the draw
    X_42FA,       // R0 = 3 q, R1 = 156, R2 = the centre: R0 *= 128, R2 -= R0, the store
    X_4568,       // R3 = 0xC00 * word +168, R4: R3 *= 4, R1 = y - R3
    X_4940,       // the allocation call's delay slot: R6 = R0, on with R0 as the child
    R_B9_S,       // B9 from its start (R0 = 164 set there): the centre's terms, before the random y
    R_B9_RND,     // R0 = the random y's draw, the centre pushed
    Q_C8,         // C8 from its start (R0 = 144 set there)
};

struct entry {
    uint32_t addr;
    uint8_t copy;
    point at;
};
// The last seven are points TVS.BIN lists besides: 060A3E86 is copy 1's random y call, whose register is
// not known (B9 runs again from its start, reads and arithmetic only), 060A3E8A its return; 060A3CF4 and
// 060A404C follow the +8 store of copies 0 and 2; 060A4770 and 060A48FC begin the +261 and +8 writes of
// release copies 1 and 2 (R3 and R5 as the size step leaves them); 060A4BEA lies in copy R's zeroes,
// which run again from their start (stores of the same values before the size's division).
constexpr entry ENTRIES[] = {
    {vs::F_060A3B54, 0, M_GROWTH},    {vs::F_060A3BE0, 0, R_COS_DONE}, {vs::F_060A3C04, 0, X_3C04},
    {vs::F_060A3C1A, 0, X_3C1A},      {vs::F_060A3C32, 0, R_B4_Q},     {vs::F_060A3C46, 0, R_B5_ADD},
    {vs::F_060A3C54, 0, R_B5_D1},     {vs::F_060A3C60, 0, R_B6},       {vs::F_060A3C7C, 0, R_B6_55},
    {vs::F_060A3CB8, 0, X_3CB8},      {vs::F_060A3CC4, 0, R_B9},       {vs::F_060A3CD6, 0, R_B9_SUB},
    {vs::F_060A3CE2, 0, R_B9_ABS},    {vs::F_060A3D04, 0, R_B9_42},    {vs::F_060A3D82, 1, R_SIN_DONE},
    {vs::F_060A3DAA, 1, X_3DAA},      {vs::F_060A3DBE, 1, X_3DBE},     {vs::F_060A3DD8, 1, R_B4_MACL},
    {vs::F_060A3E04, 1, R_B5_D2R},    {vs::F_060A3E16, 1, X_3E16},     {vs::F_060A3E26, 1, X_3E26},
    {vs::F_060A3E36, 1, R_B6_CALL},   {vs::F_060A3E60, 1, R_B8_X},     {vs::F_060A3EA0, 1, R_B9_Z},
    {vs::F_060A3EE8, 2, R_SINE_R0},   {vs::F_060A3F38, 2, X_3F38},     {vs::F_060A3F50, 2, X_3F50},
    {vs::F_060A3F88, 2, X_3F88},      {vs::F_060A3FD4, 2, R_B6_55},    {vs::F_060A3FD8, 2, R_B6_46R},
    {vs::F_060A3FE4, 2, R_B7},        {vs::F_060A3FE6, 2, R_B7},       {vs::F_060A400A, 2, X_400A},
    {vs::F_060A4046, 2, R_B9_Y2},     {vs::F_060A40F0, 3, X_40F0},     {vs::F_060A4110, 3, R_B3_X},
    {vs::F_060A413A, 3, R_B4_Q},      {vs::F_060A4160, 3, R_B5_D2},    {vs::F_060A418C, 3, R_B6_46W},
    {vs::F_060A4198, 3, R_B7_RD},     {vs::F_060A41BA, 3, R_B8_X},     {vs::F_060A41D4, 3, X_41D4},
    {vs::F_060A41EA, 3, X_41EA},      {vs::F_060A4214, 3, R_B9_54},    {vs::F_060A4218, 3, R_B9_50},
    {vs::F_060A4230, 3, R_B10},       {vs::F_060A423C, 3, R_T1},       {vs::F_060A4240, 3, R_T1_CMP},
    {vs::F_060A4248, 3, R_T2},        {vs::F_060A4258, 4, R_SINE},     {vs::F_060A42A2, 4, R_COS_DONE},
    {vs::F_060A42E6, 4, R_B4_E},      {vs::F_060A4308, 4, R_B5_Z},     {vs::F_060A4310, 4, R_B5_W},
    {vs::F_060A4328, 4, X_4328},      {vs::F_060A432C, 4, R_B6_52},    {vs::F_060A4338, 4, R_B6_FAC},
    {vs::F_060A434C, 4, X_434C},      {vs::F_060A4356, 4, X_4356},     {vs::F_060A4360, 4, R_B8_8},
    {vs::F_060A4362, 4, R_B8_32},     {vs::F_060A436A, 4, X_436A},     {vs::F_060A4370, 4, R_B8_ABS},
    {vs::F_060A4374, 4, R_B8_X},      {vs::F_060A4398, 4, R_B9_PUSH},  {vs::F_060A43AA, 4, R_B9_POP},
    {vs::F_060A43C2, 4, R_B9_16},     {vs::F_060A4452, 0, M_SPEND},    {vs::F_060A4464, 0, M_END_TEST},
    {vs::F_060A4486, 0, M_ADVANCE},   {vs::F_060A44C4, 0, Q_C1},       {vs::F_060A44EE, 0, X_44EE},
    {vs::F_060A44F2, 0, Q_C4},        {vs::F_060A4550, 0, X_4550},     {vs::F_060A4560, 0, X_4560},
    {vs::F_060A4584, 0, X_4584},      {vs::F_060A458E, 0, Q_C7_Y},     {vs::F_060A45B2, 0, Q_C8_187},
    {vs::F_060A45B4, 0, Q_C8_174},    {vs::F_060A45E2, 0, Q_C9_259},   {vs::F_060A45E6, 0, Q_C9_261},
    {vs::F_060A4608, 1, Q_C1_CALL},   {vs::F_060A460C, 1, Q_C1_SIN},   {vs::F_060A4618, 1, Q_C2_R3},
    {vs::F_060A461A, 1, Q_C2_CALL},   {vs::F_060A4694, 1, X_4960},     {vs::F_060A469C, 1, X_469C},
    {vs::F_060A46F0, 1, X_46F0},      {vs::F_060A4726, 1, Q_C8_144},   {vs::F_060A4758, 1, Q_C9_D2B},
    {vs::F_060A475C, 1, X_475C},      {vs::F_060A477C, 1, X_477C},     {vs::F_060A478A, 1, Q_C10_ANGLE},
    {vs::F_060A479E, 2, Q_C1_COS},    {vs::F_060A47A6, 2, Q_C2_CALL},  {vs::F_060A47AA, 2, Q_C2_ALLOC},
    {vs::F_060A47B8, 2, Q_C3},        {vs::F_060A4830, 2, X_4830},     {vs::F_060A483C, 2, Q_C5_86},
    {vs::F_060A485A, 2, X_4B8A},      {vs::F_060A485E, 2, X_485E},     {vs::F_060A4860, 2, X_4860},
    {vs::F_060A489C, 2, X_489C},      {vs::F_060A48A8, 2, Q_C7_YW},    {vs::F_060A48B6, 2, Q_C8_140},
    {vs::F_060A48EA, 2, Q_C9_SET},    {vs::F_060A4918, 2, X_4918},     {vs::F_060A491C, 2, Q_C10_STORE},
    {vs::F_060A493E, 3, Q_C2_ALLOC2}, {vs::F_060A4944, 3, Q_C3},       {vs::F_060A494A, 3, Q_C4},
    {vs::F_060A4956, 3, Q_C4_DDFC},   {vs::F_060A495C, 3, Q_C4_DE32},  {vs::F_060A4960, 3, X_4960},
    {vs::F_060A496C, 3, Q_C4_DEB0},   {vs::F_060A4980, 3, Q_C5_263},   {vs::F_060A4982, 3, Q_C5_160},
    {vs::F_060A49DE, 3, Q_C6_MUL},    {vs::F_060A4A36, 3, Q_C7_Z},     {vs::F_060A4A6C, 3, Q_C9_D2},
    {vs::F_060A4A8E, 3, Q_C9_261W},   {vs::F_060A4A98, 3, Q_C9_SOUND}, {vs::F_060A4AF6, 4, Q_C4_RET0},
    {vs::F_060A4B8A, 4, X_4B8A},      {vs::F_060A4BE4, 4, Q_C8_140},   {vs::F_060A4C08, 4, Q_C9_D1},
    {vs::F_060A4C16, 4, Q_C9_D2B},    {vs::F_060A4C32, 4, Q_C9_261W},  {vs::F_060A4C4C, 4, Q_R_END},
    {vs::F_060A3BA4, 0, M_CHARGE},    {vs::F_060A3C1E, 0, X_3C1E},     {vs::F_060A3D2C, 0, X_3D2C},
    {vs::F_060A3E88, 1, X_3E88},      {vs::F_060A3F7C, 2, R_B4_E},     {vs::F_060A4032, 2, R_B9_PUSH},
    {vs::F_060A42FA, 4, X_42FA},      {vs::F_060A4568, 0, X_4568},     {vs::F_060A46D2, 1, X_485E},
    {vs::F_060A4794, 2, Q_C1_CALL},   {vs::F_060A4940, 3, X_4940},     {vs::F_060A3CF4, 0, R_B9_Z},
    {vs::F_060A3E86, 1, R_B9_S},      {vs::F_060A3E8A, 1, R_B9_RND},   {vs::F_060A404C, 2, R_B9_Z},
    {vs::F_060A4770, 1, Q_C9_261},    {vs::F_060A48FC, 2, Q_C9_261},   {vs::F_060A4BEA, 4, Q_C8},
};

// The signed 16-bit product of muls.w, into MACL.
uint32_t muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
// The locals, at R15 while nothing more is pushed.
uint32_t local(const sh2_ctx *c, uint32_t off) {
    return c->r[15] + off;
}

void leave(sh2_ctx *c) {
    c->r[15] += 20;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

#define OBJ(off)   (c->r[13] + (off))
#define REQ(off)   (c->r[14] + (off))
#define CHILD(off) (c->r[14] + (off))

// 060A3B30 and its 147 inner entries, each in its copy at its step (the table above).
SH2_BODY(eng_060A3B30, vs::F_060A3B30, vs::F_060A3B54, vs::F_060A3BE0, vs::F_060A3C04, vs::F_060A3C1A,
         vs::F_060A3C32, vs::F_060A3C46, vs::F_060A3C54, vs::F_060A3C60, vs::F_060A3C7C, vs::F_060A3CB8,
         vs::F_060A3CC4, vs::F_060A3CD6, vs::F_060A3CE2, vs::F_060A3D04, vs::F_060A3D82, vs::F_060A3DAA,
         vs::F_060A3DBE, vs::F_060A3DD8, vs::F_060A3E04, vs::F_060A3E16, vs::F_060A3E26, vs::F_060A3E36,
         vs::F_060A3E60, vs::F_060A3EA0, vs::F_060A3EE8, vs::F_060A3F38, vs::F_060A3F50, vs::F_060A3F88,
         vs::F_060A3FD4, vs::F_060A3FD8, vs::F_060A3FE4, vs::F_060A3FE6, vs::F_060A400A, vs::F_060A4046,
         vs::F_060A40F0, vs::F_060A4110, vs::F_060A413A, vs::F_060A4160, vs::F_060A418C, vs::F_060A4198,
         vs::F_060A41BA, vs::F_060A41D4, vs::F_060A41EA, vs::F_060A4214, vs::F_060A4218, vs::F_060A4230,
         vs::F_060A423C, vs::F_060A4240, vs::F_060A4248, vs::F_060A4258, vs::F_060A42A2, vs::F_060A42E6,
         vs::F_060A4308, vs::F_060A4310, vs::F_060A4328, vs::F_060A432C, vs::F_060A4338, vs::F_060A434C,
         vs::F_060A4356, vs::F_060A4360, vs::F_060A4362, vs::F_060A436A, vs::F_060A4370, vs::F_060A4374,
         vs::F_060A4398, vs::F_060A43AA, vs::F_060A43C2, vs::F_060A4452, vs::F_060A4464, vs::F_060A4486,
         vs::F_060A44C4, vs::F_060A44EE, vs::F_060A44F2, vs::F_060A4550, vs::F_060A4560, vs::F_060A4584,
         vs::F_060A458E, vs::F_060A45B2, vs::F_060A45B4, vs::F_060A45E2, vs::F_060A45E6, vs::F_060A4608,
         vs::F_060A460C, vs::F_060A4618, vs::F_060A461A, vs::F_060A4694, vs::F_060A469C, vs::F_060A46F0,
         vs::F_060A4726, vs::F_060A4758, vs::F_060A475C, vs::F_060A477C, vs::F_060A478A, vs::F_060A479E,
         vs::F_060A47A6, vs::F_060A47AA, vs::F_060A47B8, vs::F_060A4830, vs::F_060A483C, vs::F_060A485A,
         vs::F_060A485E, vs::F_060A4860, vs::F_060A489C, vs::F_060A48A8, vs::F_060A48B6, vs::F_060A48EA,
         vs::F_060A4918, vs::F_060A491C, vs::F_060A493E, vs::F_060A4944, vs::F_060A494A, vs::F_060A4956,
         vs::F_060A495C, vs::F_060A4960, vs::F_060A496C, vs::F_060A4980, vs::F_060A4982, vs::F_060A49DE,
         vs::F_060A4A36, vs::F_060A4A6C, vs::F_060A4A8E, vs::F_060A4A98, vs::F_060A4AF6, vs::F_060A4B8A,
         vs::F_060A4BE4, vs::F_060A4C08, vs::F_060A4C16, vs::F_060A4C32, vs::F_060A4C4C, vs::F_060A3BA4,
         vs::F_060A3C1E, vs::F_060A3D2C, vs::F_060A3E88, vs::F_060A3F7C, vs::F_060A4032, vs::F_060A42FA,
         vs::F_060A4568, vs::F_060A46D2, vs::F_060A4794, vs::F_060A4940, vs::F_060A3CF4, vs::F_060A3E86,
         vs::F_060A3E8A, vs::F_060A404C, vs::F_060A4770, vs::F_060A48FC, vs::F_060A4BEA)
void eng_060A3B30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int k = 0;  // the copy of the loop the code stands in
    if (entry != vs::F_060A3B30) {
        for (const struct entry &e : ENTRIES) {
            if (e.addr != entry) continue;
            k = e.copy;
            switch (e.at) {
            case M_GROWTH: goto m_growth;
            case M_SPEND: goto m_spend;
            case M_END_TEST: goto m_end_test;
            case M_ADVANCE: goto m_advance;
            case Q_C1: goto q_c1;
            case X_3F38: goto r_cos_done;
            case X_3F50: c->r[0] = c->r[11]; goto r_b3_q;
            case X_3F88: c->r[0] = 256; goto r_b4_q;
            case Q_C1_COS: c->r[4] = c->r[14]; goto q_c1_cos;
            case Q_C4_RET0: goto q_c4_ret0;
            case X_4830: c->r[4] += c->r[14]; goto q_c5;
            case X_477C: c->r[4] = c->r[13]; goto q_c9_sound;
            case Q_C9_SOUND: goto q_c9_sound;
            case R_SINE_R0: c->r[4] = c->r[0]; goto r_sine_call;
            case R_SINE: goto r_sine;
            case R_SIN_DONE: goto r_sin_done;
            case R_COS_DONE: goto r_cos_done;
            case X_3C04:
                c->r[0] *= 8u;
                c->r[3] += c->r[0];
                goto r_b3_x;
            case X_3C1A:
                c->r[3] *= 16u;
                c->r[2] = rd32(OBJ(act::HEIGHT)) - c->r[3];
                goto r_b4_mul;
            case R_B4_Q: goto r_b4_q;
            case R_B5_ADD: goto r_b5_add;
            case R_B5_D1: goto r_b5_d1;
            case R_B6: goto r_b6;
            case R_B6_55: goto r_b6_55;
            case X_3CB8: goto r_b8_x2;
            case R_B9: goto r_b9;
            case R_B9_SUB: goto r_b9_sub;
            case R_B9_ABS: goto r_b9_abs;
            case R_B9_42: goto r_b9_42;
            case X_3DAA:
                c->r[0] = (c->r[0] + c->r[2]) * 128u;
                c->r[3] += c->r[0];
                goto r_b3_x;
            case X_3DBE:
                c->r[2] = c->r[5];
                c->r[3] = c->r[3] * 8192u + c->r[5] * 4096u;
                c->r[2] = rd32(OBJ(act::HEIGHT)) - c->r[3];
                c->r[3] = k0::F_0601B6A0;
                muls(c, c->r[5], c->r[4]);
                goto r_b4_macl;
            case R_B4_MACL: goto r_b4_macl;
            case R_B5_D2R: goto r_b5_d2r;
            case X_3E16: c->r[0] = 52; goto r_b6_52;
            case X_3E26: c->r[0] = 55; goto r_b6_55;
            case R_B6_CALL: goto r_b6_call;
            case R_B8_X: goto r_b8_x;
            case R_B9_Z: goto r_b9_z;
            case R_B6_46R: goto r_b6_46r;
            case R_B7: goto r_b7;
            case X_400A: c->r[4] &= c->r[0]; goto r_b8_x;
            case R_B9_Y2: goto r_b9_y2;
            case X_40F0: c->r[3] = rd32(c->r[13] + c->r[0]) - c->r[12]; goto r_b3_mul;
            case R_B3_X: goto r_b3_x;
            case R_B5_D2: goto r_b5_d2;
            case R_B6_46W: goto r_b6_46w;
            case R_B7_RD: goto r_b7_rd;
            case X_41D4:
                c->r[3] *= 16u;
                c->r[1] = rd32(OBJ(act::HEIGHT));
                goto r_b9_sub;
            case X_41EA: c->r[4] &= c->r[0]; goto r_b9_y;
            case R_B9_54: goto r_b9_54;
            case R_B9_50: goto r_b9_50;
            case R_B10: goto r_b10;
            case R_T1: goto r_t1;
            case R_T1_CMP: goto r_t1_cmp;
            case R_T2: goto r_t2;
            case R_B4_E: goto r_b4_e;
            case R_B5_Z: goto r_b5_z;
            case R_B5_W: goto r_b5_w;
            case X_4328:
                wr16(c->r[1], c->r[0]);
                c->r[0] = 52;
                goto r_b6_52;
            case R_B6_52: goto r_b6_52;
            case R_B6_FAC: goto r_b6_fac;
            case X_434C: c->r[0] = 84; goto r_b7_rd;
            case X_4356: c->r[0] = 8; goto r_b7_test;
            case R_B8_8: goto r_b8_8;
            case R_B8_32: goto r_b8_32;
            case X_436A: wr32(REQ(36), c->r[2]); goto r_b8_and;
            case R_B8_ABS: goto r_b8_abs;
            case R_B9_PUSH: goto r_b9_push;
            case R_B9_POP: goto r_b9_pop;
            case R_B9_16: goto r_b9_16;
            case X_44EE:
                if (c->t) goto q_c10;
                goto q_c4;
            case Q_C4: goto q_c4;
            case X_4550: c->r[3] = 2u * c->r[0] + c->r[3]; goto q_c6_x;
            case X_4560:
                c->r[3] = c->r[3] * 8192u + c->r[2] * 4096u;
                c->r[1] = rd32(OBJ(act::HEIGHT)) - c->r[3];
                goto q_c7_sub;
            case X_4584:
                c->r[0] *= 128u;
                c->r[2] -= c->r[0];
                goto q_c7_y;
            case Q_C7_Y: goto q_c7_y;
            case Q_C8_187: goto q_c8_187;
            case Q_C8_174: goto q_c8_174;
            case Q_C9_259: goto q_c9_259;
            case Q_C9_261: goto q_c9_261;
            case R_B9_S: c->r[0] = act::SCALE; goto r_b9;
            case R_B9_RND: goto r_b9_rnd;
            case Q_C8: goto q_c8;
            case Q_C1_CALL: goto q_c1_call;
            case Q_C1_SIN: goto q_c1_sin;
            case Q_C2_R3: goto q_c2_r3;
            case Q_C2_CALL: goto q_c2_call;
            case X_469C: goto q_c4_196;
            case X_46F0:
                c->r[3] *= 4096u;
                c->r[1] = rd32(OBJ(act::HEIGHT)) - c->r[3];
                goto q_c7_sub;
            case Q_C8_144: goto q_c8_144;
            case Q_C9_D2B: goto q_c9_d2b;
            case X_475C: c->r[0] = c->r[11]; goto q_c9_set;
            case Q_C10_ANGLE: goto q_c10_angle;
            case Q_C2_ALLOC: goto q_c2_alloc;
            case Q_C3: goto q_c3;
            case Q_C5_86: goto q_c5_86;
            case X_485E:
                c->r[0] *= 2u;
                c->r[3] = (c->r[0] + c->r[2]) * 128u + c->r[3];
                goto q_c6_x;
            case X_4860: c->r[3] = (c->r[0] + c->r[2]) * 128u + c->r[3]; goto q_c6_x;
            case X_489C:
                c->r[2] -= 128u * c->r[0];
                c->r[0] = 128;
                goto q_c7_yw;
            case Q_C7_YW: goto q_c7_yw;
            case Q_C8_140: goto q_c8_140;
            case Q_C9_SET: goto q_c9_set;
            case X_4918: c->r[3] += c->r[9]; goto q_c10_store;
            case Q_C10_STORE: goto q_c10_store;
            case Q_C2_ALLOC2: goto q_c2_alloc2;
            case Q_C4_DDFC: goto q_c4_ddfc;
            case Q_C4_DE32: goto q_c4_de32;
            case X_4960: c->r[4] += 100u; goto q_c4_de54;
            case Q_C4_DEB0: goto q_c4_deb0;
            case Q_C5_263: goto q_c5_263;
            case Q_C5_160: goto q_c5_160;
            case Q_C6_MUL: goto q_c6_mul;
            case Q_C7_Z: goto q_c7_z;
            case Q_C9_D2: goto q_c9_d2;
            case Q_C9_261W: goto q_c9_261w;
            case X_4B8A: c->r[0] = c->r[11]; goto q_c6_q;
            case Q_C9_D1: goto q_c9_d1;
            case Q_R_END: goto q_r_end;
            case M_CHARGE: goto m_charge;
            case X_3C1E: c->r[2] = rd32(OBJ(act::HEIGHT)) - c->r[3]; goto r_b4_mul;
            case X_3D2C: goto r_b10_inc;
            case X_3E88: push(c, c->r[1]); goto r_b9_rnd;
            case X_42FA:
                c->r[0] *= 128u;
                c->r[2] -= c->r[0];
                wr32(REQ(8), c->r[2]);
                goto r_b5_add;
            case X_4568:
                c->r[3] *= 4u;
                c->r[1] = rd32(OBJ(act::HEIGHT)) - c->r[3];
                goto q_c7_sub;
            case X_4940:
                c->r[6] = c->r[0];
                c->r[14] = c->r[0];
                goto q_c3;
            }
        }
    }

    // 1-2: the frame, the constants, the growth value (+268 + 1) * 4096 into long local +16.
    push_saves(c, S);
    c->r[15] -= 20;
    c->r[13] = c->r[4];
    c->r[1] = (rd8(OBJ(STAT)) + 1u) << 16;
    c->r[10] = 64;
    c->r[3] = k0::F_0601B6A0;
m_growth:
    c->r[1] <<= 2;
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A3B5Au));
    wr32(local(c, 16), c->r[0]);
    // 3: the animation has ended: the starter, which returns to this routine's caller.
    if (rd8(OBJ(act::ANIM_END)) == 1) {
        c->r[2] = img(m, vs::F_060A1874);
        c->r[4] = c->r[13];
        c->r[15] += 20;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060A1874));
    }
    // 4
    c->r[8] = 11;
    c->r[9] = 170;
    c->r[11] = c->r[9] + 86u;
    c->r[12] = 0;
    if (rd8(OBJ(act::FRAME)) != 2) goto release_gate;
    // 5: the charge.
    if (rds16(OBJ(act::FRAME_TIMER)) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A3BA4u), 46);
m_charge:
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    wr16(local(c, 4), c->r[12]);
    wr16(local(c, 0), c->r[12]);
    goto r_t1;

    // ---- The charge ring: one iteration per angle (B1 .. B10), copy k.
r_b1:
    wr16(local(c, 8), rd16(local(c, 0)));
r_sine:
    c->r[4] = rds16(local(c, 8));
r_sine_call:
    GCALL(c, k0::F_06009764, img(m, RING[k].sine));
r_sin_done:
    wr16(local(c, 12), c->r[0]);
    c->r[4] = rds16(local(c, 8));
    GCALL(c, k0::F_06009772, img(m, RING[k].cosine));
r_cos_done:
    c->r[4] = c->r[0];
    // B3: the ring x.
    c->r[5] = rds16(OBJ(act::SCALE_X));
    c->r[3] = rd32(OBJ(act::X)) - c->r[12];
r_b3_mul:
    c->r[1] = muls(c, rd16(local(c, 12)), c->r[5]);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, RING[k].x_div));
r_b3_q:
    c->r[3] += 384u * c->r[0];
r_b3_x:
    wr32(REQ(4), c->r[3]);
    // B4: the ring y.
    c->r[5] = rds16(OBJ(act::SCALE_Y));
    c->r[1] = rd32(OBJ(act::HEIGHT)) - 0x3000u * c->r[5];
    c->r[3] = k0::F_0601B6A0;
r_b4_e:
    c->r[2] = c->r[1];
r_b4_mul:
    muls(c, c->r[4], c->r[5]);
r_b4_macl:
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, RING[k].y_div));
r_b4_q:
    c->r[3] = c->r[0];
    c->r[1] = 156;
    c->r[2] -= 384u * c->r[0];
    wr32(REQ(8), c->r[2]);
    // B5: z and the size (charge / scale) / 256.
r_b5_add:
    c->r[1] += c->r[13];
r_b5_z:
    wr32(REQ(12), rd32(OBJ(act::DEPTH)));
    c->r[0] = act::SCALE;
r_b5_w:
    c->r[0] = rds16(c->r[13] + c->r[0]);
    c->r[3] = k0::F_0601B6A0;
r_b5_d1:
    c->r[1] = rd32(c->r[1]);
    GCALL(c, k0::F_0601B6A0, img(m, RING[k].size_div1));
r_b5_d2r:
    c->r[1] = c->r[0];
r_b5_d2:
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, RING[k].size_div2));
    // B6: the ring piece (type 1).
r_b6:
    c->r[3] = 0x1840;
    c->r[4] = c->r[14];
    c->r[1] = REQ(42);
    wr16(c->r[1], c->r[0]);
    c->r[0] = 52;
r_b6_52:
    wr8(c->r[14] + c->r[0], c->r[8]);
    wr8(REQ(54), c->r[12]);
    wr16(REQ(50), c->r[3]);
    c->r[0] = act::FACING;
r_b6_fac:
    c->r[2] = rds8(c->r[13] + c->r[0]);
    c->r[0] = 55;
r_b6_55:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::DEPTH_BIAS;
r_b6_46r:
    c->r[3] = rds16(c->r[13] + c->r[0]) - 1u;
    c->r[0] = 46;
r_b6_46w:
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = img(m, vs::F_060791C2);
    c->r[4] = c->r[14];
r_b6_call:
    GCALL(c, img(m, vs::F_060791C2), img(m, RING[k].piece));
    // B7: a random piece only when the timer is a multiple of 8.
r_b7:
    c->r[3] = k0::F_0601B7A4;
    c->r[0] = act::FRAME_TIMER;
r_b7_rd:
    c->r[1] = rds16(c->r[13] + c->r[0]);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, img(m, RING[k].rem));
r_b7_test:
    if (c->r[0] != 0) goto r_b10;
    // B8: the ring point kept in +28..+36, the random x.
    c->r[3] = rd32(REQ(4));
    wr32(REQ(28), c->r[3]);
r_b8_8:
    c->r[3] = rd32(REQ(8));
r_b8_32:
    wr32(REQ(32), c->r[3]);
    c->r[2] = rd32(REQ(12));
    wr32(REQ(36), c->r[2]);
    GRANDOM(c, img(m, RING[k].rnd_x));
r_b8_and:
    c->r[4] = 0x3FFFFF;
    c->r[2] = k0::F_0601BBBC;
r_b8_abs:
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, RING[k].abs_x));
r_b8_x:
    c->r[2] = 0xFFE00000u;
    c->r[3] = act::X;
r_b8_x2:
    c->r[3] = rd32(c->r[13] + c->r[3]);
    c->r[0] = c->r[3] + c->r[0] + c->r[2];
    wr32(REQ(4), c->r[0]);
    c->r[0] = act::SCALE;
    // B9: the random y around the centre raised by 0x3000 * word +164, and the random piece.
r_b9:
    c->r[1] = rds16(c->r[13] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[3] = 768u * c->r[1];
    c->r[1] = rd32(c->r[13] + c->r[0]);
    c->r[3] *= 16u;
r_b9_sub:
    c->r[1] -= c->r[3];
r_b9_push:
    push(c, c->r[1]);
    GRANDOM(c, img(m, RING[k].rnd_y));
r_b9_rnd:
    c->r[4] = 0x3FFFFF;
    c->r[2] = k0::F_0601BBBC;
r_b9_abs:
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, RING[k].abs_y));
r_b9_y:
    c->r[1] = 19;
    c->r[4] = c->r[14];
r_b9_pop:
    c->r[3] = pop(c);
    c->r[2] = 0xFFE00000u;
r_b9_y2:
    wr32(REQ(8), c->r[3] + c->r[0] + c->r[2]);
r_b9_z:
    wr32(REQ(12), rd32(OBJ(act::DEPTH)));
    wr32(REQ(24), c->r[12]);
    wr32(REQ(20), c->r[12]);
    c->r[3] = 17;
    c->r[0] = 42;
r_b9_16:
    wr32(REQ(16), c->r[12]);
r_b9_42:
    wr16(c->r[14] + c->r[0], c->r[10]);
    wr8(REQ(52), c->r[3]);
    c->r[3] = 0x1840;
    c->r[0] = 54;
r_b9_54:
    wr8(c->r[14] + c->r[0], c->r[1]);
    c->r[0] = 50;
r_b9_50:
    wr16(c->r[14] + c->r[0], c->r[3]);
    wr8(REQ(55), rds8(OBJ(act::FACING)));
    wr16(REQ(46), rd16(OBJ(act::DEPTH_BIAS)));
    wr32(REQ(0), c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, RING[k].bit));
    // B10 and the way on: copies A to D run in a row, D ends in the first test, E tests itself.
r_b10:
    if (k == RING_E) c->r[2] = 6;
    c->r[0] = rds16(local(c, 4));
r_b10_inc:
    wr16(local(c, 4), c->r[0] + 1u);
    wr16(local(c, 0), rd16(local(c, 0)) + c->r[9]);
    if (k < 3) {
        k += 1;
        goto r_b1;
    }
    if (k == RING_E) {
        if ((int32_t)rds16(local(c, 4)) < (int32_t)c->r[2]) goto r_b1;
        goto charge_tail;
    }
r_t1:
    c->r[0] = rds16(local(c, 4));
    c->r[3] = 2;
r_t1_cmp:
    if ((int32_t)c->r[0] < (int32_t)c->r[3]) {
        k = 0;
        goto r_b1;
    }
r_t2:
    c->r[0] = rds16(local(c, 4));
    c->r[3] = 6;
    if ((int32_t)c->r[0] < (int32_t)c->r[3]) {
        k = RING_E;
        goto r_b1;
    }

    // 5.4-5.8: sound 46 again at timer 1, the spend, the growth, the end of the charge.
charge_tail:
    if (rds16(OBJ(act::FRAME_TIMER)) == 1) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A444Eu), 46);
    c->r[5] = 1;
    c->r[3] = img(m, vs::F_0606E520);
m_spend:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x060A4456u));
    wr32(OBJ(CHARGE), rd32(OBJ(CHARGE)) + rd32(local(c, 16)));
m_end_test:
    if (!(((int32_t)rds16(OBJ(act::FRAME_TIMER)) > 1 && (rd16(OBJ(act::PRESSED)) & 0x1005u) != 0) ||
          (int32_t)rds16(OBJ(act::GAUGE)) < 0))
        goto release_gate;
m_advance:
    wr8(OBJ(act::FRAME), rd8(OBJ(act::FRAME)) + 1u);
    wr16(OBJ(act::FRAME_TIMER), 0xFFFFu);
    return leave(c);

    // 6: the release on frame 3 at timer 0.
release_gate:
    if (rd8(OBJ(act::FRAME)) != 3 || rds16(OBJ(act::FRAME_TIMER)) != 0) return leave(c);
    wr16(local(c, 4), c->r[12]);
    wr16(local(c, 0), c->r[12]);
    goto q_u1;

    // ---- The release: one child per angle (C1 .. C10), copy k.
q_c1:
    c->r[14] = rds16(local(c, 0));
    c->r[3] = c->r[14];
q_c1_call:
    c->r[4] = c->r[3];
    GCALL(c, k0::F_06009764, img(m, RELEASE[k].sine));
q_c1_sin:
    wr16(local(c, 12), c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, RELEASE[k].cosine));
q_c1_cos:
    wr16(local(c, 16), c->r[0]);
    c->r[4] = 320;
    // C2: a run of records for 320 bytes under the large-object handler.
q_c2_r3:
    c->r[3] = k0::F_060094F4;
q_c2_call:
    GCALL(c, k0::F_060094F4, img(m, RELEASE[k].count));
q_c2_alloc:
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = img(m, vs::F_0607C6E2);
    c->r[2] = k0::F_06009478;
q_c2_alloc2:
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, RELEASE[k].alloc));
    c->r[14] = c->r[0];
q_c3:
    if (c->r[14] == 0) goto q_c10;
    // C4: the five set-up calls.
q_c4:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, RELEASE[k].set[0]));
q_c4_ret0:
    c->r[4] = c->r[14];
    c->r[2] = img(m, vs::F_0606DDFC);
q_c4_ddfc:
    c->r[4] += 76u;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, RELEASE[k].set[1]));
    c->r[4] = c->r[14];
q_c4_de32:
    c->r[4] += 100u;
    GCALL(c, img(m, vs::F_0606DE32), img(m, RELEASE[k].set[2]));
q_c4_de54:
    c->r[4] = c->r[14] + 120u;
    GCALL(c, img(m, vs::F_0606DE54), img(m, RELEASE[k].set[3]));
q_c4_196:
    c->r[4] = 196;
q_c4_deb0:
    c->r[4] += c->r[14];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, RELEASE[k].set[4]));
q_c5:
    // C5: type 1, action 11, mode 7, colour 64.
    c->r[2] = 1;
    c->r[3] = 7;
    wr8(CHILD(act::KIND), c->r[2]);
    c->r[0] = act::ACTION;
q_c5_86:
    wr8(c->r[14] + c->r[0], c->r[8]);
    c->r[0] = act::MOTION;
q_c5_263:
    wr8(c->r[14] + c->r[0], c->r[3]);
q_c5_160:
    wr16(CHILD(act::COLOUR), c->r[10]);
    // C6: x on the ring.
    c->r[4] = rds16(OBJ(act::SCALE_X));
    c->r[3] = rd32(OBJ(act::X));
    c->r[0] = rds16(local(c, 12));
q_c6_mul:
    c->r[3] -= c->r[12];
    c->r[1] = muls(c, c->r[4], c->r[0]);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, RELEASE[k].x_div));
q_c6_q:
    c->r[3] += 384u * c->r[0];
q_c6_x:
    wr32(CHILD(act::X), c->r[3]);
    // C7: y on the ring, z the fighter's.
    c->r[4] = rds16(OBJ(act::SCALE_Y));
    c->r[1] = rd32(OBJ(act::HEIGHT)) - 0x3000u * c->r[4];
q_c7_sub:
    c->r[2] = c->r[1];
    c->r[1] = muls(c, rd16(local(c, 16)), c->r[4]);
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, RELEASE[k].y_div));
    c->r[2] -= 384u * c->r[0];
q_c7_y:
    c->r[0] = act::HEIGHT;
q_c7_yw:
    wr32(c->r[14] + c->r[0], c->r[2]);
q_c7_z:
    wr32(CHILD(act::DEPTH), rd32(OBJ(act::DEPTH)));
    // C8: speeds and accelerations 0, facing 0, +174 one above the fighter's.
q_c8:
    c->r[0] = act::VDEPTH;
q_c8_144:
    wr32(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = act::VHEIGHT;
q_c8_140:
    wr32(c->r[14] + c->r[0], c->r[12]);
    wr32(CHILD(act::VX), c->r[12]);
    wr32(CHILD(act::MOTION_WORD), c->r[12]);
    wr32(CHILD(act::AHEIGHT), c->r[12]);
    wr32(CHILD(act::AX), c->r[12]);
    c->r[0] = act::FACING;
q_c8_187:
    wr8(c->r[14] + c->r[0], c->r[12]);
q_c8_174:
    wr16(CHILD(act::DEPTH_BIAS), rd16(OBJ(act::DEPTH_BIAS)) + 1u);
    // C9: the size, the links and stats, sound 29.
    c->r[0] = rds16(OBJ(act::SCALE));
q_c9_d1:
    c->r[1] = rd32(OBJ(CHARGE));
    GCALL(c, k0::F_0601B6A0, img(m, RELEASE[k].size_div1));
q_c9_d2:
    c->r[1] = c->r[0];
q_c9_d2b:
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, RELEASE[k].size_div2));
q_c9_set:
    c->r[5] = c->r[14];
    wr16(CHILD(act::SCALE), c->r[0]);
    wr16(CHILD(182), c->r[10]);
    c->r[0] = act::BIT;
    c->r[3] = rd8(OBJ(act::BIT));
q_c9_259:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = img(m, vs::F_0607052C);
q_c9_261:
    c->r[0] = act::SAVED_SIDE;
    c->r[2] = rd8(OBJ(act::SAVED_SIDE));
q_c9_261w:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(CHILD(8), c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, RELEASE[k].stats));
q_c9_sound:
    GCALL_ARGS(c, k0::F_060082B4, img(m, RELEASE[k].sound), 29);
    // C10 and the way on: copies 1 to 4 run in a row, 4 ends in the first test, R tests itself.
q_c10:
    wr16(local(c, 4), rd16(local(c, 4)) + 1u);
    if (k == RELEASE_R) {
        c->r[2] = 6;
        c->r[3] = rds16(local(c, 0)) + c->r[9];
        goto q_r_end;
    }
q_c10_angle:
    c->r[3] = rds16(local(c, 0)) + c->r[9];
q_c10_store:
    wr16(local(c, 0), c->r[3]);
    c->r[14] = c->r[3];
    if (k < 3) {
        k += 1;
        goto q_c1_call;
    }
q_u1:
    c->r[0] = rds16(local(c, 4));
    c->r[3] = 2;
    if ((int32_t)c->r[0] < (int32_t)c->r[3]) {
        k = 0;
        goto q_c1;
    }
    c->r[3] = 6;
    if ((int32_t)c->r[0] > 5) return leave(c);
    k = RELEASE_R;
    goto q_c1;
q_r_end:
    wr16(local(c, 0), c->r[3]);
    if ((int32_t)rds16(local(c, 4)) >= (int32_t)c->r[2]) return leave(c);
    k = RELEASE_R;
    goto q_c1;
}

#undef OBJ
#undef REQ
#undef CHILD
