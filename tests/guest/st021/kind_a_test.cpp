// Stage kind A: its set-up row, action setters and motion modes 26 to 29.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;  // the actor, over a background of 0xEE
constexpr uint32_t O = 0x060C2000u;  // a child object
constexpr uint32_t KEEP = 0xEEEEEEEEu;

struct rig {
    guest_fixture f{&st021_module};
    rig() { f.fill(A, A + 440, 0xEE); }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    std::vector<call_rec> calls_to(uint32_t addr) const {
        std::vector<call_rec> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k);
        return v;
    }
};

TEST(St021KindA, SetUpAndSlideAreTheSharedRoutines) {
    rig k;
    k.run(0x0609C950);
    EXPECT_EQ(gt_hex(k.f.get32(A + act::PARAMS)), "0609370C");
    EXPECT_EQ(k.f.get16(A + act::SCALE), 0x0100u);
    k.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});

    rig s;
    s.f.stub(game::F_0606AA36);
    s.f.put8(A + act::FRAME, 11);
    s.f.put8(A + act::FACING, 1);
    s.f.put8(A + act::ANIM_END, 1);
    s.f.put32(A + act::X, 0x01000000);
    s.f.put32(A + act::VX, 0x000C0000);
    s.f.put32(A + act::AX, 0xFFFFC000);
    s.run(0x0609CD70);
    EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), "00F40000");
    EXPECT_EQ(gt_hex(s.f.get32(A + act::VX)), "000BC000");
    EXPECT_EQ(s.called(), std::vector<uint32_t>{game::F_0606AA36});
}

