// VS.BIN's fighter kind 1424, motion mode 47: the charge (the ring of pieces, the spend, the growth and
// the end of the charge), the release of six children, the hand-over at the animation's end and a few
// inner entries that skip a call.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ME = GT_SCRATCH;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000u, Y = 0x02000000u, Z = 0x00300000u;

// The kernel's services: a synthetic sine (the angle) and cosine (1000 - the angle), the signed
// division and remainder, the record count.
void kernel_services(guest_fixture &f) {
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127u) / 128u; });
}

// The ring point of angle a: the x half-axis from word +166 (0x100), the y one from word +168 (2).
uint32_t ring_x(uint32_t a) {
    return X + 384u * a;
}
uint32_t ring_y(uint32_t a) {
    return Y - 0x3000u * 2u - 384u * (((1000u - a) * 2u) / 256u);
}

struct piece {
    uint32_t x, y, owner, ring_x, speeds;
    int16_t size, bias;
    uint8_t action, facing;
};

const uint32_t SETUPS[5] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};
const uint32_t SETUP_AT[5] = {0, 76, 100, 120, 196};

struct rig {
    guest_fixture f{&vs_module};
    std::vector<piece> ring, random;
    std::vector<uint32_t> sounds, children;
    std::vector<std::pair<uint32_t, uint32_t>> setups;  // the set-up calls and their R4
    uint32_t next_child = GT_SCRATCH + 0x1000;
    int fail_at = -1, allocs = 0;

    explicit rig(uint8_t frame, int16_t timer) {
        auto grab = [this](std::vector<piece> &to) {
            return [this, &to](sh2_ctx &) {
                to.push_back({f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ), f.get32(REQ + 28),
                              f.get32(REQ + 16) | f.get32(REQ + 20) | f.get32(REQ + 24),
                              (int16_t)f.get16(REQ + 42), (int16_t)f.get16(REQ + 46),
                              (uint8_t)f.get8(REQ + 52), (uint8_t)f.get8(REQ + 55)});
            };
        };
        kernel_services(f);
        f.stub(vs::F_060791C2, grab(ring));
        f.stub(vs::F_060790F4, grab(random));
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(vs::F_0606E520);
        f.stub(vs::F_060A1874);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs++ == fail_at ? 0 : next_child;
            if (c.r[0] == 0) return;
            children.push_back(next_child);
            next_child += 0x180;
        });
        f.put8(ME + act::FRAME, frame);
        f.put16(ME + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put16(ME + act::SCALE, 0x100);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 2);
        f.put8(ME + act::FACING, 1);
        f.fill(REQ, REQ + 56, 0xAA);
        for (uint32_t a : SETUPS) f.stub(a, [this, a](sh2_ctx &c) { setups.push_back({a, c.r[4]}); });
        f.put16(ME + act::DEPTH_BIAS, 40);
        f.put32(ME + 156, 0x01000000u);
        f.put16(ME + act::GAUGE, 10);
        f.put8(ME + act::BIT, 3);
        f.put8(ME + act::SAVED_SIDE, 4);
        f.c.r[4] = ME;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // The calls other than the kernel's arithmetic.
    std::vector<call_rec> outer() const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06009764 && c.addr != k0::F_06009772 && c.addr != k0::F_0601B6A0 &&
                c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336)
                v.push_back(c);
        return v;
    }
    int calls_to(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

// The charge: sound 46 before the ring at timer 0 and after it at timer 1, one spend of 1 per call, the
// growth (+268 + 1) * 4096, and the end of the charge by a press from timer 2 on or a negative gauge.
TEST(VsKind1424Charge, EndsByPressAfterTimer1OrNegativeGauge) {
    struct row {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        uint8_t stat;
        uint8_t frame_after;
        int16_t timer_after;
        uint32_t growth;
        int randoms;  // random pieces placed
        std::vector<uint32_t> sounds;
    };
    const row rows[] = {
        {"timer 0 press ignored", 0, 10, 0x0001, 0, 2, 0, 0x1000, 6, {46}},
        {"timer 1 press ignored", 1, 10, 0x1000, 0, 2, 1, 0x1000, 0, {46}},
        {"timer 2 press ends", 2, 10, 0x0004, 255, 3, -1, 0x100000, 0, {}},
        {"press of another bit", 9, 10, 0x0002, 1, 2, 9, 0x2000, 0, {}},
        {"gauge 0 goes on", 8, 0, 0, 0, 2, 8, 0x1000, 6, {}},
        {"negative gauge ends", 3, -1, 0, 0, 3, -1, 0x1000, 0, {}},
        {"negative multiple of 8", -8, 10, 0, 0, 2, -8, 0x1000, 6, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(2, r.timer);
        g.f.put16(ME + act::GAUGE, (uint16_t)r.gauge);
        g.f.put16(ME + act::PRESSED, r.pressed);
        g.f.put8(ME + 268, r.stat);
        g.f.random_script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        g.f.run(vs::F_060A3B30);
        EXPECT_EQ(g.f.get8(ME + act::FRAME), r.frame_after);
        EXPECT_EQ((int16_t)g.f.get16(ME + act::FRAME_TIMER), r.timer_after);
        EXPECT_EQ(gt_hex(g.f.get32(ME + 156)), gt_hex(0x01000000u + r.growth));
        EXPECT_EQ(g.ring.size(), 6u);
        EXPECT_EQ((int)g.random.size(), r.randoms);
        EXPECT_EQ(g.f.draws(), 2 * r.randoms);
        EXPECT_EQ(g.sounds, r.sounds);
        ASSERT_EQ(g.calls_to(vs::F_0606E520), 1);
        for (const call_rec &c : g.f.calls) {
            if (c.addr != vs::F_0606E520) continue;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], 1u);
        }
        // Timer 0 asks for sound 46 before the first ring piece, timer 1 after the last.
        const std::vector<call_rec> outer = g.outer();
        if (r.timer == 0) {
            EXPECT_EQ(outer.front().addr, k0::F_060082B4);
        }
        if (r.timer == 1) {
            EXPECT_EQ(outer[outer.size() - 2].addr, k0::F_060082B4);
        }
    }
}

