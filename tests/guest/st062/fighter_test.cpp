// The fighter kind of the stage: the cases its rules share with the other areas' stage character, then
// the entries into the middle of its hooks and the transforming kind's starters.
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "stage/char_cases.h"

namespace {

// Runs the shared character cases against this stage's routine addresses, then tests entries that
// those cases do not reach. K is filled by position, so its addresses must stay in the order of
// stage_char's fields; the later tests also take stub addresses and expected calls from it. The
// local tests are mostly tables: a row sets fields relative to A and registers, runs one entry
// with the routines it may call stubbed, and compares the calls, fields and result. Entries past a
// routine's pushes also need the saved words on the stack, and there the tests check that R15
// comes back balanced.
const stage_char K{&st062_module, 0x0609B22C, 0x0609B478, 0x0609B4EC, 0x0609B522, 0x0609B584,
                   0x0609BAA0,    0x0609B9D4, 0x0609B2AA, 0x0609B2DC, 0x0609B308, 0x0609B334,
                   0x0609BAFE,    0x0609B5C2, 0x0609B5E4, 0x0609B96E, 0x0609B770, 0x0609B8FC,
                   0x0609B23A,    0x0609B270, 0x0609B394, 0x0609B3CC, 0x0609B404, 0x0609B442};

constexpr uint32_t A = stage_char_cases::A;
// The reaction tests store this address at A + 204, which makes it the linked actor whose points
// are the 16-bit field at offset 254.
constexpr uint32_t OTHER = stage_char_cases::OTHER;

TEST(St062Fighter, MotionStepDispatchAndExtraChecks) {
    stage_char_cases::stage_char_MotionStepDispatchAndExtraChecks(K);
}
TEST(St062Fighter, CheckRoutine) {
    stage_char_cases::stage_char_InputChecks(K);
}
TEST(St062Fighter, ReactionStep) {
    stage_char_cases::stage_char_ReactionStep(K);
}
TEST(St062Fighter, MotionModes) {
    stage_char_cases::stage_char_MotionModes(K);
}
TEST(St062Fighter, CommandRecognisers) {
    stage_char_cases::stage_char_CommandRecognisers(K);
}
TEST(St062Fighter, MovementRoutine) {
    stage_char_cases::stage_char_StarterByRule(K);
}
TEST(St062Fighter, CommandMovesAndAttacks) {
    stage_char_cases::stage_char_CommandMovesAndAttacks(K);
}
TEST(St062Fighter, Action161MakesItsBox) {
    stage_char_cases::stage_char_Action161MakesItsBox(K);
}
TEST(St062Fighter, Slot8And9AndAirAttacks) {
    stage_char_cases::stage_char_Slot8And9AndVelocityKeepingAttacks(K);
}
TEST(St062Fighter, IdleActionsAndReaction184) {
    stage_char_cases::stage_char_IdleActionsAndReaction184(K);
}

// The check routine leaves with the low byte of the last chooser's result, sign-extended.
TEST(St062Fighter, CheckRoutineResultIsTheChoosersLowByte) {
    // Only the low byte decides whether a chooser started something. 0x1FF has low byte 0xFF, so
    // it ends the routine with 0xFFFFFFFF; 0x100 has low byte 0 and counts as nothing, so with
    // flags 0x0C the air chooser runs and its 0x7F is returned. 0x280 leaves 0x80, which
    // sign-extends to 0xFFFFFF80.
    struct {
        const char *name;
        uint8_t flags;
        uint32_t special, air, want;
    } rows[] = {
        {"special chooser 0x1FF", 0x04, 0x1FF, 0, 0xFFFFFFFFu},
        {"special chooser 0x100: on to the air chooser", 0x0C, 0x100, 0x7F, 0x7Fu},
        {"air chooser 0x280", 0x08, 0, 0x280, 0xFFFFFF80u},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        stage_char_cases::kind k(&st062_module);
        k.f.stub_ret(st062::F_0609B96E, r.special);
        k.f.stub_ret(st062::F_0609B8FC, r.air);
        // A pending reaction in this byte makes the routine return before it reaches either
        // chooser, so it has to be 0 here.
        k.f.put8(A + 275, 0);
        k.f.put8(A + 86, 16);
        k.f.put8(A + 273, r.flags);
        k.run(st062::F_0609B9D4);
        EXPECT_EQ(gt_hex(k.f.c.r[0]), gt_hex(r.want));
    }
}

// Entries past the pushes: the words the caller side pushed are popped into R14 and R13 on the way out.
struct inner {
    stage_char_cases::kind k{&st062_module};
    // top is R15 just after the words are pushed, the base for the balance checks; next is the
    // address at which the run left the routine.
    uint32_t top = 0, next = 0;
    // Pushes the words the way the routine's own start would: R14 first, then R13 (with_r13), then PR.
    void pushed(bool with_r13) {
        // The saved words have distinct values, so a pop into the wrong register shows. The order
        // matters because the exit pops in reverse: PR first, then R13 if it was pushed, then R14.
        k.f.push_arg(0x14141414u);
        if (with_r13) k.f.push_arg(0x13131313u);
        k.f.push_arg(0x0609C000u);
        top = k.f.c.r[15];
    }
    void run(uint32_t entry) {
        // The skipped start of the routine would have put the character's address in R14.
        k.f.c.r[14] = A;
        next = k.f.run_raw(entry);
    }
};

TEST(St062Fighter, InnerEntries) {
    {
        SCOPED_TRACE("check routine past R14 and R13: a pending reaction returns");
        inner t;
        t.k.f.put8(A + 275, 3);
        // This entry lies before the push of PR, so the two words are pushed by hand instead of
        // with pushed(), and the exit may pop only 8 bytes.
        t.k.f.push_arg(0x14141414u);
        t.k.f.push_arg(0x13131313u);
        t.top = t.k.f.c.r[15];
        // R0 holds the offset of the reaction byte set above, as the skipped instruction would
        // have left it.
        t.k.f.c.r[0] = 275;
        t.run(st062::F_0609B9DC);
        EXPECT_TRUE(t.k.called().empty());
        EXPECT_EQ(gt_hex(t.k.f.c.r[15]), gt_hex(t.top + 8));
        EXPECT_EQ(gt_hex(t.k.f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(t.k.f.c.r[13]), "13131313");
    }
    // Three consecutive draws cover each remainder by 3: 6 gives 0 and action 32's starter, 7
    // gives 1 and action 11's, 8 gives 2 and action 64's.
    for (uint32_t draw : {6u, 7u, 8u}) {
        SCOPED_TRACE("the drawn idle case, draw " + std::to_string(draw));
        inner t;
        for (uint32_t a : {K.idle32, K.idle11, K.idle64}) t.k.f.stub(a);
        // Stands in for the remainder helper, which takes the dividend in R1 and the divisor in R0
        // and answers in R0. The draw enters in R0, so the code under test has to move it to R1
        // and load the divisor itself.
        t.k.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        t.pushed(true);
        t.k.f.c.r[0] = draw;
        t.k.f.c.r[3] = k0::F_0601B86C;
        t.run(st062::F_0609BA12);
        const uint32_t idle[] = {K.idle32, K.idle11, K.idle64};
        EXPECT_EQ(t.k.called(), (std::vector<uint32_t>{k0::F_0601B86C, idle[draw % 3]}));
        EXPECT_EQ(gt_hex(t.k.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(t.k.f.c.r[15]), gt_hex(t.top + 12));
        EXPECT_EQ(gt_hex(t.next), "0609C000");
    }
    {
        SCOPED_TRACE("the common return");
        inner t;
        t.pushed(true);
        // The upper bytes are junk on purpose: the common return must keep only the low byte,
        // 0x01, and so answer 1.
        t.k.f.c.r[0] = 0x12345601u;
        t.run(st062::F_0609BA80);
        EXPECT_EQ(t.k.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(t.k.f.c.r[13]), "13131313");
    }
    // The flag at A + 274 asks for one more run of the checks. It must be 0 afterwards in both
    // cases, and the checks run once for 1 and not at all for 0.
    for (int again : {0, 1}) {
        SCOPED_TRACE("motion step past the mode routine, re-run flag " + std::to_string(again));
        inner t;
        t.k.f.stub(K.checks);
        t.k.f.put8(A + 274, (uint32_t)again);
        // The motion step saves R14 and PR but not R13, hence the balance of 8 bytes below.
        t.pushed(false);
        t.run(st062::F_0609BADC);
        EXPECT_EQ(t.k.called().size(), (size_t)again);
        EXPECT_EQ(t.k.f.get8(A + 274), 0u);
        EXPECT_EQ(gt_hex(t.k.f.c.r[15]), gt_hex(t.top + 8));
    }
}

TEST(St062Fighter, ReactionStepInnerEntries) {
    // R0 means different things at the two entries: the action number at the first, the pad bits
    // at the second. Actions 65 and 66 take 4 points from the linked actor, 100 to 96, and 67 is
    // the first value past them. 0x00FB sets every bit of the low byte except 0x04, so it proves
    // that no other bit there starts action 192.
    struct {
        const char *name;
        uint32_t entry, r0;
        uint8_t action;
        uint16_t points_after;
        bool action_192;
    } rows[] = {
        {"action 65 lowers the linked actor's points", st062::F_0609BB1C, 65, 65, 96, false},
        {"action 66 lowers them", st062::F_0609BB1C, 66, 66, 96, false},
        {"action 67 does not", st062::F_0609BB1C, 67, 67, 100, false},
        {"pad bit 0x04: action 192", st062::F_0609BB5A, 0x0004, 97, 100, true},
        {"other pad bits: nothing", st062::F_0609BB5A, 0x00FB, 97, 100, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        inner t;
        // The starter of action 184 is stubbed though no row expects it, so a wrong turn into it
        // appears in the call list.
        for (uint32_t a : {game::F_0606B144, game::F_06069540, K.react184}) t.k.f.stub(a);
        t.k.f.put8(A + 275, 3);
        t.k.f.put8(A + 86, r.action);
        t.k.f.put32(A + 204, OTHER);
        t.k.f.put16(OTHER + 254, 100);
        t.pushed(false);
        t.k.f.c.r[0] = r.r0;
        t.run(r.entry);
        std::vector<uint32_t> want;
        if (r.action_192) want.push_back(game::F_0606B144);
        // This call ends every row, after the start of action 192 where there is one.
        want.push_back(game::F_06069540);
        EXPECT_EQ(t.k.called(), want);
        EXPECT_EQ(t.k.f.get16(OTHER + 254), r.points_after);
        EXPECT_EQ(gt_hex(t.k.f.calls.back().pr), "0609C000") << "the tail returns to the pushed PR";
    }
}

// Every starter of the two kinds: the calls (the carry first where a row asks), the fields, the tail
// call of the facing routine.
TEST(St062Fighter, ActionStarters) {
    constexpr uint32_t E = 0xEEEEEEEEu;  // unchanged (the clears are stubbed)
    // The columns from vx to height are the 32-bit fields at 136, 140, 148, 152, 212 and 128.
    // Signed values are in two's complement: 0xFFFB0000 is -0x50000. The carried field ends as 0
    // except in rows that call the carry routine and in action 24 with mode 21, which leave it
    // alone.
    struct {
        uint32_t entry;
        bool carry, faces;
        uint8_t action, mode, stance;
        uint32_t vx, vh, ax, ah, carried, height;
    } rows[] = {
        {st062::F_0609A3C6, false, false, 71, 26, 0, E, E, E, E, 0, E},
        {st062::F_0609A3F2, false, false, 24, 19, 0, 0xFFFB0000, E, E, E, 0, E},
        {st062::F_0609A424, true, true, 163, 27, 0, E, E, E, E, E, E},
        {st062::F_0609B23A, false, false, 23, 19, 0, 0x40000, E, E, E, 0, E},
        {st062::F_0609B270, false, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, E, 0x4000, E, E},
        {st062::F_0609B2AA, false, false, 32, 26, 0, 0x28000, E, E, E, 0, E},
        {st062::F_0609B2DC, false, false, 11, 2, 0, E, E, E, E, 0, E},
        {st062::F_0609B308, false, false, 64, 2, 0, E, E, E, E, 0, E},
        {st062::F_0609B334, false, false, 184, 2, 0, E, E, E, E, 0, 0x00500000},
        {st062::F_0609B394, true, true, 168, 27, 1, 0x38000, E, E, E, E, E},
        {st062::F_0609B3CC, true, true, 171, 27, 1, 0x30000, E, E, E, E, E},
        {st062::F_0609B404, true, true, 169, 28, 0, 0x40000, E, 0xFFFFC000, E, E, E},
        {st062::F_0609B442, false, false, 216, 29, 0, 0x80000, E, E, E, 0, E},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        stage_char_cases::kind k(&st062_module);
        uint32_t carried_at_reset = 0;
        // Samples the carried field at the moment of the reset call, because its final value
        // cannot tell whether it was cleared before or after.
        k.f.stub(game::F_0606C5F0, [&](sh2_ctx &) { carried_at_reset = k.f.get32(A + 212); });
        for (uint32_t a : {game::F_0606C62E, game::F_0606C612, game::F_0606C66E}) k.f.stub(a);
        // Gives the field at 120 a known value, since action 184's starter copies it to 128; in
        // the other rows 128 must keep its fill.
        k.f.put32(A + 120, 0x00500000);
        k.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(k.called(), want);
        if (r.faces) {
            // The facing routine is reached by a tail jump, so PR is already the starter's own
            // return address when it runs.
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        }
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), r.stance);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), gt_hex(r.height));
        if (r.entry == st062::F_0609B442) {
            EXPECT_EQ(carried_at_reset, 0u) << "cleared before the reset";
        }
    }
}

