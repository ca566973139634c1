// The attendant of fighter kind 57 at TVS.BIN's addresses: the handler's states and set-up, the burst,
// the damage passed on to the owner, the reactions, the hit stop, the sparkle, the motion-mode calls, the
// paused frame, the screen-edge test and the points inside the routine, with TVS.BIN's return points.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;            // the attendant
constexpr uint32_t OWN = GT_SCRATCH + 0x800;  // its owner
constexpr uint32_t PAR = GT_SCRATCH + 0xC00;  // its parameter record
constexpr uint32_t REQ = 0x060E2324, GRAPHICS = 0x060E0118;
constexpr uint32_t PAUSE = 0x0601DD6D, MODE_BYTE = 0x0601DD6C;
constexpr uint32_t FRAME_TIMER = 0x0606EB3E, DECODE = 0x0606EBAE, BOXES = 0x0606EC52, PLACE = 0x0606E78C,
                   STATS = 0x06070944, BURST = 0x060798BC, SPARKLE = 0x060794CC, EVEN = 0x060A9F7A,
                   ODD = 0x060AA010;
constexpr uint32_t MODES[6] = {0x060AA0CC, 0x060AA29A, 0x060AA6C2, 0x060AAA40, 0x060AAD94, 0x060AB0F4};

bool math(uint32_t a) {
    return a == k0::F_0601B6A0 || a == k0::F_0601B7A4 || a == k0::F_0601BBBC || a == k0::F_06012336;
}

