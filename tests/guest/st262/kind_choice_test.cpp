// The stage kind's behaviour choice: the check sequence, the motion step, the reaction step, the pad
// check and the mid-air pad check, and the entries inside them.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// The actor record's guest address. The rig clears 440 bytes from here, and the tests add the
// act:: offsets to it.
constexpr uint32_t A = 0x060C1000u;
// The record that the box move fills and then passes in R5 to game::F_0606E0E0. Its address is
// fixed, so the pad check test can read it back afterwards.
constexpr uint32_t BOX = 0x0609793Cu;

struct kind_rig {
    guest_fixture f{&st262_module};
    // Clearing the actor makes the fields a test does not set read as 0. The listed addresses are
    // stubbed to return 0, so where a test expects R0 = 1 the code under test must have set it
    // itself rather than passed on a callee's result.
    explicit kind_rig(std::initializer_list<uint32_t> stubs = {}) {
        f.fill(A, A + 440, 0);
        for (uint32_t a : stubs) f.stub_ret(a, 0);
    }
    // Pairs each call's target with its PR, the SH-2 return address. The PR tells call sites
    // apart: two arms that call the same setter give different pairs, and a jump that keeps the
    // caller's PR shows the sentinel.
    std::vector<std::pair<uint32_t, uint32_t>> calls() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
    // The actor goes in through R4 and the result comes back in R0, as in the SH-2 calling
    // convention.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// The flags byte selects the checks, which run in the fixed order MOVE, SEQ, SHORT, PAD, AIR.
// Flags 0x03 select MOVE and PAD only. A nonzero reaction skips them all. A check that starts a
// move ends the sequence, except MOVE, whose result is ignored.
TEST(St262KindChoice, CheckSequenceRunsTheSelectedChecksUntilAMove) {
    const uint32_t MOVE = st262::F_0609B4BA, SEQ = st262::F_0609B8A4, SHORT = st262::F_0609BAB6,
                   PAD = st262::F_0609B676, AIR = st262::F_0609B81E;
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t starts;  // the check that starts a move (returns 0x101: its low byte counts)
        calls want;
        // What R0 is left with depends on the way out: the reaction or flags byte sign-extended
        // (0x90 gives 0xFFFFFF90), or the last check's result cut to its low byte (0x101 gives 1).
        uint32_t r0;
    };
    const row rows[] = {
        {"a pending reaction: none", 0x90, 0xFF, 0, {}, 0xFFFFFF90},
        {"all, none starts",
         0,
         0x1F,
         0,
         {{MOVE, 0x0609BBE6}, {SEQ, 0x0609BBF2}, {SHORT, 0x0609BC04}, {PAD, 0x0609BC16}, {AIR, 0x0609BC28}},
         0},
        {"the movement check's result does not stop it",
         0,
         0x03,
         MOVE,
         {{MOVE, 0x0609BBE6}, {PAD, 0x0609BC16}},
         3},
        {"the short check starts: stop", 0, 0x1E, SHORT, {{SEQ, 0x0609BBF2}, {SHORT, 0x0609BC04}}, 1},
        {"no check selected: R0 the flags", 0, 0xE0, 0, {}, 0xFFFFFFE0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // Both results are nonzero as whole words, so 0x100 must not stop the sequence while 0x101
        // must. Code that tested all of R0 would stop at the first check that listens to its
        // result.
        for (uint32_t a : {MOVE, SEQ, SHORT, PAD, AIR}) r.f.stub_ret(a, a == w.starts ? 0x101u : 0x100u);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        EXPECT_EQ(gt_hex(r.run(st262::F_0609BBCC)), gt_hex(w.r0));
        EXPECT_EQ(r.calls(), w.want);
    }
}

// Modes 26 to 28 and 30 to 33 have their own routines; 29, 34 and 5 go to the common
// game::F_0606943C. Whatever the mode, the same re-run test follows the routine.
TEST(St262KindChoice, MotionStepByModeThenTheChecksAgain) {
    struct row {
        uint8_t mode;
        uint32_t fn, ret;
    };
    const row rows[] = {
        {26, st262::F_0609A160, 0x0609BC64}, {27, st262::F_0609A45A, 0x0609BC6E},
        {28, st262::F_0609A560, 0x0609BC78}, {29, game::F_0606943C, 0x0609BCC0},
        {30, st262::F_0609A63C, 0x0609BC82}, {31, st262::F_0609A73C, 0x0609BCA2},
        {32, st262::F_0609A7BE, 0x0609BCAC}, {33, st262::F_0609AABC, 0x0609BCB6},
        {34, game::F_0606943C, 0x0609BCC0},  {5, game::F_0606943C, 0x0609BCC0},
    };
    for (const row &w : rows) {
        // Only the exact value 1 asks for another pass. With 2 the checks are not run and the byte
        // keeps its 2, so the test is for equality and not for nonzero.
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << (int)w.mode << " rerun " << (int)rerun);
            kind_rig r({w.fn, st262::F_0609BBCC});
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st262::F_0609BC32);
            calls want = {{w.fn, w.ret}};
            // The checks come after the mode's routine, so they see the state that it leaves
            // behind.
            if (rerun == 1) want.push_back({st262::F_0609BBCC, 0x0609BCCC});
            EXPECT_EQ(r.calls(), want);
            // The request is cleared when it is served, which keeps one request from running the
            // checks on later frames too.
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
    // 0609BC5C: the mode-26 arm; 0609BCC0: the re-run test alone.
    for (const auto &[entry, n] : {std::pair{0x0609BC5Cu, 2u}, std::pair{0x0609BCC0u, 1u}}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_rig r({st262::F_0609A160, st262::F_0609BBCC});
        r.f.put8(A + act::RERUN, 1);
        // Builds the frame the skipped prologue would have saved: R14 first, then PR on top, since
        // the epilogue pops PR first. The marker values show that each one came back to its own
        // register.
        r.f.push_arg(0xA5A5000E);
        r.f.push_arg(0xA5A50001);
        r.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50001");
        // Entering at the mode-26 arm gives two calls, its routine and the checks. Entering at the
        // re-run test gives the checks alone.
        EXPECT_EQ(r.f.calls.size(), n);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

// The step has two parts. The cut calls game::F_0606B144 and comes back; the hand-on is a jump
// that does not come back, to st262::F_06099E2A for reaction 184 and to game::F_06069540
// otherwise. The hand-on happens whether or not the cut was made.
TEST(St262KindChoice, ReactionStepCutsThenHandsOn) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        // The cut needs this to be nonzero as well as button 4 and a fitting action. Action 96
        // with 0 here makes no cut, and actions 95 and 99 make none even with -1 and the button.
        int32_t ax;
        uint16_t pressed;
        calls want;
    };
    // The PR that a run starts with. A call recorded with it was jumped to, so the callee returns
    // straight to the step's caller.
    const uint32_t SENT = SH2_SENTINEL_PR;
    const row rows[] = {
        {"97, braking, button 4: action 192, then the reaction",
         97,
         5,
         -1,
         4,
         {{game::F_0606B144, 0x0609BD08}, {game::F_06069540, SENT}}},
        {"97 then 184: the stage's action 184",
         97,
         184,
         -1,
         4,
         {{game::F_0606B144, 0x0609BD08}, {st262::F_06099E2A, SENT}}},
        {"+148 = 0: nothing started", 96, 0, 0, 4, {{game::F_06069540, SENT}}},
        {"no button 4", 98, 0, -1, 1, {{game::F_06069540, SENT}}},
        {"action 99", 99, 184, -1, 4, {{st262::F_06099E2A, SENT}}},
        {"action 95", 95, 0, -1, 4, {{game::F_06069540, SENT}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r({game::F_0606B144, game::F_06069540, st262::F_06099E2A});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st262::F_0609BCD8);
        EXPECT_EQ(r.calls(), w.want);
        // The hand-on is the last call in every row. Its R14 must already be the caller's, because
        // the step gets no chance to restore it after the jump.
        const call_rec &last = r.f.calls.back();
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(last.r[3]), gt_hex(last.addr)) << "jumped to through R3";
        EXPECT_EQ(gt_hex(last.r[14]), gt_hex(r.f.entry.r[14]));
    }
}

