// Kind 060C8CA0's motion modes 34 (hand beam), 35 (twin sparks) and 40 (charged beam) at TVS.BIN's
// addresses: the beam and emitters with their TVS.BIN handlers, the held beam let go when it ends, the
// sparks on even timers, the charge rate L and the end of the charge, the release (countdown, decay step,
// beam of scale K) and the camera focus point in TVS.BIN's camera record.
#include "kind_c8ca0_rig.h"

namespace {

using namespace c8ca0_rig;

constexpr uint32_t M34 = 0x060C7632, M35 = 0x060C77A0, M40 = 0x060C7AA0;

// Mode 34: the beam on frame 1 timer 0 (linked in +12, 0 when there is no room), held at the hand each
// call; a beam in state 2 is placed once more and let go; the end flag stands the fighter up.
TEST(TvsKindC8ca0Beams, Mode34) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        rig g(1, 0, facing);
        g.room = {O1};
        g.f.run(M34);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{BEAM});
        g.expect_setups({O1});
        EXPECT_EQ(g.f.get32(F + 12), O1);
        EXPECT_EQ(g.f.get16(O1 + 160), 0x1870u);
        EXPECT_EQ(g.f.get8(O1 + 187), facing);
        EXPECT_EQ(g.f.get16(O1 + 174), 44u);
        EXPECT_EQ(g.f.get16(O1 + 164), C / 4u);
        EXPECT_EQ(g.f.get16(O1 + 180), 16u);
        EXPECT_EQ(g.f.get16(O1 + 176), 0x1A0u);
        EXPECT_EQ(g.f.get8(O1 + 259), 3u);
        EXPECT_EQ(g.f.get8(O1 + 261), 4u);
        EXPECT_EQ(g.f.get32(O1 + 8), F);
        ASSERT_EQ(g.to(ATTRS).size(), 1u);
        EXPECT_EQ(g.to(ATTRS)[0].r[5], O1);
        EXPECT_EQ(g.to(ATTRS)[0].pr, 0x060C76FAu);
        EXPECT_EQ(g.f.get32(O1 + 124), X - g.m() * 0x1C00u);
        EXPECT_EQ(g.f.get32(O1 + 128), Y - 0x00620000u);
        EXPECT_EQ(g.f.get32(O1 + 132), Z);
    }
    {
        SCOPED_TRACE("no room");
        rig g(1, 0);
        g.f.put32(F + 12, 0x1234);
        g.f.run(M34);
        EXPECT_EQ(g.f.get32(F + 12), 0u);
        EXPECT_TRUE(g.to(ATTRS).empty());
    }
    {
        SCOPED_TRACE("beam ending");
        rig g(1, 5);
        g.f.put32(F + 12, O1);
        g.f.put16(O1 + 2, 2);
        g.f.run(M34);
        EXPECT_EQ(g.f.get32(F + 12), 0u);
        EXPECT_EQ(g.f.get32(O1 + 124), X + 0x001C0000u);
        g.f.put32(F + 124, X + 0x00100000);
        g.at(1, 6);
        g.f.run(M34);
        EXPECT_EQ(g.f.get32(O1 + 124), X + 0x001C0000u);
        EXPECT_TRUE(g.handlers.empty());
    }
    {
        SCOPED_TRACE("frame 2 leaves the beam where it is");
        rig g(2, 0);
        g.f.put32(F + 12, O1);
        g.f.run(M34);
        EXPECT_EQ(g.f.get32(F + 12), O1);
        EXPECT_EQ(g.f.get32(O1 + 124), 0x5A5A5A5Au);
        EXPECT_TRUE(g.f.calls.empty());
    }
    rig g(1, 0);
    g.f.put8(F + 88, 1);
    g.f.run(M34);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, STAND);
}

