// The type C character's per-frame routines: the sequence checks, the check runner, the slot-1 command,
// the attack chooser and the second attack set by the held direction, the motion step with its re-run,
// and their continuation entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;  // the actor record
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Stubs the listed callees to return r0, clears the actor, and runs one routine with the actor in
// R4. Calls come back as (address, PR) pairs. A call on the SH-2 leaves its return address in PR,
// so a pair names the call site as well as the callee, and two branches that reach the same
// routine can be told apart.
struct type_c_rig {
    guest_fixture f{&st103_module};
    explicit type_c_rig(std::vector<uint32_t> stubs = {}, uint32_t r0 = 0) {
        // r0 is captured by value because the stub runs after the constructor's parameter is gone.
        for (uint32_t a : stubs) f.stub(a, [r0](sh2_ctx &c) { c.r[0] = r0; });
        f.fill(A, A + 440, 0);
    }
    calls got() const {
        calls v;
        for (const call_rec &c : f.calls) {
            v.push_back({c.addr, c.pr});
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
        }
        return v;
    }
    calls run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return got();
    }
};

TEST(St103TypeCSteps, SequenceChecks) {
    type_c_rig r({game::F_0606CE6E, game::F_0606925C});
    const calls got = r.run(0x060A523Cu);
    const uint32_t T = game::F_0606925C;
    // The six checks return to addresses 8 bytes apart, four 2-byte instructions per call, so a
    // swapped or dropped check shows up in this list.
    EXPECT_EQ(got, (calls{{game::F_0606CE6E, 0x060A5248},
                          {T, 0x060A5252},
                          {T, 0x060A525A},
                          {T, 0x060A5262},
                          {T, 0x060A526A},
                          {T, 0x060A5272},
                          {T, 0x060A527A}}));
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092CFE, 0x06092F4A, 0x06092F68};
    const uint32_t slots[] = {8, 9, 10, 11, 16, 17};
    // calls[0] is the call to F_0606CE6E, so check k is calls[k + 1]; k = 4 pairs table 0x06092F4A
    // with slot 16.
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(gt_hex(r.f.calls[k + 1].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(r.f.calls[k + 1].r[6], slots[k]);
    }
}

// Bit 0 of CHECKS runs MOVE, bits 1 and 2 the slot-1 command and the attack chooser, and bit 3 the
// second set. A nonzero reaction runs none of them and comes back sign-extended: 0xF0 gives
// 0xFFFFFFF0. A result of 1 stops the walk but 0x100 does not, which fits a test of the low byte
// alone.
TEST(St103TypeCSteps, CheckRunner) {
    const uint32_t MOVE = st103::F_060A5282, SLOT1 = st103::F_060A54DC, ATTACK = st103::F_060A537E,
                   SECOND = st103::F_060A546A;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t taken;
        calls want;
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: none, R0 = it", 0xF0, 0x0F, 0, {}, 0xFFFFFFF0},
        {"all four in order", 0, 0x0F, 0, {{MOVE, 0x060A554E}, {SLOT1, 0x060A555A}, {ATTACK, 0x060A5576}, {SECOND, 0x060A5588}}, 0},
        {"the slot-1 command ends it", 0, 0x0E, 1, {{SLOT1, 0x060A555A}}, 1},
        {"0x100 taken is not", 0, 0x06, 0x100, {{SLOT1, 0x060A555A}, {ATTACK, 0x060A5576}}, 0x100},
        {"bit 3 alone", 0, 0x08, 0, {{SECOND, 0x060A5588}}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        type_c_rig r({MOVE, SECOND});
        r.f.stub_ret(SLOT1, w.taken);
        r.f.stub_ret(ATTACK, w.taken);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        EXPECT_EQ(r.run(st103::F_060A5534), w.want);
        // Where both are 0 the final R0 is not compared, so the r0 of those rows is a filler.
        if (w.reaction || w.taken) {
            EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
        }
    }
}

