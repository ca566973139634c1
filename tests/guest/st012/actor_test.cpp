// The second area's actor routine: the task states, the set-up, the per-frame upkeep (gauge, shake,
// pad), the kind tables, the step loop and the drawing bounds.
#include <gtest/gtest.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "st012_rig.h"
#include "stage/actor_cases.h"

namespace {

// Drives the actor routine one frame at a time on a record built in guest memory, then checks the
// record and the logged calls. The rig stubs the routines around it and leaves the record in its
// running state, so a test changes just the fields it is about. Control passes through the upkeep,
// the kind's pre-step, a step loop paced by the accumulator at A + 184, the boxes and then the
// placement. Two tests write the kind tables themselves, one enters the routine midway with a
// hand-made frame, and the closing macro adds the shared cases.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t SLOT = 5;
constexpr uint32_t EMPTY = 0x0609C7DCu;

// Building a new rig per row resets the record, since the constructor clears its 440 bytes and
// writes the fields a running actor needs. The placement stub captures this, so a rig must not be
// copied or moved: the copy's stub would still write through the old object.
struct actor_rig {
    guest_fixture f{&st012_module};
    actor_rig(uint8_t kind = 84, uint16_t state = 1) {
        st012_runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606F474, game::F_0606F0E8, k0::F_060082B4, game::F_06077FFC,
              game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D6DE, game::F_0606CF74,
              game::F_0606943C, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        // On screen unless a test moves it.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            // R4 is the sprite record at A + 16, so the position lands at A + 28 and A + 30.
            f.put16(c.r[4] + 12, 100);
            f.put16(c.r[4] + 14, 100);
        });
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, state);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, SLOT);
        f.put8(A + act::PAD, 0xFF);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        f.put16(A + act::STUN_MAX, 100);
        f.put16(A + act::STUN, 100);
        // 1 is a multiple of neither 16 nor 24, the intervals the gauge test's counters show for
        // the gain and for the effect below zero.
        f.put16(A + 236, 1);  // no gauge step
        f.put32(A + act::PARAMS, 0x060C2000);
        // This status byte makes the set-up pick F_0606F474 for the stats; the set-up rows with
        // 0x01 and 0x00 get F_0606F0E8 instead.
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
    }
    // R4 is loaded again before each run because the routine and its callees may change it. The
    // call log covers one run, so tests of several frames can count calls per frame.
    uint32_t run() {
        f.c.r[4] = A;
        return f.run(st012::F_060981EC);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

// State 2 just advances to 3. The frame that finds 3 clears the actor's word in three tables,
// hands the sprite record to the drawer and ends by jumping to the free routine.
TEST(St012Actor, StatesLeaveThenRemoveTheActor) {
    actor_rig r(84, 2);
    // 128 bytes hold 32 words. Slot 5 is the word at offset 20, which must become 0, while the
    // word at offset 24 must keep the 0xEE pattern.
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        r.f.fill(t, t + 128, 0xEE);
    r.f.put16(A + 24, 0x1234);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::STATE), 3u) << "state 2 lasts one frame";
    EXPECT_TRUE(r.f.calls.empty());
    r.run();
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(r.f.get32(t + 4 * SLOT), 0u) << gt_hex(t);
        EXPECT_EQ(r.f.get32(t + 4 * SLOT + 4), 0xEEEEEEEEu) << "only the actor's slot";
    }
    EXPECT_EQ(r.f.get16(A + 24), 0u);
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16)) << "the sprite record handed to the drawer";
    const call_rec &free = r.f.calls[1];
    EXPECT_EQ(gt_hex(free.addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(free.pr), gt_hex(SH2_SENTINEL_PR)) << "the free returns to the task runner";
    // Nothing of the actor routine runs after the free, so the task runner's registers must be
    // back at their entry values by the time the free is reached.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(free.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    // Another state returns at once.
    r.f.put16(A + act::STATE, 7);
    r.run();
    EXPECT_TRUE(r.f.calls.empty());
}

