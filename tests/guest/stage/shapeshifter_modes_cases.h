/*
 * Each case function here builds a fixture with its services stubbed and one actor in memory, runs
 * a piece of guest code at the holder's address, and compares three things: the ordered list of
 * services called, the registers recorded at those calls, and the memory left behind. Model
 * addresses are turned into the holder's own by `k.at`, so one set of expectations serves several
 * holders. Whole modes are entered with only R4 set to the actor, while entries in the middle of a
 * mode need the registers and pushed words the skipped instructions would have left. Case tables
 * hold inputs and expected results side by side, and the macros at the end wrap the functions as
 * gtest cases for a suite.
 */
#pragma once
// The shapeshifter's motion modes 26 to 29, 31, 33 and 34 (guest/common/stage_held_shapeshifter_modes.cpp),
// run at each holder's shift: the transformation, the twin-spawn strike, the flight a press breaks off, the
// half circle, the steerable jump and its hand-over to the dive, the dive and its landing effect; the entries
// inside that a holder binds.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace shapeshifter_modes {

// The actor of every case sits at this address. The rig clears 440 bytes from here, so a field a
// case does not set reads as zero: frame 0, facing 0, first tick, animation not ended.
constexpr uint32_t A = 0x060C1000u;
constexpr int32_t M = 0x10000;
// Model (ST281.BIN) addresses of the modes, their inner entries and the dive's starter.
constexpr uint32_t MODE26 = 0x06099FC8u, PUSHED26 = 0x06099FD0u, MODE28 = 0x0609A322u,
                   REQUEST28 = 0x0609A3A8u, MODE29 = 0x0609A628u, RISER29 = 0x0609A748u, FALL29 = 0x0609A854u,
                   EFFECT29 = 0x0609A8A8u, MODE27 = 0x0609A2C2u, END27 = 0x0609A2F2u, BREAK27 = 0x0609A2FCu,
                   MODE31 = 0x0609A9E2u, MODE33 = 0x0609AB2Cu, DIVE33 = 0x0609AB30u, X33 = 0x0609AB86u,
                   VERT33 = 0x0609AB92u, MODE34 = 0x0609ABC0u, STORE34 = 0x0609AC06u, LAND34 = 0x0609AC2Cu,
                   END34 = 0x0609AC66u, STARTER = 0x06099F64u;

// One fixture with the actor and the common services prepared. Memory and stubs last as long as
// the rig, so a case can call `run` several times to follow one actor through successive ticks;
// cases that must not affect each other each build their own. `k` is only a reference, so the
// holder's description has to outlive the rig.
struct rig {
    guest_fixture f;
    const stage_held_at &k;
    explicit rig(const stage_held_at &at) : f(at.m), k(at) {
        // These stubs spoil R4 on return, after the call record has taken the register's value at
        // entry. Guest code that wrongly counted on R4 surviving a call would then pass 0xDEAD to
        // the next service. The dive relies on this: its landing effect leaves 0xDEAD, yet the
        // following stand must still get the actor.
        for (uint32_t s : {game::F_0606AD8C, game::F_0606ACC0, game::F_0606AA00, game::F_0607862C})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The starter lies in the holder's own code, not in the game's, so its address goes
        // through `k.at` before it is stubbed.
        f.stub(k.at(STARTER), [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The kernel's sine and cosine: 0x4000 x sin, cos at the quarter turns, else -0x1234 and 0x100.
        f.stub(k0::F_06009764, [](sh2_ctx &c) {
            // A turn is 1024 steps and the mask wraps negative angles: 0xFFFFFF00, which is -256,
            // becomes 768 and gives -0x4000. An angle that is not 0, 256 or 768 gives -0x1234, a
            // negative number that shows whether the caller extends the sign.
            const uint32_t a = c.r[4] & 1023;
            c.r[0] = a == 256 ? 0x4000u : a == 768 ? (uint32_t)-0x4000 : a == 0 ? 0u : (uint32_t)-0x1234;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) {
            // The quarter turns 256 and 768 give 0x100 here, not the true cosine of 0, so a depth
            // computed from it still moves by an amount that a check can see.
            const uint32_t a = c.r[4] & 1023;
            c.r[0] = a == 0 ? 0x4000u : a == 512 ? (uint32_t)-0x4000 : 0x100u;
        });
        // Heights grow downward: the floor at 0x00800000 and the actor at 0x00400000 put it 64.0
        // above the floor in 16.16 fixed point. Rising therefore subtracts from the height, and
        // landing means reaching or passing the floor's larger value.
        f.fill(A, A + 440, 0);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::X, 0x01000000);
    }
    // Dropping the earlier calls first makes both the returned text and the indices into `f.calls`
    // refer to this run alone. Only R4 is set, and memory is left as the previous run and the
    // case's own writes made it.
    std::string run(uint32_t model) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(k.at(model));
        return called();
    }
    // The sine and cosine are left out of the text but stay in `f.calls`. An index into `f.calls`
    // must therefore count them, and an empty text does not mean that no call was made: mode 31
    // returns "" with two records.
    std::string called() const {
        std::string s;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06009764 && r.addr != k0::F_06009772) s += gt_hex(r.addr) + " ";
        return s;
    }
};

// GAME.BIN's services of mode 26's end.
namespace stg_calls {
constexpr uint32_t EMIT = 0x0606F9C2u, EFFECT = 0x06077FFCu, EFFECT2 = 0x060780CAu, STATS = 0x0606F434u,
                   C1 = 0x0606CCFCu, C2 = 0x0606CD04u, C3 = 0x0606CD3Au, C4 = 0x0606CD5Cu, C5 = 0x0606CDB8u;
constexpr uint32_t RAMP_TO = 0x06063760u, RAMP = 0x06063796u, SUBTASK = 0x06061C5Eu, RESET = 0x0606C5F0u,
                   CLEAR = 0x0606C612u;
}  // namespace stg_calls

