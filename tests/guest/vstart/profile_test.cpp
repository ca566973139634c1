// The profile screen: its per-frame routine frame by frame, its 27 tasks, and the control task over
// the player's slot, the 16 profiles and their statistics (grid, menu, name entry, erase).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// The three task blocks are apart from each other because the step routine reads +8 in all of
// them: a mode in the control task, a done byte in the fades.
constexpr uint32_t CONTROL = 0x060B0000u, FADE_IN = 0x060B8000u, FADE_OUT = 0x060B8100u;

// Reduces the recorded calls to their addresses in call order, so that a frame can be compared
// with a plain list.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> got;
    for (const call_rec &r : f.calls) got.push_back(r.addr);
    return got;
}
// The dividend is in R1, the divisor in R0, and the result replaces the divisor. The remainder
// takes the sign of the dividend: -1 by 4 gives -1, not 3. The divisor must not be 0.
void real_remainder(guest_fixture &f) {
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
}

// ---- Per-frame routine

TEST(VstartProfile, StepFrameByFrame) {
    struct step_frame {
        const char *name;
        // The done flags are written to the fade tasks before the frame runs, so a change takes
        // effect in the same frame.
        bool in_done, out_done;
        uint32_t mode;  // the control task's mode
        uint32_t phase, r0, input_on;
        std::vector<uint32_t> calls;
    };
    // The second frame already has mode 5, the finished mode, yet stays in phase 2: the control
    // task's mode does not count until the fade-in is done. R0 is 1 in a single frame, the one in
    // which the fade-out ends, and 0 again after it.
    const step_frame frames[] = {
        {"set-up and fade-in in the first frame",
         false,
         false,
         0,
         2,
         0,
         0,
         {vst::F_06066DD0, k0::F_06009AE2, k0::F_0600626A}},
        {"waiting for the fade-in", false, false, 5, 2, 0, 0, {}},
        {"fade-in done, the control not finished", true, false, 1, 4, 0, 1, {}},
        {"still choosing", true, false, 4, 4, 0, 1, {}},
        {"the control finished: the fade-out waits a frame", true, false, 5, 5, 0, 1, {}},
        {"fade-out started", true, false, 5, 6, 0, 1, {k0::F_06009B70}},
        {"fade-out done", true, true, 5, 7, 1, 1, {k0::F_06006276}},
        {"over", true, true, 5, 7, 0, 1, {}},
    };
    guest_fixture f(&vstart_module);
    // The real set-up stores this pointer. The step routine reads the mode through it later, so a
    // stub that did nothing would leave it without a control task.
    f.stub(vst::F_06066DD0, [&f](sh2_ctx &) { f.put32(vst::PROFILE_CONTROL, CONTROL); });
    for (uint32_t a : {k0::F_06009AE2, k0::F_06009B70}) {
        f.stub(a, [a](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 16u);
            EXPECT_EQ(c.r[5], 99u);
            EXPECT_EQ(c.r[6], 0u);
            // The two calls return different tasks, so that mixing up the fade-in and the fade-out
            // pointer fails the checks at the end.
            c.r[0] = a == k0::F_06009AE2 ? FADE_IN : FADE_OUT;
        });
    }
    f.stub(k0::F_0600626A);
    f.stub(k0::F_06006276);
    // Garbage, so that the 0 expected in the first frame must have been written by the set-up.
    // Input is then turned on in the frame that finds the fade-in done.
    f.put16(vst::PROFILE_INPUT_ON, 0x5555);
    for (const step_frame &fr : frames) {
        SCOPED_TRACE(fr.name);
        // The fixture adds to this list with each call, so it is emptied to leave only the calls
        // of one frame.
        f.calls.clear();
        f.put8(FADE_IN + 8, fr.in_done);
        f.put8(FADE_OUT + 8, fr.out_done);
        f.put16(CONTROL + 8, fr.mode);
        f.run(vst::F_06066CB0);
        EXPECT_EQ(f.c.r[0], fr.r0);
        EXPECT_EQ(f.get16(vst::PROFILE_PHASE), fr.phase);
        EXPECT_EQ(f.get16(vst::PROFILE_INPUT_ON), fr.input_on);
        EXPECT_EQ(callees(f), fr.calls);
    }
    EXPECT_EQ(f.get32(vst::PROFILE_FADE_IN), FADE_IN);
    EXPECT_EQ(f.get32(vst::PROFILE_FADE_OUT), FADE_OUT);
}

// ---- Task set-up

