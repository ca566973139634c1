// The second area's fighting control: the control task's states, its scene stop and retarget timer,
// and the move choice by distance, height, gauge and random rolls.
#include <gtest/gtest.h>

#include <cstdlib>

#include "guest/st012/st012.h"
#include "st012_rig.h"

namespace {

constexpr uint32_t R = 0x060C5000u;  // the control record
constexpr uint32_t A = 0x060C6000u, O = 0x060C7000u;
constexpr uint32_t TASK = 0x0609AECAu, CHOICE = 0x0609AFF4u;

struct control_rig {
    guest_fixture f{&st012_module};
    explicit control_rig(bool choice_stubbed = true) {
        st012_runtime(f);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, game::F_0606EEFE})
            f.stub(a);
        if (choice_stubbed) f.stub(CHOICE, [](sh2_ctx &c) { c.r[4] = 0; });
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        f.stub_ret(game::F_0606EF58, 1);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(R + 0, 1);
        f.put32(R + 8, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    uint32_t task(uint16_t state) {
        f.put16(R + 2, state);
        f.c.r[4] = R;
        return f.run(TASK);
    }
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

TEST(St012Control, TaskStates) {
    // Waiting for the actor's own task.
    control_rig w;
    w.f.put16(A + act::STATE, 0);
    w.task(0);
    EXPECT_EQ(w.f.get16(R + 2), 0u);
    EXPECT_TRUE(w.pads_cleared());
    EXPECT_TRUE(w.f.calls.empty());
    // Engaged once it runs: standing, still.
    control_rig e;
    e.f.put32(A + act::VX, 5);
    e.f.put32(A + act::VHEIGHT, 5);
    e.f.put16(R + 24, 9);
    e.task(0);
    EXPECT_EQ(e.f.get16(R + 2), 0x10u);
    EXPECT_EQ(e.f.get16(R + 24), 0u);
    EXPECT_EQ(e.f.get8(A + act::ACTION), 0x10u);
    EXPECT_EQ(e.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(e.f.get32(A + act::VX), 0u);
    EXPECT_EQ(e.f.get32(A + act::VHEIGHT), 0u);
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(A));
    // The actor going away: freed in the same frame, even during a scene.
    struct row {
        const char *name;
        uint16_t actor_state, run, state;
        uint8_t scene;
        bool freed;
    };
    const row rows[] = {
        {"actor leaving", 2, 4, 0x10, 0, true}, {"actor freed", 1, 0, 0x10, 0, true},
        {"during a scene", 3, 4, 0, 1, true},   {"ending", 1, 4, 0x30, 0, true},
        {"freeing", 1, 4, 0x31, 0, true},       {"another state", 1, 4, 0x20, 0, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        control_rig r;
        r.f.put16(A + act::STATE, x.actor_state);
        r.f.put16(A + act::RUN, x.run);
        r.f.put8(k0::STORY_EVENT, x.scene);
        r.task(x.state);
        auto frees = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), x.freed ? 1u : 0u);
        if (x.freed) {
            EXPECT_EQ(r.f.get16(R + 2), 0x31u);
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(r.f.calls.size(), 1u);
        }
        if (x.state < 0x30 && x.freed) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x7777u) << "no pad clearing";
        }
    }
}

