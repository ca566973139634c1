// Fighter kind 060A5622's motion mode 47 at TVS.BIN's addresses, on VS.BIN's charge-and-release
// routine under the map: the charge tick (the ring, the scattered effects, the sounds, the spend, the
// growth and the end of the charge), the release of six children, the hand-over at the animation's end,
// and the inner entries: the end test, the frame advance, the release's first copy, a resumed step and
// the exit's two tails.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ME = GT_SCRATCH;
constexpr uint32_t REQ = 0x060E2324u;
constexpr uint32_t MODE47 = 0x060A3F08u;
constexpr uint32_t RING = 0x0607959Au, SCATTER = 0x060794CCu, SPEND = 0x0606E8F8u, FLIGHT = 0x060A1C4Cu;
constexpr uint32_t COPY = 0x06070904u, CHILD_ROUTINE = 0x0607CABAu, NEXT = 0x060A5046u;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t X = 0x01000000u, Y = 0x02000000u, Z = 0x00300000u;

// Ring point of angle a with the synthetic sine (a) and cosine (1000 - a), word +166 = 0x100 and word
// +168 = 2.
uint32_t ring_x(uint32_t a) {
    return X + 384u * a;
}
uint32_t ring_y(uint32_t a) {
    return Y - 0x3000u * 2u - 384u * (((1000u - a) * 2u) / 256u);
}

struct effect {
    uint32_t x, y, owner, keep_x;
    uint16_t size;
    uint8_t action;
};

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<effect> ring, scatter;
    std::vector<uint32_t> sounds, children, order;
    uint32_t next_child = GT_SCRATCH + 0x1000;
    int free_runs = 99;

    rig(uint8_t frame, int16_t timer) {
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        auto grab = [this](std::vector<effect> &to, uint32_t tag) {
            return [this, &to, tag](sh2_ctx &) {
                order.push_back(tag);
                to.push_back({f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ), f.get32(REQ + 28),
                              (uint16_t)f.get16(REQ + 42), (uint8_t)f.get8(REQ + 52)});
            };
        };
        f.stub(RING, grab(ring, RING));
        f.stub(SCATTER, grab(scatter, SCATTER));
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) {
            order.push_back(k0::F_060082B4);
            sounds.push_back(c.r[4]);
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = free_runs-- > 0 ? next_child : 0;
            if (c.r[0] == 0) return;
            children.push_back(next_child);
            next_child += 0x180;
        });
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {SPEND, FLIGHT, COPY, NEXT}) f.stub(a);
        f.random_script({0x123456, 0x7FFFFFFF, 0x123456, 0x7FFFFFFF, 0x123456, 0x7FFFFFFF, 0x123456,
                         0x7FFFFFFF, 0x123456, 0x7FFFFFFF, 0x123456, 0x7FFFFFFF});
        f.put8(ME + act::FRAME, frame);
        f.put16(ME + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put16(ME + act::SCALE, 0x100);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 2);
        f.put16(ME + act::DEPTH_BIAS, 40);
        f.put32(ME + 156, 0x00300000u);
        f.put16(ME + act::GAUGE, 10);
        f.fill(REQ, REQ + 56, 0xAA);
        f.c.r[4] = ME;
    }
    int calls_to(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
    // The routine's frame and locals as an inner entry finds them (counter, angle).
    void enter_inside(uint16_t counter, uint16_t angle, uint32_t r14) {
        push_saves(&f.c, vs::SAVES_060A3B30);
        for (uint32_t v : {0u, 0u, 0u, (uint32_t)counter << 16, (uint32_t)angle << 16}) f.push_arg(v);
        f.c.r[8] = 11;
        f.c.r[9] = 170;
        f.c.r[10] = 64;
        f.c.r[11] = 256;
        f.c.r[12] = 0;
        f.c.r[13] = ME;
        f.c.r[14] = r14;
    }
    // Runs an inner entry: it pops the frame that enter_inside built and returns to PR.
    void run_inside(uint32_t at) {
        EXPECT_EQ(gt_hex(f.run_raw(at)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + (uint32_t)n));
    }
};