// One frame in state 0 does the whole set-up: F_06005C04, then the case the kind's displacement
// selects, then the stats routine chosen by the slot's status byte. It leaves state 1, ready for
// the next frame.
TEST(St012Actor, SetUpByKindAndSlot) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t d;         // the kind's set-up displacement
        uint32_t routine;  // the set-up case's routine (0: none)
        uint8_t party;     // the slot's status byte
        uint32_t stats;    // the stats routine
    };
    const row rows[] = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x80, game::F_0606F474},
        {"the shared set-up", 4, 226, st012::F_0609B614, 0x01, game::F_0606F0E8},
        {"the fighter kind", 5, 648, st012::F_06099FD0, 0x80, game::F_0606F474},
        {"no set-up", 6, 878, 0, 0x80, game::F_0606F474},
        {"the empty routine", 84, 872, EMPTY, 0x00, game::F_0606F0E8},
        {"beyond the table", 85, 186, 0, 0x80, game::F_0606F474},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind, 0);
        // The empty routine gets no stub. Its miss is tolerated but still logged, so it counts in
        // the expected call order below.
        r.f.allow_miss(EMPTY);
        // The shared set-up is left unstubbed so that its real body runs; the proof is the PARAMS
        // pointer it stores, checked at the end of the row.
        if (w.routine && w.routine != EMPTY && w.routine != st012::F_0609B614) r.f.stub(w.routine);
        // The entry is a halfword at twice the kind. Kind 85 gets the same 186 that sends kind 3
        // to F_0607EEA4, yet its row expects no routine: the bound on the kind, not the table's
        // content, must stop it. Kind 84 is the last one looked up.
        r.f.put16(st012::SETUP_CASES + 2 * w.kind, (uint16_t)w.d);
        r.f.put8(k0::STORY_PARTY + SLOT, w.party);
        r.f.put8(A + 258, SLOT);
        // The directory takes 16 bytes per kind, so kind 5 starts at +80. The first three words
        // end up in the record at +56, ANIM and BOXES.
        const uint32_t dir = game::RES_DIR + 16 * w.kind;
        r.f.put32(dir + 0, 0x00210000);
        r.f.put32(dir + 4, 0x00220000);
        r.f.put32(dir + 8, 0x00230000);
        // The low half, 0xABCD, is what RESPONSE receives. The shared set-up replaces PARAMS,
        // which is why its row checks that pointer instead of this value.
        r.f.put32(0x060C2000 + 60, 0x1234ABCD);
        // A leftover accumulator has to be cleared: at the threshold 30 a value of 77 would hold
        // the new actor still for two frames (77, 47, then 17).
        r.f.put16(A + 184, 77);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x100u);
        EXPECT_EQ(r.f.get16(A + 184), 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 56)), "00210000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        std::vector<uint32_t> order;
        for (const call_rec &c : r.f.calls) order.push_back(c.addr);
        std::vector<uint32_t> want = {k0::F_06005C04};
        if (w.routine && w.routine != st012::F_0609B614)
            want.push_back(w.routine);  // a table entry: not logged
        want.push_back(w.stats);
        // The lengths are asserted first because the loop indexes order by the size of want and
        // would read past its end if a call were absent.
        ASSERT_EQ(order.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(gt_hex(order[i]), gt_hex(want[i])) << i;
        if (w.routine == st012::F_0609B614) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "0609358C") << "the shared body ran";
        } else {
            EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xABCDu) << "from the parameter block as it stands";
        }
    }
    // Held actors are not set up.
    actor_rig h(3, 0);
    h.f.put8(k0::STORY_PAUSE, 1);
    h.run();
    EXPECT_EQ(h.f.get16(A + act::STATE), 0u);
    EXPECT_TRUE(h.f.calls.empty());
}

