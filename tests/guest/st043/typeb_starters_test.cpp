// The second fighter kind's parameter set-up and action starters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the actor
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, PAY = game::F_0606D428;
constexpr uint32_t V = 0x11111111u, CA = 0x22222222u, H = 0x00100000u, FL = 0x00200000u, T = 0x33333333u;

std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// An actor in action 9, crouched, moving (speeds V), with a carried speed, a target and a height off
// its floor; the resets stubbed (they leave the fields), the payment by `paid` (0 = paid).
void actor(guest_fixture &f, uint32_t paid = 0x100) {
    f.fill(A, A + 440, 0x5A);
    for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT}) f.put32(A + off, V);
    f.put32(A + act::MOTION_WORD, T);
    f.put32(A + act::CARRY, CA);
    f.put32(A + act::HEIGHT, H);
    f.put32(A + act::FLOOR, FL);
    f.put32(A + act::DEPTH, 0x00123456u);
    f.put8(A + act::CROUCH, 7);
    f.put8(A + act::ACTION, 9);
    f.stub(C5, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });  // the argument register spent
    f.stub(C6, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });
    f.stub(PAY, [paid](sh2_ctx &c) {  // only the low byte tells
        c.r[0] = paid;
        c.r[4] = 0xDEAD0000u;
    });
    f.c.r[4] = A;
}

TEST(St043TypeBStarters, ActionModeAndFields) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t cost;  // 0 = free
        bool speeds;   // the speeds cleared too
        uint8_t action, mode;
        uint32_t vx, carry, target, height;
    };
    const row rows[] = {
        {"0609FE02 23, X 6.0", 0x0609FE02, 0, true, 23, 19, 0x00060000, 0, T, H},
        {"0609FE34 24, X -6.0", 0x0609FE34, 0, true, 24, 19, 0xFFFA0000, 0, T, H},
        {"0609FE66 184, on the floor", 0x0609FE66, 0, true, 184, 27, V, 0, T, FL},
        {"0609FE9A 192", 0x0609FE9A, 0, true, 192, 28, V, 0, T, H},
        {"0609FEC6 52", 0x0609FEC6, 0, true, 52, 30, V, 0, T, H},
        {"0609FEF2 64", 0x0609FEF2, 0, true, 64, 29, V, 0, T, H},
        {"0609FFE6 160", 0x0609FFE6, 16, false, 160, 31, V, CA, T, H},
        {"060A0016 161", 0x060A0016, 16, false, 161, 32, V, CA, T, H},
        {"060A006C 162", 0x060A006C, 4, false, 162, 33, V, CA, T, H},
        {"060A009C 163", 0x060A009C, 8, false, 163, 34, V, CA, T, H},
        {"060A00CC 168", 0x060A00CC, 16, false, 168, 35, V, CA, T, H},
        {"060A00FC 169", 0x060A00FC, 16, false, 169, 36, V, CA, T, H},
        {"060A012C 224", 0x060A012C, 16, true, 224, 39, V, 0, T, H},
        {"060A0166 225", 0x060A0166, 4, true, 225, 40, V, 0, T, H},
        {"060A01BC 176", 0x060A01BC, 16, false, 176, 37, V, CA, T, H},
        {"060A0200 178", 0x060A0200, 4, false, 178, 38, V, CA, T, H},
        {"060A0244 53", 0x060A0244, 0, true, 53, 41, V, 0, T, H},
        {"060A0270 216", 0x060A0270, 0, true, 216, 42, V, CA, T, H},
        {"060A0298 219", 0x060A0298, 0, true, 219, 43, V, CA, T, H},
        {"060A02D8 220", 0x060A02D8, 32, true, 220, 44, V, CA, T, H},
        {"060A030E 221", 0x060A030E, 32, true, 221, 45, V, CA, T, H},
        {"060A0344 221", 0x060A0344, 32, true, 221, 46, V, CA, T, H},
        {"060A037A 226, target 48.0", 0x060A037A, 64, true, 226, 47, V, CA, 0x00300000, H},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.run(w.addr);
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
TEST(St043TypeBStarters, FailedPaymentChangesNothing) {
    const uint32_t paid[] = {0x0609FFE6, 0x060A0016, 0x060A006C, 0x060A009C, 0x060A00CC,
                             0x060A00FC, 0x060A012C, 0x060A0166, 0x060A01BC, 0x060A0200,
                             0x060A02D8, 0x060A030E, 0x060A0344, 0x060A037A};
    for (uint32_t addr : paid) {
        SCOPED_TRACE(gt_hex(addr));
        guest_fixture f(&st043_module);
        actor(f, 0x0001);
        f.put8(A + act::ACTION, 225);  // the chaining starters would go on from 225
        f.run(addr);
        EXPECT_EQ(names(f.calls), names(std::vector<uint32_t>{PAY}));
        f.expect_ram_only({});
    }
}

// 060A01BC and 060A0200 from action 225 go on to 060A012C / 060A0166, which pay again.
TEST(St043TypeBStarters, ChainFromAction225) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t second_paid;
        uint8_t cost, action, mode;
    };
    const row rows[] = {
        {"060A01BC, both paid", 0x060A01BC, 0x100, 16, 224, 39},
        {"060A0200, both paid", 0x060A0200, 0x100, 4, 225, 40},
        {"060A01BC, second short", 0x060A01BC, 1, 16, 225, 9},
        {"060A0200, second short", 0x060A0200, 1, 4, 225, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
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
        EXPECT_EQ(calls_to(f, C6).size(), w.second_paid == 0x100 ? 1u : 0u);
    }
}

TEST(St043TypeBStarters, LaneChoice) {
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
        guest_fixture f(&st043_module);
        actor(f);
        f.stub(C6, [&f](sh2_ctx &c) {
            f.put32(A + act::MOTION_WORD, 0);
            c.r[4] = 0xDEAD0000u;
        });
        f.put32(A + act::DEPTH, w.depth);
        f.put16(A + act::HELD, w.held);
        f.run(0x0609FF40);
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
    }
}

TEST(St043TypeBStarters, ParameterSetUp) {
    guest_fixture f(&st043_module);
    f.fill(A, A + 440, 0x5A);
    f.c.r[4] = A;
    f.run(0x0609FDF4);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(0x06093A4Cu));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x06093A4Cu);
    f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

// The inner entries: frame pushed, R14 the actor (060A0104 with the payment routine in R3).
TEST(St043TypeBStarters, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
    };
    const row rows[] = {
        {"0609FED0 after the action reset", 0x0609FED0, {C6}, 52, 30},
        {"0609FF02 after both resets", 0x0609FF02, {}, 64, 29},
        {"060A0104 at the payment", 0x060A0104, {PAY, C5}, 169, 36},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        f.c.r[15] -= 8;
        f.put32(f.c.r[15] + 4, 0x0E0E0E0Eu);  // R14
        f.put32(f.c.r[15], pr);
        f.c.r[14] = A;
        f.c.r[3] = PAY;
        f.c.r[4] = 0;
        f.c.pr = 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.addr)), gt_hex(pr));
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.c.pr, pr);
        EXPECT_EQ(names(f.calls), names(w.calls));
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (!f.calls.empty() && f.calls[0].addr == PAY) {
            EXPECT_EQ(f.calls[0].r[5], 16u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get32(A + act::CARRY), w.action == 169 ? CA : 0u);
    }
}

}  // namespace
