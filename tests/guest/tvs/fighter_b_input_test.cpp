// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the command routine that steps the sequence
// slots, the input routine that runs the choosers by the check flags, the basic-move chooser and the
// four command-move choosers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

// The fighter record handed over in R4. The tests use its action byte at +86, facing at +187,
// crouch state at +272, check flags at +273, pending reaction at +275 and pad words at +418, +420
// and +422. Sequence slots are 4 bytes apart from +288, with the done flag in the third byte, so
// slot n is done at 290 + 4n: slot 1 at 294, slot 8 at 322, slot 14 at 346.
constexpr uint32_t F = GT_SCRATCH;
// The five choosers, each behind a bit of the check flags at +273: 0x01 BASIC, 0x04 SEQ, 0x10
// SHORT, 0x02 DASH, 0x08 KEEP. The input routine asks them in that order, which is not the numeric
// order of the bits.
constexpr uint32_t BASIC = 0x060A8462, SEQ = 0x060A887A, SHORT = 0x060A8B14, DASH = 0x060A8614,
                   KEEP = 0x060A879A;

// Lists the stubs that ran, in call order and with repeats. Comparing the whole vector therefore
// checks the order of the calls and also that no other stub ran.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
// Spoils R4 the way a real callee may, since the SH-2 calling convention lets a subroutine
// overwrite R0 to R7. A routine that fails to reload the fighter before its next call then passes
// 0x0600DEAD and misses the R4 checks.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The command routine: the common slots, then slots 8 to 14 with their tables, whatever the fighter's
// state.
TEST(TvsFighterBInput, CommandRoutineStepsEverySlot) {
    // Step tables in slot order, so index s - 8 belongs to slot s. The addresses do not rise with
    // the slot number: slot 14's table lies before slot 10's.
    const uint32_t tables[] = {0x060D7C28, 0x060D7C40, 0x060D7E32, 0x060D7E44,
                               0x060D7E86, 0x060D7E9E, 0x060D7C58};
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E, spend);
    f.stub(0x06069430, spend);
    // A pending reaction makes the input routine do nothing, and 200 is an action that no
    // command-move row uses. Setting both shows that stepping the slots depends on neither.
    f.put8(F + 275, 9);
    f.put8(F + 86, 200);
    f.c.r[4] = F;
    f.run(0x060A8414);
    // One call for the common slots plus seven for slots 8 to 14. It is an assertion because the
    // loop below indexes the calls up to number 7.
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    // A return address inside the routine shows that the common slots are stepped by a call that
    // comes back, not by a closing jump.
    EXPECT_EQ(f.calls[0].pr, 0x060A8420u);
    for (int s = 8; s <= 14; ++s) {
        SCOPED_TRACE(s);
        // The common call takes index 0, so slot 8 is call 1 and slot 14 is call 7.
        const call_rec &c = f.calls[s - 7];
        EXPECT_EQ(c.addr, 0x06069430u);
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(c.r[5], tables[s - 8]);
        EXPECT_EQ(c.r[6], (uint32_t)s);
    }
    f.expect_ram_only({});
}