TEST(St103TypeCSteps, SlotOneCommand) {
    for (const auto &[flag, taken] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
        SCOPED_TRACE(flag);
        // The callee returns 0x55, so an R0 of 1 must have been set by the routine itself and not
        // passed through.
        type_c_rig r({game::F_0606C55E}, 0x55);
        r.f.put8(A + 294, (uint8_t)flag);
        const calls got = r.run(st103::F_060A54DC);
        EXPECT_EQ(got, (taken ? calls{{game::F_0606C55E, 0x060A54F0}} : calls{}));
        EXPECT_EQ(r.f.c.r[0], taken ? 1u : 0u);
        // Taking the command consumes the flag. A flag of 2 is not taken and stays 2, so the
        // routine compares with 1 and does not just test for nonzero.
        EXPECT_EQ(r.f.get8(A + 294), taken ? 0u : (uint32_t)flag);
    }
}

TEST(St103TypeCSteps, AttackChooser) {
    // A163 and A24 are the setters that type_c_test.cpp checks for writing actions 163 and 24.
    const uint32_t A162 = game::F_0606AF70, A163 = st103::F_060A4D40, A24 = st103::F_060A4D0E;
    struct row {
        const char *name;
        uint8_t action, slot4;
        // Held bits are 0x10 up, 0x20 down, 0x40 toward -X and 0x80 toward +X, so 0x00A0 is down
        // with +X. Pressed 0x01 is b1 and 0x04 is b4; with both pressed, b1 wins.
        uint16_t held, pressed;
        calls want;
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"slot 4: action 24", 16, 1, 0, 0x0001, {{A24, 0x060A53AA}}, 1},
        {"in action 24 slot 4 waits", 24, 1, 0, 0x0001, {{A162, 0x060A53D2}}, 1},
        {"no direction, b4", 16, 0, 0, 0x0004, {{A162, 0x060A53DE}}, 1},
        {"toward +X, both: b1", 16, 0, 0x0080, 0x0005, {{A163, 0x060A53F6}}, 1},
        {"toward -X, b4", 16, 0, 0x0040, 0x0004, {{A163, 0x060A5402}}, 1},
        {"down, b1", 16, 0, 0x0020, 0x0001, {{A162, 0x060A5414}}, 1},
        {"down, b4", 16, 0, 0x0020, 0x0004, {{A162, 0x060A5438}}, 1},
        {"down and a side, b1", 16, 0, 0x00A0, 0x0001, {{A163, 0x060A544C}}, 1},
        {"down and a side, b4", 16, 0, 0x0060, 0x0004, {{A163, 0x060A5458}}, 1},
        {"up alone: nothing", 16, 0, 0x0010, 0x0005, {}, 0},
        {"both sides: nothing", 16, 0, 0x00C0, 0x0005, {}, 0},
        {"no button", 16, 0, 0x0080, 0x0002, {}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        type_c_rig r({A162, A163, A24}, 0x55);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 306, w.slot4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st103::F_060A537E), w.want);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        // The slot-4 flag is consumed when action 24 is chosen and kept otherwise. The size test
        // comes first because want[0] does not exist in the rows that expect no call.
        EXPECT_EQ(r.f.get8(A + 306), w.want.size() == 1 && w.want[0].first == A24 ? 0u : w.slot4);
    }
    // 060A53EE with the chooser's frame (R14, R13, R12, PR) and the held word's slot.
    type_c_rig e({A163}, 0x55);
    // The last word pushed lies lowest. The SH-2 is big-endian, so a 16-bit read at the stack
    // pointer sees the upper half of 0x00800000, a held word of 0x0080.
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50001u, 0x00800000u}) e.f.push_arg(v);
    const uint32_t sp = e.f.c.r[15];
    // R4 starts as 0, yet got() expects the actor in R4 at the call, so the code must reload it
    // from R14. R5 = 4 leads to b4's call site, 060A5402.
    e.f.c.r[4] = 0, e.f.c.r[5] = 4, e.f.c.r[12] = 0x40, e.f.c.r[14] = A;
    e.f.run_raw(0x060A53EE);
    EXPECT_EQ(e.got(), (calls{{A163, 0x060A5402}}));
    EXPECT_EQ(e.f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50001");
    // All five words pushed must be popped: 5 * 4 = 20 bytes.
    EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(sp + 20));
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(e.f.c.r[12]), "A5A5000C");
}