// Slots come before buttons: slot 2, then 3, then 4. With no slot taken, the held direction picks
// a row and the pressed button picks the setter in it, button 1 before button 4, so pressed 5 acts
// as button 1. R0 is 1 when something started and 0 otherwise.
TEST(St262KindChoice, PadCheckSlotsThenDirectionRows) {
    constexpr uint32_t DASH = st262::F_06099DBE, HOP = st262::F_06099DF0, JUMP = st262::F_06099E5E;
    struct row {
        const char *name;
        uint8_t action;
        // The bytes at +298, +302 and +306, four apart. Action 23 passes over slots 2 and 3, and
        // action 24 passes over slot 4; a slot passed over keeps its value.
        uint8_t slot2, slot3, slot4;
        uint16_t held, pressed;
        // The PR matters here: held 0x20 and held 0xA0 reach the same setter for button 1, but
        // from 0609B7AE and 0609B7FC, so the pair shows which arm ran.
        calls want;
        uint32_t r0;
        int facing;  // -1: untouched
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash facing 0", 16, 1, 1, 1, 0, 0, {{DASH, 0x0609B6B0}}, 1, 0},
        {"slot 3: the dash facing 1", 16, 0, 1, 1, 0, 0, {{DASH, 0x0609B6CA}}, 1, 1},
        {"action 23: slots 2 and 3 kept, slot 4 acts", 23, 1, 1, 1, 0, 0, {{HOP, 0x0609B704}}, 1, -1},
        {"action 24: slot 4 kept", 24, 0, 0, 1, 0, 1, {{game::F_0606AF70, 0x0609B72C}}, 1, -1},
        {"no direction, both buttons: button 1", 16, 0, 0, 0, 0, 5, {{game::F_0606AF70, 0x0609B72C}}, 1, -1},
        {"no direction, button 4", 16, 0, 0, 0, 0, 4, {{game::F_0606AF0C, 0x0609B73A}}, 1, -1},
        {"no direction, no button", 16, 0, 0, 0, 0, 0, {}, 0, -1},
        {"0x80, button 1", 16, 0, 0, 0, 0x80, 1, {{game::F_0606AFA2, 0x0609B754}}, 1, -1},
        {"0x40, button 4: the box move", 16, 0, 0, 0, 0x40, 4, {{JUMP, 0x0609B762}, {game::F_0606E0E0, 0x0609B79A}}, 1, -1},
        {"0x80, button 4: the box move", 16, 0, 0, 0, 0x80, 4, {{JUMP, 0x0609B762}, {game::F_0606E0E0, 0x0609B79A}}, 1, -1},
        {"0x20, button 1", 16, 0, 0, 0, 0x20, 5, {{game::F_0606B058, 0x0609B7AE}}, 1, -1},
        {"0x20, button 4", 16, 0, 0, 0, 0x20, 4, {{game::F_0606AFD4, 0x0609B7BC}}, 1, -1},
        {"0xA0, button 1", 16, 0, 0, 0, 0xA0, 1, {{game::F_0606B058, 0x0609B7FC}}, 1, -1},
        {"0xF0, button 4", 16, 0, 0, 0, 0xF0, 4, {{game::F_0606AFD4, 0x0609B80A}}, 1, -1},
        {"0xC0: nothing", 16, 0, 0, 0, 0xC0, 5, {}, 0, -1},
        {"0x10: nothing", 16, 0, 0, 0, 0x10, 5, {}, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r({DASH, HOP, JUMP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                    game::F_0606AFD4, game::F_0606E0E0});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.slot2);
        r.f.put8(A + 302, w.slot3);
        r.f.put8(A + 306, w.slot4);
        // 7 is neither of the facings the dash writes, so a byte that still reads 7 was not
        // touched.
        r.f.put8(A + act::FACING, 7);
        // Bit 0x0100 is set in every row to show that the direction is taken from bits 0x00F0
        // alone. If it leaked in, the rows with no direction would fail.
        r.f.put16(A + act::HELD, w.held | 0x0100);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.fill(BOX, BOX + 24, 0xEE);
        EXPECT_EQ(r.run(st262::F_0609B676), w.r0);
        EXPECT_EQ(r.calls(), w.want);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // The first call identifies the move. Only the slot that started it is used up; with all
        // three slots set and the dash from slot 2, slots 3 and 4 stay at 1.
        const uint32_t acted = w.want.empty() ? 0 : w.want[0].first;
        EXPECT_EQ(r.f.get8(A + 298), acted == DASH && w.facing == 0 ? 0u : w.slot2);
        EXPECT_EQ(r.f.get8(A + 302), acted == DASH && w.facing == 1 ? 0u : w.slot3);
        EXPECT_EQ(r.f.get8(A + 306), acted == HOP ? 0u : w.slot4);
        // The box move calls its setter first and then fills the record. Bytes 4 and 5 and the
        // nine words from +6 to +22 are written, which reaches the end of the 24 bytes filled with
        // 0xEE. 0xFFD0 and 0xFFC0 are -48 and -64 as signed words.
        if (acted == JUMP) {
            const call_rec &box = calls_to(r.f, game::F_0606E0E0).at(0);
            EXPECT_EQ(gt_hex(box.r[5]), gt_hex(BOX));
            EXPECT_EQ(r.f.get8(BOX + 4), 184u);
            EXPECT_EQ(r.f.get8(BOX + 5), 28u);
            const uint16_t words[] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
            for (size_t i = 0; i < std::size(words); ++i)
                EXPECT_EQ(r.f.get16(BOX + 6 + 2 * (uint32_t)i), words[i]) << i;
            EXPECT_EQ(r.f.get8(BOX + 0), 0xEEu) << "the rest as the last user left it";
        }
    }
}