TEST(St021KindA, Setters) {
    struct {
        uint32_t entry;
        bool carry, faces;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, carried;
        bool on_floor;
    } rows[] = {
        {0x0609C95E, false, false, 23, 19, 0x60000, KEEP, KEEP, KEEP, 0, false},
        {0x0609C990, false, false, 24, 21, 0xFFFA0000, 0xFFFB8000, KEEP, 0x6000, KEEP, false},
        {0x0609C9CA, true, true, 161, 21, 0x30000, 0xFFFE0000, KEEP, 0x1400, KEEP, false},
        {0x0609CA12, false, false, 184, 2, KEEP, KEEP, KEEP, KEEP, 0, true},
        {0x0609CA46, true, true, 216, 26, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, KEEP, false},
        {0x0609CAD8, true, true, 217, 26, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false},
        {0x0609CB22, false, false, 218, 27, 0xC0000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {0x0609CB56, false, false, 219, 27, 0xC0000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {0x0609CB8A, false, false, 222, 28, 0x30000, KEEP, KEEP, KEEP, KEEP, false},
        {0x0609CBB8, false, false, 222, 28, 0x60000, KEEP, KEEP, KEEP, KEEP, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        // The clears are stubbed: fields the row does not write keep the background.
        k.stub_all({game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        k.f.put32(A + act::FLOOR, 0x00500000);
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
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), r.on_floor ? "00500000" : "EEEEEEEE");
        EXPECT_EQ(k.f.get8(A + act::AIR_JUMPS), r.entry == 0x0609C9CA ? 0u : 0xEEu);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), KEEP);
    }
}

TEST(St021KindA, ChargedSetterPaysOrChangesNothing) {
    for (uint32_t refused : {1u, 0x101u, 0u}) {
        SCOPED_TRACE(refused);
        rig k;
        k.stub_all({game::F_0606C5F0, game::F_0606C612});
        k.f.stub_ret(game::F_0606D428, refused);
        k.run(0x0609CC1C);
        const bool starts = (refused & 0xFF) == 0;
        ASSERT_GE(k.f.calls.size(), 1u);
        EXPECT_EQ(k.f.calls[0].addr, game::F_0606D428);
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(k.f.calls[0].r[5], 64u);
        EXPECT_EQ(k.f.calls.size(), starts ? 3u : 1u);
        if (!starts) {
            k.f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(k.f.get8(A + act::ACTION), 221u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 29u);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 64u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
    }
}

// Mode 26: one tick; X 0x1000000, height 0x400000, floor 0x500000.
TEST(St021KindA, JumpArcTicks) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t landed, frame, len, end;
        uint32_t vx, vh, ax, ah;
        uint8_t facing;
        uint32_t x, h, vx_after, vh_after, ah_after;
        bool lands;
        uint32_t tail;  // 0: returns
    } rows[] = {
        {"frame 1 holds", 0x0609CC58, 0, 1, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x1000000,
         0x400000, 0x40000, 0xFFFB0000, 0x4000, false, 0},
        {"frame 0 holds, only the end test", 0x0609CC58, 0, 0, 8, 1, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000,
         0, 0x1000000, 0x400000, 0x40000, 0xFFFB0000, 0x4000, false, game::F_0606AA00},
        {"rising: X slows and moves", 0x0609CC58, 0, 2, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0,
         0x103C000, 0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising, facing 1, frame 200", 0x0609CC58, 0, 200, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 1,
         0x0FC4000, 0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising with a speed below the slowing: backward", 0x0609CC58, 0, 2, 8, 0, 0x2000, 0xFFFB0000,
         0xFFFFC000, 0x4000, 0, 0x0FFE000, 0x3B4000, 0xFFFFE000, 0xFFFB4000, 0x4000, false, 0},
        {"rising with speed 0: 0, no move", 0x0609CC58, 0, 3, 8, 0, 0, 0xFFFB0000, 0xFFFFC000, 0x4000, 0,
         0x1000000, 0x3B4000, 0, 0xFFFB4000, 0x4000, false, 0},
        {"falling: gravity 0.1875, X stays", 0x0609CC58, 0, 3, 8, 0, 0x40000, 0, 0xFFFFC000, 0x3800, 0,
         0x1000000, 0x403000, 0x40000, 0x3000, 0x3000, false, 0},
        {"the descending half from its entry", 0x0609CCB0, 1, 0, 8, 0, 0x40000, 0x1000, 0, 0x4000, 0,
         0x1000000, 0x404000, 0x40000, 0x4000, 0x3000, false, 0},
        {"below the floor, frame not waiting: no landing", 0x0609CC58, 0, 3, 8, 0, 0x40000, 0x100000, 0,
         0x4000, 0, 0x1000000, 0x503000, 0x40000, 0x103000, 0x3000, false, 0},
        {"at the floor on a waiting frame: landing, no end test", 0x0609CC58, 0, 3, 255, 1, 0x40000, 0x100000,
         0, 0x4000, 0, 0x1000000, 0x500000, 0x40000, 0x103000, 0x3000, true, game::F_0607862C},
        {"landed: only the end test", 0x0609CC58, 1, 5, 255, 1, 0x40000, 0x100000, 0, 0x4000, 0, 0x1000000,
         0x400000, 0x40000, 0x100000, 0x4000, false, game::F_0606AA00},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.stub_all({game::F_0607862C, game::F_0606AA00});
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        k.f.put8(A + act::PHASE, r.landed);
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put8(A + act::FRAME_LEN, r.len);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put16(A + act::FRAME_TIMER, 7);
        k.f.put32(A + act::FLOOR, 0x500000);
        k.f.put32(A + act::X, 0x1000000);
        k.f.put32(A + act::HEIGHT, 0x400000);
        k.f.put32(A + act::DEPTH, 0x20000);
        k.f.put32(A + act::VX, r.vx);
        k.f.put32(A + act::VHEIGHT, r.vh);
        k.f.put32(A + act::AX, r.ax);
        k.f.put32(A + act::AHEIGHT, r.ah);
        k.f.put16(A + act::SCALE, 0x0120);
        k.f.put16(A + act::DEPTH_BIAS, 0x0033);
        k.f.put8(A + act::FACING, r.facing);
        k.f.c.r[2] = 0x3000;
        k.f.c.r[5] = 0;
        k.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), gt_hex(r.h));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah_after));
        EXPECT_EQ(k.called(), r.tail ? std::vector<uint32_t>{r.tail} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.frame + (r.lands ? 1u : 0u));
        EXPECT_EQ(k.f.get8(A + act::PHASE), r.landed + (r.lands ? 1u : 0u));
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.lands ? 0u : 7u);
        if (!r.lands) continue;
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