// Mode 35: frame 2 cycles the colours and on even timers requests sparks at A (88.0 behind) then B (64.0
// in front); frame 3 timer 0 cues 32 and spawns the emitters at B then A, each tried on its own, the
// second's attribute copy the tail jump; the end flag flies on.
TEST(TvsKindC8ca0Beams, Mode35) {
    for (auto [timer, sparks] : {std::pair{4, 2u}, std::pair{3, 0u}}) {
        SCOPED_TRACE(timer);
        rig g(2, timer, 1);
        std::vector<uint32_t> xs;
        g.f.stub(EFFECT1, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            xs.push_back(g.f.get32(REQ + 4));
        });
        g.f.run(M35);
        ASSERT_EQ(g.to(CYCLE).size(), 1u);
        EXPECT_EQ(g.to(CYCLE)[0].r[4], TABLE + 32u * (uint32_t)timer);
        EXPECT_EQ(g.to(CYCLE)[0].r[5], 0x415u);
        EXPECT_EQ(g.to(CYCLE)[0].r[6], 15u);
        ASSERT_EQ(xs.size(), sparks);
        if (sparks == 0) continue;
        EXPECT_EQ(xs, (std::vector<uint32_t>{X + 0x00580000u, X - 0x00400000u}));
        EXPECT_EQ(g.to(EFFECT1)[0].pr, 0x060C784Cu);
        EXPECT_EQ(g.f.get32(REQ + 8), Y - 0x00800000u);
        EXPECT_EQ(g.f.get16(REQ + 42), C);
        EXPECT_EQ(g.f.get8(REQ + 52), 11u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(REQ + 55), 1u);
        EXPECT_EQ(g.f.get16(REQ + 46), 41u);
        EXPECT_TRUE(g.handlers.empty());
    }
    struct row {
        const char *name;
        std::deque<uint32_t> room;
        bool tail;
    } rows[] = {
        {"both", {O1, O2}, true},
        {"first skipped", {0, O2}, true},
        {"second skipped", {O1, 0}, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(3, 0);
        g.room = r.room;
        g.f.run(M35);
        EXPECT_EQ(g.to(k0::F_060082B4).size(), 1u);
        EXPECT_EQ(g.to(k0::F_060082B4)[0].r[4], 32u);
        EXPECT_EQ(g.handlers, (std::vector<uint32_t>{EMITTER, EMITTER}));
        std::vector<uint32_t> made;
        for (uint32_t o : r.room) {
            if (o != 0) made.push_back(o);
        }
        g.expect_setups(made);
        for (int i = 0; i < 2; ++i) {
            const uint32_t o = r.room[i];
            if (o == 0) continue;
            EXPECT_EQ(g.f.get32(o + 124), i == 0 ? X + 0x00400000u : X - 0x00580000u) << i;
            EXPECT_EQ(g.f.get16(o + 160), 0x1850u);
            EXPECT_EQ(g.f.get32(o + 128), 0u);
            EXPECT_EQ(g.f.get16(o + 180), 32u);
            EXPECT_EQ(g.f.get16(o + 176), 0u);
            EXPECT_EQ(g.f.get16(o + 164), C);
            EXPECT_EQ(g.f.get32(o + 8), F);
        }
        EXPECT_EQ(g.last().addr, r.tail ? ATTRS : k0::F_06009478);
        if (r.tail) {
            EXPECT_EQ(g.last().r[4], F);
            EXPECT_EQ(g.last().r[5], O2);
            EXPECT_EQ(g.last().pr, g.f.entry.pr);
        }
    }
    rig g(2, 0);
    g.f.put8(F + 88, 1);
    g.f.run(M35);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, FLY);
}

