// ST013.BIN's first character kind: its set-up, starters and motion modes 26 to 29.
#include "char_rig.h"
#include "guest/st013/st013.h"

namespace {

using namespace st013_char;
constexpr uint32_t KEEP = 0xEEEEEEEEu;

TEST(St013Char, SetUpChangesOnlyBlockAndScale) {
    rig k;
    k.run(0x0609AA4C);
    EXPECT_EQ(gt_hex(k.f.get32(A + 208)), "0609370C");
    EXPECT_EQ(k.f.get16(A + 164), 0x0100u);
    k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

TEST(St013Char, Starters) {
    struct {
        uint32_t entry;
        bool carry, faces;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, carried;  // KEEP: not written (the clears are stubbed)
        bool on_floor;
    } rows[] = {
        {0x0609AA5A, false, false, 23, 19, 0x60000, KEEP, KEEP, KEEP, 0, false},
        {0x0609AA8C, false, false, 24, 21, 0xFFFA0000, 0xFFFB8000, KEEP, 0x6000, KEEP, false},
        {0x0609AAC6, true, true, 161, 21, 0x30000, 0xFFFE0000, KEEP, 0x1400, KEEP, false},
        {0x0609AB0E, false, false, 184, 2, KEEP, KEEP, KEEP, KEEP, 0, true},
        {0x0609AB42, true, true, 216, 26, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, KEEP, false},
        {0x0609ABD4, true, true, 217, 26, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false},
        {0x0609AC1E, false, false, 218, 27, 0xC0000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {0x0609AC52, false, false, 219, 27, 0xC0000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {0x0609AC86, false, false, 222, 28, 0x30000, KEEP, KEEP, KEEP, KEEP, false},
        {0x0609ACB4, false, false, 222, 28, 0x60000, KEEP, KEEP, KEEP, KEEP, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.stub_all({game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        k.f.put32(A + 120, 0x00500000);
        k.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (r.faces) {
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the facing by a tail jump";
        }
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), r.on_floor ? "00500000" : "EEEEEEEE");
        EXPECT_EQ(k.f.get8(A + 278), r.entry == 0x0609AAC6 ? 0u : 0xEEu);
        EXPECT_EQ(gt_hex(k.f.get32(A + 120)), "00500000");
    }
}

TEST(St013Char, ChargedShotStarterPaysOrChangesNothing) {
    for (uint32_t refused : {1u, 0x101u, 0u}) {
        SCOPED_TRACE(refused);
        rig k;
        k.stub_all({game::F_0606C5F0, game::F_0606C612});
        k.f.stub_ret(game::F_0606D428, refused);
        k.run(0x0609AD18);
        const bool starts = (refused & 0xFF) == 0;
        ASSERT_GE(k.f.calls.size(), 1u);
        EXPECT_EQ(k.f.calls[0].r[5], 64u);
        EXPECT_EQ(k.f.calls.size(), starts ? 3u : 1u);
        EXPECT_EQ(k.f.get8(A + 86), starts ? 221u : 0xEEu);
        EXPECT_EQ(k.f.get8(A + 263), starts ? 29u : 0xEEu);
        EXPECT_EQ(gt_hex(k.f.get32(A + 156)), starts ? "00000040" : "EEEEEEEE");
        EXPECT_EQ(k.f.get8(A + 272), starts ? 0u : 0xEEu);
    }
}

// Mode 26: one tick from the given state; X 0x1000000, height 0x400000, floor 0x500000.
TEST(St013Char, LeapTicks) {
    struct {
        const char *name;
        uint8_t landed, frame, len;
        int8_t end;
        uint32_t vx, vh, ax, ah;
        uint8_t facing;
        uint32_t x, h, vx_after, vh_after, ah_after;
        bool lands;
        uint32_t tail;  // 0: returns
    } rows[] = {
        {"frame 1 holds", 0, 1, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x1000000, 0x400000,
         0x40000, 0xFFFB0000, 0x4000, false, 0},
        {"rising: X slows and moves", 0, 2, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x103C000,
         0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising, facing 1", 0, 2, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 1, 0x0FC4000, 0x3B4000,
         0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising with speed 0: 0, no move", 0, 3, 8, 0, 0, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x1000000,
         0x3B4000, 0, 0xFFFB4000, 0x4000, false, 0},
        {"a negative speed becomes 0", 0, 3, 8, 0, 0xFFFF0000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x1000000,
         0x3B4000, 0, 0xFFFB4000, 0x4000, false, 0},
        {"falling: gravity 0.1875, X stays", 0, 3, 8, 0, 0x40000, 0, 0xFFFFC000, 0x4000, 0, 0x1000000,
         0x403000, 0x40000, 0x3000, 0x3000, false, 0},
        {"below the floor, frame not held: no landing", 0, 3, 8, 0, 0x40000, 0x100000, 0, 0x4000, 0,
         0x1000000, 0x503000, 0x40000, 0x103000, 0x3000, false, 0},
        {"at the floor on a held frame: landing, no end test", 0, 3, 255, 1, 0x40000, 0x100000, 0, 0x4000, 0,
         0x1000000, 0x500000, 0x40000, 0x103000, 0x3000, true, game::F_0607862C},
        {"landed: only the end test", 1, 5, 255, 1, 0x40000, 0x100000, 0, 0x4000, 0, 0x1000000, 0x400000,
         0x40000, 0x100000, 0x4000, false, game::F_0606AA00},
        {"end byte 2 does not end", 1, 5, 255, 2, 0x40000, 0x100000, 0, 0x4000, 0, 0x1000000, 0x400000,
         0x40000, 0x100000, 0x4000, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.stub_all({game::F_0607862C, game::F_0606AA00});
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        k.f.put8(A + 282, r.landed);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 92, r.len);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put16(A + 84, 7);
        k.f.put32(A + 120, 0x500000);
        k.f.put32(A + 124, 0x1000000);
        k.f.put32(A + 128, 0x400000);
        k.f.put32(A + 132, 0x20000);
        k.f.put32(A + 136, r.vx);
        k.f.put32(A + 140, r.vh);
        k.f.put32(A + 148, r.ax);
        k.f.put32(A + 152, r.ah);
        k.f.put16(A + 164, 0x0120);
        k.f.put16(A + 174, 0x0033);
        k.f.put8(A + 187, r.facing);
        k.run(0x0609AD54);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), gt_hex(r.h));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.ah_after));
        EXPECT_EQ(k.called(), r.tail ? std::vector<uint32_t>{r.tail} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + 87), r.frame + (r.lands ? 1u : 0u));
        EXPECT_EQ(k.f.get8(A + 282), r.landed + (r.lands ? 1u : 0u));
        EXPECT_EQ(k.f.get16(A + 84), r.lands ? 0u : 7u);
        if (r.lands) {
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(q));
            EXPECT_EQ(gt_hex(k.f.get32(q + 4)), "01000000");
            EXPECT_EQ(gt_hex(k.f.get32(q + 8)), "00500000");
            EXPECT_EQ(gt_hex(k.f.get32(q + 12)), "00020000");
            EXPECT_EQ(k.f.get16(q + 42), 0x0120u);
            EXPECT_EQ(k.f.get16(q + 46), 0x0033u);
            EXPECT_EQ(k.f.get8(q + 55), 0u);
            EXPECT_EQ(k.f.get32(q + 0), 0x77777777u) << "other fields kept";
        }
    }
}

