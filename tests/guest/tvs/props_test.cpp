// TVS.BIN's boxes, display effects, props and effects at its own addresses: the frame boxes' list C and
// D groups (and their inner entries), the one-box appenders' count ceiling, the screen shake, the prop
// spawner's checks, depths and per-kind fields, the floor shadow's bounds, the effect spawners and the
// effect handler's dispatch, and the choice window's inner entries.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t OBJ = GT_SCRATCH;
constexpr uint32_t COUNTS = 0x060E064C;  // list A..E count bytes
constexpr uint32_t LIST_C = 0x060E10A4;
constexpr uint32_t LIST_D = 0x060E15CC;
constexpr uint32_t SHAKE = 0x060E2304;

// The first n saves of a frame, pushed as the routine's head would with the registers as they are.
void push_frame(guest_fixture &f, const sh2_saves &s, int n) {
    for (int k = 0; k < n; ++k) {
        const uint8_t code = s.code[k];
        f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
    }
}

// Runs an inner entry whose frame the test pushed from sp down: it pops it and returns to PR.
void run_mid(guest_fixture &f, uint32_t addr, uint32_t sp) {
    const uint32_t pr = f.c.pr;
    EXPECT_EQ(f.run_raw(addr), pr);
    EXPECT_EQ(f.c.r[15], sp);
}

// The kernel's signed division R0 = R1 / R0 (0 for a zero divisor).
void stub_divide(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0u; });
}

