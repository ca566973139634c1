// VS.BIN's display child of fighter kind 060A1424: its spawner's copy of the spawn request, and its
// handler's set-up, scales, screen test, mirrored angle and flips, end and release; then the gauge
// refill's request carried through the spawner and the handler frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"
#include "runtime/sh2_link.h"

namespace {

using k9b480::A;
using k9b480::count;
using k9b480::first;
constexpr uint32_t CH = GT_SCRATCH + 0x1000;  // the child's run
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t HANDLER = 0x060A5BE2, SPAWN = 0x060A5DE8;

// The handler's callees: the display services, the division, the animation steps and the placement,
// which puts the sprite at (x, y); `end_after` advances before the end flag is raised (-1: never).
struct child_world {
    int16_t x = 100, y = 100;
    int end_after = -1;
};
void handler_world(guest_fixture &f, child_world *w) {
    for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, vs::F_0606E7D6}) f.stub(a);
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(vs::F_0606E766, [w, &f](sh2_ctx &c) {
        if (w->end_after >= 0 && w->end_after-- == 0) f.put8(c.r[4] + 12, 1);  // +88 of the child
    });
    f.stub(vs::F_0606E3B4, [w, &f](sh2_ctx &c) {
        f.put16(c.r[4] + 12, (uint16_t)w->x);
        f.put16(c.r[4] + 14, (uint16_t)w->y);
    });
    f.put32(vs::DISPLAY_CHILD_DATA, 0x06111110);
    f.put32(vs::DISPLAY_CHILD_DATA + 4, 0x06222220);
    f.put32(vs::DISPLAY_CHILD_DATA + 8, 0x06333330);
}
// A running child (state 1) at scale 1.0 with its stretch words, angle, facing and frame.
void running(guest_fixture &f, uint8_t facing) {
    f.put16(CH + obj::STATE, 1);
    f.put16(CH + obj::SCALE, 0x100);
    f.put16(CH + obj::STRETCH_X, 0x100);
    f.put16(CH + obj::STRETCH_Y, 0x100);
    f.put16(CH + obj::COLOUR, 0x1850);
    f.put16(CH + obj::HEADING, 256);
    f.put8(CH + obj::FACING, facing);
    f.put16(CH + obj::FRAME_X, 5);
    f.put8(CH + obj::FRAME_PATTERN, 0x91);
    f.put8(CH + obj::FRAME_FLIP, 2);
    f.c.r[4] = CH;
}
bool drawn(const guest_fixture &f) {
    if (f.calls.empty()) return false;
    const call_rec &c = f.calls.back();
    return c.addr == k0::F_0600F0A8 && c.pr == SH2_SENTINEL_PR && c.r[4] == CH + 16;
}

