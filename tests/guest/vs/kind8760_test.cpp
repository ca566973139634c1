// VS.BIN's fighter type 8760: mode 17 (the end, the bolts and the spark with their draws, the child
// left behind), mode 26 (the volley by frame), mode 27 (the move, the children, the landing), the sprite
// child's spawner and its handler (the states, the set-up, the freeze, the mirror, the screen window).
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kind8460_8760_rig.h"

namespace {

const uint32_t M17 = vs::F_060BCA44, M26 = vs::F_060BCD60, M27 = vs::F_060BD2EE;
const uint32_t SPAWN = vs::F_060BE588, SPRITE = vs::F_060BE3A8;

// Mode 17 with the animation's end: the block's state becomes 2 and nothing else happens, even on the
// child's tick.
TEST(VsKind8760, BreakUpEnds) {
    for (uint8_t frame : {0, 1}) {
        SCOPED_TRACE(int(frame));
        kind8460_charge_rig g;
        g.at(frame, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put16(A + tsk::STATE, 1);
        g.f.run(M17);
        EXPECT_EQ(g.f.get16(A + tsk::STATE), 2u);
        EXPECT_TRUE(g.f.calls.empty());
        g.f.expect_ram_only({{A + tsk::STATE, A + tsk::STATE + 2}});
    }
}

// Mode 17 on every tick of frame 0: the bolts' line 32.0 above to 32.0 below (by the height scale); two
// bolts at 1 in 16 (colour 81 + random % 6) and a spark at 1 in 8 with sound 30: 3 draws when no test
// passes, 8 when all do.
TEST(VsKind8760, BreakUpBoltsAndSpark) {
    struct row {
        const char *name;
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> colours;
        bool spark;
        int16_t s;
        uint32_t v, b52;
    };
    const row rows[] = {
        {"nothing", {1, 0x21, 0x0F}, {}, false, 0, 0, 0},
        {"first bolt", {0x30, 11, 0x11, 7}, {86}, false, 0, 0, 0},
        {"second bolt", {0x0F, 0xF0, 6, 0x09}, {81}, false, 0, 0, 0},
        {"spark only", {3, 5, 8, 0x3F, 24 + 23, 1}, {}, true, 31, 23, 9},
        {"everything", {0, 1, 0x10, 2, 0xF8, 0x40, 24, 2}, {82, 83}, true, -32, 0, 4},
    };
    for (uint8_t facing : {0, 1})
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(r.name) + " facing " + std::to_string(facing));
            kind8460_charge_rig g;
            g.watch({vs::F_060791C2});
            std::vector<uint32_t> colours;
            g.f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], L);
                const line_copy l = copy_line(g.f);
                EXPECT_EQ(l.x0, X0);
                EXPECT_EQ(gt_hex(l.y0), gt_hex(Y0 - (0x90u << 13)));
                EXPECT_EQ(l.z0, Z0);
                EXPECT_EQ(l.x1, X0);
                EXPECT_EQ(gt_hex(l.y1), gt_hex(Y0 + (0x90u << 13)));
                EXPECT_EQ(l.z1, Z0);
                EXPECT_EQ(l.jag, 4u);
                colours.push_back(l.colour);
            });
            g.f.stub(k0::F_06012336, [&, k = size_t(0)](sh2_ctx &c) mutable {
                ASSERT_LT(k, r.randoms.size());
                c.r[0] = r.randoms[k++];
            });
            g.at(0, 5);
            g.f.put8(A + act::FACING, facing);
            g.f.put16(A + act::SCALE, 0x180);
            g.f.put16(A + act::SCALE_X, 0xA0);
            g.f.put16(A + act::SCALE_Y, 0x90);
            g.f.run(M17);
            EXPECT_EQ(count(g.f, k0::F_06012336), (int)r.randoms.size());
            EXPECT_EQ(colours, r.colours);
            EXPECT_EQ(count(g.f, k0::F_060082B4), r.spark ? 1 : 0);
            ASSERT_EQ(g.seen.size(), r.spark ? 1u : 0u);
            if (r.spark) {
                EXPECT_EQ(g.calls_to(k0::F_060082B4)[0].r[4], 30u);
                const request_copy &p = g.seen[0];
                const uint32_t d = 2u * facing - 1u;
                EXPECT_EQ(gt_hex(p.x), gt_hex(X0 - ((0xA0u * ((uint32_t)r.s * d)) << 8)));
                EXPECT_EQ(gt_hex(p.y), gt_hex(Y0 - ((0x90u * r.v) << 8)));
                EXPECT_EQ(p.z, Z0);
                EXPECT_EQ(p.w42, 0x180u);
                EXPECT_EQ(p.b52, r.b52);
                EXPECT_EQ(p.b54, 0u);
                EXPECT_EQ(p.w50, 0x1850u);
                EXPECT_EQ(p.b55, facing);
                EXPECT_EQ(p.w46, 41u);
                EXPECT_EQ(gt_hex(g.pr_of(vs::F_060791C2)), gt_hex(0x060BCB94u));
            }
            EXPECT_EQ(count(g.f, k0::F_06009478), 0);
        }
}

