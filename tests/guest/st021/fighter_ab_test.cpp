// Fighter kinds A and B: their special-command checks, dispatchers with idle specials, motion steps and
// reaction steps, and kind B's motion mode 28, air check and action-12 effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "kind_rig.h"
#include "stage/kind_cd_frame_cases.h"

namespace {

// These tests drive the routines of two fighter kinds one at a time: the command check, the
// dispatcher that picks an action, the motion step, the reaction step and the action setters. Each
// test prepares the actor record at A, stubs the routines below the one under test, and checks
// which were called, in what order and with which arguments. Many stubs also wreck the argument
// registers, so code that counts on them surviving a call fails. The steps meet in the actor
// record: a motion routine can ask through +274 for the dispatcher to run again, and the reaction
// byte at +275 holds the dispatcher back.
constexpr uint32_t A = KIND_ACTOR;
constexpr uint32_t OTHER = 0x060C2000u;

constexpr uint32_t SPECIAL = 0x0609F606, DISPATCH = 0x0609F66C, MOTION = 0x0609F738, REACT = 0x0609F796;
constexpr uint32_t SET_216 = 0x0609F0DA, SET_32 = 0x0609EF42, SET_11 = 0x0609EF74, SET_64 = 0x0609EFA0;
constexpr uint32_t SET_184 = 0x0609EFCC;
constexpr uint32_t CHK_GROUND = 0x0609F27C, CHK_ATTACK = 0x0609F408, CHK_AIR = 0x0609F594;

TEST(St021FighterAB, SpecialCommandTakesSlotEightFirst) {
    // The two pending bytes are tested for exactly 1, so 2 and 0xFF are neither acted on nor
    // cleared. Only the byte that is acted on is cleared. With both set, slot 8 wins with facing 0
    // and slot 9 remains for a later call.
    struct {
        const char *name;
        uint8_t s8, s9;
        int facing;  // -1: no action
        uint8_t s8_after, s9_after;
    } rows[] = {
        {"neither", 0, 0, -1, 0, 0},
        {"slot 8", 1, 0, 0, 0, 0},
        {"slot 9", 0, 1, 1, 0, 0},
        {"both: slot 9 stays pending", 1, 1, 0, 0, 1},
        {"only exactly 1 counts", 2, 0xFF, -1, 2, 0xFF},
    };
    // Both kinds must behave alike here, so each entry is paired with the setter it should call.
    const std::pair<uint32_t, uint32_t> kinds[] = {{SPECIAL, SET_216}, {0x060A0754, 0x060A0256}};
    for (auto [entry, setter] : kinds)
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + ": " + r.name);
            kind_rig g;
            g.f.put8(A + 322, r.s8);
            g.f.put8(A + 326, r.s9);
            // Facing is sampled inside the stub, because it has to be in place before the setter
            // runs and a check made afterwards could not tell the order. The initial 0xFF cannot
            // pass for a real facing.
            uint32_t facing_at_call = 0xFF;
            g.f.stub(setter, [&g, &facing_at_call](sh2_ctx &c) {
                facing_at_call = g.f.get8(A + 187);
                // R0 to R7 need not survive a call on the SH-2. Zeroing R4, and answering 0, shows
                // that the routine supplies its own result of 1.
                c.r[4] = 0;
                c.r[0] = 0;
            });
            g.run(entry);
            if (r.facing < 0) {
                EXPECT_TRUE(g.called().empty());
                EXPECT_EQ(g.f.c.r[0], 0u);
                // With nothing pending the routine must not write to memory at all.
                g.f.expect_ram_only({});
            } else {
                EXPECT_EQ(g.called(), std::vector<uint32_t>{setter});
                EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
                EXPECT_EQ(facing_at_call, (uint32_t)r.facing);
                EXPECT_EQ(g.f.c.r[0], 1u);
            }
            EXPECT_EQ(g.f.get8(A + 322), r.s8_after);
            EXPECT_EQ(g.f.get8(A + 326), r.s9_after);
        }
}

