// The kind of 060B6018 at TVS.BIN's addresses: the set-up, the action starters, motion modes 26 to 29 and
// the four move choosers (the sequence slots and their facing, the buttons by the held direction, the box
// of action 161, the walking and turning rules).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E;
constexpr uint32_t STAND = 0x0606BED0, LOW = 0x0606BF06;
// The 28-byte box lies at a fixed address of the module, not in the fighter record; the chooser
// fills it in place and passes its address to BOX_ADD in r5.
constexpr uint32_t BOX = 0x060E2390, BOX_ADD = 0x0606F5B0;

// Reduces the fixture's call log to addresses in call order, so one vector comparison checks which
// callees ran, how often and in what sequence.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls) out.push_back(c.addr);
    return out;
}

TEST(TvsKindB6018Moves, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = A;
    f.run(0x060B6018);
    EXPECT_EQ(f.get32(A + 208), 0x060D84F8u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    // The ranges exclude their end: two bytes at +164 and four at +208 may change, and a write to
    // other RAM fails the test.
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// The starters: the calls in order, the action, mode and posture, the speeds (the clear stubbed, so a
// field the starter leaves keeps its marker) and +212.
TEST(TvsKindB6018Moves, Starters) {
    // M is the fill byte 0x5A repeated four times. A row that expects M says that the starter
    // leaves the field alone, which is different from expecting 0, a field it clears.
    constexpr uint32_t M = 0x5A5A5A5Au;
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, posture;
        // Speeds at +136 and +140, accelerations at +148 and +152, the carried momentum at +212
        // and the height at +128. The speeds are 16.16 fixed point: 0x40000 is 4.0 and 0xFFFC0000
        // is -4.0.
        uint32_t vx, vy, ax, ay, carry, height;
    };
    // In the row of 060B6120 the last column equals the value put at +120, so that starter copies
    // +120 to +128; the others leave +128 as filled.
    const row rows[] = {
        {0x060B6026, {RESTART, CLEAR}, 23, 19, 0, 0x40000, 0, M, M, 0, M},
        {0x060B605C, {RESTART, CLEAR}, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, M, 0x4000, M, M},
        {0x060B6096, {RESTART, CLEAR}, 32, 26, 0, 0x28000, M, M, M, 0, M},
        {0x060B60C8, {RESTART, CLEAR}, 11, 2, 0, M, M, M, M, 0, M},
        {0x060B60F4, {RESTART, CLEAR}, 64, 2, 0, M, M, M, M, 0, M},
        {0x060B6120, {RESTART, CLEAR}, 184, 2, 0, M, M, M, M, 0, 0x00123456},
        {0x060B6180, {KEEP, RESTART, CLEAR, FACE}, 168, 27, 1, 0x38000, M, M, M, M, M},
        {0x060B61B8, {KEEP, RESTART, CLEAR, FACE}, 171, 27, 1, 0x30000, M, M, M, M, M},
        {0x060B61F0, {KEEP, RESTART, CLEAR, FACE}, 169, 28, 0, 0x40000, M, 0xFFFFC000, M, M, M},
        {0x060B622E, {RESTART, CLEAR}, 216, 29, 0, 0x80000, M, M, M, 0, M},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&tvs_module);
        uint32_t carry_at_restart = 0;
        for (uint32_t a : {KEEP, CLEAR, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // The final value of +212 cannot show when it was cleared, so the stub samples it at the
        // moment of the restart.
        f.stub(RESTART, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            carry_at_restart = f.get32(A + 212);
        });
        // The fill has to come first: it covers +120 too and would wipe out the value stored next.
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + 120, 0x00123456);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), r.posture);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.ay));
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(r.carry));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.height));
        // Only 216/29 clears the carried momentum before the restart.
        EXPECT_EQ(carry_at_restart, r.entry == 0x060B622E ? 0u : M);
    }
}