// The recognisers a word early run as from their start; the other pad-steered kind's run the standard
// slots, then its six stage slots in ascending order.
TEST(St062Fighter, RecognisersOfBothKinds) {
    {
        stage_char K2 = K;
        // Only this address changes; the shared case then has to pass unaltered from the earlier
        // entry.
        K2.recognisers = st062::F_0609B5C0;
        stage_char_cases::stage_char_CommandRecognisers(K2);
    }
    stage_char_cases::kind k(&st062_module);
    k.f.stub(game::F_0606CE6E);
    k.f.stub(game::F_0606925C);
    k.run(st062::F_0609A920);
    // Tables and slots pair up by index, and the slot numbers jump from 11 to 16. A new slot needs
    // an entry in both arrays, a higher loop limit and a higher call count.
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092CFE, 0x06092F4A, 0x06092F68};
    const uint32_t slots[] = {8, 9, 10, 11, 16, 17};
    // One call for the standard slots plus one for each of the six stage slots. It is an ASSERT
    // because the loop below indexes the list and would read past the end of a shorter one.
    ASSERT_EQ(k.f.calls.size(), 7u);
    EXPECT_EQ(gt_hex(k.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const call_rec &r = k.f.calls[1 + i];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(r.r[6], slots[i]);
    }
}

