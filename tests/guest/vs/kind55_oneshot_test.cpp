// VS.BIN's one-shot animation object of types 55/57: its spawner (the request's fields copied into a
// 212-byte run) and its handler (the set-up from the owner, the frame advance, the constant drift, the
// draw on the widened screen, the release).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t O = GT_SCRATCH;  // the object
constexpr uint32_t OWNER = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Restores the screen widening after a case that changes it.
struct wide_guard {
    int32_t saved = sh2_wide_x;
    ~wide_guard() { sh2_wide_x = saved; }
};

// The spawner: a run of 2 records under the handler, four resets, then every request field in place;
// the record fields the spawner does not copy stay as they were.
TEST(VsOneShot, SpawnerCopiesTheRequest) {
    guest_fixture f(&vs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, O);
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
    f.fill(O, O + 256, 0x5A);
    for (uint32_t i = 0; i < 56; ++i) f.put8(REQ + i, 0x10 + i);
    f.c.r[4] = REQ;
    f.run(vs::F_060A998E);
    EXPECT_EQ(f.c.r[0], O);
    const std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4,
                                        vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54};
    EXPECT_EQ(addrs(f), want);
    EXPECT_EQ(f.calls[0].r[4], 212u);
    EXPECT_EQ(f.calls[1].r[4], 176u);
    EXPECT_EQ(f.calls[1].r[5], 528u);
    EXPECT_EQ(f.calls[1].r[6], 2u);
    EXPECT_EQ(f.calls[1].r[7], vs::F_060A97A4);
    const uint32_t parts[] = {0, 76, 100, 120};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.calls[2 + i].r[4], O + parts[i]);
    EXPECT_EQ(f.get32(O + 8), f.get32(REQ + 0));
    for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(f.get32(O + 124 + 4 * k), f.get32(REQ + 4 + 4 * k)) << k;
    EXPECT_EQ(f.get16(O + 160), f.get16(REQ + 50));
    EXPECT_EQ(f.get16(O + 164), f.get16(REQ + 42));
    EXPECT_EQ(f.get16(O + 174), f.get16(REQ + 46));
    EXPECT_EQ(f.get16(O + 176), f.get16(REQ + 44));
    EXPECT_EQ(f.get8(O + 86), f.get8(REQ + 52));
    EXPECT_EQ(f.get8(O + 187), f.get8(REQ + 55));
    EXPECT_EQ(f.get8(O + 196), f.get8(REQ + 54));
    f.expect_ram_only({{O + 8, O + 12},
                       {O + 86, O + 87},
                       {O + 124, O + 160},
                       {O + 160, O + 162},
                       {O + 164, O + 166},
                       {O + 174, O + 178},
                       {O + 187, O + 188},
                       {O + 196, O + 197}});
}

TEST(VsOneShot, SpawnerWithoutRoom) {
    guest_fixture f(&vs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, 0);
    f.stub(vs::F_0606DDF4);
    f.c.r[4] = REQ;
    f.run(vs::F_060A998E);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    f.expect_ram_only({});
}

// The handler's callees: the kernel's defaults, division, draw and free, the frame advance (which
// raises the end flag when `end`), the frame decode and the placement (which puts the screen point).
struct rig {
    guest_fixture f{&vs_module};
    bool end = false;
    int16_t sx = 100, sy = 100;
    explicit rig(uint16_t state) {
        f.stub(k0::F_06005C04);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0600F0A8);
        f.stub(k0::F_060093FA);
        f.stub(vs::F_0606E766, [this](sh2_ctx &c) {
            if (end) wr8(c.r[4] - 76 + act::ANIM_END, 1);
        });
        f.stub(vs::F_0606E7D6);
        f.stub(vs::F_0606E3B4, [this](sh2_ctx &c) {
            wr16(c.r[4] + 12, (uint16_t)sx);
            wr16(c.r[4] + 14, (uint16_t)sy);
        });
        f.put16(O + obj::STATE, state);
        f.put32(O + obj::PARENT, OWNER);
        f.put32(OWNER + 56, 0x06031000);
        f.put32(OWNER + 76, 0x06032000);
        f.put32(OWNER + 100, 0x06033000);
        f.put32(O + obj::X, 0x00100000);
        f.put32(O + obj::HEIGHT, 0x00200000);
        f.put32(O + obj::DEPTH, 0x00300000);
        f.put32(O + obj::VX, 0x00018000);
        f.put32(O + obj::VHEIGHT, 0xFFFF0000u);
        f.put32(O + obj::VDEPTH, 0x00004000);
        f.put32(O + obj::AX, 0x01000000);
        f.put32(O + obj::AHEIGHT, 0x01000000);
        f.put32(O + obj::ADEPTH, 0x01000000);
        f.put16(O + obj::SCALE, 0x100);
        f.put16(O + obj::STRETCH_X, 0x100);
        f.put16(O + obj::STRETCH_Y, 0x100);
        f.put16(O + obj::COLOUR, 0x1234);
        f.put16(O + obj::HEADING, 100);
        f.put8(O + obj::FRAME_PATTERN, 9);
        f.put8(O + obj::FRAME_FLIP, 2);
        f.put16(O + obj::FRAME_X, 5);
    }
    void run() {
        f.c.r[4] = O;
        f.run(vs::F_060A97A4);
    }
};

