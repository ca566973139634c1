// The sequence-move kind's action step, flag-bit checks, button and sequence checks and motion step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the actor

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
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}
uint32_t done(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

TEST(St043SequenceKindSteps, FlagChecksOrder) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t seq_r0, attack_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = st043::F_060A368C, SEQ = st043::F_060A3A7A, ATK = st043::F_060A383A,
                   BTN = st043::F_060A3A08;
    const row rows[] = {
        {"a pending reaction runs nothing", 5, 0x0F, 0, 0, {}},
        {"all four when none starts", 0, 0x0F, 0, 0, {MOVE, SEQ, ATK, BTN}},
        {"a taken sequence ends the checks", 0, 0x0F, 1, 0, {MOVE, SEQ}},
        {"an attack started ends the checks", 0, 0x0F, 0, 1, {MOVE, SEQ, ATK}},
        {"only the low byte of a result counts", 0, 0x0F, 0x100, 0x100, {MOVE, SEQ, ATK, BTN}},
        {"bits 4-7 select nothing", 0, 0xF0, 1, 1, {}},
        {"the button check alone", 0, 0x08, 0, 0, {BTN}},
        {"the movement result is not looked at", 0, 0x05, 0, 0, {MOVE, SEQ}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.checks);
        // Each check spends the argument register.
        const uint32_t results[][2] = {{MOVE, 1}, {SEQ, r.seq_r0}, {ATK, r.attack_r0}, {BTN, 1}};
        for (const auto &k : results)
            f.stub(k[0], [v = k[1]](sh2_ctx &c) {
                c.r[0] = v;
                c.r[4] = 0xDEADBEEFu;
            });
        f.run(0x060A3BB8);
        EXPECT_EQ(names(f.calls), names(r.calls));
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        f.expect_ram_only({});
    }
}