// The format matches `rig::called` exactly, down to the space after each address, so lists can be
// joined with + and compared as whole strings. A mismatch in order, number or address then fails
// in one comparison.
inline std::string names(std::initializer_list<uint32_t> v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// Mode 26 at the animation's end: the display effect back, sub-task 36 for the slot's (none without
// one), kinds 60 and 61 set up anew (the linked part's +244/+248 untouched, no release for a zero
// link), the actor standing on the floor; before it, frame 3 only on its first tick. `pushed`: the
// holder binds the entry past the first two pushes.
inline void Transformation(const stage_held_at &k, bool pushed) {
    using namespace stg_calls;
    // The linked part and the sub-task lie at addresses apart from the actor, so an argument taken
    // from the wrong object shows up as a different number.
    constexpr uint32_t P = 0x060C2000u, TASK = 0x060C3000u;
    struct row {
        const char *name;
        uint32_t task, part;
        bool past_pushes;
    };
    // Each row removes one optional object or changes the entry. A zero `task` must drop two
    // calls, the free and the spawn, while a zero `part` must drop one release.
    const row rows[] = {
        {"a sub-task and a linked part", TASK, P, false},
        {"no sub-task: none freed, none spawned", 0, P, false},
        {"no linked part: its release left out", TASK, 0, false},
        {"past the first pushes", TASK, P, true},
    };
    for (const row &w : rows) {
        // A holder that does not bind the later entry skips this row, since nothing could be run
        // at that address.
        if (w.past_pushes && !pushed) continue;
        SCOPED_TRACE(w.name);
        rig r(k);
        // These services spoil R4 as well, so every actor, task or part argument checked further
        // down has to be loaded afresh by the mode after the previous call.
        for (uint32_t s : {stg_calls::RAMP_TO, stg_calls::RAMP, k0::F_060093FA, stg_calls::SUBTASK,
                           k0::F_06005D28, stg_calls::RESET, stg_calls::CLEAR})
            r.f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The 0x11 pattern tells written fields from untouched ones: the part's +244 and +248 must
        // still read 0x1111 afterwards, while the actor's own pair becomes 0xFFFF.
        r.f.fill(P, P + 440, 0x11);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::SLOT, 3);
        r.f.put32(A + act::PART2, w.part);
        // The two colours are read from fixed addresses that do not move with the holder: 0x1234
        // must end up in the actor as kind 60, 0x2345 in the linked part as kind 61. Different
        // values show if the two are mixed up.
        r.f.put16(0x060945C2u, 0x1234);
        r.f.put16(0x060945C6u, 0x2345);
        // The table has one word per slot, so slot 3 is found at 3 x 4 = 12 bytes from its start.
        r.f.put32(k0::STORY_SUBTASKS + 12, w.task);
        // State, motion, action and crouch all start at values other than the expected 0, 1, 1 and
        // 0, so the checks at the end cannot pass unless the mode writes each one.
        r.f.put16(A + act::STATE, 1);
        r.f.put8(A + act::MOTION, 26);
        r.f.put8(A + act::ACTION, 64);
        r.f.put8(A + act::CROUCH, 1);
        // The expected order is built up in the way the mode branches: the ramp pair first, the
        // sub-task's two calls only with a task, one release for the actor and one more for a
        // part, then the reset and the clear.
        std::string want = names({stg_calls::RAMP_TO, stg_calls::RAMP});
        if (w.task) want += names({k0::F_060093FA, stg_calls::SUBTASK});
        want += names({k0::F_06005D28});
        if (w.part) want += names({k0::F_06005D28});
        want += names({stg_calls::RESET, stg_calls::CLEAR});
        if (w.past_pushes) {
            // The entry begins after two pushes, so the case makes them itself: the first word
            // must come back in R14 and the second in R13, with the stack pointer at its starting
            // place. R14 holds the actor and R0 the field offset, as the skipped instructions
            // would have left them.
            r.f.push_arg(0x0A000000u);
            r.f.push_arg(0x0B000000u);
            r.f.c.r[14] = A, r.f.c.r[0] = act::ANIM_END;
            // `rig::run` is not used on this path, so the call list is cleared by hand to keep the
            // indices below valid.
            r.f.calls.clear();
            r.f.run_raw(k.at(PUSHED26));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
            EXPECT_EQ(gt_hex(r.f.c.r[13]), "0B000000");
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
            EXPECT_EQ(r.called(), want);
        } else {
            EXPECT_EQ(r.run(MODE26), want);
        }
        const std::vector<call_rec> &c = r.f.calls;
        // Joining the three arguments with OR gives zero only if each of them is zero.
        EXPECT_EQ(c[0].r[4] | c[0].r[5] | c[0].r[6], 0u) << "the ramp's end at the base";
        EXPECT_EQ(c[1].r[4], 0u);
        EXPECT_EQ(c[1].r[5], 120u);
        EXPECT_EQ(gt_hex(c[1].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
        EXPECT_EQ(gt_hex(c[1].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        // Two ramp calls come first, so the actor's release is call 2 without a sub-task. With
        // one, the free and the spawn take places 2 and 3 and the release moves to 4; the part's
        // release, if there is one, follows directly.
        size_t i = 2;
        if (w.task) {
            EXPECT_EQ(gt_hex(c[2].r[4]), gt_hex(w.task));
            EXPECT_EQ(gt_hex(c[3].r[4]), gt_hex(A));
            EXPECT_EQ(c[3].r[5], 36u);
            i = 4;
        }
        // The release is given the address 16 bytes into the object, not the object itself; the
        // same holds for the linked part.
        EXPECT_EQ(gt_hex(c[i].r[4]), gt_hex(A + 16));
        if (w.part) {
            EXPECT_EQ(gt_hex(c[i + 1].r[4]), gt_hex(P + 16));
        }
        EXPECT_EQ(r.f.get8(A + act::KIND), 60u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000");
        if (w.part) {
            EXPECT_EQ(r.f.get8(P + act::KIND), 61u);
            EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x2345u);
            EXPECT_EQ(r.f.get16(P + act::BASE_COLOUR), 0x2345u);
            EXPECT_EQ(r.f.get16(P + act::STATE), 0u);
            EXPECT_EQ(r.f.get16(P + 244), 0x1111u) << "the linked part's limits stay";
            EXPECT_EQ(r.f.get16(P + 248), 0x1111u);
        }
    }
    {
        SCOPED_TRACE("frame 2, a hit: the request above by 0x6000 x +168, two effects of kind 81 + draw % 6");
        rig r(k);
        // The draws are used in order: 0 is the hit, 10 chooses the kind, and 1 makes the second
        // test miss, which is why the expected list ends with a draw and its test and no further
        // effect. Any later draw also returns 1.
        std::vector<uint32_t> draws{0, 10, 1};
        size_t next = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 1; });
        r.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        // This service takes the divisor in R0 and the dividend in R1 and returns the remainder,
        // so the draw of 10 gives 10 % 6 = 4 and the kind 81 + 4 = 85.
        r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        r.f.stub(stg_calls::EMIT);
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::SCALE_Y, 0x0100);
        r.f.put32(A + act::DEPTH, 0x00300000);
        EXPECT_EQ(r.run(MODE26),
                  names({k0::F_06012336, k0::F_0601BBBC, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC,
                         stg_calls::EMIT, stg_calls::EMIT, k0::F_06012336, k0::F_0601BBBC}));
        const uint32_t q = 0x06097908u;
        // The vertical scale 0x0100 times 0x6000 is 0x00600000, more than the height of
        // 0x00400000, so the expected value wraps to 0xFFE00000. The unsigned subtraction
        // reproduces that wrap.
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), gt_hex(0x00400000u - 0x00600000u));
        EXPECT_EQ(gt_hex(r.f.get32(q + 8)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "00400000");
        EXPECT_EQ(r.f.get16(q + 24), 81u + 10u % 6u);
        EXPECT_EQ(r.f.get16(q + 26), 4u);
        // Calls 5 and 6 are the two effects, after the draws and their helpers at 0 to 4. Both get
        // the same request address.
        EXPECT_EQ(gt_hex(r.f.calls[5].r[4]), gt_hex(q));
        EXPECT_EQ(gt_hex(r.f.calls[6].r[4]), gt_hex(q));
    }
    {
        SCOPED_TRACE("frame 3's first tick: sound 38, the flash to +255, the glow object at the feet");
        rig r(k);
        constexpr uint32_t G = 0x060C4000u;
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        r.f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = G; });
        for (uint32_t s : {stg_calls::RAMP_TO, stg_calls::RAMP, k0::F_060082B4, C1, C2, C3, C4}) r.f.stub(s);
        // A block full of 0x55 means that a zero found later, such as the facing, was written by
        // the mode. The actor's facing is 1, so the zero was not copied from it either.
        r.f.fill(G, G + 212, 0x55);
        r.f.put8(A + act::FRAME, 3);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put16(A + act::SCALE, 0x0120);
        r.f.put16(A + act::DEPTH_BIAS, 9);
        r.f.put8(A + act::FACING, 1);
        EXPECT_EQ(r.run(MODE26), names({k0::F_060082B4, stg_calls::RAMP_TO, stg_calls::RAMP, k0::F_060094F4,
                                        k0::F_06009478, C1, C2, C3, C4}));
        EXPECT_EQ(r.f.calls[0].r[4], 38u);
        EXPECT_EQ(r.f.calls[1].r[4] & r.f.calls[1].r[5] & r.f.calls[1].r[6], 255u);
        EXPECT_EQ(r.f.calls[3].r[4], 212u);
        EXPECT_EQ(gt_hex(r.f.calls[4].r[7]), gt_hex(0x06077D06u));
        EXPECT_EQ(gt_hex(r.f.get32(G + act::X)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(G + act::HEIGHT)), "00800000") << "the floor, not the height";
        EXPECT_EQ(gt_hex(r.f.get32(G + act::DEPTH)), "00300000");
        EXPECT_EQ(r.f.get16(G + act::COLOUR), 0x1850u);
        // The glow object is six times the actor's scale: 0x0120 x 6 = 0x06C0, kept as a halfword.
        // Its depth bias is one less than the actor's, 9 giving 8.
        EXPECT_EQ(r.f.get16(G + act::SCALE), (0x0120u * 6u) & 0xFFFFu);
        EXPECT_EQ(r.f.get8(G + act::FACING), 0u);
        EXPECT_EQ(r.f.get16(G + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(G + act::MODE_TIMER), 272u);
    }
    // Frame 3 after its first tick: nothing; frame 1: the rise by 0.25 with the draws.
    rig r(k);
    // A draw of 1 misses in both tests, so the frame 1 run shows the two draws without an effect
    // after them.
    r.f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 1; });
    r.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    r.f.put8(A + act::FRAME, 3);
    r.f.put16(A + act::FRAME_TIMER, 2);
    EXPECT_EQ(r.run(MODE26), "");
    r.f.put8(A + act::FRAME, 1);
    EXPECT_EQ(r.run(MODE26), names({k0::F_06012336, k0::F_0601BBBC, k0::F_06012336, k0::F_0601BBBC}));
    // 0x00400000 less 0x4000 is 0x003FC000. The frame 3 run before it used the same rig, so this
    // also shows that the earlier run left the height alone.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "003FC000");
}

