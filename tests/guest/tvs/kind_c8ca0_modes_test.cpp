// Kind 060C8CA0's motion modes 17 (defeat), 28 (burst) and 32 (sweeping beam) at TVS.BIN's addresses:
// the request records, handlers, callees and return points the map gives them, the spawns of each
// phase and their absence on the other calls.
#include "kind_c8ca0_rig.h"

namespace {

using namespace c8ca0_rig;

constexpr uint32_t M17 = 0x060C6B6C, M28 = 0x060C6E70, M32 = 0x060C7320;

// Mode 17, frame 0: one line of the two rolls (colour 81 + 3) from 120 units above at display scale
// 0x180, then the spark with cue 30 first, its offsets mirrored by the facing; on frame 1 timer 0 the
// lightning ring and cue 24 as the tail jump; the end flag ends the object and draws nothing.
TEST(TvsKindC8ca0Modes, Mode17) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        rig g(0, 5, facing);
        g.f.put16(F + 168, 0x180);
        // line rolls 16 (& 15 = 0: drawn, colour 3) and 1; spark roll 8; a = 100 % 96 - 48 = -44,
        // b = 85 % 80 = 5; the one-in-2 roll 2 succeeds: action 4.
        g.f.random_script({16, 3, 1, 8, 100, 85, 2});
        g.f.run(M17);
        const auto lines = g.to(JAGGED);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].r[4], BOLT);
        EXPECT_EQ(lines[0].pr, 0x060C6BDAu);
        EXPECT_EQ(g.f.get16(BOLT + 24), 84u);
        EXPECT_EQ(g.f.get32(BOLT + 4), Y - 0x00780000u);
        EXPECT_EQ(g.f.get32(BOLT + 16), Y);
        EXPECT_EQ(g.f.get16(BOLT + 26), 8u);
        const auto cues = g.to(k0::F_060082B4), sparks = g.to(EFFECT1);
        ASSERT_EQ(cues.size(), 1u);
        EXPECT_EQ(cues[0].r[4], 30u);
        ASSERT_EQ(sparks.size(), 1u);
        EXPECT_EQ(sparks[0].r[4], REQ);
        EXPECT_EQ(sparks[0].pr, 0x060C6D0Eu);
        // X - ((D x a) x 0x100) << 8: facing 0 puts a = -44 at X - 44.0, facing 1 at X + 44.0.
        EXPECT_EQ(g.f.get32(REQ + 4), facing == 0 ? X - 0x002C0000u : X + 0x002C0000u);
        EXPECT_EQ(g.f.get32(REQ + 8), Y - 5u * 0x180u * 0x100u);
        EXPECT_EQ(g.f.get16(REQ + 42), C);
        EXPECT_EQ(g.f.get8(REQ + 52), 4u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(g.f.get16(REQ + 46), 41u);
        EXPECT_EQ(g.f.draws(), 7);
    }
    {
        SCOPED_TRACE("ring");
        rig g(1, 0, 1);
        g.room = {O1};
        g.f.run(M17);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{RING});
        g.expect_setups({O1});
        EXPECT_EQ(g.f.get8(O1 + 186), 1u);
        EXPECT_EQ(g.f.get8(O1 + 86), 12u);
        EXPECT_EQ(g.f.get8(O1 + 263), 44u);
        EXPECT_EQ(g.f.get32(O1 + 124), X);
        for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(g.f.get32(O1 + o), 0u) << o;
        EXPECT_EQ(g.f.get32(O1 + 156), 48u);  // 0x180 x 32 / 256
        EXPECT_EQ(g.f.get16(O1 + 182), 64u);
        EXPECT_EQ(g.f.get16(O1 + 164), 0x300u);
        EXPECT_EQ(g.f.get8(O1 + 261), 0xFEu);
        EXPECT_EQ(g.f.get32(O1 + 8), F);
        const auto attrs = g.to(ATTRS);
        ASSERT_EQ(attrs.size(), 1u);
        EXPECT_EQ(attrs[0].r[5], O1);
        EXPECT_EQ(attrs[0].pr, 0x060C6E08u);
        EXPECT_EQ(g.last().addr, k0::F_060082B4);
        EXPECT_EQ(g.last().r[4], 24u);
    }
    for (auto [name, frame, timer, end, room] :
         {std::tuple{"no room", 1, 0, 0, false}, std::tuple{"frame 1 later", 1, 1, 0, true},
          std::tuple{"end flag", 0, 0, 1, true}}) {
        SCOPED_TRACE(name);
        rig g(frame, timer);
        if (room) g.room = {O1};
        g.f.put8(F + 88, end);
        g.f.put16(F + 2, 1);
        g.f.random_script({1, 1, 1});
        g.f.run(M17);
        EXPECT_TRUE(g.to(k0::F_060082B4).empty());
        EXPECT_TRUE(g.to(ATTRS).empty());
        EXPECT_EQ(g.f.get16(F + 2), end ? 2u : 1u);
        if (end) {
            EXPECT_TRUE(g.f.calls.empty());
        }
    }
}