TEST(St043SequenceKindSteps, ButtonCheck) {
    struct row {
        const char *name;
        uint16_t pressed, held;
        uint32_t to, r0;  // to 0 = none
    };
    const row rows[] = {
        {"button 0x0001", 0x0001, 0, st043::F_060A0200, 1},
        {"button 0x0004", 0x0004, 0, st043::F_060A01BC, 1},
        {"both: only the first", 0x0005, 0, st043::F_060A0200, 1},
        {"held 0x0020 changes nothing", 0x0004, 0x0020, st043::F_060A01BC, 1},
        {"no button", 0x0002, 0x0025, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(A + act::HELD, r.held);
        f.stub_ret(st043::F_060A0200, 0);  // a starter declining still counts
        f.stub_ret(st043::F_060A01BC, 0);
        f.run(0x060A3A08);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(names(f.calls), r.to ? names(std::vector<uint32_t>{r.to}) : "");
    }
}

TEST(St043SequenceKindSteps, SequenceCheck) {
    struct row {
        const char *name;
        std::vector<uint32_t> slots;  // completed (1), or 2 in `twos`
        std::vector<uint32_t> twos;
        uint16_t third;
        uint32_t to;                 // 0 = none
        uint32_t taken;              // the slot cleared
        int facing;                  // written before the starter; -1 = unchanged (stays 0x55)
        std::vector<uint32_t> kept;  // slots that stay complete
    };
    const row rows[] = {
        {"slot 1", {1, 9}, {}, 0, game::F_0606C55E, 1, -1, {9}},
        {"slot 8 with bit 2", {8, 9}, {}, 0x0004, st043::F_060A0270, 8, -1, {9}},
        {"slot 8 without bit 2: slot 9", {8, 9}, {}, 0x1000, st043::F_060A0298, 9, -1, {8}},
        {"slot 8 without bit 2 alone", {8}, {}, 0x1000, 0, 0, -1, {8}},
        {"slots 12 and 13: 12 first", {12, 13}, {}, 0x1000, st043::F_060A0344, 12, 0, {13}},
        {"slot 13", {13, 10}, {}, 0x1000, st043::F_060A0344, 13, 1, {10}},
        {"slot 10", {10, 11}, {}, 0x1000, st043::F_060A030E, 10, 0, {11}},
        {"slot 11", {11, 14}, {}, 0x1000, st043::F_060A030E, 11, 1, {14}},
        {"slot 14", {14}, {}, 0x1000, st043::F_060A02D8, 14, -1, {}},
        {"no bit 12: rows 4-8 not looked at",
         {12, 13, 10, 11, 14},
         {},
         0x0004,
         0,
         0,
         -1,
         {12, 13, 10, 11, 14}},
        {"a completed byte of 2 is not taken", {}, {1, 9, 12}, 0x1004, 0, 0, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::FACING, 0x55);
        for (uint32_t s : r.slots) f.put8(done(s), 1);
        for (uint32_t s : r.twos) f.put8(done(s), 2);
        f.put16(A + act::CHANGED, r.third);
        uint32_t facing_at_call = 0xFFFF, done_at_call = 0xFFFF;
        for (uint32_t to : {game::F_0606C55E, st043::F_060A0270, st043::F_060A0298, st043::F_060A0344,
                            st043::F_060A030E, st043::F_060A02D8})
            f.stub(to, [&, to](sh2_ctx &c) {
                facing_at_call = f.get8(A + act::FACING);
                done_at_call = f.get8(done(r.taken));
                c.r[0] = 0;  // a starter declining still counts
                c.r[12] = 0x77;
            });
        f.run(0x060A3A7A);
        EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
        EXPECT_EQ(names(f.calls), r.to ? names(std::vector<uint32_t>{r.to}) : "");
        if (r.to) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(facing_at_call, r.facing < 0 ? 0x55u : (uint32_t)r.facing);
            EXPECT_EQ(done_at_call, 1u) << "cleared after the starter";
            EXPECT_EQ(f.get8(done(r.taken)), 0u);
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
        for (uint32_t s : r.kept) EXPECT_EQ(f.get8(done(s)), 1u) << s;
        for (uint32_t s : r.twos) EXPECT_EQ(f.get8(done(s)), 2u) << s;
    }
}

// The sequence check's result exit returns R12 and pops its frame.
TEST(St043SequenceKindSteps, SequenceExit) {
    guest_fixture f(&st043_module);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 16;
    f.put32(f.c.r[15], pr);
    for (uint32_t i = 1; i < 4; ++i) f.put32(f.c.r[15] + 4 * i, 0x0E0E0E00u + i);
    f.c.pr = 0x06001234u;
    f.c.r[12] = 1;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A3B30)), gt_hex(pr));
    EXPECT_EQ(f.c.r[0], 1u) << "R0 = the result in R12";
    EXPECT_EQ(f.c.r[12], 0x0E0E0E01u) << "R12 popped";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

