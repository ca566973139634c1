// The reference screens: the flow between the menu, the entry grid and the text pages; the menu and
// grid screen loops (the grid's icon file); the menu's step and its title and item tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"
#include "screen_rigs.h"
#include "runtime/sh2.h"

namespace {

using namespace screen_rigs;

// ---- The flow

// One screen the flow calls: what it finds on entry (the menu cursor for the menu, the selection for
// the grid, R4 = the text for a page), what it answers and the selection the grid leaves.
struct flow_step {
    // want is compared with the cursor, the selection or R4 depending on screen; r0 is the raw
    // 32-bit answer the stub hands back to the flow.
    uint32_t screen, want, r0;
    // Negative means the step leaves REF_SELECTION alone. Zero could not serve as the default,
    // because 0 is a real cell.
    int leave_selection = -1;
};
// steps is the exact sequence of screen calls, and r0 is what the flow itself must return after
// the last of them.
struct flow_case {
    const char *name;
    std::vector<flow_step> steps;
    uint32_t r0;
};

constexpr uint32_t MENU = vst::F_06068292, GRID = vst::F_060687D4, PAGE = vst::F_06069090;
// FIRST_TEXT is the page opened by menu answer 1. TEXTS is a table of 32-bit text pointers indexed
// by the selection, used after the grid answers 1.
constexpr uint32_t FIRST_TEXT = 0x06069DDCu, TEXTS = 0x06071F00u;
// Gives each entry its own address, so R4 tells which entry was opened: entry 7 gives 0x06050700.
constexpr uint32_t entry_text(uint32_t i) {
    return 0x06050000u + 0x100 * i;
}

// Runs the real flow routine with its three screens replaced by stubs that play a script. Each
// stub checks the state the flow prepared for it, then changes that state and answers as the real
// screen might.
TEST(VstartReference, Flow) {
    // The answer for the button combination. It must pass through the flow unchanged and end it
    // from whichever screen returns it.
    const uint32_t M1 = 0xFFFFFFFFu;
    // In the halfword case, 0x00020001 opens the first page because its low half is 1, and
    // 0xFFFF0000 ends the flow because its low half is 0, yet all 32 bits come back in R0. In the
    // long case the grid gets back 7 and then 44 after a page, but 0 when it is entered from the
    // menu again.
    const flow_case cases[] = {
        {"back from the menu", {{MENU, 0, 0}}, 0},
        {"combination in the menu", {{MENU, 0, M1}}, M1},
        {"only the low halfword counts",
         {{MENU, 0, 0x00020001u}, {PAGE, FIRST_TEXT, 0}, {MENU, 1, 0xFFFF0000u}},
         0xFFFF0000u},
        {"first item's page closed", {{MENU, 0, 1}, {PAGE, FIRST_TEXT, 0}, {MENU, 1, 0}}, 0},
        {"combination on the first page", {{MENU, 0, 1}, {PAGE, FIRST_TEXT, M1}}, M1},
        {"an unknown item shows the menu again", {{MENU, 0, 3}, {MENU, 1, 0}}, 0},
        {"grid cancelled: the menu cursor is kept", {{MENU, 0, 2}, {GRID, 0, 0}, {MENU, 1, 0}}, 0},
        {"combination in the grid", {{MENU, 0, 2}, {GRID, 0, M1}}, M1},
        {"an entry's page, then the grid on the same cell",
         {{MENU, 0, 2},
          {GRID, 0, 1, 7},
          {PAGE, entry_text(7), 0},
          {GRID, 7, 1, 44},
          {PAGE, entry_text(44), 0},
          {GRID, 44, 0},
          {MENU, 1, 2},
          {GRID, 0, 0, 5},
          {MENU, 1, 0}},
         0},
        {"combination on an entry's page", {{MENU, 0, 2}, {GRID, 0, 1, 3}, {PAGE, entry_text(3), M1}}, M1},
    };
    for (const flow_case &fc : cases) {
        SCOPED_TRACE(fc.name);
        guest_fixture f(&vstart_module);
        for (uint32_t i = 0; i < 45; ++i) f.put32(TEXTS + 4 * i, entry_text(i));
        // Both start values differ from what the first menu and grid steps expect (0), so the flow
        // has to clear them itself: the cursor on entry, the selection when the menu opens the
        // grid.
        f.put16(vst::REF_MENU_CURSOR, 2);
        f.put16(vst::REF_SELECTION, 9);
        // Position in the script, shared by the three stubs, so a screen called out of turn meets
        // another screen's step and fails the address check.
        size_t at = 0;
        auto screen = [&](uint32_t addr) {
            // addr is captured by value because it is a parameter of the outer lambda and is gone
            // by the time the stub runs. The rest lives until the end of the loop body and can be
            // held by reference.
            return [&, addr](sh2_ctx &c) {
                // A failed ASSERT returns from this stub alone, before steps is read past its end.
                ASSERT_LT(at, fc.steps.size());
                const flow_step &st = fc.steps[at++];
                SCOPED_TRACE("call " + std::to_string(at));
                EXPECT_EQ(st.screen, addr);
                if (addr == MENU) {
                    EXPECT_EQ(f.get16(vst::REF_MENU_CURSOR), st.want);
                }
                if (addr == GRID) {
                    EXPECT_EQ(f.get16(vst::REF_SELECTION), st.want);
                }
                if (addr == PAGE) {
                    EXPECT_EQ(c.r[4], st.want);
                }
                // Written after the check above, so a later menu step that wants 1 proves that the
                // flow kept the cursor and did not clear it again.
                if (addr == MENU) f.put16(vst::REF_MENU_CURSOR, 1);  // the cursor moved on the menu
                if (st.leave_selection >= 0) f.put16(vst::REF_SELECTION, st.leave_selection);
                c.r[0] = st.r0;
            };
        };
        f.stub(MENU, screen(MENU));
        f.stub(GRID, screen(GRID));
        f.stub(PAGE, screen(PAGE));
        f.run(vst::F_06068210);
        EXPECT_EQ(f.c.r[0], fc.r0);
        // Catches a flow that returns too early with the right R0 but with steps still to play.
        EXPECT_EQ(at, fc.steps.size());
    }
}

// ---- The screen loops

constexpr uint32_t FILE_BASE = 0x00200000u;

// Runs the real menu and grid loops with a stubbed step and compares the whole list of kernel
// calls, so an added, missing or reordered call fails. Both loops share one call pattern; the grid
// adds two calls for its icon file.
TEST(VstartReference, ScreenLoops) {
    struct loop_case {
        const char *name;
        uint32_t addr, step, phase, result;
        bool grid;
    } loops[] = {
        {"menu", MENU, vst::F_0606832A, vst::REF_MENU_PHASE, vst::REF_MENU_RESULT, false},
        {"grid", GRID, vst::F_06068918, vst::GRID_PHASE, vst::GRID_RESULT, true},
    };
    for (const loop_case &lc : loops) {
        // The pass in which F_06007FF4 reports the combination; 0 means it never does, since the
        // counter below starts comparing at 1.
        for (int exit_at : {0, 1, 2}) {
            SCOPED_TRACE(std::string(lc.name) + " exit in pass " + std::to_string(exit_at));
            guest_fixture f(&vstart_module);
            f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
            // Junk in both halfwords, so the first step can tell that the loop cleared them before
            // calling it.
            f.put16(lc.phase, 0x5555);
            f.put16(lc.result, 0x5555);
            // the icon file: its three parts at these offsets
            f.put32(FILE_BASE, 0x100);
            // These are offsets from the start of the file. The loop has to turn them into
            // addresses, so 0x2000 must end up as 0x00202000 in GRID_GRAPHICS.
            f.put32(FILE_BASE + 4, 0x2000);
            f.put32(FILE_BASE + 8, 0x300);
            for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC,
                               k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A, k0::F_06009124,
                               k0::F_060098F4})
                f.stub(a);
            int exits = 0, steps = 0;
            f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = ++exits == exit_at ? 1 : 0; });
            // On the first pass the result is already 0xFFFF if the combination came at once,
            // because the loop tests for it before it calls the step.
            f.stub(lc.step, [&](sh2_ctx &c) {
                if (++steps == 1) {
                    EXPECT_EQ(f.get16(lc.phase), 0u);
                    EXPECT_EQ(f.get16(lc.result), exit_at == 1 ? 0xFFFFu : 0u);
                }
                // The first two answers are nonzero as 32-bit values but have a low half of 0, so
                // a loop that tested all of R0 would stop after one pass.
                c.r[0] = steps == 3 ? 0xFFFF0001u : 0xFFFF0000u;  // only the low half counts
            });
            f.run(lc.addr);
            std::vector<uint32_t> want = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314};
            if (lc.grid) {
                want.push_back(k0::F_06009124);
                want.push_back(k0::F_060098F4);
            }
            want.push_back(k0::F_060043DC);
            // Without the combination the third step's answer ends the loop; with it, the loop
            // ends after the pass that saw it.
            const int passes = exit_at ? exit_at : 3;
            for (int p = 1; p <= passes; ++p) {
                want.push_back(k0::F_06007FF4);
                if (p == exit_at) want.push_back(k0::F_06006276);
                want.push_back(lc.step);
                // The two endings differ here. A finished step leaves at once, without the three
                // calls that close a frame, while the pass with the combination still runs its
                // step and those calls.
                if (p == 3 && !exit_at) break;
                want.push_back(k0::F_0600D730);
                want.push_back(k0::F_060071D4);
                want.push_back(k0::F_060043DC);
            }
            want.push_back(k0::F_0600413A);
            std::vector<uint32_t> got;
            for (const call_rec &r : f.calls) got.push_back(r.addr);
            EXPECT_EQ(got, want);
            // The halfword result is sign-extended on return: 0xFFFF becomes 0xFFFFFFFF. Otherwise
            // it is the 0 stored at the start, as the stubbed step writes no result.
            EXPECT_EQ(f.c.r[0], exit_at ? 0xFFFFFFFFu : 0u);
            EXPECT_EQ(f.get16(k0::LAYER_ENABLE), 1u);
            // Checks the arguments of the calls found; that each call happened at all is covered
            // by the sequence comparison above.
            for (const call_rec &r : f.calls) {
                if (r.addr == k0::F_060060E8) {
                    EXPECT_EQ(r.r[4], 3u);
                }
                if (r.addr == k0::F_06006314) {
                    EXPECT_EQ(r.r[4], 0x25E7FFFEu);
                }
                if (r.addr == k0::F_06006314) {
                    // The OR is zero only if both registers are zero.
                    EXPECT_EQ(r.r[5] | r.r[6], 0u);
                }
                if (r.addr == k0::F_060071D4) {
                    EXPECT_EQ(r.r[4], k0::COLOURS);
                }
                if (r.addr == k0::F_06009124) {
                    EXPECT_EQ(r.r[4], 0x06069D74u);
                    EXPECT_EQ(r.r[5], FILE_BASE);
                }
                if (r.addr == k0::F_060098F4) {
                    EXPECT_EQ(r.r[4], 0x25C60000u);
                    EXPECT_EQ(r.r[5], FILE_BASE + 0x2000);
                    EXPECT_EQ(r.r[6], 5792u);
                }
            }
            if (lc.grid) {
                EXPECT_EQ(f.get32(vst::GRID_FILE), FILE_BASE);
                EXPECT_EQ(f.get32(vst::GRID_PATTERNS), FILE_BASE + 0x100);
                EXPECT_EQ(f.get32(vst::GRID_GRAPHICS), FILE_BASE + 0x2000);
                EXPECT_EQ(f.get32(vst::GRID_PALETTES), FILE_BASE + 0x300);
                EXPECT_EQ(f.get32(vst::GRID_VRAM), 0x25C60000u);
            }
        }
    }
}