// Mode 28: on frame 1 timer 0 two blasts, A 48.0 in front flying at 4.0 and B behind at -4.0, each
// tried on its own; any other call nothing; the end flag stands the fighter up.
TEST(TvsKindC8ca0Modes, Mode28) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t timer;
        std::deque<uint32_t> room;
        std::vector<uint32_t> made;  // blasts A then B (0: skipped)
    } rows[] = {
        {"both, facing 0", 0, 0, {O1, O2}, {O1, O2}},
        {"both, facing 1", 1, 0, {O1, O2}, {O1, O2}},
        {"A skipped, B tried", 0, 0, {0, O2}, {0, O2}},
        {"timer 1", 0, 1, {O1, O2}, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(1, r.timer, r.facing);
        g.room = r.room;
        g.f.run(M28);
        EXPECT_EQ(g.handlers.size(), r.made.size());
        for (uint32_t h : g.handlers) EXPECT_EQ(h, BLAST);
        for (size_t i = 0; i < r.made.size(); ++i) {
            const uint32_t o = r.made[i];
            if (o == 0) continue;
            const bool a = i == 0;
            EXPECT_EQ(g.f.get16(o + 182), 32u);
            EXPECT_EQ(g.f.get8(o + 186), 0u);
            EXPECT_EQ(g.f.get8(o + 263), 28u);
            EXPECT_EQ(g.f.get8(o + 108), 4u);
            EXPECT_EQ(g.f.get16(o + 160), 0x1850u);
            for (uint32_t v : {140u, 144u, 148u, 152u}) EXPECT_EQ(g.f.get32(o + v), 0u) << v;
            EXPECT_EQ(g.f.get32(o + 124), a ? X - g.m() * 0x3000u : X + g.m() * 0x3000u);
            EXPECT_EQ(g.f.get32(o + 128), Y - 0x00400000u);
            EXPECT_EQ(g.f.get32(o + 132), Z);
            EXPECT_EQ(g.f.get32(o + 136), a ? 0x00040000u : 0xFFFC0000u);
            EXPECT_EQ(g.f.get32(o + 156), 0x20u);
            EXPECT_EQ(g.f.get8(o + 187), r.facing);
            EXPECT_EQ(g.f.get16(o + 164), C);
        }
    }
    rig g(1, 0);
    g.f.put8(F + 88, 1);
    g.f.run(M28);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, STAND);
    EXPECT_EQ(g.f.calls[0].r[4], F);
}

