// Scene 8's steps as its step dispatch runs them: each row one frame entered past the slot-12 call of
// the command list, the step's wait or its cues and next step, then the step end and the later scenes'
// block (a stub that ends the frame).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "director_rig.h"

namespace {

using namespace director;
// Checks scene 8's step dispatch with a table of single frames. run_step builds the guest world
// for one row, enters the routine just after the slot-12 call and returns the guest calls in
// order; CueSheetSteps compares them with the row and then checks the step byte and the timer in
// the record. Because the entry lies past part of the command list, the earlier slot results are
// planted in the stack frame and R0, while slots 10 and 11 are answered by a stub when they are
// called. FadeParameters reuses run_step with a hook that looks at arguments instead of call
// order.
constexpr uint32_t HEAD = game::F_06064C34, CURRENT = game::F_06064C3E, QUEUE = game::F_06064B84,
                   ABS = k0::F_0601BBBC, LEVEL = k0::F_060086D4, PAUSE = k0::F_060089BA,
                   PLAY = k0::F_06008714, MUTED = k0::F_060087F4, SHIFT = k0::F_0600D692,
                   UNPACK = k0::F_06009976, SPAWN = game::F_060620F6, MAKE = game::F_06064BD6,
                   CLEAR = game::F_060621BC, FRAME = game::F_0606261A, MARK = game::F_060625CC,
                   TASKS = game::F_06061B94, LATER = st112::F_0609AEA0, INIT = k0::F_06005CB2,
                   DRAW = k0::F_06010E68;
constexpr uint32_t A0 = 0x060C2400u, A7 = 0x060C2800u;  // actors 0 and 7 (8 is director::B)

// One frame's input and its expected outcome. The columns up to selector are written into the
// guest by run_step; step_after, timer_after and calls are compared by CueSheetSteps.
struct row {
    const char *name;
    uint8_t step;
    uint32_t head, current;              // the queue's head and the current-message word
    // For slots 8, 11 and 12 the rows use 2 for still running and 1 for done. Slot 7 in step 23
    // has to get further: 1 still waits and only 0xFFFFFFFF goes on. Step 4 holds at 20 from slot
    // 0 and goes on at 21.
    uint32_t r0, r7, r8, r10, r11, r12;  // the command list's results
    uint32_t timer;
    // True makes RECORD + 56 and RECORD + 68 equal; false leaves them 0x00010000 apart, which
    // holds the steps that wait for the camera.
    bool arrived;
    uint8_t action8, selector;
    uint8_t step_after;
    uint32_t timer_after;
    std::vector<uint32_t> calls;  // besides the command steps and the later block
};

// Runs one frame and returns its calls without the command steps and the later block. The before
// hook runs after the set-up here and just ahead of the guest code, so it can replace a stub or a
// memory value.
std::vector<uint32_t> run_step(const row &w, guest_fixture &f,
                               const std::function<void()> &before = nullptr) {
    world(f, 6, 8);
    f.fill(A0, A0 + 440, 0);
    f.fill(A7, A7 + 440, 0);
    // The table has one 4-byte pointer per actor, which puts actor 7 at 7 * 4 = 28. Actors 1 and 2
    // are set to null below.
    f.put32(k0::STORY_ACTORS + 0, A0);
    f.put32(k0::STORY_ACTORS + 28, A7);
    f.put32(k0::STORY_ACTORS + 4, 0);
    f.put32(k0::STORY_ACTORS + 8, 0);
    // In 16.16 fixed point actor 0 stands at 64.0 and actor 8 at 192.0. Their midpoint,
    // (0x00400000 + 0x00C00000) / 2 = 0x00800000, is what step 1 must leave at RECORD + 56.
    f.put32(A0 + act::X, 0x00400000);
    f.put32(B + act::X, 0x00C00000);  // 128.0 apart
    f.put8(B + act::ACTION, w.action8);
    f.put8(k0::STORY_NEXT, w.selector);
    f.put8(RECORD + 11, w.step);
    f.put32(RECORD + 52, w.timer);
    f.put32(RECORD + 56, 0x00500000);
    f.put32(RECORD + 68, w.arrived ? 0x00500000 : 0x00510000);
    // The dispatch table holds 16-bit offsets from STEP_BASE8 and not addresses, so the base is
    // subtracted from the target. Only the entry for the row's own step is written.
    f.put16(st112::STEP_CASES8 + 2 * w.step,
            (uint16_t)(std::vector<uint32_t>{
                           0x06099C72, 0x06099CB2, 0x06099D0E, 0x06099D68, 0x06099DF4, 0x06099E84, 0x06099ECE,
                           0x06099F44, 0x06099FDA, 0x0609A18C, 0x0609A2B8, 0x0609A310, 0x0609A3E4, 0x0609A478,
                           0x0609A4FC, 0x0609A600, 0x0609A6A2, 0x0609A6FC, 0x0609A774, 0x0609A7A2, 0x0609A8F0,
                           0x0609A9E0, 0x0609AA64, 0x0609AAC2, 0x0609AB06, 0x0609AB78, 0x0609ABDC, 0x0609AC20,
                           0x0609AC78, 0x0609AD2A, 0x0609AE00}[w.step] -
                       st112::STEP_BASE8));
    for (uint32_t a :
         {QUEUE, LEVEL, PAUSE, PLAY, MUTED, SHIFT, UNPACK, SPAWN, MAKE, CLEAR, FRAME, MARK, INIT, DRAW})
        f.stub(a);
    f.stub_ret(HEAD, w.head);
    f.stub_ret(CURRENT, w.current);
    // Step 3 measures the distance between the actors with this call, so the stub has to work out
    // a real absolute value. The unsigned subtraction avoids signed overflow; 0x80000000 comes
    // back as itself.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(TASKS, 0x060C3800);
    // Slots 10 and 11 are called after the entry point and need live answers. The stub holds the
    // row by reference, so the fixture must not run again once the row is gone.
    f.stub(st112::F_0609CA50, [&w](sh2_ctx &c) { c.r[0] = c.r[4] == 11 ? w.r11 : c.r[4] == 10 ? w.r10 : 0; });
    for (uint32_t v : {10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
    f.push_arg(0xA5A50001u);
    f.c.r[15] -= 156;
    const uint32_t sp = f.c.r[15];
    f.put32(sp + 152, RECORD);
    // The command list has already stored these results by the entry point: slot 0 at offset 120,
    // slot 7 at 96 and slot 8 at 92.
    f.put32(sp + 120, w.r0);
    f.put32(sp + 96, w.r7);
    f.put32(sp + 92, w.r8);
    // The skipped slot-12 call would have left its result in R0, where the code at the entry picks
    // it up.
    f.c.r[0] = w.r12;
    if (before) before();
    f.run_raw(0x06099BCA);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (r.addr != st112::F_0609CA50 && r.addr != LATER) v.push_back(r.addr);
    // The later block is filtered out of the returned list, so its place as the last call is
    // checked here.
    EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(LATER)) << "the frame goes on in the later scenes' block";
    return v;
}

// Rows follow the steps in order but share no state: step 9 switches the picture on and logs INIT
// and DRAW, while the step 10 rows start from a new fixture and log neither. The timer counts up
// while step 8 darkens (100 to 101) and down while step 9 brings the picture in (100 to 99). Rows
// for a step's last frame start at the edge, 255 or 1, so that one run shows the change.
TEST(St112Scene8, CueSheetSteps) {
    const uint32_t N = 0xFFFFFFFF;  // gone
    // clang-format off
    const std::vector<row> rows = {
        {"0 at once", 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, true, 16, 0, 1, 7, {}},
        {"1 waits for the queue", 1, 3, 0, 0, 0, 0, 0, 0, 0, 7, true, 16, 0, 1, 7, {HEAD}},
        {"1 the camera between actors 0 and 8", 1, 0, 0, 0, 0, 0, 0, 0, 0, 7, true, 16, 0, 2, 7, {HEAD}},
        {"2 waits for the camera", 2, 0, 0, 0, 0, 0, 0, 0, 0, 7, false, 16, 0, 2, 7, {}},
        {"3 at 128.0 apart goes on", 3, 0, 0, 0, 0, 0, 0, 0, 0, 7, true, 16, 0, 4, 7, {ABS}},
        {"4 waits for actor 0's 21", 4, 0, 0, 20, 0, 0, 0, 0, 0, 7, true, 16, 0, 4, 7, {}},
        {"4 message 9", 4, 0, 0, 21, 0, 0, 0, 0, 0, 7, true, 16, 0, 5, 7, {QUEUE}},
        {"5 the camera not there", 5, 0, 0, 0, 0, 0, 0, 0, 0, 7, false, 16, 0, 5, 7, {HEAD}},
        {"5 messages 10 to 12", 5, 0, 0, 0, 0, 0, 0, 0, 0, 7, true, 16, 0, 6, 7, {HEAD, QUEUE, QUEUE, QUEUE}},
        {"6 slot C1 and 8's commands", 6, 0, 0, 0, 0, 0, 0, 0, 0, 7, true, 16, 0, 7, 128, {HEAD}},
        {"7 waits for slot 8", 7, 0, 0, 0, 0, 2, 0, 0, 0, 128, true, 16, 0, 7, 128, {}},
        {"7 fading", 7, 0, 0, 0, 0, 1, 0, 0, 0, 128, true, 16, 0, 7, 127, {LEVEL}},
        {"7 faded: paused", 7, 0, 0, 0, 0, 1, 0, 0, 0, 1, true, 16, 0, 8, 0, {LEVEL, PAUSE}},
        {"8 darkening", 8, 0, 0, 0, 0, 0, 0, 0, 0, 100, true, 16, 0, 8, 101, {SHIFT, SHIFT}},
        {"8 dark: picture 1, four spawns, track 6", 8, 0, 0, 0, 0, 0, 0, 0, 0, 255, true, 16, 0, 9, 256, {SHIFT, SHIFT, UNPACK, SPAWN, SPAWN, SPAWN, SPAWN, PLAY}},
        {"9 the picture in, drawn", 9, 0, 0, 0, 0, 0, 0, 0, 0, 100, true, 16, 0, 9, 99, {SHIFT, INIT, DRAW}},
        {"9 in: message 13", 9, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 0, 10, 0, {SHIFT, QUEUE, INIT, DRAW}},
        {"10 waits for slot 11", 10, 0, 0, 0, 0, 0, 0, 2, 1, 0, true, 16, 0, 10, 0, {}},
        {"10 message 14", 10, 0, 0, 0, 0, 0, 0, 1, 1, 0, true, 16, 0, 11, 0, {HEAD, QUEUE}},
        {"11 out: picture 2", 11, 0, 0, 0, 0, 0, 0, 1, 1, 255, true, 16, 0, 12, 256, {HEAD, SHIFT, UNPACK}},
        {"12 from 257: no fade yet", 12, 0, 0, 0, 0, 0, 0, 0, 0, 258, true, 16, 0, 12, 257, {}},
        {"12 in: messages 15 and 16", 12, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 0, 13, 0, {SHIFT, QUEUE, QUEUE}},
        {"13 waits for slot 12", 13, 0, 0, 0, 0, 0, 0, 1, 2, 0, true, 16, 0, 13, 0, {}},
        {"13 both done: step 14", 13, 0, 0, 0, 0, 0, 0, 1, 1, 0, true, 16, 0, 14, 0, {HEAD}},
        {"14 out: picture 3, track 24", 14, 0, 0, 0, 0, 0, 0, 1, 1, 255, true, 16, 0, 15, 256, {SHIFT, UNPACK, PLAY}},
        {"15 in: message 17", 15, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 0, 16, 0, {SHIFT, QUEUE}},
        {"16 slot 10 done", 16, 0, 0, 0, 0, 0, 1, 0, 0, 0, true, 16, 0, 17, 64, {HEAD}},
        {"17 counting", 17, 0, 0, 0, 0, 0, 1, 0, 0, 5, true, 16, 0, 17, 4, {}},
        {"17 counted: message 18", 17, 0, 0, 0, 0, 0, 1, 0, 0, 1, true, 16, 0, 18, 0, {QUEUE}},
        {"18 slot 8 done", 18, 0, 0, 0, 0, 1, 0, 0, 0, 0, true, 16, 0, 19, 0, {HEAD}},
        {"19 out: the stage's colours back", 19, 0, 0, 0, 0, 1, 0, 0, 0, 255, true, 16, 0, 20, 255, {SHIFT}},
        {"20 waits for actor 8", 20, 0, 0, 0, 0, 0, 0, 0, 0, 255, true, 17, 0, 20, 255, {}},
        {"20 track 4 muted", 20, 0, 0, 0, 0, 0, 0, 0, 0, 255, true, 16, 0, 20, 254, {MUTED, SHIFT, SHIFT}},
        {"20 the level from t, then done", 20, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 0, 21, 64, {LEVEL, SHIFT, SHIFT}},
        {"21 messages 19 to 22", 21, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 0, 22, 0, {QUEUE, QUEUE, QUEUE, QUEUE}},
        {"22 message 21 at the head", 22, 21, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 0, 22, 0, {HEAD, HEAD}},
        {"22 the queue empty", 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 0, 23, 64, {HEAD, HEAD}},
        {"23 slot 7 done, not gone", 23, 0, 0, 0, 1, 1, 0, 0, 0, 1, true, 16, 0, 23, 1, {}},
        {"23 gone: message 23", 23, 0, 0, 0, N, 1, 0, 0, 0, 1, true, 16, 0, 24, 112, {QUEUE}},
        {"24 faded: message 7 current", 24, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 0, 25, 0, {HEAD, LEVEL, PAUSE, MAKE}},
        {"25 the message not done", 25, 0, 1, 0, 0, 0, 0, 0, 0, 0, true, 16, 37, 25, 0, {CURRENT}},
        {"25 selector 37: two messages", 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 37, 26, 0, {CURRENT, PLAY, QUEUE, QUEUE}},
        {"26 the camera to actor 0", 26, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 30, 27, 48, {HEAD}},
        {"27 counting while there", 27, 0, 0, 0, 0, 0, 0, 0, 0, 2, true, 16, 30, 27, 1, {}},
        {"27 not there: no count", 27, 0, 0, 0, 0, 0, 0, 0, 0, 2, false, 16, 30, 27, 2, {}},
        {"28 actor 0 done, selector 31", 28, 0, 0, 1, 0, 0, 0, 0, 0, 0, true, 16, 31, 29, 0, {QUEUE}},
        {"29 selector 30: state 3", 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 30, 30, 32, {HEAD}},
        {"29 selector 35: scene 16", 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 35, 29, 32, {HEAD, CLEAR, FRAME}},
        {"29 selector 33: stays", 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 16, 33, 29, 32, {HEAD}},
        {"30 counted: the scene over", 30, 0, 0, 0, 0, 0, 0, 0, 0, 1, true, 16, 30, 31, 0, {MARK, TASKS}},
        {"31 nothing", 31, 0, 0, 0, 0, 0, 0, 0, 0, 9, true, 16, 30, 31, 9, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        const std::vector<uint32_t> calls = run_step(w, f);
        EXPECT_EQ(f.get8(RECORD + 11), w.step_after);
        EXPECT_EQ(f.get32(RECORD + 52), w.timer_after);
        EXPECT_EQ(calls, w.calls);
        if (w.step == 1 && w.step_after == 2) {
            EXPECT_EQ(gt_hex(f.get32(RECORD + 56)), "00800000") << "the midpoint";
        }
        // The selector picks the way out of step 29: 30 sets the state byte at RECORD + 10 and
        // moves to step 30, while 35 changes the scene in STORY_EVENT and leaves the step byte
        // alone.
        if (w.step == 29 && w.selector == 30) {
            EXPECT_EQ(f.get8(RECORD + 10), 3u);
        }
        if (w.step == 29 && w.selector == 35) {
            EXPECT_EQ(f.get8(k0::STORY_EVENT), 16u);
        }
        // The last count closes the scene in one frame: the event byte goes to 0, the byte at B +
        // 260 to 1, and MARK and TASKS are called.
        if (w.step == 30 && w.step_after == 31) {
            EXPECT_EQ(f.get8(k0::STORY_EVENT), 0u);
            EXPECT_EQ(f.get8(B + 260), 1u);
        }
    }
}

// A fade sets all three deltas to -t over the stage's two blocks; a picture fade over the pictures'.
TEST(St112Scene8, FadeParameters) {
    guest_fixture f{&st112_module};
    // The timer goes from 9 to 10 before the deltas are made, so they are -10, which is 0xFFF6 in
    // 16 bits.
    const row w = {"8", 8, 0, 0, 0, 0, 0, 0, 0, 0, 9, true, 16, 0, 8, 10, {}};
    std::vector<std::vector<uint32_t>> seen;
    run_step(w, f, [&] {
        // Takes the place of run_step's plain SHIFT stub. It copies the parameters during the
        // call, since the guest may build the second call's block in the same memory. The layout
        // is three 16-bit deltas, a halfword of 1024 or 256, then two 32-bit addresses.
        f.stub(SHIFT, [&f, &seen](sh2_ctx &c) {
            seen.push_back({f.get16(c.r[4]), f.get16(c.r[4] + 2), f.get16(c.r[4] + 4), f.get16(c.r[4] + 6),
                            f.get32(c.r[4] + 8), f.get32(c.r[4] + 12)});
        });
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<uint32_t>{0xFFF6, 0xFFF6, 0xFFF6, 1024, 0x06029C3C, 0x06028C3C}));
    // The second block lies 0xE00 above the first, and in both calls the two addresses are 0x1000
    // apart.
    EXPECT_EQ(seen[1], (std::vector<uint32_t>{0xFFF6, 0xFFF6, 0xFFF6, 256, 0x0602AA3C, 0x06029A3C}));
}

}  // namespace
