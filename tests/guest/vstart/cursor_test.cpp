// The slot cursor task and the slot editor: joining, choosing a free row, opening the editor, being
// ready and coming back; and each column's editing with its wraps, sounds and leaving buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CURSORS = 0x06033000u;
constexpr uint32_t START = 0x0008, A = 0x0004, C = 0x0002, B = 0x0001;
constexpr uint32_t UP = 0x0010, DOWN = 0x0020, LEFT = 0x0040, RIGHT = 0x0080;
constexpr uint32_t X = 0x4000, Y = 0x2000, Z = 0x1000;

// Cursor records lie 128 bytes apart, so cur(2) is 0x06033100. The start module finds them only
// through the pointers the rig stores at SELECT_SLOTS or through R4.
uint32_t cur(uint32_t i) {
    return CURSORS + 128 * i;
}
// A selection row takes 12 bytes. Rows are addressed by number, apart from the player whose cursor
// stands on them, so a test must pass the row and not the player where the two differ.
uint32_t row(uint32_t r) {
    return k0::SLOT_SELECTION + 12 * r;
}

// Runs the cursor task with the pad, repeat, sound and editor routines stubbed. A test sets
// `pressed` and `editor_r0` before a frame and reads `sounds`, `repeats` and `editor_calls` after
// it. The lambdas capture this object, so it must stay where it was built.
struct cursor_rig {
    guest_fixture f{&vstart_module};
    uint16_t pressed = 0;
    std::vector<uint32_t> sounds;
    int repeats = 0, editor_calls = 0;
    uint32_t editor_r0 = 0;
    cursor_rig() {
        // Each cursor starts on the row with its own player's number, so no two share a row until
        // a test moves one.
        for (uint32_t i = 0; i < 6; ++i) {
            f.put32(vst::SELECT_SLOTS + 4 * i, cur(i));
            f.put16(cur(i) + vst::CUR_PLAYER, i);
            f.put16(cur(i) + vst::CUR_ROW, i);
        }
        f.put16(vst::SELECT_INPUT_ON, 1);
        // Player 5 counts as the one who opened the screen; the joining test relies on this
        // number.
        f.put8(k0::CONFIRM_PAD, 5);
        // The address of the pad record comes on the stack, not in a register. Halfword 4 holds
        // the new presses the cursor task acts on; halfword 2 gets a value that shares no
        // direction but UP, so a mix-up of the two would show as an unwanted step.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            uint32_t rec = f.get32(c.r[15]);
            f.put16(rec + 2, 0x1111);
            f.put16(rec + 4, pressed);
        });
        f.stub(k0::F_060080C4);
        f.stub(k0::F_060080D8, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], c.r[5] + 8);  // the record's repeat on its own pad copy
            ++repeats;
        });
        f.stub(k0::F_06007DBA);
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // The slot editor lies in the same module but is replaced here, so that these tests see
        // only how the task reacts to its R0: 0 keeps editing, 1 ends it.
        f.stub(vst::F_06061BD4, [this](sh2_ctx &c) {
            ++editor_calls;
            c.r[0] = editor_r0;
        });
    }
    uint32_t get(uint32_t i, uint32_t off) const { return f.get16(cur(i) + off); }
    void set(uint32_t i, uint32_t off, uint32_t v) { f.put16(cur(i) + off, v); }
    // One call is one run of the task. The state is forced first, so a test can enter any state
    // without playing through the ones before it; everything else in the record carries over from
    // the previous frame.
    void frame(uint32_t i, uint32_t state) {
        set(i, vst::CUR_STATE, state);
        f.c.r[4] = cur(i);
        f.run(vst::F_060618D8);
    }
};