TEST(VstartProfile, TwentySevenTasks) {
    guest_fixture f(&vstart_module);
    real_remainder(f);
    struct alloc {
        uint32_t bytes, handler, block;
    };
    std::vector<alloc> allocs;
    // Passes the size from the first stub to the second. This works because a task's size is
    // converted right before the task is allocated.
    uint32_t bytes = 0;
    f.stub(k0::F_060094F4, [&](sh2_ctx &c) {
        bytes = c.r[4];
        // Rounds up to units of 128 bytes: 116 gives 1, while the 140 of the last task gives 2.
        c.r[0] = (c.r[4] + 127) / 128;
    });
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0u);
        EXPECT_EQ(c.r[5], 640u);
        EXPECT_EQ(c.r[6], (bytes + 127) / 128);
        // The address is taken from the count before the new entry is added, so task 0 gets the
        // first block. Blocks are 0x100 apart, enough for the largest task.
        c.r[0] = 0x060B0000u + 0x100 * (uint32_t)allocs.size();
        allocs.push_back({bytes, c.r[7], c.r[0]});
    });
    // A known pattern in the blocks shows which fields the set-up writes and which it leaves
    // alone.
    f.fill(0x060B0000u, 0x060B0000u + 0x100 * 27, 0x55);
    f.run(vst::F_06066DD0);
    // Has to stop the test on a wrong count, since the checks below index the list up to 26.
    ASSERT_EQ(allocs.size(), 27u);
    std::vector<uint32_t> want_sizes = {48, 40}, want_handlers = {vst::F_06067798, vst::F_0606714E};
    for (int i = 0; i < 6; ++i) want_sizes.push_back(60), want_handlers.push_back(vst::F_0606789C);
    for (int i = 0; i < 16; ++i) want_sizes.push_back(116), want_handlers.push_back(vst::F_060679AC);
    want_sizes.insert(want_sizes.end(), {96, 76, 140});
    want_handlers.insert(want_handlers.end(), {vst::F_06067CB2, vst::F_06067E70, vst::F_06067FBE});
    for (size_t i = 0; i < 27; ++i) {
        SCOPED_TRACE("task " + std::to_string(i));
        EXPECT_EQ(allocs[i].bytes, want_sizes[i]);
        EXPECT_EQ(allocs[i].handler, want_handlers[i]);
    }
    // the frame task is not touched; the control task is kept
    EXPECT_EQ(f.get32(allocs[0].block + 8), 0x55555555u);
    EXPECT_EQ(f.get32(allocs[1].block + 8), 0x55555555u);
    EXPECT_EQ(f.get32(vst::PROFILE_CONTROL), allocs[1].block);
    // The rows form two columns of three: row 1 is at 56, 72 and row 4 at 184, 72. A row has 0x400
    // bytes of glyphs, so row 1 starts at 00010C00.
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("player row " + std::to_string(i));
        const uint32_t b = allocs[2 + i].block;
        EXPECT_EQ(f.get16(b + 8), i);
        EXPECT_EQ(f.get32(b + 12), 0x00010800u + 0x400 * i);
        EXPECT_EQ(f.get16(b + 16), i < 3 ? 56u : 184u);
        EXPECT_EQ(f.get16(b + 18), 56 + 16 * (i % 3));
    }
    // The cells form four columns of four: cell 5 is at column 1, row 1, which gives x 64 + 64 =
    // 128, y 116 + 16 = 132 and glyphs at 00012000 + 0x2800 = 00014800.
    for (uint32_t n = 0; n < 16; ++n) {
        SCOPED_TRACE("profile cell " + std::to_string(n));
        const uint32_t b = allocs[8 + n].block;
        EXPECT_EQ(f.get16(b + 8), n);
        EXPECT_EQ(f.get16(b + 10), 64 + 64 * (n % 4));
        EXPECT_EQ(f.get16(b + 12), 116 + 16 * (n / 4));
        EXPECT_EQ(f.get32(b + 16), 0x00012000u + 0x800 * n);
    }
    // One variable serves the whole loop, so it ends up with the last row, and likewise the last
    // cell below.
    EXPECT_EQ(f.get32(vst::PROFILE_ROW_TASK), allocs[7].block);
    EXPECT_EQ(f.get32(vst::PROFILE_CELL_TASK), allocs[23].block);
    struct panel {
        size_t at;
        uint32_t var, x, y, glyph;
    };
    for (const panel &p : {panel{24, vst::PROFILE_MENU_TASK, 32, 192, 0x1A000},
                           panel{25, vst::PROFILE_ERASE_TASK, 48, 192, 0x1A800},
                           panel{26, vst::PROFILE_STATS_TASK, 32, 192, 0x1B000}}) {
        SCOPED_TRACE("panel " + std::to_string(p.at));
        const uint32_t b = allocs[p.at].block;
        EXPECT_EQ(f.get32(p.var), b);
        EXPECT_EQ(f.get16(b + 8), p.x);
        EXPECT_EQ(f.get16(b + 10), p.y);
        EXPECT_EQ(f.get32(b + 12), p.glyph);
    }
}

