// The actor routine's main state: scales and freeze, the gauge and its effect, the hit-stop shake, the
// sub-step rate, the sub-steps' frame work, and the per-kind input and motion cases.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Drives the actor routine's main state on one actor in guest RAM and checks the fields it leaves
// and the calls it makes. A test builds a rig, which prepares the actor and the stubs, then writes
// the fields of its case and calls run(), which derives the entry registers from those fields,
// pushes the routine's frame and leaves through the stubbed drawing tail. The later tests enter
// inside the sub-step loop instead and set the loop's registers themselves. Most of the expected
// values rest on the sub-step counter, which decides how many sub-steps a frame runs.
constexpr uint32_t A = ST042_ACTOR;

// One main-state frame of the actor from the entry, the callees of the frame standing in; `frame`
// (when given) is what each animation-frame load leaves in the actor.
struct frame_run {
    guest_fixture f{&st042_module};
    // Registers as the drawing tail was entered, copied before the stub pops the frame; they hold
    // what the routine hands over for drawing.
    sh2_ctx tail{};
    // Kind 84 is the default because kinds from 84 up use the common motion step without a case
    // table entry, so tests that do not care about the kind need no table set up.
    explicit frame_run(uint8_t kind = 84) {
        st042_actor(f, kind);
        st042_runtime(f);
        st042_tail(f, &tail);
        for (uint32_t a :
             {k0::F_060082B4, game::F_06077FFC, game::F_0606D044, game::F_0606CEA6, game::F_0606D66E,
              game::F_0606CF74, game::F_0606D6DE, game::F_0606D782, game::F_0606943C, st042::F_0609E368})
            f.stub(a);
    }
    // Store the actor's fields before calling this: R0, the X scale, is computed here from
    // STRETCH_X and SCALE, so a later change to them would not reach the routine.
    void run() {
        st042_main_regs(f);
        st042_run_in_frame(f, 0x0609864E);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

// Scales are 8.8 fixed point: 0x200 x 0x180 / 256 = 0x300 for X, and -256 x 384 / 256 = -384,
// stored as 0xFE80, for Y. X arrives ready in R0, while Y is computed by the routine. Both are
// stored even in a frozen frame, which still goes on to the drawing tail.
TEST(St042Frame, ScalesAndFreeze) {
    frame_run r;
    r.f.put16(A + act::SCALE, 0x180);
    r.f.put16(A + act::STRETCH_X, 0x200);
    r.f.put16(A + act::STRETCH_Y, 0xFF00);  // -1.0
    r.f.put8(k0::STORY_PAUSE, 1);
    r.f.put16(A + act::STUN, 5);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::FACING, 0x81);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0x300u);
    EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 0xFE80u) << "-1.5, truncated toward zero";
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u) << "frozen: no hit-stop count";
    EXPECT_EQ(r.count(game::F_0606D044), 0u);
    EXPECT_EQ(r.count(game::F_0606D782), 0u) << "no boxes";
    EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "no sub-step";
    EXPECT_EQ(r.tail.r[0], 93u);
    EXPECT_EQ(gt_hex(r.tail.r[3]), "FFFFFF81") << "the facing, sign-extended";
    EXPECT_EQ(gt_hex(r.tail.r[5]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.tail.r[6]), gt_hex(A + 76));
}

