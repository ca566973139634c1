// The stage's frame hook: the seven lights by the frame counter (from the head and from the inner
// entries), the director's set-up, the slots' command calls, and each event step with its condition,
// its timer and what it leaves for the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Guest addresses for the hook's record and the two objects it reaches through pointers, 0x1000
// apart so that the fields a test writes in one cannot land in another.
constexpr uint32_t REC = 0x060C4000u, EFFECT = 0x060C5000u, ACTOR9 = 0x060C6000u;
// The two colour tables; a light has to show the same colours in both, so every check and every
// marker goes through the pair.
constexpr uint32_t T1 = k0::COLOURS, T2 = k0::COLOURS_BASE;

// A guest machine prepared for one frame of the hook. The stubs hold a pointer to this object, so
// a rig must stay where it was built: copying or moving it would leave them reading the old one.
struct hook_rig {
    guest_fixture f{&st272_module};
    // The stubs read these replies when they are called, not when they are installed, so a test
    // may change them at any time between building the rig and run().
    uint32_t queue = 0, busy = 0, flag = 0, result7 = 11, result9 = 0;
    hook_rig(uint8_t phase, int8_t step, uint8_t event = 1) {
        st272_runtime(f);
        // The reply depends on the slot number in R4, so R0 is worked out before the wipe below.
        // R1 to R7 are then filled with junk, so guest code that expects them to survive the call
        // gives wrong results here.
        f.stub(st272::F_06099A3C, [this](sh2_ctx &c) {
            c.r[0] = c.r[4] == 7 ? result7 : c.r[4] == 9 ? result9 : 0xDEAD;
            c.r[1] = c.r[2] = c.r[3] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD;
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flag; });
        // These four are only watched. They return junk in R0 and in the argument registers, so a
        // caller must load its arguments afresh for each call.
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // Clears the whole record first; commands, counters and the timer therefore read 0 unless
        // a test or the hook writes them.
        f.fill(REC, REC + 240, 0);
        // Phase 0 sends the director through its set-up; with 1 it goes straight to the slots and
        // the event step.
        f.put8(REC + 10, phase);
        f.put8(REC + 11, (uint8_t)step);
        // 1024.0 in 16.16 fixed point (0x0400 in the high half), the value the set-up itself
        // stores. Steps 3 and 9 work from it.
        f.put32(REC + 56, 0x04000000u);
        f.put8(k0::STORY_EVENT, event);
        f.put32(k0::STORY_FRAMES, 7);  // every light dark
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // Zero here means the ramp is over, which lets step 1 pass; its waiting row puts 3
        // instead.
        f.put16(EFFECT + 12, 0);
        // Entry 9 of a table of longword pointers, 36 = 4 x 9; step 11 reads this actor's action.
        f.put32(k0::STORY_ACTORS + 36, ACTOR9);
        // Holds 5, 4, 3, 2, 1, not rising numbers, so a hook that passed the index in place of the
        // stored slot would show in the recorded order.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 5 - k);
        // Offsets from EVENT_STEP_BASE to the code of steps 0 to 11. Twelve entries make 12 the
        // first step outside the table.
        const int16_t steps[] = {56, 174, 204, 250, 348, 444, 478, 506, 536, 590, 642, 664};
        for (int i = 0; i < 12; ++i) f.put16(st272::EVENT_STEP_CASES + 2 * i, (uint16_t)steps[i]);
        // Only the low half of each longword is a colour the lights may show. Light 2, for
        // instance, takes 0x102 from entry 2 and 0x10A from entry 10; a 0xABCD in a table would
        // mean that the wrong half was read.
        for (uint32_t i = 0; i < 16; ++i) f.put32(st272::FLASH_COLOURS + 4 * i, 0xABCD0000u | (0x100 + i));
    }
    void run() {
        f.c.r[4] = REC;
        f.run(st272::F_06099478);
    }
    uint32_t step() const { return f.get8(REC + 11); }
    uint32_t timer() const { return f.get32(REC + 52); }
    // One command byte for each slot, from offset 12: slot 9's is at 21.
    uint32_t cmd(int s) const { return f.get8(REC + 12 + s); }
    // One longword for each slot, from offset 80. Slot 13's ends at 135, and the longword at 136,
    // where step 3 keeps the old base, is a field of its own.
    uint32_t cnt(int s) const { return f.get32(REC + 80 + 4 * s); }
    // R4 of each call to one routine, in call order. The registers are those at the call, before
    // the stub overwrites them with junk.
    std::vector<uint32_t> calls_of(uint32_t a) const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, a)) v.push_back(c.r[4]);
        return v;
    }
};

