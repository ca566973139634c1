// The actor routine: task states, the set-up by kind, the per-frame part (display size, third point
// pair, stop counter, pad, placement of a held actor), the kind dispatches and the step loop (steps per
// frame, frozen steps, the displacement of a new animation frame), the screen test of both draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Runs the actor routine at 060981F8 with its callees replaced by stubs and checks what it writes,
// which routines it calls, in what order and with which return addresses. Each test builds a fresh
// rig, changes a few actor fields or kind table words, runs one or more frames and then reads
// guest RAM and the recorded calls. The stubs for the frame load and the placement write into the
// actor what the real routines would leave, so a test steers the step loop and the draw through
// the rig's members. The last test enters the step blocks directly, with a stack frame and
// registers built by hand.
constexpr uint32_t A = 0x060C2000;       // the actor
constexpr uint32_t PARAMS = 0x060C3000;  // the parameter block a kind's set-up names
// The block an actor names before its set-up. It holds other data than PARAMS, so a test can tell
// whether the kind's routine replaced the pointer.
constexpr uint32_t OLD_PARAMS = 0x060C3100;
constexpr uint32_t SLOT = 9;
constexpr uint32_t GENERIC = 90;  // a kind past the tables

// An actor ready for its per-frame state, with quiet defaults so that a test sees only the effect
// it sets up. The stubs hold a pointer to this object and read its members at call time. Values
// may therefore be changed after construction, but the rig must not be copied or moved.
struct actor_rig {
    guest_fixture f{&st011_module};
    // What the frame load leaves in the animation block, and what the placement computes.
    uint32_t timer_after = 1, dx = 0, dy = 0, reset = 0;
    int16_t sx = 100, sy = 100;
    // Counts over the rig's whole life; frame() does not clear it, so a test that runs several
    // frames resets it itself.
    int frame_loads = 0;
    actor_rig() {
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, k0::F_060082B4, game::F_06077FFC,
                           game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606CF74,
                           game::F_0606D782, game::F_0606943C, game::F_0606F0E8, game::F_0606F474})
            f.stub(a);
        // This stub and the next must really compute, since the routine goes on with the result in
        // R0: the signed quotient and the remainder of R1 by R0, both truncated toward zero.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // Stands in for the load of an animation frame. A timer_after of 0 makes the step count as
        // a new frame, and the other three values are the data that such a frame brings.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) {
            ++frame_loads;
            f.put16(A + act::FRAME_TIMER, timer_after);
            f.put8(A + act::FRAME_DX, dx);
            f.put8(A + act::FRAME_DY, dy);
            f.put8(A + act::FRAME_HIT, reset);
        });
        // Puts the sprite where the test wants it. The casts keep negative positions in two's
        // complement, so -116 is stored as 0xFF8C.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(A + act::SCREEN_X, (uint16_t)sx);
            f.put16(A + act::SCREEN_Y, (uint16_t)sy);
            c.r[4] = 0;  // a callee may leave R4 as it likes
        });
        // Kinds without translated code call this address. The miss is tolerated yet still
        // recorded, so tests can list it among the expected calls.
        f.allow_miss(st011::UNTRANSLATED);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::KIND, GENERIC);
        f.put8(A + act::SLOT, SLOT);
        // With 255 no pad is read, which keeps the pad routine out of the recorded calls.
        f.put8(A + act::PAD, 255);
        // Scales count in 1/256, so 0x100 is a factor of one.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        f.put16(A + act::STUN_MAX, 100);
        // A value already at its maximum has nothing to recover and is not negative, so neither
        // the recovery nor the exhaustion effect shows.
        f.put16(A + act::STUN, 100);
        // 1 is a multiple of neither 16 nor 24, the two intervals the third point pair works on.
        f.put16(A + act::TICKS, 1);
        // The budget is 30 plus half the speed: 30 + 4 / 2 = 32. A step costs 32, so nothing is
        // carried into the next frame.
        f.put8(A + act::SPEED, 4);  // one step a frame
    }
    // Clears the call records first, so each frame is judged by its own calls, then passes the
    // actor in R4.
    void frame() {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(0x060981F8);
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
};

