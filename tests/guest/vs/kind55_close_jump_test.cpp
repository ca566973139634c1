// VS.BIN's object types 55 and 57: the closing mode (lines and sparks on frame 0, the child on frame 1,
// the task closed at the animation's end) and the jump mode (bursts on frame 0, flight, further jump,
// landing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fighter_rig.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t LINE = vs::LINE_REQUEST;
constexpr uint32_t CHILD = 0x060C4000u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The kernel's run-time arithmetic as the routines use it.
void stub_arith(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// A fighter at x 100.0, y 160.0 (its floor), z 20.0 with distinct scale words.
void put_fighter(guest_fixture &f, uint8_t facing) {
    fighter_rig::put_fighter(f, A, 0x00640000, 0x00140000, 0);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::BIT, 4);
    f.put8(A + act::SAVED_SIDE, 5);
}

// ---- The closing mode

void close_rig(guest_fixture &f, uint8_t frame, int16_t timer) {
    stub_arith(f);
    f.stub(vs::F_06070ABA, spend);
    f.stub(vs::F_060791C2, spend);
    f.stub(k0::F_060082B4, spend);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, CHILD);
    for (uint32_t a :
         {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C})
        f.stub(a);
    put_fighter(f, 0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.c.r[4] = A;
}

// Frame 0: each tick makes 3 to 8 random draws, in the order line, line, spark (a test each, a colour
// per line drawn, offset, height and action per spark); the lines are vertical through x, +168 / 8
// pixels up and down.
TEST(VsKind55Closing, DrawsPerTick) {
    struct Case {
        const char *name;
        std::vector<uint32_t> script;
        std::vector<uint16_t> colours;
        bool spark;
    } cases[] = {
        {"nothing", {1, 0x21, 0x13}, {}, false},
        {"first line", {0x30, 0x0B, 0x0F, 1}, {97 + 5}, false},
        {"second line", {0x0F, 0x10, 0x07, 0x21}, {97 + 1}, false},
        {"both lines and a spark", {0, 6, 0xFFFFFFF0u, 10, 8, 40, 25, 3}, {97, 97 + 4}, true},
        {"spark only", {1, 1, 0x18, 0x3F, 23, 0}, {}, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        close_rig(f, 0, 5);
        std::vector<uint32_t> script = k.script;
        size_t at = 0;
        f.stub(k0::F_06012336,
               [&script, &at](sh2_ctx &c) { c.r[0] = at < script.size() ? script[at++] : 1; });
        std::vector<uint16_t> colours;
        f.stub(vs::F_06070ABA, [&colours](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            colours.push_back((uint16_t)rd16(LINE + 24));
        });
        f.run(vs::F_060A63BE);
        EXPECT_EQ(at, k.script.size());
        EXPECT_EQ(colours, k.colours);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), vs::F_060791C2), k.spark ? 1 : 0);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), k.spark ? 1 : 0);
        EXPECT_EQ(f.get32(LINE + 0), 0x00640000u);
        EXPECT_EQ(f.get32(LINE + 4), 0x00A00000u - (0x200u << 13));
        EXPECT_EQ(f.get32(LINE + 8), 0x00140000u);
        EXPECT_EQ(f.get32(LINE + 12), 0x00640000u);
        EXPECT_EQ(f.get32(LINE + 16), 0x00A00000u + (0x200u << 13));
        EXPECT_EQ(f.get32(LINE + 20), 0x00140000u);
        EXPECT_EQ(f.get16(LINE + 26), 4u);
    }
}

