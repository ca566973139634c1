// The stage's frame hook: the stage states that start the scenes, each scene's cast steps, and the
// scripts' steps (countdowns, the music fades, spawns, roles, the ends of the scenes).
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"

namespace {

// Offsets into the record as the tests use them: byte +10 is the stage state, +11 the step within
// the scene, +12 + slot a role byte. Word +52 is the countdown, +56 the camera's target and +68
// the place it is compared with. From +80 there is one word for each slot, so +116 belongs to slot
// 9 and +152 to slot 18.
constexpr uint32_t REC = 0x060C3000u;  // the stage_event_record
// The scratch blocks must stay in rising order with EFFECT last, because the rig clears them with
// a single fill from SLOT7_A to EFFECT + 0x40.
constexpr uint32_t SLOT7_A = 0x060C4000u, SLOT9_A = 0x060C4200u, SPAWNED = 0x060C4400u;
constexpr uint32_t PANEL = 0x060C4800u, EFFECT = 0x060C4A00u;
// The order matters more than the values: the hook walks this table and passes the position plus
// one as the role. Slot 3 comes first and gets role 1, and slot 1 comes last and gets role 5.
constexpr uint32_t FIXED[5] = {3, 4, 5, 6, 1};  // the fixed characters' slots
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// Runs the hook on a zeroed record with its callees replaced by stubs. A test sets the scene and
// step, changes the members that the stubs return, calls frame() and reads back the record, the
// globals and the recorded calls. The stub handlers hold this rig's address, so a rig has to stay
// where it was built; helpers take it by reference.
struct rig {
    guest_fixture f{&st091_module};
    // Results the stubs hand back in R0, read at the moment of the call, so a test can change them
    // between two frames. The defaults let a script proceed: no scene running, slots empty,
    // nothing busy, no message queued, and a spawn and a panel that succeed.
    uint32_t suppress = 0, occupied = 0, busy = 0, queue = 0, flag = 0, spawned = SPAWNED, panel = PANEL;

    rig() {
        f.fill(REC, REC + 180, 0);
        // 128 bytes are 32 actor pointers of four bytes, slots 0 to 31. A zero pointer is an empty
        // slot, so only slots 7 and 9 start with an actor.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(SLOT7_A, EFFECT + 0x40, 0);
        f.put32(k0::STORY_ACTORS + 4 * 7, SLOT7_A);
        f.put32(k0::STORY_ACTORS + 4 * 9, SLOT9_A);
        for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, FIXED[n]);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(k0::CLOSING_MARK, 0);
        f.put8(k0::STORY_END, 0);
        // Nonzero filler in the spawn parameters, so that a later expected 0 proves the hook wrote
        // it.
        f.put8(game::SPAWN + 1, 0x55);
        f.put8(game::SPAWN + 6, 0x55);
        f.put16(game::SPAWN + 8, 0x5555);
        // State 3 is the one the third scene's start leaves behind. With it as the default, a test
        // can pick a scene through scene() without the start conditions of states 0 to 2 taking
        // part.
        f.put8(REC + 10, 3);
        // The scripted step leaves R0 to R7 as a callee may.
        f.stub(st091::F_06099D80, [](sh2_ctx &c) {
            // A value the hook wrongly keeps in a scratch register across the call shows up by its
            // number: R5 kept from one step to the next would arrive as DEAD0005 and not as the
            // record.
            for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD0000u + (uint32_t)n;
        });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppress; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flag; });
        // Each successful spawn returns the same address, so later actors overwrite what was set
        // on earlier ones. A test that needs the values of each actor has to sample them during
        // the frame.
        f.stub(game::F_060620F6, [this](sh2_ctx &c) { c.r[0] = spawned; });
        f.stub(game::F_06061B94, [this](sh2_ctx &c) { c.r[0] = panel; });
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_06064B84, k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a);
    }
    // Puts the hook in the middle of a script without going through the stage state that normally
    // starts it. The countdown at +52 stays as it was, zero in a new rig, so a step that counts
    // first needs it set separately.
    void scene(uint8_t s, uint8_t step) {
        f.put8(k0::STORY_EVENT, s);
        f.put8(REC + 11, step);
    }
    // The call list is emptied first, so counts after this refer to one frame only. R4 has to be
    // loaded each time, since the stubs leave other values in the registers.
    void frame() {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(st091::F_060994D4);
    }
    uint32_t field(uint32_t off) const { return f.get32(REC + off); }
    uint32_t role(uint32_t slot) const { return f.get8(REC + 12 + slot); }
    uint32_t step() const { return f.get8(REC + 11); }
    // The recorded registers are those at the moment of the call, before the stub changes them, so
    // R4 to R7 can be read as arguments.
    std::vector<call_rec> to(uint32_t a) const { return calls_to(f, a); }
    // The scripted steps of the frame as {slot, role}.
    std::vector<std::pair<uint32_t, uint32_t>> steps() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &r : to(st091::F_06099D80)) v.push_back({r.r[4], r.r[6]});
        return v;
    }
};

