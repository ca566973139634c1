// The stage's actor routine: the task states, the set-up by kind, the live frame's upkeep (gauge,
// shake, pad), the kind tables, the sub-step loop and the drawing bounds.
#include <gtest/gtest.h>

#include "guest/st013/st013.h"
#include "st013_rig.h"
#include "stage/actor_cases.h"

namespace {

// Drives one actor routine of the ST013 module a frame at a time on a prepared record in guest
// RAM, then checks the record and the recorded calls. The rig stubs the routines around it and
// starts the actor in state 1 with neutral values; a test overwrites fields, runs a frame and
// reads back what changed. Two tests jump to addresses inside the routine and must supply its
// stack frame and registers themselves. The last definitions hand this module's addresses to cases
// shared with the other stage actor routines.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t SLOT = 5;
constexpr uint32_t EMPTY = st013::EMPTY_STEP;

// Tests write their own values after construction, so these defaults only have to make a quiet
// frame. One stub captures this, so a rig must stay where it was built: a copy would keep writing
// through the old object.
struct actor_rig {
    guest_fixture f{&st013_module};
    // Kind 84 is a convenient default because its frame runs no reaction and only the common
    // motion F_0606943C. State 1 skips the set-up frame, which is why the constructor fills in
    // values that set-up would have written.
    actor_rig(uint8_t kind = 84, uint16_t state = 1) {
        st013_runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606F474, game::F_0606F0E8, k0::F_060082B4, game::F_06077FFC,
              game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D6DE, game::F_0606CF74,
              game::F_0606943C, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        // On screen unless a test moves it.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            // The position goes through R4, so it lands in whichever record the caller passed.
            f.put16(c.r[4] + 12, 100);
            f.put16(c.r[4] + 14, 100);
        });
        // Fields not set below read as zero: facing 0, speed byte 0, no stop timer and no input
        // hold.
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, state);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, SLOT);
        f.put8(A + act::PAD, 0xFF);
        f.put16(A + act::SCALE, 0x100);
        // The same 0x100 that the set-up frame stores in both stretch fields.
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        f.put16(A + act::STUN_MAX, 100);
        // The gauge starts full, so a run long enough to reach a gauge step is capped back to 100
        // and shows no change.
        f.put16(A + act::STUN, 100);
        f.put16(A + act::TICKS, 1);  // no gauge step
        f.put32(A + act::PARAMS, 0x060C2000);
        // Bit 7 of the slot's status byte matters only to the set-up frame here, where it picks
        // the stats routine.
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
        f.put8(k0::STORY_PAUSE, 0);
        // A nonzero event byte would fix the sub-step threshold at 32 and hide the effect of the
        // speed byte at +270.
        f.put8(k0::STORY_EVENT, 0);
    }
    // Runs one frame from the routine's entry with R4 as the actor. Expectations made after
    // several runs count calls of the last frame alone, because the recorded list starts empty on
    // each run.
    uint32_t run() {
        f.c.r[4] = A;
        return f.run(st013::F_060981E8);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // Returns the calls to the listed addresses in the order they happened, ignoring the rest.
    // Comparing the result with the list itself therefore checks both order and number of calls;
    // an empty list gives an empty result.
    std::vector<uint32_t> order(const std::vector<uint32_t> &of) const {
        std::vector<uint32_t> seen;
        for (const call_rec &c : f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    seen.push_back(c.addr);
                    // Stubs in the dispatch tests overwrite R4, so this shows that the routine
                    // reloads the actor before the next call instead of relying on a register the
                    // callee may change.
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
                    // A list may name EMPTY twice. Without the break a single call would match
                    // both entries and be counted double.
                    break;
                }
        return seen;
    }
};

