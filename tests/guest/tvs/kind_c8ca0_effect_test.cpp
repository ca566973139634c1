// Fighter kind 060C8CA0's effect object at TVS.BIN's addresses: the spawner's allocation and copy of the
// description, and the handler's set-up from the kind's graphics, its pause rules, the mirrored frame,
// the screen bounds with and without the widescreen margin, the end and the free.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = 0x060C8BB0, HANDLER = 0x060C89B0;
constexpr uint32_t OBJ = GT_SCRATCH + 0x800, DESC = GT_SCRATCH;
constexpr uint32_t GRAPHICS = 0x060E00E8;  // patterns, animations, boxes of the kind
constexpr uint32_t ADVANCE = 0x0606EB3E, DECODE = 0x0606EBAE, PLACE = 0x0606E78C;
constexpr uint32_t PAUSE = 0x0601DD6D;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The spawner: two records among 176 to 527 with the handler, the set-up sequence on the object and its
// blocks, then the description's fields; R0 = the object. No free run: R0 = 0 and nothing written.
TEST(TvsKindC8ca0Effect, Spawner) {
    for (bool free_run : {true, false}) {
        SCOPED_TRACE(free_run ? "a run is free" : "no run is free");
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [free_run](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], HANDLER);
            c.r[0] = free_run ? OBJ : 0;
        });
        const uint32_t setup[4] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C};
        for (uint32_t a : setup) f.stub(a);
        for (uint32_t i = 0; i < 56; i += 4) f.put32(DESC + i, 0x01010101u * (i + 1));
        f.fill(OBJ, OBJ + 256, 0xEE);
        f.c.r[4] = DESC;
        f.run(SPAWN);
        if (!free_run) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_TRUE(called(f, {setup[0], setup[1], setup[2], setup[3]}).empty());
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(f.c.r[0], OBJ);
        ASSERT_EQ(called(f, {setup[0], setup[1], setup[2], setup[3]}).size(), 4u);
        const uint32_t args[4] = {OBJ, OBJ + 76, OBJ + 100, OBJ + 120};
        int k = 0;
        for (const call_rec &c : f.calls)
            if (k < 4 && c.addr == setup[k]) {
                EXPECT_EQ(c.r[4], args[k]);
                ++k;
            }
        EXPECT_EQ(f.get32(OBJ + 8), f.get32(DESC + 0));
        for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get32(OBJ + 124 + 4 * i), f.get32(DESC + 4 + 4 * i));
        EXPECT_EQ(f.get16(OBJ + 164), f.get16(DESC + 42));
        EXPECT_EQ(f.get16(OBJ + 176), f.get16(DESC + 44));
        EXPECT_EQ(f.get16(OBJ + 174), f.get16(DESC + 46));
        EXPECT_EQ(f.get16(OBJ + 160), f.get16(DESC + 50));
        EXPECT_EQ(f.get8(OBJ + 86), f.get8(DESC + 52));
        EXPECT_EQ(f.get8(OBJ + 196), f.get8(DESC + 54));
        EXPECT_EQ(f.get8(OBJ + 187), f.get8(DESC + 55));
        EXPECT_EQ(f.get16(OBJ + 2), 0xEEEEu);  // the allocator's state word is left alone
    }
}

struct screen {
    int16_t x, y;
};

// One handler call on an object in `state` at screen position s (written by the placement stub).
struct run_result {
    std::vector<uint32_t> calls;
    uint16_t state;
};
run_result handle(guest_fixture &f, uint16_t state, screen s, bool paused, bool ends = false) {
    for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, DECODE}) f.stub(a);
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(ADVANCE, [&f, ends](sh2_ctx &) {
        if (ends) f.put8(OBJ + 88, 1);
    });
    f.stub(PLACE, [&f, s](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], OBJ + 16);
        EXPECT_EQ(c.r[5], OBJ + 120);
        EXPECT_EQ(c.r[6], OBJ + 76);
        f.put16(OBJ + 28, (uint16_t)s.x);
        f.put16(OBJ + 30, (uint16_t)s.y);
        c.r[4] = 0;  // the drawer's R4 is set again
    });
    f.put8(PAUSE, paused ? 1 : 0);
    f.put16(OBJ + 2, state);
    f.c.r[4] = OBJ;
    f.run(HANDLER);
    return {called(f, {k0::F_06005C04, ADVANCE, DECODE, PLACE, k0::F_0600F0A8, k0::F_060093FA}),
            (uint16_t)f.get16(OBJ + 2)};
}

