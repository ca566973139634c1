// Fighter kinds 060B71E0 and 060B8210 at TVS.BIN's addresses: the set-ups, the action starters, the
// shared motion modes at the kinds' own entries, the command routines, the move choosers, the input
// dispatchers (idle move 1 in 2048 against 1 in 1024), the action runners with 060B8210's action-12
// effect, and the reaction steps. Every callee is stubbed at its TVS.BIN address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The fighter record starts the scratch area. The highest field these tests use is the word at
// +420, so the 0x200 bytes that some tests paint from here cover the whole record, and the effect
// task placed at +0x800 in a later test stays clear of it.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t KERNEL_EVENT = 0x0601DD73u, BOX_REQUEST = 0x060E2390u;
constexpr uint32_t RESTART = 0x0606DAC0u, CLEAR = 0x0606DAE2u, MOMENTUM = 0x0606DAFEu, FACE_PAD = 0x0606DB3Eu;
constexpr uint32_t STAND = 0x0606BED0u, CROUCHED = 0x0606BF06u, MOTION_STEP = 0x0606A90Cu,
                   REACTIONS = 0x0606AA10u, RECOVER = 0x0606C614u, BOX = 0x0606F5B0u;
constexpr uint32_t SEQUENCES = 0x0606E33Eu, MATCHER = 0x06069430u;

// One kind's entries; the starters in the order 23, 24, 32, 184, 168, 171, 169, 216.
struct kind {
    // One set of expectations serves both kinds: the tests loop over these records and take from
    // them whatever differs, so a new difference between the kinds belongs here or in a per-kind
    // column of a test's rows.
    const char *name;
    // The order inside the arrays carries meaning: starters are picked by fixed index throughout
    // the tests (2 is the idle move, 3 the 184 starter, 7 the 216 starter), and modes[n] is the
    // handler of motion mode 26 + n.
    uint32_t setup, params, starters[8], command, ground_move, ground_attack, air, sequence, dispatcher,
        runner, reaction, modes[4];
    // The value +263 must hold after the action-23 starter, the one starter whose mode differs
    // between the kinds: 19 for 060B71E0 and 20 for 060B8210.
    uint8_t dash_mode;
    uint32_t idle_mask;
    bool pins;  // the reaction step holds +250 and +252 at 9999
};
// The initialiser is positional and nearly all of its values are plain addresses of one type. Two
// swapped entries still compile and simply run or stub the wrong routine, so keep these in the
// order of the fields.
const kind K71E0{
    "060B71E0",
    0x060B71E0,
    0x060D88B8,
    {0x060B71EE, 0x060B7224, 0x060B725E, 0x060B7290, 0x060B72C4, 0x060B7334, 0x060B736C, 0x060B73AA},
    0x060B7528,
    0x060B754A,
    0x060B76E0,
    0x060B7864,
    0x060B78D6,
    0x060B7920,
    0x060B79D0,
    0x060B7A38,
    {0x060B73E0, 0x060B741E, 0x060B7488, 0x060B74EA},
    19,
    0x7FF,
    false};
const kind K8210{
    "060B8210",
    0x060B8210,
    0x060D86B8,
    {0x060B821E, 0x060B8254, 0x060B828E, 0x060B82C0, 0x060B82F4, 0x060B8364, 0x060B839C, 0x060B83DA},
    0x060B8558,
    0x060B857A,
    0x060B86E6,
    0x060B8866,
    0x060B88D8,
    0x060B8922,
    0x060B89D0,
    0x060B8AE0,
    {0x060B8410, 0x060B844E, 0x060B84B8, 0x060B851A},
    20,
    0x3FF,
    true};
// Pointers rather than copies, because some tests compare k with &K71E0 to choose which expected
// column applies; with copies that comparison would always fail.
const kind *const KINDS[] = {&K71E0, &K8210};

// Lists the callees in call order, with nothing filtered out. Comparing the whole list therefore
// also catches an extra call, a repeated one or a wrong order. Random draws and kernel calls are
// in the list too, so a test that doesn't want them has to remove them itself.
std::vector<uint32_t> call_addrs(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls) out.push_back(c.addr);
    return out;
}

// Stubs that check R4 = the fighter and leave it changed, as a callee may.
void stub_on_fighter(guest_fixture &f, std::initializer_list<uint32_t> addrs) {
    for (uint32_t a : addrs)
        f.stub(a, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            // A routine that goes on using R4 after a call without reloading it hands 0 to its
            // next callee, and the address check in that stub then fails.
            c.r[4] = 0;
        });
}

// Guards against a set-up that writes more than its two fields.
TEST(TvsKindsB71e0, SetUpWritesTheRecordAndScaleOnly) {
    for (const kind *k : KINDS) {
        SCOPED_TRACE(k->name);
        guest_fixture f(&tvs_module);
        // The painted background makes a stray write of zero show up as well, which it would not
        // do over memory that is already zero.
        f.fill(F, F + 0x200, 0xA5);
        f.c.r[4] = F;
        f.run(k->setup);
        EXPECT_EQ(f.get32(F + 208), k->params);
        // The scale has eight fraction bits, so 0x100 is 1.0; the action-12 effect tested further
        // down is given 0x0200, which is 2.0.
        EXPECT_EQ(f.get16(F + 164), 0x100u);
        // The ranges are half open: F + 164 to F + 166 is the one 16-bit scale, and F + 208 to F +
        // 212 the one 32-bit parameter pointer.
        f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
    }
}

