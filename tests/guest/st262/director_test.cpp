// The stage director: the palettes, the phases, the opening and closing events step by step, the colour
// fill and the entries inside the routine.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// Runs the guest routine F_06099440 one frame at a time against a hand-built event record, with
// the routines it calls replaced by logged stubs. director_rig lays out guest memory for a chosen
// phase, event and step; a test or table row then changes a few values, run() executes the frame,
// and the checks read back the record, the registers and the logged calls. Steps are tested one by
// one, so no row depends on an earlier one. The last test starts at addresses inside the routine
// and must supply the stack and registers itself.
constexpr uint32_t REC = 0x060C3000u;     // the event record
constexpr uint32_t EFFECT = 0x060C3400u;  // the display-effect task's record
constexpr uint32_t TASK = 0x060C3600u;    // the slot-7 actor's companion display task
constexpr uint32_t A0 = 0x060C1000u, A7 = 0x060C1400u;
constexpr uint32_t STEP_FN = st262::F_06099A42;
// The names give the distance from 0x06028808, the base that the last test puts in R11: 0x06028808
// + 0xEC = 0x060288F4. All three are accessed as 16-bit values, and several rows check that only
// some of the bits change.
constexpr uint32_t REG_EC = 0x060288F4u, REG_100 = 0x06028908u, REG_110 = 0x06028918u;

struct director_rig {
    guest_fixture f{&st262_module};
    explicit director_rig(int8_t phase = 1, uint8_t event = 0, int8_t step = 0) {
        // These stubs clear R0, so a value left over from earlier code cannot pass for a result. A
        // test that needs another answer stubs the address again after construction.
        for (uint32_t a :
             {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06064B84,
              game::F_06063760, game::F_06063796, game::F_060635E0, game::F_06062452, game::F_060620F6,
              game::F_060625CC, k0::F_060086D4, k0::F_060089BA, k0::F_06008714, STEP_FN})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        // Answer 1 means busy, which stops phase 1 with event 0 from going on to the closing. The
        // two zeros that follow mean GAME.BIN is ready and no message is showing.
        f.stub_ret(game::F_06062568, 1);
        f.stub_ret(game::F_060624B0, 0);
        f.stub_ret(game::F_06064C34, 0);
        f.stub_ret(game::F_06061B94, TASK);
        f.fill(REC, REC + 256, 0);
        f.put8(REC + 10, (uint8_t)phase);
        f.put8(REC + 11, (uint8_t)step);
        f.put8(k0::STORY_EVENT, event);
        f.put8(k0::STORY_END, 1);  // no palettes unless a test wants them
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // A non-zero halfword here means the display ramp is still running. Zero lets the waiting
        // steps act in the very first frame.
        f.put16(EFFECT + 12, 0);
        f.put32(k0::STORY_ACTORS, A0);
        // Slot pointers are four bytes each, so + 28 is slot 7. Both actors are zeroed below,
        // which puts them at X 0 with action 0.
        f.put32(k0::STORY_ACTORS + 28, A7);
        f.fill(A0, A0 + 440, 0);
        f.fill(A7, A7 + 440, 0);
        // The distinct values 10 to 14 make each fixed slot recognisable in R4 of the scripted
        // steps, so a wrong table index shows up as a wrong number.
        for (int i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 10 + (uint32_t)i);
    }
    void run() {
        f.c.r[4] = REC;
        f.run(st262::F_06099440);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint32_t timer() const { return f.get32(REC + 52); }
    uint8_t step() const { return f.get8(REC + 11); }
    // One state byte per slot follows the step byte, so slot 7's is at REC + 19. The scripted
    // steps that would consume these bytes are stubbed, so a test sees exactly what the director
    // wrote.
    uint8_t state(int s) const { return f.get8(REC + 12 + (uint32_t)s); }
    // The scripted steps' calls as {R4, R6}.
    std::vector<std::pair<uint32_t, uint32_t>> steps() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : calls_to(f, STEP_FN)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
            v.push_back({c.r[4], c.r[6]});
        }
        return v;
    }
};

