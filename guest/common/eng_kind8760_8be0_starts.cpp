// The action starts of character types 8760, 8460 and 8BE0 (parameter records 060D8760, 060D8460,
// 060D8BE0): each one row of the common start shape. Type 8CE0's starts are type 8460's code placed
// again 0x2454 higher (060C0ADA..060C0EA4): the same bodies, held a second time under the map that moves
// them, so every return point moves with them.
#include "guest/common/eng.h"
#include "guest/common/eng_kinds_b7b58_start.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Type 8760.
constexpr b7b58_row R7_184{.action = 184, .mode = 2, .s = {ST23_ON_FLOOR, ST23_CARRY0}};
// Mode 26 of this type is eng_060BCD60, which places its sprite children by the fighter's position
// and facing but does not write that position itself, so the row has no speeds to store.
constexpr b7b58_row R7_161{.momentum = true, .action = 161, .mode = 26, .face = true};
// The clearing is switched off because mode 27 (eng_060BD2EE) goes on integrating VX, VHEIGHT and
// AHEIGHT from where the jump left them. With them zeroed, the fighter would hang in the air and
// not reach the floor test that ends the mode.
constexpr b7b58_row R7_176{.clear = false, .action = 176, .mode = 27};
// The stored long is the charge that mode 28 (eng_060BD3F8) starts from. That mode only adds to it
// while charging, and its decay runs it down to about zero, so each start has to load it again.
// For 0x800000, a release would give a beam time of (0x800000 / 4) >> 16 = 32 ticks and a decay
// step of 0x100000, before any growth is counted. The cost of 64 is apart from the one point per
// tick that the mode pays while charging.
constexpr b7b58_row R7_216{.gauge = ST23_COST,
                           .cost = 64,
                           .action = 216,
                           .mode = 28,
                           .b272 = 1,
                           .s = {b7b58_l(act::MOTION_WORD, 0x800000u), ST23_CARRY0}};

// Type 8460 (and 8CE0).
constexpr b7b58_row R4_23{.action = 23, .mode = 19, .s = {b7b58_l(act::VX, 0x40000u), ST23_CARRY0}};
// Speeds are 16.16 fixed point, and height falls as the fighter rises, so a negative VHEIGHT goes
// up and a positive AHEIGHT pulls down. Here 3.5 / 0.25 gives 14 ticks until the rise stops, if
// the acceleration is added once per tick. VX counts along the facing, so its negative value moves
// backwards.
constexpr b7b58_row R4_24{
    .action = 24,
    .mode = 21,
    .s = {b7b58_l(act::VX, 0xFFFC0000u), b7b58_l(act::VHEIGHT, 0xFFFC8000u), b7b58_l(act::AHEIGHT, 0x4000u)}};
// A weak pull makes this a long, floating rise: 0x1400 is about 0.078, so a speed of -2.0 lasts
// some 25.6 ticks and turns downward on the 26th. The initializers have to follow the member order
// of b7b58_row, which is why .face stands after .s.
constexpr b7b58_row R4_161{.momentum = true,
                           .action = 161,
                           .mode = 21,
                           .s = {b7b58_l(act::VX, 0x30000u), b7b58_l(act::VHEIGHT, 0xFFFE0000u),
                                 b7b58_l(act::AHEIGHT, 0x1400u), b7b58_b(act::AIR_JUMPS, 0)},
                           .face = true};
constexpr b7b58_row R4_169{
    .momentum = true, .action = 169, .mode = 20, .s = {b7b58_l(act::VX, 0x60000u)}, .face = true};
// The same values as R7_184 and RB_184, but each type has its own row, so a change here does not
// reach the others. It does reach type 8CE0, which shares the R4 rows.
constexpr b7b58_row R4_184{.action = 184, .mode = 2, .s = {ST23_ON_FLOOR, ST23_CARRY0}};
constexpr b7b58_row R4_186{
    .action = 186, .mode = 26, .s = {ST23_ON_FLOOR, b7b58_l(act::VX, 0xA0000u), ST23_CARRY0}};