int count_calls(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

// The frame boxes of an owner whose frame names one box set of a list C and a list D group, entered
// at the head (tvs_0606EC52): origin (100, 50, 10) at scale 0x100.
struct box_desc {
    uint8_t first, hx, hy, hz;
    int16_t ox, oy, oz;
};
void put_box_set(guest_fixture &f, uint8_t groups, const std::vector<box_desc> &boxes, uint8_t facing) {
    const uint32_t pos = OBJ + 120, anim = OBJ + 76, blk = OBJ + 100, table = OBJ + 0x400;
    f.put32(OBJ + 124, 100u << 16);
    f.put32(OBJ + 128, 50u << 16);
    f.put32(OBJ + 132, 10u << 16);
    for (uint32_t o : {164u, 166u, 168u}) f.put16(OBJ + o, 0x100);
    f.put8(pos + 67, facing);
    f.put8(OBJ + 116, 0xFF);
    f.put32(blk, table);
    f.put16(table, 2);  // the box set of pattern 0 follows the one-word index
    f.put8(table + 2, groups);
    uint32_t p = table + 4;
    for (const box_desc &b : boxes) {
        f.put8(p, b.first);
        f.put8(p + 1, b.hx);
        f.put8(p + 2, b.hy);
        f.put8(p + 3, b.hz);
        f.put16(p + 4, (uint16_t)b.ox);
        f.put16(p + 6, (uint16_t)b.oy);
        f.put16(p + 8, (uint16_t)b.oz);
        p += 10;
    }
    f.c.r[4] = OBJ;
    f.c.r[5] = pos;
    f.c.r[6] = anim;
    f.c.r[7] = blk;
}

TEST(TvsProps, FrameBoxGroupsOfListsCAndD) {
    struct row {
        const char *name;
        uint8_t groups, facing;
        std::vector<box_desc> boxes;
        int c_entries, d_entries;
        int16_t first_x, first_hz;
    };
    const row rows[] = {
        {"list C ends on bit 7",
         0x10,
         0,
         {{0x85, 4, 4, 8, 3, 0, 0}, {0x00, 4, 4, 4, 0, 0, 0}},
         1,
         0,
         103,
         16},
        {"list C takes four at most", 0x10, 0, std::vector<box_desc>(5, {0x01, 2, 2, 9, -1, 0, 0}), 4, 0, 99,
         9},
        {"list D after a full list C group, mirrored",
         0x18,
         1,
         {{0, 1, 1, 1, 0, 0, 0},
          {0, 1, 1, 1, 0, 0, 0},
          {0, 1, 1, 1, 0, 0, 0},
          {0, 1, 1, 1, 0, 0, 0},
          {1, 6, 6, 8, 5, 0, 2}},
         4,
         1,
         100,
         1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        put_box_set(f, r.groups, r.boxes, r.facing);
        f.run(0x0606EC52);
        EXPECT_EQ(f.get8(COUNTS + 2), (uint32_t)r.c_entries);
        EXPECT_EQ(f.get8(COUNTS + 3), (uint32_t)r.d_entries);
        EXPECT_EQ(f.get32(LIST_C), OBJ);
        EXPECT_EQ((int16_t)f.get16(LIST_C + 6), r.first_x);
        EXPECT_EQ((int16_t)f.get16(LIST_C + 16), r.first_hz);
        if (r.d_entries) {
            EXPECT_EQ((int16_t)f.get16(LIST_D + 6), 95) << "mirrored X";
            EXPECT_EQ((int16_t)f.get16(LIST_D + 10), 12) << "depth never mirrored";
            EXPECT_EQ((int16_t)f.get16(LIST_D + 16), 16) << "depth half-size 8 counts as 16";
        }
    }
}

// The inner entries of the frame box routine, inside its frame: the list C group after its first box
// (T = the count went over 65), a list-D box at its depth half-size and at its mirrored centre X.
TEST(TvsProps, FrameBoxInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint8_t count_c;
        uint32_t expect_c, expect_d;
        int16_t d_x;
    };
    const row rows[] = {
        {"list C, count over 65: three more boxes, then four of list D", 0x0606F364, true, 66, 65, 4, 100},
        {"list C, last box already entered: one of list D", 0x0606F364, false, 3, 3, 1, 105},
        {"list D depth half-size", 0x0606F434, false, 0, 0, 1, 105},
        {"list D mirrored centre", 0x0606F474, false, 0, 0, 1, 95},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        put_box_set(f, 0x18, {{0x80, 2, 2, 2, 0, 0, 0}, {1, 6, 6, 8, 5, 0, 2}}, 0);
        const bool in_d = r.entry != 0x0606F364;
        const uint32_t sp = f.c.r[15];
        push_frame(f, vs::SAVES_0606E87A, 8);
        f.c.r[15] -= 24;
        const uint32_t fr = f.c.r[15];
        for (uint32_t o = 0; o < 24; o += 4) f.put32(fr + o, 0);
        f.put32(fr + 12, r.entry == 0x0606F474);
        f.put32(fr + 16, 0x18);
        f.put8(fr + 20, r.count_c == 3 ? 0x80 : 0);
        if (in_d) f.put8(fr + 8, 1);  // the list-D box's first byte: the group's last
        f.put8(COUNTS + 2, r.count_c);
        f.c.t = r.t;
        f.c.r[6] = OBJ + 0x404 + (in_d ? 10 : 0);
        f.c.r[7] = in_d ? COUNTS + 3 : COUNTS + 2;
        f.c.r[13] = in_d ? LIST_D : LIST_C;
        f.c.r[8] = 0;
        f.c.r[9] = 10;
        f.c.r[11] = 100;
        f.c.r[12] = 50;
        f.c.r[10] = 4;
        f.c.r[14] = 65;
        f.c.r[0] = 8;
        if (r.entry == 0x0606F434) f.c.r[0] = 16;
        if (r.entry == 0x0606F474) {
            f.put16(LIST_D + 16, 16);
            f.c.r[0] = 100;
            f.c.r[1] = 5;
            f.c.r[2] = 0x100;
        }
        run_mid(f, r.entry, sp);
        EXPECT_EQ(f.get8(COUNTS + 2), r.expect_c);
        EXPECT_EQ(f.get8(COUNTS + 3), r.expect_d);
        EXPECT_EQ((int16_t)f.get16(LIST_D + 6), r.d_x);
        if (r.expect_d == 1) {
            EXPECT_EQ((int16_t)f.get16(LIST_D + 16), 16) << "depth half-size 8 counts as 16";
        }
    }
}

// The list-D appender entered at its division (R1 = the X dividend, the entry's +0 and +4 written):
// the mirrored centre and the count.
TEST(TvsProps, ListDAppenderAtItsDivision) {
    guest_fixture f(&tvs_module);
    stub_divide(f);
    f.put16(OBJ + 166, 0x100);
    f.put16(OBJ + 168, 0x100);
    f.put16(OBJ + 164, 0x100);
    const uint32_t req = OBJ + 0x200;
    f.put16(req + 6, 10);
    f.put16(req + 12, 8);
    const uint32_t sp = f.c.r[15];
    push_frame(f, vs::SAVES_0606F5F0, 5);
    f.c.r[4] = OBJ;
    f.c.r[5] = req;
    f.c.r[1] = 0x0064C000;  // 100.75
    f.c.r[6] = COUNTS + 3;
    f.c.r[7] = LIST_D;
    f.c.r[13] = 0x10000;
    f.c.r[14] = 0x100;
    run_mid(f, 0x0606FDA0, sp);
    EXPECT_EQ((int16_t)f.get16(LIST_D + 6), 90);
    EXPECT_EQ((int16_t)f.get16(LIST_D + 12), 8);
    EXPECT_EQ(f.get8(COUNTS + 3), 1u);
}

// Sixty-five appends fill the list; the 66th and 67th land in the unreported slot 65.
TEST(TvsProps, AppendersStopCountingAt65) {
    for (uint32_t entry : {0x0606F9C8u, 0x0606F808u, 0x0606FB88u, 0x0606FD48u}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        stub_divide(f);
        for (uint32_t o : {164u, 166u, 168u}) f.put16(OBJ + o, 0x100);
        const uint32_t req = OBJ + 0x200;
        const int list = entry == 0x0606F9C8 ? 0 : entry == 0x0606F808 ? 1 : entry == 0x0606FB88 ? 2 : 3;
        const uint32_t first = 0x060E0654 + 0x528 * list;
        for (uint32_t n = 0; n < 67; ++n) {
            f.put32(OBJ + 124, n << 16);
            f.c.r[4] = OBJ;
            f.c.r[5] = req;
            f.run(entry);
        }
        EXPECT_EQ(f.get8(COUNTS + list), 65u);
        EXPECT_EQ(f.get16(first + 20 * 64 + 6), 64u);
        EXPECT_EQ(f.get16(first + 20 * 65 + 6), 66u) << "the 67th overwrote slot 65";
    }
}

TEST(TvsProps, ShakeStrengthPicksTheSound) {
    struct row {
        uint32_t strength, frames, sound, step;
    };
    const row rows[] = {{4, 16, 25, (4u << 15) / 16},
                        {5, 16, 26, (5u << 15) / 16},
                        {15, 3, 26, (15u << 15) / 3},
                        {16, 16, 27, (16u << 15) / 16}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.strength);
        guest_fixture f(&tvs_module);
        stub_divide(f);
        f.stub(k0::F_060082B4);
        f.c.r[4] = SHAKE;
        f.c.r[5] = r.strength;
        f.c.r[6] = r.frames;
        f.run(0x0607053C);
        ASSERT_EQ(count_calls(f, k0::F_060082B4), 1);
        EXPECT_EQ(f.calls[0].r[4], r.sound);
        EXPECT_EQ(f.get32(SHAKE + 4), r.strength << 15);
        EXPECT_EQ(f.get32(SHAKE + 8), r.step);
        EXPECT_EQ(f.get16(SHAKE + 12), r.frames);
    }
    guest_fixture f(&tvs_module);
    f.stub(k0::F_060082B4);
    f.c.r[4] = SHAKE;
    f.c.r[5] = 20;
    f.c.r[6] = 0;
    f.run(0x0607053C);
    EXPECT_EQ(count_calls(f, k0::F_060082B4), 0) << "no frames: nothing";
    f.expect_ram_only({});
}