// The spark: sound 30 first, then the request at (offset x width) against the facing and n x height
// above y, action 9 on an odd draw, 4 on an even one; the fields it does not name keep their values.
TEST(VsKind55Closing, Spark) {
    struct Case {
        const char *name;
        uint8_t facing;
        uint32_t off_draw, n_draw, act_draw;
        int32_t offset;
        uint32_t n;
        uint8_t action;
    } cases[] = {
        {"facing 0, +31, odd", 0, 63, 23, 1, 31, 23, 9},
        {"facing 1, +31, even", 1, 63, 47, 2, 31, 23, 4},
        {"facing 0, -32", 0, 0x40, 24, 0xFFFFFFFFu, -32, 0, 9},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        close_rig(f, 0, 0);
        f.put8(A + act::FACING, k.facing);
        f.random_script({1, 1, 8, k.off_draw, k.n_draw, k.act_draw});
        f.fill(REQ, REQ + 56, 0x77);
        f.run(vs::F_060A63BE);
        std::vector<uint32_t> v = addrs(f);
        auto snd = std::find(v.begin(), v.end(), k0::F_060082B4);
        ASSERT_NE(snd, v.end());
        EXPECT_EQ(f.calls[snd - v.begin()].r[4], 30u);
        EXPECT_LT(snd - v.begin(), std::find(v.begin(), v.end(), vs::F_060791C2) - v.begin());
        EXPECT_EQ(f.calls.back().addr, vs::F_060791C2);
        EXPECT_EQ(f.calls.back().r[4], REQ);
        const int32_t side = 2 * k.facing - 1;
        EXPECT_EQ(f.get32(REQ + 4), 0x00640000u - (uint32_t)(side * k.offset * 0x100 * 256));
        EXPECT_EQ(f.get32(REQ + 8), 0x00A00000u - 0x200u * k.n * 256u);
        EXPECT_EQ(f.get32(REQ + 12), 0x00140000u);
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get8(REQ + 52), k.action);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQ + 55), k.facing);
        EXPECT_EQ(f.get16(REQ + 46), 8u);
        for (uint32_t o : {0u, 16u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0x77777777u);
        EXPECT_EQ(f.get16(REQ + 40), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 48), 0x7777u);
    }
}

// What each frame does: the end flag wins over the frame; frame 1 makes the child only at tick 0 and
// only with a run of records; other frames do nothing.
TEST(VsKind55Closing, Frames) {
    struct Case {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t run;
        bool closed, child;
    } cases[] = {
        {"ended on frame 0", 0, 1, 0, CHILD, true, false}, {"ended on frame 1", 1, 1, 0, CHILD, true, false},
        {"frame 1 tick 0", 1, 0, 0, CHILD, false, true},   {"frame 1 tick 1", 1, 0, 1, CHILD, false, false},
        {"frame 1, no room", 1, 0, 0, 0, false, false},    {"frame 2", 2, 0, 0, CHILD, false, false},
        {"end flag 2", 3, 2, 0, CHILD, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        close_rig(f, k.frame, k.timer);
        f.stub_ret(k0::F_06009478, k.run);
        f.random_script({});
        f.put8(A + act::ANIM_END, k.end);
        f.fill(CHILD, CHILD + 0x140, 0x66);
        f.run(vs::F_060A63BE);
        EXPECT_EQ(f.draws(), 0);
        EXPECT_EQ(f.get16(A + act::STATE), k.closed ? 2u : 1u);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), vs::F_0606DEB0), k.child ? 1 : 0);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), k.child ? 1 : 0);
        if (k.frame == 1 && k.end == 0 && k.timer == 0) {
            EXPECT_EQ(v[0], k0::F_060094F4);
            EXPECT_EQ(f.calls[0].r[4], 320u);
            EXPECT_EQ(f.calls[1].r[4], 176u);
            EXPECT_EQ(f.calls[1].r[5], 528u);
            EXPECT_EQ(f.calls[1].r[6], 3u);
            EXPECT_EQ(f.calls[1].r[7], vs::F_0607C6E2);
        } else if (!k.child) {
            EXPECT_TRUE(v.empty());
        }
        if (!k.child) {
            f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
        }
    }
}