// Mode 40's charge on frame 2: L = ((+268 << 19) + 0x80000) / 24 by the signed division every call, one
// gauge point spent, cue 46 at timer 0; a release button from timer 2 on or a negative gauge forces frame
// 3 with timer -1 before the glow; otherwise the glow at P sized K and three lightning lines A to B.
TEST(TvsKindC8ca0Beams, Mode40Charge) {
    struct row {
        const char *name;
        uint8_t attr;
        uint16_t timer, pressed;
        int16_t gauge;
        uint32_t step;
        bool ends;
    } rows[] = {
        {"attribute 2: 1.0 per call", 2, 5, 0, 10, 0x00010000, false},
        {"attribute 0: a third", 0, 5, 0, 10, 0x5555, false},
        {"release button at timer 1 ignored", 0, 1, 0x0001, 10, 0x5555, false},
        {"0x1000 at timer 2 ends", 0, 2, 0x1000, 10, 0x5555, true},
        {"0x0004 at timer 7 ends", 0, 7, 0x0004, 10, 0x5555, true},
        {"0x0002 does not", 0, 7, 0x0002, 10, 0x5555, false},
        {"gauge -24 at timer 0: cue, one step, ends", 0, 0, 0, -24, 0x5555, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(2, r.timer, 1);
        g.f.stub(SPEND);
        g.f.put8(F + 268, r.attr);
        g.f.put16(F + 420, r.pressed);
        g.f.put16(F + 246, (uint16_t)r.gauge);
        g.f.put32(F + 156, 0x00800000);
        std::vector<uint32_t> colours;
        g.f.stub(JAGGED, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], BOLT);
            colours.push_back(g.f.get16(BOLT + 24));
        });
        g.f.run(M40);
        const auto div = g.to(k0::F_0601B6A0);
        ASSERT_GE(div.size(), 1u);
        EXPECT_EQ(div[0].r[1], ((uint32_t)r.attr << 19) + 0x80000u);
        EXPECT_EQ(div[0].r[0], 24u);
        EXPECT_EQ(div[0].pr, 0x060C7AB8u);
        EXPECT_EQ(g.f.get32(F + 156), 0x00800000u + r.step);
        ASSERT_EQ(g.to(SPEND).size(), 1u);
        EXPECT_EQ(g.to(SPEND)[0].r[5], 1u);
        EXPECT_EQ(g.to(k0::F_060082B4).size(), r.timer == 0 ? 1u : 0u);
        ASSERT_EQ(g.to(CYCLE).size(), 1u);
        EXPECT_EQ(g.to(CYCLE)[0].r[4], TABLE + 32u * (r.timer % 15u));
        EXPECT_EQ(g.to(CYCLE)[0].r[5], 0x415u);
        EXPECT_EQ(g.to(CYCLE)[0].r[6], 15u);
        EXPECT_EQ(g.f.get8(F + 87), r.ends ? 3u : 2u);
        EXPECT_EQ(g.f.get16(F + 84), r.ends ? 0xFFFFu : r.timer);
        EXPECT_EQ(g.to(EFFECT1).size(), r.ends ? 0u : 1u);
        const std::vector<uint32_t> lines = {0x1842, 0x1844, 0x1846};
        EXPECT_EQ(colours, r.ends ? std::vector<uint32_t>{} : lines);
        if (r.ends) continue;
        const uint32_t charge = 0x00800000u + r.step;
        EXPECT_EQ(g.f.get32(REQ + 4), X + 0x00080000u);  // P, 8 units behind at facing 1
        EXPECT_EQ(g.f.get32(REQ + 8), Y - 0x00800000u);
        EXPECT_EQ(g.f.get16(REQ + 42), (charge / C) / 256u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(g.f.get16(REQ + 46), 39u);
        EXPECT_EQ(g.f.get32(BOLT + 0), X + 0x00580000u);   // A, 88 units behind
        EXPECT_EQ(g.f.get32(BOLT + 12), X - 0x00400000u);  // B, 64 units in front
        EXPECT_EQ(g.f.get16(BOLT + 26), 6u);
        EXPECT_EQ(g.f.get8(REQ + 52), 11u);
        EXPECT_EQ(g.f.get8(REQ + 55), 1u);
        for (uint32_t o : {4u, 16u}) EXPECT_EQ(g.f.get32(BOLT + o), Y - 0x00800000u) << o;
        for (uint32_t o : {8u, 20u}) EXPECT_EQ(g.f.get32(BOLT + o), Z) << o;
    }
}