// Which lights a colour table shows: bit i when light i's three entries hold its lit colours in both
// tables (all three 0 counts as dark; anything else fails).
uint32_t lit_lights(const hook_rig &r) {
    uint32_t lit = 0;
    for (uint32_t i = 0; i < 7; ++i) {
        const uint32_t a = 0x100 + i, b = 0x108 + i;
        // One entry of the first table decides whether the light counts as lit, and all six are
        // then held to that answer. A half-lit light therefore fails the test and does not pass
        // for a dark one.
        bool on = r.f.get16(T1 + 2 * (248 + i)) == a;
        for (uint32_t t : {T1, T2}) {
            EXPECT_EQ(r.f.get16(t + 2 * (248 + i)), on ? a : 0) << "light " << i;
            EXPECT_EQ(r.f.get16(t + 2 * (902 + i)), on ? a : 0) << "light " << i;
            EXPECT_EQ(r.f.get16(t + 2 * (760 + i)), on ? b : 0) << "light " << i;
        }
        // Lights 0 and 1 lit together give 0x03, all seven give 0x7F.
        if (on) lit |= 1u << i;
    }
    return lit;
}

TEST(St272Scene, LightsFollowTheFrameCounter) {
    // The masks follow from remainders. 600 is a multiple of both 200 and 300, so lights 0 and 1
    // show; 1773 x 2 + 5 leaves 5 and lights light 6, just as a counter of 5 does. The negative
    // rows need a signed remainder: -200 leaves 0, while the same bits taken as unsigned would
    // leave 96 and keep light 0 dark.
    struct row {
        int32_t counter;
        uint32_t lit;
    } rows[] = {
        {0, 0x7F},
        {1, 0x7F},
        {2, 0},
        {3, 0},
        {4, 0x7F},
        {5, 0x7F},
        {6, 0},
        {200, 0x01},
        {300, 0x02},
        {600, 0x03},
        {1773 * 2 + 5, 0x40},
        {-200, 0x01},
        {-201, 0},
    };
    for (const row &w : rows) {
        // Event byte 0 and step 12 keep the slots and the event steps out of the frame, leaving
        // the lights as the only thing tested.
        hook_rig r(1, 12, 0);
        // These are the entries just past the seventh light in each group (248 + 7, 902 + 7, 760 +
        // 7). The marker shows a loop that runs one light too far.
        for (uint32_t t : {T1, T2})
            for (uint32_t e : {255u, 909u, 767u}) r.f.put16(t + 2 * e, 0x5555);
        r.f.put32(k0::STORY_FRAMES, (uint32_t)w.counter);
        r.run();
        EXPECT_EQ(lit_lights(r), w.lit) << "counter " << w.counter;
        for (uint32_t t : {T1, T2})
            for (uint32_t e : {255u, 909u, 767u}) EXPECT_EQ(r.f.get16(t + 2 * e), 0x5555u) << "entry " << e;
        // One remainder call for each light, whether it ends up lit or dark.
        EXPECT_EQ(calls_to(r.f, k0::F_0601B7A4).size(), 7u);
        EXPECT_TRUE(calls_to(r.f, st272::F_06099A3C).empty()) << "the event byte is not 1";
    }
}

