// Fighter A's effect sprite task at TVS.BIN's addresses, on VS.BIN's display child bodies under the map:
// the spawner's allocation, set-ups and copies (and the failed allocation), the handler's states, the
// screen test with the widening, and the inner entries that resume the handler and the spawner.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t T = GT_SCRATCH + 0x1000;  // the task's run
constexpr uint32_t REQ = 0x060E2324, DATA = 0x060E0068;
constexpr uint32_t HANDLER = 0x060A5FBA, SPAWN = 0x060A61C0;
constexpr uint32_t SET0 = 0x0606E1CC, SET76 = 0x0606E1D4, SET100 = 0x0606E20A, SET120 = 0x0606E22C,
                   ADVANCE = 0x0606EB3E, DECODE = 0x0606EBAE, PLACE = 0x0606E78C;
constexpr uint32_t CALLER_PR = 0x06071234u;

const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &c : f.calls)
        if (c.addr == a) return &c;
    return nullptr;
}

// The handler's callees; the placement puts the sprite at (x, y); `end_after` advances before the end
// flag is raised (-1: never).
struct world {
    int16_t x = 100, y = 100;
    int end_after = -1;
};
void handler_world(guest_fixture &f, world *w) {
    for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, DECODE}) f.stub(a);
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(ADVANCE, [w, &f](sh2_ctx &c) {
        if (w->end_after >= 0 && w->end_after-- == 0) f.put8(c.r[4] + 12, 1);  // +88 of the task
    });
    f.stub(PLACE, [w, &f](sh2_ctx &c) {
        f.put16(c.r[4] + 12, (uint16_t)w->x);
        f.put16(c.r[4] + 14, (uint16_t)w->y);
    });
    f.put32(DATA, 0x06111110);
    f.put32(DATA + 4, 0x06222220);
    f.put32(DATA + 8, 0x06333330);
}
void running(guest_fixture &f, uint8_t facing) {
    f.put16(T + obj::STATE, 1);
    f.put16(T + obj::SCALE, 0x180);
    f.put16(T + obj::STRETCH_X, 0x100);
    f.put16(T + obj::STRETCH_Y, 0x80);
    f.put16(T + obj::HEADING, 0);
    f.put8(T + obj::FACING, facing);
    f.put8(T + obj::FRAME_PATTERN, 0x91);
    f.c.r[4] = T;
}
bool drawn(const guest_fixture &f) {
    if (f.calls.empty()) return false;
    const call_rec &c = f.calls.back();
    return c.addr == k0::F_0600F0A8 && c.r[4] == T + 16;
}

// The spawner: 212 bytes in slots 176..527 under the handler 060A5FBA, the four set-ups at TVS.BIN's
// addresses, the request's fields; with no room R0 = 0 and nothing else happens.
TEST(TvsFighterASprite, Spawner) {
    guest_fixture f(&tvs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, T);
    for (uint32_t a : {SET0, SET76, SET100, SET120}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });
    for (uint32_t k = 0; k < 56; ++k) f.put8(REQ + k, 0x10 + k);
    f.c.r[4] = REQ;
    f.run(SPAWN);
    EXPECT_EQ(f.c.r[0], T);
    const call_rec *alloc = first(f, k0::F_06009478);
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 212u);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[6], 2u);
    EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(HANDLER));
    const uint32_t blocks[4][2] = {{SET0, T}, {SET76, T + 76}, {SET100, T + 100}, {SET120, T + 120}};
    for (const auto &b : blocks) {
        const call_rec *r = first(f, b[0]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->r[4], b[1]);
    }
    EXPECT_EQ(f.get32(T + 8), f.get32(REQ));
    EXPECT_EQ(f.get32(T + 124), f.get32(REQ + 4));
    EXPECT_EQ(f.get32(T + 156), f.get32(REQ + 36));
    EXPECT_EQ(f.get16(T + 164), f.get16(REQ + 42));
    EXPECT_EQ(f.get16(T + 176), f.get16(REQ + 44));
    EXPECT_EQ(f.get16(T + 174), f.get16(REQ + 46));
    EXPECT_EQ(f.get16(T + 160), f.get16(REQ + 50));
    EXPECT_EQ(f.get8(T + 86), f.get8(REQ + 52));
    EXPECT_EQ(f.get8(T + 196), f.get8(REQ + 54));
    EXPECT_EQ(f.get8(T + 187), f.get8(REQ + 55));

    guest_fixture g(&tvs_module);
    g.stub_ret(k0::F_060094F4, 2);
    g.stub_ret(k0::F_06009478, 0);
    g.c.r[4] = REQ;
    g.run(SPAWN);
    EXPECT_EQ(g.c.r[0], 0u);
    EXPECT_EQ(g.calls.size(), 2u);
    g.expect_ram_only({});
}

