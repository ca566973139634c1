// Fighter kinds P and Q: the set-up, the reaction step, the command recognisers, the check dispatcher
// and the motion step, one table of cases over both kinds.
#include <gtest/gtest.h>

#include <vector>

#include "kinds_pq_rig.h"

namespace {

using namespace pq;

// Kind P's set-up stores a parameter address and a 16-bit scale and calls nothing. The record is
// prefilled with 0x11 so that both stores show, and the range check rejects a write to anything
// else.
TEST(St05vsKindsPQ, SetUpP) {
    guest_fixture f(&st05vs_module);
    f.fill(A, A + 440, 0x11);
    f.c.r[4] = A;
    f.run(0x0609A034);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609390C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// Action 192 out of a braking knock-back, then the reactions: kind Q takes 184 itself, kind P hands it
// to GAME.BIN; kind P marks its stun points 9999 every frame.
TEST(St05vsKindsPQ, ReactionStep) {
    struct row {
        const char *name;
        uint32_t action;
        int32_t ax;
        uint32_t pressed, reaction;
        bool act192;
    };
    // Action 192 needs three things at once: action 96 to 98, a negative AX and bit 0x04 in
    // PRESSED. Actions 95 and 99 test the two edges, an AX of 0 tests the sign, and 0x0005 shows
    // that a further button does not prevent it.
    const row rows[] = {
        {"action 96 braking, 0x04", 96, -1, 0x0004, 0, true},
        {"action 98, both buttons", 98, -0x10000, 0x0005, 0, true},
        {"action 99", 99, -1, 0x0004, 0, false},
        {"action 95", 95, -1, 0x0004, 0, false},
        {"no braking", 97, 0, 0x0004, 0, false},
        {"0x01 only", 97, -1, 0x0001, 0, false},
        {"reaction 184", 16, 0, 0, 184, false},
        {"action 192, then reaction 184", 97, -1, 0x0004, 184, true},
        {"another reaction", 16, 0, 0, 183, false},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            actor(f);
            // Kind P has no setter of its own for 184, so its table entry is 0 and kind Q's
            // address is stubbed in its place; a wrong call there from kind P would be recorded
            // rather than run.
            f.stub(k->reaction_184 ? k->reaction_184 : 0x0609C324u, [](sh2_ctx &c) { c.r[4] = BAD; });
            f.put8(A + act::ACTION, w.action);
            f.put32(A + act::AX, (uint32_t)w.ax);
            f.put16(A + act::PRESSED, w.pressed);
            f.put8(A + act::REACTION, w.reaction);
            // Two different small values, so kind Q must keep each in its own field while kind P
            // overwrites both.
            f.put16(A + act::STUN, 5);
            f.put16(A + act::STUN_MAX, 6);
            f.run(k->reaction);
            // Starting action 192 does not end the step; the reaction call still follows. With
            // action 97, AX -1, 0x0004 and reaction 184, kind Q calls F_0606B144 then F_0609C324,
            // and kind P calls F_0606B144 then F_06069540.
            std::vector<uint32_t> want;
            if (w.act192) want.push_back(game::F_0606B144);
            want.push_back(k->q && w.reaction == 184 ? st05vs::F_0609C324 : game::F_06069540);
            ASSERT_EQ(order(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(f.calls.back().pr, PR);  // a tail call
            EXPECT_EQ(f.get16(A + act::STUN), k->q ? 5u : 9999u);
            EXPECT_EQ(f.get16(A + act::STUN_MAX), k->q ? 6u : 9999u);
        }
}

TEST(St05vsKindsPQ, CommandRecognisers) {
    for (const kind *k : KINDS) {
        SCOPED_TRACE(k->name);
        guest_fixture f(&st05vs_module);
        actor(f);
        f.run(k->recognise);
        // The second and third calls share a callee, so R5 and R6 are what tell them apart. R4
        // must be A each time although the stubs leave BAD there.
        ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092E1E");
        EXPECT_EQ(f.calls[1].r[6], 8u);
        EXPECT_EQ(f.calls[2].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092E42");
        EXPECT_EQ(f.calls[2].r[6], 9u);
        EXPECT_EQ(f.calls[2].pr, PR);  // the last one is a tail call
    }
}

// The pending reaction, the idle draw (1 in 512 for kind P, 1 in 2,048 for kind Q), then the checks
// by flag in the order 0, 2, 1, 3.
TEST(St05vsKindsPQ, CheckDispatcher) {
    // Codes stand for the routines so that one row can serve both kinds; by_code below turns them
    // into the kind's own addresses. They start at 1, and slot 0 of that array is a filler.
    enum : uint32_t { MOVE = 1, SPECIAL = 2, GROUND = 3, AIR = 4, IDLE = 5 };
    struct row {
        const char *name;
        uint32_t reaction, action, event, flags;
        uint32_t draw;                   // the random number (when drawn)
        uint32_t r0_special, r0_ground;  // what those checks return
        bool drawn;
        std::vector<uint32_t> p, q;  // the calls, by the codes above
    };
    // A draw needs no pending reaction, action 22 or 23, and a story event of 0. Kind P idles when
    // the number is a multiple of 512, kind Q when it is a multiple of 2,048: 0x0800 idles both,
    // 0x0200 kind P alone, 0x0100 neither. Flag bits 0, 1, 2 and 3 ask for movement, ground,
    // special and air, so 0x0A asks for ground and air.
    const row rows[] = {
        {"a reaction stops everything", 1, 22, 0, 0x0F, 0, 0, 0, false, {}, {}},
        {"draw 0: the idle move, no check", 0, 22, 0, 0x0F, 0x1000, 0, 0, true, {IDLE}, {IDLE}},
        {"running: idle too", 0, 23, 0, 0x0F, 0x0800, 0, 0, true, {IDLE}, {IDLE}},
        {"draw 0x200: only kind P idles", 0, 22, 0, 0x01, 0x0200, 0, 0, true, {IDLE}, {MOVE}},
        {"draw 0x100: neither", 0, 22, 0, 0x01, 0x0100, 0, 0, true, {MOVE}, {MOVE}},
        {"no draw in a scene", 0, 22, 1, 0x01, 0, 0, 0, false, {MOVE}, {MOVE}},
        {"no draw standing", 0, 16, 0, 0x01, 0, 0, 0, false, {MOVE}, {MOVE}},
        {"a special ends it, after the movement",
         0,
         16,
         0,
         0x0F,
         0,
         1,
         0,
         false,
         {MOVE, SPECIAL},
         {MOVE, SPECIAL}},
        {"only the low byte counts",
         0,
         16,
         0,
         0x0E,
         0,
         0x100,
         0,
         false,
         {SPECIAL, GROUND, AIR},
         {SPECIAL, GROUND, AIR}},
        {"a ground attack skips the air check", 0, 16, 0, 0x0A, 0, 0, 0xFF, false, {GROUND}, {GROUND}},
        {"air alone", 0, 16, 0, 0x08, 0, 0, 0, false, {AIR}, {AIR}},
        {"bit 4 runs nothing", 0, 16, 0, 0x10, 0, 0, 0, false, {}, {}},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            actor(f);
            f.put8(A + act::REACTION, w.reaction);
            f.put8(A + act::ACTION, w.action);
            f.put8(k0::STORY_EVENT, w.event);
            f.put8(A + act::CHECKS, w.flags);
            // Scripted even for rows that must not draw; there the draw count checked after the
            // run is what proves the point.
            f.random_script({w.draw});
            // The movement check's result is never looked at.
            f.stub(k->movement, [](sh2_ctx &c) { c.r[0] = 1, c.r[4] = BAD; });
            f.stub(k->special, [&w](sh2_ctx &c) { c.r[0] = w.r0_special, c.r[4] = BAD; });
            f.stub(k->ground, [&w](sh2_ctx &c) { c.r[0] = w.r0_ground, c.r[4] = BAD; });
            f.stub(k->air, [](sh2_ctx &c) { c.r[0] = 1, c.r[4] = BAD; });
            f.stub(k->idle, [](sh2_ctx &c) { c.r[4] = BAD; });
            f.run(k->dispatcher);
            EXPECT_EQ(f.draws(), w.drawn ? 1 : 0);
            const uint32_t by_code[] = {0, k->movement, k->special, k->ground, k->air, k->idle};
            std::vector<uint32_t> want;
            for (uint32_t code : k->q ? w.q : w.p) want.push_back(by_code[code]);
            // The random routine is recorded among the calls like other callees, so it is filtered
            // out here and checked through draws() instead.
            ASSERT_EQ(order_no_draws(f), want);
            for (const call_rec &c : f.calls)
                if (c.addr != k0::F_06012336) {
                    EXPECT_EQ(c.r[4], A);
                }
            // The idle setter must be the last call and return straight to the caller, so no flag
            // check can follow it.
            if (!want.empty() && want[0] == k->idle) {
                EXPECT_EQ(f.calls.back().pr, PR);  // a tail call
            }
        }
}

// A check that changes the flag byte: the flags are read afresh before each test.
TEST(St05vsKindsPQ, CheckDispatcherFreshFlags) {
    for (const kind *k : KINDS) {
        SCOPED_TRACE(k->name);
        guest_fixture f(&st05vs_module);
        actor(f);
        f.put8(A + act::CHECKS, 0x0F);
        // The check turns 0x0F into 0x08. A dispatcher working from its old copy would go on to
        // special and ground; reading the byte again leaves air alone.
        f.stub(k->movement, [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
        f.stub(k->air, [](sh2_ctx &c) { c.r[0] = 0; });
        f.run(k->dispatcher);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{k->movement, k->air}));
    }
}

// The mode's routine (the kind's 26 to 29, GAME.BIN's otherwise), then the asked-for second dispatch.
TEST(St05vsKindsPQ, MotionStep) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        int routine;  // 0..3 the kind's modes 26..29, -1 GAME.BIN's
        bool again;
        uint32_t rerun_after;
    };
    // Modes 25 and 30 lie just outside the kind's own range and must go to GAME.BIN. A re-run flag
    // of 1 is cleared and brings the dispatch; 2 brings none and is left as it was.
    const row rows[] = {
        {"mode 26", 26, 0, 0, false, 0},   {"mode 27", 27, 0, 1, false, 0},
        {"mode 28", 28, 0, 2, false, 0},   {"mode 29", 29, 0, 3, false, 0},
        {"mode 25", 25, 0, -1, false, 0},  {"mode 30", 30, 0, -1, false, 0},
        {"the re-run", 2, 1, -1, true, 0}, {"a re-run flag of 2 stays", 2, 2, -1, false, 2},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            actor(f);
            // With the mode routines and the dispatcher stubbed, the test covers the choice of
            // routine alone. The BAD they leave in R4 means the second dispatch gets A only if the
            // motion step reloads it.
            for (uint32_t m : k->modes) f.stub(m, [](sh2_ctx &c) { c.r[4] = BAD; });
            f.stub(k->dispatcher, [](sh2_ctx &c) { c.r[4] = BAD; });
            f.put8(A + act::MOTION, w.mode);
            f.put8(A + act::RERUN, w.rerun);
            f.run(k->motion);
            std::vector<uint32_t> want{w.routine < 0 ? game::F_0606943C : k->modes[w.routine]};
            if (w.again) want.push_back(k->dispatcher);
            ASSERT_EQ(order(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
        }
}

}  // namespace
