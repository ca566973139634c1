// The fighters' control tasks held from VS.BIN's kinds under the module's map, entered inside their
// frames: fighter A's at its fighter test (R0 the task state, R2 the bound) and at the switch on the state
// in R0; fighter B's at the new countdown's store (R0 the random number, R2 the mask) and its attack
// decision's entries inside its frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// C is the control task's record and F the fighter it steers. SAVED_PR is the return address put
// into the hand-built frame, so a call that carries it was made after the frame had been popped.
constexpr uint32_t C = 0x060C6800u, F = 0x060C2000u, SAVED_PR = 0x0606F000u;

// Each row starts in the middle of the routine, so the test builds what the skipped part would
// have left: the pushed registers, the constants in R8 to R12 and the value in R0. R0 and the
// words in memory disagree in some rows, to show which one the code reads.
TEST(St271FighterAControl, EntriesInsideTheFrame) {
    const struct {
        const char *name;
        uint32_t entry, r0;
        uint16_t state, fighter_state;
        // `held_after` is 0 for the entries at the fighter test, which still clear the held word,
        // and 0x1234 for those at the switch, which start past the clearing.
        uint16_t state_after, held_after;
        bool freed;
    } rows[] = {
        {"the test, R0 = 2: the task ends and frees itself", st271::F_060A175C, 2, 16, 1, 49, 0, true},
        {"the test, R0 = 1: the ground state runs", st271::F_060A175C, 1, 16, 1, 16, 0, false},
        {"the test reads R0, not the fighter's word", st271::F_060A175C, 1, 16, 2, 16, 0, false},
        {"the switch on R0 = 49 frees whatever the word says", st271::F_060A1796, 49, 16, 1, 16, 0x1234,
         true},
        {"the switch on R0 = 0 starts the fighter standing", st271::F_060A1796, 0, 17, 1, 16, 0x1234, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(C, C + 64, 0);
        f.fill(F, F + 448, 0);
        f.put16(C + ctl::STATE, w.state);
        f.put32(C + ctl::ACTOR, F);
        f.put16(F + act::RUN, 4);
        f.put16(F + act::STATE, w.fighter_state);
        f.put16(F + act::HELD, 0x1234);
        // Height equal to floor puts the fighter on the ground, so the ground state has no cause
        // to move on to 17.
        f.put32(F + act::HEIGHT, 0x00800000u);
        f.put32(F + act::FLOOR, 0x00800000u);
        for (uint32_t a : {k0::F_06012336, k0::F_060093FA, game::F_0606C5F0, game::F_0606C612})
            f.stub_ret(a, 0);
        for (uint32_t a : {0x0606C70Eu, 0x0606CBF8u, 0x0606EA28u, 0x0606ECF2u}) f.stub_ret(a, 0);
        // Taken before the pushes: R15 must be back at this value once the frame is popped.
        const uint32_t sp = f.c.r[15];
        // Pushed in the order of the routine's own entry, R14 first and PR last, so PR is popped
        // first. The last two digits of each value name its register, which makes a register
        // restored from the wrong slot easy to spot.
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                           0x88880008u, SAVED_PR})
            f.push_arg(v);
        // PR itself holds a wrong address, so the routine can get back only through the one in the
        // frame.
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[3] = 48;
        f.c.r[13] = C;
        f.c.r[14] = F;
        f.c.r[0] = w.r0;
        // The bound of the fighter test: R0 = 2 reaches it and ends the task, R0 = 1 stays below
        // it and goes on.
        f.c.r[2] = 2;
        f.c.r[8] = 16;
        f.c.r[9] = 1;
        // R10 and R11 hold routine addresses that the state code calls through, so they must be
        // right even for rows that enter past their loading.
        f.c.r[10] = game::F_0606C612;
        f.c.r[11] = game::F_0606C5F0;
        f.c.r[12] = 0;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "88880008");
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(F + act::HELD), w.held_after);
        const auto frees = calls_to(f, k0::F_060093FA);
        // ASSERT rather than EXPECT, because frees[0] is read below and must exist.
        ASSERT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SAVED_PR)) << "a jump with the frame popped";
        }
        // State 0 resets the fighter before giving it action 16; the other rows do not take this
        // path.
        if (w.entry == st271::F_060A1796 && w.r0 == 0) {
            const auto resets = calls_to(f, game::F_0606C5F0);
            ASSERT_EQ(resets.size(), 1u);
            EXPECT_EQ(gt_hex(resets[0].r[4]), gt_hex(F));
            EXPECT_EQ(f.get8(F + act::ACTION), 16u);
        }
    }
}