// The child: its blocks reset in order, then its fields; the attributes copied; sound 24 by a jump
// with the frame popped.
TEST(VsKind55Closing, Child) {
    guest_fixture f(&vs_module);
    close_rig(f, 1, 0);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::SCALE, (uint16_t)-0x10C);  // -0x10C * 32 / 256 = -33.5: -33 toward zero
    f.fill(CHILD, CHILD + 0x140, 0x66);
    f.run(vs::F_060A63BE);
    const std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4,
                                        vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                        vs::F_0606DEB0, vs::F_0607052C, k0::F_060082B4};
    ASSERT_EQ(addrs(f), want);
    const uint32_t parts[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.calls[2 + i].r[4], CHILD + parts[i]);
    EXPECT_EQ(f.calls[7].r[4], A);
    EXPECT_EQ(f.calls[7].r[5], CHILD);
    EXPECT_EQ(f.calls[8].r[4], 24u);
    EXPECT_EQ(f.calls[8].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(f.calls[8].r[15], GT_STACK_TOP);
    EXPECT_EQ(f.get32(CHILD + 8), A);
    EXPECT_EQ(f.get8(CHILD + 86), 12u);
    EXPECT_EQ(f.get32(CHILD + 124), 0x00640000u);
    EXPECT_EQ(f.get32(CHILD + 128), 0x00A00000u);
    EXPECT_EQ(f.get32(CHILD + 132), 0x00140000u);
    for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(CHILD + o), 0u);
    EXPECT_EQ(f.get32(CHILD + 156), (uint32_t)-33);
    EXPECT_EQ(f.get16(CHILD + 160), 0x1840u);
    EXPECT_EQ(f.get16(CHILD + 164), (uint32_t)(uint16_t)-0x10C);
    EXPECT_EQ(f.get16(CHILD + 174), 8u);
    EXPECT_EQ(f.get16(CHILD + 182), 64u);
    EXPECT_EQ(f.get8(CHILD + 186), 1u);
    EXPECT_EQ(f.get8(CHILD + 187), 1u);
    EXPECT_EQ(f.get8(CHILD + 259), 4u);
    EXPECT_EQ(f.get8(CHILD + 261), 254u);
    EXPECT_EQ(f.get8(CHILD + 263), 44u);
    EXPECT_EQ(f.get8(CHILD + 262), 0x66u);
}

// ---- The jump mode

// Every request the spawner is handed, as it stands at the call.
struct spawn_log {
    std::vector<std::vector<uint8_t>> reqs;
    void hook(guest_fixture &f, uint32_t addr) {
        f.stub(addr, [this, &f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            reqs.push_back(f.get_bytes(REQ, 56));
            c.r[4] = 0;
        });
    }
    static uint32_t l(const std::vector<uint8_t> &r, uint32_t o) {
        return (uint32_t)r[o] << 24 | (uint32_t)r[o + 1] << 16 | (uint32_t)r[o + 2] << 8 | r[o + 3];
    }
};

void jump_rig(guest_fixture &f, spawn_log &s, uint8_t action, uint8_t facing) {
    stub_arith(f);
    s.hook(f, vs::F_060790F4);
    f.stub(k0::F_060082B4, spend);
    for (uint32_t a : {vs::F_0606BCCE, vs::F_0606BAF8, vs::F_0606BDB8}) f.stub(a, spend);
    put_fighter(f, facing);
    f.put8(A + act::ACTION, action);
    f.put8(A + act::FRAME, 0);
    f.put16(A + act::FRAME_TIMER, 4);
    f.put32(A + act::HEIGHT, 0x00500000);  // 80.0 above the floor
    f.put32(A + act::VX, 0x00030000);
    f.c.r[4] = A;
}

// A burst is due on frame 0 when the frame timer's signed remainder by 4 is 0.
TEST(VsKind55Jump, BurstTicks) {
    struct Case {
        int16_t timer;
        uint8_t frame;
        bool burst;
    } cases[] = {{0, 0, true},  {4, 0, true},  {8, 0, true},  {-4, 0, true},  {1, 0, false},
                 {2, 0, false}, {3, 0, false}, {5, 0, false}, {-1, 0, false}, {0, 1, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << k.timer << " frame " << (int)k.frame);
        guest_fixture f(&vs_module);
        spawn_log s;
        jump_rig(f, s, 27, 0);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.put8(A + act::FRAME, k.frame);
        f.run(vs::F_060A66C0);
        EXPECT_EQ(s.reqs.size(), k.burst ? 2u : 0u);
    }
}