// The first row shows that a freeze keeps the actor in state 0, with no call made and nothing else
// written. Removal leaves the state at 3 and hands the actor to the freeing routine.
TEST(St011Actor, TaskStates) {
    struct row {
        const char *name;
        uint32_t state, freeze, state_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"set-up held by the freeze byte", 0, 1, 0, {}},
        {"state 2 moves on", 2, 0, 3, {}},
        {"state 3 removes the actor", 3, 0, 3, {k0::F_0600F0A8, k0::F_060093FA}},
        {"other states do nothing", 4, 0, 4, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::STATE, w.state);
        r.f.put8(k0::STORY_PAUSE, w.freeze);
        r.f.put16(A + act::PATTERN, 7);
        // All three tables name the actor at its slot, four bytes per entry, so removal has
        // something to clear in each.
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            r.f.put32(t + 4 * SLOT, A);
        r.frame();
        EXPECT_EQ(r.callees(), w.calls);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.state_after);
        if (w.state == 3) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + act::DRAW));
            EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "the free is a tail jump";
            EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
            // The ranges are half-open. Anything written outside the three slot entries and the
            // pattern word fails, which protects the neighbouring slots.
            r.f.expect_ram_only({{k0::STORY_ACTORS + 4 * SLOT, k0::STORY_ACTORS + 4 * SLOT + 4},
                                 {k0::STORY_SUBTASKS + 4 * SLOT, k0::STORY_SUBTASKS + 4 * SLOT + 4},
                                 {k0::STORY_PANEL_TABLE + 4 * SLOT, k0::STORY_PANEL_TABLE + 4 * SLOT + 4},
                                 {A + act::PATTERN, A + act::PATTERN + 2}});
            for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
                EXPECT_EQ(r.f.get32(t + 4 * SLOT), 0u);
        } else {
            // Only state 2 changes its word. The range is allowed for the other rows too, because
            // the state itself is compared above.
            r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
        }
    }
}