// A negative gauge starts an effect on ticks that are multiples of 24; otherwise the gauge refills
// on multiples of 16. The rows fit a refill of 1 + max / 64, held to the maximum: 63 gives +1, 64
// gives +2, 128 gives +3. The effect fits -gauge / 16 capped at 4: 15 gives step 0, 16 step 1, 47
// step 2, 48 step 3, and 64 and 1000 step 4.
TEST(St042Frame, GaugeEffectAndRefill) {
    struct row {
        const char *name;
        uint16_t ticks;
        int16_t gauge, max;
        int16_t gauge_after;
        int action;  // the effect's action, -1 = no effect
        uint16_t word;
    };
    const row rows[] = {
        {"-1 at 0", 0, -1, 100, -1, 68, 0x1840},
        {"-15", 24, -15, 100, -15, 68, 0x1840},
        {"-16", 48, -16, 100, -16, 76, 0x1880},
        {"-47", 72, -47, 100, -47, 78, 0x1850},
        {"-48", 96, -48, 100, -48, 77, 0x1850},
        {"-64", 120, -64, 100, -64, 69, 0x1890},
        {"-1000", 1008, -1000, 100, -1000, 69, 0x1890},
        {"negative off the period", 1000, -5, 100, -5, -1, 0},
        {"at the maximum", 16, 100, 100, 100, -1, 0},
        {"max 63: +1", 32, 10, 63, 11, -1, 0},
        {"max 128: +3", 48, 10, 128, 13, -1, 0},
        {"max below the value", 64, 100, 50, 50, -1, 0},
        {"refill off the period", 17, 10, 128, 10, -1, 0},
        {"zero refills", 0, 0, 64, 2, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r;
        // A non-zero fill makes fields that the routine does not write recognisable afterwards, as
        // the check of offset 44 needs.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 64, 0xEE);
        r.f.put16(A + act::TICKS, w.ticks);
        r.f.put16(A + act::STUN, (uint16_t)w.gauge);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        // At speed 0 the loop's limit is 30, so a counter of 30 already meets it and TICKS keeps
        // the value that the row chose.
        r.f.put16(A + act::SUBSTEP, 30);  // no sub-step: the ticks stay
        r.f.put16(A + act::DEPTH_BIAS, 0x1234);
        r.f.put8(A + act::FACING, 1);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.gauge_after);
        // Rows without an effect must make neither the sound call nor the spawn call, and there is
        // no request to inspect.
        if (w.action < 0) {
            EXPECT_EQ(r.count(game::F_06077FFC), 0u);
            EXPECT_EQ(r.count(k0::F_060082B4), 0u);
            continue;
        }
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 41u);
        const auto spawn = calls_to(r.f, game::F_06077FFC);
        ASSERT_EQ(spawn.size(), 1u);
        EXPECT_EQ(gt_hex(spawn[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        // Only the action byte and the word at offset 50 vary with the gauge; the other fields
        // checked here are the same for each effect row, with the actor's address at offset 0 and
        // its depth bias at 46.
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(r.f.get8(q + 52), (uint32_t)w.action);
        EXPECT_EQ(r.f.get16(q + 50), w.word);
        EXPECT_EQ(r.f.get8(q + 54), 29u);
        EXPECT_EQ(r.f.get8(q + 55), 1u);
        EXPECT_EQ(r.f.get16(q + 42), 0x100u);
        EXPECT_EQ(r.f.get16(q + 46), 0x1234u);
        EXPECT_EQ(r.f.get16(q + 48), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get8(q + 44), 0xEEu) << "other fields as the last user left them";
    }
}

// A positive PAUSE is counted down first, and the new count picks the side. The rows fit (odd ?
// amplitude : 0) - amplitude / 2, kept as a byte: for 6 that is 3 or -3 (0xFD), for 255 it is 128
// (0x80) or -127 (0x81). KNOCK_TIME holds the amplitude. With a timer of zero or below, the
// amplitude is cleared and the old nudge stays.
TEST(St042Frame, HitStopShake) {
    struct row {
        const char *name;
        int16_t timer;
        uint8_t amp, nudge;
        int16_t timer_after;
        uint8_t amp_after, nudge_after;
    };
    const row rows[] = {
        {"1 with 6: ends on the negative side", 1, 6, 0x55, 0, 6, 0xFD},
        {"2 with 6: odd, positive", 2, 6, 0x55, 1, 6, 3},
        {"over: amplitude cleared", 0, 6, 0x55, 0, 0, 0x55},
        {"255 odd", 2, 255, 0, 1, 255, 0x80},
        {"255 even", 3, 255, 0, 2, 255, 0x81},
        {"negative: not counted", -1, 6, 0x55, -1, 0, 0x55},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r;
        r.f.put16(A + act::PAUSE, (uint16_t)w.timer);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
        r.f.put8(A + act::NUDGE_X, w.nudge);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::PAUSE), w.timer_after);
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), w.amp_after);
        EXPECT_EQ(gt_hex(r.f.get8(A + act::NUDGE_X)), gt_hex(w.nudge_after));
    }
}

