// The experience screen's state machine: menu and confirmation input, the join test, and the page
// build of state 1 with its sixteen tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exp_kernel.h"

namespace {

// Bits of a pad's newly pressed word, combined with OR when two buttons arrive in one frame. UP |
// DOWN gives 0x30, the same mask the menu set-up is expected to hand to the key repeat.
constexpr uint16_t B = 0x0001, A = 0x0004, START = 0x0008, UP = 0x0010, DOWN = 0x0020, LEFT = 0x0040,
                   RIGHT = 0x0080;
// Guest address the fade-in stub returns as its record. The byte at +8 is what the state machine
// polls for completion, and the fade-out record is placed 32 bytes further so that the two cannot
// be confused.
constexpr uint32_t FADE_REC = 0x060C1000u;

// One call of the state machine on a page of slot 1 (pad 0), the page pad's newly pressed word and
// both pads' newly pressed words for the join test scripted.
TEST(ExpStates, MenuAndConfirmationInput) {
    // Inputs come first, then the expected values after exactly one call. A want_join_pad of 0xAA
    // means the byte must keep the marker planted before the run, so no join was recorded.
    struct row {
        const char *name;
        uint16_t state, cursor, choice, pressed, pad0, pad1;
        uint8_t slot2;  // slot 2's character byte (0xFF empty)
        uint16_t want_state, want_cursor, want_choice, want_result;
        std::vector<uint32_t> sounds;
        uint8_t want_join_pad;
    };
    // States 5 and 7 are the ones that read input, for the menu and the confirmation. The rows
    // give the remaining inputs a neutral value, so each outcome has a single cause. An occupied
    // slot 2 (3) blocks the join, an empty one (0xFF) allows it.
    const row rows[] = {
        {"UP on row 0 wraps to row 5", 5, 0, 0, UP, 0, 0, 3, 5, 5, 0, 0, {0}, 0xAA},
        {"DOWN on row 5 wraps to row 0", 5, 5, 0, DOWN, 0, 0, 3, 5, 0, 0, 0, {0}, 0xAA},
        {"UP and DOWN in one frame: up and back, two sounds",
         5,
         2,
         0,
         UP | DOWN,
         0,
         0,
         3,
         5,
         2,
         0,
         0,
         {0, 0},
         0xAA},
        {"A leaves for the confirmation", 5, 3, 0, A, 0, 0, 3, 6, 3, 0, 0, {1}, 0xAA},
        {"START of the page's own pad leaves, never a join",
         5,
         3,
         0,
         START,
         START,
         0,
         0xFF,
         6,
         3,
         0,
         0,
         {1},
         0xAA},
        {"START on pad 1 with slot 2 empty joins", 5, 1, 0, 0, 0, START, 0xFF, 8, 1, 0, 1, {1}, 1},
        {"START on pad 1 with slot 2 occupied is nothing", 5, 1, 0, 0, 0, START, 3, 5, 1, 0, 0, {}, 0xAA},
        {"confirmation: B returns to the menu", 7, 4, 0, B, 0, 0, 3, 4, 4, 0, 0, {}, 0xAA},
        {"confirmation: A on the first answer ends the page", 7, 4, 0, A, 0, 0, 3, 8, 4, 0, 0, {1}, 0xAA},
        {"confirmation: A on the second answer returns silently", 7, 4, 1, A, 0, 0, 3, 4, 4, 1, 0, {}, 0xAA},
        {"confirmation: LEFT toggles the answer", 7, 4, 0, LEFT, 0, 0, 3, 7, 4, 1, 0, {0}, 0xAA},
        {"confirmation: LEFT and RIGHT toggle once", 7, 4, 1, LEFT | RIGHT, 0, 0, 3, 7, 4, 0, 0, {0}, 0xAA},
        {"confirmation: a join ends the page with 1", 7, 4, 0, 0, 0, START, 0xFF, 8, 4, 0, 1, {1}, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        put_state_table(f);
        // The pad reader takes its output pointer as a fifth argument, which the SH calling
        // convention passes on the stack, so the stub fetches it through r15. The pressed word
        // belongs at +4 of that buffer.
        f.stub(k0::F_06007EAC, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u) << "the page pad of slot 1";
            f.put16(f.get32(c.r[15]) + 4, r.pressed);
        });
        // The join test asks for each pad by number in r4. Keeping these words apart from the page
        // pad's word lets a row press START on pad 1 while the page itself sees nothing.
        f.stub(k0::F_06007F68, [&](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? r.pad0 : r.pad1; });
        f.put8(k0::STORY_PARTY + 1, 2);
        f.put8(k0::STORY_PARTY + 2, r.slot2);
        f.put16(xp::SLOT, 1);
        f.put16(xp::STATE, r.state);
        f.put16(xp::CURSOR, r.cursor);
        f.put16(xp::CHOICE, r.choice);
        // A marker that is neither pad number, so that a join by pad 0 would show as a change too.
        f.put8(xp::JOIN_PAD, 0xAA);
        f.run(0x0606016C);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.get16(xp::STATE), r.want_state);
        EXPECT_EQ(f.get16(xp::CURSOR), r.want_cursor);
        EXPECT_EQ(f.get16(xp::CHOICE), r.want_choice);
        EXPECT_EQ(f.get16(xp::RESULT), r.want_result);
        // args_of lists one register per recorded call, r4 unless another is named. The comparison
        // therefore checks the number and order of sounds as well as their codes; an empty list
        // demands silence.
        EXPECT_EQ(args_of(f, k0::F_060084E4), r.sounds);
        EXPECT_EQ(f.get8(xp::JOIN_PAD), r.want_join_pad);
        // This routine runs once on a join and not otherwise, so the marker decides the expected
        // count.
        EXPECT_EQ(args_of(f, k0::F_06007DBA).size(), r.want_join_pad == 0xAA ? 0u : 1u);
        if (r.state == 5)
            EXPECT_EQ(args_of(f, k0::F_060080D8), std::vector<uint32_t>{xp::REPEAT});
        else
            EXPECT_TRUE(args_of(f, k0::F_060080D8).empty()) << "no key repeat in the confirmation";
    }
}