TEST(VstartCursor, Joining) {
    cursor_rig k;
    // Row 4 and column 3 are leftovers that state 0 must replace with the player's own row and
    // column 0.
    k.set(2, vst::CUR_ROW, 4);
    k.set(2, vst::CUR_COLUMN, 3);
    k.frame(2, 0);
    EXPECT_EQ(k.get(2, vst::CUR_ROW), 2u);
    EXPECT_EQ(k.get(2, vst::CUR_COLUMN), 0u);
    EXPECT_EQ(k.get(2, vst::CUR_STATE), 1u);
    // the player who opened the screen starts joined
    k.f.put16(row(5) + vst::SEL_MODE, 2);
    // Player 5 matches CONFIRM_PAD, so state 0 skips the wait for START and goes straight to 3,
    // turning mode 2 into 1.
    k.frame(5, 0);
    EXPECT_EQ(k.get(5, vst::CUR_STATE), 3u);
    EXPECT_EQ(k.f.get16(row(5) + vst::SEL_MODE), 1u);
    // state 1 waits in 2; START joins
    k.set(2, vst::CUR_PHASE, 7);
    k.frame(2, 1);
    EXPECT_EQ(k.get(2, vst::CUR_PHASE), 0u);
    EXPECT_EQ(k.get(2, vst::CUR_STATE), 2u);
    // Joining writes mode 1 whatever the row held before, so it is tried from both other modes.
    for (uint32_t mode : {0u, 2u}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        k.f.put16(row(2) + vst::SEL_MODE, mode);
        k.pressed = START;
        k.sounds.clear();
        k.frame(2, 2);
        EXPECT_EQ(k.get(2, vst::CUR_STATE), 3u);
        EXPECT_EQ(k.f.get16(row(2) + vst::SEL_MODE), 1u);
        EXPECT_EQ(k.sounds, std::vector<uint32_t>{1});
        // F_06007DBA has to be the last call of the joining frame, after the sound request.
        EXPECT_EQ(k.f.calls.back().addr, k0::F_06007DBA);
    }
}