// The random number 0x1634 is already drawn at this entry. Under the mask 0x4FF it gives the
// countdown 0x0434, and under 0x0FF it gives 0x0034, so the result shows that the mask comes from
// R2.
TEST(St271FighterBControl, CountdownStoreEntry) {
    constexpr uint32_t OPP = 0x060C2400u;
    const struct {
        const char *name;
        uint32_t r2, target, opponent;
        uint16_t countdown;
    } rows[] = {
        {"no target, no opponent: the countdown only", 0x4FF, 0, 0, 0x0434},
        {"R2 is the mask", 0x0FF, 0, 0, 0x0034},
        {"a target and an opponent: its input, the decision, the guard", 0x4FF, OPP, OPP, 0x0434},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(C, C + 64, 0);
        f.fill(F, F + 448, 0);
        f.put16(C + ctl::STATE, 16);
        f.put32(C + ctl::ACTOR, F);
        f.put32(C + ctl::TARGET, w.target);
        f.put16(F + act::HELD, 0x1234);
        for (uint32_t a : {k0::F_06012336, 0x0606ECF2u, 0x0606C70Eu, 0x0606CBF8u, 0x060A543Cu})
            f.stub_ret(a, 0);
        // The search for an opponent returns the row's value; 0 means none was found and skips the
        // decision and the guard.
        f.stub_ret(0x0606EA28u, w.opponent);
        const uint32_t sp = f.c.r[15];
        // This frame is shorter than fighter A's: only R14, R13, R12 and PR are saved. One word
        // more or less would send the return to the wrong address.
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, SAVED_PR}) f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        // The roles are the reverse of fighter A's control: here R14 is the task's record and R13
        // the fighter.
        f.c.r[14] = C;
        f.c.r[13] = F;
        f.c.r[12] = 0;
        f.c.r[0] = 0x1634;
        f.c.r[2] = w.r2;
        f.run_raw(st271::F_060A53EE);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[12]), "CCCC0012");
        EXPECT_EQ(f.get16(C + ctl::RETARGET), w.countdown);
        EXPECT_EQ(f.get16(F + act::HELD), 0x1234u) << "the pad words not cleared again";
        EXPECT_TRUE(calls_to(f, 0x0606ECF2u).empty()) << "no new target drawn";
        EXPECT_TRUE(calls_to(f, k0::F_06012336).empty());
        // The search runs in each row. A target puts its input routine in front, and an opponent
        // adds the decision and then the guard, so the last row expects 0x0606C70E, 0x0606EA28,
        // 0x060A543C, 0x0606CBF8 in that order.
        std::vector<uint32_t> want{0x0606EA28u};
        if (w.target) want.insert(want.begin(), 0x0606C70Eu);
        if (w.opponent) want.insert(want.end(), {0x060A543Cu, 0x0606CBF8u});
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, want);
        for (const call_rec &r : f.calls) {
            // The search is left out because its R4 is not checked here; the other routines must
            // receive the task's record.
            if (r.addr != 0x0606EA28u) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(C));
            }
            if (r.addr == 0x0606CBF8u) {
                EXPECT_EQ(gt_hex(r.pr), gt_hex(SAVED_PR)) << "a jump with the frame popped";
            }
        }
        // The search's result is stored even when it is 0.
        EXPECT_EQ(gt_hex(f.get32(C + ctl::OPPONENT)), gt_hex(w.opponent));
    }
}

