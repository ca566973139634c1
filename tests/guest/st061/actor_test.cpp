// The stage's actor routine: the task states, the set-up by kind, the running frame's upkeep (gauge,
// hit shake, pad), the kind tables, the sub-step loop and its frame step, the visibility test, the
// release, and the entries inside the motion cases.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"
#include "stage/actor_cases.h"

namespace {

// Runs the guest routine at F_060981AC on an actor record built by hand in guest memory, with most
// of the functions it calls replaced by stubs. Each test builds an actor_rig, which leaves the
// record in a quiet running state, changes the few fields or table entries it is about, and runs
// one or more frames. The results are read from the record and from the fixture's call log, where
// the return address in PR shows which call site made a call. Record contents carry over from one
// run to the next on the same rig, while the log starts empty each time. The entry tests start in
// the middle of the routine instead, so they must lay out its stack frame and registers first.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t PARAMS = 0x060C2000u;
constexpr uint32_t SLOT = 5;
constexpr uint32_t EMPTY = st061::EMPTY_STEP;

// The defaults are chosen so that a frame has no side business: full gauge, no pad, not held, no
// event, on screen. The placement stub captures this, so a rig has to stay where it was
// constructed and must not be copied or moved.
struct actor_rig {
    guest_fixture f{&st061_module};
    actor_rig(uint8_t kind = 84, uint16_t state = 1) {
        st061_runtime(f);
        // Each stub spoils R4, so a routine that counted on R4 surviving a call would hand
        // 0xDEAD0004 to the next callee and fail the R4 checks. F_0601B6A0 is left out because the
        // scale checks need its real quotient.
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606F474, game::F_0606F0E8, k0::F_060082B4, game::F_06077FFC,
              game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D6DE, game::F_0606CF74,
              game::F_0606943C, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's to change
        // A point well inside the screen, so the draw call is made unless a test places the actor
        // elsewhere.
        place(100, 100);
        // Has to come before the field writes below, which it would otherwise wipe.
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, state);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, SLOT);
        f.put8(A + act::PAD, 0xFF);
        // 0x100 is 1.0 for the scale and for both stretches, so the products stay 0x100.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        // The gauge starts equal to its maximum, so recovery has nothing to add and the
        // negative-gauge effects stay off.
        f.put16(A + act::STUN_MAX, 100);
        f.put16(A + act::STUN, 100);
        f.put16(A + act::TICKS, 1);  // off the gauge's steps
        f.put32(A + act::PARAMS, PARAMS);
        // The top bit set means the slot has no character record; TaskStates covers both sides of
        // this.
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    // The placement puts the draw record at screen X, Y.
    void place(int16_t x, int16_t y) {
        // A later call replaces the stub set by the constructor, which is how a test moves the
        // actor. The halfwords go to +12 and +14 of whatever record the routine passes in R4.
        f.stub(game::F_0606D2BC, [this, x, y](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)x);
            f.put16(c.r[4] + 14, (uint16_t)y);
        });
    }
    // Clearing the log makes every count apply to this run alone. R4 is loaded again each time
    // because the stubs of the previous run have overwritten it.
    uint32_t run(uint32_t entry = st061::F_060981AC) {
        f.calls.clear();
        f.c.r[4] = A;
        return f.run(entry);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // The calls to the addresses of `of`, in order, as {address, return address}; each with R4 = A.
    std::vector<std::pair<uint32_t, uint32_t>> order(const std::vector<uint32_t> &of) const {
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        for (const call_rec &c : f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    seen.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
                    // Stops at the first match, so an address listed twice in `of` still records a
                    // call once.
                    break;
                }
        return seen;
    }
    // Inside the routine: its frame pushed and its registers set, as the motion cases see them.
    void inside() {
        // Seven values stand for the saved R8 to R14, then comes the return address, then one
        // longword of the frame's own on top. The routine's exit pops them, so reaching
        // SH2_SENTINEL_PR shows that the stack was balanced.
        for (uint32_t v : {0x11u, 0x12u, 0x13u, 0x14u, 0x15u, 0x16u, 0x17u, SH2_SENTINEL_PR, 0u})
            f.push_arg(v);
        // An entry in mid-routine skips the code that loads these, so the test supplies them: the
        // actor, the constants 0, -1, 1 and 32, and the address of the event byte.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[10] = 0;
        f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
    }
};