// Mode 17 on the first tick of frame 1: the child left at the fighter (320 bytes under 0607C6E2) with
// its fields, then sound 24 by a jump; no room: nothing more; frame 1 tick 1 does nothing.
TEST(VsKind8760, BreakUpChild) {
    kind8460_charge_rig g;
    g.at(1, 0);
    g.f.put8(A + act::FACING, 1);
    g.f.put8(A + act::BIT, 5);
    g.f.put8(A + act::SAVED_SIDE, 6);
    g.f.put16(A + act::SCALE, 0x180);
    const uint32_t o = g.obj(0);
    g.f.fill(o, o + 0x140, 0xEE);
    g.f.run(M17);
    const auto alloc = g.calls_to(k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    EXPECT_EQ(alloc[0].r[7], vs::F_0607C6E2);
    EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
    const uint32_t blocks[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                               vs::F_0606DEB0};
    const uint32_t at[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.calls_to(blocks[i])[0].r[4], o + at[i]) << i;
    EXPECT_EQ(g.f.get8(o + act::KIND), 1u);
    EXPECT_EQ(g.f.get8(o + act::ACTION), 12u);
    EXPECT_EQ(g.f.get8(o + act::MOTION), 44u);
    EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1840u);
    EXPECT_EQ(g.f.get32(o + act::X), X0);
    EXPECT_EQ(g.f.get32(o + act::HEIGHT), Y0);
    EXPECT_EQ(g.f.get32(o + act::DEPTH), Z0);
    for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
        EXPECT_EQ(g.f.get32(o + off), 0u);
    EXPECT_EQ(g.f.get32(o + act::MOTION_WORD), 24u);
    EXPECT_EQ(g.f.get16(o + 182), 64u);
    EXPECT_EQ(g.f.get8(o + act::FACING), 1u);
    EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 41u);
    EXPECT_EQ(g.f.get16(o + act::SCALE), 0x180u);
    EXPECT_EQ(g.f.get8(o + act::BIT), 5u);
    EXPECT_EQ(g.f.get8(o + act::SAVED_SIDE), 254u);
    EXPECT_EQ(g.f.get32(o + 8), A);
    EXPECT_EQ(g.calls_to(vs::F_0607052C)[0].r[5], o);
    EXPECT_EQ(gt_hex(g.pr_of(vs::F_0607052C)), gt_hex(0x060BCC6Au));
    const call_rec &last = g.f.calls.back();
    EXPECT_EQ(last.addr, k0::F_060082B4);
    EXPECT_EQ(last.r[4], 24u);
    EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
    EXPECT_EQ(last.r[15], GT_STACK_TOP);
    // A negative scale: the long +156 toward zero.
    kind8460_charge_rig s;
    s.at(1, 0);
    s.f.put16(A + act::SCALE, (uint16_t)-0x11);
    s.f.run(M17);
    EXPECT_EQ(s.f.get32(s.obj(0) + act::MOTION_WORD), (uint32_t)-1);
    kind8460_charge_rig n(0);
    n.at(1, 0);
    n.f.run(M17);
    EXPECT_EQ(count(n.f, vs::F_0606DDF4), 0);
    EXPECT_EQ(count(n.f, k0::F_060082B4), 0);
    kind8460_charge_rig t;
    t.at(1, 1);
    t.f.run(M17);
    EXPECT_TRUE(t.f.calls.empty());
}

