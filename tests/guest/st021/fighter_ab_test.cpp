// Fighter kind A's per-frame hooks: the special-command check, the dispatcher with its idle specials,
// the motion step and the reaction step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "kind_rig.h"

namespace {

constexpr uint32_t A = KIND_ACTOR;
constexpr uint32_t OTHER = 0x060C2000u;

constexpr uint32_t SPECIAL = 0x0609F606, DISPATCH = 0x0609F66C, MOTION = 0x0609F738, REACT = 0x0609F796;
constexpr uint32_t SET_216 = 0x0609F0DA, SET_32 = 0x0609EF42, SET_11 = 0x0609EF74, SET_64 = 0x0609EFA0;
constexpr uint32_t SET_184 = 0x0609EFCC;
constexpr uint32_t CHK_GROUND = 0x0609F27C, CHK_ATTACK = 0x0609F408, CHK_AIR = 0x0609F594;

TEST(St021FighterA, SpecialCommandTakesSlotEightFirst) {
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
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 322, r.s8);
        g.f.put8(A + 326, r.s9);
        uint32_t facing_at_call = 0xFF;
        g.f.stub(SET_216, [&g, &facing_at_call](sh2_ctx &c) {
            facing_at_call = g.f.get8(A + 187);
            c.r[4] = 0;
            c.r[0] = 0;
        });
        g.run(SPECIAL);
        if (r.facing < 0) {
            EXPECT_TRUE(g.called().empty());
            EXPECT_EQ(g.f.c.r[0], 0u);
            g.f.expect_ram_only({});
        } else {
            EXPECT_EQ(g.called(), std::vector<uint32_t>{SET_216});
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(facing_at_call, (uint32_t)r.facing);
            EXPECT_EQ(g.f.c.r[0], 1u);
        }
        EXPECT_EQ(g.f.get8(A + 322), r.s8_after);
        EXPECT_EQ(g.f.get8(A + 326), r.s9_after);
    }
}

TEST(St021FighterA, DispatcherIdleSpecialsAndChecks) {
    struct {
        const char *name;
        uint8_t reaction, action, event, checks;
        std::vector<uint32_t> randoms;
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
        g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        g.run(DISPATCH);
        EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
        std::vector<uint32_t> called;
        for (auto &call : g.f.calls) {
            if (call.addr == k0::F_06012336 || call.addr == k0::F_0601B86C) continue;
            called.push_back(call.addr);
            EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        }
        EXPECT_EQ(called, r.calls);
        if (!r.calls.empty() && r.calls.back() == SET_64) {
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
        g.f.put8(A + 273, 0x09);
        c.r[0] = 0;
    });
    g.stubs({SPECIAL, CHK_ATTACK, CHK_AIR});
    g.run(DISPATCH);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{CHK_GROUND, CHK_AIR}));
}

TEST(St021FighterA, MotionStepByModeThenTheAskedForRerun) {
    std::vector<std::pair<int, uint32_t>> modes = {
        {26, 0x0609F110}, {27, 0x0609F184}, {28, 0x0609F1BA}, {29, 0x0609F21C}};
    for (int m : {0, 2, 25, 30, 255}) modes.push_back({m, game::F_0606943C});
    for (auto [mode, routine] : modes) {
        for (int rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " re-run " + std::to_string(rerun));
            kind_rig g;
            g.f.put8(A + 263, mode);
            g.f.put8(A + 274, 0);
            g.f.put8(A + 275, 0x11);  // a pending reaction: the motion routine still runs
            g.f.stub(routine, [&g, rerun](sh2_ctx &c) {
                g.f.put8(A + 274, rerun);
                c.r[4] = 0;
            });
            g.f.stub(DISPATCH);
            g.run(MOTION);
            std::vector<uint32_t> want{routine};
            if (rerun == 1) want.push_back(DISPATCH);
            EXPECT_EQ(g.called(), want);
            for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
            EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : (uint32_t)rerun);
        }
    }
}

TEST(St021FighterA, ReactionStep) {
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
        g.f.put16(OTHER + 254, 0x0002);
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, SET_184});
        g.run(REACT);
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        want.push_back(r.reaction == 184 ? SET_184 : game::F_06069540);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        EXPECT_EQ(gt_hex(g.f.get16(OTHER + 254)), gt_hex(r.lowered ? 0xFFFEu : 0x0002u));
    }
}

}  // namespace