// The charge tick: sound 46 before the ring at timer 0 and after it at timer 1, one spend of 1 at
// TVS.BIN's gauge routine, the growth (+268 + 1) * 0x1000, the end by a press of 0x1005 from timer 2 on
// or by a negative gauge (after that tick's ring and growth).
TEST(TvsKindA5622Mode47, ChargeTick) {
    struct row {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        uint8_t stat;
        bool ends;
        int scattered;
        bool sound_first, sound_last;
    };
    const row rows[] = {
        {"timer 0: press ignored, sound before the ring", 0, 10, 0x0001, 0, false, 6, true, false},
        {"timer 1: press ignored, sound after the ring", 1, 10, 0x1000, 0, false, 0, false, true},
        {"timer 2: the press ends it", 2, 10, 0x0004, 255, true, 0, false, false},
        {"another button goes on", 9, 10, 0x0002, 1, false, 0, false, false},
        {"gauge 0 goes on", 8, 0, 0, 0, false, 6, false, false},
        {"negative gauge ends it", 3, -1, 0, 0, true, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(2, r.timer);
        g.f.put16(ME + act::GAUGE, (uint16_t)r.gauge);
        g.f.put16(ME + act::PRESSED, r.pressed);
        g.f.put8(ME + 268, r.stat);
        g.f.run(MODE47);
        EXPECT_EQ(g.ring.size(), 6u);
        EXPECT_EQ((int)g.scatter.size(), r.scattered);
        ASSERT_EQ(g.sounds.size(), r.sound_first || r.sound_last ? 1u : 0u);
        if (r.sound_first) {
            EXPECT_EQ(g.order.front(), k0::F_060082B4);
        }
        if (r.sound_last) {
            EXPECT_EQ(g.order.back(), k0::F_060082B4);
        }
        for (uint32_t s : g.sounds) EXPECT_EQ(s, 46u);
        ASSERT_EQ(g.calls_to(SPEND), 1);
        for (const call_rec &c : g.f.calls)
            if (c.addr == SPEND) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ME));
                EXPECT_EQ(c.r[5], 1u);
            }
        EXPECT_EQ(gt_hex(g.f.get32(ME + 156)), gt_hex(0x00300000u + (r.stat + 1u) * 0x1000u));
        EXPECT_EQ(g.f.get8(ME + act::FRAME), r.ends ? 3u : 2u);
        EXPECT_EQ(g.f.get16(ME + act::FRAME_TIMER), r.ends ? 0xFFFFu : (uint16_t)r.timer);
    }
}

// The ring of one tick: six points at 0, 170, ..., 850 through the ring spawner, sized by the charge
// grown... before this tick's growth; on timer 0 each one followed by a scattered effect that keeps
// the ring point in +28 and names the fighter.
TEST(TvsKindA5622Mode47, RingAndScatteredEffects) {
    rig g(2, 16);
    g.f.run(MODE47);
    ASSERT_EQ(g.ring.size(), 6u);
    ASSERT_EQ(g.scatter.size(), 6u);
    for (uint32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const uint32_t a = 170u * k;
        EXPECT_EQ(gt_hex(g.ring[k].x), gt_hex(ring_x(a)));
        EXPECT_EQ(gt_hex(g.ring[k].y), gt_hex(ring_y(a)));
        EXPECT_EQ(g.ring[k].size, 48u);
        EXPECT_EQ(g.ring[k].action, 11u);
        EXPECT_EQ(gt_hex(g.scatter[k].keep_x), gt_hex(ring_x(a)));
        EXPECT_EQ(gt_hex(g.scatter[k].owner), gt_hex(ME));
        EXPECT_EQ(g.scatter[k].action, 17u);
        EXPECT_EQ(g.scatter[k].size, 64u);
    }
    EXPECT_EQ(g.order[0], RING);
    EXPECT_EQ(g.order[1], SCATTER);
    EXPECT_EQ(g.f.draws(), 12);
    EXPECT_EQ(gt_hex(g.scatter[0].x), gt_hex(X + 0x123456u - 0x200000u));
    EXPECT_EQ(gt_hex(g.scatter[0].y), gt_hex(Y - 0x3000u * 0x100u + 0x3FFFFFu - 0x200000u));
}

