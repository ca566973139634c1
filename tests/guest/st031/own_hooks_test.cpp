// The per-frame hooks of the stage's four own kinds: the check runners, the motion steps and the
// reaction steps. The four follow one set of dispatch rules, so one table runs over all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_rig.h"

namespace {

// The tests follow one actor through a frame's hooks. The motion step moves it and, when asked,
// calls the check runner again; the runner goes through the kind's checks as the flag byte at 273
// allows; the reaction step handles the byte at 275. All of them share these bytes, and a pending
// reaction keeps the runner from starting anything.
constexpr uint32_t A = OWN_ACTOR;

struct own_check {
    uint8_t bit;
    uint32_t routine;
    bool stops;  // a non-zero low byte of its R0 ends the run
};
// The expected behaviour of a kind as data. The tests derive their call lists from it, so a
// changed check or order is entered here alone.
struct own_kind {
    const char *name;
    uint32_t runner, motion;
    std::vector<own_check> checks;  // in running order
    uint32_t mode26;                // the kind's motion mode 26, 0 = none
};
const own_kind KINDS[] = {
    {"first kind",
     0x0609BA06,
     0x0609BA48,
     {{0x01, 0x0609BA70, false}, {0x02, 0x0609BC12, true}, {0x08, 0x0609BD5A, false}},
     0},
    {"second kind",
     0x0609C26E,
     0x0609C2BC,
     {{0x01, 0x0609C318, false}, {0x02, 0x0609C408, true}, {0x08, 0x0609C4EE, false}},
     0x0609C68C},
    {"flying kind",
     0x0609CA02,
     0x0609CA46,
     {{0x01, 0x0609CA80, false}, {0x02, 0x0609CA9A, true}},
     0x0609CC78},
    {"stationary kind", 0x0609D09E, 0x0609D0E2, {{0x01, 0x0609D104, false}, {0x02, 0x0609D152, true}}, 0},
};

// The runner gives up at once if a reaction is pending. Otherwise it tests the flags bit by bit in
// the order of the table, and only the check with bit 0x02 can end the run. With every flag set
// and result 1, the first kind runs its 0x01 check, goes on, runs 0x02 and stops before 0x08. A
// result of 0x100 has a zero low byte and stops nothing.
TEST(St031OwnHooks, CheckRunnersRunTheFlaggedChecksInOrder) {
    struct {
        const char *name;
        uint8_t reaction, flags;
        uint32_t result;  // R0 of every check
        uint8_t clear;    // flag bits the first check clears
        bool stop_at_stopper;
    } rows[] = {
        {"a pending reaction runs nothing", 0x21, 0xFF, 0, 0, false},
        {"reaction 184 pending too", 184, 0x0B, 0, 0, false},
        {"every flag, nothing started", 0, 0xFF, 0, 0, false},
        {"an action started ends the run only at the stopping check", 0, 0xFF, 1, 0, true},
        {"only the low byte counts", 0, 0xFF, 0x100, 0, false},
        {"bits 0x04, 0x10 and above select nothing", 0, 0xF4, 0, 0, false},
        {"the flags are read before each test", 0, 0xFF, 0, 0xFE, false},
    };
    for (const own_kind &k : KINDS) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            own_rig g;
            g.f.put8(A + 275, r.reaction);
            g.f.put8(A + 273, r.flags);
            for (size_t i = 0; i < k.checks.size(); ++i) {
                const uint32_t res = r.result;
                const uint8_t clear = i == 0 ? r.clear : 0;
                // The first check may change the flags while the runner is at work. Clearing 0xFE
                // leaves only 0x01, so a runner with an early copy of the byte would wrongly run
                // the later checks. R4 is destroyed so that the runner has to pass the actor
                // afresh each time.
                g.f.stub(k.checks[i].routine, [&g, res, clear](sh2_ctx &c) {
                    if (clear) g.f.put8(A + 273, g.f.get8(A + 273) & ~clear);
                    c.r[0] = res;
                    c.r[4] = 0;
                });
            }
            g.run(k.runner);
            std::vector<uint32_t> want;
            uint8_t flags = r.flags;
            if (r.reaction == 0) {
                // The expected list is built by the same rule, with the flags changed after the
                // first check just as its stub does.
                for (size_t i = 0; i < k.checks.size(); ++i) {
                    if (!(flags & k.checks[i].bit)) continue;
                    want.push_back(k.checks[i].routine);
                    if (i == 0) flags &= ~r.clear;
                    if (k.checks[i].stops && r.stop_at_stopper) break;
                }
            }
            EXPECT_EQ(g.called(), want);
            g.expect_r4();
            // The flag byte may change only because the stub clears bits in it; the runner itself
            // writes nothing.
            g.f.expect_ram_only({{A + 273, A + 274}});
        }
    }
}