// The input routine: nothing while a reaction is pending; the basic chooser first (its result not
// read), then 0x04, 0x10, 0x02, 0x08; a chooser that started a move (low byte of R0) ends the call.
TEST(TvsFighterBInput, InputRoutineRunsChoosers) {
    // The four result columns are what the stubbed choosers leave in R0, and want is the resulting
    // call list. KEEP has no column because it comes last and its result cannot stop a later
    // chooser. In the row with checks 0x1E, bit 0x01 is clear, so BASIC is skipped; SEQ returns
    // 0x100 and SHORT 0x200, both with a zero low byte, so the chain runs on through DASH to KEEP.
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t basic, seq, shrt, dash;
        std::vector<uint32_t> want;
    } rows[] = {
        {"reaction pending", 5, 0x1F, 0, 0, 0, 0, {}},
        {"all, none starts", 0, 0x1F, 0, 0, 0, 0, {BASIC, SEQ, SHORT, DASH, KEEP}},
        {"basic result ignored", 0, 0x05, 1, 0, 0, 0, {BASIC, SEQ}},
        {"0x04 starts", 0, 0x1F, 0, 1, 0, 0, {BASIC, SEQ}},
        {"0x100 counts as 0", 0, 0x1E, 0, 0x100, 0x200, 0, {SEQ, SHORT, DASH, KEEP}},
        {"0x10 starts", 0, 0x1A, 0, 0, 1, 0, {SHORT}},
        {"0x02 starts", 0, 0x0A, 0, 0, 0, 1, {DASH}},
        {"other bits", 0, 0xE0, 0, 0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        // The result is captured by value through an initialiser: the stub runs after this loop
        // has moved on, and a structured binding cannot be captured by its plain name before
        // C++20.
        for (auto [fn, r0] : {std::pair{BASIC, r.basic}, std::pair{SEQ, r.seq}, std::pair{SHORT, r.shrt},
                              std::pair{DASH, r.dash}, std::pair{KEEP, 1u}})
            f.stub(fn, [r0 = r0](sh2_ctx &c) {
                // R0 is set at its full width, so that values such as 0x100 can tell a test of the
                // low byte from a test of the whole register.
                c.r[0] = r0;
                spend(c);
            });
        f.c.r[4] = F;
        f.run(0x060A8BCC);
        EXPECT_EQ(addrs(f), r.want);
        // Each stub has spoiled R4 by the time the next one is called, so this holds only if the
        // routine reloads the fighter from a register it keeps across calls.
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
    }
}