// The ring pieces: type-1 requests of action 11 sized (charge / scale) / 256 at the ring point; the
// random pieces' offsets (random & 0x3FFFFF) - 0x200000 reach -0x200000 and 0x1FFFFF, around the
// centre raised by 0x3000 * the scale word, and carry the ring point and the owner.
TEST(VsKind1424Charge, RingAndRandomPieces) {
    rig g(2, 16);
    g.f.random_script({0, 0x3FFFFF, 0xFFFFFFFF, 0x00400000, 0x1234, 0x200000, 0, 0, 0, 0, 0, 0});
    g.f.run(vs::F_060A3B30);
    ASSERT_EQ(g.ring.size(), 6u);
    ASSERT_EQ(g.random.size(), 6u);
    const uint32_t cy = Y - 0x3000u * 0x100u;  // the random pieces' centre
    const uint32_t expect[3][2] = {
        {X - 0x200000u, cy + 0x1FFFFFu}, {X + 0x1FFFFFu, cy - 0x200000u}, {X + 0x1234u - 0x200000u, cy}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(g.random[i].x), gt_hex(expect[i][0]));
        EXPECT_EQ(gt_hex(g.random[i].y), gt_hex(expect[i][1]));
    }
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const piece &p = g.ring[i], &q = g.random[i];
        EXPECT_EQ(gt_hex(p.x), gt_hex(ring_x(170 * i)));
        EXPECT_EQ(gt_hex(p.y), gt_hex(ring_y(170 * i)));
        EXPECT_EQ(p.size, 0x100);
        EXPECT_EQ(p.bias, 39);
        EXPECT_EQ(p.action, 11);
        EXPECT_EQ(p.facing, 1);
        EXPECT_EQ(q.owner, ME);
        EXPECT_EQ(gt_hex(q.ring_x), gt_hex(ring_x(170 * i)));
        EXPECT_EQ(q.speeds, 0u);
        EXPECT_EQ(q.size, 64);
        EXPECT_EQ(q.bias, 40);
        EXPECT_EQ(q.action, 17);
        EXPECT_EQ(q.facing, 1);
    }
    // The first ring piece finds the request as the last user left it; the later ones carry the
    // random piece's owner (the request keeps it).
    EXPECT_EQ(g.ring[0].owner, 0xAAAAAAAAu);
    EXPECT_EQ(g.ring[1].owner, ME);
    EXPECT_EQ(g.f.get8(REQ + 54), 19u);
    EXPECT_EQ(g.f.get16(REQ + 46), 40u);
    EXPECT_EQ(g.f.get16(REQ + 50), 0x1840u);
}