// ---- The menu's step

TEST(VstartReference, MenuSetUpAndFades) {
    // Drives the real menu step one frame at a time through its phases: 0 sets up, 1 starts the
    // fade-in, 2 waits, 3 prepares the key repeat, 4 reads input, 5 starts the fade-out, 6 waits
    // and 7 is idle.
    step_rig k(vst::F_0606832A, vst::REF_MENU_PHASE);
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 1u);
    EXPECT_EQ(k.handlers,
              (std::vector<uint32_t>{vst::F_060685E0, vst::F_060686E6, vst::F_060686E6, vst::F_060686E6}));
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Block 0 belongs to the title task, so item i has block i + 1. The menu passes each item
        // its index, centre x, y and a value that grows by 0x800 per item.
        const uint32_t t = TASKS + 128 * (i + 1);
        EXPECT_EQ(k.f.get16(t + 8), i);
        EXPECT_EQ(k.f.get16(t + 10), 160u);
        const uint32_t ys[3] = {64, 82, 112};
        EXPECT_EQ(k.f.get16(t + 12), ys[i]);
        EXPECT_EQ(k.f.get32(t + 16), 0x00010800u + 0x800 * i);
    }
    EXPECT_TRUE(k.sounds.empty());
    // the set-up frame ends without the fade; the next starts it and waits
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 2u);
    ASSERT_EQ(k.f.calls.size(), 2u);
    EXPECT_EQ(k.f.calls[0].addr, k0::F_06009AE2);
    EXPECT_EQ(k.f.calls[0].r[4], 16u);
    EXPECT_EQ(k.f.calls[0].r[5], 99u);
    EXPECT_EQ(k.f.calls[0].r[6], 0u);
    // The step must keep the fade's address, since later frames poll the byte at offset 8 of that
    // block to learn when it is over.
    EXPECT_EQ(k.f.get32(vst::REF_MENU_FADE_IN), FADE);
    EXPECT_EQ(k.f.calls[1].addr, k0::F_0600626A);
    // no input before the fade-in has ended
    k.pad_new = START;
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 2u);
    EXPECT_TRUE(k.f.calls.empty());
    // done: input on, the repeat for UP and DOWN, and input read in the same frame
    k.f.put8(FADE + 8, 1);
    // No button is down, so the phase can run from 2 through 3 to 4 in this one frame and stay
    // there.
    k.pad_new = 0;
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 4u);
    ASSERT_GE(k.f.calls.size(), 1u);
    EXPECT_EQ(k.f.calls[0].addr, k0::F_060080C4);
    EXPECT_EQ(k.f.calls[0].r[4], vst::REF_MENU_REPEAT);
    EXPECT_EQ(k.f.calls[0].r[5], 32u);
    EXPECT_EQ(k.f.calls[0].r[6], 4u);
    // The mask is UP (0x10) with DOWN (0x20).
    EXPECT_EQ(k.f.calls[0].r[7], 0x30u);
    EXPECT_EQ(k.f.calls[1].addr, k0::F_06007EAC);
    // the fade-out: started, waited for, then the display off and R0 = 1 once
    k.f.put8(FADE + 8, 0);
    k.f.put16(vst::REF_MENU_PHASE, 5);
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 6u);
    EXPECT_EQ(k.f.calls[0].addr, k0::F_06009B70);
    EXPECT_EQ(k.f.get32(vst::REF_MENU_FADE_OUT), FADE);
    k.f.put8(FADE + 8, 1);
    // R0 is 1 in this single frame. That answer is what makes the screen loop leave, and phase 7
    // then returns 0 without doing more.
    EXPECT_EQ(k.frame(), 1u);
    EXPECT_EQ(k.phase(), 7u);
    EXPECT_EQ(k.f.calls.back().addr, k0::F_06006276);
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 7u);
}