using pairs = std::vector<std::pair<uint32_t, uint32_t>>;
// R4 is 0 for the first call and then the five FIXED_SLOTS values; R6 counts the calls from 0. The
// order matters, since the vectors are compared element by element.
const pairs CLOSING_STEPS = {{0, 0}, {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}};
// The opening adds one call for slot 7, the actor it spawns, with 255 in place of a running index.
const pairs OPENING_STEPS = {{0, 0}, {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {7, 255}};

// Phase 3 keeps the event steps out of the way, so the loads depend on STORY_END and the frame
// count alone. Variant B's sources lie 10 bytes after variant A's, which is five colours of two
// bytes: 0x0609D088 + 10 = 0x0609D092.
TEST(St262Director, PalettesByTheFrameCountWhileNoExit) {
    struct row {
        const char *name;
        uint8_t exit;
        uint32_t frames;
        std::vector<uint32_t> sources;
    };
    const row rows[] = {
        {"variant A", 0, 1, {0x0609D088, 0x0609D09C, 0x0609D0B0}},
        {"variant B", 0, 2, {0x0609D092, 0x0609D0A6, 0x0609D0BA}},
        {"an exit pending: none", 0xFE, 1, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig d(3);
        d.f.put8(k0::STORY_END, w.exit);
        d.f.put32(k0::STORY_FRAMES, w.frames);
        d.run();
        const auto loads = calls_to(d.f, game::F_06063B00);
        ASSERT_EQ(loads.size(), w.sources.size());
        // The destinations are the same for both variants; only the sources alternate. R6 holds
        // the colour count less one, hence 4 for five colours.
        const uint32_t entries[] = {0xD0, 0x2CA, 0x3CA};
        for (size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(w.sources[i]));
            EXPECT_EQ(gt_hex(loads[i].r[5]), gt_hex(entries[i]));
            EXPECT_EQ(loads[i].r[6], 4u) << "five colours";
        }
    }
}

// Phase 0 frames the camera, moves to phase 1 with event 1 and carries on into the opening without
// waiting for another frame. The positions are 16.16 fixed point: 0x030C0000 is 780.0, 0x01400000
// is 320.0 and 0xFF600000 is -160.0.
TEST(St262Director, StageStartFramesTheCameraAndOpens) {
    director_rig d(0, 0);
    // The halfword is an integer that must come back as the upper half of a fixed-point word,
    // 0x0123 becoming 0x01230000. An odd value shows that it was copied and is not a constant.
    d.f.put16(game::CAMERA + 418, 0x0123);
    d.run();
    EXPECT_EQ(d.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(d.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(d.f.get32(REC + 56)), "030C0000");
    EXPECT_EQ(gt_hex(d.f.get32(REC + 76)), "01400000");
    EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 392)), "FF600000");
    EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 396)), "01230000");
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) {
        ASSERT_EQ(d.count(a), 1u) << gt_hex(a);
        EXPECT_EQ(gt_hex(calls_to(d.f, a)[0].r[4]), gt_hex(REC));
    }
    EXPECT_EQ(d.steps(), OPENING_STEPS) << "the opening runs in the same frame";
    EXPECT_EQ(d.step(), 1u) << "and spawns at once (the ramp is over)";
}