TEST(St021FighterA, DispatcherIdleSpecialsAndChecks) {
    // A pending reaction ends the dispatcher before it does anything. Next, a walking actor, in
    // action 22 or 23 and outside event mode, draws for an idle special: the low nine bits must be
    // 0, so 0x7E00 passes and 1 misses. A second draw modulo 3 picks the special, which then
    // replaces the checks. Otherwise the low four bits of +273 enable the ground, attack, special
    // and air checks, bits 0 to 3, but they run in the order ground, special, attack, air.
    struct {
        const char *name;
        uint8_t reaction, action, event, checks;
        std::vector<uint32_t> randoms;
        // The special and attack checks stop the dispatcher when the low byte of their answer is
        // not 0, so 0x100 counts as not taken. The ground check's answer is ignored.
        uint32_t results[3];  // of the ground, special and attack checks
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: nothing, no draw", 0x30, 22, 0, 0x0F, {}, {0, 0, 0}, {}},
        {"not walking: no draw", 0, 21, 0, 0x0F, {}, {0, 0, 0}, {CHK_GROUND, SPECIAL, CHK_ATTACK, CHK_AIR}},
        {"walking in event mode: no draw", 0, 23, 1, 0x01, {}, {0, 0, 0}, {CHK_GROUND}},
        {"walking, special missed: one draw",
         0,
         22,
         0,
         0x0F,
         {0x1},
         {0, 0, 0},
         {CHK_GROUND, SPECIAL, CHK_ATTACK, CHK_AIR}},
        {"only the low nine bits of the draw count", 0, 22, 0, 0x01, {0x7E00, 5}, {0, 0, 0}, {SET_64}},
        {"special k = 0", 0, 22, 0, 0x0F, {0, 3}, {0, 0, 0}, {SET_32}},
        {"special k = 1", 0, 23, 0, 0x0F, {0, 4}, {0, 0, 0}, {SET_11}},
        {"special k = 2", 0, 23, 0, 0x0F, {0x400, 0xFFFFFFFE}, {0, 0, 0}, {SET_64}},
        {"ground result never stops",
         0,
         0,
         0,
         0x0F,
         {},
         {1, 0, 0},
         {CHK_GROUND, SPECIAL, CHK_ATTACK, CHK_AIR}},
        {"special taken stops", 0, 0, 0, 0x0F, {}, {0, 1, 1}, {CHK_GROUND, SPECIAL}},
        {"only the low byte counts",
         0,
         0,
         0,
         0x0F,
         {},
         {0, 0x100, 0x200},
         {CHK_GROUND, SPECIAL, CHK_ATTACK, CHK_AIR}},
        {"attack taken stops", 0, 0, 0, 0x0F, {}, {0, 0, 1}, {CHK_GROUND, SPECIAL, CHK_ATTACK}},
        {"bit 4 selects nothing", 0, 0, 0, 0xF0, {}, {0, 0, 0}, {}},
        {"special and air only", 0, 0, 0, 0x0C, {}, {0, 0, 0}, {SPECIAL, CHK_AIR}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 275, r.reaction);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 273, r.checks);
        g.f.put8(k0::STORY_EVENT, r.event);
        kind_script(g.f, r.randoms);
        const uint32_t checks[3] = {CHK_GROUND, SPECIAL, CHK_ATTACK};
        for (int i = 0; i < 3; ++i) {
            const uint32_t res = r.results[i];
            g.f.stub(checks[i], [res](sh2_ctx &c) {
                c.r[0] = res;
                c.r[4] = 0;
            });
        }
        for (uint32_t a : {CHK_AIR, SET_32, SET_11, SET_64}) g.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
        // Stands in for the remainder helper, with the dividend in R1 and the divisor in R0. It is
        // unsigned: 0xFFFFFFFE leaves 2 when divided by 3, which is the row for k = 2, where a
        // signed remainder would be negative.
        g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        g.run(DISPATCH);
        EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
        std::vector<uint32_t> called;
        for (auto &call : g.f.calls) {
            // The draw and the remainder do not take the actor, so they are left out before R4 is
            // checked and the order compared.
            if (call.addr == k0::F_06012336 || call.addr == k0::F_0601B86C) continue;
            called.push_back(call.addr);
            EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        }
        EXPECT_EQ(called, r.calls);
        if (!r.calls.empty() && r.calls.back() == SET_64) {
            // The idle special is jumped to with the entry's return address intact, so control
            // does not come back to the dispatcher.
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        }
        g.f.expect_ram_only({{0x06000000u, 0x06080000u}});
    }
}