TEST(VstartCursor, InputOffClearsThePad) {
    cursor_rig k;
    k.f.put16(vst::SELECT_INPUT_ON, 0);
    // The fill makes the clearing visible: the first halfword of the pad copy at cursor + 16 must
    // survive, and the three after it become 0.
    k.f.fill(cur(1) + 16, cur(1) + 24, 0x77);
    k.frame(1, 2);
    EXPECT_EQ(k.get(1, vst::CUR_STATE), 2u);  // START was not seen
    EXPECT_EQ(k.f.get_bytes(cur(1) + 16, 8), (std::vector<uint8_t>{0x77, 0x77, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(k.f.calls.empty());
}

// Each case enters by state 3, which sets phase 1 and handles the press in the same frame; this is
// why the state afterwards is already 4, 5 or 7.
TEST(VstartCursor, Choosing) {
    struct choose_case {
        const char *name;
        uint32_t row, column;
        uint16_t pressed;
        // Phase 0 is out, 1 choosing, 2 editing and 3 ready. In the UP case cursors 5 and 4 have
        // phases 1 and 2, so the search passes rows 5 and 4 and stops on 3.
        std::vector<int> other_phases;  // phases of cursors 1..5 (rows = their players)
        uint32_t row_after, column_after, state_after;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"a taken row moves down at once", 2, 0, 0, {0, 1, 0, 0, 0}, 3, 0, 4, {}},
        {"a ready cursor keeps its own row", 3, 0, 0, {0, 0, 3, 0, 0}, 4, 0, 4, {}},
        {"UP from 0 finds the first free row from 5", 0, 0, UP, {0, 0, 0, 2, 1}, 3, 0, 4, {0}},
        {"DOWN skips taken rows", 1, 0, DOWN, {0, 1, 2, 0, 0}, 4, 0, 4, {0}},
        {"DOWN from 5 wraps", 5, 0, DOWN, {}, 0, 0, 4, {0}},
        {"LEFT from 0 wraps", 0, 0, LEFT, {}, 0, 4, 4, {0}},
        {"RIGHT from 4 wraps", 0, 4, RIGHT, {}, 0, 0, 4, {0}},
        {"UP and RIGHT together", 2, 1, UP | RIGHT, {}, 1, 2, 4, {0, 0}},
        {"START and A: ready", 0, 2, START | A, {}, 0, 2, 7, {1}},
        {"A opens the editor", 0, 2, A, {}, 0, 2, 5, {1}},
        {"C opens the editor", 0, 2, C, {}, 0, 2, 5, {1}},
        {"B does nothing", 0, 2, B, {}, 0, 2, 4, {}},
    };
    for (const choose_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        cursor_rig k;
        // A list shorter than five leaves the remaining cursors out, with phase 0, so their rows
        // are free.
        for (uint32_t j = 1; j < 6; ++j)
            k.set(j, vst::CUR_PHASE, j - 1 < cc.other_phases.size() ? cc.other_phases[j - 1] : 0);
        k.set(0, vst::CUR_ROW, cc.row);
        k.set(0, vst::CUR_COLUMN, cc.column);
        k.pressed = cc.pressed;
        k.frame(0, 3);
        EXPECT_EQ(k.get(0, vst::CUR_PHASE), 1u);
        EXPECT_EQ(k.get(0, vst::CUR_ROW), cc.row_after);
        EXPECT_EQ(k.get(0, vst::CUR_COLUMN), cc.column_after);
        EXPECT_EQ(k.get(0, vst::CUR_STATE), cc.state_after);
        EXPECT_EQ(k.sounds, cc.sounds);
        EXPECT_EQ(k.repeats, 1);
        // Call 0 is the pad read, so the repeat set-up must be call 1. Its record follows the pad
        // copy at cursor + 24, and the mask 0xF0 is UP, DOWN, LEFT and RIGHT together.
        const call_rec &setup = k.f.calls[1];
        EXPECT_EQ(setup.addr, k0::F_060080C4);
        EXPECT_EQ(setup.r[4], cur(0) + 24);
        EXPECT_EQ(setup.r[5], 32u);
        EXPECT_EQ(setup.r[6], 4u);
        EXPECT_EQ(setup.r[7], 0xF0u);
    }
}

// Player 0 could not tell a constant sound request 0 from a player number left in R4; player 4
// can.
TEST(VstartCursor, AnotherPlayersSteps) {
    cursor_rig k;  // player 4: the row test leaves R4 = 4, the step sounds still request 0
    k.set(4, vst::CUR_ROW, 1);
    k.pressed = DOWN;
    k.frame(4, 3);
    EXPECT_EQ(k.get(4, vst::CUR_ROW), 2u);
    EXPECT_EQ(k.sounds, std::vector<uint32_t>{0});
}

TEST(VstartCursor, EditingAndReady) {
    cursor_rig k;
    // A step left from an earlier edit must be cleared by state 5, or the editor would resume in
    // the middle of its table.
    k.set(0, vst::CUR_EDIT_STEP, 9);
    // State 5 prepares the edit and calls the editor in the same frame. With R0 = 0 the cursor
    // then rests in state 6.
    k.frame(0, 5);
    EXPECT_EQ(k.get(0, vst::CUR_PHASE), 2u);
    EXPECT_EQ(k.get(0, vst::CUR_EDIT_STEP), 0u);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 6u);
    EXPECT_EQ(k.editor_calls, 1);
    EXPECT_EQ(k.f.calls.back().r[4], cur(0));
    // A result of 1 sends the cursor back to state 3, which sets phase 1 again on its next run.
    k.editor_r0 = 1;
    k.frame(0, 6);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 3u);
    // ready: phase 3, then only START counts until the control sets phase 1
    k.pressed = A | UP;
    k.frame(0, 7);
    EXPECT_EQ(k.get(0, vst::CUR_PHASE), 3u);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 8u);
    k.frame(0, 8);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 8u);
    k.pressed = START;
    k.sounds.clear();
    k.frame(0, 8);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 3u);
    EXPECT_EQ(k.sounds, std::vector<uint32_t>{1});
    // START is still pressed here, yet no sound is requested: the phase set from outside is acted
    // on before the button. It also puts the cursor back on its own row and column 0, which
    // leaving by START is not checked for.
    k.set(0, vst::CUR_PHASE, 1);
    k.set(0, vst::CUR_ROW, 4);
    k.set(0, vst::CUR_COLUMN, 2);
    k.sounds.clear();
    k.frame(0, 8);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 3u);
    EXPECT_EQ(k.get(0, vst::CUR_ROW), 0u);
    EXPECT_EQ(k.get(0, vst::CUR_COLUMN), 0u);
    EXPECT_TRUE(k.sounds.empty());
    // State 9 has no action, so the cursor must simply stay there.
    k.frame(0, 9);
    EXPECT_EQ(k.get(0, vst::CUR_STATE), 9u);
}