// The first frame enters the opening and runs its step 0 at once: four kind-22 actors raised above
// their floor and five of kind 15, each with its panel, the cast's walk.
TEST(St091HookEvent, FirstFrameStartsTheOpeningAndItsSpawns) {
    rig r;
    // State 0 replaces the rig's default 3, so the hook itself has to start the scene.
    r.f.put8(REC + 10, 0);
    // A nonzero value at +76 makes the clearing at the scene's start visible.
    r.f.put32(REC + 76, 0x99);
    r.frame();
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(gt_hex(r.field(56)), "05000000");
    EXPECT_EQ(r.field(76), 0u);
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) {
        ASSERT_EQ(r.to(a).size(), 1u);
        EXPECT_EQ(gt_hex(r.to(a)[0].r[4]), gt_hex(REC));
    }
    struct sp {
        uint32_t kind, slot, x, z;
    };
    // Listed in call order, which is not slot order: slots 14 to 17 come before 9 to 13. Positions
    // are 16.16 fixed point; 05800000 is 1408.0, which is 128.0 beyond the camera target 05000000
    // that this frame sets.
    const std::vector<sp> want = {
        {22, 14, 0x05800000, 0},          {22, 15, 0x04E00000, 0x00600000}, {22, 16, 0x06000000, 0x00C00000},
        {22, 17, 0x06800000, 0x00600000}, {15, 9, 0x03D00000, 0},           {15, 10, 0x04000000, 0x00600000},
        {15, 11, 0x03D00000, 0x00C00000}, {15, 12, 0x03800000, 0},          {15, 13, 0x03800000, 0x00C00000},
    };
    auto spawns = r.to(game::F_060620F6);
    ASSERT_EQ(spawns.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].slot);
        EXPECT_EQ(spawns[i].r[4], want[i].kind);
        EXPECT_EQ(spawns[i].r[5], want[i].slot);
        EXPECT_EQ(gt_hex(spawns[i].r[6]), gt_hex(want[i].x));
        EXPECT_EQ(gt_hex(spawns[i].r[7]), gt_hex(want[i].z));
    }
    EXPECT_EQ(r.to(game::F_06061B94).size(), 9u);
    // The last kind-22 actor's set-up is what the shared scratch actor keeps; the kind-15 ones set none.
    EXPECT_EQ(gt_hex(r.f.get32(SPAWNED + act::HEIGHT)), "FFB00000");
    // Read after the frame, so these are the last parameters left in the block and not a record of
    // what each spawn received.
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 25u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 8u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.role(s), 8u);
    EXPECT_EQ(r.step(), 1u);
    // Slot 0 goes first with role 0, then the fixed characters with roles 1 to 5, then slots 9 to
    // 13 with 255. Slots 14 to 17 were spawned in this frame too but get no scripted step.
    EXPECT_EQ(r.steps(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0},
                                                                     {3, 1},
                                                                     {4, 2},
                                                                     {5, 3},
                                                                     {6, 4},
                                                                     {1, 5},
                                                                     {9, 255},
                                                                     {10, 255},
                                                                     {11, 255},
                                                                     {12, 255},
                                                                     {13, 255}}));
}

// Each kind-22 actor gets its own height and motion mode 0 before its panel; a failed spawn is left
// alone and the rest go on.
TEST(St091HookEvent, OpeningSetUpPerActorAndFailedSpawns) {
    rig r;
    r.scene(1, 0);
    std::vector<uint32_t> heights, modes;
    // Sampling happens here because the panel lookup comes after an actor's set-up. Height and
    // mode are then put back to 0 and 7, so a value seen for the next actor cannot be left over
    // from the one before, although all share one address.
    r.f.stub(game::F_06061B94, [&](sh2_ctx &c) {
        heights.push_back(r.f.get32(c.r[4] + act::HEIGHT));
        modes.push_back(r.f.get8(c.r[4] + act::MOTION));
        r.f.put32(c.r[4] + act::HEIGHT, 0);
        r.f.put8(c.r[4] + act::MOTION, 7);
        // No panel is returned, and the spawns must still all take place.
        c.r[0] = 0;
    });
    r.f.put8(SPAWNED + act::MOTION, 7);
    r.frame();
    // The first four are -128.0, -64.0, -144.0 and -80.0 for slots 14 to 17. The five zeros are
    // the stub's own reset value, which shows that the hook writes no height for kind 15.
    EXPECT_EQ(heights,
              (std::vector<uint32_t>{0xFF800000u, 0xFFC00000u, 0xFF700000u, 0xFFB00000u, 0, 0, 0, 0, 0}));
    rig n;
    n.scene(1, 0);
    // With a null actor the hook still asks for all nine spawns, skips each set-up and panel
    // lookup, and moves to step 1, so a failed spawn does not hold the script.
    n.spawned = 0;
    n.frame();
    EXPECT_EQ(n.to(game::F_060620F6).size(), 9u);
    EXPECT_EQ(n.to(game::F_06061B94).size(), 0u);
    EXPECT_EQ(n.step(), 1u);
}

