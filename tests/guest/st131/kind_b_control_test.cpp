// Kind B's computer control: the input step's table by depth, distance, height, gauge, facing and draw,
// its entry at the close rolls, and the task running it.
#include <gtest/gtest.h>

#include "cpu_rig.h"

namespace {

// Checks the second kind's input step at three levels: the whole step against a table of
// situations, its close rolls entered in the middle of the routine, and the task that runs it. The
// first and last pass the task record in R4 and let the guest code build its own stack frame; the
// middle one has to build that frame and load the working registers by hand. Scripted draws steer
// the random choices, and the results are read from the actor's pad words and completed bytes. The
// constant below is the signed distance unit, needed for negative offsets.
constexpr int32_t I = (int32_t)U;
// Every completed byte the step may write.
constexpr uint32_t SLOTS[] = {306, 322, 326, 330, 338, 346, 350, 354, 358, 362, 366, 370, 374};

TEST(St131KindB, ComputerInputStep) {
    struct row {
        const char *name;
        // A negative dy puts the opponent higher, since the height word falls going up. For dz the
        // limit is inclusive: 16.0 still counts as the same line, 17.0 as the other.
        int32_t dx, dy, dz;
        bool a_air, o_air;
        // The gauge limits are strict, and the rows sit on both sides of them: 17 passes where 16
        // does not, 65 where 64 does not, 129 where 128 does not.
        int16_t gauge;
        // Facing -X selects the neighbouring slot, 4 bytes on: 346 becomes 350, and 370 becomes
        // 374.
        uint8_t facing;
        // A lucky roll needs the low four bits to be 0, so 0x10 succeeds and 1 fails. For {2, 1,
        // 1, 0x10} at 200 units with gauge 65, 2 chooses the even branch, two rolls fail and the
        // last one completes slot 10. Between 128 and 160 the step-in roll comes before the odd or
        // even draw.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        // The offset is 290 + 4 x the slot number, so slot 4 is 306 and slot 20 is 370.
        uint32_t slot;  // the completed byte set (0: none)
        // A completed slot and a turn are not exclusive: the rows for slot 10 (330) expect both,
        // while the rows for other slots expect no turn.
        bool turns;
    };
    // clang-format off
    const row rows[] = {
        {"other line, 100 away, gauge 17: slot 14", 100 * I, 0, 17 * I, false, false, 17, 0, {0x10}, 0, 0, 0x1000, 346, false},
        {"other line, facing -X: slot 15", 100 * I, 0, 17 * I, false, false, 17, 1, {0x10}, 0, 0, 0x1000, 350, false},
        {"other line, gauge 16, then gauge 16 < 129: nothing", 100 * I, 0, 17 * I, false, false, 16, 0, {}, 0, 0, 0, 0, false},
        {"other line, first roll failed, 129: slot 18", 100 * I, 0, 17 * I, false, false, 129, 0, {1, 0x10}, 0, 0, 0x1000, 362, false},
        {"other line, 200, facing -X: slot 19", 200 * I, 0, 17 * I, false, false, 129, 1, {0x10}, 0, 0, 0x1000, 366, false},
        {"other line, 200, gauge 128: nothing", 200 * I, 0, 17 * I, false, false, 128, 0, {}, 0, 0, 0, 0, false},
        {"16.0 in depth is the same line", 50 * I, 0, 16 * I, false, false, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"step in between 128 and 160", 140 * I, 0, 0, false, false, 0, 0, {0x10}, 0x90, 0, 0, 0, false},
        {"odd 50: toward with 0x04", 50 * I, 0, 0, false, false, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"odd 50 on the -X side", -50 * I, 0, 0, false, false, 0, 0, {1}, 0x40, 4, 0, 0, true},
        {"odd 60: 0x01 alone", 60 * I, 0, 0, false, false, 0, 0, {1}, 0, 1, 0, 0, true},
        {"odd 70: toward with 0x01", 70 * I, 0, 0, false, false, 0, 0, {1}, 0x80, 1, 0, 0, true},
        {"odd 90: toward with 0x04", 90 * I, 0, 0, false, false, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"odd 100: 0x04 alone", 100 * I, 0, 0, false, false, 0, 0, {1}, 0, 4, 0, 0, true},
        {"odd 130, the step-in and the roll failed: nothing", 130 * I, 0, 0, false, false, 0, 0, {1, 1, 1}, 0, 0, 0, 0, false},
        {"odd 300, lucky: slot 14 with 0x04", 300 * I, 0, 0, false, false, 0, 0, {1, 0x10}, 0, 0, 4, 346, false},
        {"odd 300 failed, gauge 65, facing -X: slot 17", 300 * I, 0, 0, false, false, 65, 1, {1, 1, 0x10}, 0, 0, 0x1000, 358, false},
        {"odd 400, gauge 65: slot 16", 400 * I, 0, 0, false, false, 65, 0, {1, 0x10}, 0, 0, 0x1000, 354, false},
        {"odd 400, gauge 64: nothing", 400 * I, 0, 0, false, false, 64, 0, {1}, 0, 0, 0, 0, false},
        {"even 50: slot 20 with 0x04", 50 * I, 0, 0, false, false, 0, 0, {2}, 0, 0, 4, 370, false},
        {"even 50, facing -X: slot 21", 50 * I, 0, 0, false, false, 0, 1, {2}, 0, 0, 4, 374, false},
        {"even 60: down 0x01", 60 * I, 0, 0, false, false, 0, 0, {2}, 0x20, 1, 0, 0, true},
        {"even 90: down 0x04", 90 * I, 0, 0, false, false, 0, 0, {2}, 0x20, 4, 0, 0, true},
        {"even 100, lucky: slot 10 with 0x01", 100 * I, 0, 0, false, false, 0, 0, {2, 0x10}, 0, 0, 1, 330, true},
        {"even 100, unlucky: toward and down", 100 * I, 0, 0, false, false, 0, 0, {2, 1}, 0xA0, 4, 0, 0, true},
        {"even 200, lucky: slot 14 with 0x01", 200 * I, 0, 0, false, false, 0, 0, {2, 0x10}, 0, 0, 1, 346, false},
        {"even 200 failed, gauge 65: slot 8", 200 * I, 0, 0, false, false, 65, 0, {2, 1, 0x10}, 0, 0, 0x1000, 322, false},
        {"even 200 failed twice: slot 10, turned", 200 * I, 0, 0, false, false, 65, 0, {2, 1, 1, 0x10}, 0, 0, 0x1000, 330, true},
        {"even 300, gauge 65, facing -X: slot 9", 300 * I, 0, 0, false, false, 65, 1, {2, 0x10}, 0, 0, 0x1000, 326, false},
        {"even 450, gauge 64: nothing", 450 * I, 0, 0, false, false, 64, 0, {2}, 0, 0, 0, 0, false},
        {"anti-air 20, gauge 65: slot 10 with 0x1000", 20 * I, -50 * I, 0, false, true, 65, 0, {0x10}, 0, 0, 0x1000, 330, true},
        {"anti-air 20, gauge 64: slot 8 with 0x01", 20 * I, -50 * I, 0, false, true, 64, 0, {}, 0, 0, 1, 322, false},
        {"anti-air 100: slot 10 with 0x04", 100 * I, -100 * I, 0, false, true, 0, 0, {}, 0, 0, 4, 330, true},
        {"above, 40/70, lucky: slot 12, held 0", 40 * I, 70 * I, 0, true, false, 0, 0, {0x10}, 0, 0, 0, 338, false},
        {"above, 40/70, unlucky: down 0x01", 40 * I, 70 * I, 0, true, false, 0, 0, {1}, 0x20, 1, 0, 0, true},
        {"above, 90/90: down 0x04", 90 * I, 90 * I, 0, true, false, 0, 0, {}, 0x20, 4, 0, 0, true},
        {"above, 100/120, lucky: slot 4 with 0x01", 100 * I, 120 * I, 0, true, false, 0, 0, {0x10}, 0, 0, 1, 306, false},
        {"above, 100/120, unlucky: nothing", 100 * I, 120 * I, 0, true, false, 0, 0, {1}, 0, 0, 0, 0, false},
        {"both in the air, 40/-70, lucky: slot 12", 40 * I, -70 * I, 0, true, true, 0, 0, {0x10}, 0, 0, 0, 338, false},
        {"both in the air, 40/-70, unlucky: 0x01", 40 * I, -70 * I, 0, true, true, 0, 0, {1}, 0, 1, 0, 0, true},
        {"both in the air, 90/-90: 0x04", 90 * I, -90 * I, 0, true, true, 0, 0, {}, 0, 4, 0, 0, true},
        {"both in the air, far: nothing", 200 * I, -90 * I, 0, true, true, 0, 0, {}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r;
        r.place(w.dx, w.dy, w.a_air, w.o_air);
        // The depth goes into the opponent's record directly because the placing call takes only
        // the X and height offsets.
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(A + act::FACING, w.facing);
        r.draws.assign(w.draws.begin(), w.draws.end());
        r.f.c.r[4] = T;
        r.f.run(st131::F_0609C788);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // Reading every slot catches a byte set for the wrong facing as well as a missing one.
        for (uint32_t s : SLOTS) EXPECT_EQ(r.f.get8(A + s), s == w.slot ? 1u : 0u) << s;
        EXPECT_EQ(st131_calls_to(r.f, game::F_0606EEFE).size(), w.turns ? 1u : 0u);
        // A value left over means that a branch skipped a roll, even if the pads happen to match.
        EXPECT_TRUE(r.draws.empty()) << "every scripted draw made";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15]));
        // R8 to R14 belong to the caller under the SH-2 calling convention, so every path through
        // the step has to restore them.
        for (int k = 8; k <= 14; k++) EXPECT_EQ(gt_hex(r.f.c.r[k]), gt_hex(r.f.entry.r[k])) << k;
    }
    // The roll failed: nothing written, no draw.
    cpu_rig n;
    // With a passing roll this position and draw give toward with 0x04, as in the table's odd 50
    // row.
    n.roll = 0x100;
    n.place(50 * I, 0, false, false);
    n.draws = {1};
    n.f.c.r[4] = T;
    n.f.run(st131::F_0609C788);
    EXPECT_EQ(n.f.get16(A + act::HELD), 0u);
    // The draw is still there, so the success roll is tested before any random branch is chosen.
    EXPECT_EQ(n.draws.size(), 1u);
}