// Calls the row test directly with the player number in R4; R0 is 1 for a free row and 0 for a
// taken one. A choosing or editing player blocks the row under the cursor, but a ready player
// blocks the row of their own number: player 3 ready with the cursor on row 0 still takes row 3.
TEST(VstartCursor, RowFree) {
    struct free_case {
        const char *name;
        int phases[6], rows[6];
        uint32_t player, r0;
    } cases[] = {
        {"nobody else", {1, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2}, 0, 1},
        {"choosing on it", {1, 0, 1, 0, 0, 0}, {2, 2, 2, 0, 0, 0}, 0, 0},
        {"editing on it", {1, 0, 0, 0, 0, 2}, {3, 0, 0, 0, 0, 3}, 0, 0},
        {"ready elsewhere, its own row", {1, 0, 0, 3, 0, 0}, {3, 0, 0, 0, 0, 0}, 0, 0},
        {"ready on it, another own row", {1, 0, 0, 3, 0, 0}, {2, 0, 0, 2, 0, 0}, 0, 1},
        {"its own phase does not count", {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 1},
        {"out on it", {0, 0, 0, 0, 1, 0}, {1, 1, 0, 0, 0, 0}, 4, 1},
    };
    for (const free_case &fc : cases) {
        SCOPED_TRACE(fc.name);
        cursor_rig k;
        for (uint32_t j = 0; j < 6; ++j) {
            k.set(j, vst::CUR_PHASE, fc.phases[j]);
            k.set(j, vst::CUR_ROW, fc.rows[j]);
        }
        // Player 4 is moved to row 1, where cursors 0 and 1 stand with phase 0; cursors that are
        // out must not take a row.
        if (fc.player == 4) k.set(4, vst::CUR_ROW, 1);
        k.f.c.r[4] = fc.player;
        k.f.run(vst::F_06061B68);
        EXPECT_EQ(k.f.c.r[0], fc.r0);
    }
}

// The editor.
struct editor_rig {
    guest_fixture f{&vstart_module};
    std::vector<uint32_t> sounds;
    // Leaves the editor itself native and stubs only the sound and the remainder. The cursor of
    // player 0 stands on row 2, so code that wrongly used the player number as the row would
    // change the wrong record.
    editor_rig() {
        // Branch offsets for steps 1 to 10, two per column, counted from 0x06061C4C: the first
        // gives 0x06061C4C + 28 = 0x06061C68. Without them in guest RAM the editor's jump would
        // have no valid target.
        const uint16_t offs[10] = {28, 38, 172, 182, 584, 594, 730, 740, 946, 956};
        for (uint32_t k = 0; k < 10; ++k) f.put16(0x06061C54u + 2 * k, offs[k]);
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) {
            sounds.push_back(c.r[4]);
            for (int r = 0; r <= 7; ++r) c.r[r] = 0xDEAD0000u + r;  // callees may change R0 to R7
        });
        // The dividend is in R1 and the divisor in R0, and the result returns in R0.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.put16(cur(0) + vst::CUR_ROW, 2);
        // Cell g holds id g + 1, so marking id 6 makes cell 5 the one cell that can be confirmed;
        // cell 4, with id 5, is refused.
        for (uint32_t g = 0; g < 45; ++g) f.put16(k0::SOUND_SET_INDEX + 2 * g, g + 1);
        f.put8(k0::AVAILABLE + 6, 1);  // cell 5
    }
};