// Stage state 1 starts the second scene only with no scene running and slots 8 to 31 empty.
TEST(St091HookEvent, StateOneWaitsForTheSlotsToEmpty) {
    struct row {
        const char *name;
        uint32_t suppress, occupied;
        bool starts;
    };
    const row rows[] = {
        {"both clear", 0, 0, true},
        {"a scene runs", 1, 0, false},
        {"slots occupied (the kind-22 actors)", 0, 4, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(REC + 10, 1);
        // Step 9 is where the opening leaves the byte when it ends.
        r.f.put8(REC + 11, 9);
        r.suppress = w.suppress;
        r.occupied = w.occupied;
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        // The countdown still reads the full 112 when the starting frame ends, so the fade has not
        // ticked yet. The opening differs: its step 0 runs in the frame that starts it.
        EXPECT_EQ(r.field(52), w.starts ? 112u : 0u);
        EXPECT_EQ(r.to(game::F_060621BC).size(), w.starts ? 1u : 0u);
        if (!w.suppress) {
            // The range passed is inclusive, 8 to 31. It takes in slots 14 to 17, so the second
            // scene cannot start while one of the opening's kind-22 actors is left.
            ASSERT_EQ(r.to(game::F_0606352A).size(), 1u);
            EXPECT_EQ(r.to(game::F_0606352A)[0].r[4], 8u);
            EXPECT_EQ(r.to(game::F_0606352A)[0].r[5], 31u);
        }
    }
}

// Stage state 2: slot 7's points against a quarter of its maximum, signed, rounded toward zero.
TEST(St091HookEvent, StateTwoWatchesSlotSevensQuarter) {
    struct row {
        const char *name;
        int16_t points, max;
        uint32_t suppress;
        bool slot7, starts;
        int16_t after;
    };
    // The scene starts when points <= max / 4, and points below the quarter are lifted to it. 403
    // / 4 gives 100, so 101 still waits. -9 / 4 gives -2, where an arithmetic shift would give -3:
    // points of -5 are lifted to -2, and -1 is above the quarter and waits.
    const row rows[] = {
        {"at a quarter", 100, 400, 0, true, true, 100},
        {"above", 101, 400, 0, true, false, 101},
        {"below: raised to the quarter", 3, 400, 0, true, true, 100},
        {"maximum 403: 100", 101, 403, 0, true, false, 101},
        {"maximum -9: -2 toward zero", -2, -9, 0, true, true, -2},
        {"maximum -9: -5 raised to -2", -5, -9, 0, true, true, -2},
        {"maximum -9: -1 waits", -1, -9, 0, true, false, -1},
        {"a scene runs", 0, 400, 1, true, false, 0},
        {"slot 7 empty", 0, 400, 0, false, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(REC + 10, 2);
        r.f.put8(REC + 11, 9);
        // Points are stored as a halfword's bit pattern and read back through int16_t below, so
        // the negative rows compare as signed numbers.
        r.f.put16(SLOT7_A + act::POINTS, (uint16_t)w.points);
        r.f.put16(SLOT7_A + act::POINTS_MAX, (uint16_t)w.max);
        r.suppress = w.suppress;
        // An empty slot 7 must hold the state at 2, even though points of 0 would be under the
        // quarter.
        if (!w.slot7) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 3u : 2u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 3u : 0u);
        EXPECT_EQ(r.field(52), w.starts ? 112u : 0u);
        EXPECT_EQ((int16_t)r.f.get16(SLOT7_A + act::POINTS), w.after);
        EXPECT_EQ(r.to(game::F_060621BC).size(), w.starts ? 1u : 0u);
        EXPECT_EQ(r.to(game::F_0606261A).size(), w.starts ? 1u : 0u);
    }
}

// The cast stepped per scene, each in its order with its role numbers.
TEST(St091HookEvent, CastStepsPerScene) {
    using steps = std::vector<std::pair<uint32_t, uint32_t>>;
    // The part common to the three scenes, always first: slot 0, then the fixed table. A scene
    // then adds its own slots, each with 255 in place of a role number.
    const steps cast = {{0, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {1, 5}};
    auto with = [&](std::vector<uint32_t> slots) {
        steps v = cast;
        for (uint32_t s : slots) v.push_back({s, 255});
        return v;
    };
    struct row {
        const char *name;
        uint8_t scene;
        steps want;
    };
    const row rows[] = {
        {"scene 3", 3, with({7, 8, 9, 10, 11, 12, 13})},
        {"scene 2", 2, with({7})},
        {"scene 1", 1, with({9, 10, 11, 12, 13})},
        {"no scene", 0, {}},
        {"another value", 4, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Step 20 lies beyond the steps the other tests reach, the highest being 9, so the frame
        // shows the cast's steps without a script acting on them.
        r.scene(w.scene, 20);
        r.frame();
        EXPECT_EQ(r.steps(), w.want);
        // The record has to be passed again for each step, since the stub spoils R5 every time.
        for (const call_rec &c : r.to(st091::F_06099D80)) EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
    }
}

// A countdown step set to N acts on the N-th following frame (the opening's steps 2, 3, 4 and 7).
TEST(St091HookEvent, CountdownsActOnTheNthFrame) {
    rig r;
    // N frames: the step stays until the N-th.
    auto count = [&](int n) {
        // Runs N - 1 frames, checks that the step has not moved, then expects exactly one step
        // more on the next. It serves only for steps that go on by themselves when the count ends;
        // those waiting on the camera or an actor are driven by hand.
        const uint32_t from = r.step();
        for (int k = 1; k < n; ++k) r.frame();
        EXPECT_EQ(r.step(), from) << "one frame early";
        r.frame();
        EXPECT_EQ(r.step(), from + 1);
    };
    r.scene(1, 1);
    // Nonzero in the effect's halfword +12 holds step 1. Only when it reads 0 does the script go
    // on and load the count of 128 for step 2.
    r.f.put16(EFFECT + 12, 3);
    r.frame();
    EXPECT_EQ(r.step(), 1u) << "waits for the colour ramp";
    r.f.put16(EFFECT + 12, 0);
    r.frame();
    EXPECT_EQ(r.step(), 2u);
    // These are the words of slots 10 and 11: 80 + 4 * 10 = 120 and 80 + 4 * 11 = 124. Both slots
    // get role 9 in the same step.
    EXPECT_EQ(r.field(120), 64u);
    EXPECT_EQ(r.field(124), 144u);
    EXPECT_EQ(r.role(10), 9u);
    EXPECT_EQ(r.role(11), 9u);
    count(128);
    EXPECT_EQ(r.role(0), 3u);
    // Set just before the count ends, so the copies in the words of slots 0 to 2 must come from
    // the limit as it is on the acting frame.
    r.f.put32(LIMIT_L, 0x01230000);
    count(32);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.field(80 + 4 * s), 0x01230000u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.role(s), 2u);
    // Slots 9, 12 and 13 get their words here, at 80 + 36, 80 + 48 and 80 + 52, along with role 9.
    EXPECT_EQ(r.field(116), 16u);
    EXPECT_EQ(r.field(128), 48u);
    EXPECT_EQ(r.field(132), 32u);
    for (uint32_t s : {9u, 12u, 13u}) EXPECT_EQ(r.role(s), 9u);
    count(32);
    EXPECT_EQ(r.role(1), 10u);
    // Step 5: the camera to slot 9's actor + 64.0, the old target kept in slot word 18.
    r.f.put32(REC + 56, 0x05000000);
    // Slot 9 stands at 512.0, so the new target is 512.0 + 64.0 = 576.0, or 02400000. The old
    // target must be saved before it is overwritten, since step 7 puts it back.
    r.f.put32(SLOT9_A + act::X, 0x02000000);
    count(96);
    EXPECT_EQ(gt_hex(r.field(152)), "05000000");
    EXPECT_EQ(gt_hex(r.field(56)), "02400000");
    r.frame();
    EXPECT_EQ(r.step(), 6u) << "the camera not there yet";
    // Nothing in the rig moves the camera, so the test writes its arrival itself. Steps 6 and 8
    // both wait until +68 equals +56.
    r.f.put32(REC + 68, 0x02400000);
    r.frame();
    EXPECT_EQ(r.step(), 7u);
    EXPECT_EQ(r.role(10), 11u);
    count(64);
    EXPECT_EQ(gt_hex(r.field(56)), "05000000");
    r.f.put32(REC + 68, 0x05000000);
    r.frame();
    EXPECT_EQ(r.step(), 9u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.to(game::F_060625CC).size(), 1u);
}

// Step 5 with slot 9 empty waits until its actor exists.
TEST(St091HookEvent, OpeningWaitsForSlotNine) {
    rig r;
    r.scene(1, 5);
    // The count runs out on the first of the three frames. The later ones show that an expired
    // count keeps waiting for the actor, with the step and the target untouched.
    r.f.put32(REC + 52, 1);
    r.f.put32(REC + 56, 0x05000000);
    r.f.put32(k0::STORY_ACTORS + 4 * 9, 0);
    for (int n = 0; n < 3; ++n) r.frame();
    EXPECT_EQ(r.step(), 5u);
    EXPECT_EQ(gt_hex(r.field(56)), "05000000");
    r.f.put32(k0::STORY_ACTORS + 4 * 9, SLOT9_A);
    r.frame();
    EXPECT_EQ(r.step(), 6u);
}

// The music fade of the second and third scenes: levels +52 >> 4, the pause on the frame the count
// reaches 0, and the rest of step 0 on that same frame.
TEST(St091HookEvent, MusicFadeThenTheRestOfStepZero) {
    for (uint8_t scene : {2, 3}) {
        SCOPED_TRACE(scene);
        rig r;
        r.scene(scene, 0);
        r.f.put32(REC + 52, 112);
        // Busy holds step 0 once the fade is over, so the frames after it can be looked at without
        // the scene moving on.
        r.busy = 1;
        std::vector<uint32_t> levels;
        for (int n = 0; n < 112; ++n) {
            r.frame();
            for (const call_rec &c : r.to(k0::F_060086D4)) {
                EXPECT_EQ(c.r[4], c.r[5]);
                levels.push_back(c.r[4]);
            }
            // The pause and the busy test must both fall on frame 111, the last of the 112, and on
            // no earlier one.
            EXPECT_EQ(r.to(k0::F_060089BA).size(), n == 111 ? 1u : 0u);
            EXPECT_EQ(r.to(game::F_060624B0).size(), n == 111 ? 1u : 0u);
        }
        ASSERT_EQ(levels.size(), 112u);
        // The level comes from the count before it is lowered: 112 >> 4 = 7 on the first frame, 96
        // >> 4 = 6 on frame 16 and 1 >> 4 = 0 on the last.
        EXPECT_EQ(levels.front(), 7u);
        EXPECT_EQ(levels[16], 6u);
        EXPECT_EQ(levels.back(), 0u);
        // With the count at 0 the fade and the pause must not repeat, while the busy test goes on
        // once a frame.
        r.frame();
        EXPECT_EQ(r.to(k0::F_060086D4).size(), 0u);
        EXPECT_EQ(r.to(k0::F_060089BA).size(), 0u);
        EXPECT_EQ(r.to(game::F_060624B0).size(), 1u);
        EXPECT_EQ(r.step(), 0u);
    }
}

// The second scene: slot 7's actor and the camera, the walk in, the cast's roles, the end.
TEST(St091HookEvent, SecondSceneSteps) {
    rig r;
    r.scene(2, 0);
    r.f.put32(REC + 56, 0x01000000);
    r.f.put32(REC + 76, 0x77);
    r.f.put32(EDGE_L, 0x00AB0000);
    // The countdown is 0 in a new rig, so the fade is skipped and the rest of step 0 runs at once.
    r.frame();
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(gt_hex(r.field(56)), "02800000");
    EXPECT_EQ(r.field(76), 0u);
    auto sp = r.to(game::F_060620F6);
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].r[4], 10u);
    EXPECT_EQ(sp[0].r[5], 7u);
    EXPECT_EQ(gt_hex(sp[0].r[6]), "02C00000");
    EXPECT_EQ(sp[0].r[7], 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 45u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 14u);
    EXPECT_EQ(r.role(7), 4u);
    // The left limit is taken from the camera's left edge as it is now, while the right one is a
    // constant, 4688.0.
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_L)), "00AB0000");
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "12500000");
    ASSERT_EQ(r.to(k0::F_06008714).size(), 1u);
    EXPECT_EQ(r.to(k0::F_06008714)[0].r[4], 19u);
    EXPECT_EQ(r.to(k0::F_06008714)[0].r[5], 15u);
    r.frame();
    EXPECT_EQ(r.step(), 1u) << "the camera not there yet";
    r.f.put32(REC + 68, 0x02800000);
    r.frame();
    EXPECT_EQ(r.step(), 2u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.role(s), 5u);
    r.busy = 1;
    r.frame();
    EXPECT_EQ(r.step(), 2u);
    r.busy = 0;
    r.frame();
    EXPECT_EQ(r.step(), 3u);
    EXPECT_EQ(r.role(0), 5u) << "slot 0 keeps its role";
    EXPECT_EQ(r.role(1), 12u);
    EXPECT_EQ(r.role(2), 12u);
    r.queue = 1;
    r.frame();
    EXPECT_EQ(r.step(), 3u) << "a message queued";
    // Bit 16 is set and the low halfword is 0, so a test of the whole word would wrongly see a
    // message and stay at step 3.
    r.queue = 0x00010000;  // only the low halfword counts
    r.frame();
    EXPECT_EQ(r.step(), 4u);
    EXPECT_EQ(r.role(7), 3u);
    // Action 15 holds step 4 and 16 releases it, so the scene ends only when slot 7's actor has
    // reached that action.
    r.f.put8(SLOT7_A + act::ACTION, 15);
    r.frame();
    EXPECT_EQ(r.step(), 4u);
    r.f.put8(SLOT7_A + act::ACTION, 16);
    r.f.put8(SLOT7_A + act::LIMITS, 0x80);
    r.f.put16(PANEL + 128, 0xFFFF);
    r.frame();
    EXPECT_EQ(r.step(), 5u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(SLOT7_A + act::CAMERA_MARK), 1u);
    EXPECT_EQ(r.f.get8(SLOT7_A + act::LIMITS), 0u);
    // Only bit 1 of the panel's halfword is cleared, FFFF to FFFD; the other bits have to survive.
    EXPECT_EQ(r.f.get16(PANEL + 128), 0xFFFDu);
    ASSERT_EQ(r.to(game::F_06061B94).size(), 1u);
    EXPECT_EQ(gt_hex(r.to(game::F_06061B94)[0].r[4]), gt_hex(SLOT7_A));
}