// Tests one frame of phase 4 for each pad value. A confirming button stores a result and moves on
// to phase 5; a move changes the cursor and stays in phase 4.
TEST(VstartReference, MenuInput) {
    // Sound 0 goes with a move and sound 1 with a confirmation. The result is the cursor plus 1
    // for the first two items and 0 for the third, and START acts as if the third had been chosen,
    // moving the cursor to 2 as well.
    struct input_case {
        const char *name;
        int cursor;
        uint16_t pad;
        uint32_t cursor_after, result, phase;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"START on the first item", 0, START, 2, 0, 5, {1}},
        {"START beats A", 1, START | A, 2, 0, 5, {1}},
        {"C on the first item", 0, C, 0, 1, 5, {1}},
        {"A on the second item", 1, A, 1, 2, 5, {1}},
        {"A on the third item", 2, A, 2, 0, 5, {1}},
        {"A beats a move", 0, A | DOWN, 0, 1, 5, {1}},
        {"UP on the first item wraps", 0, UP, 2, 0x7777, 4, {0}},
        {"DOWN on the third item wraps", 2, DOWN, 0, 0x7777, 4, {0}},
        {"UP and DOWN together", 1, UP | DOWN, 1, 0x7777, 4, {0, 0}},
        {"B does nothing", 1, B, 1, 0x7777, 4, {}},
    };
    for (const input_case &ic : cases) {
        SCOPED_TRACE(ic.name);
        step_rig k(vst::F_0606832A, vst::REF_MENU_PHASE);
        k.f.put16(vst::REF_MENU_PHASE, 4);
        k.f.put16(vst::REF_MENU_CURSOR, ic.cursor);
        // A value the step does not store, so the cases that expect 0x7777 show that the result
        // was left untouched.
        k.f.put16(vst::REF_MENU_RESULT, 0x7777);
        k.pad_new = ic.pad;
        EXPECT_EQ(k.frame(), 0u);
        EXPECT_EQ(k.f.get16(vst::REF_MENU_CURSOR), ic.cursor_after);
        EXPECT_EQ(k.f.get16(vst::REF_MENU_RESULT), ic.result);
        EXPECT_EQ(k.phase(), ic.phase);
        EXPECT_EQ(k.sounds, ic.sounds);
    }
}