// ---- Control task

constexpr uint32_t B = 0x01, C = 0x02, A = 0x04, START = 0x08, UP = 0x10, DOWN = 0x20, LEFT = 0x40,
                   RIGHT = 0x80;
// Not 0, so that a routine that ignores the player number and uses the first slot or key map is
// caught.
constexpr uint32_t PLAYER = 2;

// Runs the control task one frame at a time with chosen buttons. The kernel's input and sound
// calls are stubbed and counted, while the links, profiles and statistics are real memory that the
// tests prepare and inspect. The task's state is at +2, its pad record at +20 and its key repeat
// record at +28.
struct control_fixture {
    guest_fixture f{&vstart_module};
    uint32_t pressed = 0;
    std::vector<uint32_t> sounds;
    int pad_reads = 0, repeat_steps = 0;
    std::vector<std::vector<uint32_t>> repeats;  // key repeat set-ups: delay, interval, buttons
    control_fixture() {
        real_remainder(f);
        f.put16(vst::PROFILE_PLAYER, PLAYER);
        f.put16(vst::PROFILE_INPUT_ON, 1);
        // The address of the pad record is passed on the stack, so it is read through R15. The
        // stub writes only the halfword at +4 in that record, which is where the control task
        // looks for the buttons.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], PLAYER);
            EXPECT_EQ(f.get32(c.r[15]), CONTROL + 20);
            ++pad_reads;
            f.put16(CONTROL + 24, pressed);
        });
        f.stub(k0::F_060080C4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], CONTROL + 28);
            repeats.push_back({c.r[5], c.r[6], c.r[7]});
        });
        // Only counts the call and leaves the pad record as it is, so the buttons of a frame act
        // once and no repeat is simulated.
        f.stub(k0::F_060080D8, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], CONTROL + 28);
            EXPECT_EQ(c.r[5], CONTROL + 20);
            ++repeat_steps;
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    uint32_t slot(uint32_t p = PLAYER) const { return k0::PROFILE_LINKS + 4 * p; }
    uint32_t rec(uint32_t n) const { return k0::PROFILES + 18 * n; }
    uint32_t stats(uint32_t n) const { return k0::PROFILE_STATS + 8 * n; }
    // The link alone is set. Whether the profile itself is in use is a separate word in its
    // record, which a test has to write if it matters.
    void hold(uint32_t player, uint32_t profile) {
        f.put16(slot(player), 1);
        f.put16(slot(player) + 2, profile);
    }
    uint32_t get(uint32_t off) const { return f.get16(CONTROL + off); }
    void set(uint32_t off, uint32_t v) { f.put16(CONTROL + off, v); }
    // Sounds are kept for one frame only, whereas the pad reads, the repeat set-ups and the repeat
    // steps add up over the whole test.
    void frame(uint32_t buttons = 0) {
        pressed = buttons;
        sounds.clear();
        f.c.r[4] = CONTROL;
        f.run(vst::F_0606714E);
    }
    // Puts the task straight into a state, without the frames that normally lead there. Odd states
    // up to 7 set up the grid, menu, name entry and erase prompt; the even state after each one
    // handles its input.
    void at(uint32_t state, uint32_t column, uint32_t row) {
        set(2, state);
        set(vst::PC_COLUMN, column);
        set(vst::PC_ROW, row);
    }
};

// The slots are searched in player order and the first one that is in use and names the profile
// decides. With profile 4 in slots 2 and 5, the screen's player 2 is found first and the answer is
// 0; with slots 0 and 2 it is 1.
TEST(VstartProfile, TakenTest) {
    struct taken_case {
        const char *name;
        std::vector<std::vector<uint32_t>> slots;  // {player, in use, profile}
        uint32_t r4, want;
    };
    const taken_case cases[] = {
        {"nobody holds it", {{0, 1, 3}}, 4, 0},
        {"another player holds it", {{4, 1, 4}}, 4, 1},
        {"only the screen's player holds it", {{PLAYER, 1, 4}}, 4, 0},
        {"a slot not in use does not count", {{1, 0, 4}}, 4, 0},
        {"the first slot decides: own before another", {{PLAYER, 1, 4}, {5, 1, 4}}, 4, 0},
        {"the first slot decides: another before own", {{0, 1, 4}, {PLAYER, 1, 4}}, 4, 1},
        {"16 bits of R4 count", {{3, 1, 4}}, 0xFFFF0004u, 1},
    };
    for (const taken_case &tc : cases) {
        SCOPED_TRACE(tc.name);
        control_fixture cf;
        for (const auto &s : tc.slots) {
            cf.f.put16(cf.slot(s[0]), s[1]);
            cf.f.put16(cf.slot(s[0]) + 2, s[2]);
        }
        cf.f.c.r[4] = tc.r4;
        cf.f.run(vst::F_06067748);
        EXPECT_EQ(cf.f.c.r[0], tc.want);
        cf.f.expect_ram_only({});
    }
}