// Each starter with the reset and clear stubbed: the fields it writes over a background of 0x11 bytes
// (every other word keeps it), the momentum step first where it keeps the momentum, +212 cleared before
// the reset by the 216 starter, and the facing from the pad as a tail call.
TEST(TvsKindsB71e0, Starters) {
    // In the rows this value means that the starter itself leaves the word alone. The reset, clear
    // and momentum routines are stubbed, so whatever they would write does not appear here.
    constexpr uint32_t BG = 0x11111111u;
    struct row {
        const char *name;
        int index;
        // momentum expects the momentum step ahead of the reset; face expects the pad-facing call
        // as the last one.
        bool momentum, face;
        uint8_t action, mode, posture;
        // Expected words at +136, +140, +148, +152 and +212, in signed 16.16. So 0xFFFC0000 is
        // -4.0, 0xFFFD0000 is -3.0, 0x4000 is 0.25 and 0xFFFFC000 is -0.25.
        uint32_t vx, vy, ax, ay, carry;
        // True where the starter copies the ground height +120 into the height +128.
        bool floor;
    };
    const row rows[] = {
        {"23, the dash", 0, false, false, 23, 0, 0, 0x00040000, 0, BG, BG, 0, false},
        {"24, the back hop", 1, false, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, BG, 0x4000, BG, false},
        {"32, the idle move", 2, false, false, 32, 26, 0, 0x00028000, BG, BG, BG, 0, false},
        {"184, onto the floor", 3, false, false, 184, 2, 0, BG, BG, BG, BG, 0, true},
        {"168", 4, true, true, 168, 27, 1, 0x00038000, BG, BG, BG, BG, false},
        {"171", 5, true, true, 171, 27, 1, 0x00030000, BG, BG, BG, BG, false},
        {"169", 6, true, true, 169, 28, 0, 0x00040000, BG, 0xFFFFC000, BG, BG, false},
        {"216", 7, false, false, 216, 29, 0, 0x00080000, BG, BG, BG, 0, false},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            guest_fixture f(&tvs_module);
            f.fill(F, F + 0x200, 0x11);
            f.put8(F + 86, 7);
            // Differs from the background held in +128, so the copy made by the 184 starter can be
            // told from an untouched height.
            f.put32(F + 120, 0x00500000);
            uint32_t carry_at_restart = 0;
            stub_on_fighter(f, {MOMENTUM, CLEAR, FACE_PAD});
            f.stub(RESTART, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // Sampled while the reset runs, because the final value can't show the order:
                // several starters end with +212 at 0, but the 216 starter alone must have cleared
                // it by this point, while the others still hold the background here.
                carry_at_restart = f.get32(F + 212);
            });
            f.c.r[4] = F;
            f.run(k->starters[r.index]);
            std::vector<uint32_t> want;
            if (r.momentum) want.push_back(MOMENTUM);
            want.insert(want.end(), {RESTART, CLEAR});
            if (r.face) want.push_back(FACE_PAD);
            EXPECT_EQ(call_addrs(f), want);
            EXPECT_EQ(f.get8(F + 86), r.action);
            // For the dash the expected mode comes from the kind, and the mode in the row is not
            // used.
            EXPECT_EQ(f.get8(F + 263), r.index == 0 ? k->dash_mode : r.mode);
            // The background byte here is 0x11, so an expected posture of 0 also proves that the
            // starter wrote it.
            EXPECT_EQ(f.get8(F + 272), r.posture);
            EXPECT_EQ(f.get32(F + 136), r.vx);
            EXPECT_EQ(f.get32(F + 140), r.vy);
            EXPECT_EQ(f.get32(F + 148), r.ax);
            EXPECT_EQ(f.get32(F + 152), r.ay);
            EXPECT_EQ(f.get32(F + 212), r.carry);
            EXPECT_EQ(f.get32(F + 128), r.floor ? 0x00500000u : BG);
            EXPECT_EQ(carry_at_restart, r.index == 7 ? 0u : BG);
            // None of the starters sets +144 or +156 directly, so both must still hold the
            // background.
            EXPECT_EQ(f.get32(F + 144), BG);
            EXPECT_EQ(f.get32(F + 156), BG);
        }
}