// The release on frame 3 at timer 0: six allocations of 320 bytes under the large-object handler, a
// child for each that finds room (one fails here), each with sound 29 and the creator's fields.
TEST(VsKind1424Charge, ReleaseMakesSixChildren) {
    rig g(3, 0);
    g.fail_at = 2;
    g.f.fill(GT_SCRATCH + 0x1000, GT_SCRATCH + 0x1000 + 6 * 0x180, 0xAA);
    g.f.run(vs::F_060A3B30);
    EXPECT_EQ(g.allocs, 6);
    ASSERT_EQ(g.children.size(), 5u);
    EXPECT_EQ(g.sounds, std::vector<uint32_t>(5, 29));
    EXPECT_EQ(g.calls_to(vs::F_0606E520), 0);
    for (const call_rec &c : g.f.calls)
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], vs::F_0607C6E2);
        }
    ASSERT_EQ(g.setups.size(), 25u);
    for (size_t i = 0; i < g.setups.size(); ++i) {
        EXPECT_EQ(g.setups[i].first, SETUPS[i % 5]);
        EXPECT_EQ(gt_hex(g.setups[i].second), gt_hex(g.children[i / 5] + SETUP_AT[i % 5]));
    }
    const uint32_t angles[5] = {0, 170, 510, 680, 850};  // the third allocation failed
    for (int i = 0; i < 5; ++i) {
        const uint32_t ch = g.children[i];
        SCOPED_TRACE(ch);
        EXPECT_EQ(g.f.get32(ch + 8), ME);
        EXPECT_EQ(g.f.get8(ch + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(ch + act::ACTION), 11u);
        EXPECT_EQ(g.f.get8(ch + act::MOTION), 7u);
        EXPECT_EQ(g.f.get16(ch + act::COLOUR), 64u);
        EXPECT_EQ(g.f.get16(ch + 182), 64u);
        EXPECT_EQ(g.f.get16(ch + act::SCALE), 0x100u);
        EXPECT_EQ(g.f.get16(ch + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(gt_hex(g.f.get32(ch + act::X)), gt_hex(ring_x(angles[i])));
        EXPECT_EQ(gt_hex(g.f.get32(ch + act::HEIGHT)), gt_hex(ring_y(angles[i])));
        EXPECT_EQ(gt_hex(g.f.get32(ch + act::DEPTH)), gt_hex(Z));
        EXPECT_EQ(g.f.get8(ch + act::BIT), 3u);
        EXPECT_EQ(g.f.get8(ch + act::FACING), 0u);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(g.f.get32(ch + off), 0u) << off;
        EXPECT_EQ(g.f.get8(ch + act::SAVED_SIDE), 4u);
    }
    // The counter and angle end at 6 and 1020 whether or not a child was made.
    EXPECT_EQ((int16_t)g.f.get16(GT_STACK_TOP - 36 - 20 + 4), 6);
    EXPECT_EQ((int16_t)g.f.get16(GT_STACK_TOP - 36 - 20), 1020);
}

// The end of the animation wins over every frame: only the growth division, then the starter.
TEST(VsKind1424Charge, AnimationEndHandsOver) {
    for (uint8_t frame : {2, 3}) {
        SCOPED_TRACE(frame);
        rig g(frame, 0);
        g.f.put8(ME + act::ANIM_END, 1);
        g.f.run(vs::F_060A3B30);
        const std::vector<uint32_t> expect = {k0::F_0601B6A0, vs::F_060A1874};
        EXPECT_EQ(g.called(), expect);
        EXPECT_EQ(g.f.calls.back().r[4], ME);
        EXPECT_EQ(gt_hex(g.f.get32(ME + 156)), gt_hex(0x01000000u));
    }
    for (int16_t timer : {1, -1}) {  // frame 3 off timer 0, and frames other than 2 and 3: nothing
        rig g(3, timer);
        g.f.run(vs::F_060A3B30);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{k0::F_0601B6A0});
    }
    rig g(5, 0);
    g.f.run(vs::F_060A3B30);
    EXPECT_EQ(g.called(), std::vector<uint32_t>{k0::F_0601B6A0});
}

// Inner entries entered in a delay slot: the quotient replaced by 256, the ring piece or the random
// piece skipped.
TEST(VsKind1424Charge, DelaySlotEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool release;
        uint16_t counter;
    };
    const row rows[] = {
        {"size quotient 256", vs::F_060A475C, true, 5},
        {"x quotient 256", vs::F_060A4B8A, true, 5},
        {"no ring piece", vs::F_060A434C, false, 5},
        {"no random piece", vs::F_060A4356, false, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.release ? 3 : 2, 0);
        g.f.random_script({0, 0, 0, 0});
        // The frame as the routine's head pushed it, then the locals: angle 850, the counter.
        for (int reg = 14; reg >= 8; --reg) g.f.push_arg(g.f.c.r[reg]);
        g.f.push_arg(g.f.c.pr);
        g.f.push_arg(0);
        for (uint32_t v : {0u, 0u, 0u, (uint32_t)r.counter << 16, 850u << 16}) g.f.push_arg(v);
        g.f.c.r[13] = ME;
        g.f.c.r[8] = 11, g.f.c.r[9] = 170, g.f.c.r[10] = 64, g.f.c.r[11] = 256, g.f.c.r[12] = 0;
        g.f.c.r[14] = r.release ? GT_SCRATCH + 0x800 : REQ;
        g.f.c.r[1] = 0x4000;  // the first quotient
        g.f.c.r[3] = X;
        const uint32_t top = GT_STACK_TOP;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.c.r[15], top);
        if (r.entry == vs::F_060A475C) {
            EXPECT_EQ(g.f.get16(GT_SCRATCH + 0x800 + act::SCALE), 256u);
        }
        if (r.entry == vs::F_060A4B8A) {
            EXPECT_EQ(gt_hex(g.f.get32(GT_SCRATCH + 0x800 + act::X)), gt_hex(X + 384u * 256u));
        }
        if (r.entry == vs::F_060A434C || r.entry == vs::F_060A4356) {
            EXPECT_TRUE(g.ring.empty());
            EXPECT_EQ(g.random.size(), r.entry == vs::F_060A434C ? 1u : 0u);
        }
    }
}

