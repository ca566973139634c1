// Kind 3F4C's control task and its move choice: ST012.BIN's, held 0x934 higher; the cases its state
// machine shares with the other stages' control tasks, and the choice's case table.
#include <vector>

#include "guest/st271/module.h"
#include "stage/control_cases.h"
#include "stage/st012_choice_cases.h"

namespace {

// The two addresses are the control task's entry and the move choice's. The second comes back
// below as CHOICE, and the inner entries tested for the task, 0609B80E to 0609B8E8, all lie
// between the two.
const stage_control K{&st271_module, 0x0609B7FEu, 0x0609B928u};

TEST(St271Kind3f4cControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St271Kind3f4cControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St271Kind3f4cControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}
TEST(St271Kind3f4cControl, MoveChoice) {
    // The choice's cases take only the module and the shift, where the task's cases above are
    // given full addresses, so a change of the stage's layout has to be made in both forms.
    st012_choice_cases::st012_choice_Table({&st271_module, 0x934});
}
TEST(St271Kind3f4cControl, MoveChoiceRolls) {
    st012_choice_cases::st012_choice_RollsThroughAbs({&st271_module, 0x934});
}

// The control task entered inside its frame (R14 the record, R13 the actor, the four saves pushed): each
// entry does what the task does from that point on, no test made before it again.
TEST(St271Kind3f4cControl, InnerEntries) {
    constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u, RET = 0xA5A50001u;
    constexpr uint32_t FREE = k0::F_060093FA, GUARD = game::F_0606CBF8, CHOICE = 0x0609B928u;
    // The pads are halfwords expected as 0 to 0xFFFF, so -1 in an int can't be mistaken for a
    // value that the task stored.
    constexpr int KEPT = -1;
    // Each row is the state at the entry, then what must be left. In "engaged, counting down" the
    // task has no target and a countdown of 3: the countdown goes to 2, no chase is called, and
    // since the nearest-opponent call answers O the choice and then the guard follow. With a
    // countdown of 0 the target search and a draw come first, and the pads are cleared.
    const struct {
        const char *name;
        uint32_t entry;
        uint16_t state, run;
        uint8_t story;
        // target is what the record holds on entry, nearest is what F_0606EA28 answers, and r0 is
        // the register on entry. A nearest of 0 ends the frame's work before the choice.
        uint32_t target, nearest, r0;
        int16_t retarget;
        uint16_t state_after;
        int pads;  // KEPT or the value all three hold
        int16_t retarget_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"0609B80E: the actor gone: ended, freed, pads kept",
         0x0609B80Eu,
         16,
         0,
         0,
         0,
         O,
         0,
         3,
         49,
         KEPT,
         3,
         {FREE}},
        {"0609B80E: a story event: nothing", 0x0609B80Eu, 16, 4, 1, 0, O, 0, 3, 16, KEPT, 3, {}},
        {"0609B80E: engaged, a new target",
         0x0609B80Eu,
         16,
         4,
         0,
         0,
         O,
         0,
         0,
         16,
         0,
         0x0423,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, GUARD}},
        {"0609B858: state 48 dispatched, pads kept", 0x0609B858u, 48, 4, 0, 0, O, 0, 3, 49, KEPT, 3, {FREE}},
        {"0609B858: engaged, counting down",
         0x0609B858u,
         16,
         4,
         0,
         0,
         O,
         0,
         3,
         16,
         KEPT,
         2,
         {game::F_0606EA28, CHOICE, GUARD}},
        {"0609B866: state 0 is not tested again", 0x0609B866u, 0, 4, 0, 0, O, 0, 3, 0, KEPT, 3, {}},
        {"0609B866: nor state 16", 0x0609B866u, 16, 4, 0, O, O, 0, 3, 16, KEPT, 3, {}},
        {"0609B866: state 49 freed", 0x0609B866u, 49, 4, 0, 0, O, 0, 3, 49, KEPT, 3, {FREE}},
        {"0609B884: state 0's work whatever the state",
         0x0609B884u,
         0x20,
         4,
         0,
         0,
         O,
         0,
         3,
         16,
         KEPT,
         0,
         {game::F_0606C5F0}},
        {"0609B8B6: R0 stored as the countdown",
         0x0609B8B6u,
         16,
         4,
         0,
         0,
         O,
         0x12345,
         3,
         16,
         KEPT,
         0x2345,
         {game::F_0606EA28, CHOICE, GUARD}},
        {"0609B8B6: with a target, its chase",
         0x0609B8B6u,
         16,
         4,
         0,
         O,
         0,
         7,
         3,
         16,
         KEPT,
         7,
         {game::F_0606C70E, game::F_0606EA28}},
        {"0609B8CA: no opponent near: no choice",
         0x0609B8CAu,
         16,
         4,
         0,
         O,
         0,
         0,
         3,
         16,
         KEPT,
         3,
         {game::F_0606EA28}},
        {"0609B8E8: state 49, freed", 0x0609B8E8u, 16, 4, 0, 0, O, 0, 3, 49, KEPT, 3, {FREE}},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        // The choice is only recorded here, not run, so pads found at 0 were cleared by the task
        // itself and pads found at 0x7777 were left alone by it.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, GUARD, FREE, CHOICE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, w.nearest);
        // The one draw in the table gives 0xFD23 and the countdown must become 0x0423, which shows
        // that the task reduces the draw before storing it.
        f.stub_ret(k0::F_06012336, 0xFD23);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(R + ctl::STATE, w.state);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::TARGET, w.target);
        // The cast goes through uint16_t because the countdown is a halfword in guest memory; it
        // is read back as int16_t below so that a count gone below zero would show as negative.
        f.put16(R + ctl::RETARGET, (uint16_t)w.retarget);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, w.story);
        // 0x7777 is a filler that no row expects the task to write, so an untouched pad differs
        // from a cleared one.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        // Taken before the pushes, so the later check of R15 proves that all four longwords were
        // popped, whichever way the task left.
        const uint32_t sp = f.c.r[15];
        // Pushed in the order the task saves them: R14, R13, a third register and PR last. PR
        // therefore lies at the lowest address and is the first to be popped.
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, RET}) f.push_arg(v);
        // R0 matters to the rows entered at 0609B8B6, where it is stored as the countdown. The
        // field holds 16 bits, so 0x12345 ends up as 0x2345.
        f.c.r[14] = R, f.c.r[13] = A, f.c.r[4] = 48, f.c.r[0] = w.r0;
        const uint32_t next = f.run_raw(w.entry);
        EXPECT_EQ(f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)f.get16(R + ctl::RETARGET), w.retarget_after);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(A + p), w.pads == KEPT ? 0x7777u : (uint32_t)w.pads) << "+" << p;
        std::vector<uint32_t> seen;
        for (const call_rec &k : f.calls) seen.push_back(k.addr);
        EXPECT_EQ(seen, w.calls);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(f.c.r[13]), "0D0D0D0D");
        const uint32_t last = w.calls.empty() ? 0 : w.calls.back();
        // The free and the guard are left to by a tail jump: the frame is popped first, so the
        // callee sees the caller's return address in PR and gets the record, not the actor, in R4.
        // Otherwise the task returns by itself and the address it went to is checked.
        if (last == FREE || last == GUARD) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(RET));
        } else {
            EXPECT_EQ(gt_hex(next), gt_hex(RET));
        }
        for (const call_rec &k : f.calls) {
            // Calls made inside the frame must return between the entry and the task's end. A
            // return address at or below the entry would mean that work from before the entry had
            // been run again.
            if (k.addr == FREE || k.addr == GUARD) continue;
            EXPECT_GT(k.pr, w.entry) << gt_hex(k.addr) << ": returns past the entry";
            EXPECT_LT(k.pr, 0x0609B8FEu) << gt_hex(k.addr);
        }
        // This row enters with state 0x20, yet the work of state 0 is done: the actor gets action
        // 16 and motion 2, and the record goes to state 16 with its countdown at 0.
        if (w.entry == 0x0609B884u) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_LT(f.calls[0].pr, 0x0609B898u) << "state 0's call returns before the state store";
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
    }
}