// The prop spawner: the live list, the kind tables, the special depths and the per-kind fields.
constexpr uint32_t TASK = GT_SCRATCH + 0x800;
constexpr uint32_t PROP = k0::TASKS + 176 * k0::TASK_SIZE;
void spawner_case(guest_fixture &f, int16_t kind, int16_t z, uint8_t live) {
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, PROP);
    for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u}) f.stub(a);
    for (int k = 0; k < 27; ++k) f.put16(0x06076DB4 + 2 * k, k == 5 ? 102 : k == 6 ? 56 : 60);
    for (int k = 0; k < 24; ++k) f.put16(0x06076FB4 + 2 * k, k == 2 ? 498 : 134);
    f.put16(0x060DFD34 + 8, 100);
    f.put16(0x060DFD64 + 8, 201);
    f.put16(TASK + 20, (uint16_t)kind);
    f.put16(TASK + 24, 12);
    f.put16(TASK + 26, 34);
    f.put16(TASK + 28, (uint16_t)z);
    f.put16(TASK + 30, 0x120);
    f.put8(TASK + 36, live);
    for (int i = 0; i < live; ++i) f.put16(TASK + 38 + 2 * i, (uint16_t)(100 + i));
    f.c.r[4] = TASK;
    f.c.r[5] = 7;
}