// The 320-byte children's common preparation: the allocation and the five block clears.
void expect_child_made(const rig &k, size_t at) {
    ASSERT_GE(k.f.calls.size(), at + 7);
    EXPECT_EQ(k.f.calls[at].addr, k0::F_060094F4);
    EXPECT_EQ(k.f.calls[at].r[4], 320u);
    const call_rec &alloc = k.f.calls[at + 1];
    EXPECT_EQ(alloc.addr, k0::F_06009478);
    EXPECT_EQ(alloc.r[4], 176u);
    EXPECT_EQ(alloc.r[5], 528u);
    EXPECT_EQ(alloc.r[6], 3u);
    EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
    const uint32_t clears[5][2] = {{game::F_0606CCFC, O},
                                   {game::F_0606CD04, O + 76},
                                   {game::F_0606CD3A, O + 100},
                                   {game::F_0606CD5C, O + 120},
                                   {game::F_0606CDB8, O + 196}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(k.f.calls[at + 2 + i].addr, clears[i][0]);
        EXPECT_EQ(gt_hex(k.f.calls[at + 2 + i].r[4]), gt_hex(clears[i][1]));
    }
}

TEST(St021KindA, ThrowsAtFramesFourAndSix) {
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        bool alloc;
        uint8_t end;
        uint32_t x, turn;  // x 0: no child
    } rows[] = {
        {"frame 4, facing 0", 4, 0, 0, true, 0, 0x1300000, 0x80},
        {"frame 4, facing 1", 4, 1, 0, true, 0, 0x0D00000, 0x80},
        {"frame 6, facing 0, then standing", 6, 0, 0, true, 1, 0x1400000, 0x380},
        {"frame 6, facing 1", 6, 1, 0, true, 0, 0x0C00000, 0x380},
        {"frame 4 past its first tick", 4, 0, 1, true, 0, 0, 0},
        {"frame 5", 5, 0, 0, true, 0, 0, 0},
        {"no free records: no stats, no sound", 6, 0, 0, false, 1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, r.alloc ? O : 0);
        k.stub_all({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                    game::F_0606F434, k0::F_060082B4, game::F_0606AA00});
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put8(A + act::FACING, r.facing);
        k.f.put32(A + act::X, 0x1000000);
        k.f.put32(A + act::HEIGHT, 0x500000);
        k.f.put32(A + act::DEPTH, 0x30000);
        k.f.put32(A + act::VX, 0x60000);
        k.f.put16(A + act::SCALE, 0x100);
        k.f.put16(A + act::DEPTH_BIAS, 0x21);
        k.f.put8(A + act::BIT, 3);
        k.f.put8(A + act::SAVED_SIDE, 4);
        k.run(0x0609CDD4);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01000000") << "the speed does not move the actor";
        std::vector<uint32_t> want;
        const bool tries = r.timer == 0 && (r.frame == 4 || r.frame == 6);
        if (tries) want = {k0::F_060094F4, k0::F_06009478};
        if (r.x)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                     game::F_0606CDB8, game::F_0606F434, k0::F_060082B4});
        if (r.end == 1) want.push_back(game::F_0606AA00);
        EXPECT_EQ(k.called(), want);
        if (!r.x) {
            EXPECT_EQ(k.f.get32(O + 124), 0x55555555u);
            continue;
        }
        expect_child_made(k, 0);
        EXPECT_EQ(gt_hex(k.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[7].r[5]), gt_hex(O));
        EXPECT_EQ(k.f.calls[8].r[4], 34u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(k.f.get8(O + 86), 10u);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 263), 35u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1880u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00180000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00030000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 136)), "00060000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get16(O + 164), 0x180u);
        EXPECT_EQ(k.f.get16(O + 174), 0x21u);
        EXPECT_EQ(k.f.get16(O + 176), r.turn);
        EXPECT_EQ(k.f.get16(O + 182), 64u);
        EXPECT_EQ(k.f.get8(O + 187), r.facing);
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
    }
}