// Every callee stubbed and logged; the frame decode and the placement write what the real ones would.
struct rig {
    guest_fixture f{&tvs_module};
    int16_t sx = 100, sy = 100;
    int8_t dx = 0, dy = 0;
    rig() {
        for (uint32_t a : {FRAME_TIMER, BOXES, STATS, BURST, SPARKLE, EVEN, ODD, k0::F_060082B4,
                           k0::F_0600F0A8, k0::F_06005C04, k0::F_060093FA})
            f.stub(a);
        for (uint32_t a : MODES) f.stub(a);
        f.stub(DECODE, [this](sh2_ctx &) {
            wr8(A + act::FRAME_DX, (uint8_t)dx);
            wr8(A + act::FRAME_DY, (uint8_t)dy);
        });
        f.stub(PLACE, [this](sh2_ctx &) {
            wr16(A + obj::SCREEN_X, (uint16_t)sx);
            wr16(A + obj::SCREEN_Y, (uint16_t)sy);
        });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0;
            c.r[4] = 0x0600DEADu;  // the remainder may leave anything in R4
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // A running attendant of form 254 at (100.0, 50.0, 20.0), its owner standing.
        f.put16(A + obj::STATE, 1);
        f.put8(A + act::ACTION, 254);
        f.put32(A + obj::PARENT, OWN);
        f.put32(A + obj::PARAMS, PAR);
        f.put32(A + obj::X, 0x00640000);
        f.put32(A + obj::HEIGHT, 0x00320000);
        f.put32(A + obj::DEPTH, 0x00140000);
        f.put16(A + obj::SCALE, 0x100);
        f.put16(A + obj::STRETCH_X, 0x100);
        f.put16(A + obj::STRETCH_Y, 0x100);
        f.put16(A + obj::COLOUR, 0x1234);
        f.put16(A + obj::DEPTH_BIAS, 7);
        f.put16(A + act::POINTS, 9999);
        f.put16(A + act::POINTS_MAX, 9999);
        f.put16(A + act::TICKS, 1);
        f.put8(OWN + act::ACTION, 16);
        f.put16(OWN + act::POINTS, 500);
    }
    void run(uint32_t entry = 0x060AB170) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    // An entry inside the routine: the frame as the head builds it (PR = RET), R14 = the attendant and
    // the frame's constants; it pops the frame and ends at RET.
    static constexpr uint32_t RET = 0x0600BEE0u;
    void mid(uint32_t entry) {
        const uint32_t top = f.c.r[15];
        for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, 0x9u, RET, 0x3Cu}) f.push_arg(v);
        f.push_arg(0);
        f.c.r[14] = A;
        f.c.r[12] = 0;
        f.c.r[11] = 1;
        f.c.r[10] = 0xFFFFFFFFu;
        f.c.r[9] = 9999;
        f.calls.clear();
        EXPECT_EQ(f.run_raw(entry), RET);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[9], 0x9u);
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (!math(c.addr)) v.push_back(c.addr);
        return v;
    }
    const call_rec *find(uint32_t a) const {
        for (const call_rec &c : f.calls)
            if (c.addr == a) return &c;
        return nullptr;
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

// Set-up waits for an unpaused frame, then sets the record up from the graphics entry and runs the first
// update and draw in the same call; state 2 only moves on to 3; state 3 draws pattern 0 and frees the run.
TEST(TvsAttendant, States) {
    {
        SCOPED_TRACE("set-up while paused");
        rig r;
        r.f.put16(A + obj::STATE, 0);
        r.f.put8(PAUSE, 1);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + obj::STATE), 0u);
    }
    {
        SCOPED_TRACE("set-up");
        rig r;
        r.f.put16(A + obj::STATE, 0);
        r.f.put32(GRAPHICS, 0x06051000);
        r.f.put32(GRAPHICS + 4, 0x06052000);
        r.f.put32(GRAPHICS + 8, 0x06053000);
        r.f.put32(PAR + 60, 0xABCD5A5A);
        r.f.put8(A + obj::SAVED_SIDE, 1);
        r.f.put16(A + obj::STRETCH_X, 0x80);
        r.f.put16(A + obj::SCALE, 0x200);
        r.f.put8(A + act::CONTACTS, 5);
        r.f.put16(A + act::POINTS, 0);
        r.f.put32(A + obj::FLOOR, 0x00C80000);
        r.f.put16(A + obj::FRAME_TIMER, 5);
        r.f.put8(A + obj::ANIM_END, 1);
        r.run();
        ASSERT_GE(r.f.calls.size(), 4u);
        EXPECT_EQ(r.f.calls[0].addr, k0::F_06005C04);
        EXPECT_EQ(r.f.calls[0].r[4], A + 16);
        EXPECT_EQ(r.f.calls[0].pr, 0x060AB1F4u);
        EXPECT_EQ(r.f.calls[1].addr, STATS);
        EXPECT_EQ(r.f.calls[1].pr, 0x060AB23Eu);
        EXPECT_EQ(r.f.calls[2].pr, 0x060AB27Au);
        EXPECT_EQ(r.f.calls[3].pr, 0x060AB292u);
        EXPECT_EQ(r.f.get16(A + obj::STATE), 1u);
        EXPECT_EQ(r.f.get32(A + obj::PATTERN_TABLE), 0x06051000u);
        EXPECT_EQ(r.f.get32(A + obj::ANIM), 0x06052000u);
        EXPECT_EQ(r.f.get32(A + obj::BOXES), 0x06053000u);
        EXPECT_EQ(r.f.get8(A + obj::FRAME_LEN), 8u);
        EXPECT_EQ(r.f.get16(A + obj::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + obj::DRAW_JOB), 1u);
        EXPECT_EQ(r.f.get32(A + obj::FLOOR), 0u);
        EXPECT_EQ(r.f.get8(A + obj::ANIM_END), 0u);
        EXPECT_EQ(r.f.get8(A + obj::BOX_MASK), 0xFFu);
        EXPECT_EQ(r.f.get8(A + act::CONTACTS), 0u);
        EXPECT_EQ(r.f.get8(A + obj::SIDE), 1u);
        EXPECT_EQ(r.f.get16(A + obj::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5A5Au);
        for (uint32_t w :
             {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX, act::STUN, act::STUN_MAX})
            EXPECT_EQ(r.f.get16(A + w), 9999u) << w;
        EXPECT_EQ(r.f.get16(A + obj::SCALE_X), 0x200u);  // from the set-up's 256, not the record's 0x80
        EXPECT_EQ(r.f.get16(A + obj::SCALE_Y), 0x200u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1);  // drawn in the same call
    }
    {
        SCOPED_TRACE("state 2");
        rig r;
        r.f.put16(A + obj::STATE, 2);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + obj::STATE), 3u);
    }
    {
        SCOPED_TRACE("state 4");
        rig r;
        r.f.put16(A + obj::STATE, 4);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + obj::STATE), 4u);
    }
    {
        SCOPED_TRACE("state 3");
        rig r;
        r.f.put16(A + obj::STATE, 3);
        r.f.put16(A + obj::PATTERN, 9);
        r.run();
        ASSERT_EQ(r.addrs(), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(r.f.calls[0].pr, 0x060AB6F4u);
        EXPECT_EQ(r.f.calls[1].r[4], A);
        EXPECT_EQ(r.f.calls[1].pr, SH2_SENTINEL_PR);  // a jump: the free returns to the task loop
        EXPECT_EQ(r.f.get16(A + obj::PATTERN), 0u);
    }
}