// The fades, the menu set-up and the pass's end: the states that run on in the same call.
TEST(ExpStates, FadesAndTheEndOfThePass) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    put_state_table(f);
    // Both fade starters are stubbed to return fixed records. Their done bytes are changed by the
    // test alone, which lets it hold the state machine in a fade for as long as it needs.
    f.stub_ret(k0::F_06009AE2, FADE_REC);
    f.stub_ret(k0::F_06009B70, FADE_REC + 32);
    f.put16(xp::SLOT, 2);
    f.put16(xp::STATE, 2);
    f.run(0x0606016C);
    // State 2 starts the fade and falls into state 3 within the call. It stops there because the
    // done byte at +8 is still zero.
    EXPECT_EQ(f.get16(xp::STATE), 3u) << "the fade-in is not done";
    EXPECT_EQ(f.get32(xp::FADE_IN), FADE_REC);
    EXPECT_EQ(args_of(f, k0::F_06009AE2), std::vector<uint32_t>{16});
    EXPECT_EQ(args_of(f, k0::F_06009AE2, 5), std::vector<uint32_t>{99});
    EXPECT_EQ(args_of(f, k0::F_06009AE2, 6), std::vector<uint32_t>{0});
    EXPECT_EQ(args_of(f, k0::F_0600626A).size(), 1u);
    // Marks the fade-in as finished. The next call can then pass through the menu set-up and reach
    // state 5 without waiting another frame.
    f.put8(FADE_REC + 8, 1);
    f.calls.clear();
    f.run(0x0606016C);
    EXPECT_EQ(f.get16(xp::STATE), 5u) << "fade done: menu set up and its input read in the same call";
    EXPECT_EQ(f.get16(xp::PAGE_PHASE), 1u);
    EXPECT_EQ(args_of(f, k0::F_060080C4), std::vector<uint32_t>{xp::REPEAT});
    EXPECT_EQ(args_of(f, k0::F_060080C4, 5), std::vector<uint32_t>{32});
    EXPECT_EQ(args_of(f, k0::F_060080C4, 6), std::vector<uint32_t>{4});
    EXPECT_EQ(args_of(f, k0::F_060080C4, 7), std::vector<uint32_t>{0x30});
    EXPECT_EQ(args_of(f, k0::F_06007EAC), std::vector<uint32_t>{1}) << "slot 2's page reads pad 1";
    // Writing state 8 directly skips the menu and the confirmation, so the closing half can be
    // tested without any pad input.
    f.put16(xp::STATE, 8);
    f.run(0x0606016C);
    EXPECT_EQ(f.get16(xp::STATE), 9u);
    EXPECT_EQ(f.get16(xp::PAGE_PHASE), 3u);
    EXPECT_EQ(args_of(f, k0::F_06009B70), std::vector<uint32_t>{16});
    EXPECT_EQ(args_of(f, k0::F_06009B70, 5), std::vector<uint32_t>{99});
    EXPECT_EQ(args_of(f, k0::F_06009B70, 6), std::vector<uint32_t>{0});
    EXPECT_EQ(f.get32(xp::FADE_OUT), FADE_REC + 32);
    f.put8(FADE_REC + 32 + 8, 1);
    f.run(0x0606016C);
    // The return value 1 appears only in the call that finishes the pass. Slot 2 is the last one,
    // so SLOT moves on to 3 and the state settles at 11.
    EXPECT_EQ(f.c.r[0], 1u) << "after slot 2 the call reports the end";
    EXPECT_EQ(f.get16(xp::STATE), 11u);
    EXPECT_EQ(f.get16(xp::SLOT), 3u);
    // A further call must return 0 again, so a caller sees the end reported once.
    f.run(0x0606016C);
    EXPECT_EQ(f.c.r[0], 0u) << "state 11 does nothing";
}