// State 0 sets the actor up and moves to 1, state 2 passes one frame without calls and moves to 3,
// and state 3 releases the actor. Other values above 3 must do nothing.
TEST(St061Actor, TaskStates) {
    {
        SCOPED_TRACE("held in state 0: nothing changes");
        actor_rig r(84, 0);
        r.f.put8(k0::STORY_PAUSE, 1);
        std::vector<uint8_t> before, after;
        // The whole record is compared, since a stray field write would not show in the call log.
        for (uint32_t i = 0; i < 440; ++i) before.push_back(r.f.get8(A + i));
        r.run();
        for (uint32_t i = 0; i < 440; ++i) after.push_back(r.f.get8(A + i));
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(before, after);
    }
    struct row {
        const char *name;
        uint8_t status;
        uint32_t stats;
    };
    // The choice rests on the sign of the status byte: 0x7F is the largest value that still counts
    // as a character record, and 0x80 the first that does not.
    const row rows[] = {{"no character record", 0x80, game::F_0606F474},
                        {"a character record", 0x7F, game::F_0606F0E8},
                        {"slot 0's record", 0x00, game::F_0606F0E8}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(90, 0);  // a kind past the set-up table
        r.f.put8(k0::STORY_PARTY + SLOT, w.status);
        // The directory has 16 bytes per kind, and its first three longwords become the pattern
        // table, animation and box pointers.
        r.f.put32(game::RES_DIR + 16 * 90 + 0, 0x06071000);
        r.f.put32(game::RES_DIR + 16 * 90 + 4, 0x06071004);
        r.f.put32(game::RES_DIR + 16 * 90 + 8, 0x06071008);
        // Only the low half of this longword reaches the response field: 0x12345678 gives 0x5678.
        r.f.put32(PARAMS + 60, 0x12345678);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "06071000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "06071004");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "06071008");
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u);
        EXPECT_EQ(r.f.get8(A + act::BIT), SLOT);
        // The timer starts at -1, one short of the 0 that marks a frame's first tick.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x100u);
        EXPECT_EQ(r.count(w.stats), 1u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), 0u) << "the set-up draws nothing";
    }
    {
        SCOPED_TRACE("state 2 then 3: a quiet frame, then the release");
        actor_rig r(84, 2);
        // Filled with a nonzero pointer so that the clearing in state 3 can be seen.
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            r.f.put32(t + 4 * SLOT, 0x060C7000);
        r.f.put16(A + act::PATTERN, 7);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 3u);
        EXPECT_TRUE(r.f.calls.empty());
        // Checked inside the stub to prove the order: the slot's table entries and the pattern are
        // already zero when the draw record is passed on. The call count asserted below guards
        // against the stub never running.
        r.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) {
            EXPECT_EQ(r.f.get32(k0::STORY_ACTORS + 4 * SLOT), 0u);
            EXPECT_EQ(r.f.get32(k0::STORY_SUBTASKS + 4 * SLOT), 0u);
            EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 4 * SLOT), 0u);
            EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
        });
        r.run();
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), "06099466");
        EXPECT_EQ(r.f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR))
            << "a jump: the free returns to the caller";
    }
    // 4 is the first value past the last state; 0x7FFF and 0xFFFF sit at the ends of the positive
    // and negative signed ranges, so a compare of the wrong signedness would show.
    for (uint16_t s : {4, 0x7FFF, 0xFFFF}) {
        SCOPED_TRACE(s);
        actor_rig r(84, s);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + act::STATE), s);
    }
}

