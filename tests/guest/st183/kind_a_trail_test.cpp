// Fighter kind A's motion mode 30: the end by the height, the afterimage every third frame with its
// description, the straight move, and the entry past the afterimage's first fields.
#include <gtest/gtest.h>

#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

struct trail_rig {
    guest_fixture f{&st183_module};
    trail_rig() {
        for (uint32_t s : {game::F_0606AD8C, game::F_0606AA00, game::F_060782CC}) f.stub(s);
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.fill(A, A + 440, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::VHEIGHT, 0x00010000);
        f.put16(A + act::COLOUR, 0x0123);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::ACTION, 221);
        f.put8(A + act::FRAME, 2);
        f.c.r[4] = A;
    }
};

TEST(St183KindATrail, EndAndAfterimages) {
    struct row {
        const char *name;
        uint8_t end, facing;
        uint32_t height;
        int16_t counter;
        uint32_t jump;
        bool image;
    };
    const row rows[] = {
        {"end above the floor: falling", 1, 0, 0x00400000, 0, game::F_0606AD8C, false},
        {"end on the floor: standing", 1, 0, 0x00500000, 0, game::F_0606AA00, false},
        {"counter 3: an afterimage", 0, 0, 0x00400000, 3, 0, true},
        {"counter 4: none", 0, 1, 0x00400000, 4, 0, false},
        {"counter -3: an afterimage", 0, 1, 0x00400000, -3, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        trail_rig r;
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put16(A + act::MODE_TIMER, (uint16_t)w.counter);
        r.f.run(0x0609C96C);
        if (w.jump) {
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.jump));
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "no move";
            continue;
        }
        EXPECT_EQ(calls_to(r.f, game::F_060782CC).size(), w.image ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), (uint16_t)(w.counter + 1));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FE0000" : "01020000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00410000");
        if (!w.image) {
            EXPECT_EQ(r.f.get32(Q + 4), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01000000") << "where it stood";
        EXPECT_EQ(r.f.get32(Q + 16), 0u);
        EXPECT_EQ(r.f.get32(Q + 36), 0u);
        EXPECT_EQ(r.f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(r.f.get16(Q + 46), 9u);
        EXPECT_EQ(r.f.get16(Q + 48), 8u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1923u);
        EXPECT_EQ(r.f.get8(Q + 52), 221u);
        EXPECT_EQ(r.f.get8(Q + 53), 2u);
        EXPECT_EQ(r.f.get8(Q + 54), 59u);
        EXPECT_EQ(r.f.get8(Q + 55), w.facing);
    }
    // Past the first fields: R1 the facing, R4 the record.
    trail_rig e;
    e.f.push_arg(0x0A00000E);
    e.f.push_arg(0x0A000010);
    e.f.c.r[14] = A;
    e.f.c.r[4] = Q;
    e.f.c.r[1] = 1;
    e.f.run_raw(0x0609C9FE);
    EXPECT_EQ(e.f.get8(Q + 55), 1u);
    EXPECT_EQ(gt_hex(e.f.get32(Q + 0)), gt_hex(A));
    EXPECT_EQ(calls_to(e.f, game::F_060782CC).size(), 1u);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "01020000");
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "0A00000E");
}

}  // namespace
