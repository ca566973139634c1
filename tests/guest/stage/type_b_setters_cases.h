// The action setters of ST043.BIN's type B character, which ST043.BIN holds at the model's addresses and
// ST103.BIN (its type B) 0x42C higher, one body for both (guest/common/stage_held_st043_type_b_setters.cpp).
// Each module's test names its module and shift and runs these cases; the addresses below are the
// model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_type_b_setters_cases {

// Runs each type B action setter on a fresh guest fixture and checks what it leaves behind.
// `actor` fills the record with marker values, stubs the two reset routines and the payment, and
// passes the record in R4. The cases then start a setter by its model address through `kind.at`
// and compare the recorded calls and the actor's fields. They cover the normal result, a refused
// payment, the two setters that pass on to another one from action 225, and the choice of a target
// depth.
constexpr uint32_t A = 0x060C6000u;  // the actor

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, PAY = game::F_0606D428;
// Five different values, so a check can tell a field left alone from one cleared or copied. The
// setter at 0609FE66 shows it: the height starts as H and must end as FL, the floor's value.
constexpr uint32_t V = 0x11111111u, CA = 0x22222222u, H = 0x00100000u, FL = 0x00200000u, T = 0x33333333u;

inline std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
inline std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// An actor in action 9, crouched, moving (speeds V), with a carried speed, a target and a height off
// its floor; the resets stubbed (they leave the fields), the payment by `paid` (0 = paid).
inline void actor(guest_fixture &f, uint32_t paid = 0x100) {
    // The mode byte keeps this 0x5A (90), which no row expects, so a setter that skips the write
    // cannot pass by luck.
    f.fill(A, A + 440, 0x5A);
    for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT}) f.put32(A + off, V);
    f.put32(A + act::MOTION_WORD, T);
    f.put32(A + act::CARRY, CA);
    f.put32(A + act::HEIGHT, H);
    f.put32(A + act::FLOOR, FL);
    f.put32(A + act::DEPTH, 0x00123456u);
    f.put8(A + act::CROUCH, 7);
    f.put8(A + act::ACTION, 9);
    // A callee may change R4, so the stub ruins it. The setter must keep the actor elsewhere and
    // load R4 again before the next call, which the R4 check on the recorded calls confirms.
    f.stub(C5, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });  // the argument register spent
    f.stub(C6, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });
    // With the default 0x100 the register is not zero but its low byte is, so the setter must take
    // it as paid; 0x0001 is the refused case.
    f.stub(PAY, [paid](sh2_ctx &c) {  // only the low byte tells
        c.r[0] = paid;
        c.r[4] = 0xDEAD0000u;
    });
    f.c.r[4] = A;
}

inline void action_mode_and_fields(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t cost;  // 0 = free
        // The stub for C6 changes no field here, so a row with this set still expects VX = V
        // unless the setter writes a speed of its own, as 0x00060000 (6.0) and 0xFFFA0000 (-6.0)
        // are.
        bool speeds;   // the speeds cleared too
        uint8_t action, mode;
        uint32_t vx, carry, target, height;
    };
    const row rows[] = {
        {"0609FE02 23, X 6.0", kind.at(0x0609FE02), 0, true, 23, 19, 0x00060000, 0, T, H},
        {"0609FE34 24, X -6.0", kind.at(0x0609FE34), 0, true, 24, 19, 0xFFFA0000, 0, T, H},
        {"0609FE66 184, on the floor", kind.at(0x0609FE66), 0, true, 184, 27, V, 0, T, FL},
        {"0609FE9A 192", kind.at(0x0609FE9A), 0, true, 192, 28, V, 0, T, H},
        {"0609FEC6 52", kind.at(0x0609FEC6), 0, true, 52, 30, V, 0, T, H},
        {"0609FEF2 64", kind.at(0x0609FEF2), 0, true, 64, 29, V, 0, T, H},
        {"0609FFE6 160", kind.at(0x0609FFE6), 16, false, 160, 31, V, CA, T, H},
        {"060A0016 161", kind.at(0x060A0016), 16, false, 161, 32, V, CA, T, H},
        {"060A006C 162", kind.at(0x060A006C), 4, false, 162, 33, V, CA, T, H},
        {"060A009C 163", kind.at(0x060A009C), 8, false, 163, 34, V, CA, T, H},
        {"060A00CC 168", kind.at(0x060A00CC), 16, false, 168, 35, V, CA, T, H},
        {"060A00FC 169", kind.at(0x060A00FC), 16, false, 169, 36, V, CA, T, H},
        {"060A012C 224", kind.at(0x060A012C), 16, true, 224, 39, V, 0, T, H},
        {"060A0166 225", kind.at(0x060A0166), 4, true, 225, 40, V, 0, T, H},
        {"060A01BC 176", kind.at(0x060A01BC), 16, false, 176, 37, V, CA, T, H},
        {"060A0200 178", kind.at(0x060A0200), 4, false, 178, 38, V, CA, T, H},
        {"060A0244 53", kind.at(0x060A0244), 0, true, 53, 41, V, 0, T, H},
        {"060A0270 216", kind.at(0x060A0270), 0, true, 216, 42, V, CA, T, H},
        {"060A0298 219", kind.at(0x060A0298), 0, true, 219, 43, V, CA, T, H},
        {"060A02D8 220", kind.at(0x060A02D8), 32, true, 220, 44, V, CA, T, H},
        {"060A030E 221", kind.at(0x060A030E), 32, true, 221, 45, V, CA, T, H},
        {"060A0344 221", kind.at(0x060A0344), 32, true, 221, 46, V, CA, T, H},
        {"060A037A 226, target 48.0", kind.at(0x060A037A), 64, true, 226, 47, V, CA, 0x00300000, H},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f);
        f.run(w.addr);
        // Payment must come before both resets: a refused payment has to leave the actor
        // untouched, and a reset already made could not be taken back.
        std::vector<uint32_t> want;
        if (w.cost) want.push_back(PAY);
        want.push_back(C5);
        if (w.speeds) want.push_back(C6);
        EXPECT_EQ(names(f.calls), names(want));
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.cost) {
            EXPECT_EQ(f.calls[0].r[5], w.cost);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // Each pair is a start and an end just past the field. The same list serves every row, so
        // the value checks before it, not this one, show which of these fields a given setter
        // writes.
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::VX, A + act::VX + 4},
                           {A + act::MOTION_WORD, A + act::MOTION_WORD + 4},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1}});
    }
}