TEST(TvsProps, PropSpawnerChecksAndFields) {
    struct row {
        const char *name;
        int16_t kind, z;
        uint8_t live;
        bool created;
        uint32_t handler, depth;
        uint16_t strength;
        bool anchored;
    };
    const row rows[] = {
        {"64 live: still searched and created", 3, 40, 64, true, 0x06076220, 40u << 16, 16, false},
        {"65 live: nothing", 3, 40, 65, false, 0, 0, 0, false},
        {"negative kind", -1, 40, 0, false, 0, 0, 0, false},
        {"kind value 56", 6, 40, 0, false, 0, 0, 0, false},
        {"quad model, anchored kind", 5, 0x7FFD, 0, true, 0x060765B8, 0x00968000, 128, true},
        {"kind 2: no per-kind fields", 2, 0x7FFF, 0, true, 0x06076220, 100u << 16, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        spawner_case(f, r.kind, r.z, r.live);
        f.run(0x06076D48);
        const int allocs = count_calls(f, k0::F_06009478);
        EXPECT_EQ(allocs, r.created ? 1 : 0);
        if (!r.created) continue;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[7], r.handler);
            }
        EXPECT_EQ(f.get32(PROP + 132), r.depth);
        EXPECT_EQ(f.get32(PROP + 124), 12u << 16);
        EXPECT_EQ(f.get16(PROP + 84), 7u);
        EXPECT_EQ(f.get8(PROP + 263), (uint32_t)(uint8_t)r.kind);
        EXPECT_EQ(f.get32(PROP + 208), 0x060D9238u);
        EXPECT_EQ(f.get32(PROP + 8), TASK);
        EXPECT_EQ(f.get16(PROP + 242), r.strength);
        EXPECT_EQ(f.get16(PROP + 244), r.strength);
        EXPECT_EQ(f.get32(PROP + 212), r.anchored ? 12u << 16 : 0u);
        EXPECT_EQ(f.get8(PROP + 267), r.strength ? 5u : 0u);
    }
}

// The spawner's tail, entered inside its frame with R12 = the task, R14 = the prop, R13 = 0: the
// last two speeds and the fields; the speeds above +140 are the head's.
TEST(TvsProps, PropSpawnerTail) {
    guest_fixture f(&tvs_module);
    spawner_case(f, 3, 40, 0);
    f.fill(PROP, PROP + 320, 0xAA);
    const uint32_t sp = f.c.r[15];
    push_frame(f, vs::SAVES_06076970, 5);
    f.c.r[12] = TASK;
    f.c.r[14] = PROP;
    f.c.r[13] = 0;
    f.c.r[0] = 140;
    run_mid(f, 0x06076F0C, sp);
    EXPECT_EQ(f.get32(PROP + 140), 0u);
    EXPECT_EQ(f.get32(PROP + 136), 0u);
    EXPECT_EQ(f.get32(PROP + 144), 0xAAAAAAAAu);
    EXPECT_EQ(f.get8(PROP + 263), 3u);
    EXPECT_EQ(f.get16(PROP + 242), 16u);
    EXPECT_EQ(f.get16(PROP + 256), 132u);
}