// The choosers' inner entries, the frame pushed as their starts push it: what each starts, its result and
// the flag it consumes.
TEST(St062Fighter, ChooserInnerEntries) {
    // T and the registers stand for tests already made before the entry. At the slot-3 test T set
    // starts the dash, clears flag 302 and writes facing 1; T clear falls to slot 4, starts the
    // leap and clears 306 with facing untouched. The flag offsets follow 290 + 4 x slot: slot 3
    // gives 302, slot 4 gives 306 and slot 9 gives 326. In the last row R0 is itself the offset of
    // the flag to clear, and no starter runs.
    struct {
        const char *name;
        uint32_t entry;
        int words;  // pushed before the entry
        bool t;
        uint32_t r0, r2, r4, r5, r6, r7, r12;
        uint32_t starter, result;
        uint32_t flag;  // the slot flag consumed (set to 1 before), 0: none
        int facing;     // -1: unchanged
    } rows[] = {
        {"slot-3 test taken", st062::F_0609B7B2, 5, true, 0, 0, 16, 0, 0, 0, 0, K.dash, 1, 302, 1},
        {"slot-3 test not taken: slot 4", st062::F_0609B7B2, 5, false, 0, 0, 16, 0, 0, 0, 0, K.leap, 1, 306,
         -1},
        {"button choice: down and b4", st062::F_0609B80E, 5, false, 0, 4, 4, 0, 0, 0x20, 0x20, K.a168, 1, 0,
         -1},
        {"button choice: both buttons, b1 wins", st062::F_0609B80E, 5, true, 0, 5, 4, 1, 0, 0, 0,
         game::F_0606AF70, 1, 0, -1},
        {"button choice: nothing", st062::F_0609B80E, 5, true, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, -1},
        {"air, bit 0x20 branch: b4", st062::F_0609B91A, 2, false, 0, 0, A, 4, 4, 0, 0, game::F_0606B0DE, 1, 0,
         -1},
        {"air, bit 0x20 branch: b1", st062::F_0609B91A, 2, false, 0, 0, A, 5, 4, 1, 0, game::F_0606B122, 1, 0,
         -1},
        {"air, bit 0x20 branch: nothing", st062::F_0609B91A, 2, false, 0, 0, A, 2, 4, 0, 0, 0, 0, 0, -1},
        {"special, slot 9", st062::F_0609B998, 3, false, 0, 0, 0, 0, 0, 0, 0, K.a216, 1, 326, 1},
        {"special, the consuming store", st062::F_0609B9A4, 3, false, 322, 0, 0, 0, 0, 0, 0, 0, 1, 322, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        stage_char_cases::kind k(&st062_module);
        for (uint32_t a :
             {K.dash, K.leap, K.a168, K.a216, game::F_0606AF70, game::F_0606B0DE, game::F_0606B122})
            k.f.stub(a);
        k.f.put8(A + 86, 16);
        if (r.flag) k.f.put8(A + r.flag, 1);
        // Each word has the same value, so the count alone matters: a row with five words must end
        // 20 bytes above top, and the one popped as PR leads to 0609C000.
        for (int i = 0; i < r.words; ++i) k.f.push_arg(0x0609C000u);
        const uint32_t top = k.f.c.r[15];
        k.f.c.t = r.t;
        k.f.c.r[0] = r.r0;
        k.f.c.r[2] = r.r2;
        k.f.c.r[4] = r.r4;
        k.f.c.r[5] = r.r5;
        k.f.c.r[6] = r.r6;
        k.f.c.r[7] = r.r7;
        k.f.c.r[11] = 1;
        k.f.c.r[12] = r.r12;
        k.f.c.r[13] = 0;
        k.f.c.r[14] = A;
        const uint32_t next = k.f.run_raw(r.entry);
        // A starter of 0 in the table means that an empty call list is expected, with result 0 in
        // those rows except for the consuming store, which still answers 1.
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.result);
        if (r.flag) {
            EXPECT_EQ(k.f.get8(A + r.flag), 0u);
        }
        // 0xEE is the fixture's fill, so a facing of -1 in the table checks that the byte was not
        // written.
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(top + 4 * r.words));
        EXPECT_EQ(gt_hex(next), "0609C000");
    }
}