// Mode 28: on frame 0's first tick the two effects behind (the request's fields, the second's action 5
// and its own depth bias) and sound 38; on frame 3's first tick the two objects in front, the second
// tried when the first finds no room and copied to through a tail call; `request`: the holder binds the
// entry past the request's X.
inline void TwinStrike(const stage_held_at &k, bool request) {
    using namespace stg_calls;
    constexpr uint32_t B1 = 0x060C4000u, B2 = 0x060C5000u, Q = game::SPAWN_REQUEST;
    // `x4` and `w42` are the values expected at +4 and +42 of the request. For rows with an empty
    // call list they are not looked at; there the request must stay as it was filled.
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t tick, scale;
        std::string calls;
        uint32_t x4;
        uint16_t w42;
    };
    const std::string effects = names({EFFECT, EFFECT2, k0::F_060082B4});
    // The X offset is the signed scale times 0x1A00, subtracted at facing 0 and added at facing 1.
    // A scale of 0xFFFD is -3, so the second row expects 0x01000000 - 0x4E00 = 0x00FFB200. At +42
    // the scale is one and a half times as large, cut toward zero: 0x0100 gives 0x0180, and -3
    // gives -4 (0xFFFC), not -5.
    const row rows[] = {
        {"frame 0, facing 0, 1.0", 0, 0, 0, 0x0100, effects, 0x01000000u - 0x001A0000u, 0x0180},
        {"frame 0, facing 1, -3", 0, 1, 0, 0xFFFD, effects, 0x01000000u + (uint32_t)(-3 * 0x1A00), 0xFFFC},
        {"frame 0 after its first tick: nothing", 0, 0, 1, 0x0100, "", 0, 0},
        {"frame 2: nothing", 2, 0, 0, 0x0100, "", 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        for (uint32_t s : {EFFECT, EFFECT2, k0::F_060082B4}) r.f.stub(s);
        // With 0x77 everywhere beforehand, the rows that do nothing can be told by an unchanged
        // word, and the zeros expected at +16 to +36 must have been stored.
        r.f.fill(Q, Q + 56, 0x77);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put16(A + act::DEPTH_BIAS, 9);
        r.f.put32(A + act::DEPTH, 0x00300000);
        EXPECT_EQ(r.run(MODE28), w.calls);
        if (w.calls.empty()) {
            EXPECT_EQ(r.f.get32(Q + 4), 0x77777777u);
            continue;
        }
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(w.x4));
        // The scale is read as a signed halfword here too. For 0x0100 the height becomes
        // 0x00400000 - 0x00580000, which wraps to 0xFFE80000; for -3 the subtraction adds 0x10800
        // and gives 0x00410800.
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)),
                  gt_hex(0x00400000u - (uint32_t)((int32_t)(int16_t)w.scale * 0x5800)));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00300000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(Q + o), 0u) << o;
        EXPECT_EQ(r.f.get16(Q + 42), w.w42);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
        // Both effects go through the one request, so memory after the run holds what the second
        // effect left in it.
        EXPECT_EQ(r.f.get8(Q + 52), 5u) << "the second effect's action";
        EXPECT_EQ(r.f.get8(Q + 54), 0u);
        EXPECT_EQ(r.f.get8(Q + 55), w.facing);
        EXPECT_EQ(r.f.get16(Q + 46), 9u) << "the second effect's depth bias";
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(r.f.calls[2].r[4], 38u);
    }
    if (request) {
        SCOPED_TRACE("past the request's X: the height from R2, the product from MACL, zeros from R5");
        rig r(k);
        for (uint32_t s : {EFFECT, EFFECT2, k0::F_060082B4}) r.f.stub(s);
        r.f.put16(A + act::SCALE, 0x0100);
        r.f.put16(A + act::DEPTH_BIAS, 9);
        // Five words are waiting on the stack at this entry. The last one pushed comes back in
        // MACL and the first in R14, so both ends of the restore are checked along with the stack
        // pointer.
        for (uint32_t v : {0x0A000000u, 0x0B000000u, 0x0C000000u, 0x06001230u, 0x0D000000u}) r.f.push_arg(v);
        r.f.c.r[14] = A, r.f.c.r[13] = Q, r.f.c.r[12] = 0x1850, r.f.c.r[5] = 0, r.f.c.r[0] = act::HEIGHT;
        // The height is taken from R2 and the product from MACL: 0x00900000 - 0x00100000 =
        // 0x00800000. The actor's own height would have given 0x00300000, so the result shows that
        // the register was used.
        r.f.c.r[2] = 0x00900000, r.f.c.macl = 0x00100000;
        // The entry lies after the store of the request's X, so this mark must survive the run.
        r.f.put32(Q + 4, 0x12345678);
        r.f.run_raw(k.at(REQUEST28));
        EXPECT_EQ(r.called(), effects);
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00800000");
        EXPECT_EQ(r.f.get16(Q + 42), 0x0180u);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(r.f.c.macl), "0D000000");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    struct spawn_row {
        const char *name;
        // `blocks` lists what the allocator returns on successive tries, with 0 for no room.
        std::vector<uint32_t> blocks;
        std::string calls;
    };
    const std::string alloc = names({k0::F_060094F4, k0::F_06009478}), clears = names({C1, C2, C3, C4, C5});
    const spawn_row spawns[] = {
        {"both objects", {B1, B2}, alloc + clears + names({STATS}) + alloc + clears + names({STATS})},
        {"no room for the first: the second still", {0, B2}, alloc + alloc + clears + names({STATS})},
        {"no room for the second", {B1, 0}, alloc + clears + names({STATS}) + alloc},
    };
    for (const spawn_row &w : spawns) {
        SCOPED_TRACE(w.name);
        rig r(k);
        // The stub below keeps a reference to this list and takes one entry per call; once the
        // list is used up it reports no room.
        std::vector<uint32_t> blocks = w.blocks;
        size_t next = 0;
        // The byte count is rounded up to units of 128: 320 bytes give 447 / 128 = 3, the number
        // that must reach the allocator in R6.
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        r.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = next < blocks.size() ? blocks[next++] : 0; });
        for (uint32_t s : {C1, C2, C3, C4, C5, STATS}) r.f.stub(s);
        r.f.fill(B1, B1 + 320, 0);
        r.f.fill(B2, B2 + 320, 0);
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::SCALE, 0x0100);
        r.f.put16(A + act::SCALE_X, 0x0100);
        r.f.put16(A + act::SCALE_Y, 0x0100);
        r.f.put16(A + act::DEPTH_BIAS, 9);
        r.f.put8(A + act::BIT, 4);
        r.f.put8(A + act::SAVED_SIDE, 6);
        EXPECT_EQ(r.run(MODE28), w.calls);
        EXPECT_EQ(r.f.calls[0].r[4], 320u);
        EXPECT_EQ(r.f.calls[1].r[4], 176u);
        EXPECT_EQ(r.f.calls[1].r[5], 528u);
        EXPECT_EQ(r.f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(0x0607D306u));
        // Only blocks that were handed out are checked. The offsets belong to the object's place
        // in the pair and not to the allocation's success: when the first try fails, B2 must still
        // have the second object's position.
        for (uint32_t b : w.blocks) {
            if (b == 0) continue;
            const bool first = b == B1;
            EXPECT_EQ(r.f.get16(b + act::COLOUR), 0x1850u);
            // At scale 0x0100 the first object stands at X 0x01280000 and height 0xFFFA0000
            // (wrapped), the second at X 0x01200000 and height 0x00040000.
            EXPECT_EQ(gt_hex(r.f.get32(b + act::X)),
                      gt_hex(0x01000000u + 0x100u * (first ? 0x2800u : 0x2000u)))
                << "facing 0: in front toward larger X";
            EXPECT_EQ(gt_hex(r.f.get32(b + act::HEIGHT)),
                      gt_hex(0x00400000u - 0x100u * (first ? 0x4600u : 0x3C00u)));
            EXPECT_EQ(r.f.get16(b + act::DEPTH_BIAS), 10u);
            EXPECT_EQ(r.f.get16(b + act::SCALE), 0x0100u);
            EXPECT_EQ(r.f.get16(b + act::MODE_TIMER), 16u);
            EXPECT_EQ(r.f.get16(b + 176), 0x0100u);
            EXPECT_EQ(r.f.get8(b + act::BIT), 4u);
            EXPECT_EQ(r.f.get8(b + act::SAVED_SIDE), 6u);
            EXPECT_EQ(gt_hex(r.f.get32(b + 8)), gt_hex(A)) << "the owner";
        }
        const call_rec &last = r.f.calls.back();
        // When the second object finds no room, the last call is the allocator's and this check
        // does not apply.
        if (last.addr == STATS) {
            EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(last.r[5]), gt_hex(w.blocks[1] ? w.blocks[1] : w.blocks[0]));
            if (w.blocks[1]) {
                // A tail jump leaves PR as the caller set it, so the callee sees the fixture's
                // sentinel. An ordinary call would have put an address inside the mode there.
                EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the second copy as a tail call";
            }
        }
    }
    rig r(k);
    r.f.stub(game::F_0606AA00);
    // Frame and tick are still zero, the very state that makes the two effects above. Getting only
    // the end service shows that the end of the animation is tested first and leaves the frame
    // work out.
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(MODE28), names({game::F_0606AA00}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
}

