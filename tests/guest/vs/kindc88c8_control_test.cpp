// Kinds 060C88C8 and 060C9CF0 (under both copies): the set-ups, the action starters and the gauge
// starter's spend, the move-input check, the reaction checks, the motion step and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindc88c8_rig.h"

namespace {

using namespace q4;

// Shared routines the starters go through. SPEND is the one whose result matters here, since it
// decides whether the gauge starter goes on. FACE is reached by a jump at the end of a starter, so
// it returns to the starter's caller.
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               SPEND = vs::F_0606E520;

TEST(VsKindC88C8Control, SetUpInstallsTheKindsBlock) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        // The set-up address comes whole from the kind's record, not through in(), because each
        // kind has its own routine that differs in the parameter block it installs.
        f.run(k.setup);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(k.params));
        EXPECT_EQ(f.get16(A + act::SCALE), 0x180u);
        // The values left in R0, R2 and R3 are pinned along with the memory, so a rewrite that
        // stores the right fields but leaves other registers behind fails.
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_EQ(f.c.r[2], 0x180u);
        EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(k.params));
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
}

// One expected write, at an offset from the object. The check reads one byte for width 1 and a
// long for anything else, so a two-byte field cannot be described without extending it.
struct field {
    uint32_t off, width, value;
};
struct starter {
    const char *name;
    // Kind 060C88C8's address; in() gives the matching entry of the kind being run.
    uint32_t entry;
    std::vector<uint32_t> calls;  // FACE last is the end's jump
    std::vector<field> fields;    // every byte written
};

// 176.0 in 16.16 fixed point. The 184/2 starter must copy it from the object's floor field to its
// height.
constexpr uint32_t FLOOR0 = 0x00B00000;

TEST(VsKindC88C8Control, StartersWriteTheirFieldsInOrder) {
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, VX = act::VX, CARRY = act::CARRY;
    // Speeds are 16.16: 0x40000 is 4.0, 0x80000 is 8.0 and 0xFFFE0000 is -2.0. A field missing
    // from a row is a claim too: the back step lists no CARRY, so clearing it there, as the dash
    // does, would fail the memory check.
    const starter rows[] = {
        {"23/19 dash, +212 cleared",
         vs::F_060C88D6,
         {RESET, CLEAR},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0x40000}, {CARRY, 4, 0}}},
        {"24/19 back step, +212 kept",
         vs::F_060C8908,
         {RESET, CLEAR},
         {{ACT, 1, 24}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0xFFFE0000}}},
        {"184/2 onto the ground",
         vs::F_060C8936,
         {RESET, CLEAR},
         {{ACT, 1, 184}, {MOT, 1, 2}, {act::HEIGHT, 4, FLOOR0}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"168/26 at 4.0",
         vs::F_060C896A,
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 168}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0x40000}}},
        {"217/27", vs::F_060C89A2, {KEEP, RESET, CLEAR, FACE}, {{ACT, 1, 217}, {MOT, 1, 27}, {CR, 1, 0}}},
        {"216/28", vs::F_060C89D4, {KEEP, RESET, CLEAR, FACE}, {{ACT, 1, 216}, {MOT, 1, 28}, {CR, 1, 0}}},
        {"219/29 at 8.0",
         vs::F_060C8A34,
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 219}, {MOT, 1, 29}, {CR, 1, 0}, {VX, 4, 0x80000}}},
        {"218/29 at 8.0",
         vs::F_060C8A6C,
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 218}, {MOT, 1, 29}, {CR, 1, 0}, {VX, 4, 0x80000}}},
        {"221/29 at 8.0",
         vs::F_060C8AA4,
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 221}, {MOT, 1, 29}, {CR, 1, 0}, {VX, 4, 0x80000}}},
        {"220/29 at 8.0",
         vs::F_060C8ADC,
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 220}, {MOT, 1, 29}, {CR, 1, 0}, {VX, 4, 0x80000}}},
        {"222/30 paid",
         vs::F_060C8B14,
         {SPEND, RESET, CLEAR},
         {{ACT, 1, 222}, {MOT, 1, 30}, {CR, 1, 0}, {CARRY, 4, 0}}},
    };
    for (const kind &k : KINDS)
        for (const starter &r : rows) {
            const uint32_t entry = in(k, r.entry);
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name << " at " << gt_hex(entry));
            guest_fixture f(&vs_module);
            for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
            // Stubbed without spend: the starter has already popped its frame when it jumps here,
            // and none of its own code runs afterwards.
            f.stub(FACE);
            f.stub(SPEND, [](sh2_ctx &c) {
                spend(c);
                c.r[0] = 0x100;  // only the low byte counts: 0, paid
            });
            f.fill(A, A + 0x200, 0x5A);
            // Must come after the fill, or the floor would read 0x5A5A5A5A and the 184/2 starter
            // would copy that as the height.
            f.put32(A + act::FLOOR, FLOOR0);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(addrs(f), r.calls);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            // Each call returns into the starter's own copy, past the previous return point.
            uint32_t last = entry;
            // FACE is left out because it is jumped to and carries the caller's return address.
            // The others must return at rising addresses within 0x40 bytes of the entry, which
            // ties both their order and their place to this starter.
            for (const call_rec &c : f.calls)
                if (c.addr != FACE) {
                    EXPECT_GT(c.pr, last) << gt_hex(c.addr);
                    EXPECT_LT(c.pr, entry + 0x40) << gt_hex(c.addr);
                    last = c.pr;
                }
            // At the final jump the return address and the stack pointer must be as they were on
            // entry, so FACE goes straight back to the starter's caller.
            if (f.calls.back().addr == FACE) {
                EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
                EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            }
            // The gauge starter passes 64 as the second argument of the spend.
            if (r.entry == vs::F_060C8B14) {
                EXPECT_EQ(f.calls[0].r[5], 64u);
            }
            std::vector<ram_range> ok;
            for (const field &w : r.fields) {
                const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
                EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
                ok.push_back({A + w.off, A + w.off + w.width});
            }
            f.expect_ram_only(ok);
        }
}