TEST(St021FighterA, FlagsAreReadBeforeEachTest) {
    // The ground check clearing bits 2 and 1 leaves only the air check to run.
    kind_rig g;
    g.f.put8(A + 86, 0);
    g.f.put8(A + 275, 0);
    g.f.put8(A + 273, 0x0F);
    g.f.stub(CHK_GROUND, [&g](sh2_ctx &c) {
        // Going from 0x0F to 0x09 drops bits 1 and 2 while the dispatcher is running. A copy of
        // the byte read once at the start would still run the special and attack checks.
        g.f.put8(A + 273, 0x09);
        c.r[0] = 0;
    });
    g.stubs({SPECIAL, CHK_ATTACK, CHK_AIR});
    g.run(DISPATCH);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{CHK_GROUND, CHK_AIR}));
}

TEST(St021FighterAB, MotionStepByModeThenTheAskedForRerun) {
    struct {
        // For each kind, the motion step, the dispatcher it may run again, and the routines for
        // modes 26 to 29 in order.
        uint32_t motion, dispatcher, modes[4];
    } kinds[] = {{MOTION, DISPATCH, {0x0609F110, 0x0609F184, 0x0609F1BA, 0x0609F21C}},
                 {0x060A084C, 0x060A079E, {0x060A028C, 0x060A02CA, 0x060A0334, 0x060A0396}}};
    for (auto &k : kinds) {
        std::vector<std::pair<int, uint32_t>> modes;
        for (int m = 26; m <= 29; ++m) modes.push_back({m, k.modes[m - 26]});
        // Modes on both sides of the private range, 25 and 30, and the extremes 0 and 255 must all
        // reach the shared routine.
        for (int m : {0, 2, 12, 25, 30, 255}) modes.push_back({m, game::F_0606943C});
        for (auto [mode, routine] : modes) {
            for (int rerun : {0, 1, 2}) {
                SCOPED_TRACE(gt_hex(k.motion) + " mode " + std::to_string(mode) + " re-run " +
                             std::to_string(rerun));
                kind_rig g;
                g.f.put8(A + 263, mode);
                g.f.put8(A + 274, 0);
                g.f.put8(A + 275, 0x11);  // a pending reaction: the motion routine still runs
                g.f.stub(routine, [&g, rerun](sh2_ctx &c) {
                    // The request is raised by the routine itself, after +274 was preset to 0, so
                    // the step passes only if it reads the byte after the call.
                    g.f.put8(A + 274, rerun);
                    c.r[4] = 0;
                });
                // Kind B's step also spawns an effect at action 12, frame 0, timer 1. A timer of 2
                // keeps that spawn out of the call list.
                g.f.put8(A + 86, 12);  // action 12 off its spawn frame
                g.f.put8(A + 87, 0);
                g.f.put16(A + 84, 2);
                g.f.stub(k.dispatcher);
                g.run(k.motion);
                std::vector<uint32_t> want{routine};
                if (rerun == 1) want.push_back(k.dispatcher);
                EXPECT_EQ(g.called(), want);
                for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
                // A request of exactly 1 is cleared as it is served. A 2 is neither served nor
                // cleared.
                EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : (uint32_t)rerun);
            }
        }
    }
}