// Event 0 in phase 1 means the opening has finished. Both conditions must hold in the same frame;
// if either fails, the event, phase and timer stay put and no scripted step is called.
TEST(St262Director, ClosingStartsOnceTheOpeningIsOverAndSlotSevenEmpty) {
    struct row {
        const char *name;
        uint32_t busy, slot7;
        bool closes;
    };
    const row rows[] = {
        {"GAME.BIN busy", 1, 0, false},
        {"slot 7 still held", 0, A7, false},
        {"both clear", 0, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig d(1, 0);
        d.f.stub_ret(game::F_06062568, w.busy);
        d.f.put32(k0::STORY_ACTORS + 28, w.slot7);
        // 5 is an arbitrary marker. It survives when the closing does not start, and is replaced
        // by 112 and counted down to 111 when it does.
        d.f.put32(REC + 52, 5);
        d.run();
        EXPECT_EQ(d.f.get8(k0::STORY_EVENT), w.closes ? 2u : 0u);
        EXPECT_EQ(d.f.get8(REC + 10), w.closes ? 2u : 1u);
        EXPECT_EQ(d.steps(), w.closes ? CLOSING_STEPS : pairs{});
        EXPECT_EQ(d.timer(), w.closes ? 111u : 5u) << "timer 112, counted once in the same frame";
    }
}

// Each row starts phase 1, event 1 at one step with a given timer, runs a single frame and checks
// the step and timer it leaves. A null set or check means that the rig's defaults or the common
// checks are enough.
TEST(St262Director, OpeningSteps) {
    struct row {
        const char *name;
        int8_t step;
        int32_t timer;
        std::function<void(director_rig &)> set;
        int8_t next;
        int32_t timer_after;
        std::function<void(director_rig &)> check;
    };
    const row rows[] = {
        {"0 waits for the ramp", 0, 0, [](director_rig &d) { d.f.put16(EFFECT + 12, 3); }, 0, 0,
         [](director_rig &d) { EXPECT_EQ(d.count(game::F_060620F6), 0u); }},
        {"0 spawns kind 52 in slot 7", 0, 0,
         [](director_rig &d) {
             // The three preset values show what the spawn frame changes: 0xFFFF becomes 0xFEFF,
             // so only bit 0x0100 is cleared, and 0xAB00 becomes 0xAB1F, so the low byte is set to
             // 31 and the high byte kept. The stale 9 in the request must be cleared to 0.
             d.f.put16(REG_EC, 0xFFFF);
             d.f.put16(REG_100, 0xAB00);
             d.f.put8(game::SPAWN + 1, 9);
         },
         1, 0,
         [](director_rig &d) {
             const auto s = calls_to(d.f, game::F_060620F6);
             ASSERT_EQ(s.size(), 1u);
             EXPECT_EQ(s[0].r[4], 52u);
             EXPECT_EQ(s[0].r[5], 7u);
             EXPECT_EQ(s[0].r[6], 0u);
             EXPECT_EQ(s[0].r[7], 0u);
             EXPECT_EQ(d.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(d.f.get8(game::SPAWN + 6), 70u);
             EXPECT_EQ(d.f.get16(game::SPAWN + 8), 43u);
             for (int s2 : {0, 1, 2}) EXPECT_EQ(d.state(s2), 6u);
             EXPECT_EQ(gt_hex(d.f.get16(REG_EC)), "0000FEFF");
             EXPECT_EQ(gt_hex(d.f.get16(REG_100)), "0000AB1F");
         }},
        {"1 far: nothing", 1, 0, [](director_rig &d) { d.f.put32(REC + 56, 0x01400001); }, 1, 0,
         [](director_rig &d) { EXPECT_EQ(d.f.get32(REC + 76), 0u); }},
        {"1 near: the half-width follows", 1, 0,
         [](director_rig &d) {
             // The distance is measured from slot 0's actor, not from zero: 512.0 - 256.0 = 256.0,
             // which becomes the half-width. In the row above, one unit over 320.0 is still too
             // far and leaves it unwritten.
             d.f.put32(REC + 56, 0x02000000);
             d.f.put32(A0 + act::X, 0x01000000);
         },
         1, 0, [](director_rig &d) { EXPECT_EQ(gt_hex(d.f.get32(REC + 76)), "01000000"); }},
        {"1 close: on to 2", 1, 0, [](director_rig &d) { d.f.put32(REC + 56, 0x00800000); }, 2, 64,
         [](director_rig &d) {
             // At 128.0 the step ends instead of following, so the half-width keeps the rig's 0.
             // The same frame gives new states to slots 0 to 2 and 7 and loads the timer with 64.
             EXPECT_EQ(d.f.get32(REC + 76), 0u);
             for (int s : {0, 1, 2}) EXPECT_EQ(d.state(s), 5u);
             EXPECT_EQ(d.state(7), 6u);
             EXPECT_EQ(d.f.get32(REC + 108), 256u);
         }},
        {"2 counts with slot 7 in state 9", 2, 5, nullptr, 2, 4,
         [](director_rig &d) { EXPECT_EQ(d.state(7), 9u); }},
        {"2 at its end", 2, 1, nullptr, 3, 256,
         [](director_rig &d) {
             // Slots 1 and 2 change state here while slot 0 keeps the rig's 0, so this end is not
             // a blanket write like the one in step 1.
             EXPECT_EQ(d.state(1), 3u);
             EXPECT_EQ(d.state(2), 3u);
             EXPECT_EQ(d.state(0), 0u);
             EXPECT_EQ(d.f.get32(REC + 108), 256u);
         }},
        {"3 at 200: the ratio kept", 3, 200, [](director_rig &d) { d.f.put16(REG_100, 0x4455); }, 3, 199,
         [](director_rig &d) { EXPECT_EQ(d.f.get16(REG_100), 0x4455u); }},
        {"3 at 127: ratio 31", 3, 127, [](director_rig &d) { d.f.put16(REG_100, 0x4455); }, 3, 126,
         [](director_rig &d) { EXPECT_EQ(d.f.get16(REG_100), 0x441Fu); }},
        {"3 at 1: ratio 0, on to 4", 3, 1, [](director_rig &d) { d.f.put16(REG_100, 0x4455); }, 4, 64,
         [](director_rig &d) {
             // The ratio is a quarter of the timer, rounded down, in the low byte: 127 / 4 = 31
             // (0x1F) and 1 / 4 = 0. At 200 the quarter would be 50, above 31, and the register is
             // left alone. The high byte 0x44 is kept throughout.
             EXPECT_EQ(d.f.get16(REG_100), 0x4400u);
             EXPECT_EQ(d.state(7), 10u);
         }},
        {"4: message 1", 4, 1, [](director_rig &d) { d.f.put16(REG_EC, 0x8001); }, 5, 112,
         [](director_rig &d) {
             // Bit 0x0100, cleared when slot 7 was spawned, is set again here, and the other bits
             // of 0x8001 are kept.
             EXPECT_EQ(d.f.get16(REG_EC), 0x8101u);
             ASSERT_EQ(d.count(game::F_06064B84), 1u);
             EXPECT_EQ(calls_to(d.f, game::F_06064B84)[0].r[4], 1u);
         }},
        {"5 while a message shows", 5, 112, [](director_rig &d) { d.f.stub_ret(game::F_06064C34, 0x10000); },
         5, 111,
         [](director_rig &d) {
             // The stub answers 0x10000, whose low half is zero, so it counts as no message and
             // the fade goes on. Testing the whole register would stall this step. The level 7
             // fits 112 / 16.
             EXPECT_EQ(calls_to(d.f, k0::F_060086D4).at(0).r[4], 7u) << "the low 16 bits only";
         }},
        {"5 a message shows", 5, 112, [](director_rig &d) { d.f.stub_ret(game::F_06064C34, 1); }, 5, 112,
         [](director_rig &d) { EXPECT_EQ(d.count(k0::F_060086D4), 0u); }},
        {"5 the fade's last frame", 5, 1, nullptr, 6, 32,
         [](director_rig &d) {
             // With the timer at 1 the level is 1 / 16 = 0, and the same frame makes the closing
             // call F_060089BA and moves to step 6 with a new timer of 32.
             EXPECT_EQ(calls_to(d.f, k0::F_060086D4).at(0).r[4], 0u);
             EXPECT_EQ(d.count(k0::F_060089BA), 1u);
             EXPECT_EQ(d.state(7), 3u);
         }},
        {"6 waits for slot 7 standing", 6, 1, [](director_rig &d) { d.f.put8(A7 + act::ACTION, 1); }, 6, 1,
         nullptr},
        {"6 the opening's end", 6, 1,
         [](director_rig &d) {
             // Action 16 passes the wait that action 1 fails in the row above, where even the
             // timer stands still. The other presets are non-zero so that the clearing of + 279
             // and of the task's flag bits can be seen.
             d.f.put8(A7 + act::ACTION, 16);
             d.f.put8(A7 + 279, 5);
             d.f.put16(TASK + 128, 0xFFFF);
             d.f.put32(game::CAMERA + 388, 0x03000000);
         },
         7, 0,
         [](director_rig &d) {
             // Event 0 is what phase 1 needs before it can look for the start of the closing, so
             // the opening hands over through this byte.
             EXPECT_EQ(d.f.get8(k0::STORY_EVENT), 0u);
             EXPECT_EQ(d.f.get8(A7 + 260), 1u);
             EXPECT_EQ(d.f.get8(A7 + 279), 0u);
             EXPECT_EQ(gt_hex(calls_to(d.f, game::F_06061B94).at(0).r[4]), gt_hex(A7));
             // Only the two lowest bits are cleared: 0xFFFF becomes 0xFFFC. The task comes from
             // F_06061B94, which is asked with slot 7's actor.
             EXPECT_EQ(gt_hex(d.f.get16(TASK + 128)), "0000FFFC");
             // The two limits lie 320.0 either side of the camera word at + 388: 768.0 - 320.0 =
             // 448.0 (0x01C0) and 768.0 + 320.0 = 1088.0 (0x0440).
             EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 400)), "01C00000");
             EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 404)), "04400000");
             const auto t = calls_to(d.f, k0::F_06008714);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(t[0].r[4], 21u);
             EXPECT_EQ(t[0].r[5], 15u);
         }},
        {"7: nothing", 7, 9, nullptr, 7, 9, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig d(1, 1, w.step);
        d.f.put32(REC + 52, (uint32_t)w.timer);
        if (w.set) w.set(d);
        d.run();
        // The scripted steps run in each of these frames, whatever the step does, even when it is
        // waiting or already finished.
        EXPECT_EQ(d.steps(), OPENING_STEPS);
        EXPECT_EQ((int8_t)d.step(), w.next);
        EXPECT_EQ((int32_t)d.timer(), w.timer_after);
        if (w.check) w.check(d);
    }
}