// The floor shadow's screen test: -64 - w < x < 384 + w and -64 - w < y < 480; no colour offsets.
TEST(TvsProps, FloorShadowBounds) {
    struct row {
        int wide;
        int16_t x, y;
        bool drawn;
    };
    const row rows[] = {{0, -63, 100, true},   {0, -64, 100, false},  {32, -90, 100, true},
                        {32, 416, 100, false}, {53, -116, 100, true}, {53, -117, 100, false},
                        {53, 436, 100, true},  {53, 100, -116, true}, {53, 100, 480, false},
                        {53, 100, 479, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.wide) + " " + std::to_string(r.x) + "," + std::to_string(r.y));
        guest_fixture f(&tvs_module);
        sh2_wide_x = r.wide;
        const uint32_t task = GT_SCRATCH + 0x800;
        f.put16(task + 2, 1);
        f.put32(task + 8, OBJ);
        f.put16(OBJ, 2);
        f.put16(OBJ + 2, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        int n = 0;
        f.stub(0x060D242C, [&r, &n](sh2_ctx &c) { c.r[0] = (uint32_t)(n++ == 0 ? r.x - 160 : r.y - 112); });
        f.stub_ret(0x060D23E0, 0x40);
        f.stub(k0::F_0600F0A8);
        f.c.r[4] = task;
        f.run(0x0607743C);
        EXPECT_EQ(count_calls(f, k0::F_0600F0A8), r.drawn ? 1 : 0);
        sh2_wide_x = 0;
    }
}

// The effect spawner: no free record gives nothing; a free one gets the request's fields.
TEST(TvsProps, EffectSpawnerCopiesTheRequest) {
    const uint32_t req = 0x060E2324, fx = k0::TASKS + 200 * k0::TASK_SIZE;
    for (bool room : {false, true}) {
        SCOPED_TRACE(room ? "a free run" : "no free run");
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, room ? fx : 0);
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u}) f.stub(a);
        f.put32(req, OBJ);
        f.put32(req + 4, 0x10000);
        f.put32(req + 16, 0x2000);
        f.put16(req + 40, 30);
        f.put16(req + 42, 0x180);
        f.put16(req + 50, 0x77);
        f.put8(req + 54, 5);
        f.c.r[4] = req;
        f.run(0x060794CC);
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[7], 0x06078088u) << "the effect handler at TVS.BIN's address";
            }
        if (!room) {
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(f.get32(fx + 124), 0x10000u);
        EXPECT_EQ(f.get32(fx + 136), 0x2000u);
        EXPECT_EQ(f.get16(fx + 182), 30u);
        EXPECT_EQ(f.get16(fx + 164), 0x180u);
        EXPECT_EQ(f.get16(fx + 160), 0x77u);
        EXPECT_EQ(f.get8(fx + 196), 5u);
    }
}

// The effect spawners' runs: 212 bytes for the effect objects, 320 for the large ones, both in the
// records 176..527.
TEST(TvsProps, EffectSpawnerRunSizes) {
    const uint32_t req = 0x060E2324;
    for (auto [entry, size] :
         {std::pair{0x060794CCu, 212u}, std::pair{0x0607959Au, 212u}, std::pair{0x0607979Cu, 320u}}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 0);
        f.stub_ret(k0::F_06009478, 0);
        f.put32(req, OBJ);
        f.c.r[4] = req;
        f.run(entry);
        ASSERT_EQ(count_calls(f, k0::F_060094F4), 1);
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_060094F4) {
                EXPECT_EQ(c.r[4] & 0xFFFFu, size);
            }
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
            }
        }
        f.expect_ram_only({});
    }
}

// The effect handler's dispatch (entered inside its frame, R0 = the kind byte, T = 33 or more) and
// the screen bounds of its draw step.
TEST(TvsProps, EffectHandlerDispatchAndBounds) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t kind;
        bool t;
        int wide;
        int16_t x, y;
        uint32_t routine;
        bool drawn;
    };
    const row rows[] = {
        {"kind 3 runs its table value 136", 0x060781D0, 3, false, 0, 100, 100, 0x06077742, true},
        {"kind 40 runs nothing", 0x060781D0, 40, true, 0, 100, 100, 0, true},
        {"value 234 calls past the image", 0x060782CC, 0, false, 0, 100, 100, 0x060E23A8, true},
        {"x -180 drawn with w 53", 0x060781D0, 40, true, 53, -180, 100, 0, true},
        {"x -181 not drawn with w 53", 0x060781D0, 40, true, 53, -181, 100, 0, false},
        {"x 500 drawn with w 53", 0x060781D0, 40, true, 53, 500, 100, 0, true},
        {"x -128 not drawn with w 0", 0x060781D0, 40, true, 0, -128, 100, 0, false},
        {"y -64 not drawn", 0x060781D0, 40, true, 53, 100, -64, 0, false},
        {"y 479 drawn", 0x060781D0, 40, true, 53, 100, 479, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        sh2_wide_x = r.wide;
        f.put16(0x06078210 + 2 * 3, 136);
        f.stub(0x06077742);
        f.stub(0x060E23A8);
        f.stub(0x0606EBAE);
        f.stub(0x0606E78C, [&r, &f](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)r.x);
            f.put16(c.r[4] + 14, (uint16_t)r.y);
        });
        f.stub(k0::F_0600FC9C);
        f.put16(OBJ + 2, 1);
        const uint32_t sp = f.c.r[15];
        push_frame(f, vs::SAVES_06077CB0, 4);
        f.c.r[14] = OBJ;
        f.c.r[13] = 0;
        f.c.r[4] = OBJ;
        f.c.r[0] = r.kind;
        f.c.t = r.t;
        run_mid(f, r.entry, sp);
        if (r.routine) {
            EXPECT_EQ(count_calls(f, r.routine), 1);
        }
        EXPECT_EQ(count_calls(f, 0x06077742) + count_calls(f, 0x060E23A8), r.routine ? 1 : 0);
        EXPECT_EQ(count_calls(f, k0::F_0600FC9C), r.drawn ? 1 : 0);
        sh2_wide_x = 0;
    }
}