// With the kernel's own pad and key-repeat routines: a direction held moves the cursor at the press,
// 36 frames later and every 4 frames after that, on the menu and on the grid.
TEST(VstartReference, KeyRepeat) {
    struct repeat_case {
        const char *name;
        uint32_t entry, phase, cursor;
        uint16_t button;
    } cases[] = {
        {"menu, DOWN", vst::F_0606832A, vst::REF_MENU_PHASE, vst::REF_MENU_CURSOR, DOWN},
        {"grid, LEFT", vst::F_06068918, vst::GRID_PHASE, vst::REF_SELECTION, LEFT},
        {"grid, UP", vst::F_06068918, vst::GRID_PHASE, vst::REF_SELECTION, UP},
    };
    for (const repeat_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        step_rig k(rc.entry, rc.phase, true);
        // Starts at the phase that sets up the repeat, so the delays under test are the step's
        // own; input is read in the same frame, which is why frame 0 already moves.
        k.f.put16(rc.phase, 3);
        std::vector<int> moved;
        for (int frame = 0; frame < 50; ++frame) {
            // The button stays down in the held halfword for all frames, while the newly pressed
            // halfword has it in frame 0 alone. Later moves can therefore come from nothing but
            // the repeat.
            k.f.put16(k0::PAD_RAW_TABLE + 2, rc.button);
            k.f.put16(k0::PAD_RAW_TABLE + 4, frame == 0 ? rc.button : 0);
            const uint32_t before = k.f.get16(rc.cursor);
            k.frame();
            if (k.f.get16(rc.cursor) != before) moved.push_back(frame);
        }
        // The set-up values are 32 and 4: the first repeat comes at 32 + 4 = 36, then every 4
        // frames. The next would be frame 52, past the end of the run.
        EXPECT_EQ(moved, (std::vector<int>{0, 36, 40, 44, 48}));
    }
}