// The states: 0 waits while frozen, else takes the record at 060E0068 and runs state 1 at once; the
// frame the animation ends draws nothing; 3 draws pattern 0 (return point 060A61A4) and frees the run;
// frozen in state 1 the timer stands still and the sprite is still drawn; a state above 3 does nothing.
TEST(TvsFighterASprite, States) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t freeze;
        int end_after;
        uint16_t next;
        bool advanced, drawn, freed;
    } rows[] = {
        {"0 frozen: waits", 0, 1, -1, 0, false, false, false},
        {"0: set up and drawn", 0, 0, -1, 1, true, true, false},
        {"1 frozen: drawn, not advanced", 1, 1, 0, 1, false, true, false},
        {"1: the end, nothing drawn", 1, 0, 0, 3, true, false, false},
        {"2: on to 3", 2, 0, -1, 3, false, false, false},
        {"3: pattern 0, then freed", 3, 0, -1, 3, false, false, true},
        {"4: nothing", 4, 0, -1, 4, false, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world w;
        w.end_after = r.end_after;
        handler_world(f, &w);
        running(f, 0);
        f.put16(T + obj::STATE, r.state);
        f.put8(0x0601DD6Du, r.freeze);
        f.put16(T + obj::PATTERN, 0x55);
        f.put8(T + obj::FRAME, 0x55);
        f.run_raw(HANDLER);
        EXPECT_EQ(f.get16(T + obj::STATE), r.next);
        EXPECT_EQ(first(f, ADVANCE) != nullptr, r.advanced);
        EXPECT_EQ(drawn(f) && !r.freed, r.drawn);
        if (r.state == 0 && !r.freeze) {
            EXPECT_EQ(gt_hex(f.get32(T + 56)), gt_hex(0x06111110u));
            EXPECT_EQ(gt_hex(f.get32(T + 76)), gt_hex(0x06222220u));
            EXPECT_EQ(gt_hex(f.get32(T + 100)), gt_hex(0x06333330u));
            EXPECT_EQ(f.get16(T + obj::FRAME_TIMER), 0xFFFFu);
            EXPECT_EQ(f.get16(T + 18), 1u);  // the display record's draw job
            EXPECT_EQ(f.get8(T + obj::FRAME), 0u);
        }
        if (r.freed) {
            ASSERT_GE(f.calls.size(), 2u);
            EXPECT_EQ(f.get16(T + obj::PATTERN), 0u);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x060A61A4u));
            EXPECT_EQ(f.calls.back().addr, k0::F_060093FA);
            EXPECT_EQ(f.calls.back().r[4], T);
        }
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// The screen test, every bound exclusive: -64 - w < x < 384 + w and -64 - w < y < 480; facing 1 with
// angle 0 gives 1024; the scaled sizes.
TEST(TvsFighterASprite, ScreenTestAndPicture) {
    struct row {
        const char *name;
        int32_t w;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x = -64", 0, -64, 100, false},         {"x = -63", 0, -63, 100, true},
        {"x = 384", 0, 384, 100, false},         {"w 32: x = 415", 32, 415, 100, true},
        {"w 32: x = 416", 32, 416, 100, false},  {"y = 479", 0, 100, 479, true},
        {"w 53: y = 480", 53, 100, 480, false},  {"w 53: y = -117", 53, 100, -117, false},
        {"w 53: y = -116", 53, 100, -116, true},
    };
    const int32_t keep = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        sh2_wide_x = r.w;
        world w;
        w.x = r.x;
        w.y = r.y;
        handler_world(f, &w);
        running(f, 1);
        f.put16(T + obj::FRAME_X, 5);
        f.run_raw(HANDLER);
        EXPECT_EQ(drawn(f), r.drawn);
        EXPECT_EQ(f.get16(T + obj::FRAME_X), 0xFFFBu);
        EXPECT_EQ(f.get16(T + obj::ANGLE), 1024u);
        EXPECT_EQ(f.get16(T + obj::SCALE_X), 0x180u);
        EXPECT_EQ(f.get16(T + obj::SCALE_Y), 0xC0u);
        EXPECT_EQ(f.get16(T + obj::PATTERN), 0x91u);
    }
    sh2_wide_x = keep;
}