// The same scheme for phase 2, event 2. Steps 0 to 2 are paced by the timer, steps 3 and 4 by the
// display ramp, and step 5 is the resting state.
TEST(St262Director, ClosingSteps) {
    struct row {
        const char *name;
        int8_t step;
        int32_t timer;
        std::function<void(director_rig &)> set;
        int8_t next;
        int32_t timer_after;
        std::function<void(director_rig &)> check;
    };
    const row rows[] = {
        {"0 fading", 0, 112, nullptr, 0, 111,
         [](director_rig &d) {
             // The same level goes out in R4 and R5. While the timer is running, the readiness of
             // GAME.BIN is not asked for at all.
             const auto v = calls_to(d.f, k0::F_060086D4);
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].r[4], 7u);
             EXPECT_EQ(v[0].r[5], 7u);
             EXPECT_EQ(d.count(game::F_060624B0), 0u);
         }},
        {"0 the fade's last frame, then track 6", 0, 1,
         [](director_rig &d) { d.f.put32(game::CAMERA + 400, 5); }, 1, 96,
         [](director_rig &d) {
             // The count reaching 0 and the ready check happen in one frame: the last fade level,
             // the track and step 1 all follow at once because F_060624B0 answers 0.
             EXPECT_EQ(calls_to(d.f, k0::F_060086D4).at(0).r[4], 0u);
             EXPECT_EQ(d.count(k0::F_060089BA), 1u);
             EXPECT_EQ(calls_to(d.f, k0::F_06008714).at(0).r[4], 6u);
             // The camera limits are opened from 0 to 0x7FFF0000, which lifts the range the
             // opening set around slot 7's scene.
             EXPECT_EQ(d.f.get32(game::CAMERA + 400), 0u);
             EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 404)), "7FFF0000");
             for (int s : {0, 1, 2}) EXPECT_EQ(d.state(s), 7u);
         }},
        {"0 GAME.BIN not ready", 0, 0, [](director_rig &d) { d.f.stub_ret(game::F_060624B0, 1); }, 0, 0,
         [](director_rig &d) {
             // With the timer already at 0 the fade is not repeated and the timer does not go
             // below 0; the step just asks again in the next frame.
             EXPECT_EQ(d.count(k0::F_060086D4), 0u);
             EXPECT_EQ(d.count(k0::F_06008714), 0u);
         }},
        {"1 off centre: the timer kept", 1, 5, [](director_rig &d) { d.f.put32(REC + 56, 1); }, 1, 5,
         nullptr},
        {"1 centred: message 2", 1, 1, nullptr, 2, 64,
         [](director_rig &d) { EXPECT_EQ(calls_to(d.f, game::F_06064B84).at(0).r[4], 2u); }},
        {"2 the first fade", 2, 1, nullptr, 3, 0,
         [](director_rig &d) {
             // The first fade is started by a chain of calls whose arguments are fixed here: R6 is
             // 0x82 and the length argument is 60. The second fade in step 3 uses 0xE6 and 15.
             EXPECT_EQ(d.f.get16(REG_110), 0x63u);
             const auto e = calls_to(d.f, game::F_06063760).at(0);
             EXPECT_EQ(e.r[4], 0x6Eu);
             EXPECT_EQ(e.r[6], 0x82u);
             const auto r = calls_to(d.f, game::F_06063796).at(0);
             EXPECT_EQ(r.r[5], 60u);
             EXPECT_EQ(gt_hex(r.r[6]), "0601DE34");
             EXPECT_EQ(gt_hex(r.r[7]), "0601DE3A");
             EXPECT_EQ(gt_hex(calls_to(d.f, game::F_060635E0).at(0).r[5]), "0601DE40");
             EXPECT_EQ(gt_hex(calls_to(d.f, game::F_06062452).at(0).r[4]), "00030000");
         }},
        {"3 the ramp running", 3, 0, [](director_rig &d) { d.f.put16(EFFECT + 12, 1); }, 3, 0, nullptr},
        {"3 the second fade", 3, 0, nullptr, 4, 0,
         [](director_rig &d) {
             EXPECT_EQ(calls_to(d.f, game::F_06063760).at(0).r[6], 0xE6u);
             EXPECT_EQ(calls_to(d.f, game::F_06063796).at(0).r[5], 15u);
         }},
        {"4 the flood and the hand-over", 4, 0,
         [](director_rig &d) {
             // The clear reaches one halfword beyond the table, so a fill that runs too far is
             // caught at 0x06029C3C. The table is 0x1000 bytes, or 0x800 entries.
             d.f.fill(0x06028C3C, 0x06029C3C + 2, 0);
             d.f.put8(k0::DIFFICULTY, 1);
             d.f.put8(0x0601D806, 0);
         },
         5, 0,
         [](director_rig &d) {
             for (uint32_t a = 0x06028C3C; a < 0x06029C3C; a += 2)
                 ASSERT_EQ(d.f.get16(a), 0x5210u) << gt_hex(a);
             EXPECT_EQ(d.f.get16(0x06029C3C), 0u) << "the second table untouched";
             // The hand-over writes the next event number and then marks the exit with 0xFE, a
             // value that also stops the palette loads in the first test.
             EXPECT_EQ(d.f.get8(k0::STORY_NEXT), 61u);
             EXPECT_EQ(d.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(d.f.get8(0x0601D806), 1u);
             EXPECT_EQ(d.state(1), 11u);
             EXPECT_EQ(d.state(0), 0u);
         }},
        {"4 on the easiest level", 4, 0,
         [](director_rig &d) {
             // Difficulty 0 is the one setting tested that leaves the byte at 0x0601D806 at 0;
             // with difficulty 1 it goes to 1. The step advances to 5 either way.
             d.f.put8(k0::DIFFICULTY, 0);
             d.f.put8(0x0601D806, 0);
         },
         5, 0, [](director_rig &d) { EXPECT_EQ(d.f.get8(0x0601D806), 0u); }},
        {"5: nothing", 5, 3, nullptr, 5, 3, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig d(2, 2, w.step);
        d.f.put32(REC + 52, (uint32_t)w.timer);
        if (w.set) w.set(d);
        d.run();
        EXPECT_EQ(d.steps(), CLOSING_STEPS);
        EXPECT_EQ((int8_t)d.step(), w.next);
        EXPECT_EQ((int32_t)d.timer(), w.timer_after);
        if (w.check) w.check(d);
    }
}