// Motion modes: the advance (backwards when facing 1) on the frames of the window, the hand-over at the
// end flag; mode 28's posture and brake.
TEST(TvsKindB6018Moves, Modes) {
    // vx and ax are put in before the run; dx is the expected change of +124, and then is the
    // routine expected to take over, 0 for none.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        int32_t vx, ax;
        int32_t dx, vx_after;
        int posture;  // -1: untouched
        uint32_t then;
    };
    // The frames probe the edges of the windows: mode 26 holds on 3, moves on 4 and 7 and holds on
    // 8. Mode 28 adds the acceleration before it moves, so on frame 4 the sum 0x40000 - 0x4000 =
    // 0x3C000 is both the new speed and the step. When the sum is 0 or below, the speed becomes 0
    // and x stays put.
    const row rows[] = {
        {"26 frame 3", 0x060B6264, 3, 0, 0, 0x10000, 0, 0, 0x10000, -1, 0},
        {"26 frame 4", 0x060B6264, 4, 0, 0, 0x10000, 0, 0x10000, 0x10000, -1, 0},
        {"26 frame 7 facing 1, ended", 0x060B6264, 7, 1, 1, 0x10000, 0, -0x10000, 0x10000, -1, STAND},
        {"26 frame 8 ended", 0x060B6264, 8, 0, 1, 0x10000, 0, 0, 0x10000, -1, STAND},
        {"27 frame 1", 0x060B62D8, 1, 0, 0, 0x38000, 0, 0x38000, 0x38000, -1, 0},
        {"27 frame 2 ended", 0x060B62D8, 2, 0, 1, 0x38000, 0, 0, 0x38000, -1, LOW},
        {"29 frame 2", 0x060B6370, 2, 1, 0, 0x80000, 0, -0x80000, 0x80000, -1, 0},
        {"29 frame 3 ended", 0x060B6370, 3, 0, 1, 0x80000, 0, 0, 0x80000, -1, STAND},
        {"28 frame 3: full speed, posture 0", 0x060B630E, 3, 0, 0, 0x40000, -0x4000, 0x40000, 0x40000, 0, 0},
        {"28 frame 4: braked first", 0x060B630E, 4, 0, 0, 0x40000, -0x4000, 0x3C000, 0x3C000, 1, 0},
        {"28 last step to 0", 0x060B630E, 9, 1, 0, 0x4000, -0x4000, 0, 0, 1, 0},
        {"28 negative speed to 0, ended", 0x060B630E, 5, 0, 1, -0x10000, -0x4000, 0, 0, 1, LOW},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {STAND, LOW}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.end);
        f.put8(A + 187, r.facing);
        // 7 is neither of the postures that mode 28 writes, so a handler that leaves +272 alone is
        // told apart from one that writes 0 or 1.
        f.put8(A + 272, 7);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 136, (uint32_t)r.vx);
        f.put32(A + 148, (uint32_t)r.ax);
        f.c.r[4] = A;
        f.run(r.entry);
        // The unsigned sum wraps, which makes a backward step work: 0x01000000 + 0xFFFF0000 gives
        // 0x00FF0000, one whole unit less.
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(0x01000000u + (uint32_t)r.dx));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex((uint32_t)r.vx_after));
        EXPECT_EQ(f.get8(A + 272), r.posture < 0 ? 7u : (uint32_t)r.posture);
        EXPECT_EQ(called(f), r.then ? std::vector<uint32_t>{r.then} : std::vector<uint32_t>{});
    }
}

// The choosers: which starter runs, the facing and done bytes left, R0.
struct chooser_row {
    // The fields up to done are set before the run, the rest are expected after it. held goes to
    // +418 and pressed to +420.
    const char *name;
    uint32_t entry;
    uint8_t action, crouch, facing;
    uint16_t held, pressed;
    uint8_t done[5];   // slots 2, 3, 4, 8, 9
    uint32_t starter;  // 0: none
    uint32_t r0;
    uint8_t facing_after;
    uint8_t done_after[5];
};
// The done byte of slot n lies at +290 + 4 * n, so slot 2 is at +298 and slot 9 at +326.
constexpr uint32_t DONE[5] = {A + 298, A + 302, A + 306, A + 322, A + 326};
constexpr uint32_t GA = 0x060B655C, AIR = 0x060B66E8, SEQ = 0x060B675A;