// Mode 26: the shared part of the request on every call; on the first tick of frames 1 to 8 its
// children (x - p x kx, y - h x ky, angle) by frame, the last of frames 7 and 8 by a jump; none on frame
// 0, 9, or a later tick; the animation's end stands.
TEST(VsKind8760, Volley) {
    struct child {
        uint32_t kx, ky, angle;
    };
    struct row {
        uint8_t frame;
        int16_t timer;
        std::vector<child> children;
    };
    const row rows[] = {
        {0, 0, {}},
        {1, 0, {{0, 5120, 384}, {10240, 5120, 384}, {5120, 0, 0}, {16384, 0, 0}}},
        {1, 1, {}},
        {2, 0, {{0, 5120, 384}, {10240, 5120, 384}, {8192, 0, 0}, {20480, 0, 0}}},
        {3, 0, {{4096, 6144, 320}, {14336, 6144, 320}, {18432, 0, 0}, {28672, 0, 0}}},
        {4, 0, {{4096, 6144, 320}, {14336, 6144, 320}, {24576, 0, 0}, {36864, 0, 0}}},
        {5, 0, {{5120, 11264, 256}, {15360, 11264, 256}}},
        {6, 0, {{5120, 11264, 256}, {15360, 11264, 256}}},
        {7, 0, {{5120, 15360, 192}, {15360, 15360, 192}}},
        {8, 0, {{5120, 15360, 192}, {15360, 15360, 192}}},
        {9, 0, {}},
    };
    for (uint8_t facing : {0, 1})
        for (const row &r : rows) {
            SCOPED_TRACE("frame " + std::to_string(r.frame) + " timer " + std::to_string(r.timer) +
                         " facing " + std::to_string(facing));
            kind8460_charge_rig g;
            g.watch({SPAWN});
            g.at(r.frame, r.timer);
            g.f.put8(A + act::FACING, facing);
            g.f.put16(A + act::SCALE, 0x180);
            g.f.put16(A + act::SCALE_X, 0xA0);
            g.f.put16(A + act::SCALE_Y, 0x90);
            g.f.put16(A + act::BASE_COLOUR, 0x0123);
            g.f.fill(Q + 16, Q + 40, 0x55);
            g.f.run(M26);
            EXPECT_EQ(g.f.get32(Q + 12), Z0);
            for (uint32_t off = 16; off < 40; off += 4) EXPECT_EQ(g.f.get32(Q + off), 0u) << off;
            EXPECT_EQ(g.f.get16(Q + 42), 0x180u);
            EXPECT_EQ(g.f.get8(Q + 52), 255u);
            EXPECT_EQ(g.f.get16(Q + 50), 0x1923u);
            EXPECT_EQ(g.f.get8(Q + 55), facing);
            EXPECT_EQ(g.f.get16(Q + 46), 40u);
            ASSERT_EQ(g.seen.size(), r.children.size());
            const uint32_t p = (2u * facing - 1u) * 0xA0u;
            for (size_t i = 0; i < r.children.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(gt_hex(g.seen[i].x), gt_hex(X0 - p * r.children[i].kx));
                EXPECT_EQ(gt_hex(g.seen[i].y), gt_hex(Y0 - 0x90u * r.children[i].ky));
                EXPECT_EQ(g.seen[i].w44, r.children[i].angle);
            }
            const auto spawns = g.calls_to(SPAWN);
            if (r.frame >= 7 && !spawns.empty()) {
                EXPECT_EQ(spawns.back().pr, SH2_SENTINEL_PR);
                EXPECT_EQ(spawns.back().r[15], GT_STACK_TOP);
                EXPECT_EQ(gt_hex(spawns.front().pr), gt_hex(0x060BD24Au));
            } else if (!spawns.empty()) {
                EXPECT_NE(spawns.back().pr, SH2_SENTINEL_PR);
            }
        }
    kind8460_charge_rig e;
    e.at(1, 0);
    e.f.put8(A + act::ANIM_END, 1);
    e.f.run(M26);
    expect_end(e, STAND);
}