// Each step wraps within its field's range. Level has 200 values and UP and DOWN move by 10: 3 -
// 10 + 200 = 193, 195 + 10 - 200 = 5. The grid has 48 cells in rows of 8: 5 - 8 + 48 = 45, 44 + 8
// - 48 = 4.
TEST(VstartEditor, Columns) {
    struct edit_case {
        const char *name;
        uint32_t column, offset, width;  // the field
        int before;
        // Some cases add a direction to a leaving button: outside the grid the value must then
        // stay as it was. On a refused grid cell START does not leave, so RIGHT still counts.
        uint16_t pressed;
        int after;
        // 1 tells the cursor task that editing is over; 0 keeps the editor open for the next
        // frame.
        uint32_t r0;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"mode: LEFT and RIGHT give the old value", 0, vst::SEL_MODE, 2, 1, LEFT | RIGHT, 1, 0, {0, 0}},
        {"mode: LEFT from 0", 0, vst::SEL_MODE, 2, 0, LEFT, 2, 0, {0}},
        {"mode: RIGHT from 2", 0, vst::SEL_MODE, 2, 2, RIGHT, 0, 0, {0}},
        {"mode: UP does nothing", 0, vst::SEL_MODE, 2, 1, UP, 1, 0, {}},
        {"mode: B leaves silently", 0, vst::SEL_MODE, 2, 1, B | RIGHT, 1, 1, {}},
        {"mode: START leaves", 0, vst::SEL_MODE, 2, 1, START | RIGHT, 1, 1, {1}},
        {"kind: LEFT from 0", 2, vst::SEL_KIND, 1, 0, LEFT, 2, 0, {0}},
        {"kind: RIGHT from 2", 2, vst::SEL_KIND, 1, 2, RIGHT, 0, 0, {0}},
        {"kind: C leaves", 2, vst::SEL_KIND, 1, 1, C, 1, 1, {1}},
        {"kind: B leaves silently", 2, vst::SEL_KIND, 1, 1, B | LEFT, 1, 1, {}},
        {"level: B leaves silently", 3, vst::SEL_LEVEL, 2, 9, B | UP, 9, 1, {}},
        {"letter: B leaves silently", 4, vst::SEL_LETTER, 2, 2, B | RIGHT, 2, 1, {}},
        {"level: 195 and DOWN", 3, vst::SEL_LEVEL, 2, 195, DOWN, 5, 0, {0}},
        {"level: 3 and UP", 3, vst::SEL_LEVEL, 2, 3, UP, 193, 0, {0}},
        {"level: LEFT from 0", 3, vst::SEL_LEVEL, 2, 0, LEFT, 199, 0, {0}},
        {"level: RIGHT from 199", 3, vst::SEL_LEVEL, 2, 199, RIGHT, 0, 0, {0}},
        {"level: all four", 3, vst::SEL_LEVEL, 2, 50, LEFT | RIGHT | UP | DOWN, 50, 0, {0, 0, 0, 0}},
        {"letter: RIGHT from 6", 4, vst::SEL_LETTER, 2, 6, RIGHT, 0, 0, {0}},
        {"letter: LEFT from 0", 4, vst::SEL_LETTER, 2, 0, LEFT, 6, 0, {0}},
        {"letter: A leaves", 4, vst::SEL_LETTER, 2, 3, A, 3, 1, {1}},
        {"grid: 5 and UP", 1, vst::SEL_GRID, 2, 5, UP, 45, 0, {0}},
        {"grid: 44 and DOWN", 1, vst::SEL_GRID, 2, 44, DOWN, 4, 0, {0}},
        {"grid: LEFT from 0", 1, vst::SEL_GRID, 2, 0, LEFT, 47, 0, {0}},
        {"grid: RIGHT from 47", 1, vst::SEL_GRID, 2, 47, RIGHT, 0, 0, {0}},
        {"grid: B on a refused cell does nothing", 1, vst::SEL_GRID, 2, 45, B, 45, 0, {}},
        {"grid: START on a refused cell moves on", 1, vst::SEL_GRID, 2, 4, START | RIGHT, 5, 0, {0}},
    };
    for (const edit_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        editor_rig k;
        k.f.put16(cur(0) + vst::CUR_COLUMN, ec.column);
        // The editor reads new presses from the cursor's own pad copy, at 16 + 4, so no pad
        // routine is needed here.
        k.f.put16(cur(0) + 20, ec.pressed);
        uint32_t at = row(2) + ec.offset;
        // The kind is a single byte while the other fields are halfwords; reading it with the
        // wrong width would take in its neighbour.
        if (ec.width == 1)
            k.f.put8(at, (uint32_t)ec.before);
        else
            k.f.put16(at, (uint32_t)ec.before);
        k.f.c.r[4] = cur(0);
        k.f.run(vst::F_06061BD4);
        EXPECT_EQ(k.f.c.r[0], ec.r0);
        EXPECT_EQ(ec.width == 1 ? k.f.get8(at) : k.f.get16(at), (uint32_t)ec.after);
        EXPECT_EQ(k.sounds, ec.sounds);
        // One call goes through both the opening and the editing step of a column, so column 3
        // ends at step 8, even when the button leaves at once.
        EXPECT_EQ(k.f.get16(cur(0) + vst::CUR_EDIT_STEP), 2 * ec.column + 2);
        EXPECT_EQ(k.f.get16(cur(0) + vst::CUR_EDIT_COLUMN), ec.column);
        // No case here confirms an available grid cell, so the colour variant must stay untouched.
        EXPECT_EQ(k.f.get16(row(2) + vst::SEL_VARIANT), 0u);
    }
}