// Mode 29: the kernel's division, sine, cosine and absolute value answered here.
struct volley_rig : rig {
    volley_rig() {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x123 ? 0x400u : 0xBADu; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x123 ? 0xFFFFFE00u : 0xBADu; });
        stub_all({game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606AA00, game::F_0606C4EC,
                  game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                  game::F_0606F434, k0::F_060082B4, k0::F_060094F4});
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x40);
        f.put32(A + act::MOTION_WORD, 64);
        f.put8(A + act::ANIM_END, 0);
        f.put8(A + act::FACING, 0);
        f.put16(A + act::PRESSED, 0);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
    }
};

TEST(St021KindA, VolleyFiringTick) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        volley_rig k;
        k.f.random_script({0xFC123});  // angle 0x123
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, 1);
        k.f.put16(A + act::PRESSED, 0x1005);
        k.f.put8(A + act::FACING, facing);
        k.run(0x0609D05C);
        // DX = X -+ 0x3C0000, DH = height - 0x2C0000, K = 64.
        const uint32_t dx = facing ? 0x00C40000u : 0x013C0000u, dh = 0x00240000u;
        const auto spawns = k.calls_to(game::F_060780CA);
        ASSERT_EQ(spawns.size(), 2u);
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(k.f.get32(q + 4)), gt_hex(dx + 2 * 0x4000)) << "sine 0x400 / 512 = 2";
        EXPECT_EQ(gt_hex(k.f.get32(q + 8)), gt_hex(dh + 1 * 0x4000)) << "cosine -0x200 / 512 = -1";
        EXPECT_EQ(gt_hex(k.f.get32(q + 12)), "00600000");
        EXPECT_EQ(k.f.get16(q + 42), 64u);
        EXPECT_EQ(k.f.get8(q + 52), 9u);
        EXPECT_EQ(k.f.get8(q + 54), 0u);
        EXPECT_EQ(k.f.get16(q + 50), 0x1850u);
        EXPECT_EQ(k.f.get8(q + 55), facing);
        EXPECT_EQ(k.f.get16(q + 46), 0x40u);
        EXPECT_EQ(k.f.get32(q + 0), 0x77777777u) << "the owner is not written";
        const auto effects = k.calls_to(game::F_0606F9C2);
        ASSERT_EQ(effects.size(), 4u);
        const uint32_t e = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(k.f.get32(e + 0)), gt_hex(dx));
        EXPECT_EQ(gt_hex(k.f.get32(e + 4)), gt_hex(dh - 0x00040000));
        EXPECT_EQ(gt_hex(k.f.get32(e + 12)), gt_hex(dx));
        EXPECT_EQ(gt_hex(k.f.get32(e + 16)), gt_hex(dh + 0x00040000));
        EXPECT_EQ(gt_hex(k.f.get32(e + 20)), "00600000");
        EXPECT_EQ(k.f.get16(e + 24), 0x1854u);
        EXPECT_EQ(k.f.get16(e + 26), 4u);
        const auto spend = k.calls_to(game::F_0606D428);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(spend[0].r[5], 1u);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFE0000");
        EXPECT_EQ(k.f.get8(A + act::FRAME), 1u) << "timer 1: the release is not yet looked at";
    }
}

TEST(St021KindA, VolleyFirstEffectPairAndRecoilSteps) {
    struct {
        uint32_t charge, vx;
    } rows[] = {{64, 0xFFFE0000}, {91, 0xFFFE0000}, {92, 0xFFFD0000}, {124, 0xFFFC0000}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.charge);
        volley_rig k;
        k.f.random_script({0x123});
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, 0);
        k.f.put32(A + act::MOTION_WORD, r.charge);
        std::vector<uint32_t> first;
        k.f.stub(game::F_0606F9C2, [&](sh2_ctx &) {
            if (first.empty())
                for (uint32_t off = 0; off < 24; off += 4)
                    first.push_back(k.f.get32(game::EFFECT_REQUEST + off));
        });
        k.run(0x0609D05C);
        const uint32_t kk = (uint32_t)((int32_t)(0x100 * r.charge) / 256) * 0x1000u;
        ASSERT_EQ(first.size(), 6u);
        EXPECT_EQ(gt_hex(first[0]), gt_hex(0x013C0000u + kk));
        EXPECT_EQ(gt_hex(first[1]), "00240000");
        EXPECT_EQ(gt_hex(first[3]), gt_hex(0x013C0000u - kk));
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), r.charge + 4);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
    }
}