TEST(St011Actor, SetUpByKind) {
    // The value is an offset from 0x060982E8 to the code of the kind: 666 leads to 06098582, 572
    // to 06098524 and 764 to 060985E4. The sign of the status byte picks the last routine called,
    // and -128 checks that the byte is read as signed.
    struct row {
        const char *name;
        uint32_t kind;
        int16_t value;
        uint32_t routine;  // the kind's set-up routine, 0 none
        int8_t status;     // the slot's player status byte
    } rows[] = {
        {"value 186", 3, 186, game::F_0607EEA4, -1},
        {"value 226: the stage character", 4, 226, st011::F_0609ACF4, -1},
        {"value 666 enters 06098582", 5, 666, game::F_0608403C, -1},
        {"value 668", 5, 668, game::F_0608403C, 0},
        {"value 572 enters 06098524", 6, 572, 0, -1},
        {"value 764 enters 060985E4", 6, 764, 0, -1},
        {"value 878: no routine", 6, 878, 0, 0},
        {"value 196: an absent kind", 7, 196, st011::UNTRANSLATED, -1},
        {"kind 84 still through the table", 84, 186, game::F_0607EEA4, -1},
        {"kind 85 past the table", 85, 186, 0, -128},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // Like a real set-up routine, the stub points the actor at a new parameter block and sets
        // its scale.
        for (uint32_t a : {game::F_0607EEA4, st011::F_0609ACF4, game::F_0608403C})
            r.f.stub(a, [&r](sh2_ctx &c) {
                r.f.put32(c.r[4] + act::PARAMS, PARAMS);
                r.f.put16(c.r[4] + act::SCALE, 0x100);
            });
        r.f.put16(A + act::STATE, 0);
        r.f.put8(A + act::KIND, w.kind);
        r.f.put32(A + act::PARAMS, OLD_PARAMS);
        // The response word is the low half of the long at +60: 0xABCD from the new block, or
        // 0x1234 if the old pointer stays.
        r.f.put32(PARAMS + 60, 0x0012ABCD);
        r.f.put32(OLD_PARAMS + 60, 0x00561234);
        r.f.put8(k0::STORY_PARTY + SLOT, (uint8_t)w.status);
        // The word is written for kind 85 as well. That kind must not use it, or 186 would call
        // the routine at 0607EEA4.
        r.f.put16(st011::SETUP_KINDS + 2 * w.kind, (uint16_t)w.value);
        // The directory holds 16 bytes per kind, so kind 3 starts at +48. Its first three longs go
        // to the pattern table, the animation and the boxes.
        const uint32_t e = game::RES_DIR + 16 * w.kind;
        r.f.put32(e, 0x11111111);
        r.f.put32(e + 4, 0x22222222);
        r.f.put32(e + 8, 0x33333333);
        // This word and the status object start nonzero, so the zeros expected below prove that
        // the set-up clears them.
        r.f.put16(A + act::PATTERN, 9);
        r.f.put32(A + act::STATUS_OBJ, 0x44444444);
        r.frame();
        // The order is fixed: the draw block first, then the kind's routine if it has one, then
        // the routine chosen by the status byte.
        std::vector<uint32_t> want = {k0::F_06005C04};
        if (w.routine) want.push_back(w.routine);
        want.push_back(w.status >= 0 ? game::F_0606F0E8 : game::F_0606F474);
        EXPECT_EQ(r.callees(), want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + act::DRAW));
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == k0::F_06005C04 ? A + 16 : A));
        // An untranslated routine is called but sets nothing, so the old parameter block stays in
        // use, as it does with no routine at all.
        const bool named = w.routine && w.routine != st011::UNTRANSLATED;
        EXPECT_EQ(gt_hex(r.f.get16(A + act::RESPONSE)), named ? "0000ABCD" : "00001234");
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(r.f.get32(A + act::STATUS_OBJ), 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 256u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 256u);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "11111111");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "22222222");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "33333333");
    }
}

// A step runs while the accumulator is below the budget and adds 32; the frame's end takes the
// budget off. At speed 0 the budget is 30, so each frame leaves 2 more, until frame 15 ends at 30
// and frame 16 runs no step and returns to 0. At speed 255 the budget is 30 + 127 = 157, and five
// steps make 160, which leaves 3.
TEST(St011Actor, StepsPerFrame) {
    struct row {
        const char *name;
        uint32_t speed, scene;
        int16_t start;
        std::vector<int> steps;      // per frame
        std::vector<int16_t> after;  // +184 after each frame
    } rows[] = {
        {"speed 0: budget 30",
         0,
         0,
         0,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 0}},
        {"speed 255: budget 157", 255, 0, 0, {5}, {3}},
        {"speed 5 halves to budget 32", 5, 0, 0, {1, 1}, {0, 0}},
        {"a scene: budget 32 whatever the speed", 255, 1, 0, {1}, {0}},
        {"already at the budget", 0, 0, 30, {0}, {0}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put8(k0::STORY_EVENT, w.scene);
        // Starting at 30 with a budget of 30 shows that the comparison is strict: no step runs,
        // and the budget is still taken off.
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.start);
        for (size_t i = 0; i < w.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << i + 1);
            r.frame_loads = 0;
            r.frame();
            EXPECT_EQ(r.frame_loads, w.steps[i]);
            EXPECT_EQ(r.count(game::F_0606943C), w.steps[i]) << "kinds past the table: the generic motion";
            EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.after[i]);
            // The draw comes last even in a frame without a step.
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(k0::F_0600F0A8)) << "drawn at the end";
        }
    }
}