// Every button but START is pressed together with others that come later in the order C, B, A, Z,
// Y, X, START, which proves that the first match decides the variant.
TEST(VstartEditor, ColourVariant) {
    struct variant_case {
        const char *name;
        uint16_t pressed;
        uint32_t variant;
    } cases[] = {
        {"C", C | B | A, 0}, {"B", B | A | X, 1},           {"A", A | Z, 2}, {"Z", Z | Y, 3}, {"Y", Y | X, 4},
        {"X", X | START, 5}, {"START draws", START, 29 % 6}};
    for (const variant_case &vc : cases) {
        SCOPED_TRACE(vc.name);
        editor_rig k;
        k.f.put16(cur(0) + vst::CUR_COLUMN, 1);
        // Step 4 is the editing step of column 1 (2 * 1 + 2), so this run skips the opening step.
        k.f.put16(cur(0) + vst::CUR_EDIT_STEP, 4);  // already editing
        k.f.put16(cur(0) + vst::CUR_EDIT_COLUMN, 1);
        k.f.put16(cur(0) + 20, vc.pressed);
        k.f.put16(row(2) + vst::SEL_GRID, 5);
        // A value outside 0 to 5 shows that the variant is really written, also when the new one
        // is 0.
        k.f.put16(row(2) + vst::SEL_VARIANT, 0x55);
        k.f.random_script({29});
        k.f.c.r[4] = cur(0);
        k.f.run(vst::F_06061BD4);
        EXPECT_EQ(k.f.c.r[0], 1u);
        EXPECT_EQ(k.f.get16(row(2) + vst::SEL_VARIANT), vc.variant);
        EXPECT_EQ(k.f.get16(row(2) + vst::SEL_GRID), 5u);
        EXPECT_EQ(k.sounds, std::vector<uint32_t>{1});
        // Only START alone may take a random number; X with START must not use one up.
        EXPECT_EQ(k.f.draws(), vc.pressed == START ? 1 : 0);
    }
}

TEST(VstartEditor, StepsOutsideTheTable) {
    editor_rig k;
    k.f.put16(cur(0) + vst::CUR_COLUMN, 5);  // no column: the step stays 0
    k.f.c.r[4] = cur(0);
    k.f.run(vst::F_06061BD4);
    EXPECT_EQ(k.f.c.r[0], 0u);
    EXPECT_EQ(k.f.get16(cur(0) + vst::CUR_EDIT_STEP), 0u);
    // The table ends at step 10, so 11 must return 0 without a jump.
    k.f.put16(cur(0) + vst::CUR_EDIT_STEP, 11);
    k.f.run(vst::F_06061BD4);
    EXPECT_EQ(k.f.c.r[0], 0u);
    k.f.expect_ram_only({});
    // an offset the code does not know goes to the runtime
    editor_rig u;
    // Step 4 uses entry 3, since steps count from 1. The changed offset leads to 0x06061C4C +
    // 0x300 = 0x06061F4C, which the test permits as a miss and then expects as the only one.
    u.f.put16(0x06061C54u + 2 * 3, 0x300);
    u.f.put16(cur(0) + vst::CUR_EDIT_STEP, 4);
    u.f.allow_miss(0x06061C4Cu + 0x300);
    u.f.c.r[4] = cur(0);
    u.f.run_raw(vst::F_06061BD4);
    EXPECT_EQ(u.f.misses, std::vector<uint32_t>{0x06061C4Cu + 0x300});
}

}  // namespace
