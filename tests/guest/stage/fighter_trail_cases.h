// A fighter kind's motion mode 30, the afterimage trail, as the stages that hold it run it at their own
// addresses: the end by the height, the afterimage every third frame with its description, the straight
// move and the return points of its two calls.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace fighter_trail {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

inline std::vector<call_rec> trail_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct trail_rig {
    guest_fixture f;
    explicit trail_rig(const sh2_module *m) : f(m) {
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
        f.put32(A + act::DEPTH, 0x00030000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::COLOUR, 0x0123);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::ACTION, 221);
        f.put8(A + act::FRAME, 2);
        f.c.r[4] = A;
    }
};

// The end by the height, the afterimage every third frame with its description and the straight move
// of the routine at `at` of module m; the two calls return 0x38 and 0xA6 past it.
inline void fighter_trail_cases(const sh2_module *m, uint32_t at) {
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
        trail_rig r(m);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put16(A + act::MODE_TIMER, (uint16_t)w.counter);
        r.f.run(at);
        if (w.jump) {
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.jump));
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "no move";
            continue;
        }
        EXPECT_EQ(trail_calls(r.f, game::F_060782CC).size(), w.image ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), (uint16_t)(w.counter + 1));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FE0000" : "01020000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00410000");
        if (!w.image) {
            EXPECT_EQ(r.f.get32(Q + 4), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(at + 0x38));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(at + 0xA6));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01000000") << "where it stood";
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00400000") << "its height before the move";
        EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00030000");
        EXPECT_EQ(r.f.get32(Q + 16), 0u);
        EXPECT_EQ(r.f.get32(Q + 36), 0u);
        EXPECT_EQ(r.f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(r.f.get16(Q + 42), 0x0180u) << "the actor's scale";
        EXPECT_EQ(r.f.get16(Q + 46), 9u);
        EXPECT_EQ(r.f.get16(Q + 48), 8u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1923u);
        EXPECT_EQ(r.f.get8(Q + 52), 221u);
        EXPECT_EQ(r.f.get8(Q + 53), 2u);
        EXPECT_EQ(r.f.get8(Q + 54), 59u);
        EXPECT_EQ(r.f.get8(Q + 55), w.facing);
    }
}

}  // namespace fighter_trail
