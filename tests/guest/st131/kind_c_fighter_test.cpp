// The third kind at this stage's addresses: the action starters and frame hooks held from the shared
// bodies (their calls reach GAME.BIN's routines and tables and this stage's own routines through the
// map), and the kind's own checks by the check flags.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u, K = 0x5555;
constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;

struct kc_rig {
    guest_fixture f{&st131_module};
    uint32_t spend = 0;
    kc_rig() {
        st131_runtime(f);
        for (uint32_t a : {RESET, CLEAR, game::F_06069540, game::F_0606943C, game::F_0606CE6E,
                           game::F_0606925C, game::F_0606C25C, game::F_0606AAAC, game::F_0606AB1C,
                           game::F_0606AA00, game::F_0606AF0C, game::F_0606AF3E})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[5] = 0xDEAD; });
        f.stub(game::F_0606D428, [this](sh2_ctx &c) { c.r[0] = spend; });
        f.fill(A, A + 440, 0);
        for (uint32_t off : {136u, 140u, 144u, 148u, 156u, 212u}) f.put32(A + off, K);
        f.put8(A + act::CROUCH, 9);
        f.put32(A + act::X, 0x00300000);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::DEPTH, 0x00100000);
    }
    void run(uint32_t at) {
        f.c.r[4] = A;
        f.run(at);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St131KindCFighter, Starters) {
    constexpr uint32_t KEPT = 0xFFFFFFFF;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        bool clear;
        uint8_t action, mode;
        uint32_t vx, vh, vd, carry;
    };
    const row rows[] = {
        {"forward dash", 0x0609CDB6, 0, true, 23, 19, 0x00080000, KEPT, KEPT, 0},
        {"back dash", 0x0609CDE8, 0, true, 24, 19, 0xFFF80000, KEPT, KEPT, 0},
        {"action 192", 0x0609CE1A, 0, true, 192, 28, KEPT, KEPT, KEPT, 0},
        {"action 52", 0x0609CE46, 0, true, 52, 37, KEPT, KEPT, KEPT, 0},
        {"action 170 keeps the speeds", 0x0609CE72, 0, false, 170, 34, KEPT, KEPT, KEPT, KEPT},
        {"target 128.0 ahead", 0x0609CE94, 0, false, 162, 32, 0x00B00000, 0x00200000, 0x00D00000, KEPT},
        {"target 256.0 behind a left-facer", 0x0609CF14, 1, false, 162, 32, 0xFF300000, 0x00200000,
         0x00D00000, KEPT},
        {"target 160.0 ahead", 0x0609CF64, 0, false, 162, 32, 0x00D00000, 0x00200000, 0x00D00000, KEPT},
        {"target 384.0 ahead", 0x0609CFB4, 0, false, 162, 32, 0x01B00000, 0x00200000, 0x00D00000, KEPT},
        {"action 176", 0x0609D004, 0, true, 176, 35, KEPT, KEPT, KEPT, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kc_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.run(w.entry);
        const std::vector<uint32_t> want =
            w.clear ? std::vector<uint32_t>{RESET, CLEAR} : std::vector<uint32_t>{RESET};
        EXPECT_EQ(r.order(), want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 136)), gt_hex(w.vx == KEPT ? K : w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + 140)), gt_hex(w.vh == KEPT ? K : w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + 144)), gt_hex(w.vd == KEPT ? K : w.vd));
        EXPECT_EQ(gt_hex(r.f.get32(A + 212)), gt_hex(w.carry == KEPT ? K : w.carry));
        EXPECT_EQ(r.f.get32(A + 148), K) << "the accelerations are never written";
        // The return points lie in this stage's copy.
        EXPECT_EQ(gt_hex(r.f.calls.at(0).pr), gt_hex(w.entry + 0x0A));
    }
}

// The held-child starter past its push of R14 (R4 = the fighter): PR pushed, the restart, the action
// and mode written, both popped into the return.
TEST(St131KindCFighter, HeldChildStarterPastItsPush) {
    kc_rig r;
    r.f.push_arg(0x11110014u);  // R14
    const uint32_t sp = r.f.c.r[15];
    r.f.c.pr = 0xA5A50001u;
    r.f.c.r[4] = A;
    r.f.run_raw(0x0609CE74);
    EXPECT_EQ(r.order(), std::vector<uint32_t>{RESET});
    EXPECT_EQ(gt_hex(r.f.calls.at(0).pr), "0609CE7C");
    EXPECT_EQ(r.f.get8(A + act::ACTION), 170u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 34u);
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "11110014");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4));
}