// The scaled size factors of a running attendant: the signed products of the base factors and the scale,
// divided by 256, each axis on its own.
TEST(TvsAttendant, ScaleFactors) {
    struct {
        const char *name;
        int16_t base_x, base_y, scale;
        int16_t x, y;
    } rows[] = {
        {"0x80 and 0x200 at 1.0", 0x80, 0x200, 0x100, 0x80, 0x200},
        {"1.5", 0x100, 0x40, 0x180, 0x180, 0x60},
        {"a negative scale", 0x100, 0x80, -0x100, -0x100, -0x80},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + obj::STRETCH_X, (uint16_t)k.base_x);
        r.f.put16(A + obj::STRETCH_Y, (uint16_t)k.base_y);
        r.f.put16(A + obj::SCALE, (uint16_t)k.scale);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + obj::SCALE_X), k.x);
        EXPECT_EQ((int16_t)r.f.get16(A + obj::SCALE_Y), k.y);
    }
}

// The owner's action 114 bursts the attendant unless the kernel's mode byte is 2.
TEST(TvsAttendant, Burst) {
    struct {
        const char *name;
        uint8_t form, owner_action, mode_byte;
        bool burst;
        uint16_t word;
    } rows[] = {
        {"252", 252, 114, 0, true, 0x1840},          {"253", 253, 114, 1, true, 0x1850},
        {"255", 255, 114, 0, true, 0x1890},          {"251 leaves +50", 251, 114, 0, true, 0x7777},
        {"mode byte 2", 252, 114, 2, false, 0x7777}, {"owner 113", 252, 113, 0, false, 0x7777},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put8(A + act::ACTION, k.form);
        r.f.put8(OWN + act::ACTION, k.owner_action);
        r.f.put8(MODE_BYTE, k.mode_byte);
        r.f.put16(REQ + 50, 0x7777);
        r.f.put8(REQ + 52, 0x5A);
        r.f.put8(A + obj::FACING, 1);
        r.run();
        EXPECT_EQ(r.f.get16(REQ + 50), k.word);
        if (!k.burst) {
            EXPECT_EQ(r.count(BURST), 0);
            EXPECT_EQ(r.f.get16(A + obj::STATE), 1u);
            continue;
        }
        std::vector<uint32_t> rets;
        for (const call_rec &c : r.f.calls) rets.push_back(c.pr);
        EXPECT_EQ(rets, (std::vector<uint32_t>{0x060AB27Au, 0x060AB292u, 0x060AB2C8u, 0x060AB384u,
                                               0x060AB38Au, 0x060AB390u, 0x060AB396u}));
        EXPECT_EQ(r.find(k0::F_060082B4)->r[4], 68u);
        for (const call_rec &c : r.f.calls)
            if (c.addr == BURST) {
                EXPECT_EQ(c.r[4], REQ);
            }
        EXPECT_EQ(r.f.get16(A + obj::STATE), 2u);
        EXPECT_EQ(r.f.get32(REQ + 4), 0x00640000u);
        EXPECT_EQ(r.f.get32(REQ + 8), 0x00320000u);
        EXPECT_EQ(r.f.get32(REQ + 12), 0x00140000u);
        EXPECT_EQ(r.f.get16(REQ + 42), 0x200u);
        EXPECT_EQ(r.f.get8(REQ + 55), 1u);
        EXPECT_EQ(r.f.get16(REQ + 46), 7u);
        EXPECT_EQ(r.f.get8(REQ + 52), 0x5Au);  // not written by the burst
    }
}