TEST(St043SequenceKindSteps, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode;
        int16_t off;  // written at the mode's table slot (modes 26-47)
        uint8_t rerun;
        uint32_t to;   // the routine called
        uint32_t ret;  // its return point
        bool checks;   // the flag-bit checks run again
    };
    const row rows[] = {
        {"mode 26, case 46", 26, 46, 0, st043::F_060A03B6, 0x060A3C3Eu + 46 + 6, false},
        {"mode 47, case 256", 47, 256, 0, st043::F_060A2500, 0x060A3C3Eu + 256 + 6, false},
        {"the gauge charge", 30, 86, 0, st043::F_060A0774, 0x060A3C3Eu + 86 + 6, false},
        {"case 156 through R3", 33, 156, 0, st043::F_060A1180, 0x060A3CE0u, false},
        {"mode 25: the common step", 25, 46, 0, game::F_0606943C, 0x060A3D52u, false},
        {"mode 48: the common step", 48, 46, 0, game::F_0606943C, 0x060A3D52u, false},
        {"re-run flag 1", 26, 66, 1, st043::F_060A0568, 0x060A3C3Eu + 66 + 6, true},
        {"re-run flag 2 stays", 26, 66, 2, st043::F_060A0568, 0x060A3C3Eu + 66 + 6, false},
        {"re-run after the common step", 2, 0, 1, game::F_0606943C, 0x060A3D52u, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        for (uint32_t m = 0; m < 22; ++m) f.put16(st043::SEQ_MODES + 2 * m, 0x7FF0);  // no case
        if (r.mode >= 26 && r.mode <= 47) f.put16(st043::SEQ_MODES + 2 * (r.mode - 26u), (uint16_t)r.off);
        f.stub(r.to, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(st043::F_060A3BB8, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.run(0x060A3C1A);
        std::vector<uint32_t> want{r.to};
        if (r.checks) want.push_back(st043::F_060A3BB8);
        EXPECT_EQ(names(f.calls), names(want));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(r.ret));
        if (r.checks) {
            EXPECT_EQ(f.calls[1].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }
}

// An offset the table holds that is none of the cases goes on at its address, as a jump.
TEST(St043SequenceKindSteps, MotionStepUnknownCase) {
    guest_fixture f(&st043_module);
    actor(f);
    f.put8(A + act::MOTION, 40);
    f.put16(st043::SEQ_MODES + 2 * 14, 0xFFF0);  // -16
    const uint32_t at = 0x060A3C3Eu - 16;
    f.stub(at);
    const uint32_t sp = f.c.r[15];
    f.run_raw(0x060A3C1A);
    ASSERT_EQ(names(f.calls), names(std::vector<uint32_t>{at}));
    EXPECT_EQ(f.calls[0].r[14], A);
    EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp - 8)) << "entered with the step's frame still pushed";
}

TEST(St043SequenceKindSteps, ActionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        int16_t points;
        bool in_air;
        bool dash;      // 0609FE9A called first
        uint32_t tail;  // the tail call
    };
    const uint32_t R = game::F_06069540;
    const row rows[] = {
        {"air dash from action 96", 96, 0xFFFF0000u, 0x0004, 0, 0, true, true, R},
        {"air dash from action 98", 98, 0x80000000u, 0x0005, 0, 0, true, true, R},
        {"action 99: none", 99, 0xFFFF0000u, 0x0004, 0, 0, true, false, R},
        {"action 95: none", 95, 0xFFFF0000u, 0x0004, 0, 0, true, false, R},
        {"acceleration 0: none", 97, 0, 0x0004, 0, 0, true, false, R},
        {"button 0x0001: none", 97, 0xFFFF0000u, 0x0001, 0, 0, true, false, R},
        {"beaten on the floor", 16, 0, 0, 3, -1, false, false, st043::F_0609FEF2},
        {"beaten on the floor, own reaction", 16, 0, 0, 184, -1, false, false, st043::F_0609FEF2},
        {"own reaction beaten in the air", 16, 0, 0, 184, -1, true, false, st043::F_0609FE66},
        {"own reaction", 16, 0, 0, 184, 10, false, false, st043::F_0609FE66},
        {"another reaction", 16, 0, 0, 183, 10, false, false, R},
        {"beaten, no reaction", 16, 0, 0, 0, -1, false, false, R},
        {"dash, then the reaction", 96, 0xFFFF0000u, 0x0004, 184, 1, true, true, st043::F_0609FE66},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put32(A + act::FLOOR, 0x00800000u);
        f.put32(A + act::HEIGHT, r.in_air ? 0x00700000u : 0x00800000u);
        for (uint32_t to : {st043::F_0609FE9A, st043::F_0609FEF2, st043::F_0609FE66, R})
            f.stub(to, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        const uint32_t pr = f.c.pr;
        f.run(0x060A3DBE);
        std::vector<uint32_t> want;
        if (r.dash) want.push_back(st043::F_0609FE9A);
        want.push_back(r.tail);
        EXPECT_EQ(names(f.calls), names(want));
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(pr)) << "a tail call";
        EXPECT_EQ(f.calls.back().r[14], f.c.r[14]) << "the frame popped before the jump";
    }
}

}  // namespace