// The forward dash's shared tail from its own address: the three stores from R4 and R3.
TEST(St131KindCFighter, DashTail) {
    kc_rig r;
    r.f.c.r[14] = A;
    r.f.c.r[0] = act::MOTION, r.f.c.r[3] = 0x00080000, r.f.c.r[4] = 0;
    r.f.push_arg(0x06001234);  // PR
    r.f.push_arg(A);           // R14
    r.f.run_raw(0x0609CDD6);
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00080000");
    EXPECT_EQ(r.f.get32(A + 212), 0u);
    EXPECT_TRUE(r.f.calls.empty());
}

// Action 217 pays 64 points first; a refusal changes nothing.
TEST(St131KindCFighter, PaidBeam) {
    for (uint32_t refused : {0u, 1u}) {
        SCOPED_TRACE(refused);
        kc_rig r;
        r.spend = refused;
        r.run(0x0609D060);
        const auto pay = st131_calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[5], 64u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), refused ? 0u : 217u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), refused ? 0u : 40u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 156)), refused ? gt_hex(K) : "00800000");
        EXPECT_EQ(r.f.get8(A + act::CROUCH), refused ? 9u : 0u);
    }
}

// The recognisers: GAME.BIN's standard ones, then slots 8 and 9 on GAME.BIN's command tables.
TEST(St131KindCFighter, Recognisers) {
    kc_rig r;
    r.run(st131::F_0609E50C);
    const auto slots = st131_calls_to(r.f, game::F_0606925C);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(gt_hex(slots[0].r[5]), "06092F4A");
    EXPECT_EQ(slots[0].r[6], 8u);
    EXPECT_EQ(gt_hex(slots[1].r[5]), "06092F68");
    EXPECT_EQ(slots[1].r[6], 9u);
    EXPECT_EQ(r.order().front(), game::F_0606CE6E);
}