// One step with what the frame load leaves: the displacement goes through 060993B8 only on a new frame
// (+84 = 0) with the stop counter at 0; a running stop counter freezes the step.
TEST(St011Actor, StepExitsToTheDisplacement) {
    // The stop counter is counted down before the step looks at it. A value of 2 becomes 1 and
    // freezes the step; a value of 1 becomes 0 and lets it run in the same frame.
    struct row {
        const char *name;
        uint32_t timer_after, pause, facing, reset;
        int32_t moved_x, moved_y;
        bool frozen;
    } rows[] = {
        {"new frame", 0, 0, 0, 0, 3, -2, false},
        {"new frame facing -x: mirrored", 0, 0, 1, 0, -3, -2, false},
        {"frame running", 1, 0, 0, 0, 0, 0, false},
        {"stop counter 2 (1 after the countdown)", 0, 2, 0, 0, 0, 0, true},
        {"stop counter 1 runs out this frame", 0, 1, 0, 0, 3, -2, false},
        {"contact reset on a new frame", 0, 0, 0, 0x10, 3, -2, false},
        {"contact reset while the frame runs", 1, 0, 0, 0x10, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.timer_after = w.timer_after;
        r.dx = 3;
        // 0xFE is the signed byte -2, so the height goes down.
        r.dy = 0xFE;
        r.reset = w.reset;
        r.f.put16(A + act::PAUSE, w.pause);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_X, 5);
        // Positions are 16.16 fixed point. X starts at 64 and ends at 0x00430000, or at 0x003D0000
        // when mirrored; the height goes from 32 to 0x001E0000.
        r.f.put32(A + act::X, 0x00400000);
        r.f.put32(A + act::HEIGHT, 0x00200000);
        r.f.put32(A + act::CONTACT, 0x12345678);
        r.f.put8(A + act::CHECKS, 0x40);
        r.f.put8(A + act::FRAME_CHECK, 0x01);
        r.f.put8(A + act::REACTION, 9);
        // One tick before the wrap, so the count is expected to return to 0, in a frozen step too.
        r.f.put16(A + act::TICKS, 1023);
        r.frame();
        // A frozen step still loads its frame; what it skips are the calls counted further down.
        EXPECT_EQ(r.frame_loads, 1);
        // The cast comes before the shift so that a negative distance wraps: -3 becomes
        // 0xFFFD0000, and adding it subtracts three units.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00400000u + ((uint32_t)w.moved_x << 16)));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00200000u + ((uint32_t)w.moved_y << 16)));
        EXPECT_EQ(r.f.get16(A + act::FRAME_X), w.facing ? 0xFFFBu : 5u) << "mirrored after every frame load";
        // The contact long is set to all ones only if the frame asks for it, is new, and the step
        // is not frozen.
        const bool reset = w.reset && w.timer_after == 0 && !w.frozen;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), reset ? "FFFFFFFF" : "12345678");
        EXPECT_EQ(r.count(game::F_0606D66E), w.frozen ? 0 : 1);
        for (const call_rec &c : r.f.calls) {
            if (c.addr == game::F_0606D66E || c.addr == game::F_0606D6DE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A + act::ANIM));
            }
            if (c.addr == game::F_0606D782) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(A + act::POS));
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(A + act::BOXES));
            }
        }
        EXPECT_EQ(r.count(game::F_0606CF74), w.frozen ? 0 : 1);
        EXPECT_EQ(r.count(game::F_0606943C), w.frozen ? 0 : 1);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.frozen ? 0x40u : 0u) << "kept while frozen, else cleared";
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "counts modulo 1024";
    }
}