TEST(St013Actor, StatesLeaveThenRemoveTheActor) {
    actor_rig r(84, 2);
    // The 0xEE pattern makes both kinds of error visible: a slot left uncleared and a neighbour
    // cleared by mistake. Slot 5 is the long at +20, and the one at +24 must keep its pattern.
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        r.f.fill(t, t + 128, 0xEE);
    // Nonzero beforehand, so the zero expected after removal can only come from the routine.
    r.f.put16(A + act::PATTERN, 0x1234);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::STATE), 3u) << "state 2 lasts one frame";
    EXPECT_TRUE(r.f.calls.empty());
    r.run();
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(r.f.get32(t + 4 * SLOT), 0u) << gt_hex(t);
        EXPECT_EQ(r.f.get32(t + 4 * SLOT + 4), 0xEEEEEEEEu) << "only the actor's slot";
    }
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
    // Exactly two calls, in this order: the sprite record is handed over first, while the actor's
    // memory still belongs to it, and the actor is freed last.
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16)) << "the sprite record handed to the drawer";
    const call_rec &free = r.f.calls[1];
    EXPECT_EQ(gt_hex(free.addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(free.pr), gt_hex(SH2_SENTINEL_PR)) << "the free returns to the task runner";
    // The free is entered by a jump, not a call, so the routine has to restore R8 to R14 and the
    // stack pointer R15 before it. Nothing after the free could do so.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(free.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    // A state above 3 leaves the actor untouched and undrawn.
    r.f.put16(A + act::STATE, 4);
    r.run();
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.f.get16(A + act::STATE), 4u);
}

// Checks state 0: the set-up case picked by kind, the stats routine picked by the slot's status
// byte, the resource pointers and the fields that are reset.
TEST(St013Actor, SetUpByKindAndSlot) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t d;         // the kind's set-up offset
        uint32_t routine;  // the set-up case's routine (0: none)
        uint8_t party;     // the slot's status byte
        uint32_t stats;    // the stats routine
    };
    // The stats routine follows the top bit of the status byte alone: 0x80 and 0xFF give
    // F_0606F474, 0x7F and 0x00 give F_0606F0E8.
    const row rows[] = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x80, game::F_0606F474},
        {"the first stage kind", 4, 296, st013::F_0609AA4C, 0x7F, game::F_0606F0E8},
        {"the second stage kind", 5, 558, st013::F_0609C14C, 0xFF, game::F_0606F474},
        {"block 588", 7, 588, game::F_0608A8E4, 0x00, game::F_0606F0E8},
        {"no set-up", 6, 878, 0, 0x80, game::F_0606F474},
        {"kind 84 is still in the table", 84, 872, EMPTY, 0x00, game::F_0606F0E8},
        {"beyond the table", 85, 186, 0, 0x80, game::F_0606F474},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind, 0);
        // EMPTY has no stub, so the fixture must be told to accept calls to it; they still show up
        // in the call list.
        r.f.allow_miss(EMPTY);
        // Clearing R4 imitates a callee that uses it freely, since SH-2 code may not expect R4 to
        // survive a call.
        if (w.routine && w.routine != EMPTY) r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0; });
        // The halfword entry sits at 2 * kind. Kind 85 gets offset 186 too, the one that calls
        // F_0607EEA4 for kind 3, yet no set-up routine is expected: the kind must be range-checked
        // before the table is read.
        r.f.put16(st013::SETUP_CASES + 2 * w.kind, (uint16_t)w.d);
        r.f.put8(k0::STORY_PARTY + SLOT, w.party);
        // Directory entries are 16 bytes, so kind 3 starts at +48. The first three longs become
        // the pattern table, animation and box pointers, for kind 85 as well.
        const uint32_t dir = game::RES_DIR + 16 * w.kind;
        r.f.put32(dir + 0, 0x00210000);
        r.f.put32(dir + 4, 0x00220000);
        r.f.put32(dir + 8, 0x00230000);
        // RESPONSE takes the low half of this long: 0x1234ABCD gives 0xABCD.
        r.f.put32(0x060C2000 + 60, 0x1234ABCD);
        // Stale values, so that the zeros expected below prove a reset.
        r.f.put16(A + act::SUBSTEP, 77);
        r.f.put32(A + act::STATUS_OBJ, 9);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(r.f.get32(A + act::STATUS_OBJ), 0u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "00210000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xABCDu);
        std::vector<uint32_t> order;
        for (const call_rec &c : r.f.calls) order.push_back(c.addr);
        std::vector<uint32_t> want = {k0::F_06005C04};
        if (w.routine) want.push_back(w.routine);
        want.push_back(w.stats);
        // The whole call list is compared, unfiltered, so an additional call fails as well as a
        // wrong order. The set-up routine comes before the stats routine, and without one the
        // stats call follows F_06005C04 directly.
        EXPECT_EQ(order, want);
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "the set-up frame draws nothing";
    }
    // Frozen actors are not set up.
    actor_rig h(3, 0);
    // The state stays 0, so the set-up is postponed and not lost: a later frame that is not frozen
    // still finds it to do.
    h.f.put8(k0::STORY_PAUSE, 1);
    h.run();
    EXPECT_EQ(h.f.get16(A + act::STATE), 0u);
    EXPECT_TRUE(h.f.calls.empty());
}