// The listed entries inside the input routine and the choosers, each entered in its routine's frame
// (the saves, then the locals: the direction word, the sequence chooser's flags and slot addresses, the
// short chooser's slot 13) with the registers its place has: what each still starts, its result, the
// facing and the done flags it leaves, and that it gives the frame back (or jumps with it popped).
TEST(TvsFighterBInput, InnerEntries) {
    constexpr uint32_t PR = SH2_SENTINEL_PR, NONE = 0xFFFFFFFFu;
    constexpr uint32_t DEPTH = 0x0606D72C, A42 = 0x0606C2F0, TURN = 0x0606BF7C, CTURN = 0x0606BFC4,
                       CROUCH = 0x0606BF2C, WALK = 0x0606BFEC, BOX = 0x0606F5B0, D = 0x060E2390;
    // Saved registers in push order, R14 first and PR last. The values differ so that a pop from
    // the wrong depth cannot leave the expected 0x0E0E0E0E in R14. This frame holds R14 to R11 and
    // PR, saves4 holds R14 to R12 and PR, and saves8 holds R14 to R8 and PR.
    const std::vector<uint32_t> saves5 = {0x0E0E0E0E, 0x0E0E0E0D, 0x0E0E0E0C, 0x0E0E0E0B, PR};
    const std::vector<uint32_t> saves4 = {0x0E0E0E0E, 0x0E0E0E0D, 0x0E0E0E0C, PR};
    const std::vector<uint32_t> saves8 = {0x0E0E0E0E, 0x0E0E0E0D, 0x0E0E0E0C, 0x0E0E0E0B,
                                          0x0E0E0E0A, 0x0E0E0E09, 0x0E0E0E08, PR};
    // The sequence chooser's eight local words, in push order. The stack grows down, so the two
    // zero words pushed last lie at R15 and R15 + 4, slot 9's address at R15 + 8 and slot 8's at
    // R15 + 28. Changing the order here would hand an inner entry the address of another slot.
    const std::vector<uint32_t> seq_locals = {F + 288 + 32,
                                              F + 288 + 44,
                                              F + 288 + 40,
                                              F + 288 + 52,
                                              F + 288 + 48,
                                              F + 288 + 36,
                                              0,
                                              0};  // slots 8, 11, 10, 13, 12, 9
    // Takes the first list by value, so the shared save lists stay unchanged. The locals are
    // appended, hence pushed after the saves, and end up on top of them as in the routine's own
    // frame.
    auto with = [](std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // One entry into the middle of a routine: the state it is given first, then what must come
    // out. The frame and the registers have to match what the routine holds at that point, since
    // its own opening steps are skipped.
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> frame;                        // pushed in order
        std::vector<std::pair<int, uint32_t>> regs;         // register 16: T
        std::vector<std::pair<uint16_t, uint16_t>> fields;  // word +418, +420, +422, or a byte (off, value)
        std::vector<uint32_t> calls;
        uint32_t r0;  // NONE: not looked at
        int facing;   // -1: untouched (7)
        std::vector<uint16_t> cleared;
        uint32_t saved_r14;  // R14 afterwards (at the jump, for a tail)
    };
    // Several entries come in pairs that differ in one input. At 060A8BF0 the checks 0x16 hold
    // 0x10, 0x04 and 0x02, and the 0x04 call has just returned: R0 = 0x100 has a zero low byte and
    // goes on to SHORT and DASH, while R0 = 1 stops. At 060A8634 R4 holds the action: 16 takes
    // slot 2 (flag 298) and turns to facing 0, while 23 skips it and takes slot 4 (flag 306),
    // leaving the facing alone. Entry 060A863A lies past that test, so 23 takes slot 2 there.
    const row rows[] = {
        {"060A8BF0: the sequence call's slot, R0 = 0: on to 0x10 and 0x02",
         0x060A8BF0,
         {0x0E0E0E0E, PR},
         {{14, F}, {0, 0x100}},
         {{273, 0x16}},
         {SHORT, DASH},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8BF0: R0 = 1 ends the step",
         0x060A8BF0,
         {0x0E0E0E0E, PR},
         {{14, F}, {0, 1}},
         {{273, 0x16}},
         {},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8C0A: the 0x02 test on",
         0x060A8C0A,
         {0x0E0E0E0E, PR},
         {{14, F}},
         {{273, 0x0A}},
         {DASH, KEEP},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8468: the rules from the held word",
         0x060A8468,
         {0x0E0E0E0E},
         {{4, F}},
         {{418, 0x0800}},
         {DEPTH},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8474: R14 popped, then the 0x02 rule",
         0x060A8474,
         {0x0E0E0E0E, 0x0E0E0E0D},
         {{4, F}, {5, 0x12}},
         {},
         {A42},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A84DC: facing 1 with 0x80: the turn",
         0x060A84DC,
         {0x0E0E0E0E},
         {{4, F}, {0, 1}, {5, 0x80}, {6, 1}, {14, 16}},
         {},
         {TURN},
         NONE,
         0,
         {},
         0x0E0E0E0E},
        {"060A84DC: facing 0 in R0: no turn",
         0x060A84DC,
         {0x0E0E0E0E},
         {{4, F}, {0, 0}, {5, 0x80}, {6, 1}, {14, 16}},
         {},
         {},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A856A: facing 0, the crouching turn",
         0x060A856A,
         {0x0E0E0E0E},
         {{4, F}},
         {},
         {CTURN},
         NONE,
         0,
         {},
         0x0E0E0E0E},
        {"060A8574: R14 popped, then the crouch rule",
         0x060A8574,
         {0x0E0E0E0E, 16},
         {{4, F}, {5, 0x20}},
         {},
         {CROUCH},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A85B8: the walk on T",
         0x060A85B8,
         {0x0E0E0E0E},
         {{4, F}, {5, 0x80}, {6, 0}, {14, 16}, {16, 1}},
         {},
         {WALK},
         NONE,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8634: slot 2 with action 16",
         0x060A8634,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {11, 1}, {4, 16}},
         {{298, 1}},
         {0x060A62E0},
         1,
         0,
         {298},
         0x0E0E0E0E},
        {"060A8634: action 23 passes slot 2 over",
         0x060A8634,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {11, 1}, {4, 23}},
         {{298, 1}, {306, 1}},
         {0x060A6344},
         1,
         -1,
         {306},
         0x0E0E0E0E},
        {"060A863A: slot 2 whatever the action",
         0x060A863A,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {11, 1}, {4, 23}},
         {{298, 1}},
         {0x060A62E0},
         1,
         0,
         {298},
         0x0E0E0E0E},
        {"060A86A2: no direction, 0x01",
         0x060A86A2,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {12, 0}, {5, 1}, {4, 0}},
         {},
         {0x060A6446},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A86C0: one side, 0x01",
         0x060A86C0,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {11, 32}, {12, 0x80}, {5, 1}, {4, 0}},
         {},
         {0x0606C472},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A86D6: 163's slot alone, the end",
         0x060A86D6,
         with(saves5, {0}),
         {{14, F}},
         {},
         {},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A870E: the box request after 161",
         0x060A870E,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {11, 32}},
         {},
         {BOX},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8714: the box request from its registers",
         0x060A8714,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {11, 32}, {4, D}, {0, 184}, {6, 0xFFFFFFC0}},
         {},
         {BOX},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A877C: down with others, 0x04",
         0x060A877C,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {4, 4}},
         {},
         {0x060A64AA},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A877C: no 0x04",
         0x060A877C,
         with(saves5, {0}),
         {{14, F}, {13, 0}, {4, 0}},
         {},
         {},
         0,
         -1,
         {},
         0x0E0E0E0E},
        {"060A87B0: T set passes the slots over",
         0x060A87B0,
         saves4,
         {{14, F}, {12, 1}, {0, 23}, {16, 1}, {4, 0x02}},
         {{298, 1}},
         {0x0606C3A8},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A87B0: T clear, slot 2",
         0x060A87B0,
         saves4,
         {{14, F}, {12, 1}, {0, 16}, {16, 0}, {4, 0}},
         {{298, 1}},
         {0x060A6312},
         1,
         0,
         {298},
         0x0E0E0E0E},
        {"060A87B0: slot 3 turns to facing 1 whatever R12 holds",
         0x060A87B0,
         saves4,
         {{14, F}, {12, 0}, {0, 16}, {16, 0}, {4, 0}},
         {{302, 1}},
         {0x060A6312},
         1,
         1,
         {302},
         0x0E0E0E0E},
        {"060A87B0: button 0x01 whatever R12 holds",
         0x060A87B0,
         saves4,
         {{14, F}, {12, 0}, {0, 23}, {16, 1}, {4, 0}},
         {{420, 0x01}},
         {0x060A650E},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8826: 0x04 with down held in R4",
         0x060A8826,
         saves4,
         {{14, F}, {12, 1}, {0, 420}, {4, 0x20}, {7, 4}},
         {{420, 0x04}},
         {0x0606C5AE},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8826: 0x01",
         0x060A8826,
         saves4,
         {{14, F}, {12, 1}, {0, 420}, {4, 0x20}, {7, 4}},
         {{420, 0x05}},
         {0x060A650E},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A88E4: the end with 1",
         0x060A88E4,
         with(saves8, seq_locals),
         {{14, F}},
         {},
         {},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8A74: the end with 1",
         0x060A8A74,
         with(saves8, seq_locals),
         {{14, F}},
         {},
         {},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A8924: the flags, then slot 8 with 0x01",
         0x060A8924,
         with(saves8, seq_locals),
         {{14, F}, {13, 0}, {12, 1}, {4, 0x0001}},
         {{322, 1}, {326, 1}},
         {0x060A65B8},
         1,
         0,
         {322},
         0x0E0E0E0E},
        {"060A8986: slot 8's starter in R3",
         0x060A8986,
         with(saves8, seq_locals),
         {{14, F}, {13, 0}, {12, 1}, {3, 0x060A65B8}},
         {{322, 1}},
         {0x060A65B8},
         1,
         -1,
         {322},
         0x0E0E0E0E},
        {"060A89D6: the end with R12",
         0x060A89D6,
         with(saves8, seq_locals),
         {{14, F}, {12, 1}},
         {},
         {},
         1,
         -1,
         {},
         0x0E0E0E0E},
        {"060A89FE: slot 11's starter in R3",
         0x060A89FE,
         with(saves8, seq_locals),
         {{14, F}, {13, 0}, {12, 1}, {3, 0x060A6550}},
         {{334, 1}},
         {0x060A6550},
         1,
         -1,
         {334},
         0x0E0E0E0E},
        {"060A8A38: slot 8 with 0x04",
         0x060A8A38,
         with(saves8, seq_locals),
         {{14, F}, {13, 0}, {12, 1}},
         {{322, 1}},
         {0x060A65F6},
         1,
         0,
         {322},
         0x0E0E0E0E},
        {"060A8A94: slot 10 with 0x04 (R0 its flag)",
         0x060A8A94,
         with(saves8, seq_locals),
         {{14, F}, {13, 0}, {12, 1}, {0, 1}},
         {{330, 1}},
         {0x060A658C},
         1,
         0,
         {330},
         0x0E0E0E0E},
        {"060A8ADE: the pops", 0x060A8ADE, saves8, {{0, 0x55}}, {}, {}, 0x55, -1, {}, 0x0E0E0E0E},
        {"060A8B44: slot 12 with 0x01",
         0x060A8B44,
         with(saves4, {F + 288 + 52}),
         {{14, F}, {13, 0}, {12, 1}, {4, 1}, {5, 1}, {6, 0}},
         {{338, 1}},
         {0x060A6630},
         1,
         0,
         {338},
         0x0E0E0E0E},
    };
    // Holds all the routines the rows expect, plus SEQ and 0x060A6414, which no row expects. Those
    // two are recorded as well, so an entry that resumes too early shows up as an extra call.
    const std::vector<uint32_t> stubs = {
        SEQ,        SHORT,      DASH,       KEEP,       DEPTH,      A42,        TURN,
        CTURN,      CROUCH,     WALK,       BOX,        0x060A62E0, 0x060A6344, 0x060A6446,
        0x0606C472, 0x060A64AA, 0x0606C3A8, 0x060A6312, 0x0606C5AE, 0x060A650E, 0x060A65B8,
        0x060A6550, 0x060A65F6, 0x060A658C, 0x060A6630, 0x060A6414};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // The stubs return 0, which serves two purposes. In the input routine it lets the chain go
        // on to the next chooser, and in the choosers it means that an expected result of 1 was
        // written by the chooser itself, not passed through from its starter.
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        // 7 is neither of the facings the choosers write, so a write of 0 or 1 is visible and an
        // untouched byte can be told apart from a rewritten one.
        f.put8(F + 187, 7);
        for (auto [off, v] : r.fields) {
            // The pad words from +418 up are 16 bits wide, while the check flags and done flags
            // below them are bytes. A row that needs a byte field above +418 would have to extend
            // this test.
            if (off >= 418)
                f.put16(F + off, v);
            else
                f.put8(F + off, (uint8_t)v);
        }
        // The frame goes on the stack before the row's registers are loaded, because R14 has two
        // values here: the caller's, saved in the frame, and the live one, mostly the fighter.
        for (uint32_t w : r.frame) f.push_arg(w);
        // Frames without a saved PR, such as those of the basic-move entries, return or jump with
        // this live value. The others take PR from the frame, which holds the same sentinel.
        f.c.pr = PR;
        // Number 16 selects the T bit, which has no general register number. Some entries start
        // right after a comparison and branch on T, such as 060A87B0, where T = 1 passes the slots
        // over.
        for (auto [n, v] : r.regs) {
            if (n == 16)
                f.c.t = v;
            else
                f.c.r[n] = v;
        }
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        // The last stub seeing the sentinel in PR means it was reached by a jump with the frame
        // already popped, so R15 and R14 are checked as they were at that moment. A starter that
        // was called sees a return address inside the chooser, and then the frame is checked after
        // the chooser has returned. The test for an empty list comes first because back() needs an
        // element.
        const bool tail = !r.calls.empty() && f.calls.back().pr == PR;
        if (tail) {
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            EXPECT_EQ(f.calls.back().r[14], r.saved_r14);
        } else {
            EXPECT_EQ(next, PR);
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(f.c.r[14], r.saved_r14);
        }
        // The low byte alone is compared, as that is the part the input routine reads from a
        // chooser's result.
        if (r.r0 != NONE) {
            EXPECT_EQ(f.c.r[0] & 0xFFu, r.r0);
        }
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (uint16_t off : r.cleared) EXPECT_EQ(f.get8(F + off), 0u) << off;
        // Both box entries lie after the start of action 161, so the box request is the one call
        // left. The first must load the descriptor address, 184 and -64 itself; the second is
        // given them in R4, R0 and R6. R6 = 0xFFFFFFC0 is -64, stored as the word 0xFFC0 at +8 and
        // +20, and the 32 at +14 matches R11.
        if (r.entry == 0x060A870E || r.entry == 0x060A8714) {
            EXPECT_EQ(f.calls.back().r[5], D);
            EXPECT_EQ(f.get8(D + 4), 184u);
            EXPECT_EQ(f.get16(D + 8), 0xFFC0u);
            EXPECT_EQ(f.get16(D + 14), 32u);
            EXPECT_EQ(f.get16(D + 20), 0xFFC0u);
        }
    }
}