// Inside the hook: light 0's end (all of its stores, from the counter, without its remainder call), light 2
// on, the lit branch of light 4 or 5 whatever the counter says, the lights after it by the counter; the
// lights before it are left alone.
TEST(St272Scene, InnerEntriesRunTheLightsFromTheirOwnPoint) {
    // calls counts the remainder calls left to make from that entry. From 0x0609956C light 4 is
    // lit without asking and lights 5 and 6 still ask, so 2; with counter 1311 light 5 answers lit
    // as well, which gives 0x30.
    struct row {
        uint32_t entry;
        int32_t counter;
        uint32_t lit, calls;
    } rows[] = {
        {0x060994C4u, 0, 0x7F, 6}, {0x060994C4u, 200, 0x01, 6}, {0x060994C4u, 7, 0, 6},
        {0x060994FEu, 0, 0x7C, 5}, {0x0609956Cu, 7, 0x10, 2},   {0x0609956Cu, 1311, 0x30, 2},
        {0x06099594u, 7, 0x20, 1},
    };
    for (const row &w : rows) {
        hook_rig r(1, 12, 0);
        // Entries past lights 0 and 1 do not write these, and lit_lights accepts only 0 or the lit
        // colours, so they have to start at 0.
        for (uint32_t t : {T1, T2})
            for (uint32_t e : {248u, 249u, 902u, 903u, 760u, 761u}) r.f.put16(t + 2 * e, 0);
        r.f.put32(k0::STORY_FRAMES, (uint32_t)w.counter);
        // The registers the hook has already loaded by the time it reaches these points: the
        // record, the constants 0, 1 and 1024.0, and the addresses of the counter and the colours.
        r.f.c.r[14] = REC;
        r.f.c.r[13] = 0;
        r.f.c.r[10] = 1;
        r.f.c.r[11] = 0x04000000u;
        r.f.c.r[7] = k0::STORY_FRAMES;
        r.f.c.r[6] = st272::FLASH_COLOURS;
        // The saved registers in the order the hook pushes them, R14 first and the return address
        // last. Each value is its own register number, so a pop into the wrong register is
        // visible.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x06000100u}) r.f.push_arg(v);
        // The hook's 8 bytes of locals lie below the saved registers. Without them its exit would
        // pop two words too high.
        r.f.c.r[15] -= 8;
        r.f.run_raw(w.entry);
        EXPECT_EQ(lit_lights(r), w.lit) << std::hex << w.entry;
        EXPECT_EQ(calls_to(r.f, k0::F_0601B7A4).size(), w.calls);
        // The inner entries still leave through the hook's own exit, which takes the return
        // address and the saved registers from the frame built above.
        EXPECT_EQ(r.f.c.pr, 0x06000100u);
        EXPECT_EQ(r.f.c.r[14], 14u);
        EXPECT_EQ(r.f.c.r[8], 8u);
    }
}

// 0609996C, step 8 past its queue test (the hook's frame and registers): the step's stores whatever
// part of them the guest made (none here, or all but the step), the queue not asked again, the frame
// popped.
TEST(St272Scene, StepEightFromItsStores) {
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made);
        hook_rig r(1, 8);
        // Any count in the low half would hold step 8 if the queue were asked, so reaching step 9
        // shows that the test was skipped.
        r.queue = 0xFFFF;  // not asked
        // The same values the step stores itself. Both passes must end alike, so doing these
        // stores twice has to do no harm.
        if (made) {
            r.f.put32(REC + 80, 16), r.f.put32(REC + 84, 0), r.f.put32(REC + 88, 4);
            for (int s : {0, 1, 2}) r.f.put8(REC + 12 + s, 14);
        }
        r.f.c.r[14] = REC, r.f.c.r[13] = 0, r.f.c.r[10] = 1, r.f.c.r[11] = 0x04000000u;
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x06000100u}) r.f.push_arg(v);
        r.f.c.r[15] -= 8;
        r.f.run_raw(0x0609996Cu);
        // Not one call: neither the queue nor any slot is asked from this entry.
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.cnt(0), 16u);
        EXPECT_EQ(r.cnt(1), 0u);
        EXPECT_EQ(r.cnt(2), 4u);
        for (int s : {0, 1, 2}) EXPECT_EQ(r.cmd(s), 14u) << s;
        // These last three stores are made by the code under test in both passes, as the test does
        // not prepare them.
        EXPECT_EQ(r.cmd(9), 15u);
        EXPECT_EQ(r.timer(), 128u);
        EXPECT_EQ(r.step(), 9u);
        EXPECT_EQ(r.f.c.pr, 0x06000100u);
        EXPECT_EQ(r.f.c.r[14], 14u);
        // All eight pushed words and the 8 bytes of locals are released.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The first frame: the set-up on the record, the camera at 1024.0 with no width, then the slots'