// The choice window entered inside its frame (8 bytes of locals) at TVS.BIN's inner entries: the next
// entry's test, the forced cancel and the marker's test for a cost as a fraction of the gauge maximum.
constexpr uint32_t WINDOW = GT_SCRATCH, OWNER = GT_SCRATCH + 0x400, CHOICES = GT_SCRATCH + 0xC00;
void window_inside(guest_fixture &f, uint32_t &sp) {
    stub_divide(f);
    f.stub(k0::F_060082B4);
    f.stub(k0::F_0600FC9C);
    f.stub(0x0606E78C, [&f](sh2_ctx &c) { f.put16(c.r[4] + 14, 600); });  // below the screen
    f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0u; });
    f.put16(WINDOW + 2, 1);
    f.put32(WINDOW + 8, OWNER);
    f.put32(WINDOW + 12, CHOICES);
    f.put16(OWNER, 2);
    f.put16(OWNER + 2, 1);
    sp = f.c.r[15];
    push_frame(f, vs::SAVES_06078004, 9);
    f.c.r[15] -= 8;
    f.c.r[14] = WINDOW;
    f.c.r[13] = OWNER;
    f.c.r[10] = CHOICES;
    f.c.r[11] = 2;
    f.c.r[12] = 256;
}

TEST(TvsProps, ChoiceWindowInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t next_entry;  // long +0 of choice 1
        uint8_t event;
        uint32_t cost;
        int16_t gauge;
        uint32_t index, reaction, phase, sounds, draws;
    };
    const row rows[] = {
        {"next entry exists", 0x06078568, 5, 0, 0, 0, 1, 0, 0, 1, 0},
        {"no next entry", 0x06078568, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"forced cancel", 0x0607862C, 0, 1, 0, 0, 0, 255, 2, 0, 0},
        {"no forced cancel", 0x0607862C, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"fraction cost affordable", 0x060787A4, 0, 0, 0x10014, 3, 0, 0, 0, 0, 0},
        {"fraction cost not affordable", 0x060787A4, 0, 0, 0x10014, 2, 0, 0, 0, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        uint32_t sp = 0;
        window_inside(f, sp);
        f.put32(CHOICES + 20, r.next_entry);
        f.put8(k0::STORY_EVENT, r.event);
        f.put16(OWNER + 246, (uint16_t)r.gauge);
        f.put16(OWNER + 248, 100);  // 100 / 20 = 5, halved 2
        f.c.r[4] = r.cost;
        sh2_wide_x = 0;
        if (r.entry == 0x060787A4) f.stub(0x0606E78C);  // the marker on the screen
        run_mid(f, r.entry, sp);
        EXPECT_EQ(f.get16(WINDOW + obj::COUNTER), r.index);
        EXPECT_EQ(f.get8(OWNER + act::REACTION), r.reaction);
        EXPECT_EQ(f.get32(WINDOW + 156), r.phase);
        EXPECT_EQ(count_calls(f, k0::F_060082B4), (int)r.sounds);
        EXPECT_EQ(count_calls(f, k0::F_0600FC9C), (int)r.draws);
    }
}

}  // namespace