TEST(St012Actor, GaugeRegeneratesAndItsEffectTiers) {
    struct row {
        const char *name;
        int16_t gauge, max;
        uint16_t counter;
        int16_t after;
        uint8_t look;  // effect record +52 (0: no effect)
        uint16_t word;
    };
    // The counters show two separate intervals. The gain lands on 16 and 32 but not on 17, and is
    // clamped to the maximum. Below zero there is no gain; an effect appears on 0, 24 and 48 but
    // not on 16. The gauges sit at tier edges, so -15 and -16, or -47 and -48, must give different
    // looks.
    const row rows[] = {
        {"98 of 100 gains two", 98, 100, 32, 100, 0, 0},
        {"99 of 100 is clamped", 99, 100, 32, 100, 0, 0},
        {"a maximum of 63 gains one", 10, 63, 16, 11, 0, 0},
        {"off the step", 10, 63, 17, 10, 0, 0},
        {"-15: the first tier", -15, 100, 48, -15, 0x44, 0x1840},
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
        r.f.put16(A + 236, w.counter);
        // 100 is not below the threshold 30, so the step loop runs no step and leaves 70. The
        // gauge and the spawn request then show the upkeep alone.
        r.f.put16(A + 184, 100);  // no step this frame
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.f.put8(A + act::FACING, 1);
        // The pattern tells written fields from untouched ones: +44 must still read 0xEE after the
        // spawn, so a request can carry bytes from its previous use.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        auto spawned = calls_to(r.f, game::F_06077FFC);
        auto sound = calls_to(r.f, k0::F_060082B4);
        if (!w.look) {
            EXPECT_TRUE(spawned.empty());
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
        EXPECT_EQ(r.f.get16(q + 46), 0x0123u);
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get8(q + 44), 0xEEu) << "other fields as the last user left them";
    }
}

// The offset swings between the two halves of the amplitude, with the larger half on the positive
// side: 6 gives 3 and -3, while 5 gives 3 and -2.
TEST(St012Actor, ShakeAlternatesThenStops) {
    struct row {
        const char *name;
        uint8_t amplitude;
        std::vector<int8_t> offsets;
    };
    const row rows[] = {{"amplitude 6", 6, {3, -3, 3, -3}}, {"amplitude 5", 5, {3, -2, 3, -2}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // The pause falls by one per frame, so 4 gives the four offsets of a row and reaches 0.
        // The amplitude outlasts it by one frame and is cleared by the fifth run.
        r.f.put16(A + act::PAUSE, 4);
        r.f.put8(A + act::KNOCK_TIME, w.amplitude);
        r.f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {  // the placement consumes the offset
            r.f.put8(A + act::NUDGE_X, 0x55);
            r.f.put16(c.r[4] + 12, 100);
            r.f.put16(c.r[4] + 14, 100);
        });
        for (int8_t want : w.offsets) {
            r.f.put8(A + act::NUDGE_X, 0);
            // The offset is read inside the boxes call because the placement stub overwrites it
            // with 0x55 before the run returns. This also fixes the order: boxes placed after the
            // placement would see 0x55. The stub is replaced for each frame with its own copy of
            // want.
            r.f.stub(game::F_0606D782,
                     [&, want](sh2_ctx &) { EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), want); });
            r.run();
        }
        EXPECT_EQ(r.f.get16(A + act::PAUSE), 0u);
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), w.amplitude);
        r.f.stub(game::F_0606D782, [&](sh2_ctx &) { EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 0u); });
        r.f.put8(A + act::NUDGE_X, 0);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u) << "the frame after clears the amplitude";
    }
}