// The motion modes at each kind's own entries: the frames that move x by the speed (backwards when
// facing 1), mode 28's posture and brake from frame 4 on, and the end of each mode.
TEST(TvsKindsB71e0, MotionModes) {
    struct row {
        const char *name;
        int mode;  // 0..3 = modes 26..29
        // Set at +87, +187 and +88. A nonzero end is what lets modes 26 to 29 leave for standing
        // or crouching; with 0 no call is expected.
        uint8_t frame, facing, end;
        int32_t vx, ax;
        int32_t dx, vx_after;
        int posture;  // -1: not written
        // The routine the mode finishes with, or 0 for none.
        uint32_t tail;
    };
    // Rows sit on both sides of each window: mode 26 moves in frames 4 to 7, mode 27 up to frame
    // 1, mode 29 up to frame 2. Mode 28 brakes before it moves: 0x40000 - 0x4000 = 0x3C000, which
    // facing 1 turns into a move of -0x3C000. The brake applies while the speed is above 0, so
    // 0x1000 becomes -0x3000 and is still used for one move; a speed of 0 or less then becomes 0
    // and stays there.
    const row rows[] = {
        {"26, frame 3 still", 0, 3, 0, 0, 0x20000, 0, 0, 0x20000, -1, 0},
        {"26, frame 4 moves", 0, 4, 0, 0, 0x20000, 0, 0x20000, 0x20000, -1, 0},
        {"26, frame 7 moves back when facing 1", 0, 7, 1, 0, 0x20000, 0, -0x20000, 0x20000, -1, 0},
        {"26, frame 8 still, the end stands", 0, 8, 0, 1, 0x20000, 0, 0, 0x20000, -1, STAND},
        {"27, frame 1 moves", 1, 1, 0, 0, 0x30000, 0, 0x30000, 0x30000, -1, 0},
        {"27, frame 2 still, the end crouches", 1, 2, 0, 1, 0x30000, 0, 0, 0x30000, -1, CROUCHED},
        {"28, frame 3 at the starting speed", 2, 3, 0, 0, 0x40000, -0x4000, 0x40000, 0x40000, 0, 0},
        {"28, frame 4 brakes first", 2, 4, 1, 0, 0x40000, -0x4000, -0x3C000, 0x3C000, 1, 0},
        {"28, a small speed turns negative once", 2, 5, 0, 0, 0x1000, -0x4000, -0x3000, -0x3000, 1, 0},
        {"28, a negative speed becomes 0", 2, 6, 0, 0, -0x3000, -0x4000, 0, 0, 1, 0},
        {"28, the end crouches", 2, 9, 0, 1, 0, -0x4000, 0, 0, 1, CROUCHED},
        {"29, frame 2 moves", 3, 2, 0, 0, 0x80000, 0, 0x80000, 0x80000, -1, 0},
        {"29, frame 3 still, the end stands", 3, 3, 0, 1, 0x80000, 0, 0, 0x80000, -1, STAND},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " mode " + r.name);
            guest_fixture f(&tvs_module);
            stub_on_fighter(f, {STAND, CROUCHED});
            // No mode writes 7, so this value surviving shows that modes 26, 27 and 29 leave the
            // posture alone.
            f.put8(F + 272, 7);
            f.put8(F + 87, r.frame);
            f.put8(F + 187, r.facing);
            f.put8(F + 88, r.end);
            f.put32(F + 124, 0x01000000);
            f.put32(F + 136, (uint32_t)r.vx);
            f.put32(F + 148, (uint32_t)r.ax);
            f.c.r[4] = F;
            f.run(k->modes[r.mode]);
            // A negative dx relies on unsigned wrap-around: 0x01000000 + 0xFFFE0000 gives
            // 0x00FE0000, the same as subtracting 0x20000.
            EXPECT_EQ(f.get32(F + 124), 0x01000000u + (uint32_t)r.dx);
            EXPECT_EQ(f.get32(F + 136), (uint32_t)r.vx_after);
            EXPECT_EQ(f.get8(F + 272), r.posture < 0 ? 7u : (uint32_t)r.posture);
            EXPECT_EQ(call_addrs(f), r.tail ? std::vector<uint32_t>{r.tail} : std::vector<uint32_t>{});
        }
}

TEST(TvsKindsB71e0, CommandRoutineStepsSlots8And9) {
    for (const kind *k : KINDS) {
        SCOPED_TRACE(k->name);
        guest_fixture f(&tvs_module);
        stub_on_fighter(f, {SEQUENCES, MATCHER});
        f.c.r[4] = F;
        f.run(k->command);
        // This has to be an ASSERT: the checks after it index calls[1] and calls[2], which would
        // read past the end if fewer calls had been recorded.
        ASSERT_EQ(call_addrs(f), (std::vector<uint32_t>{SEQUENCES, MATCHER, MATCHER}));
        EXPECT_EQ(f.calls[1].r[5], 0x060D7D8Au);
        // R6 is the slot number, and the flag for slot n lies at +290 + 4n. Slots 8 and 9 are thus
        // +322 and +326, the bytes the sequence-move chooser consumes, and slots 2 to 4 are +298,
        // +302 and +306, used by the ground-attack chooser.
        EXPECT_EQ(f.calls[1].r[6], 8u);
        EXPECT_EQ(f.calls[2].r[5], 0x060D7DAEu);
        EXPECT_EQ(f.calls[2].r[6], 9u);
    }
}