// The motion router: the kind's own modes at this stage's addresses, GAME.BIN's step for the others,
// then the checks again when the re-run flag asks.
TEST(St131KindCFighter, MotionRouter) {
    struct row {
        uint8_t mode;
        uint32_t to;
    };
    const row rows[] = {{17, 0x0609D09C}, {28, 0x0609D3A0}, {32, 0x0609D850}, {34, 0x0609DB62},
                        {35, 0x0609DCD0}, {37, 0x0609D5AC}, {40, 0x0609DFD0}, {19, game::F_0606943C}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        kc_rig r;
        if (w.to != game::F_0606943C) r.f.stub(w.to);
        r.f.stub(st131::F_0609E79C);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, 1);
        r.run(st131::F_0609E810);
        EXPECT_EQ(r.order(), (std::vector<uint32_t>{w.to, st131::F_0609E79C}));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

// 0609E818, past the router's prologue (R14, PR pushed; R14 = the fighter, R0 = 263): the mode read at
// R14 + R0, the step called, the frame popped into the return.
TEST(St131KindCFighter, MotionRouterPastItsPrologue) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {{"mode 37, no re-run", 37, 0, {0x0609D5AC}},
                        {"mode 3, the re-run", 3, 1, {game::F_0606943C, st131::F_0609E79C}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kc_rig r;
        r.f.stub(0x0609D5AC);
        r.f.stub(st131::F_0609E79C);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.push_arg(0x11110014u);
        r.f.push_arg(0xA5A50001u);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[0] = act::MOTION, r.f.c.r[4] = 0;
        r.f.run_raw(0x0609E818);
        EXPECT_EQ(r.order(), w.calls);
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "11110014");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

// The reaction step: the point pair at 9999, action 192 from the kind's hop actions on a new 0x04 while
// +148 is negative, then GAME.BIN's reaction dispatch.
TEST(St131KindCFighter, ReactionStep) {
    struct row {
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        bool starts;
    };
    const row rows[] = {{96, 0xFFFF0000, 4, true},
                        {98, 0x80000000, 5, true},
                        {97, 0, 4, false},
                        {99, 0xFFFF0000, 4, false},
                        {96, 0xFFFF0000, 1, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.action);
        kc_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st131::F_0609E89A);
        EXPECT_EQ(r.f.get16(A + 250), 9999u);
        EXPECT_EQ(r.f.get16(A + 252), 9999u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.starts ? 192u : w.action);
        EXPECT_EQ(r.order().back(), game::F_06069540);
    }
}

// The attack check: the completed slots, then the buttons by the held direction; R0 = 1 when it started.
TEST(St131KindCFighter, AttackCheck) {
    struct row {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        uint32_t to;  // 0: nothing
        uint8_t facing;
    };
    const row rows[] = {
        {"slot 2 dashes right", 16, 1, 0, 0, 0, 0, 0x0609CDB6, 0},
        {"slot 3 dashes left", 16, 0, 1, 0, 0, 0, 0x0609CDB6, 1},
        {"in action 23 slot 4", 23, 1, 0, 1, 0, 0, 0x0609CDE8, 7},
        {"in action 24 no slot 4", 24, 0, 0, 1, 0, 0, 0, 7},
        {"button 1 still", 16, 0, 0, 0, 0, 1, 0x0609CE94, 7},
        {"button 4 still", 16, 0, 0, 0, 0, 4, game::F_0606AF0C, 7},
        {"button 1 forward", 16, 0, 0, 0, 0x80, 1, 0x0609CF14, 7},
        {"button 4 back", 16, 0, 0, 0, 0x40, 4, game::F_0606AF3E, 7},
        {"button 1 on 0x20", 16, 0, 0, 0, 0x20, 1, 0x0609CE72, 7},
        {"button 1 on 0x30", 16, 0, 0, 0, 0x30, 1, 0x0609CF14, 7},
        {"0x10 alone", 16, 0, 0, 0, 0x10, 5, 0, 7},
        {"0x20 without buttons", 16, 0, 0, 0, 0x20, 0, 0, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kc_rig r;
        for (uint32_t a : {0x0609CDB6u, 0x0609CDE8u, 0x0609CE94u, 0x0609CF14u, 0x0609CE72u}) r.f.stub(a);
        r.f.put8(A + act::FACING, 7);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.slot2);
        r.f.put8(A + 302, w.slot3);
        r.f.put8(A + 306, w.slot4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st131::F_0609E63C);
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        EXPECT_EQ(r.order(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.to == 0x0609CDB6 || w.to == 0x0609CDE8) {
            EXPECT_EQ(r.f.get8(A + 298) + r.f.get8(A + 302) + r.f.get8(A + 306),
                      (uint32_t)(w.slot2 + w.slot3 + w.slot4 - 1))
                << "the completed slot used is cleared";
        }
    }
}

// The checks by the flag byte: a pending reaction stops both; bit 0 the movement check, bit 1 the
// attack check; no check on the other bits.
TEST(St131KindCFighter, ChecksByFlags) {
    struct row {
        uint8_t flags, reaction;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {0x03, 0, {st131::F_0609E52E, st131::F_0609E63C}},
        {0x01, 0, {st131::F_0609E52E}},
        {0x02, 0, {st131::F_0609E63C}},
        {0x1C, 0, {}},
        {0x03, 4, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.flags);
        kc_rig r;
        r.f.stub(st131::F_0609E52E);
        r.f.stub_ret(st131::F_0609E63C, 1);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st131::F_0609E79C);
        EXPECT_EQ(r.order(), w.calls);
    }
}

}  // namespace

namespace {

// Motion mode 34: the companion (GAME.BIN's handler 0607E040) set up on frame 1's first tick and held
// 28.0 ahead and 98.0 up through frame 1; the end of the animation stands the fighter.
TEST(St131KindCFighter, Mode34Companion) {
    constexpr uint32_t C = 0x060C2000u;
    kc_rig r;
    r.f.stub_ret(k0::F_060094F4, 3);
    r.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[7]), "0607E040");
        c.r[0] = C;
    });
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434})
        r.f.stub(a);
    r.f.fill(C, C + 320, 0);
    r.f.put8(A + act::FRAME, 1);
    r.f.put16(A + act::FRAME_TIMER, 0);
    r.f.put16(A + act::SCALE, 0x0200);
    r.f.put16(A + act::SCALE_X, 0x100);
    r.f.put16(A + act::SCALE_Y, 0x100);
    r.run(0x0609DB62);
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(C));
    EXPECT_EQ(r.f.get16(C + act::COLOUR), 0x1870u);
    EXPECT_EQ(r.f.get16(C + act::SCALE), 0x80u);
    EXPECT_EQ(r.f.get16(C + 176), 0x1A0u);
    EXPECT_EQ(gt_hex(r.f.get32(C + act::X)), "004C0000") << "28.0 ahead";
    EXPECT_EQ(gt_hex(r.f.get32(C + act::HEIGHT)), "FF9E0000") << "98.0 up";

    kc_rig e;
    e.f.put8(A + act::ANIM_END, 1);
    e.run(0x0609DB62);
    EXPECT_EQ(e.order(), std::vector<uint32_t>{game::F_0606AA00});
}

}  // namespace