// The loop runs a step while the accumulator is below the threshold, adds 32 for each step, and
// takes the threshold off once at the end of the frame. A larger threshold therefore means more
// steps per frame.
TEST(St012Actor, StepsPerFrameByTheAccumulator) {
    // Speed byte 0: the threshold 30, fifteen steps in sixteen frames.
    actor_rig r;
    // Each of the first 15 frames nets 32 - 30 = 2. Frame 15 starts at 28, steps to 60 and leaves
    // 30. Frame 16 starts at 30, which is not below the threshold, so it runs no step and 30 - 30
    // returns the accumulator to 0.
    for (int frame = 1; frame <= 16; ++frame) {
        r.run();
        if (frame == 1) {  // the step loop's registers as the kind's routines see them
            // The kind's routines may rely on these values, so they form part of the loop's
            // contract. The test that enters inside the cases loads the same set into R8 to R14 by
            // hand.
            const call_rec k = calls_to(r.f, game::F_0606943C).at(0);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[8]), gt_hex(k0::STORY_EVENT));
            EXPECT_EQ(k.r[9], 32u);
            EXPECT_EQ(k.r[10], 1u);
            EXPECT_EQ(k.r[11], 1u);
            EXPECT_EQ(gt_hex(k.r[12]), "FFFFFFFF");
            EXPECT_EQ(k.r[13], 0u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CF74).at(0).r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606D044).at(0).r[4]), gt_hex(A));
        }
        SCOPED_TRACE(frame);
        if (frame < 16) {
            EXPECT_EQ(r.count(game::F_0606D66E), 1u);
            EXPECT_EQ(r.f.get16(A + 184), 2u * frame);
        } else {
            EXPECT_EQ(r.count(game::F_0606D66E), 0u);
            EXPECT_EQ(r.f.get16(A + 184), 0u);
        }
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "boxes every frame";
    }
    // A scene: the threshold 32 whatever the speed byte.
    actor_rig s;
    s.f.put8(k0::STORY_EVENT, 1);
    s.f.put8(A + 270, 200);
    // 40 is not below 32, so the first frame runs no step and leaves 8. From 8 the next frame
    // steps once to 40 and comes back to 8, a steady one step per frame.
    s.f.put16(A + 184, 40);
    s.run();
    EXPECT_EQ(s.count(game::F_0606D66E), 0u);
    EXPECT_EQ(s.f.get16(A + 184), 8u);
    s.run();
    EXPECT_EQ(s.count(game::F_0606D66E), 1u);
    EXPECT_EQ(s.f.get16(A + 184), 8u);
    // The speed byte 68: the threshold 64, two steps a frame; a negative accumulator runs several.
    actor_rig t;
    t.f.put8(A + 270, 68);
    t.run();
    EXPECT_EQ(t.count(game::F_0606D66E), 2u);
    // The accumulator is signed: -100 climbs through -68, -36, -4, 28 and 60 to 92, six steps, and
    // 92 - 64 leaves 28. Read as unsigned it would be far above the threshold and run none.
    t.f.put16(A + 184, (uint16_t)-100);
    t.run();
    EXPECT_EQ(t.count(game::F_0606D66E), 6u);
    EXPECT_EQ((int16_t)t.f.get16(A + 184), -100 + 6 * 32 - 64);
    // The rig starts the counter at 1; the first frame adds two and the second six, giving 9.
    EXPECT_EQ(t.f.get16(A + 236), 1u + 2 + 6) << "the step counter counts steps";
}

// One frame with one step, or with none while the pause holds it. The stubs write what the
// animation would load, so the row's movement, contact mark and cleared fields come from the actor
// routine itself.
TEST(St012Actor, AStepAnimatesMovesAndMarks) {
    struct row {
        const char *name;
        uint16_t shake;
        uint8_t facing;
        uint16_t timer;  // frame timer after the tick
        int32_t dx;      // X moved
        bool marked;
    };
    // A move needs both a frame timer of 0 and no shake. The signed byte 3 at A + 96 becomes 3 <<
    // 16 on X, negated when mirrored. The byte 0xFE at A + 97 is -2, so the height goes from
    // 0x00100000 to 0x000E0000 whichever way the actor faces.
    const row rows[] = {
        {"first tick", 0, 0, 0, 3 << 16, true},
        {"mirrored", 0, 1, 0, -3 << 16, true},
        {"inside a frame", 0, 0, 2, 0, false},
        {"shaking", 5, 0, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::PAUSE, w.shake);
        r.f.put8(A + act::KNOCK_TIME, 2);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put8(A + 90, 1);
        r.f.put8(A + 275, 9);
        // The frame's bits are merged with those already set: 0x21 | 0x04 = 0x25 is what the
        // kind's step sees. This holds inside a frame too, not just on its first tick.
        r.f.put8(A + 98, 0x21);
        r.f.put8(A + act::CHECKS, 0x04);
        // The frame load writes the frame's displacements and timer.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            r.f.put8(A + 96, 3);
            r.f.put8(A + 97, 0xFE);
            r.f.put16(A + act::FRAME_X, 10);
            r.f.put16(A + act::FRAME_TIMER, w.timer);
        });
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { EXPECT_EQ(r.f.get8(A + act::CHECKS), 0x25u); });
        r.run();
        EXPECT_EQ(r.count(game::F_0606943C), w.shake ? 0u : 1u) << "the kind's step only without shake";
        EXPECT_EQ(r.count(game::F_0606D66E), w.shake ? 0u : 1u) << "the animation stands while shaking";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + w.dx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.dx ? 0x000E0000u : 0x00100000u));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), w.facing ? -10 : 10);
        EXPECT_EQ(r.f.get8(A + 275), 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.shake ? 0x04u : 0u) << "cleared by the step join only";
        const call_rec boxes = calls_to(r.f, game::F_0606D782).at(0),
                       place = calls_to(r.f, game::F_0606D2BC).at(0);
        EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
        EXPECT_EQ(gt_hex(boxes.r[7]), gt_hex(A + 100));
        EXPECT_EQ(gt_hex(place.r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(place.r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(place.r[6]), gt_hex(A + 76));
        for (uint32_t fn : {game::F_0606D66E, game::F_0606D6DE})
            for (const call_rec &k : calls_to(r.f, fn))
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A + 76)) << gt_hex(fn);
    }
}