// The ground-movement choosers: 060B71E0's full list against 060B8210's without the 0x0002 rule and
// with the walk from action 1 too.
TEST(TvsKindsB71e0, GroundMovement) {
    // Every start that the rows expect. A chooser must reach at most one of them in a pass, since
    // the recorded list is compared with a single entry or with none.
    const std::vector<uint32_t> starts = {0x0606D72C, 0x0606C294, 0x0606C2F0, 0x0606C34C,
                                          0x0606C01E, 0x0606BF7C, 0x0606BFC4, 0x0606BF2C,
                                          0x0606BF54, 0x0606BFEC, STAND};
    struct row {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        // The expected start for each kind, 0 for none.
        uint32_t start_71e0, start_8210;
        uint8_t facing_after;
    };
    // In the held word 0x0010 is up, 0x0020 down, 0x0080 the direction of facing 0 and 0x0040 that
    // of facing 1. Holding the direction opposite to the facing turns, so facing 1 with 0x0080
    // ends at facing 0, and holding the matching one walks. Held 0x2012 shows the priority: the
    // depth bit 0x2000 beats both up and 0x0002. With 0x0012, 060B71E0 takes its 0x0002 start
    // while 060B8210 falls through to the plain jump.
    const row rows[] = {
        {"depth line first", 16, 0, 0, 0x2012, 0x0606D72C, 0x0606D72C, 0},
        {"0x0002 with up", 16, 0, 0, 0x0012, 0x0606C2F0, 0x0606C01E, 0},
        {"0x0002 with down", 16, 0, 0, 0x0022, 0x0606C34C, 0x0606BF2C, 0},
        {"0x0002 alone", 16, 0, 0, 0x0002, 0x0606C294, 0, 0},
        {"no jump in action 25", 25, 0, 0, 0x0010, 0, 0, 0},
        {"standing turn", 16, 1, 0, 0x0080, 0x0606BF7C, 0x0606BF7C, 0},
        {"crouching turn", 18, 0, 1, 0x0060, 0x0606BFC4, 0x0606BFC4, 1},
        {"no crouching turn in action 19, stays down", 19, 0, 1, 0x0060, 0, 0, 0},
        {"crouch", 16, 0, 0, 0x0020, 0x0606BF2C, 0x0606BF2C, 0},
        {"stand up", 18, 0, 1, 0x0000, 0x0606BF54, 0x0606BF54, 0},
        {"walk from 16", 16, 0, 0, 0x0080, 0x0606BFEC, 0x0606BFEC, 0},
        {"walk from 1", 1, 1, 0, 0x0040, 0, 0x0606BFEC, 1},
        {"facing 2 neither turns nor walks", 16, 2, 0, 0x0040, 0, 0, 2},
        {"walking with nothing held stands", 22, 0, 0, 0x0000, STAND, STAND, 0},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            guest_fixture f(&tvs_module);
            for (uint32_t a : starts) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
            f.put8(F + 86, r.action);
            f.put8(F + 187, r.facing);
            f.put8(F + 272, r.posture);
            f.put16(F + 418, r.held);
            f.c.r[4] = F;
            f.run(k->ground_move);
            const uint32_t want = k == &K71E0 ? r.start_71e0 : r.start_8210;
            EXPECT_EQ(call_addrs(f), want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
            // The chooser itself flips the facing before it starts a turn, as the turn routines
            // are stubbed here and change nothing.
            EXPECT_EQ(f.get8(F + 187), r.facing_after);
        }
}

// The ground-attack choosers: the slot pairs pick the facing (slot 2 wins), the actions that hide the
// slots, the pad table (0x0001 before 0x0004), the forward 0x0004's box request, down with another
// direction, and done flags kept when nothing starts.
TEST(TvsKindsB71e0, GroundAttacks) {
    // Codes for starters whose address depends on the kind. They are negative so that they can
    // share one int with the real addresses, which are positive, and code -n selects entry n - 1
    // of the own array below.
    enum { DASH = -1, HOP = -2, CROUCH4 = -3, LOW1 = -4, LOW4 = -5 };
    struct row {
        const char *name;
        // Done flags of slots 2, 3 and 4, written to +298, +302 and +306.
        uint8_t action, d2, d3, d4;
        uint16_t held, pressed;
        int start;   // a common starter's address, or one of the kind's own above; 0: none
        int facing;  // -1: kept (5)
        uint8_t d2_after, d3_after, d4_after;
    };
    // A slot that starts a move clears its own flag and no other: with slots 2 and 3 both set,
    // slot 3 is still 1 afterwards. A hidden slot is passed over without being cleared, so action
    // 23 lets slot 4 start the back hop, and action 24 falls through to the pad table, where
    // 0x0004 starts the plain attack and slot 4 remains 1.
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins", 16, 1, 1, 0, 0, 0, DASH, 0, 0, 1, 0},
        {"slot 3 faces 1", 16, 0, 1, 1, 0, 0, DASH, 1, 0, 0, 1},
        {"action 23 hides slots 2 and 3", 23, 1, 1, 1, 0, 0, HOP, -1, 1, 1, 0},
        {"action 24 hides slot 4", 24, 0, 0, 1, 0, 0x0004, 0x0606C3DC, -1, 0, 0, 1},
        {"no direction, 0x0001", 16, 0, 0, 0, 0, 0x0001, 0x0606C440, -1, 0, 0, 0},
        {"forward, both buttons: 0x0001", 16, 0, 0, 0, 0x0040, 0x0005, 0x0606C472, -1, 0, 0, 0},
        {"forward 0x0004 with the box", 16, 0, 0, 0, 0x0080, 0x0004, 0x0606C40E, -1, 0, 0, 0},
        {"down 0x0001", 16, 0, 0, 0, 0x0020, 0x0001, 0x0606C528, -1, 0, 0, 0},
        {"down 0x0004", 16, 0, 0, 0, 0x0020, 0x0004, CROUCH4, -1, 0, 0, 0},
        {"down-forward 0x0001", 16, 0, 0, 0, 0x00A0, 0x0001, LOW1, -1, 0, 0, 0},
        {"down-back 0x0004", 16, 0, 0, 0, 0x0060, 0x0004, LOW4, -1, 0, 0, 0},
        {"up-forward: nothing", 16, 0, 0, 0, 0x0090, 0x0005, 0, -1, 0, 0, 0},
        {"no button: flags kept", 23, 1, 1, 0, 0x0080, 0x0002, 0, -1, 1, 1, 0},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            // Must follow the order of the enum: the starters of actions 23, 24, 168, 171 and 169.
            // For example LOW4 is -5, giving own[4], which is starters[6].
            const uint32_t own[] = {k->starters[0], k->starters[1], k->starters[4], k->starters[5],
                                    k->starters[6]};
            guest_fixture f(&tvs_module);
            for (uint32_t a : own)
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[4] = 0;
                });
            stub_on_fighter(f, {0x0606C3DC, 0x0606C40E, 0x0606C440, 0x0606C472, 0x0606C528});
            f.stub(BOX, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], BOX_REQUEST);
            });
            // Painted wider than the request: bytes 4 to 23 are written, so bytes 0 to 3 and 24 to
            // 27 act as guards on both sides.
            f.fill(BOX_REQUEST, BOX_REQUEST + 28, 0xA5);
            f.put8(F + 86, r.action);
            // No chooser writes 5, so it marks a facing that was left alone. It is neither 0 nor
            // 1, and the forward rows expect the same kind of attack for 0x0040 and 0x0080 with
            // it.
            f.put8(F + 187, 5);
            f.put8(F + 298, r.d2);
            f.put8(F + 302, r.d3);
            f.put8(F + 306, r.d4);
            f.put16(F + 418, r.held);
            f.put16(F + 420, r.pressed);
            f.c.r[4] = F;
            f.run(k->ground_attack);
            std::vector<uint32_t> want;
            if (r.start > 0) want.push_back((uint32_t)r.start);
            if (r.start < 0) want.push_back(own[-r.start - 1]);
            if (r.start == 0x0606C40E) want.push_back(BOX);
            EXPECT_EQ(call_addrs(f), want);
            // Just the low byte is the result, matching the dispatcher, which ignores the upper
            // bits of what this chooser returns.
            EXPECT_EQ(f.c.r[0] & 0xFF, r.start ? 1u : 0u);
            EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
            EXPECT_EQ(f.get8(F + 298), r.d2_after);
            EXPECT_EQ(f.get8(F + 302), r.d3_after);
            EXPECT_EQ(f.get8(F + 306), r.d4_after);
            if (r.start == 0x0606C40E) {
                EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
                EXPECT_EQ(f.get8(BOX_REQUEST + 5), 26u);
                // Nine signed words from +6 on, ending at +24; -30 is stored as 0xFFE2.
                const int16_t words[] = {8, -30, 0, 32, 4, 8, 0, 0, 0};
                for (uint32_t i = 0; i < 9; ++i)
                    EXPECT_EQ(f.get16(BOX_REQUEST + 6 + 2 * i), (uint16_t)words[i]) << i;
                // The facing and the slot flags keep their values in this row, so the request is
                // the sole memory that may change.
                f.expect_ram_only({{BOX_REQUEST + 4, BOX_REQUEST + 24}});
            }
        }
}

