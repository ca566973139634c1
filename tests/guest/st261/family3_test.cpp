// Family 3's action starters and its motion modes 26 and 29 to 32: the shared cases of the held bodies, 0xA4
// lower than their model's addresses, with the tails of the flight and crouch starters at this stage's
// own addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "st261_rig.h"
#include "stage/char_c_actions_cases.h"
#include "stage/char_c_shots_cases.h"
#include "stage/char_c_straight_shot_cases.h"

namespace {

// The cast wraps -0xA4 to 0xFFFFFF5C. Adding that to a 32-bit address wraps again and lands 0xA4
// lower, so one unsigned field can carry a shift in either direction.
constexpr stage_held_at FAMILY3{&st261_module, (uint32_t)-0xA4};

TEST(St261Family3, StartersByTheirRows) {
    stage_char_c_actions_cases::starters_by_their_rows(FAMILY3);
}
TEST(St261Family3, StarterInnerEntries) {
    stage_char_c_actions_cases::starter_inner_entries(FAMILY3);
}
TEST(St261Family3, RiseAndSwoop) {
    stage_char_c_actions_cases::rise_and_swoop(FAMILY3);
}
TEST(St261Family3, SwoopInnerEntries) {
    stage_char_c_actions_cases::swoop_inner_entries(FAMILY3);
}
TEST(St261Family3, StraightShot) {
    stage_char_c_straight_shot_cases::spawns_once_then_stands(FAMILY3);
}
TEST(St261Family3, StraightShotInnerEntries) {
    // An ASSERT that fails inside the first helper returns from that helper alone, so the second
    // one still runs and reports its own failures.
    stage_char_c_straight_shot_cases::inner_entries(FAMILY3);
    stage_char_c_straight_shot_cases::ended_past_the_pushes(FAMILY3);
}
TEST(St261Family3, RandomAngleShot) {
    stage_char_c_shots_cases::random_angle_shot(FAMILY3);
}
TEST(St261Family3, RandomAngleShotInnerEntries) {
    stage_char_c_shots_cases::random_angle_shot_inner_entries(FAMILY3);
}
// 0609B80E, the random-angle shot's effect description from its scale (R0 = 164, R2 = 16, R4 = the
// description, R12 = 0, the frame and the locals on the stack): the description's second half as the
// head writes it, no call but the effect object's, the frame popped.
TEST(St261Family3, RandomAngleShotDescriptionFromItsScale) {
    using namespace stage_char_c_shots_cases;
    shots_fixture t(FAMILY3, SHOT, {-4096});
    // SP is noted before the frame is built. The routine must come back to this value, which shows
    // that the two locals, MACL, PR and the three registers were all popped.
    const uint32_t sp = t.f.c.r[15];
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, SH2_SENTINEL_PR, 0x4D4D4D4Du}) t.f.push_arg(v);
    // The locals keep a 16-bit value in the upper half of a long. 0xF000 is -4096, the same value
    // the fixture is given.
    t.f.push_arg(0xF000u << 16), t.f.push_arg(0x2000u << 16);
    for (const field &w : SHOT29) put(t.f, SHOT, w);
    // The first nine fields are written here because the head would have stored them before this
    // point. The comparison after the run covers the whole description, so it checks that the code
    // adds the rest and leaves these nine alone.
    for (unsigned k = 0; k < 9; ++k) put(t.f, D, DESC29[k]);
    t.f.c.r[0] = 164, t.f.c.r[2] = 16, t.f.c.r[4] = D, t.f.c.r[12] = 0, t.f.c.r[13] = A, t.f.c.r[14] = SHOT;
    EXPECT_EQ(t.f.run_raw(0x0609B80E), SH2_SENTINEL_PR);
    expect_fields(t.f, D, DESC29);
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(t.last()), gt_hex(game::F_06077FFC));
    EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(D));
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(t.f.c.r[12]), "0C0C0C0C");
    // MACL was pushed last, so it lies below the two locals and must be restored although it is
    // not a general register.
    EXPECT_EQ(gt_hex(t.f.c.macl), "4D4D4D4D");
}
TEST(St261Family3, SweepingShots) {
    stage_char_c_shots_cases::sweeping_shots(FAMILY3);
}
TEST(St261Family3, SweepingShotsInnerEntries) {
    stage_char_c_shots_cases::sweeping_shots_inner_entries(FAMILY3);
}

