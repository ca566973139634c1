// ST05VS.BIN's kind B's action setters and recogniser update at a holder's shift (ST05VS.BIN in place,
// ST092.BIN's fighter D 0x1E10 higher): the calls and fields of each setter, the two paid moves, the
// run's shared tail, and the recognisers' calls.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_fixture.h"

namespace st05vs_kind_b_setter_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t K = 0xCCCCCCCCu;  // a field the setter keeps

// An actor record with the setters' callees stubbed (each logs its call and spoils R4; the speeds'
// clear zeroes +136..+156 as GAME.BIN's routine does).
struct rig {
    guest_fixture f;
    explicit rig(const sh2_module *m) : f(m) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C62E})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        f.stub(game::F_0606C66E);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr).substr(2, 6));
        }
        return s;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// Every setter that needs no points: the calls, the action, the motion mode, the crouch flag and the
// move's fields; the facing from the pad is a tail call.
inline void setters_store_their_move(const sh2_module *m, uint32_t shift) {
    struct row {
        const char *name;
        uint32_t entry;
        std::string calls;
        uint8_t action, motion;
        uint32_t vx, vheight, aheight, carry, height;
    };
    const std::string CLR = "06C5F0 06C612", CARRY = "06C62E 06C5F0 06C612";
    const uint32_t H = 0x00500000u, F = 0x00123000u;
    // clang-format off
    const row rows[] = {
        {"backward hop", 0x0609E824, CLR, 24, 21, 0xFFFC0000, 0xFFFD0000, 0x4000, K, H},
        {"reaction 184", 0x0609E85E, CLR, 184, 2, 0, 0, 0, 0, F},
        {"second sideways attack", 0x0609E892, CARRY + " 06C66E", 161, 27, 0, 0, 0, K, H},
        {"first sideways attack", 0x0609E8C4, CARRY + " 06C66E", 163, 26, 0x30000, 0, 0, K, H},
        {"action 216", 0x0609E8FC, CARRY, 216, 2, 0, 0, 0, K, H},
        {"action 217", 0x0609E964, CARRY, 217, 2, 0, 0, 0, K, H},
        {"stamp", 0x0609E992, CLR, 218, 28, 0, 0, 0, 0, H},
        {"leap 4.0 / 4.0", 0x0609E9FC, CLR, 220, 30, 0x40000, 0x40000, 0, 0, H},
        {"leap 6.0 / 3.0", 0x0609EA32, CLR, 220, 30, 0x60000, 0x30000, 0, 0, H},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(m);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put32(A + act::FLOOR, F);
        r.f.put32(A + act::HEIGHT, H);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, K);
        const uint32_t at = w.entry + shift;
        r.run(at);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        for (size_t i = 1; i < r.f.calls.size(); ++i) {
            if (r.f.calls[i].addr == game::F_0606C66E) continue;
            EXPECT_GT(r.f.calls[i].pr, r.f.calls[i - 1].pr) << "each call has its own return point";
            EXPECT_LT(r.f.calls[i].pr, at + 0x30u);
        }
        EXPECT_GT(r.f.calls[0].pr, at) << "the return points are the holder's";
        if (r.f.calls.back().addr == game::F_0606C66E) {
            EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR) << "the facing is a tail call";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

// The point-costing setters: the cost in R5; only R0's low byte says refused (the actor keeps its
// action and fields); paid, the move.
inline void point_setters_move_only_when_paid(const sh2_module *m, uint32_t shift) {
    struct row {
        const char *name;
        uint32_t entry, cost, r0;
        bool paid;
        uint8_t action, motion;
    };
    const row rows[] = {
        {"burst refused", 0x0609E9BE, 32, 1, false, 16, 7},
        {"burst paid", 0x0609E9BE, 32, 0, true, 219, 29},
        {"burst paid, high bits", 0x0609E9BE, 32, 0x100, true, 219, 29},
        {"throw refused", 0x0609EA6A, 64, 0xFF, false, 16, 7},
        {"throw paid", 0x0609EA6A, 64, 0, true, 222, 34},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(m);
        r.f.stub(game::F_0606D428, [r0 = w.r0](sh2_ctx &c) { c.r[0] = r0; });
        r.f.put8(A + act::MOTION, 7);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put16(A + act::MODE_TIMER, 9);
        r.f.put32(A + act::CARRY, K);
        r.f.put32(A + act::VX, K);
        r.run(w.entry + shift);
        EXPECT_EQ(r.names(), w.paid ? "06D428 06C5F0 06C612" : "06D428");
        EXPECT_EQ(r.f.calls[0].r[4], A);
        EXPECT_EQ(r.f.calls[0].r[5], w.cost);
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.entry + shift + 0x0C));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.paid ? 0u : 1u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), w.paid ? 0u : K);
        EXPECT_EQ(r.f.get32(A + act::VX), w.paid ? 0u : K);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.paid && w.action == 219 ? 0u : 9u);
    }
}

// The run: the resets, action 23 in mode 19, stance 0, then the block's shared tail (0609E818 at the
// holder's shift) with +136 = 5.0 and +212 = 0 whatever the facing.
inline void run_action(const sh2_module *m, uint32_t shift) {
    const uint32_t tail = st05vs::F_0609E818 + shift;
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(m);
        f.fill(A, A + 440, 0x5A);
        f.put8(A + act::FACING, facing);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD0000u; });
        // The tail: +R0 = R3, +R0+76 = R4 at R14, then PR and R14 popped.
        f.stub(tail, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[14]), gt_hex(A));
            EXPECT_EQ(f.get8(A + act::ACTION), 23u);
            EXPECT_EQ(f.get8(A + act::MOTION), 19u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            f.put32(c.r[14] + c.r[0], c.r[3]);
            f.put32(c.r[14] + c.r[0] + 76, c.r[4]);
            c.next = f.get32(c.r[15]);
            c.r[14] = f.get32(c.r[15] + 4);
            c.r[15] += 8;
        });
        f.c.r[4] = A;
        f.run(st05vs::F_0609E7F2 + shift);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            if (c.addr != tail) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        EXPECT_EQ(got, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612, tail}));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(st05vs::F_0609E7F2 + shift + 0x0A));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00050000");
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get8(A + act::FACING), facing);
    }
}

// The recogniser update: GAME.BIN's standard recognisers, then slots 8, 14 and 15 with their tables.
inline void recognisers(const sh2_module *m, uint32_t shift) {
    rig r(m);
    for (uint32_t a : {game::F_0606CE6E, game::F_0606925C}) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    r.run(st05vs::F_0609EFEC + shift);
    EXPECT_EQ(r.names(), "06CE6E 06925C 06925C 06925C");
    ASSERT_EQ(r.f.calls.size(), 4u);
    EXPECT_EQ(r.f.calls[0].r[4], A);
    const uint32_t tables[] = {0x06092C50, 0x06092E96, 0x06092EAE}, slots[] = {8, 14, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.f.calls[i + 1].r[4], A);
        EXPECT_EQ(gt_hex(r.f.calls[i + 1].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(r.f.calls[i + 1].r[6], slots[i]);
        EXPECT_GT(r.f.calls[i + 1].pr, r.f.calls[i].pr) << "each call has its own return point";
    }
    EXPECT_GT(r.f.calls[0].pr, st05vs::F_0609EFEC + shift) << "the return points are the holder's";
}

}  // namespace st05vs_kind_b_setter_cases