// Entries inside the routine, entered with its frame pushed (PR word 0xA5A50001) and its registers.
TEST(St262Director, EntriesInsideTheRoutine) {
    // Rebuilds the state the routine has part way through. The words are pushed from high to low,
    // so 0xA5A50000 is on top and the PR word 0xA5A50001 is next. Returning to that address shows
    // that the exit popped the right frame.
    auto enter = [](director_rig &d, uint32_t entry, int pushed, const std::function<void(sh2_ctx &)> &regs) {
        for (int k = pushed; k >= 0; --k) d.f.push_arg(0xA5A50000u + (uint32_t)k);
        // The working registers the body relies on: the record, the camera, the constants 1, 0 and
        // 2, the register base and the event byte's address. The regs callback runs afterwards, so
        // an entry can override any of them.
        d.f.c.r[14] = REC, d.f.c.r[13] = game::CAMERA, d.f.c.r[12] = 1, d.f.c.r[11] = 0x06028808;
        d.f.c.r[10] = 0, d.f.c.r[9] = k0::STORY_EVENT, d.f.c.r[8] = 2;
        regs(d.f.c);
        d.f.run_raw(entry);
        EXPECT_EQ(gt_hex(d.f.c.next), "A5A50001");
    };
    // 0609944C: the frame past the four first pushes.
    director_rig a(3);
    for (uint32_t r : {0xA5A50008u, 0xA5A50007u, 0xA5A50006u, 0xA5A50005u}) a.f.push_arg(r);
    a.f.c.r[14] = REC, a.f.c.r[2] = k0::STORY_END, a.f.c.r[8] = 0xA5A50002u, a.f.c.r[9] = 0xA5A50003u;
    a.f.c.r[10] = 0xA5A50004u, a.f.c.pr = 0xA5A50001u;
    // The four pushes above belong to the routine and will be popped by it, so the stack must end
    // 16 bytes higher than it is now.
    const uint32_t sp = a.f.c.r[15] + 16;
    a.f.run_raw(0x0609944C);
    EXPECT_EQ(gt_hex(a.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(a.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(a.f.c.r[14]), "A5A50008");
    // 06099482 / 0609948E: variant B's loads from the first or the second.
    for (const auto &[entry, n] : {std::pair{0x06099482u, 3u}, std::pair{0x0609948Eu, 2u}}) {
        SCOPED_TRACE(gt_hex(entry));
        director_rig b(3);
        enter(b, entry, 8,
              [](sh2_ctx &c) { c.r[13] = game::F_06063B00, c.r[11] = 0x0609D088, c.r[5] = 0x2CA; });
        const auto loads = calls_to(b.f, game::F_06063B00);
        ASSERT_EQ(loads.size(), n);
        // Counting from the end lets one check serve both entries: the second load is index 1 of
        // three or index 0 of two.
        EXPECT_EQ(gt_hex(loads[n - 2].r[4]), "0609D0A6");
        EXPECT_EQ(gt_hex(loads[n - 2].r[5]), "000002CA");
        EXPECT_EQ(gt_hex(loads[n - 1].r[4]), "0609D0BA");
    }
    // 060994C4: the framing's stores from R3 and R14 + R0.
    director_rig f(0);
    // R3 holds a framing value already loaded and R0 the offset 76 for the next store. F_060621BC
    // lies before this entry and must not be called, while the later F_060626F0 still is.
    enter(f, 0x060994C4, 8, [](sh2_ctx &c) { c.r[3] = 0x030C0000, c.r[0] = 76; });
    EXPECT_EQ(gt_hex(f.f.get32(REC + 76)), "01400000");
    EXPECT_EQ(f.f.get8(REC + 10), 1u);
    EXPECT_EQ(f.count(game::F_060621BC), 0u);
    EXPECT_EQ(f.count(game::F_060626F0), 1u);
    // 0609956C / 06099594: the closing's scripted steps from a delay slot.
    for (const auto &[entry, from] : {std::pair{0x0609956Cu, 1}, std::pair{0x06099594u, 5}}) {
        SCOPED_TRACE(gt_hex(entry));
        director_rig s(2, 2, 5);
        // Step 5 does nothing of its own, which leaves only the scripted calls. FIXED_SLOTS + 16
        // holds 14, so the second entry makes just the last call, {14, 5}.
        enter(s, entry, 8, [](sh2_ctx &c) { c.r[6] = 0, c.r[3] = game::FIXED_SLOTS + 16; });
        EXPECT_EQ(s.steps(), pairs(CLOSING_STEPS.begin() + from, CLOSING_STEPS.end()));
    }
    // 06099670: the count-down of the centred window.
    director_rig m(2, 2, 1);
    m.f.put32(REC + 52, 1);
    m.f.put32(REC + 56, 9);  // off centre: the entry does not test it again
    enter(m, 0x06099670, 8, [](sh2_ctx &) {});
    EXPECT_EQ(m.step(), 2u);
    // 06099770: the fill's loop head with two entries left of the last group.
    director_rig l(2, 2, 4);
    l.f.fill(0x06028C3C, 0x06029C3C, 0);
    // The counters in R5 and R6 already stand at 0x800, the full table, and R2 and R3 point to its
    // last two halfwords. T set to 1 takes the loop's exit, so just those two stores remain before
    // the hand-over.
    enter(l, 0x06099770, 8, [](sh2_ctx &c) {
        c.r[4] = 0x06028C3C, c.r[5] = 0x800, c.r[6] = 0x800, c.r[7] = 0x5210;
        c.r[2] = 0x06029C38, c.r[3] = 0x06029C3A, c.t = 1;
    });
    EXPECT_EQ(l.f.get16(0x06029C38), 0x5210u);
    EXPECT_EQ(l.f.get16(0x06029C3A), 0x5210u);
    EXPECT_EQ(l.f.get16(0x06029C36), 0u) << "only the two left";
    EXPECT_EQ(l.f.get8(k0::STORY_END), 0xFEu);
    // 060997F2: opening step 3.
    director_rig o(1, 1, 3);
    o.f.put32(REC + 52, 1);
    enter(o, 0x060997F2, 8, [](sh2_ctx &) {});
    EXPECT_EQ(o.step(), 4u);
    EXPECT_EQ(o.count(STEP_FN), 0u) << "past the scripted steps";
    // 06099866: the spawn through R3 with the request at R4.
    director_rig p(1, 1, 0);
    // R0 carries the 70 that goes to SPAWN + 6. R4 starts as the request's address but must be 52,
    // the kind, by the time the spawn is called.
    enter(p, 0x06099866, 8, [](sh2_ctx &c) {
        c.r[3] = game::F_060620F6, c.r[4] = game::SPAWN, c.r[5] = 7, c.r[6] = c.r[7] = 0, c.r[0] = 70;
    });
    EXPECT_EQ(p.f.get8(game::SPAWN + 6), 70u);
    EXPECT_EQ(calls_to(p.f, game::F_060620F6).at(0).r[4], 52u);
    EXPECT_EQ(p.step(), 1u);
}

}  // namespace