// Both choosers share one table because both report a start in the low byte of R0 and differ here
// in their inputs alone: the pad words for the air attacks, slots 8 and 9 for the sequence moves.
TEST(TvsKindsB71e0, AirAttacksAndSequenceMoves) {
    struct row {
        const char *name;
        bool sequence;  // the sequence-move chooser, else the air-attack chooser
        uint16_t held, pressed;
        uint8_t d8, d9;
        uint32_t start;  // 1: the kind's 216 starter
        int facing;
        uint8_t d8_after, d9_after;
    };
    // In the air 0x0001 wins when both buttons are pressed, as on the ground, and of the
    // directions only down matters: 0x0060 counts as down and 0x0080 as neutral. A slot counts as
    // done at exactly 1, so a 2 in slot 8 starts nothing and stays 2. When both slots are done,
    // slot 8 is consumed and slot 9 stays set.
    const row rows[] = {
        {"air: down 0x0001, 179", false, 0x0020, 0x0005, 0, 0, 0x0606C5F2, -1, 0, 0},
        {"air: down 0x0004, 177", false, 0x0060, 0x0004, 0, 0, 0x0606C5AE, -1, 0, 0},
        {"air: 0x0001, 178", false, 0x0080, 0x0001, 0, 0, 0x0606C5D0, -1, 0, 0},
        {"air: 0x0004, 176", false, 0x0000, 0x0004, 0, 0, 0x0606C58C, -1, 0, 0},
        {"air: no button", false, 0x0020, 0x0002, 0, 0, 0, -1, 0, 0},
        {"slots 8 and 9: slot 8 faces 0", true, 0, 0, 1, 1, 1, 0, 0, 1},
        {"slot 9 faces 1", true, 0, 0, 0, 1, 1, 1, 0, 0},
        {"no slot done", true, 0, 0, 2, 0, 0, -1, 2, 0},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            guest_fixture f(&tvs_module);
            stub_on_fighter(f, {0x0606C5F2, 0x0606C5AE, 0x0606C5D0, 0x0606C58C, k->starters[7]});
            f.put8(F + 187, 5);
            f.put16(F + 418, r.held);
            f.put16(F + 420, r.pressed);
            f.put8(F + 322, r.d8);
            f.put8(F + 326, r.d9);
            f.c.r[4] = F;
            f.run(r.sequence ? k->sequence : k->air);
            const uint32_t want = r.start == 1 ? k->starters[7] : r.start;
            EXPECT_EQ(call_addrs(f), want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
            EXPECT_EQ(f.c.r[0] & 0xFF, want ? 1u : 0u);
            EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
            EXPECT_EQ(f.get8(F + 322), r.d8_after);
            EXPECT_EQ(f.get8(F + 326), r.d9_after);
        }
}

// The input dispatchers: nothing while a reaction is pending; the idle draw only while walking and the
// kernel's event byte is 0 (060B71E0 masks 0x7FF, 060B8210 0x3FF); the choosers in the order of the bits
// 0x01, 0x04, 0x02, 0x08 with +273 read afresh before each test, stopping after the sequence or ground
// attack chooser whose low byte is not 0; bit 0x10 and the high bits select nothing.
TEST(TvsKindsB71e0, InputDispatcher) {
    // Indexes into the addr array below, whose entry 0 is filler so that the codes can begin at 1.
    enum { GM = 1, SEQ = 2, GA = 3, AIR = 4, IDLE = 5 };
    struct row {
        const char *name;
        uint8_t reaction, action, event, checks;
        uint32_t draw;  // the random value (drawn only while walking)
        // R0 as returned by the stubbed sequence and ground-attack choosers.
        uint32_t r_seq, r_ga;
        uint8_t gm_sets_checks;  // written to +273 by the ground-movement chooser (0: none)
        std::vector<int> want_71e0, want_8210;
        int draws;
    };
    // The idle move starts when the masked draw is 0. For 0x400, masking with 0x7FF leaves 0x400
    // but with 0x3FF leaves 0, so 060B8210 alone idles; 0x800 gives 0 under both, and 0x401 under
    // neither. An idle start ends the pass, which is why ground movement isn't called although bit
    // 0x01 is set. Actions 22 and 23 draw, while 16 and 24 do not. A ground-attack result of 0x100
    // has a low byte of 0, so the air chooser still runs.
    const row rows[] = {
        {"a pending reaction: nothing", 3, 22, 0, 0x0F, 0, 0, 0, 0, {}, {}, 0},
        {"draw 0x400: idle only for the 1-in-1024 kind", 0, 22, 0, 0x01, 0x400, 0, 0, 0, {GM}, {IDLE}, 1},
        {"draw 0x800: idle for both", 0, 23, 0, 0x01, 0x800, 0, 0, 0, {IDLE}, {IDLE}, 1},
        {"draw 0x401: no idle", 0, 22, 0, 0x00, 0x401, 0, 0, 0, {}, {}, 1},
        {"the event byte: no draw", 0, 22, 1, 0x00, 0, 0, 0, 0, {}, {}, 0},
        {"not walking: no draw", 0, 24, 0, 0x00, 0, 0, 0, 0, {}, {}, 0},
        {"all four in order", 0, 16, 0, 0x0F, 0, 0, 0x100, 0, {GM, SEQ, GA, AIR}, {GM, SEQ, GA, AIR}, 0},
        {"a sequence move stops", 0, 16, 0, 0x0F, 0, 1, 0, 0, {GM, SEQ}, {GM, SEQ}, 0},
        {"a ground attack stops", 0, 16, 0, 0x0E, 0, 0, 1, 0, {SEQ, GA}, {SEQ, GA}, 0},
        {"+273 read afresh", 0, 16, 0, 0x07, 0, 0, 0, 0x08, {GM, AIR}, {GM, AIR}, 0},
        {"0x10 and the high bits: nothing", 0, 16, 0, 0xF0, 0, 0, 0, 0, {}, {}, 0},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            guest_fixture f(&tvs_module);
            const uint32_t addr[] = {0,      k->ground_move, k->sequence, k->ground_attack,
                                     k->air, k->starters[2]};
            f.stub(k->ground_move, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // Replaces the bits in the middle of the pass. With 0x07 at the start and 0x08
                // written here, the sequence and ground-attack choosers are skipped and the air
                // chooser runs, although its bit was clear on entry.
                if (r.gm_sets_checks) f.put8(F + 273, r.gm_sets_checks);
                c.r[0] = 1;  // ignored
                c.r[4] = 0;
            });
            f.stub(k->sequence, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r.r_seq;
                c.r[4] = 0;
            });
            f.stub(k->ground_attack, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r.r_ga;
                c.r[4] = 0;
            });
            f.stub_ret(k->air, 1);
            stub_on_fighter(f, {k->starters[2]});
            f.random_script({r.draw});
            f.put8(KERNEL_EVENT, r.event);
            f.put8(F + 275, r.reaction);
            f.put8(F + 86, r.action);
            f.put8(F + 273, r.checks);
            f.c.r[4] = F;
            f.run(k->dispatcher);
            std::vector<uint32_t> want;
            for (int i : k == &K71E0 ? r.want_71e0 : r.want_8210) want.push_back(addr[i]);
            std::vector<uint32_t> got;
            // The random routine is recorded like any other callee; it is dropped here and its
            // calls are counted by draws() instead.
            for (uint32_t a : call_addrs(f))
                if (a != k0::F_06012336) got.push_back(a);
            EXPECT_EQ(got, want);
            EXPECT_EQ(f.draws(), r.draws);
            if (r.reaction) {
                // On this early exit R0 still holds the pending reaction byte.
                EXPECT_EQ(f.c.r[0], r.reaction);
            }
        }
}