// The move choice entered inside its frame (eight saves and the locals D, D2 pushed; R14 = A, R11 = O,
// R12 = dx, R9 = dy, R8 = 0x00800000, R13 = 1, R10 the turn): from each entry only what follows it. A and
// O stand on their floors at the same place, so whatever the entry writes comes from the registers,
// locals and draws it is given.
TEST(St271Kind3f4cControl, MoveChoiceInnerEntries) {
    using namespace st012_choice_cases;
    // Both are -1 but are used differently: KEPT in a pad column means the 0x7777 filler is still
    // there, while NONE in the slot column matches no index from 0 to 31, so every mark must be 0.
    constexpr int KEPT = -1, NONE = -1;
    // dx, r0 and t are the registers and the T bit on entry, and draws lists the random results in
    // the order they are used. T alone can decide: at 0609BA80 with dx 0x00900000, T = 1 holds
    // 0x0050 without a draw, while T = 0 takes two draws and marks slot 14.
    const struct {
        const char *name;
        uint32_t entry;
        uint32_t dx, r0;
        bool t;
        uint8_t facing;
        int16_t gauge;
        std::vector<uint32_t> draws;
        int p1, p2, p3, slot;
        bool face;
    } rows[] = {
        {"0609B94C: the distances again, D from the positions",
         0x0609B94Cu,
         0x01FFFFFF,
         0,
         false,
         0,
         0,
         {1},
         0x0040,
         4,
         KEPT,
         NONE,
         true},
        {"0609B998: mask, R0 = 0: slot 14",
         0x0609B998u,
         0,
         0,
         false,
         0,
         0,
         {},
         KEPT,
         KEPT,
         0x1000,
         14,
         false},
        {"0609B998: R0 not 0, the long special's roll",
         0x0609B998u,
         0,
         0x10,
         false,
         1,
         0x81,
         {0},
         KEPT,
         KEPT,
         0x1000,
         19,
         false},
        {"0609B9A4: the close special, facing 1",
         0x0609B9A4u,
         0x01FFFFFF,
         5,
         false,
         1,
         0,
         {},
         KEPT,
         KEPT,
         0x1000,
         15,
         false},
        {"0609BA12: the locals' D, odd draw",
         0x0609BA12u,
         0,
         0,
         false,
         0,
         0,
         {1},
         0x0080,
         4,
         KEPT,
         NONE,
         true},
        {"0609BA80: T = 1, the mid-range press",
         0x0609BA80u,
         0x00900000,
         0,
         true,
         0,
         0,
         {},
         0x0050,
         KEPT,
         KEPT,
         NONE,
         false},
        {"0609BA80: T = 0, the parity draw",
         0x0609BA80u,
         0x00900000,
         0,
         false,
         0,
         0,
         {0, 0},
         KEPT,
         KEPT,
         1,
         14,
         false},
        {"0609BADC: P1 = D, P2 = 1 at any distance",
         0x0609BADCu,
         0x01FFFFFF,
         0,
         false,
         0,
         0,
         {},
         0x0080,
         1,
         KEPT,
         NONE,
         true},
        {"0609BB5A: slot 14 whatever the facing",
         0x0609BB5Au,
         0,
         0,
         false,
         1,
         0,
         {},
         KEPT,
         KEPT,
         4,
         14,
         false},
        {"0609BB8A: R0 = 0: slot 17", 0x0609BB8Au, 0, 0, false, 1, 0, {}, KEPT, KEPT, 0x1000, 17, false},
        {"0609BB8A: R0 not 0: on to the rising rules",
         0x0609BB8Au,
         0,
         1,
         false,
         0,
         0,
         {},
         KEPT,
         KEPT,
         KEPT,
         NONE,
         false},
        {"0609BBBA: slot 21", 0x0609BBBAu, 0x01FFFFFF, 0, false, 1, 0, {}, KEPT, KEPT, 4, 21, false},
        {"0609BBE6: from the 0x00600000 row",
         0x0609BBE6u,
         0x003FFFFF,
         0,
         false,
         0,
         0,
         {},
         0x0020,
         4,
         KEPT,
         NONE,
         true},
        {"0609BC2C: the 0x00800000 row's roll",
         0x0609BC2Cu,
         0x003FFFFF,
         0,
         false,
         0,
         0,
         {0},
         KEPT,
         KEPT,
         1,
         10,
         true},
        {"0609BC2C: no roll: the locals' D2",
         0x0609BC2Cu,
         0x003FFFFF,
         0,
         false,
         0,
         0,
         {1},
         0x00A0,
         4,
         KEPT,
         NONE,
         true},
        {"0609BC5C: P2 = 4 and the turn", 0x0609BC5Cu, 0, 0, false, 0, 0, {}, KEPT, 4, KEPT, NONE, true},
        {"0609BC8E: P3 = 1", 0x0609BC8Eu, 0, 0, false, 0, 0, {}, KEPT, KEPT, 1, NONE, false},
        {"0609BCC0: slot 8 whatever the facing",
         0x0609BCC0u,
         0,
         0,
         false,
         1,
         0,
         {},
         KEPT,
         KEPT,
         0x1000,
         8,
         false},
        {"0609BCF2: slot 10 and the turn", 0x0609BCF2u, 0, 0, false, 1, 0, {}, KEPT, KEPT, 0x1000, 10, true},
        {"0609BD7C: slot 9", 0x0609BD7Cu, 0, 0, false, 1, 0, {}, KEPT, KEPT, 1, 9, false},
    };
    const stage_held_at H{&st271_module, 0x934};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(H);
        guest_fixture &f = r.f;
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        size_t drawn = 0;
        // ASSERT_LT leaves only this lambda, not the test. An extra draw is reported without
        // reading past the list, R0 stays as it was, and the choice runs on.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(drawn, w.draws.size()) << "an extra draw";
            c.r[0] = w.draws[drawn++];
        });
        const uint32_t sp = f.c.r[15];
        // The eight values go in as R14 down to R8 and then PR, so R14 is 0600E000, R8 is 0600E018
        // and the return address is 0600E01C, as checked after the run.
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x0600E000u + 4 * k);
        // The positions give direction 0x40, so the locals hold the opposite one, 0x80, and D2 is
        // the same with 0x20 added. A held 0x0040 in the first row thus proves that D was worked
        // out again, and 0x0080 or 0x00A0 that it came from the frame.
        f.push_arg(0xA0), f.push_arg(0x80);  // D2, D: toward +X, against the positions
        f.c.r[14] = A, f.c.r[11] = O, f.c.r[12] = w.dx, f.c.r[9] = 0, f.c.r[8] = 0x00800000, f.c.r[13] = 1;
        // The turn is called through R10, so the entries rely on its address being there already.
        // R4 holds the mask for the draws' four low bits.
        f.c.r[10] = game::F_0606EEFE, f.c.r[0] = w.r0, f.c.r[4] = 0xF, f.c.t = w.t;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "0600E01C");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[8]), "0600E018");
        // The stub catches a draw too many; this catches one too few, as when a roll is skipped.
        EXPECT_EQ(drawn, w.draws.size()) << "draws";
        auto word = [&](uint32_t off, int want) {
            EXPECT_EQ(f.get16(A + off), want < 0 ? 0x7777u : (uint32_t)want) << "+" << off;
        };
        word(act::HELD, w.p1);
        word(act::PRESSED, w.p2);
        word(act::CHANGED, w.p3);
        // A command slot takes four bytes and its mark is at +290 + 4n, so slot 14 is at +346. All
        // 32 are read, so a second mark or one in the wrong slot fails too.
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(f.get8(A + 290 + 4 * n), n == w.slot ? 1u : 0u) << "slot " << n;
        const auto face = calls_to(f, game::F_0606EEFE);
        // This has to be an ASSERT: face[0] is read below and the list is empty if the turn was
        // not called.
        ASSERT_EQ(face.size(), w.face ? 1u : 0u);
        if (w.face) {
            EXPECT_EQ(gt_hex(face[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(face[0].r[5]), gt_hex(O));
            EXPECT_GT(face[0].pr, w.entry) << "returns past the entry";
            EXPECT_LT(face[0].pr, H.at(CHOICE_END));
        }
        for (const call_rec &k : f.calls)
            if (k.addr == k0::F_06012336) {
                EXPECT_GT(k.pr, w.entry) << "a draw returns past the entry";
            }
        // The success roll belongs to the start of the choice, before all of these entries, so
        // none of them may make it.
        EXPECT_EQ(calls_to(f, game::F_0606EF58).size(), 0u) << "no success roll";
    }
}

