// The dash fighter: ST071.BIN's kind C held 0xA60 higher, the shared cases of the kind
// (stage/slide_fighter_*_cases.h): its set-up, setters and starters, motion modes, frame steps, movement,
// attack and special choosers and computer control.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/module.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_control_cases.h"
#include "stage/slide_fighter_frame_cases.h"
#include "stage/slide_fighter_modes_cases.h"
#include "stage/slide_fighter_power_cases.h"
#include "stage/slide_fighter_setters_cases.h"
#include "stage/slide_fighter_starters_cases.h"

namespace {

const stage_held_at ST141{&st141_module, 0xA60u};

STAGE_SLIDE_FIGHTER_SETTERS_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_STARTERS_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_MODES_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_POWER_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_FRAME_TESTS(St141DashFighter, ST141)
TEST(St141DashFighter, MovementChooser) {
    slide_fighter_choosers::MovementChooser(ST141);
}
TEST(St141DashFighter, GroundAttackChooser) {
    slide_fighter_choosers::GroundAttackChooser(ST141);
}
TEST(St141DashFighter, AirAttackChooser) {
    slide_fighter_choosers::AirAttackChooser(ST141);
}
TEST(St141DashFighter, SpecialCommandChooser) {
    slide_fighter_choosers::SpecialCommandChooser(ST141);
}
STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St141DashControl, ST141)

// Mode 28 at its request's height store (0609DD10: R1 = the height, R4 the request, R0 = 128, R12 = 0,
// P pushed) and mode 29's body past its pushes (0609DEA8: R0 = 180, R2 = 256, R3 = the power stat): each
// ends as the head does, from the same actor.
TEST(St141DashFighter, PowerAndStreamInnerEntries) {
    constexpr uint32_t F = 0x060C1000u, O = 0x060C4000u, Q = game::SPAWN_REQUEST;
    constexpr uint8_t STAT = 5;
    auto world = [&](guest_fixture &f, uint16_t timer180) {
        f.fill(F, F + 440, 0);
        f.fill(O, O + 320, 0x5A);
        f.fill(Q, Q + 56, 0xCC);
        f.put32(F + act::X, 0x01000000u);
        f.put32(F + act::HEIGHT, 0x00800000u);
        f.put32(F + act::DEPTH, 0x00200000u);
        f.put16(F + act::SCALE, 0x0100);
        f.put16(F + act::DEPTH_BIAS, 9);
        f.put8(F + act::FRAME, 2);
        f.put8(F + 268, STAT);
        f.put16(F + act::MODE_TIMER, timer180);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, O);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_06077FFC, game::F_0606F434})
            f.stub(a);
    };
    auto names = [](const guest_fixture &f) {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    };
    struct row {
        const char *name;
        uint32_t head, entry;
        uint8_t words;  // the head's saves
        bool p_pushed;  // P on the stack at the entry
        std::vector<std::pair<int, uint32_t>> regs;
        size_t skip;  // the head's calls before the entry's first
    };
    const uint32_t p = 256 + 16 * STAT;
    const row rows[] = {
        {"DD10: mode 28 from the request's height",
         0x0609DC44,
         0x0609DD10,
         5,
         true,
         {{0, 128}, {1, 0x00800000u - 0x7800u * 0x100u}, {4, Q}, {12, 0}},
         0},
        {"DEA8: mode 29's body", 0x0609DE92, 0x0609DEA8, 4, false, {{0, 180}, {2, 256}, {3, STAT}}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        const uint16_t timer = w.head == 0x0609DE92 ? 10 : 0;
        guest_fixture h(&st141_module);
        world(h, timer);
        h.put32(Q + 4, 0x11111111u);  // the head writes +4 itself; the entry finds it written
        h.c.r[4] = F;
        h.run(w.head);
        guest_fixture f(&st141_module);
        world(f, timer);
        f.put32(Q + 4, h.get32(Q + 4));
        f.c.macl = 0x4D41434Cu;
        for (int n = 14; n > 14 - (w.words - 2); --n) f.push_arg(f.c.r[n]);
        f.push_arg(f.c.pr);
        f.push_arg(f.c.macl);
        if (w.p_pushed) f.push_arg(p);
        f.c.r[13] = F;
        for (const auto &r : w.regs) f.c.r[r.first] = r.second;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        const std::vector<uint32_t> all = names(h);
        EXPECT_EQ(names(f), std::vector<uint32_t>(all.begin() + w.skip, all.end()));
        EXPECT_EQ(f.get_bytes(Q, 56), h.get_bytes(Q, 56));
        EXPECT_EQ(f.get_bytes(O, 320), h.get_bytes(O, 320));
        EXPECT_EQ(f.get_bytes(F, 440), h.get_bytes(F, 440));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 14 - (w.words - 2) + 1; n <= 14; ++n)
            EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4D41434Cu));
    }
}