// The profile number is split into column n % 4 and row n / 4, so profile 6 gives 2 and 1. A
// player with a profile goes on to the menu in state 3, one without starts in the grid in state 1.
TEST(VstartProfile, FirstFramePlacesTheCursor) {
    struct place_case {
        const char *name;
        bool in_use;
        uint32_t profile;
        std::vector<uint32_t> others;  // profiles held by players 0, 1, 3, 4, 5 in turn
        uint32_t column, row, state;
    };
    // With 0, 1 and 4 held, the first free profile is 2. If the search finds none it ends at 16,
    // which gives column 0 and row 4, below the last row. A slot naming 20 is treated like an
    // empty one, so the search starts and finds 1.
    const place_case cases[] = {
        {"own profile 6", true, 6, {}, 2, 1, 3},
        {"own profile 15", true, 15, {}, 3, 3, 3},
        {"no profile: the first free", false, 0, {0, 1, 4}, 2, 0, 1},
        {"no profile, all held: outside the grid", false, 0, {}, 0, 4, 1},
        {"a slot beyond the grid counts as not in use", true, 20, {0}, 1, 0, 1},
    };
    for (const place_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        control_fixture cf;
        cf.f.put16(cf.slot(), pc.in_use);
        cf.f.put16(cf.slot() + 2, pc.profile);
        const uint32_t players[] = {0, 1, 3, 4, 5};
        for (size_t i = 0; i < pc.others.size(); ++i) cf.hold(players[i], pc.others[i]);
        // The case is recognised by its name, so the words "all held" must stay in it. Five other
        // players cannot hold 16 profiles, so the taken test is replaced for this case.
        if (std::string(pc.name).find("all held") != std::string::npos) {
            // two slots name each profile: every profile answers 1
            cf.f.stub(vst::F_06067748, [](sh2_ctx &c) { c.r[0] = 0x101; });
        }
        cf.f.put16(vst::PROFILE_INPUT_ON, 0);
        // The A button must have no effect, because input is off and the pad is not read at all.
        cf.frame(A);
        EXPECT_EQ(cf.pad_reads, 0);
        EXPECT_EQ(cf.get(vst::PC_PAD + 4), 0u);  // the pad is read as zero while input is off
        EXPECT_EQ(cf.get(vst::PC_COLUMN), pc.column);
        EXPECT_EQ(cf.get(vst::PC_ROW), pc.row);
        EXPECT_EQ(cf.get(2), pc.state);
        EXPECT_EQ(cf.get(vst::PC_MODE), 0u);
        EXPECT_TRUE(cf.sounds.empty());
    }
}

// These are the four states that handle input. With input off they must stay where they are, even
// though the pad record starts out with all bits set.
TEST(VstartProfile, InputOffClearsThePad) {
    for (uint32_t state : {2u, 4u, 6u, 8u}) {
        SCOPED_TRACE("state " + std::to_string(state));
        control_fixture cf;
        cf.f.fill(CONTROL + 20, CONTROL + 28, 0xFF);
        cf.f.put16(vst::PROFILE_INPUT_ON, 0);
        cf.at(state, 1, 1);
        cf.frame(A);
        EXPECT_EQ(cf.pad_reads, 0);
        EXPECT_EQ(cf.get(2), state);
        EXPECT_TRUE(cf.sounds.empty());
        // The record is cleared from its second halfword on, and the first one keeps its old
        // value.
        EXPECT_EQ(cf.f.get_bytes(CONTROL + 22, 6), std::vector<uint8_t>(6, 0));
        EXPECT_EQ(cf.f.get16(CONTROL + 20), 0xFFFFu);
    }
}