TEST(VsKindC88C8Control, GaugeStarterRefusedLeavesTheObject) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        // A low byte other than 0 means refused. The starter must then stop before RESET and CLEAR
        // and write none of the four fields that the paid row expects.
        f.stub_ret(SPEND, 1);
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C8B14));
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{SPEND});
        // The exact return point, 12 bytes past the starter's entry at 060C8B14.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(in(k, 0x060C8B20u)));
        // Only the low byte of the result is compared, so the upper bits of R0 are left open.
        EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
        f.expect_ram_only({});
    }
}

TEST(VsKindC88C8Control, MoveInputStepsTheSixSequences) {
    // The order matters: the table at index i must be passed with slot 8 + i, so the first steps
    // slot 8 and the last slot 13. These are the slots whose done flags the special-move check
    // reads.
    const uint32_t tables[] = {0x060D7880, 0x060D7892, 0x060D7A2A, 0x060D7A42, 0x060D7A7E, 0x060D7A96};
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606DF66, spend);
        f.stub(vs::F_06069058, spend);
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C9118));
        // One call to F_0606DF66 and then six sequence steps. It is an ASSERT because the lines
        // below index the calls directly.
        ASSERT_EQ(f.calls.size(), 7u);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
        EXPECT_EQ(f.calls[0].r[4], A);
        for (int i = 0; i < 6; ++i) {
            const call_rec &c = f.calls[1 + i];
            EXPECT_EQ(c.addr, vs::F_06069058);
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));  // the tables are shared by both kinds
            EXPECT_EQ(c.r[6], 8u + (uint32_t)i);
            EXPECT_GT(c.pr, in(k, vs::F_060C9118));
            EXPECT_LT(c.pr, in(k, vs::F_060C915E));
        }
    }
}

// ---- The reaction checks

struct checks_case {
    const char *name;
    uint8_t reaction, flags;
    // Full R0 values, not booleans, so that a row can return 0x100 and show that only the low byte
    // is tested.
    uint32_t special_r0, move_r0;  // what the special-move and move checks return
    std::vector<uint32_t> called;  // kind 060C88C8's addresses
};