// The inner entries, the frame pushed: 060A6022 tests the freeze byte through R3; 060A6094 stores R0 as
// the first scaled size; 060A610A stores the pattern R0 and places through R3; 060A61A4 frees the run;
// 060A5FE6 returns; 060A6228 resumes the spawner at the scale's copy (R0 = 42).
TEST(TvsFighterASprite, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"freeze test, frozen", 0x060A6022, 0, 0x06077000u, {}},
        {"first size from R0",
         0x060A6094,
         0x1234,
         0,
         {k0::F_0601B6A0, ADVANCE, DECODE, PLACE, k0::F_0600F0A8}},
        {"pattern and placement", 0x060A610A, 0x77, PLACE, {PLACE, k0::F_0600F0A8}},
        {"the free", 0x060A61A4, 0, 0, {k0::F_060093FA}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world w;
        handler_world(f, &w);
        running(f, 0);
        f.put8(0x06077000u, 1);  // a non-zero byte where R3 points
        for (uint32_t k = 0; k < 3; ++k) f.push_arg(GT_CANARY + 14 - k);
        f.push_arg(CALLER_PR);
        f.push_arg(0);  // MACL
        f.c.r[14] = T;
        f.c.r[13] = 0;
        f.c.r[12] = 256;
        f.c.r[0] = r.r0;
        f.c.r[1] = 166;
        f.c.r[3] = r.r3;
        f.c.r[4] = T;
        f.run_raw(r.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, r.calls);
        if (r.entry == 0x060A6094) {
            EXPECT_EQ(f.get16(T + obj::SCALE_X), 0x1234u);
        }
        if (r.entry == 0x060A610A) {
            EXPECT_EQ(f.get16(T + obj::PATTERN), 0x77u);
            EXPECT_EQ(f.calls[0].r[4], T + 16);
            EXPECT_EQ(f.calls[0].r[5], T + 120);
            EXPECT_EQ(f.calls[0].r[6], T + 76);
        }
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }

    expect_interpreted({0x060A6228});  // between the held routine's points
}

// Fighter B's handler 060A9B7C: the set-up from the source object (+8), the movement along the facing
// (none while frozen, still drawn), the end, the release; the screen test widened at the top as well.
constexpr uint32_t HANDLER_B = 0x060A9B7C, SRC = GT_SCRATCH + 0x1800;