TEST(St031OwnHooks, MotionStepsByModeThenTheAskedForRerun) {
    for (const own_kind &k : KINDS) {
        // 25 and 27 are the neighbours of 26. They must take the common step even for the kinds
        // that have a routine of their own for mode 26.
        for (int mode : {0, 2, 25, 26, 27, 255}) {
            for (int rerun : {0, 1, 2}) {
                SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(mode) + " re-run " +
                             std::to_string(rerun));
                own_rig g;
                g.f.put8(A + 263, mode);
                g.f.put8(A + 274, 0);
                const uint32_t routine = (mode == 26 && k.mode26) ? k.mode26 : game::F_0606943C;
                // The flag starts at 0 and is raised inside the step, so the hook has to read it
                // after the step returns. Only the value 1 asks for a second run and is then
                // cleared; 2 is left standing.
                g.f.stub(routine, [&g, rerun](sh2_ctx &c) {
                    g.f.put8(A + 274, rerun);
                    c.r[4] = 0;
                });
                g.f.stub(k.runner);
                g.run(k.motion);
                std::vector<uint32_t> want{routine};
                if (rerun == 1) want.push_back(k.runner);
                EXPECT_EQ(g.called(), want);
                g.expect_r4();
                EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : (uint32_t)rerun);
            }
        }
    }
}

TEST(St031OwnHooks, RerunHonoursAPendingReaction) {
    // The second run reaches the real runner, which starts nothing while a reaction is pending; the
    // flag is cleared either way.
    for (const own_kind &k : KINDS) {
        for (uint8_t reaction : {0, 0x21}) {
            SCOPED_TRACE(std::string(k.name) + (reaction ? ": reaction pending" : ": none pending"));
            own_rig g;
            g.f.put8(A + 263, 3);
            // The stubbed step does not touch this flag, so the request is already there when the
            // step returns.
            g.f.put8(A + 274, 1);
            g.f.put8(A + 275, reaction);
            // Selects the first check alone, so one more call is enough to show whether the runner
            // started anything.
            g.f.put8(A + 273, 0x01);
            g.stubs({game::F_0606943C, k.checks[0].routine});
            g.run(k.motion);
            std::vector<uint32_t> want{game::F_0606943C};
            if (!reaction) want.push_back(k.checks[0].routine);
            EXPECT_EQ(g.called(), want);
            EXPECT_EQ(g.f.get8(A + 274), 0u);
        }
    }
}

// Three conditions lead to the extra call: an action from 96 to 98, a negative acceleration, and
// bit 0x0004 among the pressed buttons, whatever else is down (0x0005 and 0xFFFF count too). The
// reaction is dispatched afterwards in any case, so with reaction 184 both routines run, and 184
// has the last word.
TEST(St031OwnHooks, FirstKindReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool to_192;
    } rows[] = {
        {"action 97, falling, 0x0004 pressed", 97, 0, 0xFFFFFFFF, 0x0004, true},
        {"action 96", 96, 0x20, 0x80000000, 0x0005, true},
        {"action 98", 98, 0, 0xFFFF0000, 0xFFFF, true},
        {"action 95", 95, 0, 0xFFFF0000, 0x0004, false},
        {"action 99 never escapes", 99, 0, 0xFFFF0000, 0x0004, false},
        {"acceleration 0", 97, 0, 0, 0x0004, false},
        {"the other button", 97, 0, 0xFFFF0000, 0x0001, false},
        {"reaction 184 is the kind's", 16, 184, 0, 0, false},
        {"reaction 184 replaces action 192", 97, 184, 0xFFFF0000, 0x0004, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        own_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 275, r.reaction);
        g.f.put32(A + 148, r.ax);
        g.f.put16(A + 420, r.pressed);
        // Destroying R4 here makes sure that the hook restores the actor before it jumps on.
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, st031::F_0609B9D2});
        g.run(0x0609BE36);
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        want.push_back(r.reaction == 184 ? st031::F_0609B9D2 : game::F_06069540);
        EXPECT_EQ(g.called(), want);
        g.expect_r4();
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail jump
        g.f.expect_ram_only({});
    }
}