// Mode 29: from frame 3 off the held frames sound 34 on every 64th tick and a riser on every second
// (angle 32 x the tick, k = 4 x (p / 32)); the rise, then the fall at 0.1875; on a held frame at the
// floor the landing with its effect as the tail. `inner`: the holder binds the riser, fall and effect
// entries.
inline void RingLeap(const stage_held_at &k, bool inner) {
    using namespace stg_calls;
    constexpr uint32_t B = 0x060C4000u, Q = game::SPAWN_REQUEST;
    // `p` goes into the actor's motion word and sets the riser's distance, speed and scale; `tick`
    // is the mode's counter before the run and `tick_after` the one expected from it.
    struct row {
        const char *name;
        uint32_t p;
        uint16_t tick;
        uint8_t frame_len;
        std::string calls;
        uint16_t tick_after;
    };
    // The first remainder call decides the sound and the second the riser, so the sound stands
    // between them here and is missing from the quiet list. The sine and cosine are called as well
    // but do not appear in these texts.
    const std::string riser =
        names({k0::F_0601B7A4, k0::F_060082B4, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, C1, C2, C3, C4,
               C5, k0::F_0601B6A0, k0::F_0601B6A0, k0::F_0601B6A0, STATS});
    const std::string riser_quiet =
        names({k0::F_0601B7A4, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, C1, C2, C3, C4, C5,
               k0::F_0601B6A0, k0::F_0601B6A0, k0::F_0601B6A0, STATS});
    const row rows[] = {
        {"tick 0, p = 384: sound 34 and a riser", 384, 0, 8, riser, 1},
        {"tick 64, p = 512: sound 34 and a riser", 512, 64, 8, riser, 65},
        {"tick 8: a riser a quarter turn round, no sound", 384, 8, 8, riser_quiet, 9},
        {"tick 1: neither", 384, 1, 8, names({k0::F_0601B7A4, k0::F_0601B7A4}), 2},
        {"a held frame: no count", 384, 0, 255, "", 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        // The remainder and division services take the divisor in R0 and the dividend in R1, both
        // signed, and answer in R0.
        r.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        r.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        r.f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = B; });
        for (uint32_t s : {C1, C2, C3, C4, C5, STATS, k0::F_060082B4}) r.f.stub(s);
        r.f.fill(B, B + 320, 0x55);
        r.f.put8(A + act::FRAME, 3);
        r.f.put8(A + act::FRAME_LEN, w.frame_len);
        r.f.put32(A + act::MOTION_WORD, w.p);
        r.f.put16(A + act::MODE_TIMER, w.tick);
        r.f.put16(A + act::SCALE_X, 0x0100);
        r.f.put16(A + act::SCALE_Y, 0x0100);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put32(A + act::VX, 0x00010000);
        r.f.put32(A + act::AX, 0x00008000);
        r.f.put32(A + act::VHEIGHT, (uint32_t)-0x60000);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put8(A + act::BIT, 9);
        EXPECT_EQ(r.run(MODE29), w.calls);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.tick_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00018000") << "rising: the X speed stepped";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01018000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)-0x60000 + 0x4000u));
        // The motion checks above hold for every row; rows that make no riser stop here, since the
        // block at B was never set up.
        if (w.calls != riser && w.calls != riser_quiet) continue;
        // The division comes before the multiplication, so `p` counts in steps of 32: 384 gives 4
        // x 12 = 48, and 512 gives 64.
        const uint32_t kk = 4 * (w.p / 32);
        // Only the low five bits of the tick count, so a circle takes 32 ticks: tick 8 gives 256,
        // a quarter turn, and tick 64 is back at 0.
        const uint32_t angle = (w.tick & 0x1Fu) << 5;
        // The two remainder calls, the sine and the cosine come before the size call, making its
        // index 4; the sound adds one more and makes it 5.
        const size_t n = w.calls == riser ? 5 : 4;  // the count after the sine and cosine
        EXPECT_EQ(r.f.calls[n].r[4], 320u);
        EXPECT_EQ(gt_hex(r.f.calls[n + 1].r[7]), gt_hex(0x0607B5EAu));
        EXPECT_EQ(r.f.get8(B + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(B + act::ACTION), 10u);
        EXPECT_EQ(r.f.get8(B + act::MOTION), 35u);
        EXPECT_EQ(r.f.get16(B + act::COLOUR), 0x1880u);
        // The rig's sine and cosine: 0 and 0x4000 at angle 0, 0x4000 and 0x100 at a quarter turn.
        const uint32_t sn = angle == 0 ? 0u : 0x4000u, cs = angle == 0 ? 0x4000u : 0x100u;
        // At tick 8 with `p` 384 this is 0x01000000 + 48 x 0x4000 = 0x010C0000. The base is the
        // actor's X before this tick's step, since the actor itself ends at 0x01018000. The riser
        // has to be placed before the actor moves.
        EXPECT_EQ(gt_hex(r.f.get32(B + act::X)), gt_hex(0x01000000u + kk * (sn * 0x100u / 256u)));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::HEIGHT)), "00800000") << "on the floor";
        EXPECT_EQ(gt_hex(r.f.get32(B + act::DEPTH)), gt_hex(0x00300000u - kk * (cs * 0x100u / 256u)));
        // The upward speed comes from `p`, not from the actor: 384 x 1024 is 0x60000, but for 512
        // the riser must have 0x80000 while the actor's speed in the table stays the same.
        EXPECT_EQ(gt_hex(r.f.get32(B + act::VHEIGHT)), gt_hex(0u - w.p * 1024u));
        for (uint32_t o : {act::VX, act::VDEPTH, act::MOTION_WORD, act::AHEIGHT, act::AX})
            EXPECT_EQ(r.f.get32(B + o), 0u) << o;
        EXPECT_EQ(r.f.get16(B + act::SCALE), w.p);
        EXPECT_EQ(r.f.get16(B + 182), 32u);
        EXPECT_EQ(r.f.get16(B + 176), 0u);
        EXPECT_EQ(r.f.get8(B + act::BIT), 5u);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(B));
    }
    {
        SCOPED_TRACE("falling onto the floor on a held frame: the landing, the effect as the tail");
        rig r(k);
        r.f.stub(game::F_0607862C);
        r.f.put8(A + act::FRAME, 4);
        r.f.put8(A + act::FRAME_LEN, 255);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::FRAME_TIMER, 7);
        // One step takes the actor past the floor: the speed 0x10000 plus gravity 0x3000 moves
        // 0x007F0000 to 0x00803000, and the landing puts it back on 0x00800000.
        r.f.put32(A + act::HEIGHT, 0x007F0000);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        r.f.put16(A + act::SCALE, 0x0120);
        // The animation has already ended in this run, yet the mode leaves through the landing
        // effect without reaching its end test. The stand comes with the next run, once the phase
        // is 1.
        EXPECT_EQ(r.run(MODE29), names({game::F_0607862C})) << "no stand in that call";
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00003000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000");
        EXPECT_EQ(r.f.get8(A + act::FRAME), 5u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
        EXPECT_EQ(r.f.get8(A + act::PHASE), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01000000");
        EXPECT_EQ(r.f.get16(Q + 42), 0x0120u);
        r.f.stub(game::F_0606AA00);
        EXPECT_EQ(r.run(MODE29), names({game::F_0606AA00})) << "landed: only the end test";
    }
    {
        SCOPED_TRACE("at the floor off a held frame: no landing");
        rig r(k);
        r.f.put8(A + act::FRAME, 4);
        r.f.put8(A + act::FRAME_LEN, 8);
        // A remainder of 1 keeps both the sound and the riser away, so the run shows only the
        // movement. Without a held frame the actor falls on below the floor, from 0x00900000 to
        // 0x00903000.
        r.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 1; });
        r.f.put32(A + act::HEIGHT, 0x00900000);
        EXPECT_EQ(r.run(MODE29), names({k0::F_0601B7A4, k0::F_0601B7A4}));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00903000u));
        EXPECT_EQ(r.f.get8(A + act::PHASE), 0u);
    }
    if (!inner) return;
    {
        SCOPED_TRACE("the riser past its X: the depth by R4 = k, the rest, the count, the rise");
        rig r(k);
        r.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        r.f.stub(STATS);
        r.f.fill(B, B + 320, 0x55);
        r.f.put16(A + act::SCALE_Y, 0x0200);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put32(A + act::VHEIGHT, (uint32_t)-0x60000);
        // The mode's whole frame is laid out by hand: the first word returns in R14, and the last
        // two zeros are its local words. The halfword at the stack pointer is then overwritten
        // with the cosine the skipped part would have saved.
        for (uint32_t v :
             {0x0A000000u, 0x0B000000u, 0x0C000000u, 0x0D000000u, 0x06001230u, 0x0E000000u, 0u, 0u})
            r.f.push_arg(v);
        r.f.put16(r.f.c.r[15], 0x0100);  // the cosine
        // The registers carry what was computed before this entry: the actor, the new block, zero,
        // `p` = 384, and the constants 256 and 32. R4 is k = 48, which agrees with 4 x (384 / 32).
        r.f.c.r[14] = A, r.f.c.r[13] = B, r.f.c.r[12] = 0, r.f.c.r[11] = 384, r.f.c.r[7] = 256,
        r.f.c.r[6] = 32;
        r.f.c.r[4] = 48, r.f.c.r[0] = act::SCALE_Y;
        r.f.run_raw(k.at(RISER29));
        EXPECT_EQ(r.called(), names({k0::F_0601B6A0, STATS}));
        // The saved cosine 0x0100 times the vertical scale 0x0200 over 256 is 0x0200, so 48 of
        // them move the depth by 0x6000 to 0x002FA000.
        EXPECT_EQ(gt_hex(r.f.get32(B + act::DEPTH)), gt_hex(0x00300000u - 48u * 0x200u));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::VHEIGHT)), "FFFA0000");
        EXPECT_EQ(r.f.get16(B + act::SCALE), 0x0180u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 1u);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    struct tail_row {
        const char *name;
        uint32_t entry, r0, r2, r4;
        std::string calls;
        uint32_t height;
    };
    // The fall adds R2 to the vertical speed before moving: 0x00400000 + 0x10000 + 0x3000 =
    // 0x00413000. The effect entry leaves the height alone and must store R2 as the request's X, a
    // value chosen to differ from the actor's.
    const tail_row tails[] = {
        {"the fall, R2 the gravity", FALL29, 0, 0x3000, 0, "", 0x00413000},
        {"the landing effect, R2 the X", EFFECT29, act::X, 0x00777777, Q, names({game::F_0607862C}),
         0x00400000},
    };
    for (const tail_row &w : tails) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.stub(game::F_0607862C);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        for (uint32_t v :
             {0x0A000000u, 0x0B000000u, 0x0C000000u, 0x0D000000u, 0x06001230u, 0x0E000000u, 0u, 0u})
            r.f.push_arg(v);
        r.f.c.r[14] = A, r.f.c.r[12] = 0, r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[4] = w.r4;
        r.f.run_raw(k.at(w.entry));
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        if (w.entry == EFFECT29) {
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "00777777");
        } else {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00003000");
        }
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// Mode 27: the step along the facing and by the vertical speed; the fall at the end or at a new 0x0002
// in action 23 only, with the checks run again for bit 0x10.
inline void Flight(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t end, action, facing;
        uint16_t held, pressed;
        bool falls;
    };
    // The third row meets both reasons to fall at once and must still make a single call. The
    // first row has a new 0x0002 in action 52, which must not break off the flight.
    const row rows[] = {
        {"flying on", 0, 52, 1, 0, 0x0002, false},
        {"the animation ended", 1, 52, 1, 0, 0, true},
        {"ended in action 23: one fall", 1, 23, 0, 0, 0x0002, true},
        {"action 23, a new 0x0002", 0, 23, 0, 0, 0x0002, true},
        {"action 23, 0x0002 held only", 0, 23, 1, 0x0002, 0, false},
        {"action 23, another button", 0, 23, 1, 0, 0x0004, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::VX, 0x00060000);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        r.f.put8(A + act::CHECKS, 3);
        EXPECT_EQ(r.run(MODE27), w.falls ? names({game::F_0606AD8C}) : "");
        if (w.falls) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A)) << "the fall of the actor";
        }
        // The speed 0x00060000 is subtracted at facing 1 and added at facing 0. Position is
        // checked in the falling rows as well, so the step has to come whether or not the flight
        // ends in this call.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FA0000" : "01060000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00410000");
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.falls ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.falls ? 16u : 3u);
    }
}