// State 0: frozen it waits undrawn; otherwise the set-up from the owner, then the first active frame
// in the same call.
TEST(VsOneShot, SetUpWaitsWhileFrozen) {
    for (uint8_t frozen : {1, 0}) {
        SCOPED_TRACE(frozen ? "frozen" : "running");
        rig r(0);
        r.f.put8(k0::STORY_PAUSE, frozen);
        r.f.fill(O + 84, O + 94, 0x5A);
        r.f.put16(O + obj::STRETCH_X, 0x5A5A);
        r.f.put16(O + obj::STRETCH_Y, 0x5A5A);
        r.run();
        if (frozen) {
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(r.f.get16(O + obj::STATE), 0u);
            continue;
        }
        std::vector<uint32_t> v = addrs(r.f);
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v.front(), k0::F_06005C04);
        EXPECT_EQ(r.f.calls[0].r[4], O + 16);
        EXPECT_EQ(v.back(), k0::F_0600F0A8);
        EXPECT_EQ(r.f.get16(O + obj::STATE), 1u);
        EXPECT_EQ(r.f.get16(O + obj::DRAW_JOB), 1u);
        EXPECT_EQ(r.f.get32(O + 56), 0x06031000u);
        EXPECT_EQ(r.f.get32(O + 76), 0x06032000u);
        EXPECT_EQ(r.f.get32(O + 100), 0x06033000u);
        EXPECT_EQ(r.f.get16(O + 84), 0xFFFFu);
        EXPECT_EQ(r.f.get8(O + 92), 8u);
        EXPECT_EQ(r.f.get8(O + 87), 0u);
        EXPECT_EQ(r.f.get8(O + 88), 0u);
        EXPECT_EQ(r.f.get8(O + 89), 0u);
        EXPECT_EQ(r.f.get32(O + 120), 0u);
        EXPECT_EQ(r.f.get16(O + obj::STRETCH_X), 0x100u);
        EXPECT_EQ(r.f.get16(O + obj::STRETCH_Y), 0x100u);
        EXPECT_EQ(r.f.get16(O + obj::SCALE_X), 0x100u) << "sized from the new base";
    }
}