// The table holds one halfword displacement per kind, counted from SETUP_BASE. A case loads its
// routine and then calls it, so the JSR is the second two-byte instruction and its return point
// lies 6 bytes into the case: displacement 206 returns to SETUP_BASE + 212.
TEST(St061Actor, SetUpCaseByKindTable) {
    struct row {
        int16_t d;
        uint32_t routine;  // 0: none
    };
    const row rows[] = {{186, game::F_0607EEA4},
                        {206, st061::F_0609A5F8},
                        {226, st061::F_0609AD8C},
                        {346, st061::F_0609BF54},
                        {648, EMPTY},
                        {688, st061::F_060A0710},
                        {728, st061::F_0609E3A8},
                        {196, EMPTY},
                        {738, EMPTY},
                        {872, EMPTY},
                        {878, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.d);
        actor_rig r(3, 0);
        // Overwrites one kind's table entry, so every case can be reached with kind 3 whatever the
        // module's own table says.
        r.f.put16(st061::SETUP_CASES + 2 * 3, (uint16_t)w.d);
        if (w.routine) r.f.stub(w.routine);
        r.run();
        const auto seen = r.order({w.routine});
        if (w.routine == 0) {
            EXPECT_EQ(r.f.calls.size(), 2u) << "the draw record and the attributes only";
        } else {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(gt_hex(seen[0].second), gt_hex(st061::SETUP_BASE + w.d + 6));
        }
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// Set-up case 688's kind, ST05VS.BIN's code: its parameter block and the scale 1.0.
TEST(St061Actor, SharedKindSetUp) {
    guest_fixture f{&st061_module};
    // Hides the file-level A. This test uses the bare fixture, with none of the rig's stubs or
    // defaults.
    constexpr uint32_t A = 0x060C2000u;
    // A nonzero fill, so neither expected value can be there already.
    f.fill(A, A + 448, 0x11);
    f.c.r[4] = A;
    f.run(st061::F_060A0710);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609404C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
}

// Both tables work alike, with a case making up to two calls. The first returns 6 bytes into the
// case and the second 12, so per-frame case 204 returns to PRE_BASE + 210 and then PRE_BASE + 216.
// Where both calls go to EMPTY, only the return address tells them apart.
TEST(St061Actor, PerFrameAndMotionCasesByKindTable) {
    struct row {
        const char *name;
        bool pre;  // the per-frame table, else the motion table
        int16_t d;
        uint32_t first, second;
    };
    const row rows[] = {
        {"kind A per-frame", true, 204, st061::F_0609A8C2, st061::F_0609A68E},
        {"kind B per-frame", true, 236, st061::F_0609B65E, st061::F_0609B122},
        {"kind C per-frame", true, 536, st061::F_0609DD44, st061::F_0609D4AA},
        {"kind D per-frame", true, 994, st061::F_060A00DC, st061::F_0609F8FE},
        {"block 930", true, 930, st061::F_060A15A6, st061::F_060A0F18},
        {"interpreted twice", true, 978, EMPTY, EMPTY},
        {"interpreted once", true, 1020, EMPTY, 0},
        {"kind A motion", false, 216, st061::F_0609A606, st061::F_0609A654},
        {"kind C motion", false, 560, st061::F_0609DC14, st061::F_0609DC84},
        {"kind D motion", false, 1024, st061::F_0609FFA0, st061::F_060A001C},
        {"GAME kind's motion through R3", false, 928, game::F_0608552C, game::F_06085592},
        {"interpreted in block 704", false, 704, EMPTY, EMPTY},
        {"common motion", false, 1316, game::F_0606943C, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(7);
        // The table that is not under test gets a fixed case, 1026 or 1316, so its calls do not
        // mix with those of the row.
        r.f.put16(st061::PRE_CASES + 2 * 7, w.pre ? (uint16_t)w.d : 1026);
        r.f.put16(st061::STEP_CASES + 2 * 7, w.pre ? 1316 : (uint16_t)w.d);
        r.f.put8(A + act::SPEED, 4);  // one sub-step
        r.f.stub(w.first);
        if (w.second) r.f.stub(w.second);
        r.run();
        const uint32_t base = w.pre ? st061::PRE_BASE : st061::STEP_BASE;
        std::vector<std::pair<uint32_t, uint32_t>> want = {{w.first, base + w.d + 6}};
        if (w.second) want.push_back({w.second, base + w.d + 12});
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        // The subtraction is unsigned, so a return address below the base wraps to a huge number
        // and one compare checks both ends. The range of 0x600 covers the largest case, 1316 + 12
        // = 1328, and drops calls made from elsewhere.
        for (const call_rec &c : r.f.calls)
            if ((c.addr == w.first || c.addr == w.second) && (c.pr - base) < 0x600)
                seen.push_back({c.addr, c.pr});
        EXPECT_EQ(seen, want);
    }
}

// A gauge that is not negative recovers when the tick count is a multiple of 16: with a maximum of
// 100 the step is 100 / 64 + 1 = 2, so 95 becomes 97 and 99 stops at 100. A negative gauge does
// not recover, even at 48, which is a multiple of both 16 and 24; it spawns an effect on multiples
// of 24, chosen in bands of 16, so -15 and -16 differ.
TEST(St061Actor, GaugeAndHitShake) {
    struct row {
        const char *name;
        int16_t gauge, max, ticks;
        int16_t after;
        uint8_t action;  // 0: no effect
        uint16_t picture;
    };
    const row rows[] = {
        {"recovers by max / 64 + 1", 95, 100, 32, 97, 0, 0},
        {"clamped at the maximum", 99, 100, 32, 100, 0, 0},
        {"off the 16-count", 95, 100, 33, 95, 0, 0},
        {"-15 on a 24-count", -15, 100, 48, -15, 0x44, 0x1840},
        {"-16", -16, 100, 48, -16, 0x4C, 0x1880},
        {"-32", -32, 100, 48, -32, 0x4E, 0x1850},
        {"-48", -48, 100, 48, -48, 0x4D, 0x1850},
        {"-64", -64, 100, 48, -64, 0x45, 0x1890},
        {"negative off the 24-count", -16, 100, 40, -16, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        r.f.put16(A + act::STUN, (uint16_t)w.gauge);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::TICKS, (uint16_t)w.ticks);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        EXPECT_EQ(r.count(game::F_06077FFC), w.action ? 1u : 0u);
        if (w.action) {
            ASSERT_EQ(r.count(k0::F_060082B4), 1u);
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 0x29u);
            // The request block is shared guest memory, still holding what the routine stored for
            // the spawner because the stub leaves it alone.
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), w.action);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), w.picture);
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 0)), gt_hex(A));
        }
    }
    // The shake: amplitude 7 from a countdown of 5, two frames.
    actor_rig r(84);
    r.f.put8(A + act::KNOCK_TIME, 7);
    r.f.put16(A + act::PAUSE, 5);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 4u);
    // The nudge changes side with each count. An amplitude of 7 splits into -3 and 4, which keeps
    // the full spread of 7 although half of it is not whole.
    EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), -3);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 4u);
    r.f.put16(A + act::PAUSE, 0);
    r.run();
    EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u) << "the amplitude cleared when the count is over";
}