// Fighter B's attack decision entered inside its frame (R14 .. R8, PR, then the words |dy|, T, T | 0x20):
// R8 = 128.0, R9 = 4, R10 the turn, R11 the opponent, R12 = 1, R13 = |dx|, R14 the fighter; the
// distances' entry with R0 = 124 and R12 the absolute value.
TEST(St271FighterBControl, DecisionEntriesInsideTheFrame) {
    constexpr uint32_t OPP = 0x060C2400u;
    constexpr uint32_t TURN = 0x0606EEFEu, ABS = 0x0601BBBCu, ROLL = 0x0606EF58u;
    const struct {
        const char *name;
        uint32_t entry, dx, random;
        bool t;
        uint8_t action;
        // Heights grow downward: 0x00800000 is 128.0 and lies above a floor at 256.0, and the
        // smaller of two heights is the higher one.
        int32_t height, opp_height;  // floors at 0x01000000
        uint16_t held, pressed, changed;
        // Offsets are 290 + 4 * slot, so slot 8 is +322 and slot 12 is +338.
        uint32_t slot_flag;  // the byte set to 1, 0 = none
        int turns;
    } rows[] = {
        {"air cases: in action 221 above the floor, at most the opponent's height: 0x20", st271::F_060A55C0,
         0x00400000, 0, false, 221, 0x00800000, 0x00900000, 0x20, 0xBBBB, 0xCCCC, 0, 0},
        {"air cases: in action 221, lower than the opponent: 0x10", st271::F_060A55C0, 0x00400000, 0, false,
         221, 0x00A00000, 0x00900000, 0x10, 0xBBBB, 0xCCCC, 0, 0},
        {"air cases: both standing, nothing", st271::F_060A55C0, 0x00400000, 0, false, 0, 0x01000000,
         0x01000000, 0xAAAA, 0xBBBB, 0xCCCC, 0, 0},
        {"ground draw even, below 80.0: 0x20 and 1, then the turn", st271::F_060A5622, 0x00400000, 6, false,
         0, 0x01000000, 0x01000000, 0x20, 1, 0xCCCC, 0, 1},
        {"ground draw odd, below 64.0: the step toward and 4", st271::F_060A5622, 0x00300000, 7, false, 0,
         0x01000000, 0x01000000, 0x80, 4, 0xCCCC, 0, 1},
        {"ground draw even, 128.0 .. 256.0: slot 8 on facing 0, +422 = 4", st271::F_060A5622, 0x00E00000, 6,
         false, 0, 0x01000000, 0x01000000, 0xAAAA, 0xBBBB, 4, 290 + 4 * 8, 0},
        {"the ending on T: slot 12 (R6), +422 = 4", st271::F_060A583E, 0, 0, true, 0, 0x01000000, 0x01000000,
         0xAAAA, 0xBBBB, 4, 290 + 4 * 12, 0},
        {"the ending on no T: slot 13 (R5), +422 = 4", st271::F_060A583E, 0, 0, false, 0, 0x01000000,
         0x01000000, 0xAAAA, 0xBBBB, 4, 290 + 4 * 13, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(F, F + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        f.put32(F + act::FLOOR, 0x01000000);
        f.put32(OPP + act::FLOOR, 0x01000000);
        f.put32(F + act::HEIGHT, (uint32_t)w.height);
        f.put32(OPP + act::HEIGHT, (uint32_t)w.opp_height);
        f.put32(F + act::X, 0x00100000);
        // The opponent stands to the right, 32.0 against 16.0, but the distance the entries judge
        // is the row's dx in R13.
        f.put32(OPP + act::X, 0x00200000);
        f.put8(F + act::ACTION, w.action);
        // Three different marks, so a row that expects 0xAAAA, 0xBBBB or 0xCCCC says that this
        // word was not written.
        f.put16(F + act::HELD, 0xAAAA);
        f.put16(F + act::PRESSED, 0xBBBB);
        f.put16(F + act::CHANGED, 0xCCCC);
        // The ground draw looks at whether this number is odd: 6 takes the even branch and 7 the
        // odd one.
        f.stub_ret(k0::F_06012336, w.random);
        for (uint32_t a : {TURN, ABS, ROLL}) f.stub_ret(a, 0);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                           0x88880008u, SAVED_PR})
            f.push_arg(v);
        // Pushed in reverse, so |dy| ends up at R15, the bit toward at R15 + 4 and the bit with
        // 0x20 at R15 + 8. The routine must drop these 12 bytes before it pops PR.
        for (uint32_t v : {0x80u + 0x20u, 0x80u, 0u}) f.push_arg(v);  // |dy| = 0, T = 0x80, T | 0x20
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[8] = 0x00800000;
        f.c.r[9] = 4;
        f.c.r[10] = TURN;
        f.c.r[11] = OPP;
        f.c.r[12] = 1;
        f.c.r[13] = w.dx;
        f.c.r[14] = F;
        f.c.r[3] = k0::F_06012336;
        // The flag byte lies 2 past the pointer: F + 340 leads to +342, slot 13, and F + 336 in R6
        // to +338, slot 12.
        f.c.r[5] = F + 340;
        f.c.r[6] = F + 336;
        // The ending at F_060A583E branches on the T flag as it finds it, so T is an input like
        // the registers.
        f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "88880008");
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(SAVED_PR));
        EXPECT_EQ(f.get16(F + act::HELD), w.held);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(F + act::CHANGED), w.changed);
        // The whole range of slots is read, so a flag set in a neighbouring slot fails too. A
        // slot_flag of 0 matches none of them, since the offsets start at 322.
        for (uint32_t k = 8; k <= 14; ++k)
            EXPECT_EQ(f.get8(F + 290 + 4 * k), 290 + 4 * k == w.slot_flag ? 1u : 0u) << "slot " << k;
        EXPECT_TRUE(calls_to(f, ROLL).empty()) << "no success roll inside the frame";
        EXPECT_TRUE(calls_to(f, ABS).empty()) << "the distances not measured again";
        const auto turns = calls_to(f, TURN);
        // The count is settled before turns[0] is read.
        ASSERT_EQ((int)turns.size(), w.turns);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(F));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(OPP));
        }
    }
}

