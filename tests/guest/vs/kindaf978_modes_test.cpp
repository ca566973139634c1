// VS.BIN's fighter type AF978: motion modes 26, 27, 29, 30 and 38.
#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

const uint32_t STAND = vs::F_0606BAF8, TIRED = vs::F_0606D5E4, RESET = vs::F_0606D6E8;

// Mode 38: +156 counts down to 0 or below, then standing and the gauge move that +180 names, by a jump
// with the frame popped; any other +180 stays standing.
TEST(VsKindAF978Modes, CountdownChoosesTheGaugeMove) {
    struct row {
        int32_t wait;
        int16_t choice;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {3, 0, {}},
        {2, 0, {}},
        {1, 0, {STAND, vs::F_060AFE4C}},
        {0, 1, {STAND, vs::F_060AFE86}},
        {-5, 2, {STAND, vs::F_060AFE12}},
        {1, 3, {STAND, vs::F_060AFEEC}},
        {1, 4, {STAND, vs::F_060AFDD2}},
        {1, 5, {STAND}},
        {1, -1, {STAND}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.wait * 100 + r.choice);
        af_rig g;
        for (uint32_t e : {vs::F_060AFE4C, vs::F_060AFE86, vs::F_060AFE12, vs::F_060AFEEC, vs::F_060AFDD2})
            g.f.stub(e);
        g.f.put32(A + act::MOTION_WORD, (uint32_t)r.wait);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.choice);
        g.f.run(vs::F_060AFF52);
        EXPECT_EQ(addrs(g.f), r.calls);
        EXPECT_EQ((int32_t)g.f.get32(A + act::MOTION_WORD), r.wait - 1);
        if (!r.calls.empty()) {
            EXPECT_EQ(g.f.calls[0].pr, 0x060AFF6Cu);
        }
        if (r.calls.size() == 2) {
            EXPECT_EQ(g.f.calls[1].r[4], A);
            EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls[1].r[15], GT_STACK_TOP);
        }
    }
}

// Mode 27: a contact on bit 0 turns the stand into 219/2 with the speeds 0; other contact bits do not;
// the animation's end stands.
TEST(VsKindAF978Modes, StandUntilContact) {
    struct row {
        uint8_t contacts, end;
        std::vector<uint32_t> calls;
        uint32_t action;
    };
    const row rows[] = {{1, 1, {RESET}, 219}, {6, 0, {}, 7}, {6, 1, {STAND}, 7}, {0, 0, {}, 7}};
    for (const row &r : rows) {
        af_rig g;
        g.f.fill(A + 0x80, A + 0x120, 0x5A);
        g.f.put8(A + act::ACTION, 7);
        g.f.put8(A + act::CONTACTS, r.contacts);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.run(vs::F_060B01D4);
        EXPECT_EQ(addrs(g.f), r.calls);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        if (r.action == 219) {
            EXPECT_EQ(g.f.calls[0].pr, 0x060B01E8u);
            EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0u);
            EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

// Mode 29: the dive moves on frame 1 and on waiting frames; a contact knocks the plain dive back but not
// the rebounding one; reaching exactly the ground lands with the dust.
TEST(VsKindAF978Modes, DiveMovesLandsAndIsKnockedBack) {
    struct row {
        const char *name;
        uint8_t frame, len, contacts;
        uint32_t marker, y;
        uint32_t x_after, y_after, action, frame_after;
        int dust;
    };
    const row rows[] = {
        {"frame 1 moves", 1, 3, 0, 0, Y0, X0 - 0x30000, Y0 + 0x60000, 220, 1, 0},
        {"waiting frame moves", 4, 255, 0, 0, Y0, X0 - 0x30000, Y0 + 0x60000, 220, 4, 0},
        {"other frame still", 2, 3, 0, 0, Y0, X0, Y0, 220, 2, 0},
        {"exactly the ground lands", 1, 3, 0, 0, FLOOR0 - 0x60000, X0 - 0x30000, FLOOR0, 220, 2, 1},
        {"knocked back", 1, 3, 4, 0, Y0, X0, Y0, 221, 0, 0},
        {"rebounding dive ignores the contact", 1, 3, 7, 1, Y0, X0 - 0x30000, Y0 + 0x60000, 220, 1, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        af_rig g;
        g.f.put8(A + act::ACTION, 220);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FRAME_LEN, r.len);
        g.f.put8(A + act::CONTACTS, r.contacts);
        g.f.put32(A + act::AX, r.marker);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::VX, 0x30000);
        g.f.put32(A + act::VHEIGHT, 0x60000);
        g.f.put16(A + act::FRAME_TIMER, 5);
        g.f.run(vs::F_060B032C);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(count(g.f, vs::F_06079724), r.dust);
        if (r.action == 221) {
            EXPECT_EQ(g.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0x28000u);
            EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0xFFFC0000u);
            EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 0x4000u);
            continue;
        }
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.frame_after);
        if (r.dust) {
            EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(g.f.get32(vs::SPAWN_REQUEST + 4), r.x_after);
            EXPECT_EQ(g.f.get32(vs::SPAWN_REQUEST + 8), FLOOR0);
            EXPECT_EQ(g.f.get8(vs::SPAWN_REQUEST + 55), 1u);
            EXPECT_EQ(g.f.get16(vs::SPAWN_REQUEST + 46), 40u);
            for (const call_rec &c : g.f.calls)
                if (c.addr == vs::F_06079724) {
                    EXPECT_EQ(c.pr, 0x060B0430u);
                }
        }
    }
}