// AX of 0xFFFFC000 is -0.25, a brake against the forward speed: 4.0 is used up after 16 ticks,
// while the rise of 5.0 against 0.25 lasts 20. The leap therefore loses its forward speed shortly
// before its top.
constexpr b7b58_row R4_216{.momentum = true,
                           .action = 216,
                           .mode = 27,
                           .s = {b7b58_l(act::VX, 0x40000u), b7b58_l(act::VHEIGHT, 0xFFFB0000u),
                                 b7b58_l(act::AX, 0xFFFFC000u), b7b58_l(act::AHEIGHT, 0x4000u)}};
// The higher and longer of the two leaps: 8.0 forward is braked to zero in 32 ticks, and the rise
// of 8.0 against 0x3800 (0.21875) turns downward on the 37th.
constexpr b7b58_row R4_217{.momentum = true,
                           .action = 217,
                           .mode = 27,
                           .s = {b7b58_l(act::VX, 0x80000u), b7b58_l(act::VHEIGHT, 0xFFF80000u),
                                 b7b58_l(act::AX, 0xFFFFC000u), b7b58_l(act::AHEIGHT, 0x3800u)}};
// The brake of 0xFFFFF000 is only -0.0625, so 4.0 would take 64 ticks to use up, while the rise of
// 4.0 against 0.25 ends after 16. The forward speed thus hardly changes during the hop. Mode 28 is
// a charge for type 8760 and goes with a hop here, so read a mode number together with its type.
constexpr b7b58_row R4_218{.action = 218,
                           .mode = 28,
                           .s = {b7b58_l(act::VX, 0x40000u), b7b58_l(act::VHEIGHT, 0xFFFC0000u),
                                 b7b58_l(act::AX, 0xFFFFF000u), b7b58_l(act::AHEIGHT, 0x4000u),
                                 b7b58_w(act::MODE_TIMER, 0), ST23_CARRY0}};
// 14.0 forward against 10.0 in R4_227, with no acceleration stored by either row.
constexpr b7b58_row R4_226{.momentum = true, .action = 226, .mode = 29, .s = {b7b58_l(act::VX, 0xE0000u)}};
constexpr b7b58_row R4_227{.momentum = true, .action = 227, .mode = 30, .s = {b7b58_l(act::VX, 0xA0000u)}};
constexpr b7b58_row R4_222{
    .action = 222,
    .mode = 31,
    .s = {b7b58_l(act::VX, 0x60000u), b7b58_l(act::VHEIGHT, 0xFFFD0000u), b7b58_l(act::AHEIGHT, 0x3000u)}};
// Only VX differs from R4_222, 12.0 against 6.0. The rise is the same, 3.0 / 0.1875 = 16 ticks, so
// this jump covers twice the ground in the same time.
constexpr b7b58_row R4_223{
    .action = 223,
    .mode = 31,
    .s = {b7b58_l(act::VX, 0xC0000u), b7b58_l(act::VHEIGHT, 0xFFFD0000u), b7b58_l(act::AHEIGHT, 0x3000u)}};
// The two gauge starts store +272 last.
constexpr b7b58_row R4_224{.gauge = ST23_COST,
                           .cost = 256,
                           .action = 224,
                           .mode = 32,
                           .s = {b7b58_l(act::MOTION_WORD, 0x800000u)},
                           .b272_last = true};
// Half the depth of R4_224 for the same cost: 0x400000 is 64.0 against 128.0.
constexpr b7b58_row R4_225{.gauge = ST23_COST,
                           .cost = 256,
                           .action = 225,
                           .mode = 33,
                           .s = {b7b58_l(act::MOTION_WORD, 0x400000u)},
                           .b272_last = true};

// Type 8BE0.
constexpr b7b58_row RB_23{.action = 23, .mode = 19, .s = {b7b58_l(act::VX, 0x50000u), ST23_CARRY0}};
// Slower upward than type 8460's back hop: 3.0 / 0.25 stops the rise after 12 ticks, not 14.
constexpr b7b58_row RB_24{
    .action = 24,
    .mode = 21,
    .s = {b7b58_l(act::VX, 0xFFFC0000u), b7b58_l(act::VHEIGHT, 0xFFFD0000u), b7b58_l(act::AHEIGHT, 0x4000u)}};