TEST(St061Actor, PadReadOnlyOutsideEventsWithAController) {
    struct row {
        const char *name;
        uint8_t pad, event;
        bool read;
    };
    const row rows[] = {{"pad 0", 0, 0, true}, {"no pad", 0xFF, 0, false}, {"during an event", 0, 1, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        r.f.put8(A + act::PAD, w.pad);
        r.f.put8(k0::STORY_EVENT, w.event);
        // The pad stub leaves the delay alone, so 9 survives when the pad is read; on the other
        // paths the routine itself clears it.
        r.f.put16(A + act::INPUT_DELAY, 9);
        r.run();
        EXPECT_EQ(r.count(game::F_0606CEA6), w.read ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.read ? 9u : 0u);
    }
}

// A sub-step adds 32 to the accumulator, sub-steps run while it is below the frame's threshold,
// and the threshold is then taken off. The rows fit a threshold of 30 + speed / 2: speed 255 gives
// 157, so five steps make 160 and leave 3. At speed 0 each step leaves 2 more, until 30 is reached
// in the sixteenth frame and no step runs. In event mode the threshold is 32 whatever the speed,
// so 40 runs nothing and leaves 8.
TEST(St061Actor, SubStepsPerFrame) {
    struct row {
        const char *name;
        uint8_t speed, event;
        int16_t acc;
        int frames;
        std::vector<int> steps;  // sub-steps run in each frame
        int16_t acc_after;
    };
    const row rows[] = {
        {"speed 0: 15 in 16 frames", 0, 0, 0, 16, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 0},
        {"speed 255: five, then 3 carried", 255, 0, 0, 1, {5}, 3},
        {"speed 20: threshold 40", 20, 0, 0, 1, {2}, 24},
        {"event mode: 40 carried runs none", 255, 1, 40, 2, {0, 1}, 8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        for (int n = 0; n < w.frames; ++n) {
            r.run();
            // F_0606D6DE is called once per sub-step, which makes its count the number of
            // sub-steps.
            EXPECT_EQ(r.count(game::F_0606D6DE), (size_t)w.steps[n]) << "frame " << n;
            EXPECT_EQ(r.count(game::F_0606D782), 1u) << "boxes once a frame";
        }
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.acc_after);
    }
    // Held actors are placed and drawn, nothing else.
    actor_rig r(84);
    r.f.put8(k0::STORY_PAUSE, 1);
    // X becomes 0x180 x 0x80 / 0x100 = 0xC0, while Y keeps 0x180 because its stretch is still 1.0.
    // These are the two divisions at the head of the expected call list.
    r.f.put16(A + act::SCALE, 0x180);
    r.f.put16(A + act::STRETCH_X, 0x80);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0xC0u);
    EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 0x180u);
    // The complete log is compared, so any additional call in a held frame fails the test.
    std::vector<uint32_t> seen;
    for (const call_rec &c : r.f.calls) seen.push_back(c.addr);
    EXPECT_EQ(seen,
              (std::vector<uint32_t>{k0::F_0601B6A0, k0::F_0601B6A0, game::F_0606D2BC, k0::F_0600F0A8}));
}