// The action runners: the kind's own handler of modes 26 to 29 at its own entries, the common motion
// step for any other mode, then the dispatcher once more when +274 is exactly 1.
TEST(TvsKindsB71e0, ActionRunner) {
    for (const kind *k : KINDS)
        for (uint8_t mode : {26, 27, 28, 29, 1, 30})
            for (uint8_t rerun : {0, 1, 2}) {
                SCOPED_TRACE(std::string(k->name) + " mode " + std::to_string(mode) + " rerun " +
                             std::to_string(rerun));
                guest_fixture f(&tvs_module);
                stub_on_fighter(
                    f, {k->modes[0], k->modes[1], k->modes[2], k->modes[3], MOTION_STEP, k->dispatcher});
                f.put8(F + 263, mode);
                f.put8(F + 274, rerun);
                f.c.r[4] = F;
                f.run(k->runner);
                // Modes 1 and 30 lie outside the kind's own range, 30 being the first value above
                // it, and must fall back to the common step.
                std::vector<uint32_t> want = {mode >= 26 && mode <= 29 ? k->modes[mode - 26] : MOTION_STEP};
                if (rerun == 1) want.push_back(k->dispatcher);
                EXPECT_EQ(call_addrs(f), want);
                // The flag is used up by the rerun: 1 becomes 0, whereas 2 neither triggers a
                // rerun nor is cleared.
                EXPECT_EQ(f.get8(F + 274), rerun == 1 ? 0u : rerun);
            }
}