// The close rolls entered on their own, with the frame of the step: the drawn value's low bits through
// the absolute value; larger distances reach the second roll, which the step's own path never does.
TEST(St131KindB, CloseRollsEntry) {
    struct row {
        const char *name;
        // r0 is the value already drawn when the code is entered, and dx and dy are absolute
        // distances handed over in registers.
        uint32_t r0, dx, dy;
        std::vector<uint32_t> draws;
        uint16_t changed;
        // There is one absolute-value call per roll, so 2 means that the second roll was reached.
        // With 0x31 the first roll fails on 0x31 & 15 = 1; the second then draws 0x10, whose low
        // bits are 0, and sets 0x04.
        size_t abs_calls;
    };
    const row rows[] = {
        {"low bits 0: slot 4 with 0x01", 0x30, 100 * U, 100 * U, {}, 1, 1},
        {"failed, both above 128: the second roll", 0x31, 200 * U, 200 * U, {0x10}, 4, 2},
        {"failed, 128.0 is not above", 0x31, 128 * U, 200 * U, {}, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r;
        // The positions stay at zero because the entry point takes its distances from R12 and R9.
        r.place(0, 0, false, false);
        r.draws.assign(w.draws.begin(), w.draws.end());
        // R14 goes first and so lies at the highest address; PR goes last, just above the locals.
        // Each register gets its own value, 0x1100 plus its number, so that a restore from the
        // wrong place shows.
        for (uint32_t k = 14; k >= 8; k--) r.f.push_arg(0x1100 + k);  // the saves, then PR
        r.f.push_arg(SH2_SENTINEL_PR);
        // Room for the step's 8 bytes of locals, which its exit code releases before popping.
        r.f.c.r[15] -= 8;
        r.f.c.r[14] = A, r.f.c.r[11] = O, r.f.c.r[12] = w.dx, r.f.c.r[9] = w.dy;
        // R8 holds 128.0, the distance limit, and R10 the address of the turning routine.
        r.f.c.r[8] = 0x00800000, r.f.c.r[13] = 1, r.f.c.r[10] = game::F_0606EEFE;
        // R4 is the mask for the low four bits of the drawn value in R0.
        r.f.c.r[4] = 15, r.f.c.r[0] = w.r0;
        const uint32_t sp = r.f.c.r[15];
        // The run ends at the sentinel only if the exit code pops PR from the frame built above.
        EXPECT_EQ(gt_hex(r.f.run_raw(st131::F_0609CCB0)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get8(A + 306), w.changed ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        const auto abs = st131_calls_to(r.f, k0::F_0601BBBC);
        // The count is asserted because the next check reads the first element.
        ASSERT_EQ(abs.size(), w.abs_calls);
        EXPECT_EQ(abs[0].r[4], w.r0 & 15u);
        // The exit gives back the whole frame: 8 bytes of locals plus eight saved words, 8 + 32 =
        // 40.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 40));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0000110E");
        EXPECT_EQ(gt_hex(r.f.c.r[8]), "00001108");
    }
}

// Kind B's task is kind A's with its own step: the same calls, the step's success roll between the
// nearest opponent and the guard reaction, and the guard reaction reached by a jump.
TEST(St131KindB, ComputerControlTask) {
    cpu_rig r;
    r.f.put16(T + ctl::STATE, 16);
    r.target = O;
    r.draws = {0x1FFF};
    r.roll = 0;
    r.f.c.r[4] = T;
    r.f.run(st131::F_0609C65E);
    EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x4FFu);
    std::vector<uint32_t> got;
    for (const call_rec &c : r.f.calls) got.push_back(c.addr);
    const std::vector<uint32_t> want = {game::F_0606ECF2, k0::F_06012336,   game::F_0606C70E,
                                        game::F_0606EA28, game::F_0606EF58, game::F_0606CBF8};
    EXPECT_EQ(got, want);
    EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    // A return address between the task's entry and the step's entry proves that the call came
    // from the task's own code. The last two are left out: the success roll is called by the step,
    // and the guard reaction is reached by a jump.
    for (size_t k = 0; k < 4; k++) {  // the task's own calls
        EXPECT_GT(r.f.calls[k].pr, st131::F_0609C65E) << k;
        EXPECT_LT(r.f.calls[k].pr, st131::F_0609C788) << k;
    }
}

}  // namespace