TEST(St061Actor, FrameStep) {
    // A mirrored actor's frame displacement 5 moves it by -5 on the frame's first tick; a frame carrying
    // the hit flag re-arms the contact word only there and outside the hit shake.
    struct row {
        const char *name;
        uint8_t facing;
        int16_t timer, shake;
        uint32_t x_after, contact;
        uint16_t ticks;
    };
    const row rows[] = {
        {"facing right, first tick", 0, 0, 0, 0x01050000, 0xFFFFFFFF, 2},
        {"facing left, first tick", 1, 0, 0, 0x00FB0000, 0xFFFFFFFF, 2},
        {"later tick", 0, 3, 0, 0x01000000, 0, 2},
        {"in hit shake", 0, 0, 2, 0x01000000, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        // Speed 4 gives a threshold of 32, exactly one sub-step, so the displacement is applied at
        // most once.
        r.f.put8(A + act::SPEED, 4);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put16(A + act::PAUSE, (uint16_t)w.shake);
        // Plays the part of the frame load. R4 points at the record's animation field here, so
        // act::ANIM is subtracted to get back to the actor.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
            const uint32_t a = c.r[4] - act::ANIM;
            r.f.put8(a + act::FRAME_DX, 5);
            r.f.put8(a + act::FRAME_DY, 0xFE);
            r.f.put16(a + act::FRAME_X, 3);
            r.f.put8(a + act::FRAME_HIT, 0x10);
            r.f.put16(a + act::FRAME_TIMER, (uint16_t)w.timer);
        });
        r.f.put8(A + act::CHECKS, 0x0F);
        r.f.put8(A + act::REACTION, 9);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        // Heights are 16.16 like X: 0xFE is -2, giving 0xFFFE0000 on the rows that move. Facing
        // does not change its sign, unlike that of X.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.x_after == 0x01000000 ? "00000000" : "FFFE0000");
        // The frame's X offset is mirrored by facing as well, 3 becoming -3.
        EXPECT_EQ(r.f.get16(A + act::FRAME_X), w.facing ? 0xFFFDu : 3u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.ticks);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.shake ? 0x0Fu : 0u) << "the shake's sub-step skips the join";
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), w.shake ? 0u : 1u) << "no timer advance in the shake";
    }
}

