// The transforming actor: the change action, the kind's motion step, and the change step's sparks, frame
// 4's ramp and glow object, and the animation's end (the new sub-task whether or not there was one, the
// retyping of the actor and its partner), from its head and from its two inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "guest/st272/st272.h"
#include "harness/guest_fixture.h"
#include "runtime.h"

namespace {

// Far enough apart that the 440 bytes filled at A and at P and the 212 at G do not run into one
// another or into SUB.
constexpr uint32_t A = 0x060C1004u, P = 0x060C2000u, G = 0x060C3000u, SUB = 0x060C4000u;
constexpr uint32_t E = game::EFFECT_REQUEST, RND = k0::F_06012336, MOD = k0::F_0601B86C;
// The caller's R14 and return address for the hand-made frames; finding them again after a run
// shows that the frame was popped at the right depth.
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

// The calls in the order made, without the random and remainder services, whose number depends on
// the draws and would blur the sequence.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != RND && k.addr != MOD) v.push_back(k.addr);
    return v;
}

TEST(St272Transform, ChangeActionAndMotionStep) {
    guest_fixture f(&st272_module);
    // EE everywhere, so the zeros expected in CROUCH and CARRY must have been written by the run.
    f.fill(A, A + 440, 0xEE);
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.c.r[4] = A;
    f.run(0x060A2948u);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(f.get8(A + act::ACTION), 68u);
    EXPECT_EQ(f.get8(A + act::MOTION), 26u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    // 26 is the mode the change action has just set, and it alone of the three goes to 060A2974; 2
    // and the neighbouring 27 both fall to the common step 0606943C, so modes above 26 are not
    // taken along.
    for (uint8_t mode : {26, 2, 27}) {
        SCOPED_TRACE(mode);
        guest_fixture g(&st272_module);
        g.fill(A, A + 440, 0);
        g.put8(A + act::MOTION, mode);
        g.stub(st272::F_060A2974);
        g.stub(game::F_0606943C);
        g.c.r[4] = A;
        g.run(0x060A2C64u);
        ASSERT_EQ(order(g), std::vector<uint32_t>{mode == 26 ? st272::F_060A2974 : game::F_0606943C});
        EXPECT_EQ(gt_hex(g.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

// One prepared actor with its partner, glow record and stubs. The stubs hold the address of this
// object, so it must stay where it was built: a copy's stubs would still use the first object's
// script and kinds.
struct change {
    guest_fixture f{&st272_module};
    std::vector<uint32_t> script;
    // Counts scripted draws only; a draw past the script's end gives 0x55 and is not counted.
    size_t drawn = 0;
    std::vector<uint32_t> kinds;
    explicit change(uint32_t glow) {
        f.fill(A, A + 440, 0);
        f.fill(P, P + 440, 0x33);
        f.fill(G, G + 212, 0x55);
        f.fill(E, E + 28, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::DEPTH, 0x00030000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0002);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::PART2, P);
        f.put16(game::TYPE70_CHARS, 0x1234);
        f.put16(game::TYPE71_CHARS, 0x5678);
        f.stub(RND, [this](sh2_ctx &c) { c.r[0] = drawn < script.size() ? script[drawn++] : 0x55u; });
        // Divisor in R0, dividend in R1, remainder back in R0; the check for 0 keeps the host from
        // dividing by zero.
        f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Read at the moment of the call, because the next spark overwrites the same request block
        // and only the last kind would be left afterwards.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) { kinds.push_back(f.get16(E + 24)); });
        // The 2 returned here must turn up as R6 of the allocation that follows.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, glow);
        for (uint32_t a : {k0::F_060082B4, game::F_06063760, game::F_06063796, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, k0::F_060093FA,
                           game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612})
            f.stub(a);
    }
};

// Frames 0, 2 and 3 make two tries. Each takes one draw to decide, and a try that succeeds takes a
// second, which gives the kind of two equal requests. In the first row 0x10 succeeds and 7 gives
// 82 twice, then 0x20 succeeds and 11 gives 86 twice: the kind is 75 above the draw. In the frame
// 3 row 1 fails at once, then 0x30 succeeds and 6 gives 81 twice.
TEST(St272Transform, SparksOfTheFirstFrames) {
    struct {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> draws, kinds;
    } rows[] = {
        {"frame 0, both tries", 0, {0x10, 7, 0x20, 11}, {82, 82, 86, 86}},
        {"frame 3, the second try", 3, {1, 0x30, 6}, {81, 81}},
        {"frame 2, no try succeeds", 2, {1, 2}, {}},
        {"frame 5: no try", 5, {}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        change k(G);
        k.script = r.draws;
        k.f.put8(A + act::FRAME, r.frame);
        k.f.c.r[4] = A;
        k.f.run(0x060A2974u);
        EXPECT_EQ(k.drawn, r.draws.size());
        EXPECT_EQ(k.kinds, r.kinds);
        // Without a request the block still holds its fill, so there are no coordinates to check.
        if (r.kinds.empty()) continue;
        // The block holds the last request: 00400000 less 2 times 5000 is 003F6000, while +16 has
        // the actor's height unchanged.
        EXPECT_EQ(gt_hex(k.f.get32(E + 4)), gt_hex(0x00400000u - 2u * 0x5000u));
        EXPECT_EQ(gt_hex(k.f.get32(E + 16)), "00400000");
        EXPECT_EQ(gt_hex(k.f.get32(E + 20)), "00030000");
        EXPECT_EQ(k.f.get16(E + 26), 4u);
    }
}

// Frame 4's first tick from the head, and from the ramp call (060A2B88: R3 = the ramp service, R5 = 120,
// R7 = the targets, the frame pushed): the glow object, or none without free records.
TEST(St272Transform, RampAndGlowObject) {
    struct {
        const char *name;
        uint32_t entry, glow;
        uint16_t timer;
    } rows[] = {
        {"the head, the object made", 0x060A2974u, G, 0},
        {"the head, no free records", 0x060A2974u, 0, 0},
        {"the head, a later tick: nothing", 0x060A2974u, G, 1},
        {"the ramp call, the object made", 0x060A2B88u, G, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        change k(r.glow);
        k.f.put8(A + act::FRAME, 4);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        std::vector<uint32_t> want;
        if (r.entry == 0x060A2974u) {
            k.f.c.r[4] = A;
            k.f.run(r.entry);
            // Both calls lie before 060A2B88, so the run from the ramp call does not make them;
            // with the timer at 1 the head makes no call and the list stays empty.
            if (r.timer == 0) want = {k0::F_060082B4, game::F_06063760};
        } else {
            // The frame the skipped head would have pushed: six registers, each value 4 below the
            // one before, then PR on top. The first pushed comes back in R14, the sixth, OWN_R14 -
            // 20, in R9.
            for (uint32_t i = 0; i < 6; ++i) k.f.push_arg(OWN_R14 - 4 * i);
            k.f.push_arg(OWN_PR);
            // What the code from here on finds already loaded: the actor in R14, 0 in R12, and the
            // ramp's address with two of its arguments.
            k.f.c.r[14] = A, k.f.c.r[12] = 0, k.f.c.r[3] = game::F_06063796, k.f.c.r[5] = 120;
            k.f.c.r[7] = k0::COLOUR_OFFSET_TARGET;
            EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), gt_hex(OWN_PR));
            EXPECT_EQ(gt_hex(k.f.c.r[9]), gt_hex(OWN_R14 - 20));
        }
        if (r.timer != 0) {
            EXPECT_TRUE(k.f.calls.empty());
            continue;
        }
        want.insert(want.end(), {game::F_06063796, k0::F_060094F4, k0::F_06009478});
        // When the allocation returns 0 there is no object to fill in, and none of these four
        // calls may follow.
        if (r.glow)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        EXPECT_EQ(order(k.f), want);
        if (r.entry == 0x060A2974u) {
            EXPECT_EQ(calls_to(k.f, k0::F_060082B4)[0].r[4], 38u);
            EXPECT_EQ(k.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
            const call_rec up = calls_to(k.f, game::F_06063760)[0];
            EXPECT_EQ(up.r[4], 255u);
            EXPECT_EQ(up.r[5], 255u);
            EXPECT_EQ(up.r[6], 255u);
        }
        const call_rec ramp = calls_to(k.f, game::F_06063796)[0];
        EXPECT_EQ(ramp.r[4], 0u);
        EXPECT_EQ(ramp.r[5], 120u);
        EXPECT_EQ(gt_hex(ramp.r[6]), gt_hex(k0::COLOUR_OFFSET_A));
        EXPECT_EQ(gt_hex(ramp.r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
        const call_rec alloc = calls_to(k.f, k0::F_06009478)[0];
        EXPECT_EQ(calls_to(k.f, k0::F_060094F4)[0].r[4], 212u);
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_06077D06));
        if (!r.glow) continue;
        EXPECT_EQ(gt_hex(k.f.get32(G + 124)), "01000000");
        EXPECT_EQ(gt_hex(k.f.get32(G + 128)), "00500000") << "the floor under the actor";
        EXPECT_EQ(gt_hex(k.f.get32(G + 132)), "00030000");
        EXPECT_EQ(k.f.get16(G + 160), 0x1850u);
        EXPECT_EQ(k.f.get16(G + 164), 0x400u);
        EXPECT_EQ(k.f.get8(G + 187), 0u);
        // One below the actor's depth bias of 0x21, while the value at +180 equals its scale of
        // 0x100.
        EXPECT_EQ(k.f.get16(G + 174), 0x20u);
        EXPECT_EQ(k.f.get16(G + 180), 0x100u);
    }
}

// The animation's end from the head and from its own entry (060A298E, the frame pushed): the ramp back,
// the old sub-task freed when there is one, a new one in any case, the actor and its partner retyped.
TEST(St272Transform, AnimationEnd) {
    struct {
        const char *name;
        uint32_t entry, subtask, partner;
    } rows[] = {
        {"the head, a sub-task to free", 0x060A2974u, SUB, P},
        {"the head, no sub-task: a new one still", 0x060A2974u, 0, P},
        {"the entry, no partner: its slots kept", 0x060A298Eu, SUB, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        change k(G);
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put16(A + act::STATE, 1);
        k.f.put8(A + act::CROUCH, 1);
        k.f.put32(A + act::PART2, r.partner);
        // The actor's SLOT is 3, so its sub-task pointer is the fourth word, 12 bytes into the
        // table.
        k.f.put32(k0::STORY_SUBTASKS + 4 * 3, r.subtask);
        if (r.entry == 0x060A2974u) {
            k.f.c.r[4] = A;
            k.f.run(r.entry);
        } else {
            for (uint32_t i = 0; i < 6; ++i) k.f.push_arg(OWN_R14 - 4 * i);
            k.f.push_arg(OWN_PR);
            k.f.c.r[14] = A, k.f.c.r[12] = 0;
            EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), gt_hex(OWN_PR));
            EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(OWN_R14));
        }
        // The old sub-task is freed before the new one is made, the partner's release follows the
        // actor's, and the restart with its cleared speeds comes last.
        std::vector<uint32_t> want = {game::F_06063760, game::F_06063796};
        if (r.subtask) want.push_back(k0::F_060093FA);
        want.insert(want.end(), {game::F_06061C5E, k0::F_06005D28});
        if (r.partner) want.push_back(k0::F_06005D28);
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        EXPECT_EQ(order(k.f), want);
        EXPECT_EQ(k.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        EXPECT_EQ(calls_to(k.f, game::F_06063760)[0].r[4], 0u);
        EXPECT_EQ(calls_to(k.f, game::F_06063796)[0].r[5], 120u);
        if (r.subtask) {
            EXPECT_EQ(gt_hex(calls_to(k.f, k0::F_060093FA)[0].r[4]), gt_hex(SUB));
        }
        const call_rec sub = calls_to(k.f, game::F_06061C5E)[0];
        EXPECT_EQ(gt_hex(sub.r[4]), gt_hex(A));
        EXPECT_EQ(sub.r[5], 43u);
        const auto releases = calls_to(k.f, k0::F_06005D28);
        EXPECT_EQ(gt_hex(releases[0].r[4]), gt_hex(A + 16));
        if (r.partner) {
            EXPECT_EQ(gt_hex(releases[1].r[4]), gt_hex(P + 16));
            // Partner and actor get different types, 71 and 70, and each its own character number
            // in both halfwords: 5678 here, 1234 in the actor.
            EXPECT_EQ(k.f.get8(P + 186), 71u);
            EXPECT_EQ(k.f.get16(P + 160), 0x5678u);
            EXPECT_EQ(k.f.get16(P + 162), 0x5678u);
            EXPECT_EQ(k.f.get16(P + 2), 0u);
        }
        EXPECT_EQ(k.f.get8(A + 186), 70u);
        EXPECT_EQ(k.f.get16(A + 160), 0x1234u);
        EXPECT_EQ(k.f.get16(A + 162), 0x1234u);
        EXPECT_EQ(k.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + 2), 0u);
        EXPECT_EQ(k.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
    }
}

}  // namespace