// Entered past the push of R14 the choice pushes the rest of its frame and runs whole: the success roll,
// the distances, the far line's close special.
TEST(St271Kind3f4cControl, MoveChoicePastThePushOfR14) {
    using namespace st012_choice_cases;
    // The entry used here is 0609B92A, one two-byte instruction after the choice's start at
    // 0609B928.
    const stage_held_at H{&st271_module, 0x934};
    choice_rig r(H);
    r.f.put32(O + act::DEPTH, 0x00100001);
    r.f.put16(A + act::GAUGE, 0x11);
    r.f.stub_ret(k0::F_06012336, 0x20);
    const uint32_t sp = r.f.c.r[15];
    r.f.push_arg(0x0E0E0E0Eu);
    // R14 gets a throwaway value because its save is already on the stack. The routine must give
    // back the pushed 0E0E0E0E, not 0x1414. R4 is the record, the choice's argument.
    r.f.c.r[4] = R, r.f.c.r[14] = 0x1414u;
    // PR was not pushed here, so coming back to the sentinel shows that the routine saved it
    // itself. The canary in R13 shows the same for the other registers.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609B92Au)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(r.f.c.r[13]), gt_hex(GT_CANARY + 13));
    EXPECT_EQ(calls_to(r.f, game::F_0606EF58).size(), 1u);
    EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 14 + 2), 1u);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x1000u);
}