// Covers the two halves of the gauge rule: at zero or above it refills in steps, below zero it
// stays put and requests an effect with a sound.
TEST(St013Actor, GaugeRegeneratesAndItsEffectTiers) {
    struct row {
        const char *name;
        int16_t gauge, max;
        uint16_t counter;
        int16_t after;
        uint8_t look;  // effect record +52 (0: no effect)
        uint16_t word;
    };
    // Refilling happens at counts 16 and 32 but not 17; the gain is two for a maximum of 100 and
    // one for 63 or 0. Below zero the period is 24: counts 0, 24 and 48 act, 16 does not. Pairs
    // such as -15 and -16 at count 48, or -47 and -48 at count 24, pin the tier boundaries,
    // because only the gauge differs between them.
    const row rows[] = {
        {"98 of 100 gains two", 98, 100, 32, 100, 0, 0},
        {"99 of 100 is capped", 99, 100, 32, 100, 0, 0},
        {"0 of 0 gains one, capped back", 0, 0, 16, 0, 0, 0},
        {"0 of 63 gains one", 0, 63, 16, 1, 0, 0},
        {"off the step", 10, 63, 17, 10, 0, 0},
        {"-1: the first tier", -1, 100, 48, -1, 0x44, 0x1840},
        {"-15", -15, 100, 48, -15, 0x44, 0x1840},
        {"-16: the second tier", -16, 100, 48, -16, 0x4C, 0x1880},
        {"-47", -47, 100, 24, -47, 0x4E, 0x1850},
        {"-48", -48, 100, 24, -48, 0x4D, 0x1850},
        {"-64: the last tier", -64, 100, 0, -64, 0x45, 0x1890},
        {"below zero off the step", -64, 100, 16, -64, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::STUN, (uint16_t)w.gauge);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::TICKS, w.counter);
        // 100 already exceeds the threshold of 30, so the loop ends at once with 70 left over and
        // the counter is not advanced.
        r.f.put16(A + act::SUBSTEP, 100);  // no sub-step this frame
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.f.put8(A + act::FACING, 1);
        // The request block is shared between users, so fields this routine does not write must
        // keep their earlier content.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        auto spawned = calls_to(r.f, game::F_06077FFC);
        auto sound = calls_to(r.f, k0::F_060082B4);
        if (!w.look) {
            // Effect and sound go together: a row without one must have neither.
            EXPECT_TRUE(spawned.empty());
            EXPECT_TRUE(sound.empty());
            continue;
        }
        ASSERT_EQ(spawned.size(), 1u);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 41u);
        EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(r.f.get8(q + 52), w.look);
        EXPECT_EQ(r.f.get16(q + 50), w.word);
        EXPECT_EQ(r.f.get8(q + 54), 29u);
        EXPECT_EQ(r.f.get16(q + 42), 0x100u);
        EXPECT_EQ(r.f.get8(q + 55), 1u);
        EXPECT_EQ(r.f.get16(q + 48), 0u);
        // The depth bias is copied as it is, and an odd-looking value shows it came from this
        // actor's field.
        EXPECT_EQ(r.f.get16(q + 46), 0x0123u);
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get8(q + 44), 0xEEu) << "other fields as the last user left them";
    }
}