// Mode 29's end: the plain dive stands; the rebound takes one twentieth of the start height, at least
// 2.0 upwards.
TEST(VsKindAF978Modes, DiveEndAndRebound) {
    struct row {
        uint32_t marker, start;
        uint32_t vy;  // 0: standing
    };
    const row rows[] = {{0, 0xFF9C0000u, 0},
                        {1, 0xFF9C0000u, 0xFFFB0000u},  // -100.0: -5.0
                        {1, 0xFFE20000u, 0xFFFE0000u},  // -30.0: -2.0
                        {1, 0x00100000u, 0xFFFE0000u}};
    for (const row &r : rows) {
        af_rig g;
        g.f.put8(A + act::FRAME, 3);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put32(A + act::AX, r.marker);
        g.f.put32(A + act::AHEIGHT, r.start);
        g.f.run(vs::F_060B032C);
        if (!r.vy) {
            EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{STAND});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
            continue;
        }
        EXPECT_EQ(count(g.f, RESET), 1);
        // The reset and the division return at their own call sites.
        EXPECT_EQ(g.f.calls[0].pr, 0x060B0446u);
        if (g.f.calls.size() > 1) {
            EXPECT_EQ(g.f.calls[1].pr, 0x060B0466u);
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), 223u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 21u);
        EXPECT_EQ(g.f.get32(A + act::VX), 0x40000u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 0x4000u);
    }
}