// The pre-step case runs before the step loop and the step case inside it, so a row lists the
// pre-step routines first. For kind 2, displacement 172 gives the first two calls and 184 the last
// two.
TEST(St012Actor, KindTables) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre, step;
        std::vector<uint32_t> routines;  // in call order, per frame with one step
    };
    // clang-format off
    const row rows[] = {
        {"kind 84: no pre-step, the common motion", 84, 0, 0, {game::F_0606943C}},
        {"kind 85", 85, 0, 0, {game::F_0606943C}},
        {"a GAME kind", 2, 172, 184, {game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A}},
        {"the stage character", 3, 236, 248, {st012::F_0609BEE6, st012::F_0609B9AA, st012::F_0609BDBC, st012::F_0609BE88}},
        {"the fighter kind", 4, 866, 896, {st012::F_0609AE78, st012::F_0609A7D0, st012::F_0609ADAC, st012::F_0609AE1A}},
        {"pre-step 1026 runs none", 5, 1026, 1316, {game::F_0606943C}},
        {"empty twice and twice", 6, 188, 200, {EMPTY, EMPTY, EMPTY, EMPTY}},
        {"empty once and once", 7, 268, 1040, {EMPTY, EMPTY}},
        {"step case with an entry", 8, 1026, 864, {EMPTY, EMPTY}},
        {"step case 928", 9, 1026, 928, {game::F_0608552C, game::F_06085592}},
        {"step case 232", 10, 220, 232, {game::F_06083898, game::F_06082E24, game::F_06083760, game::F_060837CA}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind);
        r.f.allow_miss(EMPTY);
        // Spoiling R4 in each stub makes the next call fail its check unless the actor routine
        // loads the register again, so no call can lean on what the one before it left.
        for (uint32_t a : w.routines)  // each call sets R4 itself
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Kinds 84 and 85 get no entries because they must reach the common motion without one.
        // For lower kinds the entry is a halfword at twice the kind, so kind 10 writes at +20.
        if (w.kind < 84) {
            r.f.put16(st012::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(st012::STEP_CASES + 2 * w.kind, (uint16_t)w.step);
        }
        r.run();
        std::vector<uint32_t> seen;
        // The log also holds the upkeep and frame calls, so it is filtered while its order is
        // kept. The break matters for rows that list the empty routine several times: without it
        // one call would be recorded once per listing.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : w.routines)
                if (c.addr == a) {
                    seen.push_back(c.addr);
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
                    break;
                }
        ASSERT_EQ(seen.size(), w.routines.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(gt_hex(seen[i]), gt_hex(w.routines[i])) << i;
        EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "the step loop still runs";
    }
}

// Entries inside the kind tables' cases: each runs the rest of its case, then the step join and
// the rest of the frame (entered with the routine's frame and registers).
TEST(St012Actor, EntriesInsideCases) {
    // r0, r2 and r3 are the registers that are live at the entry point, where the skipped
    // instructions would have left a displacement or a routine's address. The row with r0 = 184
    // enters at the computed branch and must reach the same two routines as step displacement 184
    // in the kind tables.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3;
        std::vector<uint32_t> routines;
    };
    // clang-format off
    const row rows[] = {
        {"a case's motion call", 0x06098F14, 0, 0, 0, {game::F_060837CA}},
        {"the case after", 0x06098F5E, 0, 0, 0, {EMPTY, EMPTY}},
        {"the second call through R2", 0x06098FA8, 0, game::F_06090812, 0, {game::F_06090812}},
        {"a case's end", 0x06099074, 0, 0, 0, {}},
        {"R2 loaded, then the empty routine", 0x060990AA, 0, game::F_0608A0FE, 0, {game::F_0608A0FE, EMPTY}},
        {"the second call, empty", 0x060990EC, 0, 0, 0, {EMPTY}},
        {"the case after, empty twice", 0x06099126, 0, 0, 0, {EMPTY, EMPTY}},
        {"the routine in R3", 0x06099190, 0, 0, game::F_0608CF8C, {game::F_0608CF8C}},
        {"a case's end, again", 0x06099194, 0, 0, 0, {}},
        {"R2 loaded, then the motion", 0x060991CA, 0, game::F_0608552C, 0, {game::F_0608552C, game::F_06085592}},
        {"the second call, empty, again", 0x060991FC, 0, 0, 0, {EMPTY}},
        {"the case after, empty once", 0x06099236, 0, 0, 0, {EMPTY}},
        {"the computed case", 0x06098E24, 184, 0, 0, {game::F_06080720, game::F_0608077A}},
        {"a pre-step case's second call", 0x0609895A, 0, 0, 0, {game::F_060801E8, game::F_0606943C}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        for (uint32_t a : w.routines)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // A nonzero value is needed here: the step join is what clears it, so reading 0 afterwards
        // shows that the entry went on through the join.
        r.f.put8(A + act::CHECKS, 0x33);
        // One step takes 0 to 32, past the threshold 30, so the frame ends after the step that was
        // entered.
        r.f.put16(A + 184, 0);
        // These nine words stand for the frame the skipped start of the routine would have saved.
        // Word 0 must come back in R14 and word 7 as the return address, and the exit must add 9 *
        // 4 = 36 to R15.
        for (int k = 0; k < 9; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        // The routine keeps these values for the whole frame and sets them before the entries used
        // here, so an entry inside a case has to be given them.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 1;
        r.f.c.r[10] = 1, r.f.c.r[9] = 32, r.f.c.r[8] = k0::STORY_EVENT;
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
        std::vector<uint32_t> seen;
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : w.routines)
                if (c.addr == a) {
                    seen.push_back(c.addr);
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
                    break;
                }
        EXPECT_EQ(seen, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the step join";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the frame's end";
    }
}

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST012 = {
    .m = &st012_module,
    .runtime = st012_runtime,
    .entry = st012::F_060981EC,
    .empty = EMPTY,
    .setup_cases = st012::SETUP_CASES,
    .pre_cases = st012::PRE_CASES,
    .step_cases = st012::STEP_CASES,
    .setup_base = 0x060982DC,
    .pre_base = 0x060988A8,
    .step_base = 0x06098E28,
    .scale_case = 226,
    .scale_routine = st012::F_0609B614,
    .ret_object = 0x06098276,
    .ret_release_draw = 0x060994A8,
    .ret_mod16 = 0x060986F4,
    .ret_mod24 = 0x06098730,
    .ret_sound = 0x0609873C,
    .ret_spawn = 0x060987E0,
    .ret_pad = 0x06098850,
    .ret_divide_x = 0x060986B0,
    .ret_divide_y = 0x060986CC,
    .ret_timers = 0x06098DF2,
    .ret_checks = 0x06098DFC,
    .ret_load = 0x0609935E,
    .ret_boxes = 0x060993EA,
    .ret_place = 0x06099420,
};

// The shared cases join the suite used above, so their names must differ from the tests in this
// file. The addresses have to agree with the rows here: scale_case 226 and scale_routine are the
// pair of the shared set-up row.
STAGE_ACTOR_SHARED_TESTS(St012Actor, ST012)

}  // namespace