// The distances' entry: past the success roll, R0 = 124, R12 the absolute value; A.x - B.x first, then the
// heights and depths, and the tree on what the absolute value gives (here a dz above 16.0: nothing).
TEST(St271FighterBControl, DecisionDistancesEntry) {
    constexpr uint32_t OPP = 0x060C2400u;
    guest_fixture f{&st271_module};
    st271_runtime(f);
    f.fill(F, F + 448, 0);
    f.fill(OPP, OPP + 448, 0);
    f.put32(F + act::X, 0x00500000);
    f.put32(OPP + act::X, 0x00200000);
    f.put32(F + act::HEIGHT, 0x00100000);
    f.put32(F + act::DEPTH, 0x00300000);
    f.put16(F + act::HELD, 0xAAAA);
    f.stub_ret(0x0606EF58u, 1);
    f.stub_ret(0x0606EEFEu, 0);
    // A working absolute value this time, because the decision depends on what comes back.
    // Negating by 0u - x stays in unsigned arithmetic and cannot overflow.
    f.stub(0x0601BBBCu, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    const uint32_t sp = f.c.r[15];
    for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                       0x88880008u, SAVED_PR})
        f.push_arg(v);
    // Room for the three words |dy|, T and T | 0x20 is only reserved: the entry lies before the
    // code that fills them in.
    f.c.r[15] -= 12;
    f.c.pr = 0x0F0F0F0Fu;
    // R0 is the offset of X in the record, used for the first read.
    f.c.r[0] = act::X;
    f.c.r[11] = OPP;
    f.c.r[12] = 0x0601BBBCu;
    f.c.r[14] = F;
    f.run_raw(st271::F_060A5466);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[12]), "CCCC0012");
    EXPECT_EQ(gt_hex(f.c.pr), gt_hex(SAVED_PR));
    EXPECT_TRUE(calls_to(f, 0x0606EF58u).empty()) << "the roll lies before the entry";
    const auto abs = calls_to(f, 0x0601BBBCu);
    // Three measurements in a fixed order: X gives 80.0 - 32.0 = 48.0, the height 16.0 - 0 and the
    // depth 48.0 - 0.
    ASSERT_EQ(abs.size(), 3u);
    EXPECT_EQ(gt_hex(abs[0].r[4]), "00300000");
    EXPECT_EQ(gt_hex(abs[1].r[4]), "00100000");
    EXPECT_EQ(gt_hex(abs[2].r[4]), "00300000");
    EXPECT_EQ(f.get16(F + act::HELD), 0xAAAAu) << "dz 48.0: nothing written";
    EXPECT_TRUE(calls_to(f, 0x0606EEFEu).empty());
}