// The limits themselves are outside: X must lie between -64 and 384 and Y between -64 and 480,
// both exclusive. The wide setting pushes the tested edges out by its value, so with 53 X = 383 +
// 53 = 436 is still drawn and Y = -64 - 53 = -117 is not.
TEST(St061Actor, VisibilityBounds) {
    struct row {
        const char *name;
        int wide;
        int16_t x, y;
        bool drawn;
    };
    const row rows[] = {
        {"inside", 0, 383, 479, true},
        {"left edge", 0, -64, 100, false},
        {"right edge", 0, 384, 100, false},
        {"top edge", 0, 100, -64, false},
        {"bottom edge", 0, 100, 480, false},
        {"wide: inside", 53, 436, -100, true},
        {"wide: top edge", 53, 100, -117, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84);
        sh2_wide_x = w.wide;
        r.place(w.x, w.y);
        r.f.put8(A + act::FACING, 1);
        // The frame's flip 2 and the facing 1 combine to 3, which the draw record holds four bits
        // up, as 0x30.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &c) { r.f.put8(c.r[4] - act::ANIM + act::FRAME_FLIP, 2); });
        r.f.put8(A + act::BOX_PAT, 0x33);
        r.f.put16(A + act::COLOUR, 0x1234);
        r.run();
        // This is a global, so it goes back to 0 before the checks; otherwise the next tests would
        // run with the wide limits.
        sh2_wide_x = 0;
        EXPECT_EQ(r.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        // The draw record's fields are filled in on every row, including those where the actor is
        // off screen and not drawn.
        EXPECT_EQ(r.f.get16(A + act::FLIP), 0x30u);
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x33u);
        EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x1234u);
    }
}