// The release on frame 3 at timer 0: a child per free run under the child routine at its ring point,
// facing 0, owned by the fighter, sized (charge / +164) / 256, each followed by sound 29.
TEST(TvsKindA5622Mode47, Release) {
    struct row {
        const char *name;
        uint32_t charge;
        int free_runs;
        uint16_t size;
    };
    const row rows[] = {
        {"free table, charge 48.0", 0x00300000u, 99, 48},
        {"charge just under 49.0", 0x0030FFFFu, 99, 48},
        {"sixteen ticks more: 49", 0x00310000u, 99, 49},
        {"two free runs", 0x00300000u, 2, 48},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(3, 0);
        g.free_runs = r.free_runs;
        g.f.put8(ME + act::FACING, 1);
        g.f.put32(ME + 156, r.charge);
        g.f.run(MODE47);
        const size_t made = r.free_runs < 6 ? (size_t)r.free_runs : 6u;
        ASSERT_EQ(g.children.size(), made);
        EXPECT_EQ(g.calls_to(k0::F_06009478), 6);
        EXPECT_EQ(g.sounds, std::vector<uint32_t>(made, 29u));
        EXPECT_EQ(g.calls_to(COPY), (int)made);
        for (const call_rec &c : g.f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(CHILD_ROUTINE));
            }
        for (size_t k = 0; k < made; ++k) {
            const uint32_t ch = g.children[k];
            EXPECT_EQ(gt_hex(g.f.get32(ch + obj::X)), gt_hex(ring_x(170u * (uint32_t)k)));
            EXPECT_EQ(g.f.get8(ch + obj::FACING), 0u);
            EXPECT_EQ(g.f.get16(ch + obj::SCALE), r.size);
            EXPECT_EQ(gt_hex(g.f.get32(ch + 8)), gt_hex(ME));
        }
    }
}

// The animation's end hands the fighter to the free-flight starter as a tail; frames other than 2 and
// 3 (and frame 3 past timer 0) do nothing.
TEST(TvsKindA5622Mode47, EndAndIdleFrames) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
    };
    const row rows[] = {
        {"end on frame 2", 2, 1, 0},   {"end on frame 3", 3, 1, 0}, {"frame 1", 1, 0, 0},
        {"frame 3, timer 1", 3, 0, 1}, {"frame 4", 4, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, r.timer);
        g.f.put8(ME + act::ANIM_END, r.end);
        g.f.run(MODE47);
        EXPECT_TRUE(g.ring.empty() && g.children.empty() && g.sounds.empty());
        EXPECT_EQ(g.calls_to(FLIGHT), r.end);
        if (r.end) {
            EXPECT_EQ(g.f.calls.back().addr, FLIGHT);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(ME));
        }
    }
}