// Mode 31: the circle about (+136, +144) at 320 x sine and cosine, the angle stepped after both calls,
// the turn on frame 2's first tick, the depth back at frame 4, the fall or the landing at the end.
inline void HalfCircle(const stage_held_at &k) {
    {
        SCOPED_TRACE("facing 0, the centre 80.0 ahead, the angle a quarter turn back");
        rig r(k);
        // This mode keeps its own data in the speed fields: the centre in the X and depth speeds,
        // the angle in the mode timer and the angle's step in the vertical acceleration. Treating
        // them as speeds here would move the actor wrongly.
        r.f.put32(A + act::VX, 0x01500000);
        r.f.put32(A + act::VDEPTH, 0x00300000);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put32(A + act::MOTION_WORD, 0x00300000);
        r.f.put16(A + act::MODE_TIMER, 0xFF00);
        r.f.put32(A + act::AHEIGHT, 16);
        r.f.put8(A + act::FRAME, 2);
        // Filling the word first lets the later check see how much of it was written. The machine
        // is big-endian, so the sine 0xC000 shows in the upper half and the lower half keeps
        // 0xAAAA.
        r.f.put32(GT_STACK_TOP - 12, 0xAAAAAAAAu);  // the frame's word, below R14 and PR
        EXPECT_EQ(r.run(MODE31), "");
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(r.f.calls[0].addr, k0::F_06009764);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), "FFFFFF00") << "the angle sign-extended";
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), "FFFFFF00") << "the cosine of the same angle";
        // The angle -256 gives a sine of -0x4000, and 320 x 0x4000 is 0x00500000, exactly the
        // distance to the centre. X comes out at 0x01000000, where the actor already stood, so the
        // circle begins without a jump.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01500000u - 320u * 0x4000u));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(0x00300000u + 320u * 0x100u));
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0xFF10u);
        EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "turned on frame 2's first tick";
        EXPECT_EQ(gt_hex(r.f.get32(GT_STACK_TOP - 12)), "C000AAAA") << "the sine kept as a halfword";
        r.f.put16(A + act::FRAME_TIMER, 1);
        r.f.put16(A + act::MODE_TIMER, 5);
        r.run(MODE31);
        // Angle 5 is not a quarter turn, so the sine is -0x1234 and X becomes 0x01500000 -
        // 0x0016C100 = 0x01393F00. Read back without its sign, the halfword would have moved the
        // actor to the far side of the centre.
        EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "no turn on a later tick";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01500000u + 320u * (uint32_t)-0x1234))
            << "a negative sine read back sign-extended";
        r.f.put8(A + act::FRAME, 4);
        r.f.put32(A + act::DEPTH, 0x00770000);
        r.f.put32(A + act::X, 0x01230000);
        EXPECT_EQ(r.run(MODE31), "");
        // `calls` is checked directly because the sine and cosine never show in the text that
        // `run` returns.
        EXPECT_TRUE(r.f.calls.empty()) << "frame 4: no sine";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01230000");
        r.f.put8(A + act::FRAME, 5);
        r.f.put32(A + act::DEPTH, 0x00770000);
        EXPECT_EQ(r.run(MODE31), "");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00770000") << "frame 5: nothing";
    }
    struct end_row {
        const char *name;
        uint32_t height;
        uint32_t call;
    };
    // Equality with the floor already counts as landing, and a height beyond the floor is brought
    // back to it before the call. Only a height strictly above it leads to the fall, and that one
    // is not changed.
    const end_row ends[] = {
        {"ended above the floor: the fall", 0x007F0000, game::F_0606AD8C},
        {"ended on the floor: the landing", 0x00800000, game::F_0606ACC0},
        {"ended below it: put on it, the landing", 0x00810000, game::F_0606ACC0},
    };
    for (const end_row &w : ends) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put32(A + act::HEIGHT, w.height);
        EXPECT_EQ(r.run(MODE31), names({w.call}));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.call == game::F_0606AD8C ? "007F0000" : "00800000");
    }
}