// 060B8210's runner makes the action-12 effect on the one sub-step of frame 0 with the timer at 1: a
// 212-byte task with the effect handler at the actor's position, colour 0x1850, scale 2.0, facing 0,
// display order one below the actor's, +180 = 64; every other byte of the run as the resets leave it.
TEST(TvsKindsB71e0, Action12Effect) {
    // The run handed out for the effect, placed well past the fighter record so that writes to one
    // can't be mistaken for writes to the other.
    constexpr uint32_t T = GT_SCRATCH + 0x800;
    struct row {
        const char *name;
        uint8_t action, frame;
        int16_t timer;
        bool free_run, made;
    };
    // Each failing row changes one condition of the first: action 12, frame 0 and a timer of
    // exactly 1 must hold together, so the effect is made once rather than on every step of the
    // frame.
    const row rows[] = {
        {"frame 0, timer 1", 12, 0, 1, true, true}, {"no free run", 12, 0, 1, false, false},
        {"timer 0", 12, 0, 0, true, false},         {"timer 2", 12, 0, 2, true, false},
        {"frame 1", 12, 1, 1, true, false},         {"action 13", 13, 0, 1, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_on_fighter(f, {MOTION_STEP});
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            // Just the low half of R4 is compared, so the caller is free to leave anything in the
            // upper half.
            EXPECT_EQ(c.r[4] & 0xFFFF, 212u);
            c.r[0] = 2;
        });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            // The 2 returned by the previous call for 212 bytes must be passed on here.
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], 0x060791D6u);
            // With 0 there is no task to fill in: the runner must skip the resets and all the
            // field writes but still carry on to the motion step.
            c.r[0] = r.free_run ? T : 0;
        });
        const uint32_t resets[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C};
        const uint32_t at[] = {T, T + 76, T + 100, T + 120};
        // i is captured by value because each stub runs long after the loop has ended; the arrays
        // are captured by reference and outlive the run. The resets take the task itself and the
        // addresses 76, 100 and 120 bytes into it.
        for (int i = 0; i < 4; ++i) f.stub(resets[i], [&, i](sh2_ctx &c) { EXPECT_EQ(c.r[4], at[i]); });
        f.fill(T, T + 256, 0xA5);
        f.put8(F + 86, r.action);
        f.put8(F + 87, r.frame);
        f.put16(F + 84, (uint16_t)r.timer);
        f.put32(F + 124, 0x00640000);
        f.put32(F + 128, 0x00500000);
        f.put32(F + 132, 0x00200000);
        f.put16(F + 174, 0);
        f.put8(F + 263, 1);
        f.c.r[4] = F;
        f.run(K8210.runner);
        // Built in the order the runner must work: the two kernel calls when the conditions hold,
        // even if no run is free, then the four resets for a task that was made, and the motion
        // step last in each case.
        std::vector<uint32_t> want;
        if (r.action == 12 && r.frame == 0 && r.timer == 1) want = {k0::F_060094F4, k0::F_06009478};
        if (r.made) want.insert(want.end(), std::begin(resets), std::end(resets));
        want.push_back(MOTION_STEP);
        EXPECT_EQ(call_addrs(f), want);
        if (!r.made) {
            // Nothing at all may change, neither the fighter nor the painted run.
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(f.get32(T + 124), 0x00640000u);
        EXPECT_EQ(f.get32(T + 128), 0x00500000u);
        EXPECT_EQ(f.get32(T + 132), 0x00200000u);
        EXPECT_EQ(f.get16(T + 160), 0x1850u);
        EXPECT_EQ(f.get16(T + 164), 0x0200u);
        EXPECT_EQ(f.get8(T + 187), 0u);
        // The actor's display order was set to 0, so one below it wraps to 0xFFFF in the 16-bit
        // field.
        EXPECT_EQ(f.get16(T + 174), 0xFFFFu);
        EXPECT_EQ(f.get16(T + 180), 64u);
        // The resets are stubbed, so any other byte of the run must still be 0xA5; a write outside
        // these ranges would be one the effect code makes itself.
        f.expect_ram_only({{T + 124, T + 136},
                           {T + 160, T + 162},
                           {T + 164, T + 166},
                           {T + 174, T + 176},
                           {T + 180, T + 182},
                           {T + 187, T + 188}});
    }
}