// 0609B480, the crouch starter's tail one instruction before 0609B482: R0 becomes the X speed's offset
// whatever it held, so R3 lands in the X speed; PR and R14 popped.
TEST(St261Family3, CrouchTailSetsItsOffset) {
    constexpr uint32_t A = 0x060C1000u;
    guest_fixture f(&st261_module);
    f.fill(A, A + 440, 0);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.push_arg(0xA5A5000Eu);
    f.push_arg(pr);
    // R0 enters with the offset of CARRY on purpose. If the tail used R0 as it found it, the speed
    // 1.5 (0x00018000) would land in CARRY and X would stay 0.
    f.c.r[14] = A, f.c.r[0] = act::CARRY, f.c.r[3] = 0x00018000u;
    // PR is spoiled after the real return address was pushed, so the routine can get back only by
    // popping it from the stack.
    f.c.pr = 0x0D0D0D0Du;
    f.run_raw(0x0609B480);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00018000");
    EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00000000");
    EXPECT_EQ(f.c.r[0], (uint32_t)act::VX);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
}

// 0609C058, inside the movement check: the guard's tail pops R14 and starts action 44 by a jump when R7
// (the held down bit) is set, else action 40.
TEST(St261Family3, GuardTailByR7) {
    // 0x20 is the down bit alone and 0 its absence, so the two passes take the two ways out of the
    // same tail.
    for (const uint32_t r7 : {0x20u, 0u}) {
        SCOPED_TRACE(r7);
        guest_fixture f(&st261_module);
        for (uint32_t a : {game::F_0606AE7C, game::F_0606ADC4}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        // Only R14 is on the stack, with no PR beside it: the tail leaves by a jump, and the
        // started action returns straight to the caller.
        f.push_arg(0xA5A5000Eu);
        f.c.r[7] = r7, f.c.r[4] = 0x060C1000u, f.c.r[14] = 0;
        f.run_raw(0x0609C058);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r7 ? game::F_0606AE7C : game::F_0606ADC4));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), "060C1000");
    }
}