// Inner entries inside the frame: the end test (no second spend), the frame advance, the release's
// first copy, a listed entry that resumes the release's looping copy, and the exit's tails.
TEST(TvsKindA5622Mode47, InnerEntries) {
    {
        SCOPED_TRACE("060A483C: the end test after the growth");
        rig g(2, 2);
        g.f.put16(ME + act::PRESSED, 0x0001);
        g.enter_inside(6, 1020, REQ);
        g.run_inside(0x060A483C);
        EXPECT_EQ(g.calls_to(SPEND), 0);
        EXPECT_EQ(g.f.get8(ME + act::FRAME), 3u);
        EXPECT_EQ(g.f.get16(ME + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(gt_hex(g.f.get32(ME + 156)), gt_hex(0x00300000u));
    }
    expect_interpreted({0x060A4860, 0x060A4FE6});  // between the held routine's points
    for (uint32_t at : {0x060A485Eu}) {
        SCOPED_TRACE(gt_hex(at));
        rig g(2, 5);
        g.enter_inside(6, 1020, REQ);
        g.run_inside(at);
        EXPECT_EQ(g.f.calls.size(), 0u);
        EXPECT_EQ(g.f.get8(ME + act::FRAME), 3u);
        EXPECT_EQ(g.f.get16(ME + act::FRAME_TIMER), 0xFFFFu);
    }
    {
        SCOPED_TRACE("060A489C: the release from its first copy");
        rig g(3, 0);
        g.enter_inside(0, 0, 0);
        g.run_inside(0x060A489C);
        EXPECT_EQ(g.children.size(), 6u);
        EXPECT_EQ(g.sounds, std::vector<uint32_t>(6, 29u));
    }
    {
        SCOPED_TRACE("060A5032: the nine saves popped, back to PR");
        rig g(0, 0);
        push_saves(&g.f.c, vs::SAVES_060A3B30);
        g.run_inside(0x060A5032);
        EXPECT_EQ(g.f.calls.size(), 0u);
    }
    {
        SCOPED_TRACE("060A5044: R14 popped, on into the next routine");
        rig g(0, 0);
        g.f.push_arg(g.f.c.r[14]);
        g.f.run_raw(0x060A5044);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, NEXT);
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// Entries that the guest reaches by no branch, in a call's delay slot: each runs that one instruction
// and goes on after the call without making it (a quotient taken as R11 or 256, a set-up, the cosine,
// the attribute copy skipped), then the rest of the loop from its copy.
TEST(TvsKindA5622Mode47, DelaySlotEntries) {
    constexpr uint32_t CH = GT_SCRATCH + 0x3000;  // the child in hand, apart from the new ones
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t counter, angle;
        uint32_t r14;
        uint32_t watched;
        int calls;  // calls of the watched routine
        int made;   // ring effects (frame 2) or children (frame 3)
    };
    const row rows[] = {
        {"060A4310: the ring's cosine skipped", 0x060A4310, 2, 2, 340, REQ, k0::F_06009772, 3, 4},
        {"060A4328: the ring's x quotient 256", 0x060A4328, 2, 2, 340, REQ, k0::F_06009772, 3, 4},
        {"060A4360: the ring's y quotient 256", 0x060A4360, 2, 2, 340, REQ, k0::F_06009772, 3, 4},
        {"060A4A6C: a child without its +100 set-up", 0x060A4A6C, 3, 1, 170, CH, SETUPS[2], 4, 4},
        {"060A4B54: a child without its attributes", 0x060A4B54, 3, 1, 170, CH, COPY, 4, 4},
        {"060A4B76: the release's cosine skipped", 0x060A4B76, 3, 2, 340, 340, k0::F_06009772, 3, 4},
        {"060A4C08: a child without its last set-up", 0x060A4C08, 3, 2, 340, CH, SETUPS[4], 3, 3},
        {"060A4C32: a child's x quotient 256", 0x060A4C32, 3, 2, 340, CH, COPY, 4, 3},
        {"060A4D22: the fourth child's set-up", 0x060A4D22, 3, 3, 510, CH, SETUPS[0], 3, 2},
        {"060A4E70: the fourth child's sound", 0x060A4E70, 3, 3, 510, CH, k0::F_060082B4, 3, 2},
        {"060A4ECE: back from the first set-up", 0x060A4ECE, 3, 4, 680, CH, SETUPS[0], 1, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, 5);
        g.enter_inside(r.counter, r.angle, r.r14);
        g.f.c.r[0] = 1000u - r.angle;
        g.f.c.r[2] = Y;
        g.f.c.r[3] = X;
        g.f.c.r[4] = r.r14;
        g.f.c.r[5] = r.r14;
        g.run_inside(r.entry);
        EXPECT_EQ(g.calls_to(r.watched), r.calls);
        EXPECT_EQ(r.frame == 2 ? g.ring.size() : g.children.size(), (size_t)r.made);
        if (r.entry == 0x060A4328) {
            EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(X + 384u * 256u));
        }
        if (r.entry == 0x060A4360) {
            EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(Y - 384u * 256u));
        }
        if (r.entry == 0x060A4C32) {
            EXPECT_EQ(gt_hex(g.f.get32(CH + obj::X)), gt_hex(X + 384u * 256u));
        }
    }
}