// Mode 27: x along the facing by the x speed, the y speed grown by gravity before it moves y; the
// request's shared part; one child 32.0 ahead and up on the first tick of frames 1 to 4; the landing by
// a jump once y reaches the floor (tested after the move).
TEST(VsKind8760, AirAttack) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int16_t timer;
        uint32_t y;
        bool child, lands;
    };
    const row rows[] = {
        {"frame 0", 0, 0, 0, 0x300000, false, false},
        {"frame 1", 1, 0, 0, 0x300000, true, false},
        {"frame 4 facing 1", 4, 1, 0, 0x300000, true, false},
        {"frame 4 tick 1", 4, 0, 1, 0x300000, false, false},
        {"frame 5", 5, 0, 0, 0x300000, false, false},
        {"lands after the move", 2, 1, 3, FLOOR0 - 0x30000, false, true},
        {"one short of the floor", 2, 1, 3, FLOOR0 - 0x30001, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind8460_charge_rig g;
        g.watch({SPAWN});
        g.f.stub(vs::F_0606BDB8);
        g.at(r.frame, r.timer);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::VX, 0x28000);
        g.f.put32(A + act::VHEIGHT, 0x20000);
        g.f.put32(A + act::AHEIGHT, 0x10000);
        g.f.put16(A + act::COLOUR, 0x0042);
        g.f.put16(A + act::SCALE_X, 0xA0);
        g.f.put16(A + act::SCALE_Y, 0x90);
        g.f.run(M27);
        const uint32_t x = r.facing ? X0 - 0x28000 : X0 + 0x28000, y = r.y + 0x30000;
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(x));
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0x30000u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(y));
        EXPECT_EQ(g.f.get16(Q + 50), 0x1842u);
        EXPECT_EQ(g.f.get8(Q + 52), 255u);
        ASSERT_EQ(g.seen.size(), r.child ? 1u : 0u);
        if (r.child) {
            EXPECT_EQ(gt_hex(g.seen[0].x), gt_hex(x - (((2u * r.facing - 1u) * 0xA0u) << 13)));
            EXPECT_EQ(gt_hex(g.seen[0].y), gt_hex(y - (0x90u << 13)));
            EXPECT_EQ(g.seen[0].w44, 320u);
            EXPECT_EQ(g.seen[0].l16 | g.seen[0].l36, 0u);
            EXPECT_EQ(gt_hex(g.pr_of(SPAWN)), gt_hex(0x060BD39Cu));
        }
        EXPECT_EQ(count(g.f, vs::F_0606BDB8), r.lands ? 1 : 0);
        if (r.lands) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls.back().r[4], A);
        }
    }
}

// The spawner: a 212-byte child under the sprite handler in records 176 to 527, four set-up calls (no
// state block), the request's fields copied; R0 = the child, or 0 with nothing set up.
TEST(VsKind8760, SpriteSpawner) {
    kind8460_charge_rig g;
    for (uint32_t i = 0; i < 56; ++i) g.f.put8(Q + i, 0x10 + i);
    const uint32_t o = g.obj(0);
    g.f.fill(o, o + 212, 0);
    g.f.c.r[4] = Q;
    g.f.run(SPAWN);
    EXPECT_EQ(g.f.c.r[0], o);
    const auto alloc = g.calls_to(k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    EXPECT_EQ(alloc[0].r[7], SPRITE);
    EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 212u);
    EXPECT_EQ(count(g.f, vs::F_0606DEB0), 0);
    const uint32_t blocks[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54};
    const uint32_t at[] = {0, 76, 100, 120};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.calls_to(blocks[i])[0].r[4], o + at[i]) << i;
    EXPECT_EQ(g.f.get16(o + act::COLOUR), g.f.get16(Q + 50));
    EXPECT_EQ(g.f.get32(o + act::X), g.f.get32(Q + 4));
    EXPECT_EQ(g.f.get32(o + act::HEIGHT), g.f.get32(Q + 8));
    EXPECT_EQ(g.f.get32(o + act::DEPTH), g.f.get32(Q + 12));
    EXPECT_EQ(g.f.get16(o + act::SCALE), g.f.get16(Q + 42));
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(g.f.get32(o + act::VX + 4 * i), g.f.get32(Q + 16 + 4 * i)) << i;
    EXPECT_EQ(g.f.get8(o + act::ACTION), g.f.get8(Q + 52));
    EXPECT_EQ(g.f.get8(o + 196), g.f.get8(Q + 54));
    EXPECT_EQ(g.f.get8(o + act::FACING), g.f.get8(Q + 55));
    EXPECT_EQ(g.f.get16(o + 176), g.f.get16(Q + 44));
    EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), g.f.get16(Q + 46));
    EXPECT_EQ(g.f.get32(o + 8), g.f.get32(Q + 0));
    kind8460_charge_rig n(0);
    n.f.c.r[4] = Q;
    n.f.run(SPAWN);
    EXPECT_EQ(n.f.c.r[0], 0u);
    EXPECT_EQ(count(n.f, vs::F_0606DDF4), 0);
}