// Motion mode 26's two inner entries, inside the head's frame (R14, R13, PR and MACL pushed, R13 the
// fighter): 0609DAD0 at the thrown object's scale store (R0 = 164, R3 the scale, R14 the object), 0609DAF0
// at the effects' X (R0 = 124, R2 = the fighter's X, R3 = the forward offset, R4 the request). Each ends
// as the head does: the same request, the four effects, sound 21.
TEST(St141DashFighter, LowShotInnerEntries) {
    constexpr uint32_t F = 0x060C1000u, O = 0x060C4000u, Q = game::SPAWN_REQUEST;
    auto world = [&](guest_fixture &f) {
        f.fill(F, F + 440, 0);
        f.fill(O, O + 320, 0x5A);
        f.fill(Q, Q + 56, 0xCC);
        f.put32(F + act::X, 0x01000000u);
        f.put32(F + act::HEIGHT, 0x00800000u);
        f.put32(F + act::DEPTH, 0x00200000u);
        f.put16(F + act::SCALE, 0x0120);
        f.put16(F + act::SCALE_X, 0x0100);
        f.put16(F + act::DEPTH_BIAS, 9);
        f.put8(F + act::FACING, 1);
        f.put8(F + act::FRAME, 2);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, O);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_060783EC, k0::F_060082B4})
            f.stub(a);
    };
    auto names = [](const guest_fixture &f) {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    };
    guest_fixture h(&st141_module);
    world(h);
    h.c.r[4] = F;
    h.run(0x0609D9CE);
    const std::vector<uint32_t> all = names(h);
    const auto cleared = std::find(all.begin(), all.end(), game::F_0606CDB8);
    ASSERT_NE(cleared, all.end());
    const std::vector<uint32_t> tail(cleared + 1, all.end());
    ASSERT_EQ(tail.size(), 5u);
    EXPECT_EQ(gt_hex(tail.back()), gt_hex(k0::F_060082B4));
    const std::vector<uint8_t> request = h.get_bytes(Q, 56);
    const uint32_t x_offset = 0x01000000u - h.get32(Q + 4);  // the forward offset the head used

    struct row {
        const char *name;
        uint32_t entry;
        std::vector<std::pair<int, uint32_t>> regs;
        uint32_t scale_after;  // the object's +164 (0x5A5A: not written)
    };
    const row rows[] = {
        {"DAD0: the scale store, then the effects", 0x0609DAD0, {{0, 164}, {3, 0x0077}, {14, O}}, 0x0077},
        {"DAF0: the effects from the X",
         0x0609DAF0,
         {{0, 124}, {2, 0x01000000u}, {3, x_offset}, {4, Q}},
         0x5A5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st141_module);
        world(f);
        f.c.macl = 0x4D41434Cu;
        for (int n = 14; n >= 13; --n) f.push_arg(f.c.r[n]);
        f.push_arg(f.c.pr);
        f.push_arg(f.c.macl);
        f.c.r[13] = F;
        for (const auto &r : w.regs) f.c.r[r.first] = r.second;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(names(f), tail);
        EXPECT_EQ(f.calls.back().r[4], 21u);
        EXPECT_EQ(f.get_bytes(Q, 56), request);
        EXPECT_EQ(gt_hex(f.get16(O + act::SCALE)), gt_hex(w.scale_after));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 13; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4D41434Cu));
    }
}