// Mode 33: the dive past -7.0 at a new 0x0001 or 0x0004; the steering within -4.0 .. 4.0; X unmirrored;
// gravity; the landing.
inline void SteerableJump(const stage_held_at &k) {
    struct row {
        const char *name;
        uint16_t pressed, held;
        int32_t vx, vh;
        uint32_t height;
        bool dive, lands;
        int32_t vx_after;
    };
    // The dive compares the vertical speed as it was before gravity, and strictly: -0x70000 does
    // not pass but one more does. Steering moves the X speed by 0x8000 and tests the limit before
    // the step, so -3.75 may still go to -4.25, while exactly -4.0 stays.
    const row rows[] = {
        {"a press at -8.0: nothing", 0x0001, 0, 0, -0x80000, 0x00400000, false, false, 0},
        {"a press at exactly -7.0: nothing", 0x0004, 0, 0, -0x70000, 0x00400000, false, false, 0},
        {"a press just past -7.0: the dive", 0x0004, 0, 0, -0x70000 + 1, 0x00400000, true, false, 0},
        {"0x0002 is no dive", 0x0002, 0, 0, -0x10000, 0x00400000, false, false, 0},
        {"steer to smaller X", 0, 0x0040, 0, -0x80000, 0x00400000, false, false, -0x8000},
        {"at -4.0 no more", 0, 0x0040, -0x40000, -0x80000, 0x00400000, false, false, -0x40000},
        {"at -3.75 once more", 0, 0x0040, -0x3C000, -0x80000, 0x00400000, false, false, -0x44000},
        {"steer to larger X", 0, 0x0080, 0x38000, -0x80000, 0x00400000, false, false, 0x40000},
        {"both: back where it was", 0, 0x00C0, 0x10000, -0x80000, 0x00400000, false, false, 0x10000},
        {"the floor reached: the landing", 0, 0, 0, 0x10000, 0x007F0000, false, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::AHEIGHT, 0x3000);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put8(A + act::FACING, 1);
        // The dive goes to the starter and nothing else; a landing is the only other row with a
        // call. The starter is stubbed, so the fields it would set are not part of this case.
        EXPECT_EQ(r.run(MODE33), w.dive ? names({k.at(STARTER)}) : w.lands ? names({game::F_0606ACC0}) : "");
        if (w.dive) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u) << "nothing else this frame";
            continue;
        }
        EXPECT_EQ((int32_t)r.f.get32(A + act::VX), w.vx_after);
        // The facing is 1 in every row, which in mode 27 turns the step round. Here the X speed is
        // added as it is, so holding toward smaller X moves the actor that way whichever way it
        // faces.
        EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u + (uint32_t)w.vx_after) << "not mirrored";
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), (uint32_t)w.vh + 0x3000u);
        // Gravity is added to the speed first and the new speed moves the actor: 0x00400000 -
        // 0x80000 + 0x3000 = 0x00383000. The landing row would reach 0x00803000 and is held at the
        // floor.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)),
                  gt_hex(w.lands ? 0x00800000u : w.height + (uint32_t)w.vh + 0x3000u));
    }
}