// Fighter A's air decision entered past its push chain (R14 .. R8, PR pushed; R14 the fighter, R13 the
// opponent, R12 = dx, R10 = dy, R9 = dz, R11 the absolute value, R8 the bit toward): each entry takes
// the registers it names, not the records.
TEST(St271FighterAControl, AirDecisionEntriesPastTheChain) {
    constexpr uint32_t OPP = 0x060C2400u, TURN = 0x0606EEFEu, ROLL = 0x0606EF58u;
    // dx, dy and dz go into R12, R10 and R9. They do not match the positions in the records, so a
    // row passes only if the code uses the registers.
    const struct {
        const char *name;
        uint32_t entry, r0, r2, r3, dx, dy, dz;
        uint8_t roll, random;
        uint16_t held, pressed, changed;
        bool command, turned;
    } rows[] = {
        {"the bit toward from R3, not the opponent's x: 352.0 .. 416.0 presses it", st271::F_060A1B34, 124, 0,
         0, 0x01800000, 0x00700000, 0x00300000, 1, 1, 0x40, 1, 0, false, true},
        {"R0 | 0x40 stored, then the vertical spacing; a failed roll keeps it", st271::F_060A1B98, 0x0003, 0,
         0, 0x00D00000, 0x00700000, 0, 0, 0, 0x43, 0, 0, false, false},
        {"R0 | 0x10 stored, then the test above 128.0 on R10", st271::F_060A1BC4, 0x0100, 0, 0, 0x00700000,
         0x00900000, 0, 0, 0, 0x130, 0, 0, false, false},
        {"R2 ORed in, then the roll and the bands", st271::F_060A1C08, 0, 0x8000, 0, 0x00700000, 0x00700000,
         0, 1, 5, 0x8001, 0, 0, false, false},
        {"the draw passed, far across and high: the command toward +x", st271::F_060A1C78, 0, 0, 0,
         0x00900000, 0x00700000, 0, 0, 0, 0x0001, 0, 0x1000, true, false},
        {"the draw passed, 96.0 .. 128.0 across: nothing", st271::F_060A1C78, 0, 0, 0, 0x00700000, 0x00700000,
         0, 0, 0, 0x0001, 0, 0, false, false},
        {"the close press", st271::F_060A1CA0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, false, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(F, F + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        // In the first row R3 = 0 lies to the left of this 16.0 and gives 0x40, whereas the
        // opponent's 32.0 lies on the other side.
        f.put32(F + act::X, 0x00100000);
        f.put32(OPP + act::X, 0x00200000);
        // An entry that ORs into the held word keeps this bit, as in 0x0001 | 0x8000 = 0x8001. One
        // that stores R0 replaces it: 0x0003 | 0x40 gives 0x43, and 0x0100 | 0x10 gives 0x110, to
        // which a dy of 144.0, above 128.0, adds 0x20 for 0x130.
        f.put16(F + act::HELD, 0x0001);
        // A roll of 0 fails and ends the decision, which leaves what has been written up to then.
        f.stub_ret(ROLL, w.roll);
        f.stub_ret(k0::F_06012336, w.random);
        f.stub_ret(TURN, 0);
        f.stub_ret(0x0601BBBCu, 0);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                           0x88880008u, SAVED_PR})
            f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[14] = F;
        f.c.r[13] = OPP;
        f.c.r[12] = w.dx;
        f.c.r[10] = w.dy;
        f.c.r[9] = w.dz;
        f.c.r[11] = 0x0601BBBCu;
        f.c.r[8] = 0x40;
        f.c.r[0] = w.r0;
        f.c.r[2] = w.r2;
        f.c.r[3] = w.r3;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "88880008");
        EXPECT_EQ(f.get16(F + act::HELD), w.held);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(F + act::CHANGED), w.changed);
        // A command slot is 4 bytes with its flag at + 2. The command toward +x belongs to slot 8,
        // and slot 9 must stay clear in each row.
        EXPECT_EQ(f.get8(F + act::COMMANDS + 4 * 8 + 2), w.command ? 1u : 0u);
        EXPECT_EQ(f.get8(F + act::COMMANDS + 4 * 9 + 2), 0u);
        EXPECT_TRUE(calls_to(f, 0x0601BBBCu).empty()) << "the distances lie before";
        // The last two entries lie behind the success roll; the others still have to make it
        // exactly once.
        const bool past_roll = w.entry == st271::F_060A1C78 || w.entry == st271::F_060A1CA0;
        EXPECT_EQ(calls_to(f, ROLL).size(), past_roll ? 0u : 1u);
        const auto turns = calls_to(f, TURN);
        ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
        if (w.turned) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(F));
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(SAVED_PR)) << "a jump with the frame popped";
        }
    }
}