// An active frame: sizes from the scale (signed), the advance, the drift along the facing (the
// accelerations never applied), the decode, the mirrored frame offset, flip bits, frame, colour, angle.
TEST(VsOneShot, ActiveFrame) {
    struct Case {
        const char *name;
        uint8_t facing;
        int16_t scale;
        uint32_t x;
        uint16_t flip, angle, frame_x;
        int16_t size;
    } cases[] = {
        {"facing 0", 0, 0x200, 0x00118000, 2 << 4, 100, 5, 0x200},
        {"facing 1", 1, 0x100, 0x000E8000, 3 << 4, 924, 0xFFFB, 0x100},
        {"facing 2, negative scale", 2, -0x80, 0x000E8000, 0, 924, 5, -0x80},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r(1);
        r.f.put8(O + obj::FACING, k.facing);
        r.f.put16(O + obj::SCALE, (uint16_t)k.scale);
        r.run();
        const std::vector<uint32_t> want = {k0::F_0601B6A0, k0::F_0601B6A0, vs::F_0606E766,
                                            vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8};
        EXPECT_EQ(addrs(r.f), want);
        EXPECT_EQ(r.f.calls[2].r[4], O + 76);
        EXPECT_EQ(r.f.calls[3].r[4], O + 76);
        EXPECT_EQ(r.f.calls[4].r[4], O + 16);
        EXPECT_EQ(r.f.calls[4].r[5], O + 120);
        EXPECT_EQ(r.f.calls[4].r[6], O + 76);
        EXPECT_EQ(r.f.calls[5].r[4], O + 16);
        EXPECT_EQ(r.f.calls[5].pr, SH2_SENTINEL_PR) << "the draw is the handler's tail";
        EXPECT_EQ((int16_t)r.f.get16(O + obj::SCALE_X), k.size);
        EXPECT_EQ((int16_t)r.f.get16(O + obj::SCALE_Y), k.size);
        EXPECT_EQ(r.f.get32(O + obj::X), k.x);
        EXPECT_EQ(r.f.get32(O + obj::HEIGHT), 0x001F0000u);
        EXPECT_EQ(r.f.get32(O + obj::DEPTH), 0x00304000u);
        EXPECT_EQ(r.f.get32(O + obj::VX), 0x00018000u);
        EXPECT_EQ(r.f.get32(O + obj::VHEIGHT), 0xFFFF0000u);
        EXPECT_EQ(r.f.get16(O + obj::FRAME_X), k.frame_x);
        EXPECT_EQ(r.f.get16(O + obj::FLIP), k.flip);
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 9u);
        EXPECT_EQ(r.f.get16(O + obj::DRAW_WORD), 0x1234u);
        EXPECT_EQ(r.f.get16(O + obj::ANGLE), k.angle);
    }
}

// Frozen while active: the frame decoded again, no advance and no motion, still placed and drawn.
TEST(VsOneShot, FrozenActiveFrame) {
    rig r(1);
    r.f.put8(k0::STORY_PAUSE, 1);
    r.run();
    const std::vector<uint32_t> want = {k0::F_0601B6A0, k0::F_0601B6A0, vs::F_0606E7D6, vs::F_0606E3B4,
                                        k0::F_0600F0A8};
    EXPECT_EQ(addrs(r.f), want);
    EXPECT_EQ(r.f.get32(O + obj::X), 0x00100000u);
    EXPECT_EQ(r.f.get32(O + obj::HEIGHT), 0x00200000u);
}

// The end of the animation: state 3 and nothing drawn; the next call draws frame 0 and frees the run
// (a jump, R4 = the object); state 2 becomes 3; other states do nothing.
TEST(VsOneShot, EndAndRelease) {
    {
        rig r(1);
        r.end = true;
        r.run();
        EXPECT_EQ(addrs(r.f), (std::vector<uint32_t>{k0::F_0601B6A0, k0::F_0601B6A0, vs::F_0606E766}));
        EXPECT_EQ(r.f.get16(O + obj::STATE), 3u);
        EXPECT_EQ(r.f.get32(O + obj::X), 0x00100000u);
    }
    {
        rig r(3);
        r.f.put16(O + obj::PATTERN, 7);
        uint32_t drawn = 99;
        r.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { drawn = r.f.get16(O + obj::PATTERN); });
        r.run();
        EXPECT_EQ(addrs(r.f), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(drawn, 0u);
        EXPECT_EQ(r.f.calls[1].r[4], O);
        EXPECT_EQ(r.f.calls[1].pr, SH2_SENTINEL_PR);
    }
    for (uint16_t state : {2, 4, 0x8000}) {
        SCOPED_TRACE(state);
        rig r(state);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(O + obj::STATE), state == 2 ? 3u : state);
    }
}

// The on-screen test: strict bounds, x widened on both sides, y not.
TEST(VsOneShot, ScreenBounds) {
    wide_guard g;
    struct Case {
        const char *name;
        int16_t x, y;
        bool drawn;
    } cases[] = {
        {"x = -64 - w", -64 - 40, 100, false}, {"x = -63 - w", -63 - 40, 100, true},
        {"x = 384 + w", 384 + 40, 100, false}, {"x = 383 + w", 383 + 40, 100, true},
        {"y = -64", 100, -64, false},          {"y = -63", 100, -63, true},
        {"y = 480", 100, 480, false},          {"y = 479", 100, 479, true},
        {"y = -64 - w", 100, -64 - 40, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r(1);
        sh2_wide_x = 40;  // after the fixture's reset
        r.sx = k.x;
        r.sy = k.y;
        r.run();
        EXPECT_EQ(addrs(r.f).back() == k0::F_0600F0A8, k.drawn);
    }
}

}  // namespace