// The spawner: a run of 212 bytes under the handler, four block set-ups (not the state block), then
// the request's fields; R0 = the child. With no room R0 = 0 and nothing else happens.
TEST(VsDisplayChild, SpawnerCopiesTheRequest) {
    guest_fixture f(&vs_module);
    k9b480::stub_allocation(f, CH, {});
    f.stub_ret(k0::F_060094F4, 2);
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });  // each set-up leaves R4 spent
    for (uint32_t k = 0; k < 56; ++k) f.put8(REQ + k, 0x10 + k);
    f.fill(CH, CH + 0x180, 0xEE);
    f.c.r[4] = REQ;
    f.run(SPAWN);
    EXPECT_EQ(f.c.r[0], CH);
    const call_rec *size = first(f, k0::F_060094F4);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->r[4], 212u);
    const call_rec *alloc = first(f, k0::F_06009478);
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[6], 2u);
    EXPECT_EQ(alloc->r[7], HANDLER);
    const uint32_t blocks[4][2] = {{vs::F_0606DDF4, CH},
                                   {vs::F_0606DDFC, CH + 76},
                                   {vs::F_0606DE32, CH + 100},
                                   {vs::F_0606DE54, CH + 120}};
    for (const auto &b : blocks) {
        const call_rec *r = first(f, b[0]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->r[4], b[1]);
    }
    EXPECT_EQ(count(f, vs::F_0606DEB0), 0);
    struct copy {
        uint32_t to, from;
        int width;
    } copies[] = {{8, 0, 4},    {124, 4, 4},  {128, 8, 4},  {132, 12, 4}, {136, 16, 4}, {140, 20, 4},
                  {144, 24, 4}, {148, 28, 4}, {152, 32, 4}, {156, 36, 4}, {164, 42, 2}, {176, 44, 2},
                  {174, 46, 2}, {160, 50, 2}, {86, 52, 1},  {196, 54, 1}, {187, 55, 1}};
    for (const copy &c : copies) {
        SCOPED_TRACE(c.to);
        const uint32_t want = c.width == 4   ? f.get32(REQ + c.from)
                              : c.width == 2 ? f.get16(REQ + c.from)
                                             : f.get8(REQ + c.from);
        const uint32_t got = c.width == 4   ? f.get32(CH + c.to)
                             : c.width == 2 ? f.get16(CH + c.to)
                                            : f.get8(CH + c.to);
        EXPECT_EQ(gt_hex(got), gt_hex(want));
    }
    EXPECT_EQ(f.get8(CH + 197), 0xEEu);  // the state block is left as the allocation found it
    EXPECT_EQ(f.get8(CH + obj::KIND), 0xEEu);

    guest_fixture g(&vs_module);
    k9b480::stub_allocation(g, 0, {});
    g.c.r[4] = REQ;
    g.run(SPAWN);
    EXPECT_EQ(g.c.r[0], 0u);
    EXPECT_EQ(g.calls.size(), 2u);  // the size and the search only
    g.expect_ram_only({});
}

// The screen test on the placed sprite: -64 - w < x < 384 + w and -64 - w < y < 480, w the widening.
TEST(VsDisplayChild, ScreenTest) {
    struct row {
        const char *name;
        int32_t w;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x = -64", 0, -64, 100, false},          {"x = -63", 0, -63, 100, true},
        {"x = 383", 0, 383, 100, true},           {"x = 384", 0, 384, 100, false},
        {"w 32: x = -96", 32, -96, 100, false},   {"w 32: x = -95", 32, -95, 100, true},
        {"w 32: x = 415", 32, 415, 100, true},    {"w 32: x = 416", 32, 416, 100, false},
        {"w 53: x = -100", 53, -100, 100, true},  {"w 0: x = -100", 0, -100, 100, false},
        {"w 53: x = 437", 53, 437, 100, false},   {"y = 479", 0, 100, 479, true},
        {"y = 480", 0, 100, 480, false},          {"w 53: y = 480 (not widened)", 53, 100, 480, false},
        {"y = -64", 0, 100, -64, false},          {"y = -63", 0, 100, -63, true},
        {"w 53: y = -117", 53, 100, -117, false}, {"w 53: y = -116", 53, 100, -116, true},
    };
    const int32_t keep = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        sh2_wide_x = r.w;
        child_world w;
        w.x = r.x;
        w.y = r.y;
        handler_world(f, &w);
        running(f, 0);
        f.run(HANDLER);
        EXPECT_EQ(drawn(f), r.drawn);
        EXPECT_EQ(f.get16(CH + obj::STATE), 1u);
    }
    sh2_wide_x = keep;
}