// The menu opens in two ways that have to end alike: from the grid, where this frame links the
// chosen profile to the player, and from a profile the player already has. The first item offered
// depends on the profile's in-use word.
TEST(VstartProfile, MenuPreselection) {
    for (bool from_grid : {false, true}) {
        for (bool in_use : {true, false}) {
            SCOPED_TRACE(std::string(from_grid ? "chosen in the grid, " : "the player's own profile, ") +
                         (in_use ? "profile in use: take it" : "empty profile: enter a name"));
            control_fixture cf;
            cf.f.put16(cf.rec(9), in_use);
            cf.f.put16(vst::PROFILE_INPUT_ON, 0);
            if (from_grid) {
                // Column 1 of row 2 is profile 2 * 4 + 1 = 9, the same one that the other branch
                // links directly.
                cf.at(3, 1, 2);
            } else {
                cf.hold(PLAYER, 9);
                // The first frame only places the cursor and moves to state 3; the menu opens in
                // the next one.
                cf.frame();
            }
            cf.frame();
            EXPECT_EQ(cf.get(2), 4u);
            EXPECT_EQ(cf.get(vst::PC_MODE), 2u);
            EXPECT_EQ(cf.get(vst::PC_ITEM), in_use ? 0u : 1u);
            EXPECT_EQ(cf.f.get16(cf.slot()), 1u);
            EXPECT_EQ(cf.f.get16(cf.slot() + 2), 9u);
        }
    }
}

// Starts in state 1, whose set-up continues into the input handling, so one frame shows both. A
// move goes on past profiles held by other players and makes one sound however many it skips.
TEST(VstartProfile, GridCursor) {
    struct grid_case {
        const char *name;
        uint32_t column, row;
        std::vector<uint32_t> held;  // profiles other players hold
        uint32_t buttons, want_column, want_row, want_state;
        std::vector<uint32_t> sounds;
    };
    // In row 2, with profiles 9 and 10 held, RIGHT from column 0 passes 1 and 2 and stops at 3. A
    // row has four columns, so four steps lead back to the start and end the search even if
    // nothing is free. START is tested before A and C, and those before the directions.
    const grid_case cases[] = {
        {"LEFT wraps", 0, 1, {}, LEFT, 3, 1, 2, {0}},
        {"RIGHT wraps", 3, 1, {}, RIGHT, 0, 1, 2, {0}},
        {"UP wraps", 2, 0, {}, UP, 2, 3, 2, {0}},
        {"DOWN wraps", 2, 3, {}, DOWN, 2, 0, 2, {0}},
        {"RIGHT skips held profiles", 0, 2, {9, 10}, RIGHT, 3, 2, 2, {0}},
        {"UP skips a held profile", 1, 2, {5}, UP, 1, 0, 2, {0}},
        {"LEFT and UP in one frame", 1, 1, {}, LEFT | UP, 0, 0, 2, {0, 0}},
        {"the others of the row held: round to the start", 1, 3, {12, 14, 15}, RIGHT, 1, 3, 2, {0}},
        // two slots name the cursor's own profile: every profile of the row answers 1
        {"the whole row held: four steps, no further", 1, 3, {12, 13, 14, 15, 13}, LEFT, 1, 3, 2, {0}},
        {"B does nothing", 1, 1, {}, B, 1, 1, 2, {}},
        {"A chooses", 1, 1, {}, A | LEFT, 1, 1, 3, {1}},
        {"C chooses", 1, 1, {}, C, 1, 1, 3, {1}},
        {"START leaves", 1, 1, {}, START | A, 1, 1, 9, {1}},
    };
    for (const grid_case &gc : cases) {
        SCOPED_TRACE(gc.name);
        control_fixture cf;
        // Player 2 is left out, since the screen's own player does not block a profile.
        const uint32_t players[] = {0, 1, 3, 4, 5};
        for (size_t i = 0; i < gc.held.size(); ++i) cf.hold(players[i], gc.held[i]);
        // Gives the set-up a link to free, so that the 0 expected below is a change.
        cf.hold(PLAYER, 0);
        cf.at(1, gc.column, gc.row);
        cf.frame(gc.buttons);
        EXPECT_EQ(cf.f.get16(cf.slot()), 0u);  // the grid frees the player's slot
        EXPECT_EQ(cf.get(vst::PC_MODE), 1u);
        // The mask 0xF0 is the four directions together, so A, B, C and START do not repeat.
        EXPECT_EQ(cf.repeats, (std::vector<std::vector<uint32_t>>{{32, 4, 0xF0}}));
        EXPECT_EQ(cf.repeat_steps, 1);
        EXPECT_EQ(cf.get(vst::PC_COLUMN), gc.want_column);
        EXPECT_EQ(cf.get(vst::PC_ROW), gc.want_row);
        EXPECT_EQ(cf.get(2), gc.want_state);
        EXPECT_EQ(cf.sounds, gc.sounds);
    }
}