// Points the listing names inside the ring's scattered effect and the release's last fields. 060A40CC and
// 060A4424 follow the +8 store of copies 0 and 2 (R1 = 19; +4 and +8 kept as found); 060A425E is copy 1's
// random y call (the centre taken again from its start) and 060A4262 its return (R0 the draw, the centre
// pushed); 060A4B48 and 060A4CD4 begin +261 and +8 of release copies 1 and 2 (R5 the child); 060A4FC2 lies
// in copy R's zeroes, which it stores again from their start.
TEST(TvsKindA5622Mode47, ListedPointsInsideSteps) {
    constexpr uint32_t CH = GT_SCRATCH + 0x3000;
    constexpr uint32_t CENTRE = Y - 0x3000u * 0x100u;  // the scattered effect's y centre at scale 0x100
    for (uint32_t at : {0x060A40CCu, 0x060A4424u}) {
        SCOPED_TRACE(gt_hex(at));
        rig g(2, 8);
        const uint16_t counter = at == 0x060A40CC ? 0 : 2;
        g.enter_inside(counter, (uint16_t)(170 * counter), REQ);
        g.f.c.r[1] = 19;
        g.run_inside(at);
        ASSERT_EQ(g.scatter.size(), (size_t)(6 - counter));
        EXPECT_EQ(g.ring.size(), (size_t)(5 - counter));
        EXPECT_EQ(g.order.front(), SCATTER);
        EXPECT_EQ(gt_hex(g.scatter[0].x), gt_hex(0xAAAAAAAAu));  // +4 as the request held it
        EXPECT_EQ(g.scatter[0].owner, ME);
        EXPECT_EQ(g.scatter[0].size, 64u);
        EXPECT_EQ(g.scatter[0].action, 17u);
    }
    for (uint32_t at : {0x060A425Eu, 0x060A4262u}) {
        SCOPED_TRACE(gt_hex(at));
        rig g(2, 8);
        g.enter_inside(1, 170, REQ);
        if (at == 0x060A4262) {
            g.f.push_arg(CENTRE);
            g.f.c.r[0] = 0x00123456u;
        } else {
            g.f.c.r[0] = 0x0BAD0000u;
            g.f.random_script({0x00123456u, 0x7FFFFFFF, 0x123456, 0x7FFFFFFF, 0x123456, 0x7FFFFFFF, 0x123456,
                               0x7FFFFFFF, 0x123456, 0x7FFFFFFF});
        }
        g.run_inside(at);
        ASSERT_EQ(g.scatter.size(), 5u);
        EXPECT_EQ(g.ring.size(), 4u);
        EXPECT_EQ(gt_hex(g.scatter[0].x), gt_hex(0xAAAAAAAAu));
        EXPECT_EQ(gt_hex(g.scatter[0].y), gt_hex(CENTRE + 0x123456u - 0x200000u));
        EXPECT_EQ(g.f.draws(), at == 0x060A4262 ? 8 : 9);
    }
    for (uint32_t at : {0x060A4B48u, 0x060A4CD4u}) {
        SCOPED_TRACE(gt_hex(at));
        rig g(3, 0);
        const uint16_t counter = at == 0x060A4B48 ? 1 : 2;
        g.f.put8(ME + 261, 0x5C);
        g.enter_inside(counter, (uint16_t)(170 * counter), CH);
        g.f.c.r[5] = CH;
        g.run_inside(at);
        EXPECT_EQ(g.f.get8(CH + 261), 0x5Cu);
        EXPECT_EQ(gt_hex(g.f.get32(CH + 8)), gt_hex(ME));
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(g.f.calls[0].addr, COPY);
        EXPECT_EQ(g.f.calls[0].r[4], ME);
        EXPECT_EQ(g.f.calls[0].r[5], CH);
        EXPECT_EQ(g.children.size(), (size_t)(5 - counter));
        EXPECT_EQ(g.sounds, std::vector<uint32_t>((size_t)(6 - counter), 29u));
    }
    {
        SCOPED_TRACE("060A4FC2");
        rig g(3, 0);
        g.f.fill(CH, CH + 0x120, 0x77);
        g.enter_inside(4, 680, CH);
        g.run_inside(0x060A4FC2);
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(g.f.get32(CH + off), 0u) << off;
        EXPECT_EQ(g.f.get8(CH + act::FACING), 0u);
        EXPECT_EQ(g.f.get16(CH + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(g.children.size(), 1u);
        EXPECT_EQ(g.sounds, std::vector<uint32_t>(2, 29u));
    }
}

}  // namespace