// The roots under the second map reach the stage's own routines: the check step's checks in the order
// 0x01, 0x04, 0x10, 0x02, 0x08 (a started move ends it), the motion step's modes 26 to 32 and the re-run.
TEST(St261Family3, RootsReachTheStage) {
    // Stage addresses of the roots. CHECKS is both an entry and the target of the re-run, so it is
    // stubbed whenever another root is run.
    constexpr uint32_t A = 0x060C1000u, CHECKS = 0x0609C4B4u, MOTION = 0x0609C51Au, RECOGNISERS = 0x0609BFF8u;
    constexpr uint32_t MOVE = 0x0609C02Eu, CMD = 0x0609C3A4u, CMD2 = 0x0609C458u, GROUND = 0x0609C214u,
                       AIR = 0x0609C2FCu;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t checks, reaction, motion, rerun;
        uint32_t starts;  // the check that returns 1, 0 = none
        std::vector<uint32_t> calls;
    };
    // 0x1A is 0x10 + 0x08 + 0x02. The second command check comes first among them, and as it
    // returns 1 the ground and air checks are not asked although their bits are set. Mode 33 lies
    // past the stage's own 26 to 32 and goes to GAME.BIN's routine.
    const row rows[] = {
        {"every check", CHECKS, 0x1F, 0, 0, 0, 0, {MOVE, CMD, CMD2, GROUND, AIR}},
        {"the second command check starts a move", CHECKS, 0x1A, 0, 0, 0, CMD2, {CMD2}},
        {"a pending reaction", CHECKS, 0x1F, 5, 0, 0, 0, {}},
        {"mode 26", MOTION, 0, 0, 26, 0, 0, {0x0609B648u}},
        {"mode 27", MOTION, 0, 0, 27, 0, 0, {0x0609B670u}},
        {"mode 28", MOTION, 0, 0, 28, 0, 0, {0x0609BCDCu}},
        {"mode 29", MOTION, 0, 0, 29, 0, 0, {0x0609B692u}},
        {"mode 30", MOTION, 0, 0, 30, 0, 0, {0x0609B8B4u}},
        {"mode 31", MOTION, 0, 0, 31, 0, 0, {0x0609BAD0u}},
        {"mode 32, re-run 1", MOTION, 0, 0, 32, 1, 0, {0x0609BC30u, CHECKS}},
        {"mode 33, re-run 2", MOTION, 0, 0, 33, 2, 0, {game::F_0606943C}},
        {"the recognisers",
         RECOGNISERS,
         0,
         0,
         0,
         0,
         0,
         {game::F_0606CE6E, game::F_0606925C, game::F_0606925C, game::F_0606925C, game::F_0606925C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::MOTION, w.motion);
        f.put8(A + act::RERUN, w.rerun);
        // The return value steers the check step: 0 lets it go on to the next check, 1 ends it. At
        // most one check returns 1 in a row.
        for (uint32_t a : {MOVE, CMD, CMD2, GROUND, AIR}) f.stub_ret(a, a == w.starts ? 1u : 0u);
        for (uint32_t a : {0x0609B648u, 0x0609B670u, 0x0609BCDCu, 0x0609B692u, 0x0609B8B4u, 0x0609BAD0u,
                           0x0609BC30u, game::F_0606943C, game::F_0606CE6E, game::F_0606925C})
            f.stub(a);
        if (w.entry != CHECKS) f.stub(CHECKS);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        // A re-run flag of 1 is consumed by the motion step; 0 and 2 must be found as they were.
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
        // The first recorded call is another routine, so the four recognisers start at index 1.
        // Each gets its slot number in R6 and its own table in R5; a table paired with the wrong
        // slot would complete the wrong move.
        if (w.entry == RECOGNISERS) {
            const uint32_t slots[] = {8, 9, 10, 11},
                           tables[] = {0x06092C38u, 0x06092C50u, 0x06092E96u, 0x06092EAEu};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
                EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
            }
        }
    }
}