// Mode 32: the end flag stands the fighter up on the ground (y = ground) and flies on above it; frame 0
// cycles the colour row timer % 15; frame 1 cues 33 every sixth timer, spawns the hand blast at timer 0,
// draws the line to the ground point, a delayed burst there on even timers, and moves the point 24.0 in
// depth on every call.
TEST(TvsKindC8ca0Modes, Mode32) {
    for (auto [name, y, to] :
         {std::tuple{"on the ground", GROUND, STAND}, std::tuple{"in the air", GROUND - 1, FLY}}) {
        SCOPED_TRACE(name);
        rig g(1, 0);
        g.f.put8(F + 88, 1);
        g.f.put32(F + 128, y);
        g.f.run(M32);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, to);
    }
    {
        SCOPED_TRACE("colours");
        rig g(0, 17);
        g.f.run(M32);
        const auto cycle = g.to(CYCLE);
        ASSERT_EQ(cycle.size(), 1u);
        EXPECT_EQ(cycle[0].r[4], TABLE + 32u * 2u);
        EXPECT_EQ(cycle[0].r[5], 0x415u);
        EXPECT_EQ(cycle[0].r[6], 15u);
        EXPECT_TRUE(g.to(STRAIGHT).empty());
    }
    constexpr uint32_t PX = 0x01000000, PY = GROUND, PZ = 0x00E00000;
    struct row {
        const char *name;
        uint16_t timer;
        bool cue, blast, burst;
    } rows[] = {
        {"timer 0", 0, true, true, true},
        {"timer 3", 3, false, false, false},
        {"timer 6", 6, true, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(1, r.timer, 1);
        g.room = {O1, O2};
        g.f.put32(F + 136, PX);
        g.f.put32(F + 140, PY);
        g.f.put32(F + 144, PZ);
        g.f.run(M32);
        EXPECT_EQ(g.to(k0::F_060082B4).size(), r.cue ? 1u : 0u);
        std::vector<uint32_t> want;
        if (r.blast) want.push_back(BLAST);
        if (r.burst) want.push_back(RING);
        EXPECT_EQ(g.handlers, want);
        const uint32_t hx = X - g.m() * 0x1C00u, hy = Y - 0x00620000u, hz = Z - 0x00040000u;
        std::vector<uint32_t> made;
        if (r.blast || r.burst) made.push_back(O1);
        if (r.blast && r.burst) made.push_back(O2);
        g.expect_setups(made);
        if (r.blast) {
            EXPECT_EQ(g.f.get8(O1 + 186), 0u);
            EXPECT_EQ(g.f.get32(O1 + 124), hx);
            EXPECT_EQ(g.f.get32(O1 + 128), hy);
            EXPECT_EQ(g.f.get32(O1 + 132), hz);
            EXPECT_EQ(g.f.get16(O1 + 182), 16u);
            EXPECT_EQ(g.f.get32(O1 + 156), 0x10u);
            EXPECT_EQ(g.f.get16(O1 + 164), C / 8u);
        }
        const auto line = g.to(STRAIGHT);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0].r[4], BOLT);
        EXPECT_EQ(line[0].pr, 0x060C748Cu);
        EXPECT_EQ(g.f.get32(BOLT + 0), hx);
        EXPECT_EQ(g.f.get32(BOLT + 12), PX);
        EXPECT_EQ(g.f.get32(BOLT + 20), PZ);
        EXPECT_EQ(g.f.get16(BOLT + 24), 0x1858u);
        if (r.burst) {
            const uint32_t o = r.blast ? O2 : O1;
            EXPECT_EQ(g.f.get8(o + 86), 71u);
            EXPECT_EQ(g.f.get8(o + 263), 6u);
            EXPECT_EQ(g.f.get16(o + 180), 32u);
            EXPECT_EQ(g.f.get32(o + 124), PX);
            EXPECT_EQ(g.f.get32(o + 132), PZ);
            EXPECT_EQ(g.f.get16(o + 174), 40u);
            EXPECT_EQ(g.f.get8(o + 186), 0u);
            EXPECT_EQ(g.f.get8(o + 259), 3u);
            EXPECT_EQ(g.f.get8(o + 261), 4u);
            EXPECT_EQ(g.f.get16(o + 164), (C / 4u) * 3u);
            EXPECT_EQ(g.f.get32(o + 152), 23u);
            ASSERT_EQ(g.to(ATTRS).size(), 1u);
            EXPECT_EQ(g.to(ATTRS)[0].pr, 0x060C75F4u);
        }
        EXPECT_EQ(g.f.get32(F + 144), PZ - 0x00180000u);
    }
}

}  // namespace