// Mode 34: the dive on frame 2 only, no gravity; at the floor the next frame, the landing effect (its
// return point the end test), and the stand in the same call when the animation has ended.
inline void Dive(const stage_held_at &k) {
    // One actor goes through the whole dive on this rig, so each block starts from the position
    // the one before it left.
    rig r(k);
    r.f.put32(A + act::VX, 0x00040000);
    r.f.put32(A + act::VHEIGHT, 0x00080000);
    // This acceleration is a trap: the actor must still move by exactly 0x00080000 on frame 2,
    // which it would not do if the mode added gravity.
    r.f.put32(A + act::AHEIGHT, 0x3000);
    r.f.put8(A + act::FRAME, 1);
    EXPECT_EQ(r.run(MODE34), "");
    EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00400000u) << "frame 1: still";
    r.f.put8(A + act::FRAME, 2);
    r.f.put8(A + act::FACING, 1);
    r.f.put16(A + act::FRAME_TIMER, 3);
    EXPECT_EQ(r.run(MODE34), "");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00480000");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FC0000") << "along the facing";
    // The step would take the actor to 0x00840000, so the floor stops it in this run. X moves as
    // well before the request is filled, which is why the effect is expected at 0x00F80000 and not
    // at 0x00FC0000.
    r.f.put32(A + act::HEIGHT, 0x007C0000);
    r.f.put16(A + act::SCALE, 0x0120);
    r.f.put16(A + act::DEPTH_BIAS, 7);
    r.f.put32(A + act::DEPTH, 0x00123400);
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(MODE34), names({game::F_0607862C, game::F_0606AA00}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
    // The effect is an ordinary call here, unlike mode 29's tail jump. That return is what allows
    // the end test, and with it the stand, to follow in the same run.
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(k.at(END34))) << "the landing effect returns to the end test";
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A)) << "the actor stands in the same call";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 3u);
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), "00F80000");
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), "00800000");
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 12)), "00123400");
    EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), 0x0120u);
    EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 55), 1u);
    EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 7u);
    // Frame 3 after the landing: no second effect.
    r.f.put8(A + act::ANIM_END, 0);
    // The landing itself moved the actor to frame 3, so a second run must neither dive nor land
    // again, even though the actor is still at the floor.
    EXPECT_EQ(r.run(MODE34), "");
}