TEST(St011Actor, CheckBitsMergedUnlessTheInputIsDelayed) {
    for (uint32_t delay : {0u, 3u}) {
        SCOPED_TRACE(testing::Message() << "input delay " << delay);
        actor_rig r;
        // Kind 5 reads the words at +10 of both tables. The value 1026 makes no call per frame,
        // and 184 leads to a step block with the two routines stubbed below.
        r.f.put8(A + act::KIND, 5);
        r.f.put16(st011::FRAME_KINDS + 10, 1026);
        r.f.put16(st011::STEP_KINDS + 10, 184);
        uint32_t seen = 0;
        // The flags are caught in the middle of the step, since they are zero again by the time
        // the frame ends.
        r.f.stub(game::F_06080720, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.f.stub(game::F_0608077A);
        r.f.put8(A + act::PAD, 2);
        // The delay is set from inside the pad read because a frame that reads no pad clears it.
        // This is also why the actor has a pad here.
        r.f.stub(game::F_0606CEA6, [&](sh2_ctx &) { r.f.put16(A + act::INPUT_DELAY, delay); });
        r.f.put8(A + act::CHECKS, 0x40);
        r.f.put8(A + act::FRAME_CHECK, 0x05);
        r.frame();
        // Without a delay the frame's bits are merged in: 0x40 | 0x05 = 0x45. With one, only the
        // earlier 0x40 is seen.
        EXPECT_EQ(seen, delay ? 0x40u : 0x45u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
}

TEST(St011Actor, KindDispatchBlocks) {
    const uint32_t X = st011::UNTRANSLATED;
    // The two values are offsets into the per-frame and the per-step dispatch code. The absent
    // kinds all call the same address, so only the number of calls and their return addresses tell
    // their blocks apart.
    struct row {
        const char *name;
        int16_t frame_value, step_value;
        std::vector<uint32_t> frame_calls, step_calls;
    } rows[] = {
        {"kind of 0607EEA4",
         172,
         184,
         {game::F_06080808, game::F_060801E8},
         {game::F_06080720, game::F_0608077A}},
        {"the stage character",
         236,
         248,
         {st011::F_0609B5C6, st011::F_0609B08A},
         {st011::F_0609B49C, st011::F_0609B568}},
        {"kind of 0608D824",
         882,
         912,
         {game::F_0609095C, game::F_0608FF78},
         {game::F_0609075A, game::F_06090812}},
        {"nothing per frame, the generic motion per step", 1026, 1316, {}, {game::F_0606943C}},
        {"absent kinds: one call", 268, 1040, {X}, {X}},
        {"absent kinds: two calls", 188, 200, {X, X}, {X, X}},
        {"absent kinds: last two-call blocks", 994, 1024, {X, X}, {X, X}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        for (uint32_t a : {game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A,
                           st011::F_0609B5C6, st011::F_0609B08A, st011::F_0609B49C, st011::F_0609B568,
                           game::F_0609095C, game::F_0608FF78, game::F_0609075A, game::F_06090812})
            r.f.stub(a);
        // Kind 12 reads the word at 2 * 12 = 24 in each table.
        r.f.put8(A + act::KIND, 12);
        r.f.put16(st011::FRAME_KINDS + 24, (uint16_t)w.frame_value);
        r.f.put16(st011::STEP_KINDS + 24, (uint16_t)w.step_value);
        r.frame();
        std::vector<uint32_t> got;
        std::vector<uint32_t> prs;
        for (const call_rec &c : r.f.calls) {
            const uint32_t a = c.addr;
            // Calls made for each kind alike are left out, so the rest is what the dispatch chose.
            // The generic motion stays in, because it is the expected result of one row.
            if (a == k0::F_0601B6A0 || a == k0::F_0601B7A4 || a == game::F_0606D044 ||
                a == game::F_0606D66E || a == game::F_0606CF74 || a == game::F_0606D6DE ||
                a == game::F_0606D782 || a == game::F_0606D2BC || a == k0::F_0600F0A8)
                continue;
            got.push_back(a);
            prs.push_back(c.pr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        // Per-frame calls come before the step's calls. The rig's speed gives exactly one step, so
        // the step block appears once.
        std::vector<uint32_t> want = w.frame_calls, want_pr;
        want.insert(want.end(), w.step_calls.begin(), w.step_calls.end());
        for (size_t i = 0; i < w.frame_calls.size(); ++i)
            want_pr.push_back(st011::FRAME_BASE + (uint32_t)w.frame_value + 6 + 6 * (uint32_t)i);
        for (size_t i = 0; i < w.step_calls.size(); ++i)
            want_pr.push_back(st011::STEP_BASE + (uint32_t)w.step_value + 6 + 6 * (uint32_t)i);
        EXPECT_EQ(got, want);
        EXPECT_EQ(prs, want_pr) << "a block's calls return to block + 6 and block + 12";
    }
}

// The value recovers when the tick count is a multiple of 16, by max / 64 + 1: a maximum of 100
// gives 2, a maximum of 63 gives 1. From 99 the sum 101 is cut to 100. A negative value does not
// recover; on multiples of 24, zero included, it asks for an effect whose action and colour depend
// on how low it is.
TEST(St011Actor, ThirdPointPair) {
    struct row {
        const char *name;
        int16_t value, max, step_count;
        int16_t after;
        uint32_t action, colour;  // the exhaustion effect, 0 none
    } rows[] = {
        {"recovery of max / 64 + 1", 0, 100, 32, 2, 0, 0},
        {"recovery below 64", 0, 63, 32, 1, 0, 0},
        {"clipped to the maximum", 99, 100, 16, 100, 0, 0},
        {"no recovery between multiples of 16", 5, 100, 17, 5, 0, 0},
        {"-15", -15, 100, 0, -15, 68, 0x1840},
        {"-16", -16, 100, 24, -16, 76, 0x1880},
        {"-32", -32, 100, 48, -32, 78, 0x1850},
        {"-48", -48, 100, 0, -48, 77, 0x1850},
        {"-64", -64, 100, 0, -64, 69, 0x1890},
        {"no effect between multiples of 24", -64, 100, 25, -64, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::STUN, (uint16_t)w.value);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::TICKS, (uint16_t)w.step_count);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::DEPTH_BIAS, 0x77);
        r.f.put16(A + act::SCALE, 0x0120);
        // Filled beforehand so that the zero expected at +48 must come from the routine.
        r.f.put16(game::SPAWN_REQUEST + 48, 0xAAAA);
        // Speed 0 gives a budget of 30, which the accumulator set on the next line has already
        // reached.
        r.f.put8(A + act::SPEED, 0);
        r.f.put16(A + act::SUBSTEP, 30);  // no step: the frame's first part only
        r.frame();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        EXPECT_EQ(r.count(game::F_06077FFC), w.action ? 1 : 0);
        EXPECT_EQ(r.count(k0::F_060082B4), w.action ? 1 : 0);
        if (!w.action) continue;
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(r.f.get8(q + 52), w.action);
        EXPECT_EQ(gt_hex(r.f.get16(q + 50)), gt_hex(w.colour));
        EXPECT_EQ(r.f.get8(q + 54), 29u);
        EXPECT_EQ(gt_hex(r.f.get16(q + 42)), "00000120");
        EXPECT_EQ(r.f.get8(q + 55), 1u);
        EXPECT_EQ(r.f.get16(q + 48), 0u);
        EXPECT_EQ(r.f.get16(q + 46), 0x77u);
        // The request begins with the actor's address; facing, scale and depth bias are copied
        // from the actor into the fields checked above.
        EXPECT_EQ(gt_hex(r.f.get32(q)), gt_hex(A));
        for (const call_rec &c : r.f.calls) {
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 41u);
            }
            if (c.addr == game::F_06077FFC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(q));
            }
        }
    }
}

// With amplitude 5 the nudge switches between -2 (0xFE) and 3 as the counter runs down, two places
// exactly 5 apart. The amplitude is cleared only when the counter was not positive at the start,
// so a counter of 1 reaches 0 and still keeps it.
TEST(St011Actor, StopCounterShakeAndPad) {
    struct row {
        const char *name;
        int16_t pause;
        uint32_t amp, pad, scene;
        int16_t pause_after;
        uint32_t amp_after, nudge;  // nudge 0x55 = untouched
        bool pad_read;
    } rows[] = {
        {"counter 1, amplitude 5", 1, 5, 255, 0, 0, 5, 0xFE, false},
        {"counter 2, amplitude 5", 2, 5, 255, 0, 1, 5, 3, false},
        {"counter 0 clears the amplitude", 0, 5, 255, 0, 0, 0, 0x55, false},
        {"negative counter", -3, 5, 255, 0, -3, 0, 0x55, false},
        {"a pad is read", 0, 0, 1, 0, 0, 0, 0x55, true},
        {"no pad in a scene", 0, 0, 1, 1, 0, 0, 0x55, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::PAUSE, (uint16_t)w.pause);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
        r.f.put8(A + act::NUDGE_X, 0x55);
        r.f.put8(A + act::PAD, w.pad);
        r.f.put8(k0::STORY_EVENT, w.scene);
        // Keeps its 7 only if the pad routine runs; on the other paths the routine writes 0.
        r.f.put16(A + act::INPUT_DELAY, 7);
        // 0x7FFF is far above the largest budget, 157, so no step runs and only the frame's first
        // part is tested.
        r.f.put16(A + act::SUBSTEP, 0x7FFF);
        r.frame();
        EXPECT_EQ((int16_t)r.f.get16(A + act::PAUSE), w.pause_after);
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), w.amp_after);
        EXPECT_EQ(gt_hex(r.f.get8(A + act::NUDGE_X)), gt_hex(w.nudge));
        EXPECT_EQ(r.count(game::F_0606CEA6), w.pad_read ? 1 : 0);
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.pad_read ? 7u : 0u);
    }
}