// The second scene's end waits on an empty slot 7; a missing panel is left alone.
TEST(St091HookEvent, SecondSceneEndWithoutActorOrPanel) {
    rig r;
    r.scene(2, 4);
    r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
    r.frame();
    EXPECT_EQ(r.step(), 4u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 2u);
    r.f.put32(k0::STORY_ACTORS + 4 * 7, SLOT7_A);
    r.f.put8(SLOT7_A + act::ACTION, 16);
    // The lookup gives no panel, and the scene must still finish, as the flag to clear belongs to
    // the panel alone.
    r.panel = 0;
    r.frame();
    EXPECT_EQ(r.step(), 5u);
}

// The third scene: the track restarted each idle frame until slot 7 stands, the formation, messages,
// and the closing bytes.
TEST(St091HookEvent, ThirdSceneSteps) {
    rig r;
    r.scene(3, 0);
    r.f.put32(REC + 56, 0x01000000);
    r.f.put32(REC + 76, 0x77);
    // Marks the words of slots 8 to 10, so the zeros expected after the spawns show that the
    // script resets them.
    for (uint32_t s : {8u, 9u, 10u}) r.f.put32(REC + 80 + 4 * s, 0x44);
    r.busy = 1;
    r.frame();
    EXPECT_EQ(r.to(k0::F_06008714).size(), 0u);
    r.busy = 0;
    // Idle sound alone is not enough: with action 20 the track call is made but the step stays 0.
    // Each frame() empties the call list, so a count of 1 after the second frame means the call
    // was repeated.
    r.f.put8(SLOT7_A + act::ACTION, 20);
    r.frame();
    r.frame();
    EXPECT_EQ(r.step(), 0u);
    EXPECT_EQ(r.to(k0::F_06008714).size(), 1u) << "the track again each idle frame";
    r.f.put8(SLOT7_A + act::ACTION, 16);
    r.frame();
    EXPECT_EQ(r.step(), 1u);
    ASSERT_EQ(r.to(k0::F_06008714).size(), 1u);
    EXPECT_EQ(r.to(k0::F_06008714)[0].r[4], 23u);
    EXPECT_EQ(r.f.get32(LIMIT_L), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "70000000");
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    auto sp = r.to(game::F_060620F6);
    ASSERT_EQ(sp.size(), 6u);
    // Kind 28 takes slot 8 at 768.0, and five of kind 29 take slots 9 to 13 at 640.0, all five
    // with the same x and z.
    EXPECT_EQ(sp[0].r[4], 28u);
    EXPECT_EQ(sp[0].r[5], 8u);
    EXPECT_EQ(gt_hex(sp[0].r[6]), "03000000");
    for (uint32_t k = 1; k < 6; ++k) {
        EXPECT_EQ(sp[k].r[4], 29u);
        EXPECT_EQ(sp[k].r[5], 8u + k);
        EXPECT_EQ(gt_hex(sp[k].r[6]), "02800000");
        EXPECT_EQ(gt_hex(sp[k].r[7]), "00600000");
    }
    for (uint32_t s : {8u, 9u, 10u}) EXPECT_EQ(r.role(s), 7u);
    for (uint32_t s : {8u, 9u, 10u}) EXPECT_EQ(r.field(80 + 4 * s), 0u);
    for (uint32_t s : {0u, 1u, 2u, 7u}) EXPECT_EQ(r.role(s), 6u);
    EXPECT_EQ(r.field(76), 0u);
    ASSERT_EQ(r.to(game::F_06064B84).size(), 1u);
    EXPECT_EQ(r.to(game::F_06064B84)[0].r[4], 8u);

    // Step 1: messages 9 and 10 or 11 by the story flag.
    for (uint32_t flag : {0u, 1u}) {
        SCOPED_TRACE(flag);
        // Each flag value needs its own rig, because step 1 can be passed only once. The queue and
        // busy are raised in turn, so each is shown to hold the step without the other.
        rig s;
        s.scene(3, 1);
        s.flag = flag;
        s.queue = 1;
        s.frame();
        EXPECT_EQ(s.step(), 1u);
        s.queue = 0;
        s.busy = 1;
        s.frame();
        EXPECT_EQ(s.step(), 1u);
        s.busy = 0;
        s.frame();
        EXPECT_EQ(s.step(), 2u);
        auto m = s.to(game::F_06064B84);
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0].r[4], 9u);
        EXPECT_EQ(m[1].r[4], flag ? 11u : 10u);
        EXPECT_EQ(gt_hex(s.to(game::F_06062428).at(0).r[4]), "00040003");
        // The word of slot 8, 80 + 4 * 8. The 64 at +52 is the count that step 2 then has to run
        // down.
        EXPECT_EQ(s.field(112), 32u);
        EXPECT_EQ(s.role(8), 13u);
        EXPECT_EQ(s.field(52), 64u);
    }
}