// The input checks at the stage's addresses: the movement check's first test that holds (the setters and
// the low step 0609B45E), the dash, attack, air and command-move checks by their completed bytes and
// buttons, and the two labels 0609C24C (the slot-3 test) and 0609C3CC (the changed word) with the
// registers stated there.
TEST(St261Family3, InputChecks) {
    constexpr uint32_t A = 0x060C1000u;
    // held, pressed and changed are the three input words, and a check may use several of them.
    // facing_after is compared in all rows, so rows that expect no turn repeat the facing they
    // start with.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed, changed;
        uint8_t action, facing, posture;
        // Pairs of offset and value. Slot n's byte is at 290 + 4 * n, so 298 is slot 2, 306 slot 4
        // and 334 slot 11. The value is 1 for a completed slot; the row with 2 shows that the
        // checks want exactly 1, not just nonzero.
        std::vector<std::pair<uint32_t, uint8_t>> flags;  // completed bytes set to 1 (offset)
        uint32_t called;                                  // 0 = nothing
        uint32_t r0;                                      // the result (checks other than the movement)
        uint8_t facing_after;
        uint32_t cleared;  // the flag cleared, 0 = none
    };
    // Rows with two candidates show which test comes first. 0x0032 is the button 0x02 with up 0x10
    // and down 0x20, and up wins with action 42. Slots 2 and 3 together serve slot 2: facing 1
    // becomes 0 and byte 302 stays set. In action 23 slot 2 is passed over, so slot 4 is served
    // and byte 298 stays. Held 0x02 in the air beats the pressed buttons 0x05.
    const row rows[] = {
        {"depth before the button", 0x0609C02E, 0x8002, 0, 0, 16, 0, 0, {}, game::F_0606C25C, 0, 0, 0},
        {"button with up: 42", 0x0609C02E, 0x0032, 0, 0, 16, 0, 0, {}, game::F_0606AE20, 0, 0, 0},
        {"button with down: 44", 0x0609C02E, 0x0022, 0, 0, 16, 0, 0, {}, game::F_0606AE7C, 0, 0, 0},
        {"facing 1 walks toward 0x40", 0x0609C02E, 0x0040, 0, 0, 16, 1, 0, {}, game::F_0606AB1C, 0, 1, 0},
        {"the low step", 0x0609C02E, 0x00A0, 0, 0, 18, 0, 1, {}, 0x0609B45Eu, 0, 0, 0},
        {"49 with down alone: 18", 0x0609C02E, 0x0020, 0, 0, 49, 0, 1, {}, game::F_0606AA36, 0, 0, 0},
        {"facing 2 never turns", 0x0609C02E, 0x00C0, 0, 0, 16, 2, 0, {}, 0, 0, 2, 0},
        {"slots 2 and 3: the dash facing 0",
         0x0609C214,
         0,
         0,
         0,
         16,
         1,
         0,
         {{298, 1}, {302, 1}},
         0x0609B362u,
         1,
         0,
         298},
        {"action 23 serves slot 4 only",
         0x0609C214,
         0,
         0,
         0,
         23,
         0,
         0,
         {{298, 1}, {306, 1}},
         0x0609B424u,
         1,
         0,
         306},
        {"direction 0xC0: no attack", 0x0609C214, 0x00C0, 0x0001, 0, 16, 0, 0, {}, 0, 0, 0, 0},
        {"one direction and both buttons: 163",
         0x0609C214,
         0x0080,
         0x0005,
         0,
         16,
         0,
         0,
         {},
         game::F_0606AFA2,
         1,
         0,
         0},
        {"guard beats the buttons in the air",
         0x0609C2FC,
         0x0002,
         0x0005,
         0,
         16,
         0,
         0,
         {},
         game::F_0606AED8,
         1,
         0,
         0},
        {"down and button 4: 177", 0x0609C2FC, 0x0020, 0x0004, 0, 16, 0, 0, {}, game::F_0606B0DE, 1, 0, 0},
        {"slot 8: the rise",
         0x0609C3A4,
         0,
         0,
         0x0001,
         16,
         0,
         0,
         {{322, 1}, {330, 1}},
         0x0609B394u,
         1,
         0,
         322},
        {"0x01 without slots falls to 0x04: nothing", 0x0609C3A4, 0, 0, 0x0001, 16, 0, 0, {}, 0, 0, 0, 0},
        {"both bits and slot 10: 222 facing 0",
         0x0609C3A4,
         0,
         0,
         0x0005,
         16,
         1,
         0,
         {{330, 1}},
         0x0609B51Cu,
         1,
         0,
         330},
        {"0x04 and slot 11: 223 facing 1",
         0x0609C3A4,
         0,
         0,
         0x0004,
         16,
         0,
         0,
         {{334, 1}},
         0x0609B552u,
         1,
         1,
         334},
        {"slot 9: the descent", 0x0609C458, 0, 0, 0, 16, 0, 0, {{326, 1}}, 0x0609B3C6u, 1, 0, 326},
        {"a flag of 2 starts nothing", 0x0609C458, 0, 0, 0, 16, 0, 0, {{322, 2}}, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.posture);
        for (const auto &[off, v] : w.flags) f.put8(A + off, v);
        // All starters are stubbed in each row, not just the expected one, so a wrong choice is
        // recorded by its address. The stubs change no facing and no completed byte, which leaves
        // those writes to the check itself.
        for (uint32_t a :
             {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
              game::F_0606AA00, game::F_0606AA36, game::F_0606AF70, game::F_0606AFA2, game::F_0606AF0C,
              game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC, 0x0609B45Eu,
              0x0609B362u,      0x0609B424u,      0x0609B394u,      0x0609B3C6u,      0x0609B51Cu,
              0x0609B552u})
            f.stub(a);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.called ? std::vector<uint32_t>{w.called} : std::vector<uint32_t>{});
        // The movement check is left out because its R0 is not a result; that is why its rows say
        // 0 even where a setter is started.
        if (w.entry != 0x0609C02E) {
            EXPECT_EQ(f.c.r[0], w.r0);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        // Just the byte of the slot that was served goes to 0. The others keep what the row wrote,
        // including the 2 that counts as not completed.
        for (const auto &[off, v] : w.flags) EXPECT_EQ(f.get8(A + off), off == w.cleared ? 0u : v) << off;
    }
    struct label_row {
        const char *name;
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint8_t>> flags;
        uint16_t changed;
        uint32_t called, cleared;
    };
    // Both rows set a slot that the head would serve first. At 0609C24C slot 2 is complete too,
    // but its test is already past, so slot 3 starts the dash and 298 stays set. At 0609C3CC slot
    // 8 with changed 0x0001 would give the rise from the head; here slot 11 is used instead.
    const label_row labels[] = {
        {"0609C24C: slot 3 only", 0x0609C24Cu, {{298, 1}, {302, 1}}, 0, 0x0609B362u, 302},
        {"0609C3CC: slot 8 is not looked at", 0x0609C3CCu, {{322, 1}, {334, 1}}, 0x0001, 0x0609B51Cu, 334},
    };
    for (const label_row &w : labels) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::CHANGED, w.changed);
        for (const auto &[off, v] : w.flags) f.put8(A + off, v);
        for (uint32_t a : {0x0609B362u, 0x0609B51Cu}) f.stub(a);
        const uint32_t pr = f.c.pr, sp = f.c.r[15];
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, pr}) f.push_arg(v);
        f.c.r[14] = A;
        if (w.entry == 0x0609C24Cu) {
            // The two routines keep their constants the other way round: 1 in R13 and 0 in R12
            // here, 1 in R12 and 0 in R13 below. The stored facing and the cleared byte come from
            // such registers, so exchanging them breaks the row.
            f.c.r[13] = 1, f.c.r[12] = 0, f.c.r[7] = 0, f.c.r[4] = 16;
        } else {
            // This routine has one local long under its saved registers, which the ground check's
            // frame lacks. Without it the pops would be one long off.
            f.c.r[15] -= 4;
            // R0 enters as the offset of the changed word, because the entry point is the load
            // that uses it.
            f.c.r[0] = act::CHANGED, f.c.r[12] = 1, f.c.r[13] = 0;
        }
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
        EXPECT_EQ(f.c.r[0], 1u);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, std::vector<uint32_t>{w.called});
        for (const auto &[off, v] : w.flags) EXPECT_EQ(f.get8(A + off), off == w.cleared ? 0u : v) << off;
    }
}