// Inner entries that take a split of the x product from the registers: each copy splits 384 * q its own
// way, and every split gives the same point (q = 5 here).
TEST(VsKind1424Charge, HandOverEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool release;
        uint32_t r0, r2;
    };
    const row rows[] = {
        {"ring A: R0 = 48 q", vs::F_060A3C04, false, 48 * 5, 0},
        {"ring B: R0 = 2 q, R2 = q", vs::F_060A3DAA, false, 2 * 5, 5},
        {"release 1: R0 = 192 q", vs::F_060A4550, true, 192 * 5, 0},
        {"release 3: R0 = 2 q, R2 = q", vs::F_060A4860, true, 2 * 5, 5},
        {"release 3: R0 = R2 = q", vs::F_060A485E, true, 5, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.release ? 3 : 2, 0);
        g.f.random_script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int reg = 14; reg >= 8; --reg) g.f.push_arg(g.f.c.r[reg]);
        g.f.push_arg(g.f.c.pr);
        g.f.push_arg(0);
        for (uint32_t v : {0u, 0u, 0u, 5u << 16, 850u << 16}) g.f.push_arg(v);
        g.f.c.r[13] = ME;
        g.f.c.r[8] = 11, g.f.c.r[9] = 170, g.f.c.r[10] = 64, g.f.c.r[11] = 256, g.f.c.r[12] = 0;
        g.f.c.r[14] = r.release ? GT_SCRATCH + 0x800 : REQ;
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[3] = X;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        if (r.release) {
            EXPECT_EQ(gt_hex(g.f.get32(GT_SCRATCH + 0x800 + act::X)), gt_hex(X + 384u * 5u));
        } else {
            ASSERT_FALSE(g.ring.empty());
            EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(X + 384u * 5u));
        }
    }
}

}  // namespace