// The entries into the middle of the motion modes, with the registers their paths hand on.
TEST(St062Fighter, MotionModeInnerEntries) {
    // One step adds the speed to x at facing 0, 0x01000000 + 0x10000 = 0x01010000, and subtracts
    // it at facing 1. The third row passes x in R6 as 0x02000000, unlike the value in memory, so
    // 0x01FF0000 proves that the register is used. In the last row R5 = 0 is stored as the speed,
    // so x stays put. A setter is called only where the end byte is 1.
    struct {
        const char *name;
        uint32_t entry, r0, r3, r5, r6;
        uint8_t frame, facing, end;
        uint32_t x_after, speed_after;
        int crouch_after;  // -1: untouched
        uint32_t setter;
    } rows[] = {
        {"26 at the range test: R5 = 5 moves", st062::F_0609B480, 0, 3, 5, 0, 0, 0, 0, 0x01010000, 0x10000,
         -1, 0},
        {"26 at the range test: R5 = 8 holds", st062::F_0609B480, 0, 3, 8, 0, 5, 0, 1, 0x01000000, 0x10000,
         -1, game::F_0606AA00},
        {"26 at the move: from R6, facing 1", st062::F_0609B48E, 124, 0, 0, 0x02000000, 0, 1, 0, 0x01FF0000,
         0x10000, -1, 0},
        {"27 at the frame test: R0 = 1 moves", st062::F_0609B4F2, 1, 0, 0, 0, 3, 0, 1, 0x01010000, 0x10000,
         -1, game::F_0606AA36},
        {"27 at the frame test: R0 = 2 holds", st062::F_0609B4F2, 2, 0, 0, 0, 1, 0, 0, 0x01000000, 0x10000,
         -1, 0},
        {"28 at the crouch store: R5 = 1, frame 2", st062::F_0609B526, 272, 0, 1, 0, 2, 0, 0, 0x01010000,
         0x10000, 1, 0},
        {"28 at the speed store: R5 = 0, no move", st062::F_0609B552, 136, 0, 0, 0, 2, 0, 1, 0x01000000, 0,
         -1, game::F_0606AA36},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        stage_char_cases::kind k(&st062_module);
        k.f.stub(game::F_0606AA00);
        k.f.stub(game::F_0606AA36);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 88, r.end);
        k.f.put32(A + 124, 0x01000000);
        k.f.put32(A + 136, 0x10000);
        // With no acceleration the speed stays at 0x10000, so a step moves x by exactly that
        // amount in the rows that move.
        k.f.put32(A + 148, 0);
        k.f.c.r[0] = r.r0;
        k.f.c.r[3] = r.r3;
        k.f.c.r[5] = r.r5;
        k.f.c.r[6] = r.r6;
        // No saved words are pushed for these entries; they run the way a whole routine does.
        k.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.speed_after));
        EXPECT_EQ(k.f.get8(A + 272), r.crouch_after < 0 ? 0xEEu : (uint32_t)r.crouch_after);
        if (r.setter) {
            EXPECT_EQ(k.called(), (std::vector<uint32_t>{r.setter}));
        } else {
            EXPECT_TRUE(k.called().empty());
        }
    }
}