TEST(TvsKindB6018Moves, AttackChoosers) {
    // When both slots of a pair (2 and 3, 8 and 9) are done, the lower one is taken and its byte
    // alone is cleared, so the other is still there for a later run. A done byte has to be exactly
    // 1: slot 8 at 2 starts nothing and stays 2.
    const chooser_row rows[] = {
        {"slots 2 and 3: facing 0, slot 3 kept",
         GA,
         16,
         0,
         1,
         0,
         0,
         {1, 1, 0, 0, 0},
         0x060B6026,
         1,
         0,
         {0, 1, 0, 0, 0}},
        {"slot 3: facing 1", GA, 16, 0, 0, 0, 0, {0, 1, 0, 0, 0}, 0x060B6026, 1, 1, {0, 0, 0, 0, 0}},
        {"action 23: slots 2 and 3 kept, slot 4 used",
         GA,
         23,
         0,
         0,
         0,
         0,
         {1, 1, 1, 0, 0},
         0x060B605C,
         1,
         0,
         {1, 1, 0, 0, 0}},
        {"action 24: slot 4 kept, the buttons",
         GA,
         24,
         0,
         0,
         0,
         4,
         {0, 0, 1, 0, 0},
         0x0606C3DC,
         1,
         0,
         {0, 0, 1, 0, 0}},
        {"both buttons: 0x0001 wins", GA, 16, 0, 0, 0, 5, {0}, 0x0606C440, 1, 0, {0}},
        {"toward and 0x0001", GA, 16, 0, 0, 0x40, 1, {0}, 0x0606C472, 1, 0, {0}},
        {"down alone and 0x0001", GA, 16, 0, 0, 0x20, 1, {0}, 0x0606C528, 1, 0, {0}},
        {"down alone and 0x0004", GA, 16, 0, 0, 0x20, 4, {0}, 0x060B6180, 1, 0, {0}},
        {"down with right and 0x0001", GA, 16, 0, 0, 0xA0, 1, {0}, 0x060B61B8, 1, 0, {0}},
        {"down with left and 0x0004", GA, 16, 0, 0, 0x60, 4, {0}, 0x060B61F0, 1, 0, {0}},
        {"up with 0x0004: nothing", GA, 16, 0, 0, 0x10, 4, {0}, 0, 0, 0, {0}},
        {"no button", GA, 16, 0, 0, 0x80, 0, {0}, 0, 0, 0, {0}},
        {"air, down and 0x0001", AIR, 16, 0, 0, 0x20, 5, {0}, 0x0606C5F2, 1, 0, {0}},
        {"air, down and 0x0004", AIR, 16, 0, 0, 0x20, 4, {0}, 0x0606C5AE, 1, 0, {0}},
        {"air, 0x0001", AIR, 16, 0, 0, 0x80, 1, {0}, 0x0606C5D0, 1, 0, {0}},
        {"air, 0x0004", AIR, 16, 0, 0, 0, 4, {0}, 0x0606C58C, 1, 0, {0}},
        {"air, the guard button only", AIR, 16, 0, 0, 2, 2, {0}, 0, 0, 0, {0}},
        {"slots 8 and 9: facing 0, slot 9 kept",
         SEQ,
         16,
         0,
         1,
         0,
         0,
         {0, 0, 0, 1, 1},
         0x060B622E,
         1,
         0,
         {0, 0, 0, 0, 1}},
        {"slot 9: facing 1", SEQ, 16, 0, 0, 0, 0, {0, 0, 0, 0, 1}, 0x060B622E, 1, 1, {0}},
        {"slot 8 at 2: nothing", SEQ, 16, 0, 1, 0, 0, {0, 0, 0, 2, 0}, 0, 0, 1, {0, 0, 0, 2, 0}},
    };
    // The list also holds callees that no row here expects, such as 0606C40E and BOX_ADD, so a
    // wrong branch shows up as a recorded address. With the starters stubbed, changes to the
    // facing and done bytes come from the chooser itself.
    const uint32_t starters[] = {0x060B6026, 0x060B605C, 0x060B6180, 0x060B61B8, 0x060B61F0, 0x060B622E,
                                 0x0606C3DC, 0x0606C40E, 0x0606C440, 0x0606C472, 0x0606C528, 0x0606C58C,
                                 0x0606C5AE, 0x0606C5D0, 0x0606C5F2, BOX_ADD};
    for (const chooser_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : starters) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 86, r.action);
        f.put8(A + 272, r.crouch);
        f.put8(A + 187, r.facing);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        for (int i = 0; i < 5; ++i) f.put8(DONE[i], r.done[i]);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(f.c.r[0] & 0xFF, r.r0);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
        // i is an index into DONE, not a slot number: a failure at 3 concerns slot 8.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.get8(DONE[i]), r.done_after[i]) << i;
    }
}