// START is tested before B, B before A and C, and those before the directions. Only items 0 to 2
// have targets of their own, so item 3 and a number out of range both lead back to the grid.
TEST(VstartProfile, MenuInput) {
    struct menu_case {
        const char *name;
        uint32_t item, buttons, want_item, want_state;
        std::vector<uint32_t> sounds;
    };
    // LEFT and RIGHT are handled one after the other and not as alternatives: together they return
    // to the same item but make two sounds.
    const menu_case cases[] = {
        {"A on take", 0, A, 0, 9, {1}},
        {"C on name", 1, C, 1, 5, {1}},
        {"A on erase", 2, A, 2, 7, {1}},
        {"A on back", 3, A, 3, 1, {1}},
        {"A on an item out of range", 9, A, 9, 1, {1}},
        {"B backs out", 2, B | A, 2, 1, {1}},
        {"START leaves", 1, START | B, 1, 9, {1}},
        {"LEFT wraps", 0, LEFT, 3, 4, {0}},
        {"RIGHT wraps", 3, RIGHT, 0, 4, {0}},
        {"LEFT and RIGHT", 1, LEFT | RIGHT, 1, 4, {0, 0}},
        {"UP does nothing", 1, UP, 1, 4, {}},
    };
    for (const menu_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        control_fixture cf;
        cf.at(4, 1, 2);
        cf.set(vst::PC_ITEM, mc.item);
        cf.frame(mc.buttons);
        EXPECT_EQ(cf.get(vst::PC_ITEM), mc.want_item);
        EXPECT_EQ(cf.get(2), mc.want_state);
        EXPECT_EQ(cf.sounds, mc.sounds);
    }
}

// Going back to the grid does not free the slot by itself; the grid's set-up does so one frame
// later. Leaving from there with START therefore ends without a profile, although the player came
// in with one.
TEST(VstartProfile, BackingOutFreesTheSlot) {
    control_fixture cf;
    cf.hold(PLAYER, 6);
    cf.f.put16(cf.rec(6), 1);
    cf.frame();   // placed: state 3
    cf.frame(B);  // the menu: back to the grid
    EXPECT_EQ(cf.get(2), 1u);
    EXPECT_EQ(cf.f.get16(cf.slot()), 1u);
    cf.frame(START);  // the grid frees the slot; START leaves
    cf.frame();       // the finish
    EXPECT_EQ(cf.get(2), 10u);
    EXPECT_EQ(cf.get(vst::PC_MODE), 5u);
    EXPECT_EQ(cf.f.get16(cf.slot()), 0u);
}

// Follows one new profile from its creation through editing and back to the menu. The steps depend
// on each other, since each one starts from the name and position that the last one left.
TEST(VstartProfile, NameEntry) {
    control_fixture cf;
    const uint32_t n = 7;  // column 3, row 1
    // Different values per byte show that the player's key map is copied in order and from the
    // right player.
    for (uint32_t i = 0; i < 8; ++i) cf.f.put8(k0::PAD_KEY_MAP + 8 * PLAYER + i, 0x10 + i);
    // Old statistics and the 0x55 bytes below must not survive in a new profile. Its in-use word
    // is left alone, since that is what makes the set-up treat it as new.
    cf.f.put16(cf.stats(n), 5);
    cf.f.put16(cf.stats(n) + 2, 6);
    cf.f.put32(cf.stats(n) + 4, 83);
    cf.f.fill(cf.rec(n) + 2, cf.rec(n) + 18, 0x55);
    cf.at(5, 3, 1);
    cf.set(vst::PC_POSITION, 2);
    cf.frame();
    // a new profile: "AAA", the player's key map, statistics zero
    EXPECT_EQ(cf.get(vst::PC_MODE), 3u);
    EXPECT_EQ(cf.get(2), 6u);
    EXPECT_EQ(cf.get(vst::PC_POSITION), 0u);
    // Only UP and DOWN repeat here, 0x10 and 0x20, so LEFT and RIGHT need a press for each
    // position.
    EXPECT_EQ(cf.repeats, (std::vector<std::vector<uint32_t>>{{32, 6, 0x30}}));
    EXPECT_EQ(cf.f.get_bytes(cf.rec(n), 18),
              (std::vector<uint8_t>{0, 1, 0, 65, 0, 65, 0, 65, 0xFF, 0xFF, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                                    0x16, 0x17}));
    EXPECT_EQ(cf.f.get_bytes(cf.stats(n), 8), std::vector<uint8_t>(8, 0));
    // UP from "A": ".", blank, "Z", "Y"; DOWN back: "Z", blank, ".", "A", "B"
    const uint32_t ch = cf.rec(n) + 2;
    std::vector<uint32_t> seen, sounds;
    for (int i = 0; i < 4; ++i) {
        cf.frame(UP);
        seen.push_back(cf.f.get16(ch));
        sounds.insert(sounds.end(), cf.sounds.begin(), cf.sounds.end());
    }
    for (int i = 0; i < 5; ++i) {
        cf.frame(DOWN);
        seen.push_back(cf.f.get16(ch));
        sounds.insert(sounds.end(), cf.sounds.begin(), cf.sounds.end());
    }
    // The characters form a ring: A to Z, then the blank as 0, then the full stop as 46, and A
    // again. Going up from A therefore meets 46, 0, 90 and 89.
    EXPECT_EQ(seen, (std::vector<uint32_t>{46, 0, 90, 89, 90, 0, 46, 65, 66}));
    EXPECT_EQ(sounds, std::vector<uint32_t>(9, 0));
    EXPECT_EQ(cf.repeat_steps, 10);  // the set-up frame and every one after it
    // UP and DOWN together cancel; the position wraps both ways and picks the character
    cf.frame(UP | DOWN);
    EXPECT_EQ(cf.f.get16(ch), 66u);
    cf.frame(LEFT);
    EXPECT_EQ(cf.get(vst::PC_POSITION), 2u);
    // The position is now 2, so this changes the third character from A to B and leaves the other
    // two.
    cf.frame(DOWN);
    EXPECT_EQ(cf.f.get16(ch + 4), 66u);
    cf.frame(RIGHT);
    EXPECT_EQ(cf.get(vst::PC_POSITION), 0u);
    // B keeps the new profile and goes back to the menu, which now offers to take it
    cf.frame(B);
    EXPECT_EQ(cf.get(2), 3u);
    EXPECT_EQ(cf.sounds, std::vector<uint32_t>{1});
    // The set-up marked the profile as in use, so the menu now starts on item 0 and not on the
    // name item.
    cf.frame();
    EXPECT_EQ(cf.get(vst::PC_ITEM), 0u);
    EXPECT_EQ(cf.f.get_bytes(cf.rec(n), 10), (std::vector<uint8_t>{0, 1, 0, 66, 0, 65, 0, 66, 0xFF, 0xFF}));
}

