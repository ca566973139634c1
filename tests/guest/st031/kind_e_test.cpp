// Kind E's framework: the setters, the ground-control and command checks, the dispatcher over the
// check-flag bits, the motion step over the kind's modes and the reaction step.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "guest/st031/st031.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The callees of the framework, stubbed; each logs its call (R4 must be the actor).
struct kind_rig {
    guest_fixture f{&st031_module};
    explicit kind_rig(uint8_t action = 16) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606CE6E, game::F_0606925C,
                           game::F_0606C25C, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00,
                           game::F_0606AF0C, game::F_0606AF3E, game::F_06069540, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

TEST(St031KindE, GroundControl) {
    struct row {
        const char *name;
        uint8_t action, facing, stance;
        uint16_t held;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    };
    const uint32_t ACT52 = st031::F_0609963A;
    const row rows[] = {
        {"plane change", 16, 0, 0, 0x8000, game::F_0606C25C, 0},
        {"plane change wins over 0x10", 16, 0, 0, 0x2010, game::F_0606C25C, 0},
        {"0x0800 is a plane change too", 25, 0, 1, 0x0800, game::F_0606C25C, 0},
        {"0x10: action 52", 16, 0, 0, 0x10, ACT52, 0},
        {"0x10 in action 25: nothing", 25, 0, 0, 0x10, 0, 0},
        {"facing 0 holding 0x40 turns", 16, 0, 0, 0x40, game::F_0606AAAC, 1},
        {"facing 1 holding 0x80 turns", 22, 1, 0, 0x80, game::F_0606AAAC, 0},
        {"both directions: the turn, not the walk", 16, 0, 0, 0xC0, game::F_0606AAAC, 1},
        {"no turn while turning", 17, 0, 0, 0x40, 0, 0},
        {"no turn crouched", 16, 0, 1, 0x40, 0, 0},
        {"facing 0 holding 0x80 walks", 16, 0, 0, 0x80, game::F_0606AB1C, 0},
        {"facing 1 holding 0x40 walks from action 1", 1, 1, 0, 0x40, game::F_0606AB1C, 1},
        {"walk needs the direction alone", 16, 0, 0, 0xA0, 0, 0},
        {"no walk from action 2", 2, 0, 0, 0x80, 0, 0},
        {"walking with nothing held stands", 22, 0, 0, 0x0001, game::F_0606AA00, 0},
        {"walking on: nothing", 22, 0, 0, 0x80, 0, 0},
        {"standing with nothing held: nothing", 16, 1, 0, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(w.action);
        r.f.stub(ACT52, [](sh2_ctx &) {});
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.put16(A + act::HELD, w.held);
        r.run(st031::F_0609AD22);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(r.f.entry.r[14])) << "R14 restored first";
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St031KindE, CommandsAndButtons) {
    struct row {
        const char *name;
        uint8_t action, facing;
        uint8_t s2, s3, s4;  // completed bytes of slots 2, 3, 4
        uint16_t held, pressed;
        uint32_t to;  // 0: none
        uint8_t facing_after, s2_after, s3_after, s4_after;
    };
    const uint32_t D23 = st031::F_060995AA, D24 = st031::F_060995DC, C128 = st031::F_06099688,
                   C256 = st031::F_06099708, C170 = st031::F_06099666;
    // clang-format off
    const row rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 1, 1, 0, 0, D23, 0, 0, 1, 1},
        {"slot 3: dash facing 1", 16, 0, 0, 1, 1, 0, 0, D23, 1, 0, 0, 1},
        {"slot 4: the back dash", 16, 0, 0, 0, 1, 0, 0, D24, 0, 0, 0, 0},
        {"in action 23 slots 2 and 3 wait; slot 4 starts 24", 23, 1, 1, 1, 1, 0, 0, D24, 1, 1, 1, 0},
        {"in action 24 slot 2 starts 23", 24, 1, 1, 0, 1, 0, 0, D23, 0, 0, 0, 1},
        {"in action 24 slot 4 stays set", 24, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1},
        {"a completed byte of 2 is not complete", 16, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"no direction, button 1", 16, 0, 0, 0, 0, 0, 1, C128, 0, 0, 0, 0},
        {"no direction, both buttons: button 1 wins", 16, 0, 0, 0, 0, 0x0F00, 5, C128, 0, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0, 0, 0, 0, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"one horizontal direction, button 1", 16, 0, 0, 0, 0, 0x40, 5, C256, 0, 0, 0, 0},
        {"one horizontal direction, button 4", 16, 0, 0, 0, 0, 0x80, 4, game::F_0606AF3E, 0, 0, 0, 0},
        {"0x20 alone, button 1", 16, 0, 0, 0, 0, 0x20, 5, C170, 0, 0, 0, 0},
        {"0x20 alone, button 4", 16, 0, 0, 0, 0, 0x20, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"0x20 with another, button 1", 16, 0, 0, 0, 0, 0x60, 1, C256, 0, 0, 0, 0},
        {"0x20 with another, button 4", 16, 0, 0, 0, 0, 0x30, 4, game::F_0606AF3E, 0, 0, 0, 0},
        {"0x10 alone: no button action", 16, 0, 0, 0, 0, 0x10, 5, 0, 0, 0, 0, 0},
        {"two horizontal directions: none", 16, 0, 0, 0, 0, 0xC0, 5, 0, 0, 0, 0, 0},
        {"button 2 starts nothing", 16, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(w.action);
        for (uint32_t a : {D23, D24, C128, C256, C170}) r.f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55; });
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st031::F_0609AE30);
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
}