// ---- The title and item tasks

constexpr uint32_t TASK = 0x06034000u;

// State 0 at offset 2 fills the text record and draws, state 1 just draws, and state 2 draws
// nothing.
TEST(VstartReference, TitleTask) {
    draw_rig k;
    // The block starts as junk, so the task must set what it uses and cannot rely on zeroed
    // memory. Its state is the one field prepared here.
    k.f.fill(TASK, TASK + 44, 0xEE);
    k.f.put16(TASK + 2, 0);
    k.codes(vst::REF_MENU_TITLE, 10);
    for (uint32_t i = 0; i < 12; ++i) k.f.put8(vst::REF_MENU_FOOT + i, 'x');
    k.run(vst::F_060685E0, TASK);
    // Both texts are centred on x = 160 at 8 dots per character: 10 codes start at 160 - 40 = 120,
    // and the 12 letters of the foot at 160 - 48 = 112.
    const std::vector<std::string> frame = {"fill 64,12,256,36 p0 c20",
                                            "line 64,12,256,36 p256 c2",
                                            "boxed 16,60,304,132 p0 c2",
                                            "strip 80,206,240,218 p0",
                                            "text 120,16 p256 h0 00010000 06069CD8 r1",
                                            "ascii 112,208 p256 h0 06069D00"};
    EXPECT_EQ(k.log, frame);
    EXPECT_EQ(k.f.get16(TASK + 2), 1u);
    k.f.put16(TASK + 24, 0);  // the kernel has loaded the glyphs; the reload flag stays clear
    k.run(vst::F_060685E0, TASK);
    EXPECT_EQ(k.log.size(), frame.size());
    // Same text and place as before, but r0: the second run must not raise the reload flag again.
    EXPECT_EQ(k.log[4], "text 120,16 p256 h0 00010000 06069CD8 r0");
    k.f.put16(TASK + 2, 2);
    k.run(vst::F_060685E0, TASK);
    EXPECT_TRUE(k.log.empty());
}