TEST(VsKindC88C8Control, ReactionChecksByTheFlags) {
    const uint32_t STAND = 0x060C915E, SPECIAL = vs::F_060C9514, MOVE = vs::F_060C930C, AIR = vs::F_060C947E;
    // Bit 0x04 guards the special moves and 0x08 the air buttons; 0x01 and 0x02 together bring the
    // stand and move checks. The order is fixed, and a special move or a move that starts ends the
    // pass: with 0x0C and a special move starting, the air check is not reached.
    const checks_case rows[] = {
        {"reaction pending: nothing, whatever the flags", 5, 0x0F, 0, 0, {}},
        {"all four, none starts", 0, 0x0F, 0, 0, {STAND, SPECIAL, MOVE, AIR}},
        {"a special move stops the checks", 0, 0x0F, 1, 0, {STAND, SPECIAL}},
        {"a move stops the checks", 0, 0x0F, 0, 1, {STAND, SPECIAL, MOVE}},
        {"only the low byte of R0: 0x100 is none", 0, 0x0F, 0x100, 0x100, {STAND, SPECIAL, MOVE, AIR}},
        {"bit 0x08 alone", 0, 0x08, 0, 0, {AIR}},
        {"bits 0x02 and 0x01", 0, 0x03, 0, 0, {STAND, MOVE}},
        {"bit 0x04 starting, 0x08 not reached", 0, 0x0C, 1, 0, {SPECIAL}},
    };
    for (const kind &k : KINDS)
        for (const checks_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            f.stub(in(k, STAND), spend);
            f.stub(in(k, SPECIAL), [&](sh2_ctx &c) {
                spend(c);
                // Set after spend so that the row's value is the one the routine gets back.
                c.r[0] = r.special_r0;
            });
            f.stub(in(k, MOVE), [&](sh2_ctx &c) {
                spend(c);
                c.r[0] = r.move_r0;
            });
            f.stub(in(k, AIR), spend);
            f.put8(A + act::REACTION, r.reaction);
            f.put8(A + act::CHECKS, r.flags);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C964C));
            std::vector<uint32_t> want;
            for (uint32_t a : r.called) want.push_back(in(k, a));
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_GT(c.pr, in(k, vs::F_060C964C));
                EXPECT_LT(c.pr, in(k, vs::F_060C96B0));
            }
            // The reaction checks only read the reaction and the flags; changes to the object are
            // left to the routines they call, which are stubs here.
            f.expect_ram_only({});
        }
}

// The flags are read afresh before each test: a check that changes them changes what follows.
TEST(VsKindC88C8Control, ReactionChecksRereadTheFlags) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // Swaps the flags from 0x07 to 0x08 in the middle of the pass. Had the routine kept its
        // first reading, it would go on to the special-move and move checks and never reach the
        // air buttons.
        f.stub(in(k, 0x060C915E), [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
        f.stub(in(k, vs::F_060C947E));
        f.stub(in(k, vs::F_060C930C));
        f.stub(in(k, vs::F_060C9514));
        f.put8(A + act::CHECKS, 0x07);
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C964C));
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{in(k, 0x060C915E), in(k, vs::F_060C947E)}));
    }
}

// ---- The motion step

struct motion_case {
    const char *name;
    uint8_t action, frame;
    uint16_t timer;
    // The mode picks the routine that is called. The re-run byte is stored raw because only the
    // value 1 asks for a second pass of the checks.
    uint8_t mode, rerun;
    bool shake;
    uint32_t mode_fn;  // kind 060C88C8's address of the mode routine called
};