TEST(St013Char, DashTicks) {
    struct {
        const char *name;
        uint8_t frame, facing;
        int8_t end;
        uint32_t v, x_after, v_after;
        bool ends;
    } rows[] = {
        {"wind-up: no move, ends", 2, 0, 1, 0xC0000, 0x1000000, 0xC0000, true},
        {"full speed", 3, 0, 0, 0xC0000, 0x10C0000, 0xC0000, false},
        {"frame 10, facing 1", 10, 1, 0, 0xC0000, 0x0F40000, 0xC0000, false},
        {"frame 11 moves by the old speed, then slows", 11, 0, 0, 0xC0000, 0x10C0000, 0xBC000, false},
        {"exactly 0 stays 0", 12, 0, 0, 0x4000, 0x1004000, 0, false},
        {"would go negative: 0", 12, 0, 0, 0x2000, 0x1002000, 0, false},
        {"speed 0: stands", 14, 0, -1, 0, 0x1000000, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.stub(game::F_0606AA36);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put32(A + 124, 0x1000000);
        k.f.put32(A + 136, r.v);
        k.f.put32(A + 148, 0xFFFFC000);
        k.run(0x0609AE6C);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.v_after));
        EXPECT_EQ(k.called(), r.ends ? std::vector<uint32_t>{game::F_0606AA36} : std::vector<uint32_t>{});
    }
}