// Held 2 is tested before all else, so it wins even with 0x20 and both buttons. Next 0x20 selects
// its own pair of arms, and in either pair button 1 goes before button 4. Button 4 has a different
// setter with 0x20 held; button 1 has the same one, told apart by its return address.
TEST(St262KindChoice, MidAirPadCheck) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t fn, ret;  // 0: none
    };
    const row rows[] = {
        {"held 2 wins", 0x22, 5, game::F_0606AED8, 0x0609B834},
        {"down, button 1 first", 0x20, 5, game::F_0606B100, 0x0609B85C},
        {"down, button 4", 0x20, 4, game::F_0606B0DE, 0x0609B86E},
        {"down, none", 0x20, 0, 0, 0},
        {"button 1", 0x80, 5, game::F_0606B100, 0x0609B880},
        {"button 4", 0, 4, game::F_0606B0BC, 0x0609B892},
        {"none", 0x10, 2, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st262::F_0609B81E), w.fn ? 1u : 0u);
        const calls want = w.fn ? calls{{w.fn, w.ret}} : calls{};
        EXPECT_EQ(r.calls(), want);
    }
}

// Entries inside the two pad checks, with their frames: the pad check's (R14 to R11, PR, a local word)
// and the mid-air check's (PR, a local word).
TEST(St262KindChoice, PadCheckEntries) {
    auto enter_pad = [](kind_rig &r, uint32_t entry, const std::function<void(sh2_ctx &)> &regs) {
        // Pushed from the deepest word up: R14 = 5, R13 = 4, R12 = 3, R11 = 2, PR = 1 and the
        // local word 0 on top. A wrong stack adjustment on the way out would return to another
        // marker than A5A50001.
        for (int k = 5; k >= 0; --k) r.f.push_arg(0xA5A50000u + (uint32_t)k);
        // These registers are live across the whole check, and an entry in its middle skips the
        // code that loads them.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1;
        regs(r.f.c);
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50005");
        return r.f.c.r[0];
    };
    kind_rig a({st262::F_06099DBE});
    a.f.put8(A + 298, 1);
    // R0 carries the offset for the store of the facing, which happens at this entry and not
    // before it.
    EXPECT_EQ(enter_pad(a, 0x0609B6A8, [](sh2_ctx &c) { c.r[0] = act::FACING; }), 1u);
    EXPECT_EQ(a.f.get8(A + 298), 0u);
    kind_rig b;
    b.f.put8(A + 306, 1);
    // This entry is the return address of the hop's call, so nothing is stubbed. It shows that
    // slot 4 is cleared after the hop returns.
    EXPECT_EQ(enter_pad(b, 0x0609B704, [](sh2_ctx &) {}), 1u);
    EXPECT_EQ(b.f.get8(A + 306), 0u);
    kind_rig c({game::F_0606AFA2});
    // R5 = 1 and R4 = 0 stand for button 1 without button 4.
    EXPECT_EQ(
        enter_pad(c, 0x0609B744, [](sh2_ctx &x) { x.r[12] = 0x40, x.r[5] = 1, x.r[4] = 0, x.r[6] = 0x40; }),
        1u);
    EXPECT_EQ(gt_hex(c.f.calls.at(0).addr), gt_hex(game::F_0606AFA2));
    kind_rig d({game::F_0606E0E0});
    // Enters with the record half filled: R4 is the record, R3 the routine to call. R4 has to be
    // switched back to the actor before that call, which the last check of this case confirms.
    enter_pad(d, 0x0609B782,
              [](sh2_ctx &x) { x.r[4] = BOX, x.r[5] = 8, x.r[3] = game::F_0606E0E0, x.r[0] = 16; });
    EXPECT_EQ(d.f.get16(BOX + 14), 16u);
    EXPECT_EQ(d.f.get16(BOX + 20), 0xFFC0u);
    EXPECT_EQ(gt_hex(d.f.calls.at(0).r[4]), gt_hex(A));
    for (const auto &[r4, n] : {std::pair{4u, 1u}, std::pair{0u, 0u}}) {
        kind_rig e({game::F_0606AFD4});
        // R4 holds the button 4 bit. With 4 the setter is called and R0 is 1; with 0 the code
        // falls through to the result 0.
        EXPECT_EQ(enter_pad(e, 0x0609B7B2, [r4 = r4](sh2_ctx &x) { x.r[4] = r4, x.r[5] = 0; }), n);
        EXPECT_EQ(e.f.calls.size(), n);
    }
    kind_rig z;
    // The exit for nothing started, which puts 0 in R0.
    EXPECT_EQ(enter_pad(z, 0x0609B80E, [](sh2_ctx &) {}), 0u);
    // The mid-air check's pieces.
    auto enter_air = [](kind_rig &r, uint32_t entry, const std::function<void(sh2_ctx &)> &regs) {
        // The smaller frame: PR first, with the local word on top of it.
        r.f.push_arg(0xA5A50001u);
        r.f.push_arg(0);
        r.f.c.r[4] = A;
        regs(r.f.c);
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50001");
        return r.f.c.r[0];
    };
    // An SH-2 TST sets T when the tested bit is clear, so T = 0 means button 1 is down. With T = 1
    // the code goes on to button 4, whose bit is in R6.
    for (const auto &[t, r6, fn] :
         {std::tuple{0, 0u, game::F_0606B100}, std::tuple{1, 4u, game::F_0606B0DE}, std::tuple{1, 0u, 0u}}) {
        SCOPED_TRACE(t * 10 + r6);
        kind_rig g({game::F_0606B100, game::F_0606B0DE});
        EXPECT_EQ(enter_air(g, 0x0609B854, [t = t, r6 = r6](sh2_ctx &x) { x.t = t, x.r[6] = r6; }),
                  fn ? 1u : 0u);
        EXPECT_EQ(g.f.calls.empty() ? 0u : g.f.calls[0].addr, fn);
    }
    kind_rig h({game::F_0606B100});
    // Past the load of the target: R3 already holds it, so the code goes straight to the call.
    EXPECT_EQ(enter_air(h, 0x0609B858, [](sh2_ctx &x) { x.r[3] = game::F_0606B100; }), 1u);
    kind_rig i({game::F_0606B0DE});
    // T = 0 again means that the bit was set, here for button 4.
    EXPECT_EQ(enter_air(i, 0x0609B866, [](sh2_ctx &x) { x.t = 0; }), 1u);
    kind_rig j;
    EXPECT_EQ(enter_air(j, 0x0609B898, [](sh2_ctx &) {}), 0u);
}

}  // namespace