constexpr b7b58_row RB_184{.action = 184, .mode = 2, .s = {ST23_ON_FLOOR, ST23_CARRY0}};
constexpr b7b58_row RB_161{.momentum = true, .action = 161, .mode = 27, .face = true};
constexpr b7b58_row RB_163{
    .momentum = true, .action = 163, .mode = 26, .s = {b7b58_l(act::VX, 0x30000u)}, .face = true};
// Shares mode 2 with the 184 rows, but takes the momentum along and has no ST23_ON_FLOOR store.
constexpr b7b58_row RB_216{.momentum = true, .action = 216, .mode = 2};
constexpr b7b58_row RB_217{.momentum = true, .action = 217, .mode = 2};
constexpr b7b58_row RB_218{.action = 218, .mode = 28, .s = {ST23_CARRY0}};
constexpr b7b58_row RB_219{.gauge = ST23_COST,
                           .cost = 32,
                           .action = 219,
                           .mode = 29,
                           .s = {b7b58_w(act::MODE_TIMER, 0), ST23_CARRY0}};
// A positive VHEIGHT points down, so this start dives, at 45 degrees with equal speeds. The row
// stores no AHEIGHT of its own.
constexpr b7b58_row RB_220a{.action = 220,
                            .mode = 30,
                            .s = {b7b58_l(act::VX, 0x40000u), b7b58_l(act::VHEIGHT, 0x40000u), ST23_CARRY0}};
// Same action and mode as RB_220a, so only the stored speeds tell the two apart: 6.0 forward to
// 3.0 down is a flatter dive.
constexpr b7b58_row RB_220b{.action = 220,
                            .mode = 30,
                            .s = {b7b58_l(act::VX, 0x60000u), b7b58_l(act::VHEIGHT, 0x30000u), ST23_CARRY0}};
constexpr b7b58_row RB_222{.gauge = ST23_COST, .cost = 64, .action = 222, .mode = 34, .s = {ST23_CARRY0}};

}  // namespace

// ---- Type 8760.
// 184/2, onto the floor.
SH2_BODY(eng_060BC97A, vs::F_060BC97A)
void eng_060BC97A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    // The row holds no code address, so m and e have to be handed on unchanged: apart from the
    // row, they are all that tells the common start which body is running and where it is placed.
    b7b58_start(c, m, e, R7_184);
}
// 161/26 with the momentum, then the facing.
SH2_BODY(eng_060BC9AE, vs::F_060BC9AE)
void eng_060BC9AE(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R7_161);
}
// 176/27, the speeds kept.
SH2_BODY(eng_060BC9E0, vs::F_060BC9E0)
void eng_060BC9E0(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R7_176);
}
// 216/28 for 64 gauge points, +272 = 1, the depth 128.0 into +156.
SH2_BODY(eng_060BCA02, vs::F_060BCA02)
void eng_060BCA02(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R7_216);
}