TEST(St021FighterA, ReactionStep) {
    // Two independent rules come before the final jump. Actions 64 to 66 with any reaction take 4
    // from the other actor's word at +254, provided the pointer at +204 is not null. Actions 96 to
    // 98 with a negative value at +148 and bit 2 newly pressed call F_0606B144, with or without a
    // reaction. The rows 63, 67 and 99 sit just outside these ranges.
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t other, ax;
        uint16_t pressed;
        bool lowered, to_192;
    } rows[] = {
        {"action 64 with a reaction lowers the other's score", 64, 0x20, OTHER, 0, 0, true, false},
        {"action 66", 66, 184, OTHER, 0, 0, true, false},
        {"action 63", 63, 0x20, OTHER, 0, 0, false, false},
        {"action 67", 67, 0x20, OTHER, 0, 0, false, false},
        {"no reaction", 65, 0, OTHER, 0, 0, false, false},
        {"no other actor", 65, 0x20, 0, 0, 0, false, false},
        {"action 96, falling, pressed, no reaction", 96, 0, OTHER, 0xFFFF0000, 0x0004, false, true},
        {"action 98 with a reaction", 98, 0x20, OTHER, 0x80000000, 0xFFFF, false, true},
        {"action 99", 99, 0, OTHER, 0xFFFF0000, 0x0004, false, false},
        {"acceleration 0", 97, 0, OTHER, 0, 0x0004, false, false},
        {"another button", 97, 0, OTHER, 0xFFFF0000, 0x0003, false, false},
        {"reaction 184 after action 192", 97, 184, OTHER, 0xFFFF0000, 0x0004, false, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 275, r.reaction);
        g.f.put32(A + 204, r.other);
        g.f.put32(A + 148, r.ax);
        g.f.put16(A + 420, r.pressed);
        // Starting at 2 makes the subtraction of 4 cross zero, so the expected 0xFFFE also shows
        // that the word wraps instead of stopping at 0.
        g.f.put16(OTHER + 254, 0x0002);
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, SET_184});
        g.run(REACT);
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        // The last call depends on the reaction alone. Reaction 184 has its own setter, and it is
        // still reached when F_0606B144 has run just before it.
        want.push_back(r.reaction == 184 ? SET_184 : game::F_06069540);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        EXPECT_EQ(gt_hex(g.f.get16(OTHER + 254)), gt_hex(r.lowered ? 0xFFFEu : 0x0002u));
    }
}

TEST(St021FighterB, DispatcherIdleSpecialAndChecks) {
    constexpr uint32_t GROUND = 0x060A03F6, SPEC = 0x060A0754, ATTACK = 0x060A0562, AIR = 0x060A06E2;
    // This kind tests one more bit of the draw than kind A: 0x200 has its low nine bits clear yet
    // misses here, while 0xFC00 passes. It has a single idle special, so there is no second draw,
    // and that special again replaces all the checks. The bits of +273 and the stopping rules are
    // the same as for kind A.
    struct {
        const char *name;
        uint8_t reaction, action, event, checks;
        std::vector<uint32_t> randoms;
        uint32_t results[3];
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: nothing, no draw", 0x30, 23, 0, 0x0F, {}, {0, 0, 0}, {}},
        {"not walking: no draw", 0, 24, 0, 0x0F, {}, {0, 0, 0}, {GROUND, SPEC, ATTACK, AIR}},
        {"event mode: no draw", 0, 22, 1, 0x02, {}, {0, 0, 0}, {ATTACK}},
        {"walking, missed: one draw", 0, 22, 0, 0x08, {0x200}, {0, 0, 0}, {AIR}},
        {"walking, taken: action 32 alone", 0, 23, 0, 0x0F, {0xFC00}, {0, 0, 0}, {0x060A010A}},
        {"special taken stops", 0, 0, 0, 0x0F, {}, {1, 1, 0}, {GROUND, SPEC}},
        {"attack taken stops", 0, 0, 0, 0x0F, {}, {0, 0x100, 1}, {GROUND, SPEC, ATTACK}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 275, r.reaction);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 273, r.checks);
        g.f.put8(k0::STORY_EVENT, r.event);
        kind_script(g.f, r.randoms);
        // Same order as each row's results: ground, special, attack.
        const uint32_t checks[3] = {GROUND, SPEC, ATTACK};
        for (int i = 0; i < 3; ++i) {
            const uint32_t res = r.results[i];
            g.f.stub(checks[i], [res](sh2_ctx &c) {
                c.r[0] = res;
                c.r[4] = 0;
            });
        }
        g.stubs({AIR, 0x060A010A});
        g.run(0x060A079E);
        EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
        std::vector<uint32_t> called;
        for (auto &call : g.f.calls) {
            if (call.addr == k0::F_06012336) continue;
            called.push_back(call.addr);
            EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        }
        EXPECT_EQ(called, r.calls);
        if (!r.calls.empty() && r.calls.back() == 0x060A010A) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        }
    }
}