// The sprite child's handler.
struct sprite_rig : kind8460_charge_rig {
    static constexpr uint32_t O = 0x060C2000u;
    explicit sprite_rig(uint16_t state) {
        for (uint32_t a :
             {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E3B4})
            f.stub(a);
        f.fill(O, O + 212, 0);
        f.put16(O + tsk::STATE, state);
        f.put16(O + act::SCALE, 0x180);
        f.put16(O + act::STRETCH_X, 0x100);
        f.put16(O + act::STRETCH_Y, 0x80);
        f.put16(O + act::COLOUR, 0x1840);
        f.put16(O + 176, 0x60);
        const uint32_t set = vs::SPRITES_8760;
        f.put32(set, 0x06071111);
        f.put32(set + 4, 0x06072222);
        f.put32(set + 8, 0x06073333);
        f.c.r[4] = O;
    }
    // The screen place the placement routine reports.
    void placed_at(int16_t x, int16_t y) {
        f.stub(vs::F_0606E3B4, [this, x, y](sh2_ctx &) {
            f.put16(O + obj::SCREEN_X, (uint16_t)x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)y);
        });
    }
};

// States: 0 waits while frozen, else sets up and runs state 1 in the same call; 1 with the end of its
// animation becomes 3 undrawn; 2 becomes 3; 3 draws and frees by a jump; 4 does nothing.
TEST(VsKind8760, SpriteStates) {
    {
        sprite_rig g(0);
        g.f.put8(k0::STORY_PAUSE, 1);
        g.f.run(SPRITE);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(sprite_rig::O + tsk::STATE), 0u);
    }
    {
        sprite_rig g(0);
        const uint32_t o = sprite_rig::O;
        g.f.fill(o + 76, o + 212, 0x66);
        g.f.put16(o + tsk::STATE, 0);
        g.f.put16(o + act::SCALE, 0x180);
        g.f.put16(o + act::COLOUR, 0x1840);
        g.placed_at(100, 100);
        g.f.run(SPRITE);
        EXPECT_EQ(g.calls_to(k0::F_06005C04)[0].r[4], o + 16);
        EXPECT_EQ(g.f.get16(o + tsk::STATE), 1u);
        EXPECT_EQ(g.f.get16(o + obj::DRAW_JOB), 1u);
        EXPECT_EQ(g.f.get32(o + obj::PATTERN_TABLE), 0x06071111u);
        EXPECT_EQ(g.f.get32(o + obj::ANIM), 0x06072222u);
        EXPECT_EQ(g.f.get32(o + obj::BOXES), 0x06073333u);
        EXPECT_EQ(g.f.get16(o + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(g.f.get8(o + act::FRAME_LEN), 8u);
        for (uint32_t off : {act::FRAME, act::ANIM_END, act::LAST_FRAME, act::NUDGE_X, act::NUDGE_Y})
            EXPECT_EQ(g.f.get8(o + off), 0u) << off;
        EXPECT_EQ(g.f.get16(o + act::STRETCH_X), 256u);
        EXPECT_EQ(g.f.get16(o + act::STRETCH_Y), 256u);
        EXPECT_EQ(g.f.get32(o + act::FLOOR), 0u);
        // State 1 in the same call: the sizes, the advance, the load, the placement and the draw.
        EXPECT_EQ(g.f.get16(o + act::SCALE_X), 0x180u);
        EXPECT_EQ(addrs(g.f),
                  (std::vector<uint32_t>{k0::F_06005C04, k0::F_0601B6A0, k0::F_0601B6A0, vs::F_0606E766,
                                         vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8}));
    }
    {
        sprite_rig g(1);
        g.f.stub(vs::F_0606E766, [&](sh2_ctx &) { g.f.put8(sprite_rig::O + act::ANIM_END, 1); });
        g.f.run(SPRITE);
        EXPECT_EQ(g.f.get16(sprite_rig::O + tsk::STATE), 3u);
        EXPECT_EQ(count(g.f, k0::F_0600F0A8), 0);
        EXPECT_EQ(count(g.f, vs::F_0606E7D6), 0);
    }
    {
        sprite_rig g(2);
        g.f.run(SPRITE);
        EXPECT_EQ(g.f.get16(sprite_rig::O + tsk::STATE), 3u);
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        sprite_rig g(3);
        g.f.put16(sprite_rig::O + obj::PATTERN, 9);
        g.f.run(SPRITE);
        EXPECT_EQ(g.f.get16(sprite_rig::O + obj::PATTERN), 0u);
        ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(g.f.calls[0].r[4], sprite_rig::O + 16);
        EXPECT_EQ(g.f.calls[1].r[4], sprite_rig::O);
        EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.calls[1].r[15], GT_STACK_TOP);
    }
    {
        sprite_rig g(4);
        g.f.run(SPRITE);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(sprite_rig::O + tsk::STATE), 4u);
    }
}