// The pad is read when PAD is not 0xFF and no scene is running; otherwise the call is skipped and
// INPUT_DELAY is cleared.
TEST(St042Frame, PadOnlyOutsideScenesForControlledActors) {
    struct row {
        const char *name;
        uint8_t pad, scene;
        bool read;
    };
    const row rows[] = {{"player", 0, 0, true}, {"no pad", 0xFF, 0, false}, {"scene", 1, 1, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r;
        r.f.put8(A + act::PAD, w.pad);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put16(A + act::INPUT_DELAY, 5);
        // A counter of 40 is past the limit in each row, so no sub-step runs and the pad read is
        // shown not to depend on one.
        r.f.put16(A + act::SUBSTEP, 40);
        r.run();
        EXPECT_EQ(r.count(game::F_0606CEA6), w.read ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.read ? 5u : 0u);
    }
}

// The loop runs while the counter is below H and adds 32 for each sub-step; H is then subtracted
// and the remainder carries over to the next frame. H is 30 + speed / 2, or 32 in a scene. Speed
// 255 gives H = 157: five sub-steps reach 160 and leave 3. A counter of -64 with H = 32 needs
// three sub-steps to reach 32 and leaves 0.
TEST(St042Frame, SubStepRate) {
    struct row {
        const char *name;
        uint8_t speed, scene;
        int16_t counter;
        size_t steps;
        int16_t counter_after;
    };
    const row rows[] = {
        {"speed 4: one", 4, 0, 0, 1, 0},       {"speed 5: one", 5, 0, 0, 1, 0},
        {"speed 0: H 30", 0, 0, 0, 1, 2},      {"scene: one at any speed", 200, 1, 0, 1, 0},
        {"speed 68: two", 68, 0, 0, 2, 0},     {"counter at H: none", 4, 0, 32, 0, 0},
        {"counter above H", 4, 0, 40, 0, 8},   {"far below zero", 4, 0, -64, 3, 0},
        {"speed 255: H 157", 255, 0, 0, 5, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r;
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.counter);
        r.run();
        EXPECT_EQ(r.count(game::F_0606D6DE), w.steps);
        EXPECT_EQ(r.count(game::F_0606943C), w.steps) << "kind 84: the common motion step";
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.counter_after);
        // TICKS started at 0, so it counts the sub-steps that ran.
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.steps);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes in every frame";
    }
}