// Too few points: only the payment is made, nothing of the actor changes.
inline void failed_payment_changes_nothing(const stage_held_at &kind) {
    const uint32_t paid[] = {kind.at(0x0609FFE6), kind.at(0x060A0016), kind.at(0x060A006C),
                             kind.at(0x060A009C), kind.at(0x060A00CC), kind.at(0x060A00FC),
                             kind.at(0x060A012C), kind.at(0x060A0166), kind.at(0x060A01BC),
                             kind.at(0x060A0200), kind.at(0x060A02D8), kind.at(0x060A030E),
                             kind.at(0x060A0344), kind.at(0x060A037A)};
    for (uint32_t addr : paid) {
        SCOPED_TRACE(gt_hex(addr));
        guest_fixture f(kind.m);
        actor(f, 0x0001);
        f.put8(A + act::ACTION, 225);  // the chaining starters would go on from 225
        f.run(addr);
        // A single payment call also shows that 060A01BC and 060A0200, started from action 225,
        // stop at the first refusal and do not try the second setter.
        EXPECT_EQ(names(f.calls), names(std::vector<uint32_t>{PAY}));
        f.expect_ram_only({});
    }
}

// 060A01BC and 060A0200 from action 225 go on to 060A012C / 060A0166, which pay again.
inline void chain_from_action225(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t second_paid;
        uint8_t cost, action, mode;
    };
    // In the short rows action 225 and mode 9 are the values set before the run: neither setter
    // has written them, although the first payment went through.
    const row rows[] = {
        {"060A01BC, both paid", kind.at(0x060A01BC), 0x100, 16, 224, 39},
        {"060A0200, both paid", kind.at(0x060A0200), 0x100, 4, 225, 40},
        {"060A01BC, second short", kind.at(0x060A01BC), 1, 16, 225, 9},
        {"060A0200, second short", kind.at(0x060A0200), 1, 4, 225, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f);
        int n = 0;
        f.stub(PAY, [&](sh2_ctx &c) { c.r[0] = n++ == 0 ? 0x100 : w.second_paid; });
        f.put8(A + act::ACTION, 225);
        f.put8(A + act::MOTION, 9);
        f.run(w.addr);
        const auto pays = calls_to(f, PAY);
        ASSERT_EQ(pays.size(), 2u);
        for (const call_rec &c : pays) {
            EXPECT_EQ(c.r[5], w.cost);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        // In the first table 060A01BC and 060A0200 do not call C6, but 060A012C and 060A0166 do,
        // so one call means the second setter got as far as its resets.
        EXPECT_EQ(calls_to(f, C6).size(), w.second_paid == 0x100 ? 1u : 0u);
    }
}

// Depths 0, 0x00600000 and 0x00C00000 (0, 96.0 and 192.0) form a ring. Back, with 0x8000 or 0x0020
// held, steps from 192.0 to 96.0 to 0 and round to 192.0; the forward rows go the other way, so
// 192.0 leads to 0. A depth off these three, even by one unit as in 0x00600001, gets no target.
inline void lane_choice(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    const row rows[] = {
        {"back lane, back", 0x00C00000, 0x8000, 0x00600000},
        {"back lane, forward", 0x00C00000, 0x2000, 0},
        {"middle, back (0x0020)", 0x00600000, 0x0020, 0},
        {"middle, forward", 0x00600000, 0x0800, 0x00C00000},
        {"front, back", 0, 0x8020, 0x00C00000},
        {"front, forward", 0, 0x0800, 0x00600000},
        {"off the lanes", 0x00300000, 0x8000, 0},
        {"off the lanes, forward", 0x00600001, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f);
        // This reset clears the target, so a lane target written before the call would be lost. In
        // the off-lane rows the expected 0 is what the reset leaves in place of T.
        f.stub(C6, [&f](sh2_ctx &c) {
            f.put32(A + act::MOTION_WORD, 0);
            c.r[4] = 0xDEAD0000u;
        });
        f.put32(A + act::DEPTH, w.depth);
        f.put16(A + act::HELD, w.held);
        f.run(kind.at(0x0609FF40));
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
    }
}

}  // namespace stage_type_b_setters_cases