// The burst's pairs by action (scale 1.0 width, 2.0 height): sound 54 once before the first member;
// offsets along the side 2 x facing - 1; other actions spawn nothing but the fill is written.
TEST(VsKind55Jump, BurstPatterns) {
    struct Member {
        int32_t dx;  // in units of side x width (8.8) << 11
        uint32_t y_mul;
        uint32_t vx;
    };
    struct Case {
        const char *name;
        uint8_t action, facing;
        std::vector<Member> members;
    } cases[] = {
        {"27", 27, 0, {{1, 16384, 0xFFFF0000u}, {-1, 16384, 0x10000}}},
        {"27 facing 1", 27, 1, {{1, 16384, 0xFFFF0000u}, {-1, 16384, 0x10000}}},
        {"28", 28, 0, {{1, 0x4400, 0xFFFE0000u}, {-1, 0x4400, 0xFFFF0000u}}},
        {"29 facing 1", 29, 1, {{2, 0x4400, 0}, {0, 0x4400, 0x8000}}},
        {"26", 26, 0, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        spawn_log s;
        jump_rig(f, s, k.action, k.facing);
        f.fill(REQ, REQ + 56, 0x77);
        f.run(vs::F_060A66C0);
        std::vector<uint32_t> v = addrs(f);
        ASSERT_EQ(s.reqs.size(), k.members.size());
        if (!k.members.empty()) {
            EXPECT_EQ(v[1], k0::F_060082B4);  // after the remainder, before the spawns
            EXPECT_EQ(f.calls[1].r[4], 54u);
            EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), 1);
        } else {
            EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), 0);
        }
        const int32_t side = 2 * k.facing - 1;
        for (size_t i = 0; i < k.members.size(); ++i) {
            SCOPED_TRACE(i);
            const auto &r = s.reqs[i];
            const Member &mb = k.members[i];
            EXPECT_EQ(spawn_log::l(r, 4), 0x00640000u + (uint32_t)(side * mb.dx * 0x100 * 2048));
            EXPECT_EQ(spawn_log::l(r, 8), 0x00500000u - 0x200u * mb.y_mul);
            EXPECT_EQ(spawn_log::l(r, 12), 0x00140000u);
            EXPECT_EQ(spawn_log::l(r, 16), mb.vx);
            EXPECT_EQ(spawn_log::l(r, 20), 0x20000u);
            EXPECT_EQ(spawn_log::l(r, 24), 0u);
        }
        // The fill, spawned or not.
        for (uint32_t o : {28u, 32u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u);
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get16(REQ + 46), 6u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 52), 66u);
        EXPECT_EQ(f.get8(REQ + 54), 1u);
        EXPECT_EQ(f.get8(REQ + 55), k.facing);
        EXPECT_EQ(f.get32(REQ + 0), 0x77777777u);
        EXPECT_EQ(f.get16(REQ + 40), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 44), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 48), 0x7777u);
    }
}