TEST(VsKindC88C8Control, MotionStepShakesDispatchesAndReruns) {
    const uint32_t SHARED = vs::F_0606A534;
    // Each shake belongs to a single tick: frame 4 timer 3 for action 161, frame 3 timer 7 for
    // 168. The neighbouring rows change one value, or swap in the other action's tick, to show
    // that every part must match. Modes 26 to 30 are the kind's own, and 25 and 31 mark both edges
    // of that range.
    const motion_case rows[] = {
        {"161 at frame 4 timer 3 shakes", 161, 4, 3, 1, 0, true, SHARED},
        {"161 at frame 4 timer 2 does not", 161, 4, 2, 1, 0, false, SHARED},
        {"161 at frame 3 timer 3 does not", 161, 3, 3, 1, 0, false, SHARED},
        {"168 at frame 3 timer 7 shakes", 168, 3, 7, 26, 0, true, vs::F_060C8B4E},
        {"168 at frame 4 timer 3 does not", 168, 4, 3, 26, 0, false, vs::F_060C8B4E},
        {"mode 27", 217, 0, 0, 27, 0, false, vs::F_060C8C30},
        {"mode 28", 216, 0, 0, 28, 0, false, vs::F_060C8D4C},
        {"mode 29", 219, 0, 0, 29, 0, false, vs::F_060C8E7E},
        {"mode 30", 222, 0, 0, 30, 0, false, vs::F_060C8F94},
        {"mode 25 is the shared step's", 16, 0, 0, 25, 0, false, SHARED},
        {"mode 31 is the shared step's", 16, 0, 0, 31, 0, false, SHARED},
        {"re-run flag 1: the checks again, flag cleared", 16, 0, 0, 1, 1, false, SHARED},
        {"re-run flag 2: no second pass", 16, 0, 0, 1, 2, false, SHARED},
    };
    for (const kind &k : KINDS)
        for (const motion_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_06070164, SHARED, vs::F_060C8B4E, vs::F_060C8C30, vs::F_060C8D4C,
                               vs::F_060C8E7E, vs::F_060C8F94, vs::F_060C964C})
                f.stub(in(k, a), spend);
            f.put8(A + act::ACTION, r.action);
            f.put8(A + act::FRAME, r.frame);
            f.put16(A + act::FRAME_TIMER, r.timer);
            f.put8(A + act::MOTION, r.mode);
            f.put8(A + act::RERUN, r.rerun);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C96B0));
            // The order is fixed: the shake first, then the mode routine, and the reaction checks
            // last when the re-run flag is 1.
            std::vector<uint32_t> want;
            if (r.shake) want.push_back(vs::F_06070164);
            want.push_back(in(k, r.mode_fn));
            if (r.rerun == 1) want.push_back(in(k, vs::F_060C964C));
            EXPECT_EQ(addrs(f), want);
            if (r.shake) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(vs::SHAKE));
                EXPECT_EQ(f.calls[0].r[5], 8u);
                EXPECT_EQ(f.calls[0].r[6], 16u);
            }
            for (const call_rec &c : f.calls) {
                // The shake call is the exception, as it takes the shake record in R4 and not the
                // object.
                if (c.addr != vs::F_06070164) {
                    EXPECT_EQ(c.r[4], A);
                }
                EXPECT_GT(c.pr, in(k, vs::F_060C96B0));
                EXPECT_LT(c.pr, in(k, vs::F_060C9780));
            }
            EXPECT_EQ(f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
            // The re-run byte is permitted in all rows because the line above already fixes its
            // value: 1 becomes 0, while 0 and 2 stay as they were.
            f.expect_ram_only({{A + act::RERUN, A + act::RERUN + 1}});
        }
}

// ---- The reaction step

struct reaction_case {
    const char *name;
    uint8_t action;
    // Signed, since the test is for below zero: -1 is the smallest fall that counts and 0 does
    // not.
    int32_t ax;
    uint16_t pressed;
    uint8_t reaction;
    bool fall_attack;
    bool own_184;
};