// The shake offset is half the amplitude with a sign that flips each frame: amplitude 4 gives -2,
// 2, -2 as the timer goes to 2, 1, 0.
TEST(St013Actor, StopTimerShakesThenClearsTheAmplitude) {
    actor_rig r;
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::KNOCK_TIME, 4);
    const int8_t want[] = {-2, 2, -2};
    int left = 3;
    for (int8_t v : want) {
        // Counted down before the frame, to match the timer's value after the routine's own
        // decrement. The animation resumes in the very frame that brings it to 0.
        --left;
        r.f.put8(A + act::NUDGE_X, 0x55);
        // Checked inside the box routine, because the offset has to be in place by the time that
        // routine is called, not merely at the end of the frame.
        r.f.stub(game::F_0606D782, [&, v](sh2_ctx &) { EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), v); });
        r.run();
        EXPECT_EQ(r.count(game::F_0606D66E), left ? 0u : 1u) << "no animation while the timer runs";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame is still loaded";
    }
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 0u);
    // The amplitude must outlive the last shaking frame, whose offset still needs it.
    EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 4u);
    r.f.put8(A + act::NUDGE_X, 0x55);
    // Replaces the checking stub, which would otherwise compare the untouched 0x55 with the last
    // expected -2.
    r.f.stub(game::F_0606D782, [](sh2_ctx &) {});
    r.run();
    EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u) << "the frame after clears the amplitude";
    EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 0x55u) << "and leaves the offset";
}

// A sub-step adds 32 to the accumulator; once it reaches the threshold the frame ends and the
// threshold is subtracted, the rest carrying over. The thresholds expected here fit 30 + speed /
// 2: 0 gives 30, 68 gives 64 and 255 gives 157.
TEST(St013Actor, SubStepsPerFrameByTheAccumulator) {
    // Speed byte 0: the threshold 30, fifteen sub-steps in sixteen frames.
    actor_rig r;
    // Each frame leaves 32 - 30 = 2 more than the last. After frame 15 the rest is 30, which
    // already meets the threshold, so frame 16 takes no sub-step and returns to 0.
    for (int frame = 1; frame <= 16; ++frame) {
        r.run();
        SCOPED_TRACE(frame);
        EXPECT_EQ(r.count(game::F_0606D66E), frame < 16 ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), frame < 16 ? 2u * frame : 0u);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "boxes every frame";
    }
    // An event: the threshold 32 whatever the speed byte.
    actor_rig s;
    s.f.put8(k0::STORY_EVENT, 1);
    s.f.put8(A + 270, 200);
    // 40 is past 32 on entry, so the first frame only subtracts and leaves 8. The next runs one
    // sub-step: 8 + 32 - 32 = 8.
    s.f.put16(A + act::SUBSTEP, 40);
    s.run();
    EXPECT_EQ(s.count(game::F_0606D66E), 0u);
    EXPECT_EQ(s.f.get16(A + act::SUBSTEP), 8u);
    s.run();
    EXPECT_EQ(s.count(game::F_0606D66E), 1u);
    EXPECT_EQ(s.f.get16(A + act::SUBSTEP), 8u);
    // Speed 68: the threshold 64, two a frame; speed 255: 157.
    actor_rig t;
    t.f.put8(A + 270, 68);
    t.run();
    EXPECT_EQ(t.count(game::F_0606D66E), 2u);
    actor_rig u;
    u.f.put8(A + 270, 255);
    u.run();
    EXPECT_EQ(u.count(game::F_0606D66E), 5u);
    // Four sub-steps reach only 128, so a fifth is needed: 160 - 157 = 3.
    EXPECT_EQ(u.f.get16(A + act::SUBSTEP), 160u - 157u);
    // The counter advances by sub-steps, not frames: five of them take 1023 to 1028, which wraps
    // to 4.
    u.f.put16(A + act::TICKS, 1023);
    u.run();
    EXPECT_EQ(u.f.get16(A + act::TICKS), 4u) << "the counter wraps at 1024";
}