// Both draws test the sprite's screen position against the widened screen, all bounds exclusive.
TEST(St011Actor, ScreenTestOfTheDraw) {
    struct row {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"inside", 0, 100, 100, true},      {"left edge open", 53, -116, 0, true},
        {"left bound", 53, -117, 0, false}, {"right edge open", 53, 436, 0, true},
        {"right bound", 53, 437, 0, false}, {"top bound widened too", 53, 0, -117, false},
        {"top open", 53, 0, -116, true},    {"bottom bound", 53, 0, 480, false},
        {"bottom open", 53, 0, 479, true},  {"right bound, narrow", 0, 384, 0, false},
    };
    // The widening is a global that outlives the fixture, so it is saved here and put back after
    // the loops.
    const int32_t saved = sh2_wide_x;
    // A held actor takes the short path of placement and draw, while the other one passes through
    // the step loop; both paths must apply the same screen test.
    for (uint32_t freeze : {1u, 0u}) {
        for (const row &w : rows) {
            SCOPED_TRACE(testing::Message() << w.name << (freeze ? ", held" : ", after the steps"));
            actor_rig r;
            sh2_wide_x = w.wide;
            r.sx = w.x;
            r.sy = w.y;
            r.f.put8(k0::STORY_PAUSE, freeze);
            // The drawn scale is the product of stretch and scale in 1/256 units: 0x180 * 0x200 /
            // 0x100 = 0x300.
            r.f.put16(A + act::STRETCH_X, 0x180);
            r.f.put16(A + act::SCALE, 0x200);
            // Facing and the frame's flip bit cancel each other, so both being 1 gives no flip.
            r.f.put8(A + act::FACING, 1);
            r.f.put8(A + act::FRAME_FLIP, 1);
            r.f.put8(A + act::BOX_PAT, 0x9A);
            r.f.put16(A + act::COLOUR, 0x1234);
            r.f.put16(A + act::SUBSTEP, 0x7FFF);
            r.frame();
            EXPECT_EQ(r.count(k0::F_0600F0A8), w.drawn ? 1 : 0);
            if (w.drawn) {
                EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A + act::DRAW));
                EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the draw is a tail jump";
            }
            EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0x300u);
            EXPECT_EQ(r.f.get16(A + act::FLIP), 0u) << "facing 1 with flip bit 1";
            EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x9Au);
            EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x1234u);
            EXPECT_EQ(r.count(game::F_0606D044), freeze ? 0 : 1) << "a held actor is only placed";
            EXPECT_EQ(r.count(game::F_0606D782), freeze ? 0 : 1);
        }
    }
    // The checks in the loops do not end the test when they fail. A fatal assertion there would
    // return before this line and leave the widened screen to later tests.
    sh2_wide_x = saved;
}