// Fighter A's ground decision entered inside its frame (R14 .. R8, PR, then |dy| and |dz|): R14 the
// fighter, R13 the opponent, R12 = |dx|, R11 the turn, R9 the bit toward, R8 = 0, R10 = 1.
TEST(St271FighterAControl, GroundDecisionEntriesInsideTheFrame) {
    constexpr uint32_t OPP = 0x060C2400u, TURN = 0x0606EEFEu, ABS = 0x0601BBBCu;
    const struct {
        const char *name;
        // r0, r1 and r2 stand in for values that the skipped code would have worked out: a
        // distance or a draw in R0, the depth in R1, and a limit or the floor in R2.
        uint32_t entry, r0, r1, r2, dx;  // dx: R12, and the X apart
        int32_t opp_height;              // floors at 0x01000000
        uint16_t held, pressed;
        int abs_calls, draws, turns;
        // The routine turns the fighter from several places. The return address names the call
        // site, which tells apart branches that write the same pad words, such as 0 and 4 in the
        // middle band and in the air test.
        uint32_t turn_pr;
    } rows[] = {
        {"dx's delay slot: R0 is dx (close press), dy and dz measured", st271::F_060A19AA, 0x00300000, 0, 0,
         0x01000000, 0x01000000, 0x20, 1, 2, 1, 1, 0x060A1A2Au},
        {"the depth test on R1: 32.0 still moves", st271::F_060A19EE, 0, 0x00200000, 0x00200000, 0x00A00000,
         0x01000000, 0, 1, 0, 0, 1, 0x060A1A66u},
        {"the depth test on R1: above R2 nothing", st271::F_060A19EE, 0, 0x00200001, 0x00200000, 0x00A00000,
         0x01000000, 0xAAAA, 0xBBBB, 0, 0, 0, 0},
        {"the close press: R1 held, R10 pressed", st271::F_060A1A1E, 0, 0x1234, 0, 0x01000000, 0x01000000,
         0x1234, 1, 0, 0, 1, 0x060A1A2Au},
        {"the middle band, odd draw in R0: toward and 4", st271::F_060A1A30, 3, 0, 0, 0x01000000, 0x01000000,
         0x80, 4, 0, 0, 1, 0x060A1A4Au},
        {"the middle band, even draw in R0: 0 and 4", st271::F_060A1A30, 2, 0, 0, 0x01000000, 0x01000000, 0,
         4, 0, 0, 1, 0x060A1A4Au},
        {"the air test on R2: the opponent above it, close: 0 and 4", st271::F_060A1AA4, 120, 0, 0x01000001,
         0x00400000, 0x01000000, 0, 4, 0, 0, 1, 0x060A1AC4u},
        {"the air test on R2: the opponent at it, nothing", st271::F_060A1AA4, 120, 0, 0x01000000, 0x00400000,
         0x01000000, 0xAAAA, 0xBBBB, 0, 0, 0, 0},
        {"the far anti-air press: 0 and 1", st271::F_060A1AD4, 0, 0, 0, 0x00400000, 0x01000000, 0, 1, 0, 0, 1,
         0x060A1AE0u},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(F, F + 448, 0);
        f.fill(OPP, OPP + 448, 0);
        // Both fighters stand on a floor at 256.0. The two air-test rows differ in R2 alone:
        // 0x01000001 puts the opponent one unit above it and brings the press, 0x01000000 puts the
        // opponent level with it and brings nothing.
        f.put32(F + act::FLOOR, 0x01000000);
        f.put32(OPP + act::FLOOR, 0x01000000);
        f.put32(F + act::HEIGHT, 0x01000000);
        f.put32(OPP + act::HEIGHT, (uint32_t)w.opp_height);
        f.put32(F + act::X, 0x00100000);
        // The opponent is set dx to the right, so the record agrees with R12 and with the bit
        // toward, 0x80 in R9.
        f.put32(OPP + act::X, 0x00100000 + w.dx);
        f.put16(F + act::HELD, 0xAAAA);
        f.put16(F + act::PRESSED, 0xBBBB);
        f.stub_ret(k0::F_06012336, 1);
        for (uint32_t a : {TURN, ABS}) f.stub_ret(a, 0);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                           0x88880008u, SAVED_PR})
            f.push_arg(v);
        // |dz| is pushed first and |dy| last, so |dy| lies at R15. A reload of |dz| from the frame
        // would find the largest positive number and fail the row that still moves at 32.0.
        for (uint32_t v : {0x7FFFFFFFu, 0u}) f.push_arg(v);  // |dy| = 0, |dz| far: only R1 decides
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[0] = w.r0;
        f.c.r[1] = w.r1;
        f.c.r[2] = w.r2;
        f.c.r[3] = 0x00100000;
        f.c.r[4] = 0x00500000;
        f.c.r[8] = 0;
        f.c.r[9] = 0x80;
        f.c.r[10] = 1;
        f.c.r[11] = TURN;
        f.c.r[12] = w.dx;
        f.c.r[13] = OPP;
        f.c.r[14] = F;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "88880008");
        EXPECT_EQ(f.get16(F + act::HELD), w.held);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.pressed);
        const auto abs = calls_to(f, ABS);
        // The first row expects two measurements, not three: the one for dx is already behind the
        // entry, and its result is the row's R0.
        ASSERT_EQ(abs.size(), (size_t)w.abs_calls);
        EXPECT_EQ(calls_to(f, k0::F_06012336).size(), (size_t)w.draws);
        const auto turns = calls_to(f, TURN);
        ASSERT_EQ(turns.size(), (size_t)w.turns);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(F));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(OPP));
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(w.turn_pr));
        }
    }
}