TEST(TvsFighterBSprite, StatesAndMovement) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t facing, freeze;
        int end_after;
        int32_t want_x;
        uint16_t next;
        bool drawn, freed;
    } rows[] = {
        {"0: set up from the source, moved", 0, 0, 0, -1, 0x10000 + 0x3000, 1, true, false},
        {"1 facing 1: against the speed", 1, 1, 0, -1, 0x10000 - 0x3000, 1, true, false},
        {"1 frozen: not moved, drawn", 1, 0, 1, -1, 0x10000, 1, true, false},
        {"1: the end, no draw, not moved", 1, 0, 0, 0, 0x10000, 3, false, false},
        {"3: pattern 0 and freed", 3, 0, 0, -1, 0x10000, 3, false, true},
        {"4: nothing", 4, 0, 0, -1, 0x10000, 4, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world w;
        w.end_after = r.end_after;
        handler_world(f, &w);
        running(f, r.facing);
        f.put16(T + obj::STATE, r.state);
        f.put8(0x0601DD6Du, r.freeze);
        f.put32(T + 8, SRC);
        f.put32(SRC + 56, 0x06444440);
        f.put32(SRC + 76, 0x06555550);
        f.put32(SRC + 100, 0x06666660);
        f.put32(T + obj::X, 0x10000);
        f.put32(T + obj::VX, 0x3000);
        f.put32(T + obj::HEIGHT, 0x20000);
        f.put32(T + obj::VHEIGHT, 0x100);
        f.put16(T + obj::PATTERN, 0x55);
        f.put16(T + obj::FRAME_X, 5);
        f.put8(T + obj::FRAME_FLIP, 2);
        if (r.state == 0) f.put16(T + obj::STRETCH_X, 0x200);  // the set-up resets it
        f.run_raw(HANDLER_B);
        if (r.state == 4) {
            EXPECT_TRUE(f.calls.empty());
        }
        if (r.drawn) {
            EXPECT_EQ(f.get16(T + obj::FRAME_X), r.facing ? 0xFFFBu : 5u);
            EXPECT_EQ(f.get16(T + obj::FLIP), r.facing ? 0x30u : 0x20u);
        }
        EXPECT_EQ(gt_hex(f.get32(T + obj::X)), gt_hex((uint32_t)r.want_x));
        EXPECT_EQ(f.get16(T + obj::STATE), r.next);
        EXPECT_EQ(drawn(f) && !r.freed, r.drawn);
        if (r.state == 0) {
            EXPECT_EQ(gt_hex(f.get32(T + 56)), gt_hex(0x06444440u));
            EXPECT_EQ(gt_hex(f.get32(T + 76)), gt_hex(0x06555550u));
            EXPECT_EQ(gt_hex(f.get32(T + 100)), gt_hex(0x06666660u));
            EXPECT_EQ(gt_hex(f.get32(T + obj::HEIGHT)), gt_hex(0x20100u));
            EXPECT_EQ(f.get16(T + obj::STRETCH_X), 0x100u);
            ASSERT_NE(first(f, k0::F_06005C04), nullptr);
            EXPECT_EQ(first(f, k0::F_06005C04)->r[4], T + 16);
        }
        if (r.freed) {
            EXPECT_EQ(f.get16(T + obj::PATTERN), 0u);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x060A9D48u));
            EXPECT_EQ(f.calls.back().addr, k0::F_060093FA);
        }
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

TEST(TvsFighterBSprite, ScreenTestWidenedAtTheTop) {
    struct row {
        const char *name;
        int32_t w;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"y = -64", 0, 100, -64, false},          {"y = -63", 0, 100, -63, true},
        {"w 53: y = -117", 53, 100, -117, false}, {"w 53: y = -116", 53, 100, -116, true},
        {"w 53: y = 480", 53, 100, 480, false},   {"w 32: x = -96", 32, -96, 100, false},
        {"w 32: x = 415", 32, 415, 100, true},
    };
    const int32_t keep = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        sh2_wide_x = r.w;
        world w;
        w.x = r.x;
        w.y = r.y;
        handler_world(f, &w);
        running(f, 0);
        f.run_raw(HANDLER_B);
        EXPECT_EQ(drawn(f), r.drawn);
    }
    sh2_wide_x = keep;
}

// Inner entries: 060A9B86 pushes MACL on the four saves found; 060A9CA8 decodes through R3 and draws;
// 060A9D2C pops PR and R12 to R14 and jumps to R3; 060A9D4E the same pops and the free.
TEST(TvsFighterBSprite, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;
        uint32_t r3;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"MACL pushed, state 1",
         0x060A9B86,
         4,
         0,
         {k0::F_0601B6A0, k0::F_0601B6A0, ADVANCE, DECODE, PLACE, k0::F_0600F0A8}},
        {"decode through R3", 0x060A9CA8, 5, DECODE, {DECODE, PLACE, k0::F_0600F0A8}},
        {"the visible tail", 0x060A9D2C, 4, k0::F_0600F0A8, {k0::F_0600F0A8}},
        {"the free", 0x060A9D4E, 4, 0, {k0::F_060093FA}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world w;
        handler_world(f, &w);
        running(f, 0);
        for (uint32_t k = 0; k < 3; ++k) f.push_arg(GT_CANARY + 14 - k);
        f.push_arg(CALLER_PR);
        if (r.pushed == 5) f.push_arg(0);  // MACL
        f.c.r[14] = T;
        f.c.r[13] = 0;
        f.c.r[12] = 256;
        f.c.r[3] = r.r3;
        f.c.r[4] = T;
        EXPECT_EQ(f.run_raw(r.entry), CALLER_PR);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(f.c.r[12], GT_CANARY + 12);
    }
}

}  // namespace