// What the attendant lost since the last frame is taken from the owner; its own points stay at 0 or more.
TEST(TvsAttendant, DamagePassedOn) {
    struct {
        const char *name;
        int16_t points, last, owner;
        int16_t points_after, owner_after;
    } rows[] = {
        {"a hit of 9", 9990, 9999, 500, 9990, 491},
        {"below 0: cleared, the full loss passed on", -5, 9999, 20000, 0, 20000 - 10004},
        {"no loss", 9999, 9999, 500, 9999, 500},
        {"a gain is not passed on", 9999, 9990, 500, 9999, 500},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::POINTS, (uint16_t)k.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)k.last);
        r.f.put16(OWN + act::POINTS, (uint16_t)k.owner);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::POINTS), k.points_after);
        EXPECT_EQ((int16_t)r.f.get16(OWN + act::POINTS), k.owner_after);
        EXPECT_EQ((int16_t)r.f.get16(A + act::POINTS_MAX), k.points < k.last ? k.points_after : k.last);
    }
}

// An even reaction byte runs the first reaction, an odd one the second; the byte is cleared afterwards.
// 060AB3DE (the first call's delay slot) goes on with the second test.
TEST(TvsAttendant, Reactions) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t byte;
        std::vector<uint32_t> calls, rets;
    } rows[] = {
        {"6", 0x060AB170, 6, {EVEN}, {0x060AB3E0u}},
        {"7", 0x060AB170, 7, {ODD}, {0x060AB3F6u}},
        {"0", 0x060AB170, 0, {}, {}},
        {"6 at 060AB3DE: the second test only", 0x060AB3DE, 6, {}, {}},
        {"7 at 060AB3DE", 0x060AB3DE, 7, {ODD}, {0x060AB3F6u}},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put8(A + obj::REACTION, k.byte);
        std::vector<uint32_t> got, rets;
        for (uint32_t a : {EVEN, ODD})
            r.f.stub(a, [&got, &rets, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                got.push_back(a);
                rets.push_back(c.pr);
            });
        if (k.entry == 0x060AB3DE) {
            r.f.c.r[13] = REQ;
            r.f.c.r[4] = 0;
            r.mid(k.entry);
        } else {
            r.run(k.entry);
        }
        EXPECT_EQ(got, k.calls);
        EXPECT_EQ(rets, k.rets);
        EXPECT_EQ(r.f.get8(A + obj::REACTION), 0u);
    }
}

// The hit stop: the counter runs down, the sprite swings by the amplitude's halves (the larger half on odd
// counts), and the animation, the sparkle and the motion mode wait until the counter is 0.
TEST(TvsAttendant, HitStop) {
    struct {
        const char *name;
        uint8_t amplitude;
        std::vector<int8_t> nudge;
    } rows[] = {
        {"4", 4, {-2, 2, -2}},
        {"5", 5, {-2, 3, -2}},
        {"1", 1, {0, 1, 0}},
        {"0xFF", 0xFF, {-127, -128, -127}},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::PAUSE, 3);
        r.f.put8(A + act::KNOCK_TIME, k.amplitude);
        r.f.put8(A + act::MOTION, 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            r.run();
            EXPECT_EQ(r.f.get16(A + act::PAUSE), 2u - i);
            EXPECT_EQ((int8_t)r.f.get8(A + obj::NUDGE_X), k.nudge[i]);
            EXPECT_EQ(r.count(MODES[3]), i == 2 ? 1 : 0);
            EXPECT_EQ(r.count(FRAME_TIMER), i == 2 ? 1 : 0);
        }
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), k.amplitude);
        r.run();  // the counter at 0: the amplitude is cleared, the nudge left alone
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u);
        EXPECT_EQ((int8_t)r.f.get8(A + obj::NUDGE_X), k.nudge[2]);
    }
}