// 0609E0E8, the movement check at its turn at facing 0 (R14 pushed, R5 = the held word, R6 = the facing
// 0, R7 = its down bit, R14 = the action; T = the held bit 0x40 clear): the turn to facing 1, else the
// rest of the rules (here the stand out of the walk).
TEST(St141DashFighter, MovementCheckTurnAtFacing0) {
    constexpr uint32_t A = 0x060C1000u, RET = 0xA5A50001u;
    struct row {
        const char *name;
        bool t;
        uint32_t tail;
        uint8_t facing;
    };
    const row rows[] = {
        {"the bit 0x40 held: the turn", false, game::F_0606AAAC, 1},
        {"clear: walking with no direction stands", true, game::F_0606AA00, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(ST141.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 22);
        f.stub(game::F_0606AAAC);
        f.stub(game::F_0606AA00);
        f.push_arg(0x1414u);
        f.c.pr = RET;
        f.c.r[4] = A, f.c.r[5] = w.t ? 0 : 0x40, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[14] = 22, f.c.t = w.t;
        f.run_raw(0x0609E0E8);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.tail));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(gt_hex(f.c.r[14]), "00001414") << "the caller's R14 popped";
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(RET)) << "a tail call";
    }
}

// 0609E36E, the bit-3 check at its setter's call (PR and the held word pushed, R3 = the setter chosen,
// R4 = the fighter): the setter runs, the check returns 1.
TEST(St141DashFighter, AirCheckSetterCall) {
    constexpr uint32_t A = 0x060C1000u, RET = 0xA5A50001u;
    guest_fixture f(ST141.m);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606B0BC);
    f.push_arg(RET);
    f.push_arg(0x0004u);
    f.c.r[3] = game::F_0606B0BC, f.c.r[4] = A, f.c.r[0] = 0;
    f.run_raw(0x0609E36E);
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606B0BC));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
}

// 0609DF96 and 0609DFD6, mode 29 inside the stream object's set-up (the frame R14, R13, PR, MACL and the
// power P pushed; R14 = the object, R13 = the fighter; at 0609DF96 R3 = the facing): the rest of the
// object from that store on, its owner link, the stat copy and the counter; the frame popped.
TEST(St141DashFighter, StreamSetUpEntries) {
    constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u, RET = 0xA5A50001u;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t facing, bias, scale;  // the object's after the run (0xEE: left as it was)
    };
    const row rows[] = {
        {"at the facing", 0x0609DF96, 1, 0x0006, 0x0240},
        {"at the owner link", 0x0609DFD6, 0xEE, 0xEEEE, 0xEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(ST141.m);
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.put8(A + act::FACING, 0);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::MODE_TIMER, 10);
        f.stub(game::F_0606F434);
        for (uint32_t v : {0x1414u, 0x1313u, RET, 0x4D4Du}) f.push_arg(v);  // R14, R13, PR, MACL
        f.push_arg(0x120);                                                  // P
        const uint32_t sp = f.c.r[15] + 20;
        f.c.r[3] = 1, f.c.r[13] = A, f.c.r[14] = OBJ;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(RET));
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(gt_hex(f.c.r[14]), "00001414");
        EXPECT_EQ(gt_hex(f.c.macl), "00004D4D");
        EXPECT_EQ(f.get8(OBJ + obj::FACING), w.facing);
        EXPECT_EQ(gt_hex(f.get16(OBJ + obj::DEPTH_BIAS)), gt_hex(w.bias));
        EXPECT_EQ(gt_hex(f.get16(OBJ + obj::SCALE)), gt_hex(w.scale));
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::PARENT)), gt_hex(A));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(OBJ));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 11u);
    }
}

}  // namespace