// Mode 40's release on frame 3: at timer 0 the countdown (charge >> 18, +3 first when negative, at most
// 254), the decay step charge / 8 and the beam of scale K; each call the beam held at P, turned from
// timer 8, the reach grown by 16.0 and a focus point X +- reach kept 16.0 inside the edges while the
// fighter lies strictly between them (not with 0x0601DD73 set); the decay below a countdown of 8, the
// beam's life cut to 8 at 8, frame 4 when the countdown runs out.
TEST(TvsKindC8ca0Beams, Mode40Release) {
    constexpr uint32_t LEFT = 0x00100000, RIGHT = 0x01400000;
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t facing, pause;
        uint32_t charge, x, reach;
        int16_t count;  // word +180 before the call (timer 0: set from the charge)
        bool room;
        // expected
        int16_t ex_count;
        uint32_t ex_point;  // 0: no focus point
        uint16_t ex_angle;
        uint8_t ex_frame;
    } rows[] = {
        {"set-up, facing 0", 0, 0, 0, 0x00800000, X, 0, 0, true, 31, X + 0x00100000, 0x180, 3},
        {"set-up, facing 1", 0, 1, 0, 0x00800000, X, 0, 0, true, 31, X - 0x00100000, 0x180, 3},
        {"set-up capped at 254", 0, 0, 0, 0x7FFF0000, X, 0, 0, true, 253, X + 0x00100000, 0x180, 3},
        {"set-up, negative charge", 0, 0, 0, 0xFFFB0000, X, 0, 0, true, -3, X + 0x00100000, 0x180, 4},
        {"no room: no reach, no point", 0, 0, 0, 0x00800000, X, 0, 0, false, 31, 0, 0, 3},
        {"timer 8 turns, right clamp", 8, 0, 0, 0x00800000, X, 0x01300000, 20, true, 19, RIGHT - 0x00100000,
         0x17E, 3},
        {"facing 1, left clamp", 3, 1, 0, 0x00800000, X, 0x00400000, 20, true, 19, LEFT + 0x00100000, 0x180,
         3},
        {"on the left edge: no point", 3, 0, 0, 0x00800000, LEFT, 0, 20, true, 19, 0, 0x180, 3},
        {"pause: no point", 3, 0, 1, 0x00800000, X, 0, 20, true, 19, 0, 0x180, 3},
        {"countdown 0 runs out", 3, 0, 0, 0x00800000, X, 0, 0, true, -1, X + 0x00100000, 0x180, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(3, r.timer, r.facing);
        g.f.stub(SPEND);
        g.room = {r.room ? O1 : 0u};
        g.f.put32(F + 124, r.x);
        g.f.put32(F + 156, r.charge);
        g.f.put32(F + 148, r.reach);
        g.f.put32(F + 152, 0x1000);
        g.f.put16(F + 180, (uint16_t)r.count);
        g.f.put8(0x0601DD73, r.pause);
        g.f.put32(CAMERA + 408, LEFT);
        g.f.put32(CAMERA + 412, RIGHT);
        g.f.put8(CAMERA, 5);
        if (r.timer != 0) {
            g.f.put32(F + 12, O1);
            g.f.put16(O1 + 176, 0x180);
        }
        g.f.run(M40);
        const bool made = r.timer == 0 && r.room;
        EXPECT_EQ(g.handlers.size(), r.timer == 0 ? 1u : 0u);
        if (!g.handlers.empty()) {
            EXPECT_EQ(g.handlers[0], BEAM);
        }
        EXPECT_EQ((int16_t)g.f.get16(F + 180), r.ex_count);
        EXPECT_EQ(g.f.get8(F + 87), r.ex_frame);
        if (r.timer == 0) {
            EXPECT_EQ(g.f.get32(F + 152), (uint32_t)((int32_t)r.charge / 8));
        }
        if (made) {
            g.expect_setups({O1});
            EXPECT_EQ(g.f.get16(O1 + 160), 0x1840u);
            EXPECT_EQ(g.f.get16(O1 + 164), (uint32_t)((int32_t)r.charge / C / 256) & 0xFFFFu);
            EXPECT_EQ(g.f.get16(O1 + 180), 0x100u);
            EXPECT_EQ(g.to(ATTRS)[0].pr, 0x060C7E30u);
        }
        const bool held = made || r.timer != 0;
        EXPECT_EQ(g.f.get32(F + 12), held ? O1 : 0u);
        EXPECT_EQ(g.f.get32(F + 148), held ? r.reach + 0x00100000u : r.reach);
        if (held) {
            EXPECT_EQ(g.f.get32(O1 + 124), r.x + g.m() * 0x800u);
            EXPECT_EQ(g.f.get16(O1 + 176), r.ex_angle);
        }
        EXPECT_EQ(g.f.get8(CAMERA), r.ex_point ? 6u : 5u);
        if (r.ex_point) {
            EXPECT_EQ(g.f.get32(CAMERA + 4 + 4 * 5), r.ex_point);
            EXPECT_EQ(g.f.get32(CAMERA + 132 + 4 * 5), Y);
            EXPECT_EQ(g.f.get32(CAMERA + 260 + 4 * 5), Z);
        }
    }
    {
        SCOPED_TRACE("a beam that ends is placed once more and let go");
        rig g(3, 4);
        g.f.put32(F + 12, O1);
        g.f.put16(O1 + 2, 2);
        g.f.put16(F + 180, 20);
        g.f.run(M40);
        EXPECT_EQ(g.f.get32(F + 12), 0u);
        EXPECT_EQ(g.f.get32(O1 + 124), X - 0x00080000u);
        EXPECT_EQ(g.f.get32(F + 148), 0x00100000u);
    }
    {
        SCOPED_TRACE("the last 8 calls decay the charge; at 8 the beam's life is cut");
        rig g(3, 9);
        g.f.put32(F + 12, O1);
        g.f.put16(O1 + 180, 0x50);
        g.f.put32(F + 156, 0x00800000);
        g.f.put32(F + 152, 0x1000);
        g.f.put16(F + 180, 8);
        g.f.run(M40);
        EXPECT_EQ(g.f.get16(O1 + 180), 8u);
        EXPECT_EQ(g.f.get32(F + 156), 0x00800000u);
        EXPECT_EQ(g.f.get16(F + 180), 7u);
        g.at(3, 10);
        g.f.run(M40);
        EXPECT_EQ(g.f.get32(F + 156), 0x00800000u - 0x1000u);
        EXPECT_EQ(g.f.get16(F + 180), 6u);
    }
    rig g(3, 0);
    g.f.put8(F + 88, 1);
    g.f.run(M40);
    EXPECT_EQ(g.last().addr, FLY);
    EXPECT_TRUE(g.handlers.empty());
    EXPECT_TRUE(g.to(EFFECT1).empty());
}

}  // namespace