// The picture's words: the angle mirrored (1024 - a) for any non-zero facing, the frame's x offset
// only for bit 0, the flip bits (+93 ^ facing) x 16, the pattern from +91, +50 from +160; the scales.
TEST(VsDisplayChild, AngleFlipsAndScales) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t angle, x_off, flip;
    } rows[] = {
        {"facing 0", 0, 256, 5, 0x20},
        {"facing 1", 1, 768, 0xFFFB, 0x30},
        {"facing 2: the angle only", 2, 768, 5, 0x00},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        child_world w;
        handler_world(f, &w);
        running(f, r.facing);
        f.run(HANDLER);
        EXPECT_EQ(f.get16(CH + obj::ANGLE), r.angle);
        EXPECT_EQ(f.get16(CH + obj::FRAME_X), r.x_off);
        EXPECT_EQ(f.get16(CH + obj::FLIP), r.flip);
        EXPECT_EQ(f.get16(CH + obj::PATTERN), 0x91u);
        EXPECT_EQ(f.get16(CH + obj::DRAW_WORD), 0x1850u);
        const call_rec *place = first(f, vs::F_0606E3B4);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->r[4], CH + 16);
        EXPECT_EQ(place->r[5], CH + 120);
        EXPECT_EQ(place->r[6], CH + 76);
        EXPECT_TRUE(drawn(f));
    }
    struct scale {
        int16_t scale, sx, sy, want_x, want_y;
    } scales[] = {{0x100, 0x200, 0x100, 0x200, 0x100},
                  {0x180, 0x100, 0x80, 0x180, 0xC0},
                  {-0x100, 0x80, 0x100, -0x80, -0x100}};
    for (const scale &s : scales) {
        SCOPED_TRACE(s.scale);
        guest_fixture f(&vs_module);
        child_world w;
        handler_world(f, &w);
        running(f, 0);
        f.put16(CH + obj::SCALE, (uint16_t)s.scale);
        f.put16(CH + obj::STRETCH_X, (uint16_t)s.sx);
        f.put16(CH + obj::STRETCH_Y, (uint16_t)s.sy);
        f.run(HANDLER);
        EXPECT_EQ((int16_t)f.get16(CH + obj::SCALE_X), s.want_x);
        EXPECT_EQ((int16_t)f.get16(CH + obj::SCALE_Y), s.want_y);
    }
}

// The states: 0 waits while paused, else sets up and runs state 1 at once; the frame the animation
// ends draws nothing and moves to 3; 3 draws pattern 0 once and frees the run by a jump; 2 moves to 3;
// other states nothing; paused in state 1 the animation stands still but the child is drawn.
TEST(VsDisplayChild, States) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t pause;
        int end_after;
        uint16_t next;
        bool advanced, drawn, freed;
    } rows[] = {
        {"0 paused: waits", 0, 1, -1, 0, false, false, false},
        {"0: set up and drawn", 0, 0, -1, 1, true, true, false},
        {"1: drawn", 1, 0, -1, 1, true, true, false},
        {"1 paused: drawn, not advanced", 1, 1, 0, 1, false, true, false},
        {"1: the end, nothing drawn", 1, 0, 0, 3, true, false, false},
        {"2: on to 3", 2, 0, -1, 3, false, false, false},
        {"3: pattern 0, then freed", 3, 0, -1, 3, false, false, true},
        {"4: nothing", 4, 0, -1, 4, false, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        child_world w;
        w.end_after = r.end_after;
        handler_world(f, &w);
        running(f, 1);
        f.put16(CH + obj::STATE, r.state);
        if (r.state == 0) {  // what the set-up clears or sets shows over other values
            f.put8(CH + obj::ANIM_END, 1);
            f.put8(CH + obj::FRAME, 4);
            f.put8(CH + obj::LAST_FRAME, 1);
            f.put8(CH + obj::NUDGE_X, 3);
            f.put8(CH + obj::NUDGE_Y, 3);
            f.put16(CH + obj::STRETCH_X, 0x50);
            f.put16(CH + obj::STRETCH_Y, 0x50);
            f.put32(CH + obj::FLOOR, 9);
        }
        f.put16(CH + obj::PATTERN, 7);
        f.put8(k0::STORY_PAUSE, r.pause);
        f.run(HANDLER);
        EXPECT_EQ(f.get16(CH + obj::STATE), r.next);
        EXPECT_EQ(count(f, vs::F_0606E766), r.advanced ? 1 : 0);
        EXPECT_EQ(drawn(f), r.drawn);
        if (r.freed) {
            ASSERT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.calls[0].addr, k0::F_0600F0A8);
            EXPECT_EQ(f.calls[0].r[4], CH + 16);
            EXPECT_EQ(f.calls[1].addr, k0::F_060093FA);
            EXPECT_EQ(f.calls[1].r[4], CH);
            EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.get16(CH + obj::PATTERN), 0u);
        }
        if (r.state == 0 && !r.pause) {
            EXPECT_EQ(f.get16(CH + obj::DRAW_JOB), 1u);
            EXPECT_EQ(f.get32(CH + obj::PATTERN_TABLE), 0x06111110u);
            EXPECT_EQ(f.get32(CH + obj::ANIM), 0x06222220u);
            EXPECT_EQ(f.get32(CH + obj::BOXES), 0x06333330u);
            EXPECT_EQ(f.get16(CH + obj::FRAME_TIMER), 0xFFFFu);
            EXPECT_EQ(f.get8(CH + obj::FRAME_LEN), 8u);
            EXPECT_EQ(f.get16(CH + obj::STRETCH_X), 256u);
            EXPECT_EQ(f.get16(CH + obj::STRETCH_Y), 256u);
            EXPECT_EQ(f.get32(CH + obj::FLOOR), 0u);
            for (uint32_t b : {obj::FRAME, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
                EXPECT_EQ(f.get8(CH + b), 0u);
            EXPECT_EQ(f.get16(CH + obj::PATTERN), 0x91u);  // the frame's pattern, this very frame
            const call_rec *init = first(f, k0::F_06005C04);
            ASSERT_NE(init, nullptr);
            EXPECT_EQ(init->r[4], CH + 16);
        }
    }
}