// Enters cases at points other than their start and checks that each one still makes its remaining
// calls, joins the common path that clears the check flags, and goes on to the frame step and the
// exit.
TEST(St061Actor, EntriesInsideTheMotionCases) {
    struct row {
        uint32_t entry;
        uint32_t r2;
        std::vector<uint32_t> rets;  // return points of the calls of EMPTY, in order
    };
    // Rows with R2 = EMPTY start on the JSR itself, past the load of its target, so the caller
    // must supply the address: 0x060990AA returns to 0x060990AE, 4 bytes on. Rows without return
    // points start after the case's calls.
    const row rows[] = {
        {0x06098F14, 0, {0x06098F1C}},
        {0x06098F5E, 0, {0x06098F66, 0x06098F6C}},
        {0x060990AA, EMPTY, {0x060990AE, 0x060990B4}},
        {0x060990EC, 0, {0x060990F4}},
        {0x06099126, 0, {0x0609912E, 0x06099134}},
        {0x060991CA, EMPTY, {0x060991CE, 0x060991D4}},
        {0x060991FC, 0, {}},
        {0x06099074, 0, {}},
        {0x06099194, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        actor_rig r(84);
        r.f.stub(EMPTY);
        r.f.put8(A + act::CHECKS, 0x0F);
        r.f.put8(A + act::SPEED, 4);
        r.f.put16(A + act::SUBSTEP, 32);  // the sub-step under way ends the frame
        r.inside();
        r.f.c.r[2] = w.r2;
        r.f.calls.clear();
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        std::vector<uint32_t> rets;
        for (const auto &c : r.order({EMPTY})) rets.push_back(c.second);
        EXPECT_EQ(rets, w.rets);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "then the frame step";
    }
    // Block 928's entry calls R3 and joins.
    actor_rig r(84);
    r.f.stub(game::F_06085592);
    r.inside();
    // This entry is likewise the JSR, with its target in R3. It returns to 0x06099194, which the
    // table above also enters directly.
    r.f.c.r[3] = game::F_06085592;
    r.f.calls.clear();
    EXPECT_EQ(gt_hex(r.f.run_raw(0x06099190)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.order({game::F_06085592}),
              (std::vector<std::pair<uint32_t, uint32_t>>{{game::F_06085592, 0x06099194}}));
}

// With no input delay the frame's flags 0x05 are joined to the 0x08 already set, giving 0x0D; with
// a delay of 3 the motion routine sees only 0x08.
TEST(St061Actor, CheckFlagsFromTheFrameUnlessInputIsBuffered) {
    for (uint16_t delay : {0, 3}) {
        SCOPED_TRACE(delay);
        actor_rig r(7);
        r.f.put16(st061::PRE_CASES + 2 * 7, 1026);
        r.f.put16(st061::STEP_CASES + 2 * 7, 216);
        r.f.put8(A + act::SPEED, 4);
        r.f.put8(A + act::FRAME_CHECK, 0x05);
        r.f.put8(A + act::CHECKS, 0x08);
        r.f.stub(game::F_0606CEA6);
        // A pad is needed here, because without one the routine would clear the delay of 3 before
        // it could matter.
        r.f.put8(A + act::PAD, 0);
        r.f.put16(A + act::INPUT_DELAY, delay);
        uint8_t seen = 0;
        // The flags are taken at the motion routine's call, since they are zero again by the end
        // of the sub-step.
        r.f.stub(st061::F_0609A606, [&](sh2_ctx &c) { seen = r.f.get8(c.r[4] + act::CHECKS); });
        r.f.stub(st061::F_0609A654);
        r.run();
        EXPECT_EQ(seen, delay ? 0x08u : 0x0Du);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
}

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST061 = {
    .m = &st061_module,
    .runtime = st061_runtime,
    .entry = st061::F_060981AC,
    .empty = EMPTY,
    .setup_cases = st061::SETUP_CASES,
    .pre_cases = st061::PRE_CASES,
    .step_cases = st061::STEP_CASES,
    .setup_base = 0x0609829C,
    .pre_base = 0x06098868,
    .step_base = 0x06098DE8,
    .scale_case = 206,
    .scale_routine = st061::F_0609A5F8,
    .ret_object = 0x06098218,
    .ret_release_draw = 0x06099466,
    .ret_mod16 = 0x06098676,
    .ret_mod24 = 0x060986E2,
    .ret_sound = 0x060986EC,
    .ret_spawn = 0x06098798,
    .ret_pad = 0x06098822,
    .ret_divide_x = 0x06098648,
    .ret_divide_y = 0x0609865A,
    .ret_timers = 0x06098DB2,
    .ret_checks = 0x06098DB8,
    .ret_load = 0x0609931E,
    .ret_boxes = 0x060993A8,
    .ret_place = 0x060993DC,
};
// Runs the shared cases under this suite's name. The return addresses in the table are absolute,
// so they hold for this module's code only.
STAGE_ACTOR_SHARED_TESTS(St061Actor, ST061)

}  // namespace