// commands and step 0 in the same frame.
TEST(St272Scene, FirstFrameSetsUpThenRunsStepZero) {
    // The event byte starts at 0, which on its own would keep the slots out. They run in this
    // frame because the set-up stores 1 before that test.
    hook_rig r(0, 0, 0);
    // Undoes the rig's own base, so the 1024.0 checked below can only come from the set-up; the
    // junk at 76 serves the same purpose for the clearing to 0.
    r.f.put32(REC + 56, 0);
    r.f.put32(REC + 76, 0x12345678);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_NEXT), 63u);
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "04000000");
    EXPECT_EQ(r.f.get32(REC + 76), 0u);
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0})
        EXPECT_EQ(r.calls_of(a), std::vector<uint32_t>{REC});
    // The slots in order with their parameters: slot 0, the party longwords (5 down to 1), 7 to 13.
    std::vector<std::pair<uint32_t, uint32_t>> slots;
    // R4 is the slot, R5 the record and R6 the parameter. Order matters here, since the slots are
    // compared as a sequence.
    for (const call_rec &c : calls_to(r.f, st272::F_06099A3C)) {
        EXPECT_EQ(c.r[5], REC);
        slots.push_back({c.r[4], c.r[6]});
    }
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0, 0},   {5, 1},   {4, 2},    {3, 3},    {2, 4},    {1, 5},   {7, 255},
        {8, 255}, {9, 255}, {10, 255}, {11, 255}, {12, 255}, {13, 255}};
    EXPECT_EQ(slots, want);
    // Step 0: the spawn request's own bytes, seven actors, start placements, step 1.
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 55u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    // The four argument registers of each spawn call, R4 to R7, in call order.
    std::vector<std::vector<uint32_t>> spawns;
    for (const call_rec &c : calls_to(r.f, game::F_060620F6))
        spawns.push_back({c.r[4], c.r[5], c.r[6], c.r[7]});
    // The second value runs from 7 to 13, the same slots whose commands are checked next.
    const std::vector<std::vector<uint32_t>> want_spawns = {
        {9, 7, 0x04000000u, 0},   {12, 8, 0x04000000u, 0},  {10, 9, 0x04000000u, 0x00600000u}, {44, 10, 0, 0},
        {44, 11, 0, 0x00600000u}, {44, 12, 0, 0x00600000u}, {44, 13, 0, 0x00600000u}};
    EXPECT_EQ(spawns, want_spawns);
    // The party slots 0 to 2 and the spawned slots 7 to 13 receive command 4; slots 3 to 6 and 14
    // to 23 must stay at 0.
    for (int s = 0; s < 24; ++s) EXPECT_EQ(r.cmd(s), (s <= 2 || (s >= 7 && s <= 13)) ? 4u : 0u) << s;
    EXPECT_EQ(r.step(), 1u);
}