// End to end: the refill on frame 0 at tick 0 asks for the display child through the spawn request;
// the child is made by the spawner, then, frame by frame, placed and drawn, ends without a draw, draws
// pattern 0 once and frees itself.
TEST(VsDisplayChild, FromTheRefillToTheFree) {
    guest_fixture f(&vs_module);
    child_world w;
    w.end_after = 1;
    handler_world(f, &w);
    f.stub(vs::F_0606BAF8);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, CH);
    f.put32(A + act::X, 100 << 16);
    f.put32(A + act::HEIGHT, 0xFFCE0000u);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::COLOUR, 0x20);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::GAUGE_MAX, 0x300);
    f.c.r[4] = A;
    f.run(0x060A1DA4);
    EXPECT_EQ(f.c.r[0], CH);
    EXPECT_EQ(f.get16(CH + obj::STATE), 0u);
    EXPECT_EQ(f.get8(CH + obj::ANIMATION), 255u);
    EXPECT_EQ(f.get16(CH + obj::COLOUR), 0x1830u);
    EXPECT_EQ(f.get16(CH + obj::DEPTH_BIAS), 39u);
    EXPECT_EQ(f.get16(CH + obj::STRETCH_X), 0x100u);
    EXPECT_EQ(f.get8(CH + obj::KIND), 0u);
    const bool drawn_by_frame[3] = {true, false, false};
    const uint16_t state_by_frame[3] = {1, 3, 3};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        f.calls.clear();
        f.c.r[4] = CH;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(HANDLER);
        EXPECT_EQ(drawn(f), drawn_by_frame[n]);
        EXPECT_EQ(f.get16(CH + obj::STATE), state_by_frame[n]);
        if (n == 0) {
            EXPECT_EQ(f.get16(CH + obj::ANGLE), 1024u);  // angle 0 mirrored by the facing
        }
        if (n == 2) {
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(f.calls.back().addr, k0::F_060093FA);
            EXPECT_EQ(count(f, k0::F_0600F0A8), 1);
        }
    }
}

}  // namespace
