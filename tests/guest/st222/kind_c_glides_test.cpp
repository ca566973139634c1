// Kind C's two glides: the pair on the timer's multiples of 4 and none after a reset, the move along
// the facing with the acceleration, standing with the re-run at the animation's end; the second
// glide's sound and piece each frame and its fall at the animation's end.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST;

// The expected X and speed belong to the end of the frame, while xs holds what the request carried
// at each spawn. Comparing the two shows whether a piece was placed before or after the move.
struct glide_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> setup;
    std::vector<uint32_t> want;  // the calls but the remainder
    std::vector<uint32_t> xs;    // the description's X at each spawn
    uint32_t x, vx;              // the actor's X and X speed after the frame
    std::function<void(guest_fixture &)> check;
};

// The speed is 2.0 and the acceleration -1.0. One frame moves X by the old speed, from 64.0 to
// 66.0, and then lowers the speed to 1.0, so swapping those two steps would give 65.0.
void glider(guest_fixture &f) {
    f.put32(ACTOR + act::X, 0x00400000u);
    f.put32(ACTOR + act::HEIGHT, 0x00200000u);
    f.put32(ACTOR + act::DEPTH, 0x00030000u);
    f.put32(ACTOR + act::VX, 0x00020000u);
    f.put32(ACTOR + act::AX, 0xFFFF0000u);
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::SCALE_X, 0x10);
    f.put16(ACTOR + act::SCALE_Y, 0x20);
    f.put16(ACTOR + act::DEPTH_BIAS, 5);
}

TEST(St222KindCGlides, Frames) {
    using namespace game;
    const uint32_t PAIR = 0x0609E8B8u, PIECE = 0x0609E99Au;
    const glide_case cases[] = {
        {"a timer of -1 after a reset: no pair; facing 0 moves up X",
         PAIR,
         [](guest_fixture &f) {
             glider(f);
             // 0xFFFF is -1 as a signed halfword, and -1 % 4 is -1, not 0, so no pair is due.
             f.put16(ACTOR + act::FRAME_TIMER, 0xFFFF);
         },
         {},
         {},
         0x00420000u,
         0x00010000u,
         nullptr},
        {"timer 8, facing 1: the pair from the X before the move, 20.0 either side",
         PAIR,
         [](guest_fixture &f) {
             // 8 % 4 is 0, so the pair is due. Its offset is 0x140000, or 20.0, from the old X of
             // 0x00400000. Facing 1 puts the higher X first, the reverse of the facing 0 order in
             // the next row, and moves the actor down to 0x003E0000.
             glider(f);
             f.put16(ACTOR + act::FRAME_TIMER, 8);
             f.put8(ACTOR + act::FACING, 1);
         },
         {F_060783EC, F_060783EC},
         {0x00540000u, 0x002C0000u},
         0x003E0000u,
         0x00010000u,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(D + 8), 0x00200000u);
             EXPECT_EQ(f.get32(D + 12), 0x00030000u);
             EXPECT_EQ(f.get16(D + 50), 0x1840u);
             EXPECT_EQ(f.get16(D + 42), 0x100u);
             EXPECT_EQ(f.get8(D + 55), 1u);
             EXPECT_EQ(f.get16(D + 46), 5u);
             EXPECT_EQ(f.get8(D + 52), 0xEEu) << "an unwritten field keeps its value";
             EXPECT_EQ(f.get8(ACTOR + act::RERUN), 0u);
         }},
        {"the animation's end: the pair, the move, then standing and the re-run",
         PAIR,
         [](guest_fixture &f) {
             glider(f);
             f.put16(ACTOR + act::FRAME_TIMER, 4);
             f.put8(ACTOR + act::ANIM_END, 1);
             // The speed of 1.0 still moves the actor to 65.0 before the acceleration brings it to
             // 0, so the last frame is moved in full before the change to standing.
             f.put32(ACTOR + act::VX, 0x00010000u);
         },
         {F_060783EC, F_060783EC, F_0606AA00},
         {0x002C0000u, 0x00540000u},
         0x00410000u,
         0u,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(ACTOR + act::RERUN), 1u);
             EXPECT_EQ(f.get8(ACTOR + act::CHECKS), 7u);
         }},
        {"the second glide: sound 54 and a piece each frame",
         PIECE,
         glider,
         {k0::F_060082B4, F_060787A4},
         {0x00408000u},
         0x00420000u,
         0x00010000u,
         [](guest_fixture &f) {
             // The piece is 0x68000, or 6.5, from the actor's height, and its X of 0x00408000 is
             // 0.5 past the X before the move.
             EXPECT_EQ(gt_hex(f.get32(D + 8)), "00198000");
             EXPECT_EQ(f.get32(D + 12), 0x00030000u);
             for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(f.get32(D + off), 0x10000u);
             EXPECT_EQ(f.get8(D + 52), 66u);
             EXPECT_EQ(f.get8(D + 54), 0u);
             // One less than the actor's depth bias of 5.
             EXPECT_EQ(f.get16(D + 46), 4u);
             EXPECT_EQ(f.get16(D + 42), 0x100u);
         }},
        {"the second glide at the animation's end: the fall only",
         PIECE,
         [](guest_fixture &f) {
             glider(f);
             // Position and speed keep their starting values here: the fall replaces the sound,
             // the piece and the move for this frame.
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {F_0606AD8C},
         {},
         0x00400000u,
         0x00020000u,
         nullptr},
    };
    for (const glide_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(D, D + 56, 0xEE);
        // The remainder must be signed for a timer of -1 to behave as above. The divisor is in R0,
        // and zero is answered with 0 to keep the host from dividing by it.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        std::vector<uint32_t> xs;
        // Both spawn services take the same request, so one stub records the X for either glide,
        // and the call list tells them apart.
        for (uint32_t a : {F_060783EC, F_060787A4})
            f.stub(a, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], D);
                xs.push_back(f.get32(D + 4));
            });
        f.stub(k0::F_060082B4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 54u); });
        for (uint32_t a : {F_0606AA00, F_0606AD8C}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        k.setup(f);
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        // The remainder helper is only arithmetic, so it is left out and the rows list just the
        // calls with an effect.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(xs, k.xs);
        // Compared as hex text so that a failure prints the fixed-point values readably.
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VX)), gt_hex(k.vx));
        if (k.check) k.check(f);
    }
}

}  // namespace