// Every eighth frame a sparkle at a random spot within 8 units, mirrored by the facing, in the form's
// graphics word.
TEST(TvsAttendant, Sparkle) {
    struct {
        const char *name;
        uint16_t ticks;
        uint8_t form, facing;
        uint32_t rx, ry;
        uint32_t x, y;
        uint16_t word;
    } rows[] = {
        // ox = 3 - 8 = -5, oy = 12 - 8 = 4; facing 0: s = -1.
        {"form 252, facing 0", 8, 252, 0, 0xFFF3, 0x1C, 0x00640000u - 0x50000u, 0x00320000u - 0x40000u,
         0x18A0},
        {"form 255, facing 1", 0x10, 255, 1, 0xFFF3, 0x1C, 0x00640000u + 0x50000u, 0x00320000u - 0x40000u,
         0x1890},
        {"form 251 leaves the word", 0, 251, 0, 0x10, 0x0F, 0x00640000u - 0x80000u, 0x00320000u - 0x70000u,
         0x7777},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::TICKS, k.ticks);
        r.f.put8(A + act::ACTION, k.form);
        r.f.put8(A + obj::FACING, k.facing);
        r.f.put16(REQ + 50, 0x7777);
        r.f.random_script({k.rx, k.ry});
        r.run();
        const call_rec *c = r.find(SPARKLE);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->pr, 0x060AB548u);
        EXPECT_EQ(c->r[4], REQ);
        EXPECT_EQ(c->r[13], REQ);
        EXPECT_EQ(r.f.get32(REQ + 4), k.x);
        EXPECT_EQ(r.f.get32(REQ + 8), k.y);
        EXPECT_EQ(r.f.get32(REQ + 12), 0x00140000u);
        EXPECT_EQ(r.f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(r.f.get8(REQ + 52), 22u);
        EXPECT_EQ(r.f.get16(REQ + 50), k.word);
        EXPECT_EQ(r.f.get8(REQ + 55), k.facing);
        EXPECT_EQ(r.f.get16(REQ + 46), 8u);
        std::vector<uint32_t> rets;
        for (const call_rec &d : r.f.calls)
            if (d.addr == k0::F_06012336 || d.addr == k0::F_0601BBBC) rets.push_back(d.pr);
        EXPECT_EQ(rets, (std::vector<uint32_t>{0x060AB480u, 0x060AB488u, 0x060AB492u, 0x060AB49Au}));
    }
    rig r;
    r.f.put16(A + act::TICKS, 9);
    r.run();
    EXPECT_EQ(r.count(SPARKLE), 0);
    EXPECT_EQ(r.f.get16(A + act::TICKS), 10u);
}

// The motion mode byte picks one of six routines, each called with its own return point; 6 calls none.
TEST(TvsAttendant, MotionModes) {
    const uint32_t rets[6] = {0x060AB5A8u, 0x060AB5B2u, 0x060AB5BAu, 0x060AB5C2u, 0x060AB5CAu, 0x060AB5DCu};
    for (uint32_t m = 0; m <= 6; ++m) {
        SCOPED_TRACE(m);
        rig r;
        r.f.put8(A + act::MOTION, m);
        r.run();
        for (uint32_t i = 0; i < 6; ++i) {
            const call_rec *c = r.find(MODES[i]);
            if (i != m) {
                EXPECT_EQ(c, nullptr) << i;
                continue;
            }
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->pr, rets[i]);
            EXPECT_EQ(c->r[4], A);
        }
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1);
    }
    // A mode routine that ends the attendant (state 2): nothing more, nothing drawn.
    rig r;
    r.f.put8(A + act::MOTION, 4);
    r.f.stub(MODES[4], [](sh2_ctx &) { wr16(A + obj::STATE, 2); });
    r.run();
    EXPECT_EQ(r.count(DECODE), 0);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 0);
}