// The entries inside the step blocks run the rest of their block, then the check-flag clear and the
// rest of the step (the loop ends at once: the accumulator is past the budget).
TEST(St011Actor, EntriesInsideTheStepBlocks) {
    // Some entries lie after the code that loads the call address into R2 or R3, so they call
    // through the register. These two stubbed addresses show which register was used.
    const uint32_t X = st011::UNTRANSLATED, R2 = 0x060CE000, R3 = 0x060CE100;
    // A block entered right at its call returns to entry + 4, as 06098F14 does to 06098F18. Where
    // the address is loaded first, the return is at entry + 6.
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls, prs;
    } rows[] = {
        {0x06098F14, {R2}, {0x06098F18}},
        {0x06098F5E, {R2, X}, {0x06098F62, 0x06098F68}},
        {0x06098FA8, {}, {}},
        {0x06099074, {X, X}, {0x0609907A, 0x06099080}},
        {0x060990AA, {X}, {0x060990B0}},
        {0x060990EC, {R2}, {0x060990F0}},
        {0x06099126, {R3, X}, {0x0609912A, 0x06099130}},
        {0x06099190, {}, {}},
        {0x06099194, {X, X}, {0x0609919A, 0x060991A0}},
        {0x060991CA, {game::F_06090812}, {0x060991D0}},
        {0x060991FC, {R3}, {0x06099200}},
        {0x06099236, {R2, X}, {0x0609923A, 0x06099240}},
        {0x06098E24, {game::F_0606943C}, {0x06098E2C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        actor_rig r;
        r.f.stub(R2);
        r.f.stub(R3);
        r.f.stub(game::F_06090812);
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 0x7FFF);
        // The routine's frame: R14 to R8, PR, MACL as the routine pushed them.
        const uint32_t top = r.f.c.r[15];
        // Nine longs are pushed in the order in which the routine's end takes them back. A missing
        // or swapped one would spoil the return address or leave R15 off its starting value.
        for (int k = 14; k >= 8; --k) r.f.push_arg(r.f.c.r[k]);
        r.f.push_arg(r.f.c.pr);
        r.f.push_arg(0);
        // Entering in the middle skips the code that loads these registers, so the test supplies
        // what the rest of the step expects to find in them.
        r.f.c.r[14] = A;
        r.f.c.r[13] = 0;
        r.f.c.r[12] = 0xFFFFFFFFu;
        r.f.c.r[11] = 1;
        r.f.c.r[9] = 32;
        r.f.c.r[8] = k0::STORY_EVENT;
        r.f.c.r[2] = R2;
        r.f.c.r[3] = R3;
        r.f.c.r[4] = 0x5A5A5A5Au;  // each block call hands on the actor in R4 itself
        r.f.calls.clear();
        // Ending at the sentinel shows that the routine unwound the hand-made frame and returned
        // through the pushed PR.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(top));
        std::vector<uint32_t> got, prs;
        for (const call_rec &c : r.f.calls) {
            // The frame load, the box call, the placement and the draw belong to the rest of the
            // step and the frame's end, not to the block under test.
            if (c.addr == game::F_0606D6DE || c.addr == game::F_0606D782 || c.addr == game::F_0606D2BC ||
                c.addr == k0::F_0600F0A8)
                continue;
            got.push_back(c.addr);
            prs.push_back(c.pr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 at the call to " << gt_hex(c.addr);
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(prs, w.prs);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        // One load proves that the rest of the step ran, and that the loop did not start another.
        EXPECT_EQ(r.frame_loads, 1);
    }
}

}  // namespace