// Follows one sub-step from the frame load through movement, contact mark and check flags to the
// kind's step, and shows which of these the stop timer, frame timer and input hold suppress.
TEST(St013Actor, ASubStepAnimatesMovesAndMarks) {
    struct row {
        const char *name;
        uint16_t stop;
        uint8_t facing;
        uint16_t timer;  // tick counter after the load
        uint16_t hold;   // input hold timer
        int32_t dx, dy;  // moved
        bool marked;
        uint8_t checks;  // seen by the kind's step
    };
    // Positions carry 16 fraction bits, so a step of 3 adds 3 << 16. The flags seen are the
    // pending 0x04 joined with the frame's 0x21, giving 0x25; a held input leaves out the frame's
    // part.
    const row rows[] = {
        {"first tick", 0, 0, 0, 0, 3 << 16, -2 << 16, true, 0x25},
        {"mirrored X, not height", 0, 1, 0, 0, -3 << 16, -2 << 16, true, 0x25},
        {"inside a frame", 0, 0, 2, 0, 0, 0, false, 0x25},
        {"input held: no frame checks", 0, 0, 0, 1, 3 << 16, -2 << 16, true, 0x04},
        {"stop timer", 5, 0, 0, 0, 0, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::PAUSE, w.stop);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::INPUT_DELAY, w.hold);
        r.f.put8(A + act::PAD, 0);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put8(A + act::FRAME_HIT, 1);
        r.f.put8(A + act::REACTION, 9);
        r.f.put8(A + act::FRAME_CHECK, 0x21);
        r.f.put8(A + act::CHECKS, 0x04);
        // Stands in for the frame load. The values appear only when it is called, so the routine
        // passes only if it reads them afterwards.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            r.f.put8(A + act::FRAME_DX, 3);
            // A signed byte: 0xFE is -2.
            r.f.put8(A + act::FRAME_DY, 0xFE);
            r.f.put16(A + act::FRAME_X, 10);
            r.f.put16(A + act::FRAME_TIMER, w.timer);
        });
        uint8_t seen = 0;
        // The flags are sampled here because they are cleared once the kind's step is done, too
        // early for a check after the run.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.run();
        EXPECT_EQ(r.count(game::F_0606943C), w.stop ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606CF74), w.stop ? 0u : 1u);
        if (!w.stop) {
            EXPECT_EQ(seen, w.checks);
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + w.dx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00100000 + w.dy));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
        // Mirroring negates the loaded offset in the record itself, apart from the movement, which
        // is why it is tested even in rows that do not move.
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), w.facing ? -10 : 10);
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.stop ? 0x04u : 0u) << "kept while the stop timer runs";
        const call_rec boxes = calls_to(r.f, game::F_0606D782).at(0);
        EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
        EXPECT_EQ(gt_hex(boxes.r[7]), gt_hex(A + 100));
    }
}

// Two tables are consulted per kind: the reaction table before the sub-step loop and the step
// table inside it, so a row lists the reaction's routines first.
TEST(St013Actor, KindTables) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre, step;
        std::vector<uint32_t> routines;  // in call order, per frame with one sub-step
    };
    // clang-format off
    const row rows[] = {
        {"kind 84: no reaction, the common motion", 84, 0, 0, {game::F_0606943C}},
        {"a GAME kind", 2, 172, 184, {game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A}},
        {"the first stage kind", 3, 336, 360, {st013::F_0609BC14, st013::F_0609B5D0, st013::F_0609BB50, st013::F_0609BBAA}},
        {"the second stage kind", 4, 722, 752, {st013::F_0609D696, st013::F_0609D1DC, st013::F_0609D5BC, st013::F_0609D634}},
        {"reaction 1026 runs none", 5, 1026, 1316, {game::F_0606943C}},
        {"interpreted twice and twice", 6, 188, 200, {EMPTY, EMPTY, EMPTY, EMPTY}},
        {"interpreted once and once", 7, 268, 1050, {EMPTY, EMPTY}},
        {"motion 928", 9, 1020, 928, {EMPTY, game::F_0608552C, game::F_06085592}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind);
        r.f.allow_miss(EMPTY);
        for (uint32_t a : w.routines)  // each call sets R4 itself
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Kind 84 lies past both tables, so nothing is written for it and its row tests the range
        // check.
        if (w.kind < 84) {
            r.f.put16(st013::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(st013::STEP_CASES + 2 * w.kind, (uint16_t)w.step);
        }
        r.run();
        EXPECT_EQ(r.order(w.routines), w.routines);
        EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "the sub-step loop still runs";
    }
}