// Each row runs a single sub-step, in which the motion step comes first and the frame load after
// it. With no hit-stop and a loaded timer of 0, the displacement is applied, and CONTACT is reset
// if the frame flag is set. Bit 0 of the facing mirrors, so 0x81 does and 2 does not. Hit-stop
// skips motion and displacement but still reloads the frame, hence the mirrored offset in that
// row.
TEST(St042Frame, SubStepFrameWork) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t timer;      // the frame timer the animation load leaves
        int16_t pause;      // hit-stop before the frame (counted down once first)
        uint8_t frame_hit;  // the frame flag
        int32_t dx;         // X moved, whole units
        bool contact, mirrored, motion;
    };
    const row rows[] = {
        {"first sub-step of a frame", 0, 0, 0, 1, 3, true, false, true},
        {"facing 1 mirrors", 1, 0, 0, 0, -3, false, true, true},
        {"facing 0x81 mirrors", 0x81, 0, 0, 0, -3, false, true, true},
        {"facing 2 does not", 2, 0, 0, 0, 3, false, false, true},
        {"later sub-step: no displacement", 0, 2, 0, 1, 0, false, false, true},
        {"hit-stop: frozen but reloaded", 1, 0, 5, 1, 0, false, true, false},
        {"negative hit-stop freezes too", 0, 0, -1, 1, 0, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::PAUSE, (uint16_t)w.pause);
        r.f.put8(A + act::SPEED, 4);
        r.f.put16(A + act::TICKS, 1023);
        r.f.put8(A + act::CHECKS, 0x10);
        r.f.put8(A + act::REACTION, 7);
        r.f.put32(A + act::CONTACT, 0x12345678);
        r.f.put32(A + act::X, 0x00400000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        // The load receives the address of the actor's ANIM part, so the actor's start is found by
        // subtracting that offset. The fields are written here because the routine reads them
        // after the load.
        r.f.stub(game::F_0606D6DE, [&r, w](sh2_ctx &c) {
            const uint32_t a = c.r[4] - act::ANIM;
            r.f.put16(a + act::FRAME_X, 10);
            r.f.put8(a + act::FRAME_DX, 3);
            r.f.put8(a + act::FRAME_DY, 0xFE);
            r.f.put8(a + act::FRAME_HIT, w.frame_hit);
            r.f.put16(a + act::FRAME_TIMER, (uint16_t)w.timer);
        });
        uint32_t checks_at_motion = 0;
        // CHECKS is cleared later in the same sub-step, so the merged value can be seen only from
        // inside the motion step: 0x10 | 0x03 = 0x13.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { checks_at_motion = r.f.get8(A + act::CHECKS); });
        r.f.put8(A + act::FRAME_CHECK, 0x03);
        r.run();
        // One flag serves both axes. Only X is mirrored: 3 becomes -3 with facing 1, while the
        // height moves by -2 (0xFE) under either facing.
        const bool moved = w.dx != 0;
        // The product is added as unsigned, so a negative move wraps to the right result:
        // 0x00400000 with -3 gives 0x003D0000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00400000u + ((uint32_t)w.dx << 16)));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(moved ? 0x000E0000 : 0x00100000));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.contact ? "FFFFFFFF" : "12345678");
        EXPECT_EQ(r.f.get16(A + act::FRAME_X), w.mirrored ? 0xFFF6u : 10u);
        EXPECT_EQ(r.count(game::F_0606943C), w.motion ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), w.motion ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606CF74), w.motion ? 1u : 0u);
        if (w.motion) {
            EXPECT_EQ(checks_at_motion, 0x13u) << "the frame's check bits merged";
        }
        // In hit-stop the motion part is skipped together with its clearing, so the bits set
        // before the frame stay.
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.motion ? 0u : 0x10u);
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    }
}

