// The fourth kind's action starters: action, motion mode and fields, the GAME.BIN calls in order,
// and the facing jump of the two shot attacks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = 0x060C5000u;
const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
               FACE = game::F_0606C66E;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

void prepare(guest_fixture &f) {
    f.fill(A, A + 440, 0x33);
    for (uint32_t a : {CARRY, RESET, CLEAR, FACE}) f.stub(a);
    f.c.r[4] = A;
}

TEST(St032KindDStart, Starters) {
    struct row {
        const char *name;
        uint32_t entry, action, mode;
        std::vector<uint32_t> calls;
        bool jumps;  // ends in the facing routine by a jump
        uint32_t vx, vheight, carry, timer;
    };
    const uint32_t KEEP32 = 0x33333333u, KEEP16 = 0x3333u;
    // clang-format off
    const row rows[] = {
        {"dash", 0x060A2F4E, 23, 19, {RESET}, false, 0x40000, 0, KEEP32, KEEP16},
        {"shot 160", 0x060A2F7A, 160, 26, {CARRY, RESET, CLEAR, FACE}, true, KEEP32, KEEP32, KEEP32, KEEP16},
        {"shot 161", 0x060A2FAC, 161, 27, {CARRY, RESET, CLEAR, FACE}, true, KEEP32, KEEP32, KEEP32, KEEP16},
        {"short slide", 0x060A2FDE, 216, 28, {RESET, CLEAR}, false, KEEP32, KEEP32, 0, 64},
        {"long slide", 0x060A3010, 216, 28, {RESET, CLEAR}, false, KEEP32, KEEP32, 0, 192},
        {"burst", 0x060A3042, 220, 29, {RESET, CLEAR}, false, KEEP32, KEEP32, 0, 192},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f);
        f.run(w.entry);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &k : f.calls) {
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            if (k.addr == FACE) {
                EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
                EXPECT_EQ(gt_hex(k.r[14]), gt_hex(GT_CANARY + 14));  // the frame popped before the jump
            }
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer);
        // the dash clears no other speed: depth speed and accelerations stay as they were
        for (uint32_t k : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(gt_hex(f.get32(A + k)), gt_hex(KEEP32)) << k;
        std::vector<ram_range> allowed = {
            {A + act::ACTION, A + act::ACTION + 1}, {A + act::MOTION, A + act::MOTION + 1},
            {A + act::CROUCH, A + act::CROUCH + 1}, {A + act::VX, A + act::VHEIGHT + 4},
            {A + act::CARRY, A + act::CARRY + 4},   {A + act::MODE_TIMER, A + act::MODE_TIMER + 2}};
        f.expect_ram_only(allowed);
    }
}

// Inside action 161's starter, from the speeds' clearing on: R14 = the actor, its frame pushed.
TEST(St032KindDStart, Action161FromTheClearing) {
    guest_fixture f(&st032_module);
    prepare(f);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
    f.c.r[14] = A, f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A2FBA)), "06004440");  // the facing routine returns to the caller
    EXPECT_EQ(order(f), (std::vector<uint32_t>{CLEAR, FACE}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(f.get8(A + act::ACTION), 161u);
    EXPECT_EQ(f.get8(A + act::MOTION), 27u);
}

}  // namespace