// The entries inside that the holder binds (`bound`, model addresses), with their registers and frames.
inline void EntriesInside(const stage_held_at &k, std::initializer_list<uint32_t> bound) {
    // `r0` to `r4` are what the entry finds in the registers; `x`, `height` and `frame` are the
    // actor's fields expected afterwards. Entries with `pushed` restore R14 from the stack, and
    // the others take the actor in R4 and return directly.
    struct row {
        const char *name;
        uint32_t entry;
        bool pushed;  // R14 and PR already pushed
        uint32_t r0, r2, r3, r4;
        std::vector<uint32_t> calls;
        uint32_t x, height;
        uint8_t frame;
    };
    const uint32_t Q = game::SPAWN_REQUEST;
    // Every row runs with the same actor: action 23, a new 0x0002, frame 2, X speed 0x00020000 and
    // vertical speed 0x00010000. That is why mode 27's end test falls even with R0 = 0, and why 24
    // in R0 prevents it though the field says 23. Mode 33's X step likewise has to use 0x00030000
    // from R3, ending at 0x01030000 and not 0x01020000.
    const row rows[] = {
        {"mode 27's end test, the end flag in R0: the fall",
         END27,
         true,
         1,
         0,
         0,
         0,
         {game::F_0606AD8C},
         0x01000000,
         0x00400000,
         2},
        {"mode 27's end test, not ended: the break-off test",
         END27,
         true,
         0,
         0,
         0,
         0,
         {game::F_0606AD8C},
         0x01000000,
         0x00400000,
         2},
        {"mode 27's break-off test, another action in R0",
         BREAK27,
         true,
         24,
         0,
         0,
         0,
         {},
         0x01000000,
         0x00400000,
         2},
        {"mode 27's break-off test, action 23 in R0",
         BREAK27,
         true,
         23,
         0,
         0,
         0,
         {game::F_0606AD8C},
         0x01000000,
         0x00400000,
         2},
        {"mode 33's dive test, 0x0004 in R0",
         DIVE33,
         false,
         4,
         0,
         0,
         A,
         {k.at(STARTER)},
         0x01000000,
         0x00400000,
         2},
        {"mode 33's dive test, 0 in R0: the flight",
         DIVE33,
         false,
         0,
         0,
         0,
         A,
         {},
         0x01020000,
         0x00410000,
         2},
        {"mode 33's X step, R3 the X speed",
         X33,
         false,
         act::X,
         0,
         0x00030000,
         A,
         {},
         0x01030000,
         0x00410000,
         2},
        {"mode 33's vertical step, the acceleration in R3",
         VERT33,
         false,
         act::VHEIGHT,
         0,
         0x00010000,
         A,
         {},
         0x01000000,
         0x00420000,
         2},
        {"mode 34's X store, the new X in R4",
         STORE34,
         true,
         act::X,
         0,
         0,
         0x00500000,
         {},
         0x00500000,
         0x00410000,
         2},
        {"mode 34's landing, the request in R4",
         LAND34,
         true,
         0,
         0,
         0,
         Q,
         {game::F_0607862C},
         0x01000000,
         0x00400000,
         3},
        {"mode 34's end test", END34, true, 0, 0, 0, 0, {}, 0x01000000, 0x00400000, 2},
    };
    std::vector<uint32_t> ran;
    for (const row &w : rows) {
        // Entries the holder does not bind are passed over, since only bound ones can be run at
        // its address.
        if (std::find(bound.begin(), bound.end(), w.entry) == bound.end()) continue;
        SCOPED_TRACE(w.name);
        ran.push_back(w.entry);
        rig r(k);
        r.f.put16(A + act::PRESSED, 0x0002);
        r.f.put8(A + act::ACTION, 23);
        r.f.put8(A + act::FRAME, 2);
        r.f.put32(A + act::VX, 0x00020000);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        if (w.pushed) {
            r.f.push_arg(0x0A000000u);
            r.f.push_arg(0x06001230u);
        }
        // The registers are set after the pushes and the same way for every row, with R14 holding
        // the actor even where the entry takes it from R4.
        r.f.c.r[14] = A, r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4;
        if (w.pushed) {
            r.f.run_raw(k.at(w.entry));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        } else {
            r.f.run(k.at(w.entry));
        }
        std::string want;
        for (uint32_t a : w.calls) want += gt_hex(a) + " ";
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame);
    }
    // A bound entry without a row would otherwise be skipped silently above. Here it fails by
    // name, so binding a further entry requires a row for it in the table.
    for (uint32_t e : bound)
        EXPECT_NE(std::find(ran.begin(), ran.end(), e), ran.end()) << "no case for " << gt_hex(e);
}

}  // namespace shapeshifter_modes

// The shared cases for a holder `k`, its bound inner entries as model addresses after it.
#define STAGE_SHAPESHIFTER_MODES_TESTS(suite, k, ...)                                                        \
    TEST(suite, Flight) {                                                                                    \
        shapeshifter_modes::Flight(k);                                                                       \
    }                                                                                                        \
    TEST(suite, HalfCircle) {                                                                                \
        shapeshifter_modes::HalfCircle(k);                                                                   \
    }                                                                                                        \
    TEST(suite, SteerableJump) {                                                                             \
        shapeshifter_modes::SteerableJump(k);                                                                \
    }                                                                                                        \
    TEST(suite, Dive) {                                                                                      \
        shapeshifter_modes::Dive(k);                                                                         \
    }                                                                                                        \
    TEST(suite, EntriesInside) {                                                                             \
        shapeshifter_modes::EntriesInside(k, {__VA_ARGS__});                                                 \
    }

// Mode 26's cases for a holder of it; `pushed`: it binds the entry past the first two pushes.
#define STAGE_SHAPESHIFTER_TRANSFORMATION_TESTS(suite, k, pushed)                                            \
    TEST(suite, Transformation) {                                                                            \
        shapeshifter_modes::Transformation(k, pushed);                                                       \
    }

// Mode 28's cases for a holder of it; `request`: it binds the entry past the request's X.
#define STAGE_SHAPESHIFTER_TWIN_STRIKE_TESTS(suite, k, request)                                              \
    TEST(suite, TwinStrike) {                                                                                \
        shapeshifter_modes::TwinStrike(k, request);                                                          \
    }

// Mode 29's cases for a holder of it; `inner`: it binds the riser, fall and landing effect entries.
#define STAGE_SHAPESHIFTER_RING_LEAP_TESTS(suite, k, inner)                                                  \
    TEST(suite, RingLeap) {                                                                                  \
        shapeshifter_modes::RingLeap(k, inner);                                                              \
    }
