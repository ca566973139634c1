// The gauge fighter's motion step (the mode table read at run time) and reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The table as the file holds it: offsets 46, 56, ..., 256 for modes 26 to 47.
void mode_table(guest_fixture &f) {
    // Entry k serves mode 26 + k, and the cases lie 10 bytes apart: mode 33 is k = 7, offset 46 +
    // 70 = 116, and mode 47 is k = 21, offset 256. The step reads these words while it runs, so
    // they must be in guest memory before it is entered.
    for (uint32_t k = 0; k < 22; ++k) f.put16(st093::MODE_CASES + 2 * k, 46 + 10 * k);
}

TEST(St093GaugeFighter, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t handler, ret;
        bool checks;
    };
    // Modes 25 and 48 sit just outside the table on either side and share one call, hence one
    // return address. A table case returns to the base plus its offset plus 6; for mode 33 that is
    // 0x060A25EA + 122 = 0x060A2664. The rerun values 0, 1 and 2 show that the checks follow only
    // on 1, for a table mode and for GAME.BIN's alike.
    const row rows[] = {
        {"mode 25: GAME.BIN's", 25, 0, game::F_0606943C, 0x060A25E2, false},
        {"mode 26: the first entry", 26, 0, st093::F_0609ED62, 0x060A25EA + 46 + 6, false},
        {"mode 33", 33, 1, st093::F_0609F55A, 0x060A25EA + 116 + 6, true},
        {"mode 47: the last entry", 47, 2, st093::F_060A0EAC, 0x060A25EA + 256 + 6, false},
        {"mode 48: GAME.BIN's", 48, 1, game::F_0606943C, 0x060A25E2, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        mode_table(f);
        f.stub(w.handler);
        f.stub(st093::F_060A2564);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.c.r[4] = A;
        f.run(0x060A25C6);
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.handler));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.calls.size(), w.checks ? 2u : 1u);
        // A 1 is used up by running the checks; 0 and 2 are left as they were.
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
    // An offset that is no case of the module enters the image at the base plus the offset.
    guest_fixture f{&st093_module};
    mode_table(f);
    // Entry 3 belongs to mode 29 and normally holds 76. With 300 the jump goes to 0x060A25EA + 300
    // = 0x060A2716, which has to be announced as an allowed miss before the run.
    f.put16(st093::MODE_CASES + 2 * 3, 300);
    f.allow_miss(0x060A25EA + 300);
    f.fill(A, A + 440, 0);
    f.put8(A + act::MOTION, 29);
    f.c.r[4] = A;
    f.run_raw(0x060A25C6);
    ASSERT_EQ(f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(f.misses[0]), gt_hex(0x060A25EA + 300));
    // Mode 33's case entered at its start.
    guest_fixture g{&st093_module};
    g.stub(st093::F_0609F55A);
    g.fill(A, A + 440, 0);
    // The return address is pushed last because the case pops it first, then R14. Entered past the
    // table lookup, the case needs no table and takes the actor from R14, not R4.
    g.push_arg(14), g.push_arg(0xA5A50001);
    g.c.r[14] = A;
    g.run_raw(0x060A265E);
    EXPECT_EQ(gt_hex(g.c.next), "A5A50001");
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(gt_hex(g.calls[0].addr), gt_hex(st093::F_0609F55A));
}

TEST(St093GaugeFighter, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        int16_t vitality;
        bool on_floor;
        std::vector<uint32_t> calls;
    };
    const uint32_t GEN = game::F_06069540;
    // Only a knockout on the floor and reaction 184 replace the general step. The recovery runs
    // ahead of it, and needs action 97, the button 4 and an acceleration with its sign bit set, as
    // in 0xFFFF0000. A reaction such as 7 goes straight to the general step.
    const row rows[] = {
        {"nothing pending", 16, 0, 0, 0, 5, true, {GEN}},
        {"the recovery button, then nothing pending",
         97,
         0,
         0xFFFF0000,
         4,
         5,
         true,
         {st093::F_0609E846, GEN}},
        {"recovery needs a negative acceleration", 97, 0, 0, 4, 5, true, {GEN}},
        {"knocked out on the floor", 16, 3, 0, 0, -1, true, {st093::F_0609E89E}},
        {"knocked out in the air, reaction 184", 16, 184, 0, 0, -1, false, {st093::F_0609E812}},
        {"reaction 184", 16, 184, 0, 0, 5, false, {st093::F_0609E812}},
        {"another reaction", 16, 7, 0, 0, 5, true, {GEN}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        for (uint32_t a : {GEN, st093::F_0609E846, st093::F_0609E89E, st093::F_0609E812}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + 242, (uint16_t)w.vitality);
        f.put32(A + act::FLOOR, 0x00400000);
        // On the floor means the height equals the floor value; the smaller 0x00300000 stands for
        // being in the air.
        f.put32(A + act::HEIGHT, w.on_floor ? 0x00400000 : 0x00300000);
        f.c.r[4] = A;
        f.run(0x060A276A);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        // The whole list is compared, so an extra general step after a knockout fails as surely as
        // a missing one or a wrong order.
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
    }
}

}  // namespace