// The movement routine's inner entries: the registers stand for the tests already made.
TEST(St062Fighter, MovementInnerEntries) {
    // The columns held, action and facing go to R5, R6 and R7, and r14 is the down bit, 0x20 or 0.
    // Direction 0x40 is toward facing 1 and 0x80 toward facing 0. At the crouch test, 0x80 with
    // action 16 walks, while action 21 does nothing; action 22 with nothing held stands. At the
    // late entry with facing 1, 0x40 walks on, no input stands, and 0x80 calls no setter.
    struct {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t held, action, facing, r14;
        uint8_t crouch;
        int pushed;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {"guard choice, down clear", st062::F_0609B63A, true, 0, 0, 0, 0, 0, 1, game::F_0606ADC4, 0},
        {"guard choice, down held", st062::F_0609B63A, false, 0, 0, 0, 0, 0, 1, game::F_0606AE7C, 0},
        {"crouched turn toward facing 1", st062::F_0609B6A8, true, 0x40, 16, 0, 0x20, 1, 1, game::F_0606AAF4,
         1},
        {"crouched turn skipped, down released: stand up", st062::F_0609B6A8, false, 0x40, 16, 0, 0, 1, 1,
         game::F_0606AA84, 0},
        {"crouch flag 0: on to the crouch test", st062::F_0609B6A8, false, 0x20, 16, 0, 0x20, 0, 1,
         game::F_0606AA5C, 0},
        {"crouch test: down held", st062::F_0609B704, false, 0x20, 16, 0, 0x20, 0, 1, game::F_0606AA5C, 0},
        {"crouch test: walk toward facing 0", st062::F_0609B704, true, 0x80, 16, 0, 0, 0, 1, game::F_0606AB1C,
         0},
        {"crouch test: walking, nothing held", st062::F_0609B704, true, 0, 22, 0, 0, 0, 1, game::F_0606AA00,
         0},
        {"crouch test: action 21 walks not", st062::F_0609B704, true, 0x80, 21, 0, 0, 0, 1, 0, 0},
        {"late walk toward facing 1", st062::F_0609B744, false, 0x40, 22, 1, 0, 0, 2, game::F_0606AB1C, 0},
        {"late stand", st062::F_0609B744, false, 0, 22, 1, 0, 0, 2, game::F_0606AA00, 0},
        {"late: nothing", st062::F_0609B744, false, 0x80, 22, 1, 0, 0, 2, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st062_module);
        for (uint32_t s : {game::F_0606ADC4, game::F_0606AE7C, game::F_0606AAF4, game::F_0606AA84,
                           game::F_0606AA5C, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0xEE);
        f.put8(A + 187, 0);
        f.put8(A + 272, r.crouch);
        // The routine uses R14 for the down bit and takes the character in R4, so the caller's R14
        // waits on the stack. No PR is pushed; the late entry alone has a second saved word above
        // it.
        f.push_arg(0x14141414u);
        if (r.pushed == 2) f.push_arg(0x15151515u);
        const uint32_t top = f.c.r[15];
        f.c.r[4] = A;
        f.c.r[5] = r.held;
        f.c.r[6] = r.action;
        f.c.r[7] = r.facing;
        f.c.r[14] = r.r14;
        f.c.t = r.t;
        f.run_raw(r.entry);
        if (r.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.setter));
            // The setter sees the caller's R14, so the pop must come before the jump to it;
            // restoring it later would pass the final check but fail here.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "14141414") << "R14 restored before the setter";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "14141414");
        // One saved word gives top + 4 and two give top + 8, whether or not a setter was called.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 4 * r.pushed));
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
    }
}

}  // namespace