// The item under the cursor gets a 16-line bar drawn before its text, so the text lies on top;
// other items get the text alone.
TEST(VstartReference, ItemTask) {
    draw_rig k;
    for (uint32_t i = 0; i < 3; ++i) {
        k.f.put32(vst::REF_MENU_ITEMS + 4 * i, 0x06050000u + 0x40 * i);
        // Lengths of 4, 6 and 8 codes give each item a different start: 160 - 16 = 144, 160 - 24 =
        // 136 and 160 - 32 = 128.
        k.codes(0x06050000u + 0x40 * i, 4 + 2 * i);
    }
    struct item_case {
        const char *name;
        uint32_t item, y, cursor;
        std::vector<std::string> log;
    } cases[] = {
        {"under the cursor",
         1,
         82,
         1,
         {"fill 16,82,304,98 p64 c19", "text 136,82 p256 h0 00011000 06050040 r1"}},
        {"not under the cursor", 2, 112, 1, {"text 128,112 p256 h0 00011800 06050080 r1"}},
        {"first item", 0, 64, 0, {"fill 16,64,304,80 p64 c19", "text 144,64 p256 h0 00010800 06050000 r1"}},
    };
    for (const item_case &ic : cases) {
        SCOPED_TRACE(ic.name);
        k.f.fill(TASK, TASK + 64, 0);
        k.f.put16(TASK + 8, ic.item);
        k.f.put16(TASK + 10, 160);
        k.f.put16(TASK + 12, ic.y);
        k.f.put32(TASK + 16, 0x00010800u + 0x800 * ic.item);
        k.f.put16(vst::REF_MENU_CURSOR, ic.cursor);
        k.run(vst::F_060686E6, TASK);
        EXPECT_EQ(k.log, ic.log);
        // later frames draw the records as filled: the reload flag stays as the kernel left it
        k.f.put16(TASK + 20 + 16, 0);
        // Clearing the centre x after the first run shows that the text position was worked out
        // once and kept; if it were computed again, the text would move.
        k.f.put16(TASK + 10, 0);
        k.run(vst::F_060686E6, TASK);
        // Calling back() on an empty log would be undefined, so the test stops here if nothing was
        // drawn.
        ASSERT_FALSE(k.log.empty());
        // The expected line is the first run's text line with its final 1, the reload flag,
        // replaced by 0.
        EXPECT_EQ(k.log.back(), ic.log.back().substr(0, ic.log.back().size() - 1) + "0");
    }
}

}  // namespace