// The flight: x along the facing, the fall under +152 (0.25 from the tick the speed turns positive), a
// further jump on a new 0x10 with jumps left (read unsigned), the landing at y >= ground: actions 60
// and 117 stand with the re-run, others land by a jump with the frame popped.
TEST(VsKind55Jump, FlightAndLanding) {
    struct Case {
        const char *name;
        uint8_t action, facing, jumps;
        uint16_t pressed;
        uint32_t y, vy, ay;
        bool jump;
        uint32_t to;  // 0: still in the air
    } cases[] = {
        {"rising", 26, 0, 1, 0, 0x00500000, 0xFFFE0000u, 0x1000, false, 0},
        {"turns down", 26, 1, 1, 0, 0x00500000, 0xFFFFF000u, 0x2000, false, 0},
        {"speed 0 keeps gravity", 26, 0, 1, 0, 0x00500000, 0xFFFFF000u, 0x1000, false, 0},
        {"jumps 0 refuses", 26, 0, 0, 0x10, 0x00500000, 0, 0, false, 0},
        {"jumps 200 allows", 26, 0, 200, 0x10, 0x00500000, 0, 0, true, 0},
        {"other button", 26, 0, 1, 0x2F, 0x00500000, 0, 0, false, 0},
        {"lands exactly", 27, 0, 0, 0, 0x00A00000, 0, 0, false, vs::F_0606BDB8},
        {"one short", 27, 0, 0, 0, 0x009FFFFF, 0, 0, false, 0},
        {"stands on 60", 60, 0, 0, 0, 0x00A10000, 0, 0, false, vs::F_0606BAF8},
        {"stands on 117", 117, 0, 0, 0, 0x00A10000, 0, 0, false, vs::F_0606BAF8},
        {"jump then lands", 28, 0, 1, 0x10, 0x00A10000, 0, 0, true, vs::F_0606BDB8},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        spawn_log s;
        jump_rig(f, s, k.action, k.facing);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::AIR_JUMPS, k.jumps);
        f.put16(A + act::PRESSED, k.pressed);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::VHEIGHT, k.vy);
        f.put32(A + act::AHEIGHT, k.ay);
        f.put8(A + act::RERUN, 0);
        f.put8(A + act::CHECKS, 0x20);
        f.run(vs::F_060A66C0);
        EXPECT_EQ(f.get32(A + act::X), k.facing ? 0x00610000u : 0x00670000u);
        const uint32_t vy = k.vy + k.ay;
        EXPECT_EQ(f.get32(A + act::VHEIGHT), vy);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), (int32_t)vy > 0 ? 0x4000u : k.ay);
        const uint32_t y = k.y + vy;
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.to ? 0x00A00000u : y);
        std::vector<uint32_t> want;
        if (k.jump) want.push_back(vs::F_0606BCCE);
        if (k.to) want.push_back(k.to);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        const bool stands = k.to == vs::F_0606BAF8;
        EXPECT_EQ(f.get8(A + act::RERUN), stands ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), stands ? 7u : 0x20u);
        if (k.to == vs::F_0606BDB8) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            EXPECT_EQ(f.calls.back().r[3], vs::F_0606BDB8);
            for (int r = 8; r <= 14; ++r) EXPECT_EQ(f.calls.back().r[r], GT_CANARY + r);
        }
    }
}

// The jump mode's exits are the shared leaves: R11..R14 popped and on through R3; R9..R14 popped and
// the return.
TEST(VsKind55Jump, Leaves) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606BDB8);
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, 0x0B0B0B0Bu}) f.push_arg(v);
    f.c.r[3] = vs::F_0606BDB8;
    f.run_raw(vs::F_060A694A);
    ASSERT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606BDB8});
    EXPECT_EQ(f.calls[0].r[11], 0x0B0B0B0Bu);
    EXPECT_EQ(f.calls[0].r[14], 0x0E0E0E0Eu);
    EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
    guest_fixture g(&vs_module);
    for (uint32_t v = 14; v >= 9; --v) g.push_arg(0x0A000000u + v);
    g.run_raw(vs::F_060A6958);
    for (int r = 9; r <= 14; ++r) EXPECT_EQ(g.c.r[r], 0x0A000000u + r);
    EXPECT_EQ(g.c.r[15], GT_STACK_TOP);
}

// Through the motion step's mode blocks: the jump mode standing on action 60 makes the step run the
// command step once more; the trail mode's fall returns to the block's own return point.
TEST(VsKind55Jump, FromTheMotionStep) {
    struct Case {
        const char *name;
        int16_t word;
        uint8_t action, end;
        std::vector<uint32_t> calls;
        uint32_t pr;  // of the mode's exit call
    } cases[] = {
        {"jump, stands", 124, 60, 0, {k0::F_0601B7A4, vs::F_0606BAF8, vs::F_060A87F4}, 0x060A6934u},
        {"trail, falls", 154, 16, 1, {k0::F_0601B7A4, vs::F_0606BE84}, 0x060A909Eu},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_arith(f);
        for (uint32_t a : {vs::F_0606BAF8, vs::F_0606BE84, vs::F_060A87F4}) f.stub(a, spend);
        put_fighter(f, 0);
        f.put8(A + act::MOTION, 5);
        f.put16(vs::KIND55_MODES, (uint16_t)k.word);
        f.put8(A + act::ACTION, k.action);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::TICKS, 1);  // no ground sparkle
        f.put32(A + act::HEIGHT, 0x00A10000);
        f.c.r[4] = A;
        f.run(vs::F_060A885E);
        EXPECT_EQ(addrs(f), k.calls);
        EXPECT_EQ(f.calls[1].pr, k.pr);
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    }
}

}  // namespace