// The frame tail: contact reset on a new frame's contact mark, the mirrored offsets, the displacement
// once per animation frame, the reaction byte cleared, the counter, the boxes; then the draw words.
TEST(TvsAttendant, FrameTail) {
    rig r;
    r.dx = 3;
    r.dy = -2;
    r.f.put8(A + act::FRAME_HIT, 1);
    r.f.put8(A + obj::FACING, 1);
    r.f.put8(A + obj::FRAME_FLIP, 2);
    r.f.put16(A + obj::FRAME_X, 5);
    r.f.put8(A + obj::BOX_PATTERN, 0x9A);
    r.f.put16(A + act::TICKS, 0x7FFF);
    r.run();
    EXPECT_EQ(r.f.get32(A + obj::CONTACT), 0xFFFFFFFFu);
    EXPECT_EQ((int16_t)r.f.get16(A + obj::FRAME_X), -5);
    EXPECT_EQ(r.f.get32(A + obj::X), 0x00640000u - 0x30000u);
    EXPECT_EQ(r.f.get32(A + obj::HEIGHT), 0x00320000u - 0x20000u);
    EXPECT_EQ(r.f.get16(A + act::TICKS), 0u);
    EXPECT_EQ(r.f.get16(A + obj::FLIP), 0x30u);
    EXPECT_EQ(r.f.get16(A + obj::PATTERN), 0x9Au);
    EXPECT_EQ(r.f.get16(A + obj::DRAW_WORD), 0x1234u);
    const call_rec *d = r.find(DECODE), *b = r.find(BOXES), *p = r.find(PLACE);
    ASSERT_TRUE(d && b && p);
    EXPECT_EQ(d->pr, 0x060AB5F0u);
    EXPECT_EQ(d->r[4], A + 76);
    EXPECT_EQ(b->pr, 0x060AB672u);
    EXPECT_EQ((std::vector<uint32_t>{b->r[4], b->r[5], b->r[6], b->r[7]}),
              (std::vector<uint32_t>{A, A + 120, A + 76, A + 100}));
    EXPECT_EQ(p->pr, 0x060AB6A6u);
    EXPECT_EQ((std::vector<uint32_t>{p->r[3], p->r[4], p->r[5], p->r[6]}),
              (std::vector<uint32_t>{PLACE, A + 16, A + 120, A + 76}));
    // The timer inside the frame: no contact reset, no displacement.
    rig q;
    q.dx = 3;
    q.f.put8(A + act::FRAME_HIT, 1);
    q.f.put16(A + obj::FRAME_TIMER, 2);
    q.run();
    EXPECT_EQ(q.f.get32(A + obj::CONTACT), 0u);
    EXPECT_EQ(q.f.get32(A + obj::X), 0x00640000u);
}

// Paused while running: no update, but drawn at the unchanged fields.
TEST(TvsAttendant, PausedStillDrawn) {
    rig r;
    r.f.put8(PAUSE, 1);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + obj::REACTION, 6);
    r.f.put16(A + act::POINTS, 10);
    r.run();
    EXPECT_EQ(r.addrs(), (std::vector<uint32_t>{PLACE, k0::F_0600F0A8}));
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(r.f.get8(A + obj::REACTION), 6u);
    EXPECT_EQ(r.f.get16(A + act::TICKS), 1u);
    EXPECT_EQ(r.f.get16(OWN + act::POINTS), 500u);
    EXPECT_EQ(r.f.get16(A + act::STUN), 0u);
}

