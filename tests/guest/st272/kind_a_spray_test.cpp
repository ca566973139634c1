// The first own kind's spray motions: the burst's object on the even ticks of step 0 (its random speeds,
// its request), its flight and landing in later steps; the hover's object, pad steering, move, contact
// advance and its end by landing or falling; and the entries inside both with the registers they find.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

struct rig {
    guest_fixture f{&st272_module};
    std::vector<uint32_t> randoms{0x12345, 0x0ABCD};
    size_t next_random = 0;
    rig(uint8_t step, uint16_t timer) {
        f.fill(A, A + 440, 0);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x00020000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        st272_runtime(f);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = randoms[next_random++ % randoms.size()]; });
        for (uint32_t a :
             {k0::F_060082B4, game::F_06077FFC, game::F_060787A4, game::F_0606ACC0, game::F_0606AD8C})
            f.stub(a);
    }
    size_t n(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St272KindASpray, BurstObjectsOnEvenTicksThenFlight) {
    struct row {
        const char *name;
        uint8_t step;
        uint16_t timer;
        bool spawn, lands;
    };
    const row rows[] = {
        {"step 0, tick 0", 0, 0, true, false},
        {"step 0, tick 4", 0, 4, true, false},
        {"step 0, tick -1: nothing", 0, 0xFFFF, false, false},
        {"step 0, tick 3: nothing", 0, 3, false, false},
        {"step 1: the flight", 1, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.step, w.timer);
        r.f.put32(A + act::AHEIGHT, 0x00010000);
        r.f.c.r[4] = A;
        r.f.run(0x0609B9E4);
        EXPECT_EQ(r.n(game::F_06077FFC), w.spawn ? 1u : 0u);
        EXPECT_EQ(r.n(k0::F_060082B4), w.spawn ? 1u : 0u);
        if (w.spawn) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 54u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06077FFC)[0].pr), gt_hex(SH2_SENTINEL_PR))
                << "a tail call";
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "01000000");
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), "00500000");
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 16)), gt_hex(0u - 0x345u * 0x100u)) << "-(r1 & 0x3FF) x H";
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 20)), gt_hex((0x3CDu - 1024u) * 0x100u))
                << "((r2 & 0x7FF) - 1024) x V";
            for (uint32_t o : {24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(REQ + o), 0u) << o;
            EXPECT_EQ(r.f.get16(REQ + 42), 0x200u);
            EXPECT_EQ(r.f.get8(REQ + 52), 66u);
            EXPECT_EQ(r.f.get8(REQ + 54), 1u);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(r.f.get8(REQ + 55), 1u);
            EXPECT_EQ(r.f.get16(REQ + 46), 8u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "still in step 0";
        }
        if (w.step != 0) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FE0000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00810000");
        }
    }
    rig l(2, 0);
    l.f.put32(A + act::VHEIGHT, 0x00800000);
    l.f.c.r[4] = A;
    l.f.run(0x0609B9E4);
    EXPECT_EQ(l.n(game::F_0606ACC0), 1u);
    EXPECT_EQ(gt_hex(l.f.get32(A + act::HEIGHT)), "01000000");
}

TEST(St272KindASpray, HoverSteeringContactAndEnd) {
    struct row {
        const char *name;
        uint8_t step, contacts, ended;
        uint16_t held;
        uint32_t vh, vh_after;
        uint32_t floor;
        uint32_t end;  // the end's tail call, 0 for none
        uint8_t step_after;
    };
    const row rows[] = {
        {"raise", 3, 0, 0, 0x10, 0, 0xFFFF8000, 0x01000000, 0, 3},
        {"lower", 3, 0, 0, 0x20, 0, 0x00008000, 0x01000000, 0, 3},
        {"both: up then down", 3, 0, 0, 0x30, 0, 0, 0x01000000, 0, 3},
        {"raise stops at -4.0", 3, 0, 0, 0x10, 0xFFFC0000, 0xFFFC0000, 0x01000000, 0, 3},
        {"-3.75 still raised past -4.0", 3, 0, 0, 0x10, 0xFFFC4000, 0xFFFBC000, 0x01000000, 0, 3},
        {"4.0 not lowered", 3, 0, 0, 0x20, 0x00040000, 0x00040000, 0x01000000, 0, 3},
        {"a contact advances the step", 3, 0x04, 0, 0, 0, 0, 0x01000000, 0, 4},
        {"a contact outside step 3 does nothing", 2, 0x04, 0, 0x10, 0, 0, 0x01000000, 0, 2},
        {"ended above the floor: falling", 3, 0, 1, 0, 0, 0, 0x01000000, game::F_0606AD8C, 3},
        {"ended on the floor: landing", 2, 0, 1, 0, 0, 0, 0x00800000, game::F_0606ACC0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.step, 7);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put8(A + act::ANIM_END, w.ended);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::FLOOR, w.floor);
        r.f.c.r[4] = A;
        r.f.run(0x0609BB34);
        const bool on = w.step == 3;
        EXPECT_EQ(r.n(game::F_060787A4), on ? 1u : 0u);
        EXPECT_EQ(r.n(k0::F_060082B4), on ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), on ? "00FE0000" : "01000000");
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.step_after);
        for (uint32_t a : {game::F_0606AD8C, game::F_0606ACC0})
            EXPECT_EQ(r.n(a), a == w.end ? 1u : 0u) << gt_hex(a);
        if (on) {
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060787A4)[0].pr), "0609BBD0");
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "00F80000") << "8.0 ahead toward smaller X";
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), "00500000");
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(r.f.get32(REQ + o)), "00010000");
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 28)), "EEEEEEEE") << "not written";
            EXPECT_EQ(r.f.get8(REQ + 54), 0u);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(r.f.get8(REQ + 55), 1u) << "the facing";
            EXPECT_EQ(r.f.get16(REQ + 46), 8u);
        }
    }
}