// The third scene's last steps: the count, then the queue, the roles, and the closing bytes.
TEST(St091HookEvent, ThirdSceneClosing) {
    for (uint8_t difficulty : {0, 2}) {
        SCOPED_TRACE(difficulty);
        rig r;
        r.f.put8(k0::DIFFICULTY, difficulty);
        r.scene(3, 2);
        r.f.put32(REC + 52, 2);
        r.frame();
        r.frame();
        // Even the frame that brings the count from 2 to 0 in its second tick does not look at the
        // queue; the first look comes a frame later. The music fade differs, going on to the rest
        // of its step on the same frame.
        EXPECT_EQ(r.to(game::F_06064C34).size(), 0u) << "the count first";
        r.queue = 1;
        r.frame();
        EXPECT_EQ(r.step(), 2u);
        r.queue = 0;
        r.frame();
        EXPECT_EQ(r.step(), 3u);
        for (uint32_t s : {11u, 12u, 13u}) EXPECT_EQ(r.role(s), 6u);
        // Step 3 takes 96 frames. After 95 the end byte is still 0, and the next frame writes all
        // the closing bytes together.
        for (int n = 0; n < 95; ++n) r.frame();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
        r.frame();
        EXPECT_EQ(r.step(), 4u);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        // Difficulty 0 leaves the mark at 0 and difficulty 2 sets it to 1, not to the difficulty's
        // own value.
        EXPECT_EQ(r.f.get8(k0::CLOSING_MARK), difficulty ? 1u : 0u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 3u) << "the scene byte stays";
    }
}