// The screen bounds: drawn (a jump to the drawer with R4 = the display record) only inside
// -64 - w < x < 384 + w and -64 - w < y < 480.
TEST(TvsKindC8ca0Effect, ScreenBounds) {
    struct {
        int32_t wide;
        screen s;
        bool drawn;
    } rows[] = {
        {53, {-116, 100}, true}, {53, {-117, 100}, false}, {53, {436, 100}, true},  {53, {437, 100}, false},
        {53, {100, -116}, true}, {53, {100, -117}, false}, {53, {100, 479}, true},  {53, {100, 480}, false},
        {0, {-63, 100}, true},   {0, {-64, 100}, false},   {0, {383, 100}, true},   {0, {384, 100}, false},
        {0, {100, -63}, true},   {0, {100, -64}, false},   {0, {100, -100}, false}, {53, {100, -100}, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE("w " + std::to_string(r.wide) + " x " + std::to_string(r.s.x) + " y " +
                     std::to_string(r.s.y));
        guest_fixture f(&tvs_module);
        sh2_wide_x = r.wide;
        const run_result got = handle(f, 1, r.s, false);
        sh2_wide_x = 0;
        EXPECT_EQ(got.calls, r.drawn ? (std::vector<uint32_t>{ADVANCE, DECODE, PLACE, k0::F_0600F0A8})
                                     : (std::vector<uint32_t>{ADVANCE, DECODE, PLACE}));
        if (r.drawn) {
            EXPECT_EQ(f.calls.back().r[4], OBJ + 16);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(got.state, 1u);
    }
}

// The states: a new object waits while the pause byte is set, else takes the kind's graphics and runs
// as state 1 in the same call; a paused running object keeps its frame but is decoded, placed and
// drawn; the end of the animation gives state 3 undrawn; 2 becomes 3; 3 draws pattern 0 and frees.
TEST(TvsKindC8ca0Effect, States) {
    const screen on{100, 100};
    {
        SCOPED_TRACE("new, paused");
        guest_fixture f(&tvs_module);
        const run_result got = handle(f, 0, on, true);
        EXPECT_TRUE(got.calls.empty());
        EXPECT_EQ(got.state, 0u);
    }
    {
        SCOPED_TRACE("new");
        guest_fixture f(&tvs_module);
        f.put32(GRAPHICS, 0x11111111);
        f.put32(GRAPHICS + 4, 0x22222222);
        f.put32(GRAPHICS + 8, 0x33333333);
        f.put16(OBJ + 164, 0x0180);
        f.put16(OBJ + 24, 7);
        f.put8(OBJ + 87, 5);
        f.put8(OBJ + 188, 5);
        f.put32(OBJ + 120, 5);
        const run_result got = handle(f, 0, on, false);
        EXPECT_EQ(got.calls, (std::vector<uint32_t>{k0::F_06005C04, ADVANCE, DECODE, PLACE, k0::F_0600F0A8}));
        EXPECT_EQ(f.calls[0].r[4], OBJ + 16);
        EXPECT_EQ(got.state, 1u);
        EXPECT_EQ(f.get16(OBJ + 18), 1u);
        EXPECT_EQ(f.get32(OBJ + 56), 0x11111111u);
        EXPECT_EQ(f.get32(OBJ + 76), 0x22222222u);
        EXPECT_EQ(f.get32(OBJ + 100), 0x33333333u);
        EXPECT_EQ(f.get16(OBJ + 84), 0xFFFFu);
        EXPECT_EQ(f.get8(OBJ + 92), 8u);
        EXPECT_EQ(f.get8(OBJ + 87), 0u);
        EXPECT_EQ(f.get8(OBJ + 188), 0u);
        EXPECT_EQ(f.get32(OBJ + 120), 0u);
        EXPECT_EQ(f.get16(OBJ + 170), 0x100u);
        EXPECT_EQ(f.get16(OBJ + 166), 0x180u);  // 0x100 x 1.5
        EXPECT_EQ(f.get16(OBJ + 168), 0x180u);
    }
    {
        SCOPED_TRACE("new, the animation ends at once: pattern 0, undrawn");
        guest_fixture f(&tvs_module);
        f.put16(OBJ + 24, 7);
        const run_result got = handle(f, 0, on, false, true);
        EXPECT_EQ(got.calls, (std::vector<uint32_t>{k0::F_06005C04, ADVANCE}));
        EXPECT_EQ(got.state, 3u);
        EXPECT_EQ(f.get16(OBJ + 24), 0u);
    }
    {
        SCOPED_TRACE("running, paused: decoded, placed, drawn");
        guest_fixture f(&tvs_module);
        const run_result got = handle(f, 1, on, true, true);
        EXPECT_EQ(got.calls, (std::vector<uint32_t>{DECODE, PLACE, k0::F_0600F0A8}));
        EXPECT_EQ(got.state, 1u);
    }
    {
        SCOPED_TRACE("the animation ends");
        guest_fixture f(&tvs_module);
        const run_result got = handle(f, 1, on, false, true);
        EXPECT_EQ(got.calls, std::vector<uint32_t>{ADVANCE});
        EXPECT_EQ(got.state, 3u);
    }
    {
        SCOPED_TRACE("off screen keeps animating and ends");
        guest_fixture f(&tvs_module);
        const run_result got = handle(f, 1, {1000, 100}, false, true);
        EXPECT_EQ(got.calls, std::vector<uint32_t>{ADVANCE});
        EXPECT_EQ(got.state, 3u);
    }
    {
        SCOPED_TRACE("2 becomes 3");
        guest_fixture f(&tvs_module);
        const run_result got = handle(f, 2, on, false);
        EXPECT_TRUE(got.calls.empty());
        EXPECT_EQ(got.state, 3u);
    }
    {
        SCOPED_TRACE("3 draws pattern 0 and frees");
        guest_fixture f(&tvs_module);
        f.put16(OBJ + 24, 9);
        const run_result got = handle(f, 3, on, true);
        EXPECT_EQ(got.calls, (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(f.get16(OBJ + 24), 0u);
        EXPECT_EQ(f.calls[0].r[4], OBJ + 16);
        EXPECT_EQ(f.calls[1].r[4], OBJ);
        EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
    }
    {
        SCOPED_TRACE("state 4 does nothing");
        guest_fixture f(&tvs_module);
        const run_result got = handle(f, 4, on, false);
        EXPECT_TRUE(got.calls.empty());
        EXPECT_EQ(got.state, 4u);
    }
}

// The frame's look: x offset negated for facing bit 0, flip = (facing ^ frame flip) << 4, the frame's
// pattern, the colour word, and the angle mirrored as 0x400 - angle for facing 1.
TEST(TvsKindC8ca0Effect, FrameLook) {
    struct {
        uint8_t facing, flip;
        uint16_t angle;
        uint16_t x_after, flip_after, angle_after;
    } rows[] = {{0, 1, 0x80, 12, 0x10, 0x80},
                {1, 0, 0x80, (uint16_t)-12, 0x10, 0x380},
                {1, 1, 0, (uint16_t)-12, 0x00, 0x400},
                {3, 0, 0x80, (uint16_t)-12, 0x30, 0x380},
                {2, 0, 0x80, 12, 0x20, 0x380}};
    for (const auto &r : rows) {
        SCOPED_TRACE("facing " + std::to_string(r.facing));
        guest_fixture f(&tvs_module);
        f.put8(OBJ + 187, r.facing);
        f.put8(OBJ + 93, r.flip);
        f.put16(OBJ + 80, 12);
        f.put8(OBJ + 91, 0x9A);
        f.put16(OBJ + 160, 0x1234);
        f.put16(OBJ + 176, r.angle);
        handle(f, 1, {1000, 1000}, false);
        EXPECT_EQ(f.get16(OBJ + 80), r.x_after);
        EXPECT_EQ(f.get16(OBJ + 36), r.flip_after);
        EXPECT_EQ(f.get16(OBJ + 24), 0x9Au);
        EXPECT_EQ(f.get16(OBJ + 50), 0x1234u);
        EXPECT_EQ(f.get16(OBJ + 38), r.angle_after);
    }
}

}  // namespace