// The kinds' cases: each row's table displacements, the calls they make (R4 = the actor) and their
// return points.
TEST(St042Frame, KindCases) {
    // Identifies a call by its target and by the PR it was entered with, which tells call sites
    // apart when a case calls the same routine twice.
    struct call {
        uint32_t addr, ret;
    };
    // A displacement is added to its base to find the case's code, and a call returns 6 bytes
    // after it starts. For row 0, input displacement 172 gives returns at 178 and 184. The input
    // cases run on to offset 1026, so a displacement of 1026 itself means no input step.
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre, step;
        std::vector<call> calls;  // the input step's calls, then the motion step's
    };
    constexpr uint32_t P = st042::PRE_BASE, S = st042::STEP_BASE, E = st042::F_0609E368;
    const row rows[] = {
        {"row 0 (GAME)",
         0,
         172,
         184,
         {{game::F_06080808, P + 178},
          {game::F_060801E8, P + 184},
          {game::F_06080720, S + 190},
          {game::F_0608077A, S + 196}}},
        {"row 4 (this stage)",
         4,
         236,
         248,
         {{st042::F_06099DE6, P + 242},
          {st042::F_060998AA, P + 248},
          {st042::F_06099CBC, S + 254},
          {st042::F_06099D88, S + 260}}},
        {"row 13",
         13,
         368,
         392,
         {{st042::F_0609C242, P + 374},
          {st042::F_0609BD84, P + 380},
          {st042::F_0609C130, S + 398},
          {st042::F_0609C188, S + 404}}},
        {"row 28",
         28,
         722,
         752,
         {{st042::F_0609DBA6, P + 728},
          {st042::F_0609D6EC, P + 734},
          {st042::F_0609DACC, S + 758},
          {st042::F_0609DB44, S + 764}}},
        {"row 39",
         39,
         898,
         928,
         {{game::F_0608562A, P + 904},
          {game::F_06084D88, P + 910},
          {game::F_0608552C, S + 934},
          {game::F_06085592, S + 940}}},
        {"no input step", 3, 1026, 232, {{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"interpreted twice", 5, 188, 200, {{E, P + 194}, {E, P + 200}, {E, S + 206}, {E, S + 212}}},
        {"interpreted once", 46, 1010, 1040, {{E, P + 1016}, {E, S + 1046}}},
        {"last input case", 47, 1020, 1050, {{E, P + 1026}, {E, S + 1056}}},
        {"kind 84: common motion only", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 255", 255, 0, 0, {{game::F_0606943C, S + 1322}}},
    };
    // Serves both as the list of stubs and as the filter on the recorded calls. A new row's
    // targets must be added here, or its calls are neither stubbed nor counted.
    const std::vector<uint32_t> watched = {game::F_06080808,
                                           game::F_060801E8,
                                           game::F_06080720,
                                           game::F_0608077A,
                                           st042::F_06099DE6,
                                           st042::F_060998AA,
                                           st042::F_06099CBC,
                                           st042::F_06099D88,
                                           st042::F_0609C242,
                                           st042::F_0609BD84,
                                           st042::F_0609C130,
                                           st042::F_0609C188,
                                           st042::F_0609DBA6,
                                           st042::F_0609D6EC,
                                           st042::F_0609DACC,
                                           st042::F_0609DB44,
                                           game::F_0608562A,
                                           game::F_06084D88,
                                           game::F_0608552C,
                                           game::F_06085592,
                                           game::F_06083760,
                                           game::F_060837CA,
                                           E,
                                           game::F_0606943C};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r(w.kind);
        for (uint32_t a : watched) r.f.stub(a);
        // Speed 4 makes H exactly 32, so from a counter of 0 one sub-step runs and each case is
        // entered once.
        r.f.put8(A + act::SPEED, 4);
        // The tables are indexed by kind, with two bytes for each entry. Kinds from 84 up get no
        // entry because the routine is expected to go to the common motion step without one.
        if (w.kind < 84) {
            r.f.put16(st042::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(st042::STEP_CASES + 2 * w.kind, (uint16_t)w.step);
        }
        r.run();
        std::vector<call_rec> got;
        // Keeps the calls in the order they were made and drops the frame's shared work, such as
        // the frame load and the boxes.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : watched)
                if (c.addr == a) {
                    got.push_back(c);
                    break;
                }
        ASSERT_EQ(got.size(), w.calls.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got[i].addr), gt_hex(w.calls[i].addr));
            EXPECT_EQ(gt_hex(got[i].pr), gt_hex(w.calls[i].ret));
            EXPECT_EQ(gt_hex(got[i].r[4]), gt_hex(A));
        }
    }
}