TEST(St012Control, EngagedFrames) {
    struct row {
        const char *name;
        uint8_t scene;
        int16_t timer;
        uint32_t target;  // +12 before
        uint32_t random;
        uint32_t opponent;
        int16_t timer_after;
        bool retarget, input, choice;
    };
    const row rows[] = {
        {"a scene stops them", 1, 0, O, 0, O, 0, false, false, false},
        {"timer runs", 0, 5, O, 0, O, 4, false, true, true},
        {"timer at 0: mask 0x4FF", 0, 0, 0, 0xFFFF, O, 0x4FF, true, true, true},
        {"timer negative", 0, -3, 0, 0x0D37, O, 0x0437, true, true, true},
        {"no target, no opponent", 0, 2, 0, 0, 0, 1, false, false, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        control_rig r;
        r.f.put8(k0::STORY_EVENT, x.scene);
        r.f.put16(R + 24, (uint16_t)x.timer);
        r.f.put32(R + 12, x.target);
        r.f.random_script({x.random});
        r.f.stub_ret(game::F_0606EA28, x.opponent);
        r.task(0x10);
        EXPECT_EQ(r.pads_cleared(), x.scene == 0);
        if (x.scene) {
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        EXPECT_EQ((int16_t)r.f.get16(R + 24), x.timer_after);
        EXPECT_EQ(calls_to(r.f, game::F_0606ECF2).size(), x.retarget ? 1u : 0u);
        if (x.retarget) {
            EXPECT_EQ(gt_hex(r.f.get32(R + 12)), gt_hex(O));
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606C70E).size(), x.input ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(R + 16)), gt_hex(x.opponent));
        EXPECT_EQ(calls_to(r.f, CHOICE).size(), x.choice ? 1u : 0u);
        auto guard = calls_to(r.f, game::F_0606CBF8);
        ASSERT_EQ(guard.size(), x.choice ? 1u : 0u);
        if (x.choice) {
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606CBF8)) << "the guard reaction last";
            EXPECT_EQ(gt_hex(guard[0].r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(guard[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// The move choice: A against O, the draws, the pad words and the slot marked.
struct choice_row {
    const char *name;
    int32_t dx, dy, dz;    // O - A (X and depth); dy: O's height - A's
    int32_t a_air, o_air;  // how far above its floor each is (0: on it)
    uint8_t facing;
    int16_t gauge;
    std::vector<uint32_t> draws;
    int p1, p2, p3;  // -1: unchanged
    int slot;        // -1: none
    bool face;
};

TEST(St012Control, MoveChoice) {
    // clang-format off
    const choice_row rows[] = {
        // Different depth lines.
        {"far line: close special", 0x7FFFFF, 0, 0x100001, 0, 0, 0, 0x11, {0}, -1, -1, 0x1000, 14, false},
        {"far line: facing left", 0x7FFFFF, 0, 0x100001, 0, 0, 1, 0x11, {0}, -1, -1, 0x1000, 15, false},
        {"far line: gauge 0x10", 0x7FFFFF, 0, 0x100001, 0, 0, 0, 0x10, {}, -1, -1, -1, -1, false},
        {"far line: long special", 0x800000, 0, -0x200000, 0, 0, 0, 0x81, {0}, -1, -1, 0x1000, 18, false},
        {"far line: nothing", 0x1000000, 0, 0x200000, 0, 0, 0, 0x81, {}, -1, -1, -1, -1, false},
        // Same line, both on their floors.
        {"dz 0x100000 is the same line", 0x10000, 0, 0x100000, 0, 0, 0, 0, {1}, 0x80, 4, -1, -1, true},
        {"A right of O: toward -X", -0x10000, 0, 0, 0, 0, 0, 0, {1}, 0x40, 4, -1, -1, true},
        {"mid range roll", 0x800001, 0, 0, 0, 0, 0, 0, {0}, 0x90, -1, -1, -1, false},
        {"mid range, A right", -0x9FFFFF, 0, 0, 0, 0, 0, 0, {0}, 0x50, -1, -1, -1, false},
        {"dx 0x800000 odd", 0x800000, 0, 0, 0, 0, 1, 0, {1, 0}, -1, -1, 4, 15, false},
        {"dx 0x800000 even", 0x800000, 0, 0, 0, 0, 0, 0, {2, 0}, -1, -1, 1, 14, false},
        {"dx 0xA00000 no mid range", 0xA00000, 0, 0, 0, 0, 0, 0, {1, 0}, -1, -1, 4, 14, false},
        {"odd 0x3FFFFF", 0x3FFFFF, 0, 0, 0, 0, 0, 0, {1}, 0, 1, -1, -1, true},
        {"odd 0x4FFFFF", 0x4FFFFF, 0, 0, 0, 0, 0, 0, {1}, 0x80, 1, -1, -1, true},
        {"odd 0x7FFFFF", 0x7FFFFF, 0, 0, 0, 0, 0, 0, {1}, 0, 4, -1, -1, true},
        {"odd far special", 0x1F00000, 0, 0, 0, 0, 1, 0x41, {1, 0}, -1, -1, 0x1000, 17, false},
        {"even close", 0x370000, 0, 0, 0, 0, 1, 0, {0}, -1, -1, 4, 21, false},
        {"even 0x5FFFFF", 0x5FFFFF, 0, 0, 0, 0, 0, 0, {0}, 0x20, 4, -1, -1, true},
        {"even 0x7FFFFF roll", 0x7FFFFF, 0, 0, 0, 0, 1, 0, {0, 0}, -1, -1, 1, 10, true},
        {"even 0x7FFFFF no roll", -0x7FFFFF, 0, 0, 0, 0, 0, 0, {0, 3}, 0x60, 4, -1, -1, true},
        {"even D2 toward +X", 0x7FFFFF, 0, 0, 0, 0, 0, 0, {0, 3}, 0xA0, 4, -1, -1, true},
        {"even 0x17FFFFF gauge", 0x17FFFFF, 0, 0, 0, 0, 0, 0x41, {0, 0}, -1, -1, 0x1000, 8, false},
        {"even 0x17FFFFF gauge 0x40", 0x17FFFFF, 0, 0, 0, 0, 0, 0x40, {0}, -1, -1, -1, -1, false},
        // A on its floor, O above it.
        {"rising: close special", 0x100000, 0x100000, 0, 0, 0x100000, 0, 0x41, {0}, -1, -1, 0x1000, 10, true},
        {"rising: slot 8", 0x3FFFFF, 0x5FFFFF, 0, 0, 0x5FFFFF, 1, 0, {}, -1, -1, 1, 9, false},
        {"rising: slot 10", 0x7FFFFF, 0x7FFFFF, 0, 0, 0x7FFFFF, 0, 0, {}, -1, -1, 4, 10, true},
        {"rising: dy 0x600000", 0x3FFFFF, 0x600000, 0, 0, 0x600000, 0, 0, {}, -1, -1, 4, 10, true},
        // A higher than O.
        {"higher, close roll", 0x2FFFFF, 0x4FFFFF, 0, 0x600000, 0x100000, 0, 0, {0}, 0, -1, -1, 12, false},
        {"higher, close no roll", 0x2FFFFF, 0x4FFFFF, 0, 0x600000, 0x100000, 0, 0, {1}, 0x20, 1, -1, -1, true},
        {"higher, 0x5FFFFF", 0x300000, 0x5FFFFF, 0, 0x700000, 0x100000, 0, 0, {}, 0x20, 4, -1, -1, true},
        {"higher, slot 4 near", 0x7FFFFF, 0x7FFFFF, 0, 0x900000, 0x100000, 0, 0, {0}, -1, -1, 1, 4, false},
        {"higher, slot 4 far", 0x800001, 0x800001, 0, 0xA00000, 0x100000, 0, 0, {0}, -1, -1, 4, 4, false},
        {"higher, 0x800000 exactly", 0x800000, 0x800000, 0, 0xA00000, 0x100000, 0, 0, {}, -1, -1, -1, -1, false},
        // Both in the air, A lower.
        {"air close roll", 0x2FFFFF, -0x4FFFFF, 0, 0x100000, 0x600000, 0, 0, {0}, 0, -1, -1, 12, false},
        {"air close no roll", 0x2FFFFF, -0x4FFFFF, 0, 0x100000, 0x600000, 0, 0, {1}, 0, 1, -1, -1, true},
        {"air step", 0x300000, -0x5FFFFF, 0, 0x100000, 0x700000, 0, 0, {}, 0, 4, -1, -1, true},
        {"air far", 0x600000, -0x100000, 0, 0x100000, 0x200000, 0, 0, {}, -1, -1, -1, -1, false},
        {"A in the air, O on its floor", 0x100000, -0x100000, 0, 0x100000, 0, 0, 0, {}, -1, -1, -1, -1, false},
    };
    // clang-format on
    for (const choice_row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(false);
        r.f.put32(R + 16, O);
        const uint32_t floor_a = 0x00400000;
        // Heights grow downward: above the floor is a smaller height. dy = O's height - A's.
        const uint32_t ha = floor_a - (uint32_t)w.a_air, ho = ha + (uint32_t)w.dy;
        r.f.put32(A + act::FLOOR, floor_a);
        r.f.put32(A + act::HEIGHT, ha);
        r.f.put32(O + act::FLOOR, ho + (uint32_t)w.o_air);
        r.f.put32(O + act::HEIGHT, ho);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(A + act::DEPTH, 0x00400000);
        r.f.put32(O + act::DEPTH, 0x00400000 + (uint32_t)w.dz);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.fill(A + act::COMMANDS, A + act::COMMANDS + 128, 0);
        size_t drawn = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(drawn, w.draws.size()) << "an extra draw";
            c.r[0] = w.draws[drawn++];
        });
        r.f.c.r[4] = R;
        r.f.run(CHOICE);
        EXPECT_EQ(drawn, w.draws.size()) << "draws";
        auto word = [&](uint32_t off, int want) {
            EXPECT_EQ(r.f.get16(A + off), want < 0 ? 0x7777u : (uint32_t)want) << "+" << off;
        };
        word(act::HELD, w.p1);
        word(act::PRESSED, w.p2);
        word(act::CHANGED, w.p3);
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(r.f.get8(A + 290 + 4 * n), n == w.slot ? 1u : 0u) << "slot " << n;
        auto face = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(face.size(), w.face ? 1u : 0u);
        if (w.face) {  // the registers the routine keeps
            EXPECT_EQ(gt_hex(face[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(face[0].r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(face[0].r[8]), "00800000");
            EXPECT_EQ(gt_hex(face[0].r[9]), gt_hex((uint32_t)std::abs(w.dy)));
            EXPECT_EQ(gt_hex(face[0].r[10]), gt_hex(game::F_0606EEFE));
            EXPECT_EQ(gt_hex(face[0].r[11]), gt_hex(O));
            EXPECT_EQ(gt_hex(face[0].r[12]), gt_hex((uint32_t)std::abs(w.dx)));
            EXPECT_EQ(face[0].r[13], 1u);
        }
    }
    // The success roll fails: nothing written.
    control_rig r(false);
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.f.put32(R + 16, O);
    r.f.c.r[4] = R;
    r.f.run(CHOICE);
    EXPECT_EQ(r.f.get16(A + act::HELD), 0x7777u);
    EXPECT_EQ(r.f.calls.size(), 1u);
}

// The shared tail of the move choice: the halfword at A + R0 = R3, then the frame and locals popped.
TEST(St012Control, HalfwordTail) {
    control_rig r(false);
    for (int k = 0; k < 8; ++k) r.f.push_arg(0xA5A50000u + k);
    const uint32_t sp = r.f.c.r[15];
    r.f.c.r[15] -= 8;
    r.f.c.r[14] = A;
    r.f.c.r[0] = act::CHANGED;
    r.f.c.r[3] = 4;
    r.f.run_raw(0x0609B552);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), 4u);
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
    EXPECT_EQ(gt_hex(r.f.c.r[8]), "A5A50006");
}

}  // namespace