// The far line's second roll: the draw masked to its four low bits goes through the absolute value, whose
// zero marks slot pair 18/19. Entered at the mask (the absolute value's delay slot, 0609B9DC) nothing is
// called: R0 as it came decides, R13 is the mark, and the routine's frame is popped.
TEST(St271Kind3f4cControl, FarLineSecondRoll) {
    using namespace st012_choice_cases;
    const stage_held_at H{&st271_module, 0x934};
    choice_rig r(H);
    // 0x30 is not zero, but its four low bits are, so the roll succeeds only if the mask is
    // applied before the test.
    r.f.stub_ret(k0::F_06012336, 0x30);
    r.f.put32(A + act::DEPTH, 0x00200000);
    r.f.put32(O + act::X, 0x00800000);
    r.f.put16(A + act::GAUGE, 0x81);
    r.run();
    const auto abs = calls_to(r.f, k0::F_0601BBBC);
    // An ASSERT, since abs[3] is read next. The first three calls are the distances, so the roll
    // is the last.
    ASSERT_EQ(abs.size(), 4u) << "three distances and the roll";
    EXPECT_EQ(abs[3].r[4], 0u);
    EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 18 + 2), 1u);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x1000u);

    // 0x10 also has its four low bits clear, yet nothing may be marked: without the absolute
    // value's call, R0 is tested as it came and the masked value is not looked at. The mark of 7
    // proves that the byte stored is R13 and not a fixed 1.
    const struct {
        const char *name;
        uint32_t r0, r13;
        uint8_t facing;
        // 0 can stand for no mark because only slots 18 and 19 are looked at below.
        uint32_t slot;  // 0: nothing marked
    } rows[] = {
        {"R0 = 0, facing 0: slot 18 gets R13", 0, 7, 0, 18},
        {"R0 = 0, facing 1: slot 19", 0, 1, 1, 19},
        {"R0 = 0x10: nothing", 0x10, 1, 0, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::CHANGED, 0x7777);
        const uint32_t sp = f.c.r[15];
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x0600E000u + 4 * k);
        // No expected result depends on these two locals; they take up their place so that the
        // exit finds the eight saves above them.
        f.push_arg(0x80), f.push_arg(0xA0);
        f.c.r[14] = A, f.c.r[13] = w.r13, f.c.r[0] = w.r0, f.c.r[4] = 0xF;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609B9DCu)), "0600E01C");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_TRUE(f.calls.empty());
        // Both slots of the pair are read each time, so marking the one for the other facing fails
        // as well.
        for (uint32_t n : {18u, 19u})
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * n + 2), n == w.slot ? w.r13 : 0u) << n;
        EXPECT_EQ(f.get16(A + act::CHANGED), w.slot ? 0x1000u : 0x7777u);
    }
}

}  // namespace