// The button picks the routine, b1 F_0606B100 and b4 F_0606B0DE, with b1 first when both are
// pressed. Holding down changes the call site, which is visible in the return address.
TEST(St103TypeCSteps, SecondAttackSet) {
    struct row {
        uint16_t held, pressed;
        uint32_t target, ret;
    };
    const row rows[] = {
        {0x0020, 0x0005, game::F_0606B100, 0x060A5494},
        {0x0020, 0x0004, game::F_0606B0DE, 0x060A54A6},
        {0x0000, 0x0001, game::F_0606B100, 0x060A54B8},
        {0x0080, 0x0004, game::F_0606B0DE, 0x060A54CA},
        {0x0020, 0x0002, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.held * 0x10000 + w.pressed);
        type_c_rig r({game::F_0606B100, game::F_0606B0DE}, 0x55);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st103::F_060A546A), (w.target ? calls{{w.target, w.ret}} : calls{}));
        EXPECT_EQ(r.f.c.r[0], w.target ? 1u : 0u);
    }
}

// Modes 26 and 27 have routines of their own; 0 and 28 go to the common F_0606943C. After the
// routine, a re-run byte of exactly 1 is cleared and the check runner is called once more.
TEST(St103TypeCSteps, MotionStep) {
    for (const auto &[mode, routine, ret] :
         {std::tuple{26, st103::F_060A4D94, 0x060A55AEu}, std::tuple{27, st103::F_060A505E, 0x060A55B6u},
          std::tuple{28, game::F_0606943C, 0x060A55C0u}, std::tuple{0, game::F_0606943C, 0x060A55C0u}}) {
        // -1 is stored as 0xFF and must survive, which a plain nonzero test would not allow.
        for (const int rerun : {0, 1, -1}) {
            SCOPED_TRACE(mode * 10 + rerun);
            type_c_rig r({st103::F_060A4D94, st103::F_060A505E, game::F_0606943C, st103::F_060A5534});
            r.f.put8(A + act::MOTION, (uint8_t)mode);
            r.f.put8(A + act::RERUN, (uint8_t)rerun);
            calls want = {{routine, ret}};
            if (rerun == 1) want.push_back({st103::F_060A5534, 0x060A55CC});
            EXPECT_EQ(r.run(0x060A5592), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : (uint32_t)(uint8_t)rerun);
        }
    }
    // 060A55C0 and 060A524A with their frames pushed.
    type_c_rig q({st103::F_060A5534});
    // 060A55C0 is where the common routine returns to, so entering there tests the re-run half
    // alone, with R14 as the only source of the actor.
    q.f.put8(A + act::RERUN, 1);
    q.f.push_arg(0xA5A5000Eu);
    q.f.push_arg(0xA5A50001u);
    q.f.c.r[14] = A;
    q.f.run_raw(0x060A55C0);
    EXPECT_EQ(q.got(), (calls{{st103::F_060A5534, 0x060A55CC}}));
    EXPECT_EQ(gt_hex(q.f.c.next), "A5A50001");
    type_c_rig s({game::F_0606925C});
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A50001u}) s.f.push_arg(v);
    // The loop of checks calls through R13, which the skipped first part would have loaded.
    // Entered after the first call, the routine makes six calls instead of seven.
    s.f.c.r[13] = game::F_0606925C, s.f.c.r[14] = A;
    s.f.run_raw(0x060A524A);
    EXPECT_EQ(s.f.calls.size(), 6u);
    EXPECT_EQ(gt_hex(s.f.c.r[13]), "A5A5000D");
    EXPECT_EQ(gt_hex(s.f.c.next), "A5A50001");
}

}  // namespace