TEST(St021FighterB, MotionModeTwentyEight) {
    // From frame 4 on, the value at +148 is added to the speed before the move, and a result below
    // 0 becomes 0. With -0.25 added, 0x20000 becomes 0x1C000, so X goes from 0x100000 to 0x11C000,
    // or to 0xE4000 when facing 1. Before frame 4 the speed is used as it stands, even when
    // negative. The stance byte is written on every frame, 0 early and 1 from frame 4.
    struct {
        const char *name;
        uint8_t frame, facing, end;
        uint32_t vx, vx_after, x_after;
        uint8_t stance;
    } rows[] = {
        {"frame 3: speed kept, moves", 3, 0, 0, 0x00020000, 0x00020000, 0x00120000, 0},
        {"frame 4: runs down", 4, 0, 0, 0x00020000, 0x0001C000, 0x0011C000, 1},
        {"facing 1 moves the other way", 5, 1, 0, 0x00020000, 0x0001C000, 0x000E4000, 1},
        {"a speed of 0 is held at 0", 4, 0, 0, 0, 0, 0x00100000, 1},
        {"a negative speed is set to 0", 4, 0, 0, 0xFFFF0000, 0, 0x00100000, 1},
        {"early, a negative speed still moves", 0, 0, 0, 0xFFFF0000, 0xFFFF0000, 0x000F0000, 0},
        {"the animation end: action 18", 2, 0, 1, 0x00010000, 0x00010000, 0x00110000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 87, r.frame);
        g.f.put8(A + 187, r.facing);
        g.f.put8(A + 88, r.end);
        g.f.put32(A + 124, 0x00100000);
        g.f.put32(A + 136, r.vx);
        g.f.put32(A + 148, 0xFFFFC000);
        g.f.stub(game::F_0606AA36);
        g.run(0x060A0334);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(g.f.get8(A + 272), r.stance);
        // At the animation's end the follow-on action is set in addition to that frame's move, not
        // instead of it.
        EXPECT_EQ(g.called(), r.end ? std::vector<uint32_t>{game::F_0606AA36} : std::vector<uint32_t>{});
        // Only X, the speed and the stance may change. Writing the height, for example, would fail
        // here.
        g.f.expect_ram_only({{A + 124, A + 128}, {A + 136, A + 140}, {A + 272, A + 273}});
    }
}

TEST(St021FighterB, AirAttackCheck) {
    // Held bit 0x20 chooses between two pairs of setters, and the pressed bits choose within the
    // pair. Bit 0 is tested before bit 2, so pressing 5 gives the same setter as pressing 1. The
    // last row holds everything except 0x20 and presses only unused bits, so nothing is set.
    struct {
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {0x0020, 0x0001, game::F_0606B122},
        {0x0020, 0x0005, game::F_0606B122},
        {0x00A0, 0x0004, game::F_0606B0DE},
        {0x0010, 0x0001, game::F_0606B100},
        {0x0000, 0x0004, game::F_0606B0BC},
        {0x0020, 0x0002, 0},
        {0xFFDF, 0x00F8, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.held) + " " + gt_hex(r.pressed));
        kind_rig g;
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        // A row that expects no setter still needs a real address to stub, and the call list then
        // shows that it was not reached. The stub answers 0, so the 1 expected in R0 must come
        // from the check itself.
        g.f.stub(r.setter ? r.setter : game::F_0606B122, [](sh2_ctx &c) { c.r[0] = 0; });
        g.run(0x060A06E2);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
    }
}