// Entries inside the sub-steps and the motion cases: each runs on to the end of the frame.
TEST(St042Frame, InnerEntries) {
    // An entry may land on the delay slot of a call, behind the jump itself. That call is then not
    // made: on a case's second call nothing is left to record, and on its first call one call
    // remains.
    struct row {
        const char *name;
        uint32_t addr;
        // Adds what the entry expects beyond the usual loop registers, such as a call target
        // already loaded in R2 or R3; null when nothing more is needed.
        void (*set)(guest_fixture &);
        std::vector<uint32_t> first_calls;  // the calls before the animation-frame load, in order
    };
    const row rows[] = {
        {"speed decay by R2",
         0x06098DB8,
         [](guest_fixture &f) { f.c.r[2] = game::F_0606CF74; },
         {game::F_0606CF74, game::F_0606943C}},
        {"input case 236 from its first call",
         0x0609895A,
         [](guest_fixture &f) {
             f.c.r[3] = st042::F_06099DE6;
             f.put16(A + act::SUBSTEP, 0);  // the loop is still to run its one sub-step
         },
         {st042::F_06099DE6, st042::F_060998AA, game::F_0606D66E, game::F_0606CF74, game::F_0606943C}},
        {"motion case 296", 0x06098F14, nullptr, {st042::F_0609E368, st042::F_0609E368}},
        {"a second call's delay slot", 0x06098F5E, nullptr, {}},
        {"the copy of it", 0x06099126, nullptr, {}},
        {"the end of the motion step", 0x06099018, nullptr, {}},
        {"case 640's second call",
         0x06099074,
         [](guest_fixture &f) { f.c.r[3] = st042::F_0609E368; },
         {st042::F_0609E368}},
        {"into case 704", 0x060990AA, nullptr, {st042::F_0609E368, st042::F_0609E368}},
        {"case 768", 0x060990EC, nullptr, {st042::F_0609E368, st042::F_0609E368}},
        {"case 928's delay slot", 0x06099190, nullptr, {game::F_06085592}},
        {"case 928's second call",
         0x06099194,
         [](guest_fixture &f) { f.c.r[3] = game::F_06085592; },
         {game::F_06085592}},
        {"into case 992", 0x060991CA, nullptr, {st042::F_0609E368, st042::F_0609E368}},
        {"case 1040", 0x060991FC, nullptr, {st042::F_0609E368}},
    };
    const std::vector<uint32_t> watched = {game::F_0606CF74,  game::F_0606943C, st042::F_06099DE6,
                                           st042::F_060998AA, game::F_0606D66E, st042::F_0609E368,
                                           game::F_06085592};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r(84);
        // These three are not among the rig's own stubs, but entries here reach them.
        r.f.stub(st042::F_060998AA);
        r.f.stub(st042::F_06099DE6);
        r.f.stub(game::F_06085592);
        r.f.put8(A + act::SPEED, 4);
        r.f.put8(A + act::CHECKS, 0x1F);
        // Must come before the row's set-up, since the input-case row puts the counter back to 0:
        // it starts ahead of the loop's test, and a counter of 32 would end the frame with no
        // sub-step.
        r.f.put16(A + act::SUBSTEP, 32);  // the frame ends after this sub-step
        st042_loop_regs(r.f);
        if (w.set) w.set(r.f);
        st042_run_in_frame(r.f, w.addr);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) {
            // Calls from the frame load on belong to the rest of the frame, which is the same for
            // each entry and is checked by the counts below.
            if (c.addr == game::F_0606D6DE) break;
            for (uint32_t a : watched)
                if (c.addr == a) got.push_back(c.addr);
        }
        ASSERT_EQ(got.size(), w.first_calls.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(gt_hex(got[i]), gt_hex(w.first_calls[i])) << i;
        // Starting from 0x1F, a zero here shows that each entry ran on through the end of the
        // motion step, where the bits are cleared.
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
    }
}

// The first entry takes the T flag as its condition and resets CONTACT to all ones only when T is
// set and PAUSE is 0. The second takes the height's offset in R0 and a move in whole units in R3.
TEST(St042Frame, ContactAndHeightEntries) {
    struct row {
        const char *name;
        uint32_t t;
        int16_t pause;
        bool contact;
    };
    const row rows[] = {{"T and no hit-stop", 1, 0, true}, {"no T", 0, 0, false}, {"hit-stop", 1, 2, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r;
        // At speed 0 the limit is 30, so a counter of 32 ends the frame at the loop's next test,
        // and TICKS is counted once.
        r.f.put16(A + act::SUBSTEP, 32);
        r.f.put16(A + act::PAUSE, (uint16_t)w.pause);
        st042_loop_regs(r.f);
        r.f.c.t = w.t;
        st042_run_in_frame(r.f, 0x06099336);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.contact ? "FFFFFFFF" : "00000000");
        EXPECT_EQ(r.f.get16(A + act::TICKS), 1u);
    }
    frame_run r;
    r.f.put16(A + act::SUBSTEP, 32);
    r.f.put32(A + act::HEIGHT, 0x00100000);
    r.f.put8(A + act::REACTION, 9);
    st042_loop_regs(r.f);
    r.f.c.r[0] = act::HEIGHT;
    // -2 in whole units, which sit in the upper 16 bits of the height: 0x00100000 becomes
    // 0x000E0000.
    r.f.c.r[3] = 0xFFFFFFFEu;
    st042_run_in_frame(r.f, 0x06099380);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "000E0000");
    EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "straight to the loop's test, which ends the frame";
}

}  // namespace