// Action 161 (exactly one direction across and 0x0004) registers the kind's box for the actor.
TEST(TvsKindB6018Moves, Box161) {
    for (uint16_t held : {0x80, 0x40}) {
        SCOPED_TRACE(held);
        guest_fixture f(&tvs_module);
        // Set by the starter's stub and tested in that of BOX_ADD, so the move must be started
        // before its box is registered.
        bool started = false;
        f.stub(0x0606C40E, [&](sh2_ctx &) { started = true; });
        f.stub(BOX_ADD, [&](sh2_ctx &c) {
            EXPECT_TRUE(started);
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], BOX);
        });
        // Marks the 28 bytes so that the checks below can tell written ones from untouched ones:
        // +4 to +23 are written, while +0 to +3 and the word at +24 keep 0x77.
        f.fill(BOX, BOX + 28, 0x77);
        f.put8(A + 86, 16);
        f.put16(A + 418, held);
        f.put16(A + 420, 4);
        f.c.r[4] = A;
        f.run(GA);
        EXPECT_EQ(f.c.r[0] & 0xFF, 1u);
        ASSERT_EQ(called(f), (std::vector<uint32_t>{0x0606C40E, BOX_ADD}));
        EXPECT_EQ(f.get8(BOX + 4), 184u);
        EXPECT_EQ(f.get8(BOX + 5), 26u);
        // Nine signed words at +6 to +22. The cast back to int16_t is needed because -30 is stored
        // as 0xFFE2.
        const int16_t words[9] = {8, -30, 0, 32, 4, 8, 0, 0, 0};
        for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(BOX + 6 + 2 * i), words[i]) << i;
        EXPECT_EQ(f.get32(BOX), 0x77777777u);
        EXPECT_EQ(f.get16(BOX + 24), 0x7777u);
    }
}

// The ground-movement chooser: the first rule that applies, as a tail call.
TEST(TvsKindB6018Moves, GroundMovement) {
    // Unlike chooser_row this has no R0 column: after a tail call, R0 is whatever the starter
    // leaves in it.
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t starter;
        uint8_t facing_after;
    };
    // Several rows meet the conditions of more than one rule, which pins their order. 0x0812 holds
    // 0x0800, up (0x10) and 0x0002 together, and the depth line wins; 0x12 shows 0x0002 beating
    // the jump. A held side turns or walks according to the facing: 0x80 with facing 1 turns to 0,
    // while 0x80 with facing 0 walks.
    const row rows[] = {
        {"depth line before all", 16, 0, 0, 0x0812, 0x0606D72C, 0},
        {"0x0002 with up: 42, no jump", 16, 0, 0, 0x12, 0x0606C2F0, 0},
        {"0x0002 with down: 44", 16, 0, 0, 0x22, 0x0606C34C, 0},
        {"0x0002: 40", 16, 0, 0, 0x02, 0x0606C294, 0},
        {"jump", 16, 0, 0, 0x10, 0x0606C01E, 0},
        {"no jump in action 25", 25, 0, 0, 0x10, 0, 0},
        {"turn while standing", 16, 0, 1, 0x80, 0x0606BF7C, 0},
        {"no turn in action 17", 17, 0, 0, 0x40, 0, 0},
        {"facing 2 turns nothing", 16, 0, 2, 0x40, 0, 2},
        {"turn while crouching", 18, 1, 0, 0x60, 0x0606BFC4, 1},
        {"crouch down", 16, 0, 0, 0x20, 0x0606BF2C, 0},
        {"stand up", 18, 1, 0, 0, 0x0606BF54, 0},
        {"walk facing 0", 16, 0, 0, 0x80, 0x0606BFEC, 0},
        {"walk facing 1", 16, 0, 1, 0x40, 0x0606BFEC, 1},
        {"no walk with up and right", 25, 0, 0, 0x90, 0, 0},
        {"no walk from action 1", 1, 0, 0, 0x80, 0, 0},
        {"stop walking", 22, 0, 0, 0, 0x0606BED0, 0},
    };
    const uint32_t all[] = {0x0606D72C, 0x0606C2F0, 0x0606C34C, 0x0606C294, 0x0606C01E, 0x0606BF7C,
                            0x0606BFC4, 0x0606BF2C, 0x0606BF54, 0x0606BFEC, 0x0606BED0};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 86, r.action);
        f.put8(A + 272, r.crouch);
        f.put8(A + 187, r.facing);
        f.put16(A + 418, r.held);
        f.c.r[4] = A;
        f.run(0x060B63D0);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
    }
}

}  // namespace