TEST(St272KindASpray, EntriesInsideTheRoutines) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushes;
        std::function<void(sh2_ctx &)> regs;
        uint32_t spawn;  // the spawn made, 0 for none
        uint32_t req4;   // the request's +4 after
    };
    // clang-format off
    const row rows[] = {
        {"0609BA12: the place from R2", 0x0609BA12, 5, [](sh2_ctx &c) { c.r[13] = REQ, c.r[0] = 124, c.r[2] = 0x00420000; }, game::F_06077FFC, 0x00420000},
        {"0609BA80: +54 from R1", 0x0609BA80, 5, [](sh2_ctx &c) { c.r[13] = REQ, c.r[1] = 7; }, game::F_06077FFC, 0xEEEEEEEE},
        {"0609BADC: above the floor, the return", 0x0609BADC, 5, [](sh2_ctx &) {}, 0, 0xEEEEEEEE},
        {"0609BB5A: from the X ahead", 0x0609BB5A, 4, [](sh2_ctx &c) { c.r[4] = REQ, c.r[13] = 0; }, game::F_060787A4, 0x00F80000},
        {"0609BB8A: the height less R2", 0x0609BB8A, 4, [](sh2_ctx &c) { c.r[4] = REQ, c.r[13] = 0, c.r[0] = 128, c.r[2] = 0x00100000; }, game::F_060787A4, 0xEEEEEEEE},
        {"0609BBBA: the facing at R0", 0x0609BBBA, 4, [](sh2_ctx &c) { c.r[4] = REQ, c.r[13] = 0, c.r[0] = 187; }, game::F_060787A4, 0xEEEEEEEE},
        {"0609BBE6: R3 added", 0x0609BBE6, 4, [](sh2_ctx &c) { c.r[13] = 0, c.r[3] = 0xFFFF8000; }, 0, 0xEEEEEEEE},
        {"0609BC5C: the contact advance", 0x0609BC5C, 4, [](sh2_ctx &c) { c.r[13] = 0; }, 0, 0xEEEEEEEE},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(3, 5);
        for (int k = 0; k < w.pushes; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A;
        w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4 * w.pushes));
        for (uint32_t a : {game::F_06077FFC, game::F_060787A4})
            EXPECT_EQ(r.n(a), a == w.spawn ? 1u : 0u) << gt_hex(a);
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), gt_hex(w.req4));
        if (w.entry == 0x0609BA80) {
            EXPECT_EQ(r.f.get8(REQ + 54), 7u);
        }
        if (w.entry == 0x0609BB8A) {
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), "00700000");
        }
        if (w.entry == 0x0609BBE6) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFF8000");
        }
    }
    // 0609BC8E: the end with R0 = the height's offset and R2 = the floor.
    for (uint32_t floor : {0x00900000u, 0x00700000u}) {
        rig r(3, 5);
        for (int k = 0; k < 4; ++k) r.f.push_arg(0xA5A50000u + k);
        r.f.c.r[14] = A, r.f.c.r[0] = 128, r.f.c.r[2] = floor;
        r.f.run_raw(0x0609BC8E);
        EXPECT_EQ(r.n(game::F_0606AD8C), floor > 0x00800000 ? 1u : 0u);
        EXPECT_EQ(r.n(game::F_0606ACC0), floor > 0x00800000 ? 0u : 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), floor > 0x00800000 ? "00800000" : "00700000");
    }
}

}  // namespace