// Mode 28: the object's fields on the first ticks of frames 4 and 6; the allocator gives O.
TEST(St013Char, DoubleThrow) {
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        bool alloc;
        int8_t end;
        uint32_t x, f176;  // 0: no throw
    } rows[] = {
        {"frame 4, facing 0", 4, 0, 0, true, 0, 0x1300000, 0x80},
        {"frame 4, facing 1", 4, 1, 0, true, 0, 0x0D00000, 0x80},
        {"frame 6", 6, 0, 0, true, 1, 0x1400000, 0x380},
        {"frame 4, not its first tick", 4, 0, 1, true, 0, 0, 0},
        {"no free records: no sound, still the end", 6, 0, 0, false, 1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, r.alloc ? O : 0);
        k.stub_all({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                    game::F_0606F434, k0::F_060082B4, game::F_0606AA00});
        k.f.put8(A + 87, r.frame);
        k.f.put16(A + 84, r.timer);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put8(A + 187, r.facing);
        k.f.put32(A + 124, 0x1000000);
        k.f.put32(A + 128, 0x500000);
        k.f.put32(A + 132, 0x30000);
        k.f.put32(A + 136, 0x60000);
        k.f.put16(A + 164, 0x100);
        k.f.put16(A + 174, 0x21);
        k.f.put8(A + 259, 3);
        k.f.put8(A + 261, 4);
        k.run(0x0609AED0);
        std::vector<uint32_t> want;
        if (r.timer == 0) want = {k0::F_060094F4, k0::F_06009478};
        if (r.x) {
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                     game::F_0606CDB8, game::F_0606F434, k0::F_060082B4});
        }
        if (r.end == 1) want.push_back(game::F_0606AA00);
        EXPECT_EQ(k.called(), want);
        if (r.timer == 0) {
            EXPECT_EQ(k.f.calls[1].r[4], 176u);
            EXPECT_EQ(k.f.calls[1].r[5], 528u);
            EXPECT_EQ(k.f.calls[1].r[6], 3u);
            EXPECT_EQ(gt_hex(k.f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        }
        if (!r.x) {
            EXPECT_EQ(k.f.get32(O + 124), 0x55555555u);
            continue;
        }
        EXPECT_EQ(gt_hex(k.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[7].r[5]), gt_hex(O));
        EXPECT_EQ(k.f.calls[8].r[4], 34u);
        EXPECT_EQ(gt_hex(k.f.calls[6].r[4]), gt_hex(O + 196));
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(k.f.get8(O + 86), 10u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00180000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00030000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 136)), "00060000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get16(O + 160), 0x1880u);
        EXPECT_EQ(k.f.get16(O + 164), 0x180u);
        EXPECT_EQ(k.f.get16(O + 174), 0x21u);
        EXPECT_EQ(k.f.get16(O + 176), r.f176);
        EXPECT_EQ(k.f.get16(O + 182), 0x40u);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 187), r.facing);
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
        EXPECT_EQ(k.f.get8(O + 263), 35u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), "01000000") << "the thrower stays";
    }
}

}  // namespace