// The reaction steps: the recovery (action 192) in actions 96 to 98 with the x acceleration negative
// and 0x0004 newly pressed; reaction 184 to the kind's own 184 starter, any other to the common
// dispatch; 060B8210 holds +250 and +252 at 9999 first.
TEST(TvsKindsB71e0, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        // recover and own are independent: a recovery does not end the step, so the reaction is
        // dispatched after it either way.
        bool recover, own;
    };
    // The recovery needs all three conditions: the bounds 96 and 98 are included while 95 and 99
    // fail, an acceleration of 0 is not negative, and 0x0005 passes because it contains 0x0004.
    // Reaction 0 is not filtered out here; it goes to the common dispatch like 185.
    const row rows[] = {
        {"recovery in action 96", 96, 0, -1, 0x0004, true, false},
        {"recovery in action 98, then 184", 98, 184, -0x10000, 0x0005, true, true},
        {"action 95", 95, 0, -1, 0x0004, false, false},
        {"action 99", 99, 0, -1, 0x0004, false, false},
        {"acceleration 0", 97, 0, 0, 0x0004, false, false},
        {"0x0001 only", 97, 0, -1, 0x0001, false, false},
        {"reaction 184", 16, 184, 0, 0, false, true},
        {"reaction 185", 16, 185, 0, 0, false, false},
    };
    for (const kind *k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            guest_fixture f(&tvs_module);
            f.stub(RECOVER, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                if (k->pins) {
                    // Checked from inside the call, since the values after the run could not show
                    // that +250 was already held at 9999 before the recovery began.
                    EXPECT_EQ(f.get16(F + 250), 9999u);
                }
            });
            stub_on_fighter(f, {k->starters[3], REACTIONS});
            // Two different small values, so that 060B71E0 must keep both and an exchange of the
            // two words would be noticed.
            f.put16(F + 250, 5);
            f.put16(F + 252, 6);
            f.put8(F + 86, r.action);
            f.put8(F + 275, r.reaction);
            f.put32(F + 148, (uint32_t)r.ax);
            f.put16(F + 420, r.pressed);
            f.c.r[4] = F;
            f.run(k->reaction);
            std::vector<uint32_t> want;
            if (r.recover) want.push_back(RECOVER);
            want.push_back(r.own ? k->starters[3] : REACTIONS);
            EXPECT_EQ(call_addrs(f), want);
            EXPECT_EQ(f.get16(F + 250), k->pins ? 9999u : 5u);
            EXPECT_EQ(f.get16(F + 252), k->pins ? 9999u : 6u);
        }
}

}  // namespace