// ---- Type 8460 (type 8CE0 at + 0x2454).
// 23/19 at 4.0; 24/21, the back hop at -4.0 / -3.5.
SH2_BODY(eng_060BE686, vs::F_060BE686)
void eng_060BE686(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    // For type 8CE0 this same body stands at 060BE686 + 0x2454 = 060C0ADA, the first address of
    // the moved range.
    b7b58_start(c, m, e, R4_23);
}
SH2_BODY(eng_060BE6B8, vs::F_060BE6B8)
void eng_060BE6B8(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_24);
}
// 161/21 with the momentum, the rise at 3.0 / -2.0, no air jump left, then the facing.
SH2_BODY(eng_060BE6F2, vs::F_060BE6F2)
void eng_060BE6F2(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_161);
}
// 169/20 with the momentum at 6.0, then the facing.
SH2_BODY(eng_060BE73A, vs::F_060BE73A)
void eng_060BE73A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_169);
}
// 184/2 and 186/26 (at 10.0), onto the floor.
SH2_BODY(eng_060BE772, vs::F_060BE772)
void eng_060BE772(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_184);
}
SH2_BODY(eng_060BE7E8, vs::F_060BE7E8)
void eng_060BE7E8(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_186);
}
// 216/27 and 217/27 with the momentum, the leaps.
SH2_BODY(eng_060BE822, vs::F_060BE822)
void eng_060BE822(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_216);
}
SH2_BODY(eng_060BE868, vs::F_060BE868)
void eng_060BE868(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_217);
}
// 218/28, the hop with its counter +180 cleared.
SH2_BODY(eng_060BE8AE, vs::F_060BE8AE)
void eng_060BE8AE(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    // Modes use MODE_TIMER for their own counts and may leave it non-zero: type 8760's mode 28
    // ends with it at -1. A mode that counts from zero therefore needs the clear at its start.
    b7b58_start(c, m, e, R4_218);
}
// 226/29 and 227/30 with the momentum.
SH2_BODY(eng_060BE8F6, vs::F_060BE8F6)
void eng_060BE8F6(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_226);
}
SH2_BODY(eng_060BE96C, vs::F_060BE96C)
void eng_060BE96C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_227);
}
// 222/31 and 223/31, the short and the long jump.
SH2_BODY(eng_060BE9A0, vs::F_060BE9A0)
void eng_060BE9A0(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_222);
}
SH2_BODY(eng_060BE9DA, vs::F_060BE9DA)
void eng_060BE9DA(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_223);
}
// 224/32 and 225/33 for 256 gauge points, the charge depth into +156.
SH2_BODY(eng_060BEA14, vs::F_060BEA14)
void eng_060BEA14(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_224);
}
// The last body of the moved range: 060BEA50 + 0x2454 = 060C0EA4. Changing its row changes both
// types.
SH2_BODY(eng_060BEA50, vs::F_060BEA50)
void eng_060BEA50(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R4_225);
}

// ---- Type 8BE0.
// 23/19 at 5.0; 24/21, the back hop.
SH2_BODY(eng_060C2E42, vs::F_060C2E42)
void eng_060C2E42(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_23);
}
SH2_BODY(eng_060C2E74, vs::F_060C2E74)
void eng_060C2E74(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_24);
}
// 184/2, onto the floor.
SH2_BODY(eng_060C2EAE, vs::F_060C2EAE)
void eng_060C2EAE(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_184);
}
// 161/27 and 163/26 (at 3.0) with the momentum, then the facing.
SH2_BODY(eng_060C2EE2, vs::F_060C2EE2)
void eng_060C2EE2(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_161);
}
SH2_BODY(eng_060C2F14, vs::F_060C2F14)
void eng_060C2F14(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_163);
}
// 216/2 and 217/2 with the momentum.
SH2_BODY(eng_060C2F4C, vs::F_060C2F4C)
void eng_060C2F4C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_216);
}
SH2_BODY(eng_060C2FB4, vs::F_060C2FB4)
void eng_060C2FB4(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_217);
}
// 218/28.
SH2_BODY(eng_060C2FE2, vs::F_060C2FE2)
void eng_060C2FE2(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_218);
}
// 219/29 for 32 gauge points, its counter +180 cleared.
SH2_BODY(eng_060C300E, vs::F_060C300E)
void eng_060C300E(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_219);
}
// The two 220/30 starts: (4.0, 4.0) and (6.0, 3.0).
SH2_BODY(eng_060C304C, vs::F_060C304C)
void eng_060C304C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_220a);
}
// A separate entry and not a parameter of eng_060C304C: the choice between the two dives is made
// by whoever picks the entry, before this code runs.
SH2_BODY(eng_060C3082, vs::F_060C3082)
void eng_060C3082(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_220b);
}
// 222/34 for 64 gauge points.
SH2_BODY(eng_060C30BA, vs::F_060C30BA)
void eng_060C30BA(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, RB_222);
}