TEST(St021FighterB, MotionStepSpawnsTheEffectOfActionTwelve) {
    constexpr uint32_t OBJ = 0x060C4000u;
    // The effect appears on a single tick of the action: frame 0 with the timer at 1. Each of the
    // last three rows breaks just one of the three conditions.
    struct {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint32_t got;  // the allocation's result
        bool tried;
    } rows[] = {
        {"action 12, frame 0, timer 1", 12, 0, 1, OBJ, true},
        {"no room: nothing spawned", 12, 0, 1, 0, true},
        {"timer 0", 12, 0, 0, OBJ, false},
        {"frame 1", 12, 1, 1, OBJ, false},
        {"action 13", 13, 0, 1, OBJ, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        // A known fill lets the failed allocation be checked for stray writes and makes every
        // field that is set stand out.
        g.f.fill(OBJ, OBJ + 212, 0x55);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 87, r.frame);
        g.f.put16(A + 84, r.timer);
        // Mode 2 belongs to the shared motion routine, which must run after the spawn code in
        // every row, including the one where no object could be had.
        g.f.put8(A + 263, 2);
        g.f.put8(A + 274, 0);
        g.f.put32(A + 124, 0x00110000);
        g.f.put32(A + 128, 0x00220000);
        g.f.put32(A + 132, 0x00330000);
        // This start value makes the copy that is one less come out as 0xFFFF, so the 16-bit wrap
        // is covered.
        g.f.put16(A + 174, 0x0000);
        g.f.stub_ret(k0::F_060094F4, 2);
        g.f.stub_ret(k0::F_06009478, r.got);
        g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606943C});
        g.run(0x060A084C);
        std::vector<uint32_t> want;
        if (r.tried) want = {k0::F_060094F4, k0::F_06009478};
        if (r.tried && r.got)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        want.push_back(game::F_0606943C);
        // This stops the test on a mismatch, because the lines below index the recorded calls by
        // position and could read past the end of a shorter list.
        ASSERT_EQ(g.called(), want);
        if (!r.tried) continue;
        EXPECT_EQ(g.f.calls[0].r[4], 212u);
        EXPECT_EQ(g.f.calls[1].r[4], 176u);
        EXPECT_EQ(g.f.calls[1].r[5], 528u);
        EXPECT_EQ(g.f.calls[1].r[6], 2u);
        EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::F_06077D06));
        if (!r.got) {
            EXPECT_EQ(g.f.get32(OBJ + 124), 0x55555555u);
            continue;
        }
        // The four set-up routines work on the object itself and on three parts inside it, at
        // offsets 76, 100 and 120.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(gt_hex(g.f.calls[2 + i].r[4]), gt_hex(OBJ + (uint32_t[]){0, 76, 100, 120}[i]));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(0x00110000u));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(0x00220000u));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 132)), gt_hex(0x00330000u));
        EXPECT_EQ(g.f.get16(OBJ + 160), 0x1850u);
        EXPECT_EQ(g.f.get16(OBJ + 164), 0x0200u);
        EXPECT_EQ(g.f.get8(OBJ + 187), 0u);
        EXPECT_EQ(g.f.get16(OBJ + 174), 0xFFFFu);  // one less, wrapping
        EXPECT_EQ(g.f.get16(OBJ + 180), 64u);
    }
}

TEST(St021FighterB, ReactionStep) {
    // The press during actions 96 to 98 works as it does for kind A, and so does the split on
    // reaction 184. The row with action 65 and a reaction would take 4 from the other actor for
    // kind A and must change nothing here.
    struct {
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool to_192;
    } rows[] = {
        {0, 0, 0, 0, false},
        {97, 0x20, 0xFFFF0000, 0x0004, true},
        {97, 184, 0xFFFF0000, 0x0004, true},
        {98, 184, 0x00010000, 0x0004, false},
        {65, 0x20, 0, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.action) + "/" + std::to_string(r.reaction));
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 275, r.reaction);
        g.f.put32(A + 148, r.ax);
        g.f.put16(A + 420, r.pressed);
        g.f.put32(A + 204, OTHER);
        g.f.put16(OTHER + 254, 2);
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, 0x060A013C});
        g.run(0x060A095C);
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        want.push_back(r.reaction == 184 ? 0x060A013C : game::F_06069540);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        // Both words are written in every row, whatever the action or reaction.
        EXPECT_EQ(g.f.get16(A + 250), 9999u);
        EXPECT_EQ(g.f.get16(A + 252), 9999u);
        EXPECT_EQ(g.f.get16(OTHER + 254), 2u);  // only kind A takes from the other actor
    }
}

TEST(St021FighterB, CommandChecksFeedSlotsEightAndNine) {
    kind_rig g;
    g.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    // Wrecking all three argument registers forces the second call to load the actor, its table
    // and its slot number afresh.
    g.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    g.run(0x060A03D4);
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
    for (int i : {1, 2}) {
        EXPECT_EQ(gt_hex(g.f.calls[i].r[4]), gt_hex(A));
        // Each call gets its own command table, the first for slot 8 and the second for slot 9.
        // These are the slots that the special-command check reads at +322 and +326.
        EXPECT_EQ(gt_hex(g.f.calls[i].r[5]), gt_hex(i == 1 ? 0x06092E1Eu : 0x06092E42u));
        EXPECT_EQ(g.f.calls[i].r[6], i == 1 ? 8u : 9u);
    }
    EXPECT_EQ(gt_hex(g.f.calls[2].pr), gt_hex(g.f.entry.pr));  // a tail call
    // The routine itself stores nothing; any result has to come from the routines it calls.
    g.f.expect_ram_only({});
}