// State 1: sizes (stretch x scale / 256), frozen: no advance but placed and drawn; facing bit 0
// mirrors the frame's x offset and the angle (1024 - angle); flip bits from facing ^ frame flip; the
// frame's pattern; the placement's blocks; the colour.
TEST(VsKind8760, SpriteRunning) {
    for (uint8_t facing : {0, 1, 2})
        for (uint8_t frozen : {0, 1}) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " frozen " + std::to_string(frozen));
            sprite_rig g(1);
            const uint32_t o = sprite_rig::O;
            g.f.put8(k0::STORY_PAUSE, frozen);
            g.f.put8(o + act::FACING, facing);
            g.f.put16(o + act::FRAME_X, 0x0030);
            g.f.put8(o + act::FRAME_FLIP, 1);
            g.f.put8(o + act::FRAME_BOX, 0xC5);
            g.f.put16(o + act::SCALE, (uint16_t)-0x181);
            g.placed_at(100, 100);
            g.f.run(SPRITE);
            EXPECT_EQ((int16_t)g.f.get16(o + act::SCALE_X), -0x181);
            EXPECT_EQ((int16_t)g.f.get16(o + act::SCALE_Y), -0xC0);  // -0xC0.8 toward zero
            EXPECT_EQ(count(g.f, vs::F_0606E766), frozen ? 0 : 1);
            EXPECT_EQ(g.f.get16(o + act::FRAME_X), (facing & 1) ? 0xFFD0u : 0x0030u);
            EXPECT_EQ(g.f.get16(o + obj::FLIP), (uint32_t)((facing ^ 1) & 0xFF) << 4);
            EXPECT_EQ(g.f.get16(o + obj::PATTERN), 0xC5u);
            const auto place = g.calls_to(vs::F_0606E3B4);
            ASSERT_EQ(place.size(), 1u);
            EXPECT_EQ(place[0].r[4], o + 16);
            EXPECT_EQ(place[0].r[5], o + 120);
            EXPECT_EQ(place[0].r[6], o + 76);
            EXPECT_EQ(g.f.get16(o + obj::DRAW_WORD), 0x1840u);
            EXPECT_EQ(g.f.get16(o + obj::ANGLE), facing ? 0x3A0u : 0x60u);
            EXPECT_EQ(count(g.f, k0::F_0600F0A8), 1);
        }
}

// The screen window: x strictly inside -64 - w .. 384 + w, y strictly inside -64 - w .. 480 (the lower
// y bound widened, the upper not).
TEST(VsKind8760, SpriteWindow) {
    struct row {
        int16_t x, y;
        int32_t wide;
        bool drawn;
    };
    const row rows[] = {
        {-63, -63, 0, true}, {-64, 0, 0, false},  {383, 479, 0, true},  {384, 0, 0, false},
        {0, -64, 0, false},  {0, 480, 0, false},  {-79, -79, 16, true}, {-80, 0, 16, false},
        {399, 0, 16, true},  {400, 0, 16, false}, {0, -80, 16, false},  {0, 480, 16, false},
        {0, 495, 16, false},
    };
    const int32_t wide_before = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y) + " wide " + std::to_string(r.wide));
        sprite_rig g(1);
        sh2_wide_x = r.wide;
        g.placed_at(r.x, r.y);
        g.f.run(SPRITE);
        const auto draws = g.calls_to(k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_EQ(draws[0].r[4], sprite_rig::O + 16);
            EXPECT_EQ(draws[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(draws[0].r[15], GT_STACK_TOP);
        }
    }
    sh2_wide_x = wide_before;
}

}  // namespace