TEST(St021KindA, VolleyRelease) {
    struct {
        const char *name;
        uint16_t timer, pressed;
        bool moves_on;
    } rows[] = {
        {"timer 2, button 0x1000", 2, 0x1000, true},
        {"timer 2, button 4", 2, 0x0004, true},
        {"timer 2, button 1", 2, 0x0001, true},
        {"timer 2, another button", 2, 0x0002, false},
        {"timer 1", 1, 0x1005, false},
        {"timer 0xFFFF", 0xFFFF, 0x1005, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        volley_rig k;
        k.f.random_script({0x123});
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.run(0x0609D05C);
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.moves_on ? 2u : 1u);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.moves_on ? 0xFFFFu : r.timer);
        EXPECT_TRUE(k.calls_to(k0::F_06009478).empty()) << "the release frame does not run in the same tick";
    }
}

TEST(St021KindA, VolleyChildAndSlideBack) {
    for (bool alloc : {true, false}) {
        SCOPED_TRACE(alloc ? "child made" : "no free records");
        volley_rig k;
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, alloc ? O : 0);
        k.f.put8(A + act::FRAME, 2);
        k.f.put8(A + act::FACING, 1);
        k.f.put32(A + act::MOTION_WORD, 96);
        k.f.put32(A + act::VX, 0xFFFE0000);
        int ticks = 0;
        std::vector<call_rec> first;  // the calls of the first tick
        for (; ticks < 20 && k.f.get8(A + act::FRAME) == 2; ++ticks) {
            k.f.put16(A + act::FRAME_TIMER, ticks);
            k.run(0x0609D05C);
            if (ticks == 0) first = k.f.calls;
            if (ticks > 0) {
                EXPECT_TRUE(k.f.calls.empty()) << "tick " << ticks << ": only the slide";
            }
        }
        EXPECT_EQ(ticks, 8) << "-2.0 used up in 8 ticks";
        EXPECT_EQ(k.f.get32(A + act::VX), 0u);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        // Facing 1: X -= speed, 2.0 + 1.75 + ... + 0.25 = 9.0 toward +X.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01090000");
        k.f.calls = first;
        const auto allocs = k.calls_to(k0::F_06009478);
        ASSERT_EQ(allocs.size(), 1u);
        if (!alloc) {
            EXPECT_EQ(k.f.calls.size(), 2u) << "no stats, no sound";
            continue;
        }
        expect_child_made(k, 0);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 86), 15u);
        EXPECT_EQ(k.f.get8(O + 263), 43u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1850u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), "00C40000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00240000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00600000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 148)), "00001000");
        for (uint32_t off : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get8(O + 187), 1u);
        EXPECT_EQ(k.f.get16(O + 174), 0x41u);
        EXPECT_EQ(k.f.get16(O + 164), 96u) << "K = scale x charge / 256";
        EXPECT_EQ(k.f.get16(O + 182), 0x80u);
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        const auto sounds = k.calls_to(k0::F_060082B4);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].r[4], 29u);
    }
}

TEST(St021KindA, VolleyEnd) {
    struct {
        int16_t points;
        uint32_t tail;
    } rows[] = {{0, game::F_0606AA00}, {5, game::F_0606AA00}, {-24, game::F_0606C4EC}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.points);
        volley_rig k;
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::GAUGE, (uint16_t)r.points);
        k.run(0x0609D05C);
        ASSERT_EQ(k.called(), std::vector<uint32_t>{r.tail});
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr)) << "a tail jump";
    }
}

}  // namespace