// A frame with the event byte other than 1 or a step out of the table runs no step; a step offset the
// director does not know goes to its address.
TEST(St272Scene, NoStepOutsideTheScene) {
    // The first step past the table, one far past it, and -1, which is the byte 0xFF. The thirteen
    // slot calls still take place; only the step is left out, and its number is kept.
    for (int8_t step : {12, 100, -1}) {
        hook_rig r(1, step);
        r.run();
        EXPECT_EQ(calls_to(r.f, st272::F_06099A3C).size(), 13u);
        EXPECT_EQ((int8_t)r.step(), step);
        EXPECT_TRUE(calls_to(r.f, game::F_060620F6).empty());
    }
    // With event byte 2 even a step that is in the table does not run, and the slots are not
    // called either.
    hook_rig r(1, 0, 2);
    r.run();
    EXPECT_TRUE(calls_to(r.f, st272::F_06099A3C).empty());
    EXPECT_EQ(r.step(), 0u);

    hook_rig u(1, 0);
    // 900 is none of the twelve usual offsets. The stub at the resulting address shows that the
    // jump is formed from the base and the table entry.
    u.f.put16(st272::EVENT_STEP_CASES, 900);
    u.f.stub(st272::EVENT_STEP_BASE + 900);
    u.f.c.r[4] = REC;
    u.f.run_raw(st272::F_06099478);
    EXPECT_EQ(calls_to(u.f, st272::EVENT_STEP_BASE + 900).size(), 1u);
}