// The pieces of the state cases entered with the switch's registers (R8 = 16, R9 = 1, R10/R11 the speed
// clear and the action reset, R12 = 0, R13 the record, R14 the fighter) inside the frame: state 1's and
// state 2's starts wait for the fighter, then reset it through R11 and R10; the guard reaction (R4 = the
// record) and the air test; the delay slot alone (R4 = the record, no call); the landing test on R0/R2.
TEST(St271FighterAControl, StatePieces) {
    // r0 and r2 matter to the landing test alone, which adds R0 to the fighter's address to read
    // the height and compares it with R2. Height 128.0 lands at R2 = 128.0, and stays in state 17
    // at R2 = 144.0.
    const struct {
        const char *name;
        uint32_t entry;
        uint16_t fighter_state;
        uint32_t height, r0, r2;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        uint8_t action_after, motion_after;
    } rows[] = {
        {"state 1 waits for the fighter", 0x060A17ECu, 0, 0x00800000u, 0, 0, {}, 1, 0xEE, 0xEE},
        {"state 1 drops the fighter in",
         0x060A17ECu,
         1,
         0x00800000u,
         0,
         0,
         {game::F_0606C5F0, game::F_0606C612},
         17,
         52,
         37},
        {"state 2 waits for the fighter", 0x060A183Cu, 0, 0x00800000u, 0, 0, {}, 2, 0xEE, 0xEE},
        {"state 2 walks it off",
         0x060A183Cu,
         1,
         0x00800000u,
         0,
         0,
         {game::F_0606C5F0, game::F_0606C612},
         18,
         101,
         1},
        {"the guard, then on the floor",
         0x060A18A0u,
         1,
         0x00800000u,
         0,
         0,
         {game::F_0606CBF8},
         16,
         0xEE,
         0xEE},
        {"the guard, then off the floor",
         0x060A18A0u,
         1,
         0x00700000u,
         0,
         0,
         {game::F_0606CBF8},
         17,
         0xEE,
         0xEE},
        {"the air test alone", 0x060A18A2u, 1, 0x00700000u, 0, 0, {}, 17, 0xEE, 0xEE},
        {"landing: at R2", 0x060A18CEu, 1, 0x00800000u, act::HEIGHT, 0x00800000u, {}, 16, 0xEE, 0xEE},
        {"landing: above R2 (the fighter's own floor not read)",
         0x060A18CEu,
         1,
         0x00800000u,
         act::HEIGHT,
         0x00900000u,
         {},
         17,
         0xEE,
         0xEE},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.fill(C, C + 64, 0);
        // The fill makes an action or motion that was not written read back as 0xEE, which is what
        // the waiting rows and the guard rows expect.
        f.fill(F, F + 448, 0xEE);
        // The state each piece is normally reached from. The entries not named here, the guard and
        // the air test, belong to state 16, which a fighter off the floor leaves for 17.
        const uint16_t state = w.entry == 0x060A17ECu   ? 1
                               : w.entry == 0x060A183Cu ? 2
                               : w.entry == 0x060A18CEu ? 17
                                                        : 16;
        f.put16(C + ctl::STATE, state);
        // A mark in the countdown: the two starts clear it, the other pieces must leave it.
        f.put16(C + ctl::RETARGET, 0x55);
        f.put32(C + ctl::ACTOR, F);
        f.put16(F + act::STATE, w.fighter_state);
        // 0x00700000 is 112.0, above the floor at 128.0, and 0x00800000 is exactly on it.
        f.put32(F + act::HEIGHT, w.height);
        f.put32(F + act::FLOOR, 0x00800000u);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606CBF8}) f.stub_ret(a, 0);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u, 0xAAAA0010u, 0x99990009u,
                           0x88880008u, SAVED_PR})
            f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        // R4 gets a meaningless 0x44, so the record can get there only through the delay slot's
        // own load.
        f.c.r[13] = C, f.c.r[14] = F, f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[4] = 0x44;
        // R11 is called before R10, so the reset of the action comes before the clearing of the
        // speeds; exchanging the two registers would reverse the expected order.
        f.c.r[8] = 16, f.c.r[9] = 1, f.c.r[10] = game::F_0606C612, f.c.r[11] = game::F_0606C5F0,
        f.c.r[12] = 0;
        f.run_raw(w.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, w.calls);
        for (const call_rec &r : f.calls) {
            // The guard reaction works on the task's record, while the two resets take the
            // fighter.
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(r.addr == game::F_0606CBF8 ? C : F));
        }
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        // The rows with two calls are the starts of states 1 and 2 once the fighter is ready; they
        // are the ones that clear the countdown.
        EXPECT_EQ(f.get16(C + ctl::RETARGET), w.calls.size() == 2 ? 0u : 0x55u);
        EXPECT_EQ(f.get8(F + act::ACTION), w.action_after);
        EXPECT_EQ(f.get8(F + act::MOTION), w.motion_after);
        // Action 52 marks the drop-in, which starts the fighter at -128.0, far above the floor.
        // Stance and carried speed must be written as 0, since the fill left them at 0xEE.
        if (w.action_after == 52) {
            EXPECT_EQ(gt_hex(f.get32(F + act::HEIGHT)), "FF800000");
            EXPECT_EQ(f.get8(F + act::CROUCH), 0u);
            EXPECT_EQ(gt_hex(f.get32(F + act::CARRY)), "00000000");
        }
        // Entering at the delay slot skips the guard's call but still runs the slot's load of R4.
        if (w.entry == 0x060A18A2u) {
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(C));
        }
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "88880008");
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(SAVED_PR));
    }
}

}  // namespace