// State 1 builds the page: picture, cap, a cleared table, sixteen tasks in order with their fields,
// the portrait file and its palette; then the fade-in starts in the same call.
TEST(ExpStates, PageBuild) {
    struct row {
        const char *name;
        uint8_t character;
        uint32_t picture;  // 0: none loaded
    };
    const row rows[] = {
        {"character 2", 2, xp::PICTURE_2},
        {"character 1", 1, xp::PICTURE_1},
        {"character 5", 5, xp::PICTURE_5},
        {"character 7 keeps the old picture, loads its portrait", 7, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        put_state_table(f);
        // Stands in for the task allocator's next free record. Records are handed out 128 bytes
        // apart, so the nth allocation, counted from 0, lies at TASKS + 128 * n, and an address
        // proves the place in the order.
        uint32_t next = k0::TASKS;
        std::vector<uint32_t> order;  // the cap, the table clear and the allocations
        f.stub(xp::F_06061424, [&](sh2_ctx &c) {
            order.push_back(xp::F_06061424);
            // The record goes with the slot, not the character: the rows use characters 2, 1, 5
            // and 7, and all expect slot 1's record at CHARS + 36.
            EXPECT_EQ(c.r[4], k0::CHARS + 36);
        });
        f.stub(k0::F_0600938C, [&](sh2_ctx &) { order.push_back(k0::F_0600938C); });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            // r7 carries the new task's entry routine. Logging it in the same list as the cap and
            // the table clear makes their relative order testable.
            order.push_back(c.r[7]);
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(c.r[5], 640u);
            c.r[0] = next;
            next += 128;
        });
        f.stub_ret(k0::F_06009AE2, FADE_REC);
        f.put8(k0::STORY_PARTY + 1, r.character);
        f.put32(xp::PORTRAIT_NAMES + 4 * r.character, 0x06062300u);
        // The portrait file begins with offsets relative to its own start: patterns at +0, palette
        // at +12. With 0x100 and 0x200 here, the page must store PORTRAIT_LOAD + 0x100 and
        // PORTRAIT_LOAD + 0x200.
        f.put32(xp::PORTRAIT_LOAD, 0x100);
        f.put32(xp::PORTRAIT_LOAD + 12, 0x200);
        f.put16(xp::STATE, 0);
        // A cursor left over from an earlier page; the build has to set it back to row 0.
        f.put16(xp::CURSOR, 4);
        f.run(0x0606016C);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(args_of(f, k0::F_06007128),
                  r.picture ? std::vector<uint32_t>{r.picture} : std::vector<uint32_t>{});
        // The table clear has to come before the first allocation, since clearing later would wipe
        // the new tasks. The last six entries share one routine and are told apart by the index
        // stored in each record.
        const std::vector<uint32_t> want_order = {
            xp::F_06061424, k0::F_0600938C, xp::F_06060918, xp::F_060609A8, xp::F_06060A06, xp::F_06060A56,
            xp::F_06060AD0, xp::F_06060B70, xp::F_06060C28, xp::F_06060CC8, xp::F_06060DC6, xp::F_06060EAE,
            xp::F_06060FD6, xp::F_06060FD6, xp::F_06060FD6, xp::F_06060FD6, xp::F_06060FD6, xp::F_06060FD6};
        EXPECT_EQ(order, want_order);
        // The sizes match what the tasks use of their records. The slot label needs 16 bytes plus
        // one 20-byte text record, 36 in all; the confirmation needs 16 + 3 * 20 = 76.
        EXPECT_EQ(args_of(f, k0::F_060094F4), (std::vector<uint32_t>{8, 72, 36, 36, 72, 72, 72, 72, 92, 76,
                                                                     100, 100, 100, 100, 100, 100}));
        struct at {
            uint32_t var, x, y, glyphs;
        };
        // Each text task owns a glyph area of 0x800 bytes, from 0x10800 upward. The six rows
        // continue after the confirmation's 0x14000, so two tasks sharing an area would overwrite
        // each other's glyphs.
        const at text_tasks[] = {{xp::LABEL_TASK, 88, 10, 0x10800},   {xp::NAME_TASK, 120, 10, 0x11000},
                                 {xp::LEVEL_TASK, 192, 10, 0x11800},  {xp::EXP_TASK, 88, 26, 0x12000},
                                 {xp::VALUE6_TASK, 88, 42, 0x12800},  {xp::VALUE10_TASK, 88, 58, 0x13000},
                                 {xp::POINTS_TASK, 104, 86, 0x13800}, {xp::CONFIRM_TASK, 48, 198, 0x14000}};
        for (const at &t : text_tasks) {
            uint32_t rec = f.get32(t.var);
            EXPECT_EQ(f.get16(rec + 8), t.x) << gt_hex(t.var);
            EXPECT_EQ(f.get16(rec + 10), t.y) << gt_hex(t.var);
            EXPECT_EQ(f.get32(rec + 12), t.glyphs) << gt_hex(t.var);
        }
        EXPECT_EQ(f.get32(xp::PANEL_TASK), k0::TASKS);
        EXPECT_EQ(f.get16(f.get32(xp::PORTRAIT_TASK) + 8), 48u);
        EXPECT_EQ(f.get16(f.get32(xp::PORTRAIT_TASK) + 10), 74u);
        for (uint32_t i = 0; i < 6; ++i) {
            uint32_t rec = f.get32(xp::ROW_TASKS + 4 * i);
            // Ten tasks precede the rows, hence 10 + i. Row 5 is the record at TASKS + 128 * 15,
            // with y = 102 + 80 = 182, one 16-line step above the confirmation at 198.
            EXPECT_EQ(rec, k0::TASKS + 128 * (10 + i));
            EXPECT_EQ(f.get16(rec + 14), i);
            EXPECT_EQ(f.get16(rec + 8), 16u);
            EXPECT_EQ(f.get16(rec + 10), 102 + 16 * i);
            EXPECT_EQ(f.get32(rec + 28), 0x14800 + 0x800 * i);
        }
        EXPECT_EQ(f.get16(xp::CURSOR), 0u);
        EXPECT_EQ(f.get32(xp::RECORD), k0::CHARS + 36);
        EXPECT_EQ(args_of(f, k0::F_06009124), std::vector<uint32_t>{0x06062300u});
        EXPECT_EQ(args_of(f, k0::F_06009124, 5), std::vector<uint32_t>{xp::PORTRAIT_LOAD});
        EXPECT_EQ(f.get32(xp::PORTRAIT_FILE), xp::PORTRAIT_LOAD);
        EXPECT_EQ(f.get32(xp::PORTRAIT_PATTERNS), xp::PORTRAIT_LOAD + 0x100);
        EXPECT_EQ(f.get32(xp::PORTRAIT_PALETTE), xp::PORTRAIT_LOAD + 0x200);
        EXPECT_EQ(args_of(f, k0::F_06009908), std::vector<uint32_t>{0x0602947Cu});
        // The address passed must already have the load address added; the bare offset 0x200 from
        // the file would point outside the portrait data.
        EXPECT_EQ(args_of(f, k0::F_06009908, 5), std::vector<uint32_t>{xp::PORTRAIT_LOAD + 0x200});
        EXPECT_EQ(args_of(f, k0::F_06009908, 6), std::vector<uint32_t>{16});
        EXPECT_EQ(f.get16(xp::PAGE_PHASE), 0u);
        EXPECT_EQ(f.get16(xp::STATE), 3u) << "state 2 ran on: the fade-in started";
        EXPECT_EQ(f.get32(xp::FADE_IN), FADE_REC);
    }
}

// An empty slot builds nothing: no picture, no cap, no table clear; the next call goes on.
TEST(ExpStates, EmptySlotBuildsNothing) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    put_state_table(f);
    f.put8(k0::STORY_PARTY + 1, 0xFF);
    f.put8(k0::STORY_PARTY + 2, 4);
    f.put16(xp::STATE, 1);
    f.put16(xp::SLOT, 1);
    // Fills the module's variables with a nonzero pattern, because a stray zero written over a
    // zero would go unnoticed. State and slot are written after it, so they hold real values
    // whatever the fill covers.
    f.fill(0x060637D4, 0x06063890, 0xAA);
    f.put16(xp::STATE, 1);
    f.put16(xp::SLOT, 1);
    f.stub(xp::F_06061424);
    f.run(0x0606016C);
    // With 0xFF in the slot, state 1 goes straight to 10, past both fades and the menu, although
    // slot 2 is occupied.
    EXPECT_EQ(f.get16(xp::STATE), 10u);
    EXPECT_TRUE(f.calls.empty());
    // Only the state halfword may differ after the run; the slot number itself must still be
    // unchanged here.
    f.expect_ram_only({{xp::STATE, xp::STATE + 2}});
}

}  // namespace