// The basic-move chooser: the first rule that matches ends in its starter (a jump, R4 = the fighter,
// R14 popped); the facing is written before a turn.
TEST(TvsFighterBInput, BasicMoves) {
    // Starters of the basic moves. NONE is 0, which is no routine's address, so it can stand for
    // "nothing starts" in the same column.
    constexpr uint32_t DEPTH = 0x0606D72C, A40 = 0x0606C294, A42 = 0x0606C2F0, A44 = 0x0606C34C,
                       JUMP = 0x0606C01E, TURN = 0x0606BF7C, CTURN = 0x0606BFC4, CROUCH = 0x0606BF2C,
                       RISE = 0x0606BF54, WALK = 0x0606BFEC, STAND = 0x0606BED0, NONE = 0;
    // Each facing has its own side bit: 0x80 walks at facing 0 and 0x40 at facing 1, while the
    // opposite bit turns. Held 0x0040 at facing 0 starts TURN and leaves facing 1; 0x00C0 holds
    // both bits and still turns, so the turn is tested before the walk. The rules with 0x02 come
    // before the jump: 0x0012 in action 25 starts A42, although 0x0010 alone starts nothing there.
    // With crouch 1 and 0x20 no longer held, actions 25 and 19 rise but action 21 does not.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t starts;
        uint8_t facing_after;
    } rows[] = {
        {"depth line", 0x0800, 16, 0, 0, DEPTH, 0},
        {"0x12 while jumping", 0x0012, 25, 0, 0, A42, 0},
        {"0x22", 0x0022, 16, 0, 0, A44, 0},
        {"0x02", 0x0002, 16, 0, 0, A40, 0},
        {"jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"no jump while jumping", 0x0010, 25, 0, 0, NONE, 0},
        {"jumping, crouched: rise", 0x0010, 25, 0, 1, RISE, 0},
        {"stand, 0x80: walk", 0x0080, 16, 0, 0, WALK, 0},
        {"stand, 0x40: turn", 0x0040, 16, 0, 0, TURN, 1},
        {"stand, 0xC0: turn first", 0x00C0, 16, 0, 0, TURN, 1},
        {"stand, facing 1, 0x80: turn", 0x0080, 16, 1, 0, TURN, 0},
        {"stand, 0xA0: crouch first", 0x00A0, 16, 0, 0, CROUCH, 0},
        {"turning already", 0x0040, 17, 0, 0, NONE, 0},
        {"crouched, 0x40: crouching turn", 0x0060, 16, 0, 1, CTURN, 1},
        {"crouched turn running", 0x0040, 19, 0, 1, RISE, 0},
        {"walking on", 0x0080, 22, 0, 0, NONE, 0},
        {"walking, nothing: stand", 0x0000, 22, 0, 0, STAND, 0},
        {"walking, 0x20: crouch", 0x0020, 22, 0, 0, CROUCH, 0},
        {"facing 2: no walk", 0x0080, 16, 2, 0, NONE, 2},
        {"B = 2: only the stop", 0x0000, 22, 0, 2, STAND, 0},
        {"action 21 crouched", 0x0000, 21, 0, 1, NONE, 0},
        {"action 1 walks", 0x0040, 1, 1, 0, WALK, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // All eleven starters are stubbed in each row, so a wrong rule is recorded under its own
        // address and the mismatch names the move that was taken.
        for (uint32_t a : {DEPTH, A40, A42, A44, JUMP, TURN, CTURN, CROUCH, RISE, WALK, STAND}) f.stub(a);
        f.put16(F + 418, r.held);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        f.put8(F + 272, r.crouch);
        f.c.r[4] = F;
        f.run(0x060A8462);
        EXPECT_EQ(addrs(f), r.starts ? std::vector<uint32_t>{r.starts} : std::vector<uint32_t>{});
        if (r.starts) {
            EXPECT_EQ(f.calls[0].r[4], F);
            // The sentinel in PR shows that the starter was reached by a jump and will return
            // straight to the chooser's caller. The chooser therefore sets no result of its own,
            // in line with the input routine not reading one.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        // Checked in the rows without a turn as well, so a rule that writes the facing and then
        // starts nothing, or starts another move, is caught.
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
    }
}

// The command-move choosers: which starter a completed slot or a press starts, the facing written
// first, the done flag consumed after, R0 = 1 when a move started.
TEST(TvsFighterBInput, CommandMoves) {
    constexpr uint32_t S_46 = 0x0606DA2E;
    struct slot {
        uint16_t off;
    };
    // The done column lists flag offsets (290 + 4n for slot n), and still_set those that must
    // survive. SEQ and SHORT rows give their buttons in the changed word, DASH and KEEP rows in
    // the pressed word. Where two buttons come together the order depends on the slot: slot 14
    // with 0x0005 starts 0x060A672A, the 0x0004 move, but slot 8 with 0x0005 starts 0x060A65B8,
    // the 0x0001 move. Slots 8 and 9 share that starter and differ in the facing, 0 and 1, as
    // slots 2 and 3 do with 0x060A62E0.
    struct row {
        const char *name;
        uint32_t chooser;
        std::vector<uint16_t> done;
        uint8_t action;
        uint16_t held, pressed, changed;
        uint32_t starts;
        int facing;  // -1: unchanged
        std::vector<uint16_t> still_set;
    } rows[] = {
        {"slots 1 and 14: slot 1", SEQ, {294, 346}, 16, 0, 0, 0x0004, S_46, -1, {346}},
        {"slot 14, 0x0005", SEQ, {346}, 16, 0, 0, 0x0005, 0x060A672A, -1, {}},
        {"slot 14, 0x1004", SEQ, {346}, 16, 0, 0, 0x1004, 0x060A672A, -1, {}},
        {"slot 14, 0x1000", SEQ, {346}, 16, 0, 0, 0x1000, 0x060A675C, -1, {}},
        {"slot 14, 0x0008: nothing", SEQ, {346}, 16, 0, 0, 0x0008, 0, -1, {346}},
        {"slots 8 and 14, 0x0001", SEQ, {322, 346}, 16, 0, 0, 0x0001, 0x060A66F8, -1, {322}},
        {"slots 10 and 12, 0x0001: 12", SEQ, {330, 338}, 16, 0, 0, 0x0001, 0x060A6630, 0, {330}},
        {"slots 10 and 11, 0x0004: 10", SEQ, {330, 334}, 16, 0, 0, 0x0004, 0x060A658C, 0, {334}},
        {"slot 9, 0x0001", SEQ, {326}, 16, 0, 0, 0x0001, 0x060A65B8, 1, {}},
        {"slot 8, 0x0005", SEQ, {322}, 16, 0, 0, 0x0005, 0x060A65B8, 0, {}},
        {"slot 13, 0x0004 (0x10)", SHORT, {342}, 16, 0, 0, 0x0004, 0x060A6662, 1, {}},
        {"slot 12, 0x0001 (0x10)", SHORT, {338}, 16, 0, 0, 0x0001, 0x060A6630, 0, {}},
        {"D = 0xC0", DASH, {}, 16, 0x00C0, 0x0005, 0, 0, -1, {}},
        {"D = 0x10", DASH, {}, 16, 0x0010, 0x0005, 0, 0, -1, {}},
        {"D = 0x60, 0x04", DASH, {}, 16, 0x0060, 0x0004, 0, 0x060A64AA, -1, {}},
        {"D = 0x20, 0x04", DASH, {}, 16, 0x0020, 0x0004, 0, 0x060A6478, -1, {}},
        {"D = 0x20, 0x01", DASH, {}, 16, 0x0020, 0x0001, 0, 0x060A64DC, -1, {}},
        {"D = 0x40, 0x05", DASH, {}, 16, 0x0040, 0x0005, 0, 0x0606C472, -1, {}},
        {"D = 0, 0x01", DASH, {}, 16, 0, 0x0001, 0, 0x060A6446, -1, {}},
        {"D = 0, 0x04", DASH, {}, 16, 0, 0x0004, 0, 0x060A63AA, -1, {}},
        {"action 23, slots 2 and 4", DASH, {298, 306}, 23, 0, 0, 0, 0x060A6344, -1, {298}},
        {"slots 2 and 3: slot 2", DASH, {298, 302}, 16, 0, 0, 0, 0x060A62E0, 0, {302}},
        {"slot 3", DASH, {302}, 16, 0, 0, 0, 0x060A62E0, 1, {}},
        {"slot 4 in action 24", DASH, {306}, 24, 0, 0, 0, 0, -1, {306}},
        {"0x08: slot 2", KEEP, {298}, 16, 0, 0, 0, 0x060A6312, 0, {}},
        {"0x08: H = 0x23", KEEP, {}, 16, 0x0023, 0x0005, 0, 0x0606C3A8, -1, {}},
        {"0x08: H = 0x20, N = 0x04", KEEP, {}, 16, 0x0020, 0x0004, 0, 0x0606C5AE, -1, {}},
        {"0x08: H = 0, N = 0x04", KEEP, {}, 16, 0, 0x0004, 0, 0x0606C58C, -1, {}},
        {"0x08: H = 0, N = 0x05", KEEP, {}, 16, 0, 0x0005, 0, 0x060A650E, -1, {}},
    };
    // Five of these are expected by no row: 0x060A66C8, 0x060A65F6, 0x060A6550, 0x060A6414 and
    // 0x0606F5B0. They are stubbed so that a wrong choice is recorded instead of running the real
    // starter.
    const std::vector<uint32_t> starters = {
        S_46,       0x060A672A, 0x060A66F8, 0x060A66C8, 0x060A675C, 0x060A65B8, 0x060A65F6,
        0x060A6630, 0x060A6662, 0x060A6550, 0x060A658C, 0x060A64AA, 0x060A6478, 0x060A64DC,
        0x060A6414, 0x060A6446, 0x060A63AA, 0x0606C472, 0x060A6344, 0x060A62E0, 0x060A6312,
        0x0606C3A8, 0x0606C5AE, 0x0606C58C, 0x060A650E, 0x0606F5B0};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // The stub leaves R0 alone, so the 1 expected after a started move has to be set by the
        // chooser once the starter is back.
        for (uint32_t a : starters) f.stub(a, spend);
        f.put8(F + 187, 7);
        for (uint16_t off : r.done) f.put8(F + off, 1);
        f.put8(F + 86, r.action);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(r.chooser);
        EXPECT_EQ(f.c.r[0] & 0xFFu, r.starts ? 1u : 0u);
        // One starter at most, even with two slots done: the first match ends the chooser. With
        // slots 10 and 12 done and 0x0001 changed, slot 12's starter runs and slot 10's does not.
        EXPECT_EQ(addrs(f), r.starts ? std::vector<uint32_t>{r.starts} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        // Goes through all the flags the row set, not just the consumed one. For slots 1 and 14
        // with 0x0004, flag 294 must be 0 and flag 346 still 1, so the losing slot stays ready for
        // a later frame.
        for (uint16_t off : r.done) {
            bool kept = false;
            for (uint16_t s : r.still_set) kept |= s == off;
            EXPECT_EQ(f.get8(F + off), kept ? 1u : 0u) << off;
        }
    }
}

// The press with one side held starts 161 and registers the fighter's box through the descriptor.
TEST(TvsFighterBInput, BoxOfTheSideButton) {
    guest_fixture f(&tvs_module);
    f.stub(0x060A6414, spend);
    f.stub(0x0606F5B0, spend);
    // One side bit with 0x0004 and without 0x0001. Adding 0x0001 would take the other branch, as
    // the 0x40 with 0x0005 row above shows by starting 0x0606C472.
    f.put16(F + 418, 0x0080);
    f.put16(F + 420, 0x0004);
    f.c.r[4] = F;
    f.run(DASH);
    // The starter must run before the box request. The extra parentheses are needed because the
    // macro would otherwise split its arguments at the comma inside the braces. It is an assertion
    // since the second call is read next.
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{0x060A6414, 0x0606F5B0}));
    EXPECT_EQ(f.calls[1].r[4], F);
    constexpr uint32_t D = 0x060E2390;
    EXPECT_EQ(f.calls[1].r[5], D);
    EXPECT_EQ(f.get8(D + 4), 184u);
    EXPECT_EQ(f.get8(D + 5), 28u);
    // Word k lies at D + 6 + 2k, so the two -64 values sit at D + 8 and D + 20 and the first 32 at
    // D + 14, the same places that the inner box entries check.
    const uint16_t words[] = {16, (uint16_t)-64, 0, 48, 32, 32, 16, (uint16_t)-64, 0};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(f.get16(D + 6 + 2 * k), words[k]) << k;
}

}  // namespace