TEST(St021FighterB, ActionSetters) {
    constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612;
    // Each setter runs the shared reset calls and then writes its own action, motion mode, stance
    // and speeds. The three attacks, 168, 169 and 171, call C62E first and finish with a jump to
    // F_0606C66E.
    struct {
        uint32_t entry;
        std::vector<uint32_t> calls;  // the face tail call last where there is one
        uint8_t action, motion, stance;
        // An expected 0xEEEEEEEE means the setter must leave that long alone. The others are 16.16
        // values, for example 0x00038000 for 3.5 and 0xFFFC0000 for -4.0.
        std::vector<std::pair<uint32_t, uint32_t>> longs;  // offset, value afterwards
    } rows[] = {
        {0x060A009A, {C5F0, C612}, 23, 20, 0, {{136, 0x00040000}, {140, 0}, {212, 0}, {148, 0xEEEEEEEE}}},
        {0x060A00D0,
         {C5F0, C612},
         24,
         21,
         0,
         {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x00004000}, {212, 0xEEEEEEEE}}},
        {0x060A010A, {C5F0, C612}, 32, 26, 0, {{136, 0x00028000}, {212, 0}, {140, 0xEEEEEEEE}}},
        {0x060A013C, {C5F0, C612}, 184, 2, 0, {{128, 0x00500000}, {212, 0}, {136, 0xEEEEEEEE}}},
        {0x060A0170,
         {C62E, C5F0, C612, game::F_0606C66E},
         168,
         27,
         1,
         {{136, 0x00038000}, {212, 0xEEEEEEEE}}},
        {0x060A01E0, {C62E, C5F0, C612, game::F_0606C66E}, 171, 27, 1, {{136, 0x00030000}}},
        {0x060A0218,
         {C62E, C5F0, C612, game::F_0606C66E},
         169,
         28,
         0,
         {{136, 0x00040000}, {148, 0xFFFFC000}}},
        {0x060A0256, {C5F0, C612}, 216, 29, 0, {{136, 0x00080000}, {212, 0}, {148, 0xEEEEEEEE}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind_rig g;
        // The floor height. The setter for action 184 has to copy it to +128, which puts the actor
        // back on the ground.
        g.f.put32(A + 120, 0x00500000);
        // Records +212 at the moment of the shared reset, since its final value alone cannot show
        // whether it was cleared before or after that call.
        uint32_t carry_at_reset = 0;
        g.f.stub(C5F0, [&g, &carry_at_reset](sh2_ctx &c) {
            carry_at_reset = g.f.get32(A + 212);
            c.r[4] = 0;
        });
        g.f.stub(C62E, [](sh2_ctx &c) { c.r[4] = 0; });
        g.f.stub(C612, [](sh2_ctx &c) { c.r[4] = 0; });
        g.f.stub(game::F_0606C66E);
        g.run(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        if (r.calls.back() == game::F_0606C66E) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        }
        // Action 216 clears +212 before the reset. Actions 23, 32 and 184 also end with 0 there
        // but clear it only afterwards, so at this point they still show the fill.
        EXPECT_EQ(gt_hex(carry_at_reset), gt_hex(r.entry == 0x060A0256 ? 0u : 0xEEEEEEEEu));
        EXPECT_EQ(g.f.get8(A + 86), r.action);
        EXPECT_EQ(g.f.get8(A + 263), r.motion);
        EXPECT_EQ(g.f.get8(A + 272), r.stance);
        for (auto [off, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(A + off)), gt_hex(v)) << "+" << off;
    }
}

// The hubs are held bodies; their case table runs at every holder's shift, here at ST021.BIN's own
// addresses.
TEST(St021FighterAB, FrameHubsHeld) {
    // The shift of 0 runs the shared cases at the addresses as they are written.
    stage_kind_cd_frame_cases::dispatch(&st021_module, 0);
    stage_kind_cd_frame_cases::motion(&st021_module, 0);
    stage_kind_cd_frame_cases::reaction(&st021_module, 0);
}

}  // namespace