TEST(VsKindC88C8Control, ReactionStep) {
    // Actions 96 to 98 are the range, with 95 and 99 just outside. The fall attack needs the
    // range, a negative acceleration and button 0x0004 together; 0x0005 passes because it contains
    // that bit. The last row shows that the two halves are independent: the attack starts and the
    // reaction is still handled.
    const reaction_case rows[] = {
        {"96, falling, 0x0004: action 192", 96, -1, 0x0004, 0, true, false},
        {"98, falling, 0x0004: action 192", 98, -0x10000, 0x0005, 0, true, false},
        {"95 is outside", 95, -1, 0x0004, 0, false, false},
        {"99 is outside", 99, -1, 0x0004, 0, false, false},
        {"acceleration 0 is not falling", 97, 0, 0x0004, 0, false, false},
        {"button 0x0001 only", 97, -1, 0x0001, 0, false, false},
        {"reaction 184: the kinds' own starter", 16, 0, 0, 184, false, true},
        {"reaction 185: the shared dispatch", 16, 0, 0, 185, false, false},
        {"192 then the own 184", 96, -1, 0x0004, 184, true, true},
    };
    for (const kind &k : KINDS)
        for (const reaction_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_0606C23C, vs::F_0606A638, in(k, vs::F_060C8936)}) f.stub(a, spend);
            f.put8(A + act::ACTION, r.action);
            f.put32(A + act::AX, (uint32_t)r.ax);
            f.put16(A + act::PRESSED, r.pressed);
            f.put8(A + act::REACTION, r.reaction);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C9780));
            std::vector<uint32_t> want;
            if (r.fall_attack) want.push_back(vs::F_0606C23C);
            // Every pass ends in exactly one of these two, even with no reaction pending. Only
            // reaction 184 goes to the kind's own starter.
            want.push_back(r.own_184 ? in(k, vs::F_060C8936) : vs::F_0606A638);
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
            // The last is a jump with the frame popped: it returns to the step's caller.
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            if (r.fall_attack) {
                // The fall attack is an ordinary call that comes back into the step, 36 bytes past
                // its entry, so the reaction can be handled after it.
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(in(k, 0x060C97A4u)));
            }
            f.expect_ram_only({});
        }
}

}  // namespace

namespace {

using namespace q4;

// A road through the kind's own routines, each copy calling only into itself: the computer-set done
// flag of slot 8 with the changed button 0x0001 is taken by the reaction checks (check flag 0x04), the
// starter sets action 216 in mode 28, and the motion step on frame 3's first tick runs mode 28, which
// makes the child and shakes the screen.
TEST(VsKindC88C8Control, RoadOfAction216) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // Only shared routines are stubbed. The special-move check, the starter and mode 28 run
        // for real, which is what the tests above replace with stubs.
        for (uint32_t a : {vs::F_0606D726, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D766, vs::F_0606DDF4,
                           vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_06070164})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // A fixed block of scratch memory stands for the new child, so its fields can be read at a
        // known address at the end.
        f.stub_ret(k0::F_06009478, GT_SCRATCH + 0x1000);
        f.put8(A + act::CHECKS, 0x04);
        f.put8(A + done_of(8), 1);
        f.put16(A + act::CHANGED, 0x0001);
        f.put16(A + act::SCALE_X, 0x100);
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C964C));
        EXPECT_EQ(f.get8(A + act::ACTION), 216u);
        EXPECT_EQ(f.get8(A + act::MOTION), 28u);
        EXPECT_EQ(f.get8(A + done_of(8)), 0u);
        EXPECT_EQ(f.calls.back().addr, vs::F_0606D766);
        // Every call checked here must return inside the kind's own block of code. A routine of
        // one kind that strayed into the other's copy would show up as a return address outside
        // it.
        for (const call_rec &c : f.calls)
            if (c.addr != vs::F_0606D766) {
                EXPECT_GE(c.pr, in(k, vs::F_060C88D6));
                EXPECT_LT(c.pr, 0x060C9CF0u + k.shift);
            }
        // Dropped so that the checks on the last call below see the motion step alone.
        f.calls.clear();
        f.put8(A + act::FRAME, 3);
        f.put16(A + act::FRAME_TIMER, 0);
        f.c.r[4] = A;
        // Action 216 and mode 28 are not set by the test: they are what the starter left in the
        // first run, so this step works only if the two halves agree.
        f.run(in(k, vs::F_060C96B0));
        EXPECT_EQ(f.calls.back().addr, vs::F_06070164);
        EXPECT_EQ(f.calls.back().r[5], 8u);
        // The child gets motion 27 although its parent is in mode 28, and its X is 16.0 in 16.16.
        EXPECT_EQ(f.get8(GT_SCRATCH + 0x1000 + act::MOTION), 27u);
        EXPECT_EQ(f.get32(GT_SCRATCH + 0x1000 + act::X), 0x100000u);
    }
}

}  // namespace