// The set-up fills in a name only for an empty profile. Here the name, the key map and the
// statistics stay, and the UP of the same frame already changes the first character from 72 to 71.
TEST(VstartProfile, NameOfAProfileInUseIsKept) {
    control_fixture cf;
    const uint32_t n = 0;
    cf.f.put_bytes(cf.rec(n), {0, 1, 0, 72, 0, 73, 0, 0, 0xFF, 0xFF, 9, 9, 9, 9, 9, 9, 9, 9});
    cf.f.put16(cf.stats(n), 4);
    cf.at(5, 0, 0);
    cf.frame(UP);  // the set-up reads the buttons in the same frame
    EXPECT_EQ(cf.f.get_bytes(cf.rec(n), 18),
              (std::vector<uint8_t>{0, 1, 0, 71, 0, 73, 0, 0, 0xFF, 0xFF, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(cf.f.get16(cf.stats(n)), 4u);
    // START wins over A and makes a single sound.
    cf.frame(START | A);
    EXPECT_EQ(cf.get(2), 9u);
    EXPECT_EQ(cf.sounds, std::vector<uint32_t>{1});
}

// Enters state 6 without the set-up of state 5, so the record's address must be worked out from
// the cursor in this frame: column 1, row 1 is profile 5. An address kept from an earlier frame
// would not exist here.
TEST(VstartProfile, NameEntryFindsItsRecordEachFrame) {
    control_fixture cf;
    cf.f.put_bytes(cf.rec(5), {0, 1, 0, 72, 0, 73, 0, 74, 0xFF, 0xFF});
    cf.f.fill(cf.f.c.r[15] - 0x100, cf.f.c.r[15], 0x55);  // the local starts as garbage
    cf.at(6, 1, 1);
    cf.set(vst::PC_POSITION, 1);
    // Position 1 selects the second character, which goes from 73 to 74; its neighbours must not
    // move.
    cf.frame(DOWN);
    EXPECT_EQ(cf.f.get_bytes(cf.rec(5), 10), (std::vector<uint8_t>{0, 1, 0, 72, 0, 74, 0, 74, 0xFF, 0xFF}));
    EXPECT_EQ(cf.repeat_steps, 1);
}

// Only A or C on choice 0 erases. B, START and the other choice leave the record and the
// statistics as they were, and START is tested before A.
TEST(VstartProfile, EraseConfirmation) {
    struct erase_case {
        const char *name;
        uint32_t choice, buttons;
        bool erased;
        uint32_t want_choice, want_state;
        std::vector<uint32_t> sounds;
    };
    const erase_case cases[] = {
        {"A on erase", 0, A, true, 0, 3, {1}},     {"C on keep", 1, C, false, 1, 3, {1}},
        {"B keeps", 0, B, false, 0, 3, {1}},       {"START leaves", 0, START | A, false, 0, 9, {1}},
        {"LEFT wraps", 0, LEFT, false, 1, 8, {0}}, {"RIGHT wraps", 1, RIGHT, false, 0, 8, {0}},
    };
    for (const erase_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        control_fixture cf;
        // Profile 13 is 3 * 4 + 1, matching the cursor set below, so the cursor and the player's
        // link name the same record.
        const uint32_t n = 13;  // column 1, row 3
        const std::vector<uint8_t> rec = {0, 1, 0, 72, 0, 73, 0, 74, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
        cf.f.put_bytes(cf.rec(n), rec);
        cf.f.put_bytes(cf.stats(n), {0, 3, 0, 4, 0, 0, 0, 75});
        cf.hold(PLAYER, n);
        cf.at(8, 1, 3);
        cf.set(vst::PC_ERASE, ec.choice);
        cf.frame(ec.buttons);
        EXPECT_EQ(cf.get(vst::PC_ERASE), ec.want_choice);
        EXPECT_EQ(cf.get(2), ec.want_state);
        EXPECT_EQ(cf.sounds, ec.sounds);
        // Erasing clears the in-use word, ends the name at its first character and zeroes the key
        // map. The second and third characters stay in memory behind the end code.
        const std::vector<uint8_t> erased = {0,    0, 0xFF, 0xFF, 0, 73, 0, 74, 0xFF,
                                             0xFF, 0, 0,    0,    0, 0,  0, 0,  0};
        EXPECT_EQ(cf.f.get_bytes(cf.rec(n), 18), ec.erased ? erased : rec);
        const std::vector<uint8_t> kept_stats = {0, 3, 0, 4, 0, 0, 0, 75};
        EXPECT_EQ(cf.f.get_bytes(cf.stats(n), 8), ec.erased ? std::vector<uint8_t>(8, 0) : kept_stats);
        if (ec.erased) {
            // the menu opens again on the erased profile, offering a name; the finish frees the slot
            cf.frame();
            EXPECT_EQ(cf.get(vst::PC_ITEM), 1u);
            EXPECT_EQ(cf.f.get16(cf.slot() + 2), n);
            cf.frame(START);
            cf.frame();
            // The link survived the erasure so that the menu could open on the profile. The finish
            // drops it because the profile is no longer in use.
            EXPECT_EQ(cf.f.get16(cf.slot()), 0u);
            EXPECT_EQ(cf.get(vst::PC_MODE), 5u);
        }
    }
}

// The prompt starts on choice 1, so pressing A at once keeps the profile; erasing takes a
// deliberate move first.
TEST(VstartProfile, EraseSetUpPreselectsKeep) {
    control_fixture cf;
    cf.at(7, 0, 0);
    cf.frame();
    EXPECT_EQ(cf.get(2), 8u);
    EXPECT_EQ(cf.get(vst::PC_ERASE), 1u);
    cf.frame(A);
    EXPECT_EQ(cf.get(vst::PC_MODE), 4u);
    EXPECT_EQ(cf.get(vst::PC_ERASE), 1u);
    EXPECT_EQ(cf.get(2), 3u);  // A on "keep"
    EXPECT_EQ(cf.f.get16(cf.rec(0)), 0u);
}

// The link is kept only if both it and the profile's record are in use, so the player never leaves
// with a link to an empty profile. Mode 5 is what the screen's step routine waits for before it
// fades out.
TEST(VstartProfile, Finish) {
    struct finish_case {
        const char *name;
        uint32_t in_use, record_in_use, want_slot;
    };
    const finish_case cases[] = {
        {"profile in use: kept", 1, 1, 1},
        {"empty profile: freed", 1, 0, 0},
        {"no profile", 0, 0, 0},
    };
    for (const finish_case &fc : cases) {
        SCOPED_TRACE(fc.name);
        control_fixture cf;
        cf.f.put16(cf.slot(), fc.in_use);
        cf.f.put16(cf.slot() + 2, 11);
        cf.f.put16(cf.rec(11), fc.record_in_use);
        cf.set(2, 9);
        cf.frame(A);
        EXPECT_EQ(cf.f.get16(cf.slot()), fc.want_slot);
        EXPECT_EQ(cf.get(vst::PC_MODE), 5u);
        EXPECT_EQ(cf.get(2), 10u);
        // State 10 handles no input, so the task can keep running during the fade-out without
        // changing its state or making a sound.
        cf.frame(A);  // idle from then on
        EXPECT_EQ(cf.get(2), 10u);
        EXPECT_TRUE(cf.sounds.empty());
    }
}

}  // namespace