// Entries inside the cases and the loop: each runs the rest of its piece, then the rest of the frame
// (entered with the routine's frame and registers).
TEST(St013Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3;
        std::vector<uint32_t> routines;
    };
    // clang-format off
    const row rows[] = {
        {"second call through R3", 0x06098F14, 0, 0, game::F_060837CA, {game::F_060837CA}},
        {"first call through R3", 0x06098F5E, 0, 0, EMPTY, {EMPTY, EMPTY}},
        {"a case's end", 0x06098FA8, 0, 0, 0, {}},
        {"a case from its start", 0x06099074, 0, 0, 0, {EMPTY, EMPTY}},
        {"second call with its load", 0x060990AA, 0, 0, 0, {EMPTY}},
        {"second call through R3, again", 0x060990EC, 0, 0, EMPTY, {EMPTY}},
        {"first call through R2", 0x06099126, 0, EMPTY, 0, {EMPTY, EMPTY}},
        {"another case's end", 0x06099190, 0, 0, 0, {}},
        {"another case from its start", 0x06099194, 0, 0, 0, {EMPTY, EMPTY}},
        {"second call with its load, a GAME routine", 0x060991CA, 0, 0, 0, {game::F_06085592}},
        {"second call through R2", 0x060991FC, 0, EMPTY, 0, {EMPTY}},
        {"the one call through R3", 0x06099236, 0, 0, EMPTY, {EMPTY}},
        {"past the speed decay", 0x06098DF2, 0, 0, 0, {game::F_0606943C}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        for (uint32_t a : w.routines)
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Nonzero flags, so the zero expected later shows that control reached the end of the
        // dispatch.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        // Builds the frame the skipped entry code would have pushed: nine longs, 36 bytes. The
        // first pushed is popped last into R14, and the eighth, 0xA5A50007, is the return address.
        for (int k = 0; k < 9; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        // The code past the entry relies on registers loaded earlier: R14 is the actor and R9 the
        // 32 added per sub-step. Wrong values here would fail the test without a fault in the
        // piece under test.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
        r.f.c.r[10] = 1, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
        EXPECT_EQ(r.order(w.routines), w.routines);
        EXPECT_EQ(r.count(game::F_0606CF74), 0u) << "the entry is past the decay";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the end of the dispatch";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the frame's end";
    }
}

// Past a reaction case the sub-step loop starts afresh: R9 = 32, R10 = 0, then full sub-steps.
TEST(St013Actor, PastAReactionCaseTheLoopStarts) {
    actor_rig r;
    for (int k = 0; k < 9; ++k) r.f.push_arg(0xA5A50000u + k);
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
    // Deliberately wrong start values. If R9 kept its 0, the accumulator could never climb to the
    // threshold; the routine must load both registers itself.
    r.f.c.r[10] = 7, r.f.c.r[9] = 0, r.f.c.r[8] = k0::STORY_EVENT;
    r.f.put8(A + act::FRAME_HIT, 1);
    r.f.run_raw(0x0609895A);
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007");
    EXPECT_EQ(r.count(game::F_0606CF74), 1u);
    EXPECT_EQ(r.count(game::F_0606943C), 1u);
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 2u) << "one sub-step of 32 against the threshold 30";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), "FFFFFFFF") << "R10 counted the sub-step";
}

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST013 = {
    .m = &st013_module,
    .runtime = st013_runtime,
    .entry = st013::F_060981E8,
    .empty = EMPTY,
    .setup_cases = st013::SETUP_CASES,
    .pre_cases = st013::PRE_CASES,
    .step_cases = st013::STEP_CASES,
    .setup_base = 0x060982D8,
    .pre_base = 0x060988A4,
    .step_base = 0x06098E24,
    .scale_case = 296,
    .scale_routine = st013::F_0609AA4C,
    .ret_object = 0x0609825C,
    .ret_release_draw = 0x060994A8,
    .ret_mod16 = 0x060986F4,
    .ret_mod24 = 0x06098730,
    .ret_sound = 0x0609873C,
    .ret_spawn = 0x060987E0,
    .ret_pad = 0x06098850,
    .ret_divide_x = 0x060986B0,
    .ret_divide_y = 0x060986CC,
    .ret_timers = 0x06098DEC,
    .ret_checks = 0x06098DF4,
    .ret_load = 0x0609935E,
    .ret_boxes = 0x060993EA,
    .ret_place = 0x06099420,
    .gauge_sum_32 = true,
    .y_not_widened = true,
};

// Adds the shared cases to the same St013Actor suite, so their names must differ from the tests
// above, as gtest needs unique names within a suite.
STAGE_ACTOR_SHARED_TESTS(St013Actor, ST013)

}  // namespace