// The screen-edge test: strict limits, the widescreen margin widens x only.
TEST(TvsAttendant, ScreenEdge) {
    struct {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x -128", 0, -128, 100, false},        {"x -127", 0, -127, 100, true},
        {"x 447", 0, 447, 100, true},           {"x 448", 0, 448, 100, false},
        {"y -64", 0, 100, -64, false},          {"y -63", 0, 100, -63, true},
        {"y 479", 0, 100, 479, true},           {"y 480", 0, 100, 480, false},
        {"w 53: x 480", 53, 480, 100, true},    {"w 53: x 501", 53, 501, 100, false},
        {"w 53: x -181", 53, -181, 100, false}, {"w 53: x -180", 53, -180, 100, true},
        {"w 53: y 480", 53, 100, 480, false},
    };
    const int32_t saved = sh2_wide_x;
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;  // the fixture resets the margin: set it afterwards
        sh2_wide_x = k.wide;
        r.sx = k.x;
        r.sy = k.y;
        r.run();
        const call_rec *c = r.find(k0::F_0600F0A8);
        EXPECT_EQ(c != nullptr, k.drawn);
        if (c) {
            EXPECT_EQ(c->r[4], A + 16);
            EXPECT_EQ(c->pr, SH2_SENTINEL_PR);  // a jump with the frame restored
        }
    }
    sh2_wide_x = saved;
}

// The points inside the routine: 060AB172 with R14 pushed, 060AB292 with the second quotient in R0,
// 060AB36C the burst's rest, 060AB6A2 the placement through R3.
TEST(TvsAttendant, InnerPoints) {
    {
        SCOPED_TRACE("060AB172");
        rig r;
        r.f.put16(A + obj::STATE, 2);
        r.f.push_arg(0x1414);
        const uint32_t top = r.f.c.r[15];
        r.f.c.r[4] = A;
        EXPECT_EQ(r.f.run_raw(0x060AB172), SH2_SENTINEL_PR);
        EXPECT_EQ(r.f.c.r[15], top + 4);
        EXPECT_EQ(r.f.c.r[14], 0x1414u);
        EXPECT_EQ(r.f.get16(A + obj::STATE), 3u);
    }
    {
        SCOPED_TRACE("060AB292");
        rig r;
        r.sy = 600;
        r.f.c.r[13] = 256;
        r.f.c.r[0] = 0x123;
        r.mid(0x060AB292);
        EXPECT_EQ(r.f.get16(A + obj::SCALE_Y), 0x123u);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.count(FRAME_TIMER), 1);
    }
    {
        SCOPED_TRACE("060AB36C");
        rig r;
        r.f.put8(A + obj::FACING, 1);
        r.f.c.r[13] = REQ;
        r.f.c.r[4] = REQ;
        r.f.c.r[0] = 42;
        r.f.c.r[3] = 0x345;
        r.mid(0x060AB36C);
        EXPECT_EQ(r.addrs(), (std::vector<uint32_t>{BURST, BURST, BURST, BURST}));
        EXPECT_EQ(r.f.calls[0].pr, 0x060AB384u);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], REQ);
        EXPECT_EQ(r.f.get16(REQ + 42), 0x345u);
        EXPECT_EQ(r.f.get8(REQ + 55), 1u);
        EXPECT_EQ(r.f.get16(REQ + 46), 7u);
        EXPECT_EQ(r.f.get16(A + obj::STATE), 2u);
    }
    {
        SCOPED_TRACE("060AB6A2");
        rig r;
        r.f.c.r[3] = PLACE;
        r.mid(0x060AB6A2);
        EXPECT_EQ(r.addrs(), (std::vector<uint32_t>{PLACE, k0::F_0600F0A8}));
        EXPECT_EQ(r.f.calls[0].pr, 0x060AB6A6u);
        EXPECT_EQ(r.f.calls[0].r[4], A + 16);
        EXPECT_EQ(r.f.calls[0].r[5], A + 120);
        EXPECT_EQ(r.f.calls[0].r[6], A + 76);
    }
}

}  // namespace