// Mode 30: on frame 2 with the timer at 0 a projectile 64.0 ahead and 56.0 up, one and a half times the
// size, with the fighter's x speed, and sound 34; no record, no sound; the animation's end stands.
TEST(VsKindAF978Modes, ThrowTakesTheSpeed) {
    for (int objects : {1, 0}) {
        SCOPED_TRACE(objects);
        af_rig g(objects);
        g.at(2, 0);
        g.f.put8(A + act::FACING, 1);
        g.f.put32(A + act::VX, 0x48000);
        g.f.put8(A + act::BIT, 3);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.run(vs::F_060B04C4);
        EXPECT_EQ(r4_of(g.f, k0::F_060082B4), objects ? std::vector<uint32_t>{34} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.calls.back().addr, STAND);
        if (!objects) continue;
        const uint32_t p = g.obj(0);
        EXPECT_EQ(g.f.calls[1].r[7], vs::F_0607C6E2);
        std::vector<uint32_t> prs;
        for (size_t i = 0; i + 1 < g.f.calls.size(); ++i) prs.push_back(g.f.calls[i].pr);
        EXPECT_EQ(prs, (std::vector<uint32_t>{0x060B04EC, 0x060B04F8, 0x060B0504, 0x060B050C, 0x060B0514,
                                              0x060B051C, 0x060B0524, 0x060B05D0, 0x060B05D6}));
        EXPECT_EQ(g.f.get8(p + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(p + act::ACTION), 10u);
        EXPECT_EQ(g.f.get8(p + act::MOTION), 35u);
        EXPECT_EQ(g.f.get16(p + act::COLOUR), 0x1880u);
        EXPECT_EQ(gt_hex(g.f.get32(p + act::X)), gt_hex(X0 - 0x400000));
        EXPECT_EQ(gt_hex(g.f.get32(p + act::HEIGHT)), gt_hex(Y0 - 0x380000));
        EXPECT_EQ(g.f.get32(p + act::DEPTH), Z0);
        EXPECT_EQ(g.f.get32(p + act::VX), 0x48000u);
        EXPECT_EQ(g.f.get16(p + act::SCALE), 0x180u);
        EXPECT_EQ(g.f.get16(p + 176), 960u);
        EXPECT_EQ(g.f.get16(p + 182), 64u);
        EXPECT_EQ(g.f.get8(p + act::BIT), 3u);
        EXPECT_EQ(g.f.get32(p + 8), A);
    }
    // Any other tick throws nothing.
    af_rig g;
    g.at(2, 1);
    g.f.run(vs::F_060B04C4);
    EXPECT_TRUE(g.f.calls.empty());
}

// Mode 26: on frame 17 with the timer at 0 the child 88.0 ahead (3/4 of the size, the quarter rounded
// toward zero), sound 23 and four sparks at the same point; without a record only the sparks. The end
// with a negative gauge exhausts, else stands.
TEST(VsKindAF978Modes, ChildAndSparks) {
    for (int objects : {1, 0}) {
        SCOPED_TRACE(objects);
        af_rig g(objects);
        g.at(17, 0);
        g.f.put8(A + act::FACING, 1);
        g.f.put16(A + act::SCALE, (uint16_t)-6);
        g.f.run(vs::F_060AFFD8);
        EXPECT_EQ(count(g.f, vs::F_0607989C), 4);
        EXPECT_EQ(r4_of(g.f, k0::F_060082B4), objects ? std::vector<uint32_t>{23} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(g.f.get32(vs::SPAWN_REQUEST + 4)), gt_hex(X0 - 0x580000));
        EXPECT_EQ(g.f.get16(vs::SPAWN_REQUEST + 42), (uint16_t)-12);
        EXPECT_EQ(g.f.get32(vs::SPAWN_REQUEST + 16), 0x10000u);
        std::vector<uint32_t> prs;
        for (const call_rec &k : g.f.calls) prs.push_back(k.pr);
        std::vector<uint32_t> want{0x060B0006, 0x060B0012};
        if (objects)
            want.insert(want.end(),
                        {0x060B0020, 0x060B0028, 0x060B0030, 0x060B0038, 0x060B0040, 0x060B00D0, 0x060B00D6});
        want.insert(want.end(), {0x060B0138, 0x060B018C, 0x060B0192, 0x060B0198});
        EXPECT_EQ(prs, want);
        if (!objects) continue;
        const uint32_t o = g.obj(0);
        EXPECT_EQ(g.f.get8(o + act::ACTION), 71u);
        EXPECT_EQ(g.f.get8(o + act::MOTION), 6u);
        EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1840u);
        ASSERT_EQ(r4_of(g.f, vs::F_0607052C), std::vector<uint32_t>{A});  // the attributes
        for (const call_rec &k : g.f.calls)
            if (k.addr == vs::F_0607052C) {
                EXPECT_EQ(k.r[5], o);
                EXPECT_EQ(k.r[14], o);  // the child kept in R14, R12 = 0
                EXPECT_EQ(k.r[12], 0u);
                EXPECT_EQ(k.r[13], A);
            }
        EXPECT_EQ(gt_hex(g.f.get32(o + act::X)), gt_hex(X0 - 0x580000));
        EXPECT_EQ((int16_t)g.f.get16(o + act::SCALE), -3);
    }
    for (int16_t gauge : {-1, 0}) {
        af_rig g;
        g.at(3, 2);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put16(A + act::GAUGE, (uint16_t)gauge);
        g.f.run(vs::F_060AFFD8);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{gauge < 0 ? TIRED : STAND});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
