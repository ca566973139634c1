// Kind A's recognisers and special-move selection: the slots stepped, then the first completed slot
// whose button is in the changed word starts its move.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_recogniser_cases.h"

namespace {

// Covers the path from command slots to moves: the recognisers step the slots, and the selection
// then matches completed slots with the changed word. Those two are run whole, while the last test
// jumps into the middle of the selection and therefore supplies the registers and the stack frame
// itself.
const stage_held_at KIND{&st092_module, 0};

constexpr uint32_t A = 0x060C1000u;

// The completion byte is the third of a slot's four, so slot 10's is at COMMANDS + 42.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

TEST(St092KindACommands, RecognisersStepTheKindsSlots) {
    stage_kind_a_recogniser_cases::recognisers(KIND);
}

// Slots are tried in the order 1, 8, 10, 14, 15. Bit 0x0001 beats 0x0004, as 0x0005 in slot 10
// shows, and also beats the blast's 0x1000, as 0x1001 in slot 14 shows.
TEST(St092KindACommands, SpecialMoveSelection) {
    struct row {
        const char *name;
        std::vector<uint32_t> done;  // completed slots
        uint16_t changed;
        uint32_t to;       // the setter called, 0: none
        uint32_t cleared;  // the slot cleared
        // Slot 14 makes the fighter face 0 and slot 15 makes it face 1; the other slots leave the
        // facing as it was.
        int facing;        // -1: not written
    };
    // clang-format off
    const row rows[] = {
        {"slot 1 first, whatever the word", {1, 8}, 0x0001, game::F_0606C55E, 1, -1},
        {"slot 8, first button", {8, 10}, 0x0001, st092::F_0609A82E, 8, -1},
        {"slot 8, second button", {8}, 0x0004, st092::F_0609A8C0, 8, -1},
        {"slot 8 without a button: slot 10's", {8, 10}, 0x0000, 0, 0, -1},
        {"slot 10, first", {10}, 0x0005, st092::F_0609A90A, 10, -1},
        {"slot 10, second", {10}, 0x0004, st092::F_0609A93E, 10, -1},
        {"slots 14 and 15, first: facing 0", {14, 15}, 0x0001, st092::F_0609A972, 14, 0},
        {"slot 14, second", {14}, 0x0004, st092::F_0609A9A0, 14, 0},
        {"slot 15, first: facing 1", {15}, 0x0001, st092::F_0609A972, 15, 1},
        {"slot 15, second", {15}, 0x0004, st092::F_0609A9A0, 15, 1},
        {"the blast's bit with the first button: action 222", {14}, 0x1001, st092::F_0609A972, 14, 0},
        {"the blast from slot 14", {14, 15}, 0x1000, st092::F_0609AA04, 14, 0},
        {"the blast from slot 15", {15}, 0x1000, st092::F_0609AA04, 15, 1},
        {"the blast's bit alone: nothing", {}, 0x1000, 0, 0, -1},
        {"nothing completed", {}, 0x0005, 0, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        for (uint32_t n : w.done) f.put8(A + done_of(n), 1);
        f.put16(A + act::CHANGED, w.changed);
        // The setter returns 0x55, so the 1 expected in R0 below must be set by the selection and
        // cannot be the setter's own result.
        if (w.to) f.stub_ret(w.to, 0x55);
        f.c.r[4] = A;
        f.run(0x0609B6DAu);
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // A completed slot with no matching button keeps its byte. With slots 8 and 10 complete
        // and no button, both stay at 1.
        for (uint32_t n : w.done) EXPECT_EQ(f.get8(A + done_of(n)), n == w.cleared ? 0u : 1u) << "slot " << n;
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
    }
}

// The inner entries with the selection's registers: the changed word at R0, the second bit R5; slot 10's
// first button; slot 15 and the blast test; slot 15's clearing; the blast from slot 15.
TEST(St092KindACommands, SelectionEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r4, r5, r6, r7, r11;
        // Here 0 means no slot. Such rows pass the completion state in a register instead, as with
        // R11 for slot 15 and R7 for slot 14.
        uint32_t done_slot;  // completed before
        uint32_t to;
        uint32_t cleared;
        uint32_t r0_after;
    };
    const row rows[] = {
        {"0609B704 reads the word at R0 with R5's bit", 0x0609B704, 0x100, 0, 4, 0, 0, 0, 8,
         st092::F_0609A8C0, 8, 1},
        {"0609B744", 0x0609B744, 0, 0, 0, 0, 0, 0, 10, st092::F_0609A90A, 10, 1},
        {"0609B7B2: slot 15 from R11", 0x0609B7B2, 0, 1, 0, 0, 0, 1, 0, st092::F_0609A972, 15, 1},
        {"0609B7B2: the blast from R7", 0x0609B7B2, 0, 0, 0, 0x1000, 1, 0, 0, st092::F_0609AA04, 14, 1},
        {"0609B7B2: nothing", 0x0609B7B2, 0, 0, 0, 0x0800, 1, 1, 0, 0, 0, 0},
        {"0609B7E2", 0x0609B7E2, 0, 0, 0, 0, 0, 0, 15, 0, 15, 1},
        {"0609B80E", 0x0609B80E, 0, 0, 0, 0, 0, 0, 15, st092::F_0609AA04, 15, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        if (w.done_slot) f.put8(A + done_of(w.done_slot), 1);
        // Also set when the row expects slot 15 to be cleared; the record is zeroed above, so
        // otherwise the final check would pass without any write. Slot 14 is treated the same way
        // below.
        f.put8(A + done_of(15), w.done_slot == 15 || w.cleared == 15 ? 1 : 0);
        f.put8(A + done_of(14), w.cleared == 14 ? 1 : 0);
        // The word for the first row, whose R0 is the offset 0x100. Its value 4 matches the bit in
        // R5, so slot 8 starts its second-button move.
        f.put16(A + 0x100, 0x0004);
        if (w.to) f.stub(w.to);
        // Builds the saved frame with 0xA5A50001 pushed last, in the return address's place, and
        // one local word above it.
        for (int k = 5; k >= 1; --k) f.push_arg(0xA5A50000u + k);
        f.push_arg(0);
        // Taken after the pushes, so the exit must leave the stack 24 bytes higher: five saved
        // values and the local.
        const uint32_t sp = f.c.r[15];
        // The selection's head would have loaded these before reaching the inner entries: the
        // fighter in R14 and the constants 0 and 1.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1;
        f.c.r[0] = w.r0, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r7,
        f.c.r[11] = w.r11;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 24));
        EXPECT_EQ(f.c.r[0], w.r0_after);
        // The entry at 0609B7E2 expects no call yet still clears slot 15 and returns 1, since it
        // lies past the setter.
        EXPECT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.cleared) {
            EXPECT_EQ(f.get8(A + done_of(w.cleared)), 0u);
        }
    }
}

}  // namespace
