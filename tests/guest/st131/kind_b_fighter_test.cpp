// Kind B: ST012.BIN's fighter kind 0x1794 higher (stage/fighter_kind_cases.h: its own setters and
// reaction step, the held checks and moves, the shared leap and ground check), then the entries at a
// routine's last instruction and the shared tails of its leap and its long slide.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st131/module.h"
#include "guest/st131/st131.h"
#include "stage/fighter_kind_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
const stage_fighter_kind K{&st131_module, 0x1794};

TEST(St131KindBFighter, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St131KindBFighter, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St131KindBFighter, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St131KindBFighter, BasicMovementCheck) {
    cases::BasicMovementCheck(K);
}
TEST(St131KindBFighter, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St131KindBFighter, SpecialCommandCheck) {
    cases::SpecialCommandCheck(K);
}
TEST(St131KindBFighter, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St131KindBFighter, RushMotion) {
    cases::RushMotion(K);
}
TEST(St131KindBFighter, MissileMotion) {
    cases::MissileMotion(K);
}

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

// 0609B998 and 0609BB8A pop R14 and run the next routine from its head: the leap lands (the actor at
// its floor on a holding frame) and the long slide moves the actor on frame 1; both keep the popped R14.
TEST(St131KindBFighter, EntriesAtALastInstruction) {
    struct row {
        const char *name;
        uint32_t entry, callee;
        uint8_t frame;
    } rows[] = {
        {"the leap after the action-221 setter", 0x0609B998, game::F_0607862C, 3},
        {"the long slide after the slide", 0x0609BB8A, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st131_module};
        f.stub(game::F_0607862C);
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, 1);
        f.put8(A + 92, 255);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::VX, 0x00030000);
        f.put32(A + act::VHEIGHT, 0);
        f.put32(A + act::X, 0x00500000);
        f.push_arg(0x060CAA00u);
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = A;
        f.run_raw(r.entry);
        EXPECT_EQ(gt_hex(f.c.r[14]), "060CAA00") << "R14 from the stack";
        if (r.callee != 0) {
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4)) << "one word popped";
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.callee));
            EXPECT_EQ(f.get8(A + act::FRAME), 4u) << "landed: the next frame";
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00530000") << "slid along +X";
        }
    }
}

// 0609C058: inside the ground check before its turn and walk tests: the popped word is the action (a
// whole-word compare), the held word is R5's (+418 in memory stays unread), the facing and the stance
// read there; the exit pops R14 once more and jumps to the starter with PR kept.
TEST(St131KindBFighter, GroundCheckAtItsTurnTests) {
    struct row {
        const char *name;
        uint32_t popped;
        uint16_t held;
        uint8_t facing, stance;
        uint32_t starter;
        uint8_t facing_after;
    } rows[] = {
        {"the actor's pointer as the action: the turn", A, 0x0040, 0, 0, game::F_0606AAAC, 1},
        {"17 as the action: no turn, nothing", 17, 0x0040, 0, 0, 0, 0},
        {"stance 1 facing 1: the turn of action 19", A, 0x0080, 1, 1, game::F_0606AAF4, 0},
        {"0x20 held: stance down", A, 0x0020, 0, 0, game::F_0606AA5C, 0},
        {"stance 1 without 0x20: stance up", A, 0x0000, 0, 1, game::F_0606AA84, 0},
        {"16 facing 0, 0x80 alone: the walk", 16, 0x0080, 0, 0, game::F_0606AB1C, 0},
        {"22 with no direction: the stand", 22, 0x0000, 0, 0, game::F_0606AA00, 0},
        {"0x116 is not 22: nothing", 0x116, 0x0000, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st131_module};
        for (uint32_t s : {game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                           game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, 0x00C0);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.stance);
        f.push_arg(0x060CAA00u), f.push_arg(w.popped);
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = A, f.c.r[5] = w.held;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609C058)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "060CAA00") << "the second word popped at the exit";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(f.get8(A + act::FACING), w.starter ? w.facing_after : w.facing);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (!w.starter) continue;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// 0609BA80: the leap's landing dust from the description R5; 0609BC5C: the long slide's trail object
// from R4 with the facing R2, the slide's frame (R14, PR) popped. Both write the facing and word +174
// and jump with R4 = the description.
TEST(St131KindBFighter, SharedTails) {
    {
        guest_fixture f{&st131_module};
        f.stub(game::F_0607862C);
        f.fill(A, A + 440, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::DEPTH_BIAS, 0x0123);
        f.c.r[4] = A, f.c.r[5] = Q;
        f.run(0x0609BA80);
        EXPECT_EQ(f.get8(Q + 55), 1u);
        EXPECT_EQ(f.get16(Q + 46), 0x0123u);
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), "EEEEEEEE") << "the position is the caller's";
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0607862C));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
    }
    {
        guest_fixture f{&st131_module};
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.put16(A + act::DEPTH_BIAS, 0x0042);
        f.push_arg(0x060CAA00u), f.push_arg(0xA5A50001u);
        f.c.r[14] = A, f.c.r[4] = Q, f.c.r[0] = 55, f.c.r[2] = 0;
        f.run_raw(0x0609BC5C);
        EXPECT_EQ(f.get8(Q + 55), 0u) << "the facing R2";
        EXPECT_EQ(f.get16(Q + 46), 0x0042u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "060CAA00");
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_06077FFC));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "A5A50001") << "a tail jump with PR popped";
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
    }
}

// 0609C24C: the move and attack check at its sideways 0x0004 attack, inside the frame and its word
// (R14 the actor, R11 = 1): action 161 and its box, R0 = 1; without the button R0 = 0 and no call.
TEST(St131KindBFighter, SidewaysAttackEntry) {
    constexpr uint32_t BOX = 0x0609793Cu;
    for (const uint16_t pressed : {0x0004, 0x0001}) {
        SCOPED_TRACE(pressed);
        const bool on = pressed == 0x0004;
        guest_fixture f{&st131_module};
        f.stub(game::F_0606AF3E);
        f.stub(game::F_0606E0E0);
        f.fill(A, A + 440, 0);
        f.fill(BOX, BOX + 24, 0xEE);
        f.put16(A + act::PRESSED, pressed);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg(0x80);  // the held direction
        f.c.r[14] = A, f.c.r[11] = 1, f.c.r[4] = 0;
        f.run_raw(0x0609C24C);
        EXPECT_EQ(f.c.r[0], on ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        EXPECT_EQ(gt_hex(f.c.r[11]), "11110011");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(f.calls.size(), on ? 2u : 0u);
        if (!on) continue;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AF3E));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606E0E0));
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX));
        EXPECT_EQ(f.get8(BOX + 4), 184u);
        EXPECT_EQ(f.get8(BOX + 5), 26u);
        EXPECT_EQ(f.get16(BOX + 8), 0xFFF8u);
        EXPECT_EQ(f.get16(BOX + 12), 24u);
    }
}

}  // namespace