// The hover at the stage's addresses (the actor in the air): the slowing of an axis without keys, the
// key steps, the forced down key, the commands and buttons; and its labels 0609BD7C (the depth keys by
// R2 and R3) and 0609BDB4 (the slowing by the mask in R6), entered in the frame with their registers.
TEST(St261Family3, Hover) {
    constexpr uint32_t A = 0x060C1000u, HOVER = 0x0609BCDCu;
    // The speeds are 16.16 fixed point. vx and vdepth are set before the run, while the height
    // speed starts at 0 in all rows. r2 and r6 matter at the two labels alone.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed, changed;
        uint8_t event;
        uint32_t vx, vdepth;
        std::vector<std::pair<uint32_t, uint8_t>> flags;
        uint32_t r2, r6;  // at the labels
        uint32_t vx_after, vheight_after, vdepth_after;
        uint32_t called;  // 0 = none
        uint8_t facing_after;
    };
    // One step is 0x4000, or 0.25. An axis without keys moves one step against its sign: 0x14000
    // becomes 0x10000 and 0xFFFF8000 becomes 0xFFFFC000. The step is not cut off at zero, so
    // 0x1000 - 0x4000 gives 0xFFFFD000, but a speed of exactly 0 stays. A key adds its step
    // instead: -3.75 with 0x0040 held reaches -4.0 (0xFFFC0000). The event row holds up, yet the
    // height speed becomes +0x4000, which is down.
    const row rows[] = {
        {"rest stays at rest", HOVER, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, 0, 0},
        {"1.25 slows to 1.0", HOVER, 0, 0, 0, 0, 0x14000, 0, {}, 0, 0, 0x10000, 0, 0, 0, 0},
        {"-0.5 climbs to -0.25", HOVER, 0, 0, 0, 0, 0xFFFF8000u, 0, {}, 0, 0, 0xFFFFC000u, 0, 0, 0, 0},
        {"0x1000 turns negative", HOVER, 0, 0, 0, 0, 0x1000, 0, {}, 0, 0, 0xFFFFD000u, 0, 0, 0, 0},
        {"the key toward smaller X to the limit",
         HOVER,
         0x0040,
         0,
         0,
         0,
         0xFFFC4000u,
         0,
         {},
         0,
         0,
         0xFFFC0000u,
         0,
         0,
         0,
         1},
        {"the key toward larger X", HOVER, 0x0080, 0, 0, 0, 0, 0, {}, 0, 0, 0x4000, 0, 0, 0, 0},
        {"an event forces the down key", HOVER, 0x0010, 0, 0, 1, 0, 0, {}, 0, 0, 0, 0x4000, 0, 0, 0},
        {"changed 1 and slot 3: the swoop facing 1",
         HOVER,
         0,
         0,
         0x0001,
         0,
         0,
         0,
         {{302, 1}},
         0,
         0,
         0,
         0,
         0,
         0x0609B588u,
         1},
        {"pressed 4: the sweep", HOVER, 0, 0x0004, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, 0x0609B4ECu, 0},
        {"0609BD7C: the depth key from R2, the far key from memory",
         0x0609BD7Cu,
         0x0800,
         0,
         0,
         0,
         0,
         0,
         {},
         0x8000,
         0x20,
         0,
         0,
         0,
         0,
         0},
        {"0609BDB4: the slowing by R6",
         0x0609BDB4u,
         0,
         0,
         0,
         0,
         0x14000,
         0x14000,
         {},
         0,
         0xFFFF0000u,
         0x10000,
         0,
         0x10000,
         0,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        st261_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(A, A + 440, 0);
        // -16.0 in 16.16. Heights are negative upwards, so this puts the actor in the air, where a
        // zeroed record would have it at height 0.
        f.put32(A + act::HEIGHT, 0xFFF00000u);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VDEPTH, w.vdepth);
        for (const auto &[off, v] : w.flags) f.put8(A + off, v);
        // The event byte is outside the actor record and the fill does not reach it, so each row
        // writes it, 0 included.
        f.put8(k0::STORY_EVENT, w.event);
        for (uint32_t a : {0x0609B588u, 0x0609B5D0u, 0x0609B4ECu, game::F_0606ACC0}) f.stub(a);
        if (w.entry == HOVER) {
            f.c.r[4] = A;
            f.run(HOVER);
        } else {
            const uint32_t pr = f.c.pr, sp = f.c.r[15];
            for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, pr}) f.push_arg(v);
            f.c.r[15] -= 4;
            // The labels expect the step in both signs ready in registers: R4 = 0x4000 is +0.25
            // and R5 = 0xFFFFC000 is -0.25. R12 and R13 hold the constants 1 and 0.
            f.c.r[14] = A, f.c.r[4] = 0x4000, f.c.r[5] = 0xFFFFC000u, f.c.r[12] = 1, f.c.r[13] = 0;
            // At 0609BD7C one depth key arrives in R2 and is matched with the mask 0x8000 in R3,
            // while the other is read from the held word. At 0609BDB4 R6 is the mask used by the
            // slowing, and both X and depth are expected to lose a step.
            f.c.r[2] = w.r2, f.c.r[3] = 0x8000, f.c.r[6] = w.r6;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vheight_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.vdepth_after));
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_0601BBBC) got.push_back(k.addr);
        EXPECT_EQ(got, w.called ? std::vector<uint32_t>{w.called} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        // In these rows a flag is set only where its move starts, so each one must end cleared.
        for (const auto &[off, v] : w.flags) EXPECT_EQ(f.get8(A + off), 0u) << off;
    }
    {
        SCOPED_TRACE("pressed 1: the strike 216 on the actor");
        guest_fixture f(&st261_module);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        // The strike's starter is not stubbed here, just the routines it calls. Its own stores,
        // action 216 and motion 29, can therefore be read back from the actor.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put32(A + act::HEIGHT, 0xFFF00000u);
        f.put16(A + act::PRESSED, 0x0001);
        f.c.r[4] = A;
        f.run(HOVER);
        EXPECT_EQ(f.get8(A + act::ACTION), 216u);
        EXPECT_EQ(f.get8(A + act::MOTION), 29u);
        for (const call_rec &k : f.calls) {
            // The helper takes a number in R4, not an actor, so it is left out of the check that
            // all other calls receive the actor.
            if (k.addr != k0::F_0601BBBC) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
            }
        }
    }
    {
        SCOPED_TRACE("the far depth limit");
        guest_fixture f(&st261_module);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.fill(A, A + 440, 0);
        f.put32(A + act::HEIGHT, 0xFFF00000u);
        // 0x03FF0000 is 1023.0 and the speed is 4.0, so an unlimited step would pass 1024.0. The
        // depth must stop at exactly 0x04000000.
        f.put32(A + act::DEPTH, 0x03FF0000u);
        f.put32(A + act::VDEPTH, 0x00040000u);
        f.put16(A + act::HELD, 0x0800);
        f.c.r[4] = A;
        f.run(HOVER);
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), "04000000");
    }
    {
        SCOPED_TRACE("0609BD7C with R13 not 0: the slot-2 swoop still faces 0");
        guest_fixture f(&st261_module);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(0x0609B588u);
        f.fill(A, A + 440, 0);
        f.put32(A + act::HEIGHT, 0xFFF00000u);
        // Facing starts at 1 so that the expected 0 has to be written. The slot-2 swoop must set
        // it whatever the registers hold.
        f.put8(A + act::FACING, 1);
        f.put8(A + 298, 1);
        f.put16(A + act::CHANGED, 0x0001);
        const uint32_t pr = f.c.pr;
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, pr}) f.push_arg(v);
        f.c.r[15] -= 4;
        // R13 enters as 0x77 where the rows above give 0. If the facing or the cleared byte were
        // stored from R13, it would show up as 0x77.
        f.c.r[14] = A, f.c.r[4] = 0x4000, f.c.r[5] = 0xFFFFC000u, f.c.r[12] = 1, f.c.r[13] = 0x77;
        f.c.r[2] = 0, f.c.r[3] = 0x8000, f.c.r[6] = 0x20;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609BD7Cu)), gt_hex(pr));
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
        EXPECT_EQ(f.get8(A + 298), 0u);
    }
}