TEST(St031KindE, DispatcherRunsTheChecksTheFlagsAsk) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t bit1_r0;
        std::vector<uint32_t> checks;
    };
    const uint32_t B0 = st031::F_0609AD22, B1 = st031::F_0609AE30, B2 = st031::F_0609AF7E,
                   B3 = st031::F_0609AF7A, B4 = st031::F_0609AF8C;
    const row rows[] = {
        {"a pending reaction: none", 3, 0x1F, 0, {}},
        {"no flags: none", 0, 0, 0, {}},
        {"all, bit 1 starting nothing", 0, 0x1F, 0, {B0, B2, B4, B1, B3}},
        {"all, bit 1 starting an action", 0, 0x1F, 1, {B0, B2, B4, B1}},
        {"bit 1's result by its low byte", 0, 0x0A, 0x100, {B1, B3}},
        {"bit 3 alone", 0, 0x08, 0, {B3}},
        {"bits 0 and 1", 0, 0x03, 0, {B0, B1}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        std::vector<uint32_t> seen;
        for (uint32_t a : {B0, B1, B2, B3, B4})
            r.f.stub(a, [&, a, r0 = w.bit1_r0](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                seen.push_back(a);
                c.r[0] = a == B1 ? r0 : 0;
                c.r[4] = 0xDEAD;
            });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st031::F_0609AF90);
        EXPECT_EQ(seen, w.checks);
    }
}

TEST(St031KindE, MotionStepByModeThenTheRerun) {
    struct row {
        uint8_t mode;
        uint32_t routine;
    };
    const row rows[] = {
        {17, st031::F_06099890}, {28, st031::F_06099B94}, {32, st031::F_0609A044}, {34, st031::F_0609A356},
        {35, st031::F_0609A4C4}, {37, st031::F_06099DA0}, {40, st031::F_0609A7C4}, {1, game::F_0606943C},
        {19, game::F_0606943C},  {33, game::F_0606943C},  {255, game::F_0606943C},
    };
    for (const row &w : rows) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(w.mode) + " rerun " + std::to_string(rerun));
            kind_rig r;
            r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            r.f.stub(st031::F_0609AF90, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st031::F_0609B004);
            ASSERT_EQ(r.f.calls.size(), rerun == 1 ? 2u : 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.routine));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), "0609B03E");
            if (rerun == 1) {
                EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(st031::F_0609AF90));
                EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
            }
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

TEST(St031KindE, ReactionStepHoldsThePointsAndMayStartAction192) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool starts;
    };
    const row rows[] = {
        {"action 96, button 4, falling back", 96, 0, -1, 4, true},
        {"action 98 with a pending reaction", 98, 5, -0x10000, 0x0C, true},
        {"action 95", 95, 0, -1, 4, false},
        {"action 99", 99, 0, -1, 4, false},
        {"+148 = 0", 97, 0, 0, 4, false},
        {"button 1", 97, 0, -1, 1, false},
        {"a pending reaction only", 16, 7, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(w.action);
        r.f.stub(st031::F_0609960E, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::STUN, 3);
        r.f.put16(A + act::STUN_MAX, 4);
        r.run(st031::F_0609B08E);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        ASSERT_EQ(r.f.calls.size(), w.starts ? 2u : 1u);
        if (w.starts) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(st031::F_0609960E));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        const call_rec &tail = r.f.calls.back();
        EXPECT_EQ(gt_hex(tail.addr), gt_hex(game::F_06069540));
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(A));
        EXPECT_EQ(tail.r[0], w.reaction);
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