// Each step once its condition holds and once it does not: the step after, the timer, the commands
// and counters it leaves.
TEST(St272Scene, EventSteps) {
    // set changes the rig after it has been built with the row's step and timer; check looks at
    // what the frame left beyond those two.
    struct row {
        const char *name;
        int8_t step;
        uint32_t timer;
        std::function<void(hook_rig &)> set;
        uint32_t step_after, timer_after;
        std::function<void(hook_rig &)> check;
    };
    const auto none = [](hook_rig &) {};
    // Where a timer holds a step, it is counted down first and then tested: 2 becomes 1 and waits,
    // 1 becomes 0 and the step runs. A step stopped by another condition, such as a busy queue,
    // leaves the timer as it was.
    const std::vector<row> rows = {
        {"1: the ramp still runs", 1, 0, [](hook_rig &r) { r.f.put16(EFFECT + 12, 3); }, 1, 0, none},
        {"1: the walk to the marks", 1, 0, none, 2, 0,
         [](hook_rig &r) {
             for (int s : {0, 1, 2}) EXPECT_EQ(r.cmd(s), 5u);
         }},
        {"2: a party actor busy", 2, 5, [](hook_rig &r) { r.busy = 1; }, 2, 5, none},
        {"2: the first lines", 2, 5, none, 3, 8,
         [](hook_rig &r) {
             // The flag is asked for once, with this argument. Its answer picks the branch: clear
             // gives the commands and a timer of 8, set gives no commands and a timer of 64.
             EXPECT_EQ(r.calls_of(game::F_06062428), std::vector<uint32_t>{0x00040007u});
             EXPECT_EQ(r.cmd(1), 8u);
             EXPECT_EQ(r.cmd(2), 8u);
         }},
        {"2: the flag set: no lines", 2, 5, [](hook_rig &r) { r.flag = 1; }, 3, 64,
         [](hook_rig &r) { EXPECT_EQ(r.cmd(1), 0u); }},
        {"3: the queue busy", 3, 1, [](hook_rig &r) { r.queue = 0x00010003; }, 3, 1, none},
        {"3: the queue empty in its low half, the timer runs", 3, 2,
         [](hook_rig &r) { r.queue = 0x00010000; }, 3, 1, none},
        {"3: the base left, the group jumps in", 3, 1, none, 4, 160,
         [](hook_rig &r) {
             // The old base is kept at 136 for step 4 to put back. The new one is 736.0, which is
             // 288.0 less than 1024.0, and slots 1 and 2 take it as their counter.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 136)), "04000000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02E00000");
             for (int s : {1, 2}) {
                 EXPECT_EQ(gt_hex(r.cnt(s)), "02E00000");
                 EXPECT_EQ(r.cmd(s), 2u);
             }
             // The three slots get the same command with different counters: 0, 80 and 32.
             EXPECT_EQ(r.cnt(11), 0u);
             EXPECT_EQ(r.cnt(12), 80u);
             EXPECT_EQ(r.cnt(13), 32u);
             for (int s : {11, 12, 13}) EXPECT_EQ(r.cmd(s), 9u);
         }},
        {"4: the timer runs", 4, 2, none, 4, 1, none},
        {"4: the base back, slot 9's command 12", 4, 1, [](hook_rig &r) { r.f.put32(REC + 136, 0x01000000); },
         5, 32,
         [](hook_rig &r) {
             // The row puts 0x01000000 at 136, unlike the rig's 0x04000000, so the base must come
             // from the saved longword and not from a constant.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01000000");
             EXPECT_EQ(gt_hex(r.cnt(2)), "01000000");
             EXPECT_EQ(r.cmd(1), 2u);
             EXPECT_EQ(r.cmd(9), 12u);
             EXPECT_EQ(r.cnt(9), 0u);
         }},
        {"5: slot 9 not done", 5, 1, [](hook_rig &r) { r.result9 = 12; }, 5, 1, none},
        {"5: slot 7's charge", 5, 1, [](hook_rig &r) { r.result9 = 1; }, 6, 32,
         [](hook_rig &r) { EXPECT_EQ(r.cmd(7), 10u); }},
        {"6: slot 7 still there", 6, 1, [](hook_rig &r) { r.result7 = 16; }, 6, 1, none},
        {"6: slot 7 gone: slot 9 walks", 6, 1, [](hook_rig &r) { r.result7 = 0xFFFFFFFFu; }, 7, 64,
         [](hook_rig &r) { EXPECT_EQ(r.cmd(9), 5u); }},
        {"7: the second lines, the timer left", 7, 1, [](hook_rig &r) { r.result9 = 1; }, 8, 0,
         [](hook_rig &r) {
             EXPECT_EQ(r.cmd(1), 13u);
             EXPECT_EQ(r.cmd(2), 13u);
         }},
        {"8: the queue busy", 8, 9, [](hook_rig &r) { r.queue = 1; }, 8, 9, none},
        {"8: the party runs off", 8, 9, none, 9, 128,
         [](hook_rig &r) {
             // The three counters differ while the command is the same, and slot 9 gets one of its
             // own. The row starts with timer 9 and still passes, so this step waits for the queue
             // alone.
             EXPECT_EQ(r.cnt(0), 16u);
             EXPECT_EQ(r.cnt(1), 0u);
             EXPECT_EQ(r.cnt(2), 4u);
             for (int s : {0, 1, 2}) EXPECT_EQ(r.cmd(s), 14u);
             EXPECT_EQ(r.cmd(9), 15u);
         }},
        {"9: the group again, 64.0 further left", 9, 1, none, 10, 160,
         [](hook_rig &r) {
             // 0x04000000 less 0x00400000: 1024.0 - 64.0 = 960.0.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03C00000");
             EXPECT_EQ(r.cnt(12), 80u);
             for (int s : {11, 12, 13}) EXPECT_EQ(r.cmd(s), 9u);
         }},
        {"10: slot 9's action 3", 10, 1, none, 11, 32, [](hook_rig &r) { EXPECT_EQ(r.cmd(9), 3u); }},
        {"11: slot 9 not standing", 11, 1, [](hook_rig &r) { r.f.put8(ACTOR9 + act::ACTION, 1); }, 11, 1,
         none},
        {"11: the scene ends", 11, 1,
         [](hook_rig &r) {
             // Action 16 counts as standing; the row before has action 1 and waits.
             r.f.put8(ACTOR9 + act::ACTION, 16);
             r.f.put32(game::CAMERA + cam::EDGE_L, 0x00123456);
         },
         12, 0,
         [](hook_rig &r) {
             // The camera's left edge is copied unchanged into slot 9's counter. The step becomes
             // 12, outside the table, so no event step runs after this one.
             EXPECT_EQ(gt_hex(r.cnt(9)), "00123456");
             EXPECT_EQ(r.cmd(9), 2u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r(1, w.step);
        // Stored before set, so that a row's own preparation has the last word.
        r.f.put32(REC + 52, w.timer);
        w.set(r);
        r.run();
        EXPECT_EQ(r.step(), w.step_after);
        EXPECT_EQ(r.timer(), w.timer_after);
        w.check(r);
    }
}

}  // namespace