// The computer control at the stage's addresses: the task's states call the stage's ground and hover
// decisions and follow the fighter by its action; the state-0 label 0609C624 and the ground decision's
// tail 0609C9FE run with the registers stated; the hover decision's low gauge holds down alone.
TEST(St261Family3, ComputerControl) {
    // R is the task's record, F the fighter it controls and O the opponent. The routines find F
    // through R + 8, and R + 2 holds the task's state.
    constexpr uint32_t R = 0x060C3800u, F = 0x060C1000u, O = 0x060C1400u;
    constexpr uint32_t TASK = 0x0609C5B2u, GROUND = 0x0609C780u, HOVER = 0x0609CA7Eu;
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    // The state follows the fighter's action after the decision has run: action 53 is a hover pose
    // and moves 16 to 17, action 39 brings 17 back to 16, and action 40 leaves 17 alone. The
    // decisions are stubs that do not touch the action, so the row's value is the one the task
    // sees.
    const row rows[] = {
        {"16: the ground decision, the guard, then 17 in a hover pose",
         16,
         53,
         {game::F_0606C70E, game::F_0606EA28, GROUND, game::F_0606CBF8},
         17},
        {"17: the hover decision, action 39 back to 16", 17, 39, {game::F_0606EA28, HOVER}, 16},
        {"17: action 40 stays", 17, 40, {game::F_0606EA28, HOVER}, 17},
        {"0: the start on foot", 0, 0, {game::F_0606C5F0}, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(R, R + 32, 0);
        f.fill(F, F + 440, 0);
        f.put32(R + 8, F);
        f.put32(R + 12, O);
        f.put16(R + 24, 5);
        f.put16(R + 2, w.state);
        f.put16(F + act::STATE, 1);
        f.put16(F + act::RUN, 4);
        f.put8(F + act::ACTION, w.action);
        f.stub_ret(game::F_0606EA28, O);
        for (uint32_t a : {game::F_0606C70E, game::F_0606CBF8, game::F_0606C5F0, GROUND, HOVER}) f.stub(a);
        f.c.r[4] = R;
        f.run(TASK);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get16(R + 2), w.state_after);
        // The decisions and the guard routine take the task's record in R4, not the fighter. The
        // other calls are not held to this.
        for (const call_rec &k : f.calls) {
            if (k.addr == GROUND || k.addr == HOVER || k.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(R));
            }
        }
    }
    {
        SCOPED_TRACE("0609C624: state 0's start inside the frame");
        guest_fixture f(&st261_module);
        f.fill(R, R + 32, 0);
        f.fill(F, F + 440, 0);
        f.put16(F + act::STATE, 1);
        // Starts at 9 so that the clearing to 0 is visible. R + 8 is left at 0 here: inside the
        // frame the fighter is taken from R13.
        f.put16(R + 24, 9);
        f.stub(game::F_0606C5F0);
        const uint32_t pr = f.c.pr, sp = f.c.r[15];
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, pr}) f.push_arg(v);
        // R11 holds 16, the number that both the new state and the fighter's action end up with.
        // R12 is the 0 for the cleared field. R11 is compared after the return to show that it was
        // popped from the frame.
        f.c.r[14] = R, f.c.r[13] = F, f.c.r[12] = 0, f.c.r[11] = 16;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609C624u)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[11]), "0600E00B");
        EXPECT_EQ(f.get16(R + 2), 16u);
        EXPECT_EQ(f.get16(R + 24), 0u);
        EXPECT_EQ(f.get8(F + act::ACTION), 16u);
        EXPECT_EQ(f.get8(F + act::MOTION), 2u);
    }
    {
        SCOPED_TRACE("0609C9FE: the turn toward the opponent, then the return");
        guest_fixture f(&st261_module);
        f.stub(game::F_0606EEFE);
        const uint32_t pr = f.c.pr, sp = f.c.r[15];
        for (uint32_t v :
             {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au, 0x0600E009u, 0x0600E008u, pr})
            f.push_arg(v);
        // Two local longs lie under the eight saved ones, and the tail has to drop them before it
        // pops.
        f.c.r[15] -= 8;
        // The turn routine is called through R10, and R14 and R13 become its R4 and R5: the
        // fighter first, then the one to face. The records need no contents, since the routine is
        // a stub.
        f.c.r[14] = F, f.c.r[13] = O, f.c.r[10] = game::F_0606EEFE;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609C9FEu)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[8]), "0600E008");
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(F));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
    }
    // The two gauges stand on either side of a quarter of the maximum of 100. 24 * 4 = 96 is less
    // than 100 and counts as low; 25 * 4 = 100 is not less, so the limit itself is not low.
    for (const int gauge : {24, 25}) {
        SCOPED_TRACE(gauge == 24 ? "the hover decision, gauge 24 of 100: down alone" : "gauge 25: not low");
        guest_fixture f(&st261_module);
        st261_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, 0);
        f.fill(R, R + 32, 0);
        f.fill(F, F + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + 8, F);
        f.put32(R + 16, O);
        f.put16(F + act::GAUGE, (uint16_t)gauge);
        f.put16(F + act::GAUGE_MAX, 100);
        // 0x00900000 puts the opponent 144.0 away in X while the heights and depths stay equal at
        // 0.
        f.put32(O + act::X, 0x00900000u);
        f.c.r[4] = R;
        f.run(HOVER);
        EXPECT_EQ(f.get16(F + act::HELD), gauge == 24 ? 0x0020u : 0x0010u);  // equal heights: up
    }
}

}  // namespace