// The entries inside the routine take their registers: the state test, the quarter test, the third
// scene's step ends, the second scene's slot-7 step, the opening's cast and spawns.
TEST(St091HookEvent, EntriesInsideTheRoutine) {
    // Loads R8 to R14 with what the body of the routine keeps there: the record, zero, the spawn
    // routine, the role 255, the spawn parameters, the depth 96.0 and one. An entry in the middle
    // relies on these and does not load them itself.
    auto inside = [](rig &r) {
        r.f.c.r[14] = REC;
        r.f.c.r[13] = 0;
        r.f.c.r[12] = game::F_060620F6;
        r.f.c.r[11] = 0xFF;
        r.f.c.r[10] = game::SPAWN;
        r.f.c.r[9] = 0x00600000;
        r.f.c.r[8] = 1;
    };
    // The routine's frame pushed as its start does, then the entry: it returns through the frame.
    auto enter = [&](rig &r, uint32_t addr) {
        r.f.calls.clear();
        const uint32_t top = r.f.c.r[15], pr = r.f.c.pr;
        // R14 goes first and PR last, eight words in all, so the routine's ending can pop them.
        // Without this frame it would take its return address from whatever lay on the stack. R14
        // already holds REC when pushed, hence the value expected after the return.
        for (uint32_t s : {14, 13, 12, 11, 10, 9, 8}) {
            r.f.c.r[15] -= 4;
            r.f.put32(r.f.c.r[15], r.f.c.r[s]);
        }
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], pr);
        EXPECT_EQ(gt_hex(r.f.run_raw(addr)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(REC));
    };
    {
        SCOPED_TRACE("060994FE");
        rig r;
        r.f.put8(REC + 10, 2);
        r.f.put16(SLOT7_A + act::POINTS, 1);
        r.f.put16(SLOT7_A + act::POINTS_MAX, 8);
        inside(r);
        // R0 carries the stage state, already read. A maximum of 8 gives a quarter of 2, so 1
        // point is lifted to 2 and the third scene starts.
        r.f.c.r[0] = 2;
        enter(r, 0x060994FE);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 3u);
        EXPECT_EQ(r.f.get16(SLOT7_A + act::POINTS), 2u);
    }
    {
        SCOPED_TRACE("06099594: the offset from R0");
        rig r;
        r.f.put16(SLOT7_A + act::POINTS, 5);
        r.f.put16(SLOT7_A + 100, 40);
        inside(r);
        r.f.c.r[4] = SLOT7_A;
        // The maximum is read at R4 + R0, here 40 at offset 100, so the quarter is 10. The actor's
        // usual maximum field is left at 0 and must not be used.
        r.f.c.r[0] = 100;
        enter(r, 0x06099594);
        EXPECT_EQ(r.f.get16(SLOT7_A + act::POINTS), 10u);
        EXPECT_EQ(r.f.get8(REC + 10), 3u);
    }
    {
        SCOPED_TRACE("06099770");
        rig r;
        r.scene(3, 0);
        inside(r);
        r.f.c.r[4] = REC + 12;
        r.f.c.r[3] = game::F_06064B84;
        enter(r, 0x06099770);
        for (uint32_t s : {0u, 1u, 2u, 7u}) EXPECT_EQ(r.role(s), 6u);
        EXPECT_EQ(r.to(game::F_06064B84).at(0).r[4], 8u);
        EXPECT_EQ(r.step(), 1u);
    }
    {
        SCOPED_TRACE("060997F2: the role and count from R0 and R3");
        rig r;
        r.scene(3, 2);
        inside(r);
        r.f.c.r[4] = REC + 12;
        // Role 5 and count 40 stand in for the usual 6 and 96, which shows that the code after
        // this entry uses the registers and not constants of its own.
        r.f.c.r[0] = 5;
        r.f.c.r[3] = 40;
        enter(r, 0x060997F2);
        for (uint32_t s : {11u, 12u, 13u}) EXPECT_EQ(r.role(s), 5u);
        EXPECT_EQ(r.field(52), 40u);
        EXPECT_EQ(r.step(), 3u);
    }
    {
        SCOPED_TRACE("06099866");
        rig r;
        r.scene(2, 5);
        inside(r);
        // The cast's six steps lie before this entry, so only slot 7 is stepped, with the record
        // and role taken from R5 and R6.
        r.f.c.r[5] = REC;
        r.f.c.r[6] = 0xFF;
        enter(r, 0x06099866);
        EXPECT_EQ(r.steps(), (std::vector<std::pair<uint32_t, uint32_t>>{{7, 255}}));
    }
    {
        SCOPED_TRACE("0609996C");
        rig r;
        r.scene(2, 1);
        inside(r);
        // +56 and +68 are both 0, so the camera counts as arrived and step 1 passes at once.
        enter(r, 0x0609996C);
        EXPECT_EQ(r.step(), 2u);
        EXPECT_EQ(r.steps().size(), 0u);
    }
    {
        SCOPED_TRACE("06099A48");
        rig r;
        r.scene(1, 9);
        inside(r);
        // The fixed-slot loop is joined at its second entry with role 2, so slots 0 and 3 are
        // missing from the list and the rest of the cast follows as usual.
        r.f.c.r[3] = game::FIXED_SLOTS + 4;
        r.f.c.r[5] = REC;
        r.f.c.r[6] = 2;
        enter(r, 0x06099A48);
        EXPECT_EQ(r.steps(),
                  (std::vector<std::pair<uint32_t, uint32_t>>{
                      {4, 2}, {5, 3}, {6, 4}, {1, 5}, {9, 255}, {10, 255}, {11, 255}, {12, 255}, {13, 255}}));
    }
    {
        SCOPED_TRACE("06099B48");
        rig r;
        r.scene(1, 0);
        inside(r);
        // Joins the opening just after slot 15's spawn, with the actor in R4, the motion offset in
        // R0 and the height in R3. Two kind-22 and five kind-15 spawns are left, which makes
        // seven.
        r.f.c.r[4] = SLOT9_A;
        r.f.c.r[0] = act::MOTION;
        r.f.c.r[3] = 0xFFC00000u;
        r.f.put8(SLOT9_A + act::MOTION, 3);
        enter(r, 0x06099B48);
        EXPECT_EQ(r.f.get8(SLOT9_A + act::MOTION), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(SLOT9_A + act::HEIGHT)), "FFC00000");
        EXPECT_EQ(gt_hex(r.to(game::F_06061B94).at(0).r[4]), gt_hex(SLOT9_A));
        EXPECT_EQ(r.to(game::F_060620F6).size(), 7u) << "slots 16, 17 and 9 to 13 follow";
        EXPECT_EQ(r.to(game::F_060620F6).at(0).r[5], 16u);
        EXPECT_EQ(r.step(), 1u);
    }
    {
        SCOPED_TRACE("06099BCA");
        rig r;
        r.scene(1, 0);
        r.f.put32(REC + 56, 0x01000000);
        inside(r);
        // R3 is an offset from the camera target: 01000000 + 00100000 = 01100000. Slot and depth
        // come from R5 and R7, so slot 20 takes the place of slot 11, and slots 12 and 13 follow.
        r.f.c.r[3] = 0x00100000u;
        r.f.c.r[5] = 20;
        r.f.c.r[7] = 0x00300000u;
        enter(r, 0x06099BCA);
        auto sp = r.to(game::F_060620F6);
        ASSERT_EQ(sp.size(), 3u);
        EXPECT_EQ(sp[0].r[4], 15u);
        EXPECT_EQ(sp[0].r[5], 20u);
        EXPECT_EQ(gt_hex(sp[0].r[6]), "01100000");
        EXPECT_EQ(gt_hex(sp[0].r[7]), "00300000");
        EXPECT_EQ(sp[1].r[5], 12u);
        EXPECT_EQ(sp[2].r[5], 13u);
        for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.role(s), 8u);
    }
}

}  // namespace