// The actor starts 64.0 above its floor and must end on it: 0x00100000 becomes 0x00500000, copied
// from the floor height at 120. The low stance and the word at 212 are reset as well.
TEST(St031OwnHooks, FirstKindReaction184StandsOnTheFloor) {
    own_rig g;
    g.f.put32(A + 120, 0x00500000);
    g.f.put32(A + 128, 0x00100000);  // airborne
    g.stubs({game::F_0606C5F0, game::F_0606C612});
    g.run(st031::F_0609B9D2);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    g.expect_r4();
    EXPECT_EQ(g.f.get8(A + 86), 184u);
    EXPECT_EQ(g.f.get8(A + 263), 2u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x00500000));
    EXPECT_EQ(g.f.get8(A + 272), 0u);
    EXPECT_EQ(g.f.get32(A + 212), 0u);
    g.f.expect_ram_only(
        {{A + 86, A + 87}, {A + 128, A + 132}, {A + 212, A + 216}, {A + 263, A + 264}, {A + 272, A + 273}});
}

TEST(St031OwnHooks, SharedTailsOfTheSecondKind) {
    // The reaction step hands every reaction on; the recognisers run the standard slots, then 8 and 9.
    {
        own_rig g;
        g.f.stub(game::F_06069540);
        g.run(0x0609C52A);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_06069540});
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
    }
    own_rig g;
    g.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    // Wipes all three arguments, so the table and slot number for slot 9 must be loaded anew after
    // slot 8.
    g.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    g.run(0x0609C2F6);
    // This must be a hard stop, because the lines below index the second and third call.
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    g.expect_r4();
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(0x06092C8C));
    EXPECT_EQ(g.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(g.f.calls[2].r[5]), gt_hex(0x06092CA4));
    EXPECT_EQ(g.f.calls[2].r[6], 9u);
    // With an ordinary call before it, the hook must have saved and restored its return address by
    // now.
    EXPECT_EQ(gt_hex(g.f.calls[2].pr), gt_hex(g.f.entry.pr));  // the last a tail jump
    // The first kind's hook is the standard slots alone, with the registers as received.
    own_rig h;
    h.f.stub(game::F_0606CE6E);
    h.run(0x0609BA6A);
    EXPECT_EQ(h.called(), std::vector<uint32_t>{game::F_0606CE6E});
    EXPECT_EQ(gt_hex(h.f.calls[0].pr), gt_hex(h.f.entry.pr));
}

// Each set-up stores the kind's parameter block and its scale, where 0x100 is 1.0. The stationary
// kind gets 0x180, the 384 at which its control ends the growth, and also saves its starting X and
// height as the home that its reaction step returns to.
TEST(St031OwnHooks, SetUpsOfTheFourKinds) {
    struct {
        uint32_t entry, params;
        uint16_t scale;
        bool home;
    } rows[] = {
        {0x0609B9C4, 0x0609354C, 0x100, false},
        {0x0609C260, 0x060935CC, 0x100, false},
        {0x0609C9F4, 0x0609368C, 0x100, false},
        {0x0609D080, 0x060936CC, 0x180, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        own_rig g;
        g.f.put32(A + 124, 0x01230000);
        g.f.put32(A + 128, 0x00450000);
        g.run(r.entry);
        EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(r.params));
        EXPECT_EQ(g.f.get16(A + 164), r.scale);
        std::vector<ram_range> w{{A + 208, A + 212}, {A + 164, A + 166}};
        if (r.home) {
            EXPECT_EQ(gt_hex(g.f.get32(A + 216)), gt_hex(0x01230000));
            EXPECT_EQ(gt_hex(g.f.get32(A + 224)), gt_hex(0x00450000));
            w.push_back({A + 216, A + 220});
            // The word at 220, between the two saved values, is not in the list and must stay
            // untouched.
            w.push_back({A + 224, A + 228});
        }
        g.f.expect_ram_only(w);
    }
}

}  // namespace
