// The tally menu: its sequence, its per-frame routine (items, question, the pause after a clear, the
// branch table read from module data) and its item task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Task records are handed out from TASKS, both fades share the record at FADE, and TASK is the
// single record the item task's test fills by hand.
constexpr uint32_t TASKS = 0x06033000u, FADE = 0x06034800u, TASK = 0x06034000u;
// One offset per state from 0 to 11, added to TALLY_SWITCH_BASE to find the state's code: state 4
// goes to the base plus 0x016A.
const uint16_t OFFSETS[12] = {0x002C, 0x0126, 0x013E, 0x0152, 0x016A, 0x0256,
                              0x0266, 0x02FA, 0x0302, 0x0314, 0x0328, 0x0342};

struct tally_rig {
    guest_fixture f{&vstart_module};
    int allocs = 0;
    uint16_t pad_new = 0;
    std::vector<uint32_t> sounds, handlers;
    tally_rig() {
        // The routine reads its branch offsets from guest memory, so the table must be in place
        // before the first frame is run.
        for (uint32_t s = 0; s < 12; ++s) f.put16(vst::TALLY_SWITCH + 2 * s, OFFSETS[s]);
        // Answers in blocks of 128 bytes, rounded up: 128 gives 1 and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = TASKS + 128 * allocs++;
        });
        f.stub_ret(k0::F_06009AE2, FADE);
        f.stub_ret(k0::F_06009B70, FADE);
        for (uint32_t a : {k0::F_0600626A, k0::F_06006276, k0::F_060080C4, k0::F_060080D8}) f.stub(a);
        f.stub(vst::F_0606595C);
        f.stub(vst::F_06065990);
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);  // all players
            // The fifth argument is passed on the stack, so the word at R15 points to the caller's
            // pad record. The newly pressed buttons go at offset 4 of it.
            f.put16(f.get32(c.r[15]) + 4, pad_new);
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    // Runs a single frame from a chosen state, so a test need not walk through the earlier ones.
    // The answer stays 0 until the fade-out has ended.
    uint32_t frame(uint32_t state) {
        f.put16(vst::TALLY_STATE, state);
        f.run(vst::F_060653F0);
        return f.c.r[0];
    }
    uint32_t state() const { return f.get16(vst::TALLY_STATE); }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
};

TEST(VstartTally, FirstFrameMakesTheTasks) {
    tally_rig k;
    // A single call makes all the tasks and carries the state from 0 to 2.
    EXPECT_EQ(k.frame(0), 0u);
    EXPECT_EQ(k.state(), 2u);
    EXPECT_EQ(k.f.get32(vst::TALLY_FADE_IN), FADE);
    EXPECT_EQ(k.count(k0::F_06009AE2), 1);
    EXPECT_EQ(k.handlers,
              (std::vector<uint32_t>{vst::F_0606579C, vst::F_0606588E, vst::F_0606588E, vst::F_0606588E,
                                     vst::F_0606588E, vst::F_0606588E, vst::F_060659BA, vst::F_06065B10}));
    // The first four lines are 18 apart; the last item stands off by 26.
    const uint32_t ys[5] = {64, 82, 100, 118, 144};
    for (uint32_t j = 0; j < 5; ++j) {
        SCOPED_TRACE("item " + std::to_string(j));
        // Record 0 belongs to the panel, so item 0 starts at record 1.
        uint32_t t = TASKS + 128 * (1 + j);
        EXPECT_EQ(k.f.get16(t + 8), j);
        EXPECT_EQ(k.f.get16(t + 10), 160u);
        EXPECT_EQ(k.f.get16(t + 12), ys[j]);
        EXPECT_EQ(k.f.get32(t + 16), 0x10800u + 0x800 * j);
    }
    // The prompt and the note carry on the items' step of 0x800: 0x10800 + 0x800 * 5 = 0x13000,
    // then 0x13800.
    uint32_t prompt = TASKS + 128 * 6, note = TASKS + 128 * 7;
    EXPECT_EQ(k.f.get32(vst::TALLY_PROMPT_TASK), prompt);
    EXPECT_EQ(k.f.get16(prompt + 8), 72u);
    EXPECT_EQ(k.f.get32(prompt + 12), 0x13000u);
    EXPECT_EQ(k.f.get32(vst::TALLY_NOTE_TASK), note);
    EXPECT_EQ(k.f.get16(note + 8), 144u);
    EXPECT_EQ(k.f.get32(note + 12), 0x13800u);
}

TEST(VstartTally, MenuInput) {
    // The item wraps at both ends of 0 to 4. Items 2 and 3 lead to the question in state 5, while
    // item 0 and START go to state 9. Sound 0 marks a move and sound 1 a choice.
    struct menu_case {
        const char *name;
        int item;
        uint16_t pad;
        uint32_t item_after, state;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"UP from 0", 0, 0x0010, 4, 4, {0}},
        {"DOWN from 4", 4, 0x0020, 0, 4, {0}},
        {"START leaves with item 4", 1, 0x0008, 4, 9, {1}},
        {"A on item 0 opens it", 0, 0x0004, 0, 9, {1}},
        {"C on item 2 asks", 2, 0x0002, 2, 5, {1}},
        {"A on item 3 asks", 3, 0x0004, 3, 5, {1}},
        {"B does nothing", 2, 0x0001, 2, 4, {}},
    };
    for (const menu_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        tally_rig k;
        k.f.put16(vst::TALLY_ITEM, mc.item);
        k.pad_new = mc.pad;
        EXPECT_EQ(k.frame(4), 0u);
        EXPECT_EQ(k.f.get16(vst::TALLY_ITEM), mc.item_after);
        EXPECT_EQ(k.state(), mc.state);
        EXPECT_EQ(k.sounds, mc.sounds);
    }
}

TEST(VstartTally, Question) {
    // In the no field 1 means no and 0 means yes. A yes clears one tally, picked by the item, and
    // goes on to state 7; a no or B returns to state 3 without a sound.
    struct question_case {
        const char *name;
        int item, no;
        uint16_t pad;
        uint32_t state, no_after, item_after;
        std::vector<uint32_t> sounds;
        int clears_id, clears_profile;
    } cases[] = {
        {"A on no goes back silently", 2, 1, 0x0004, 3, 1, 2, {}, 0, 0},
        {"B goes back", 2, 0, 0x0001, 3, 0, 2, {}, 0, 0},
        {"A on yes clears the id tally", 2, 0, 0x0004, 7, 0, 2, {1}, 1, 0},
        {"C on yes clears the profile tally", 3, 0, 0x0002, 7, 0, 3, {1}, 0, 1},
        {"START leaves the menu", 3, 0, 0x0009, 9, 0, 4, {1}, 0, 0},
        {"LEFT toggles", 2, 0, 0x0040, 6, 1, 2, {0}, 0, 0},
        {"LEFT and RIGHT", 2, 1, 0x00C0, 6, 1, 2, {0, 0}, 0, 0},
    };
    // Two rows press two buttons at once. START with B leaves the menu, so START takes precedence.
    // LEFT and RIGHT are handled one after the other, so no goes from 1 to 0 and back to 1 with
    // two sounds.
    for (const question_case &qc : cases) {
        SCOPED_TRACE(qc.name);
        tally_rig k;
        k.f.put16(vst::TALLY_ITEM, qc.item);
        k.f.put16(vst::TALLY_CONFIRM_NO, qc.no);
        k.pad_new = qc.pad;
        EXPECT_EQ(k.frame(6), 0u);
        EXPECT_EQ(k.state(), qc.state);
        EXPECT_EQ(k.f.get16(vst::TALLY_CONFIRM_NO), qc.no_after);
        EXPECT_EQ(k.f.get16(vst::TALLY_ITEM), qc.item_after);
        EXPECT_EQ(k.sounds, qc.sounds);
        EXPECT_EQ(k.count(vst::F_0606595C), qc.clears_id);
        EXPECT_EQ(k.count(vst::F_06065990), qc.clears_profile);
    }
    tally_rig k;  // the question starts on no
    k.pad_new = 0;
    EXPECT_EQ(k.frame(5), 0u);
    EXPECT_EQ(k.f.get16(vst::TALLY_CONFIRM_NO), 1u);
    EXPECT_EQ(k.state(), 6u);
}

TEST(VstartTally, PauseAfterAClear) {
    tally_rig k;
    k.f.put16(vst::TALLY_STATE, 7);
    int calls = 0;
    // The limit of 100 turns a pause that does not end into a failed count instead of a hang.
    while (k.f.get16(vst::TALLY_STATE) != 4 && calls < 100) {
        k.f.run(vst::F_060653F0);
        ++calls;
    }
    // 64 calls in state 8, the 65th sets state 3, the 66th reads the pads again
    EXPECT_EQ(calls, 66);
}

TEST(VstartTally, BranchTable) {
    tally_rig k;
    // State 12 is one past the last table entry; the routine answers 0 and calls nothing.
    EXPECT_EQ(k.frame(12), 0u);
    EXPECT_TRUE(k.f.calls.empty());
    k.f.put16(vst::TALLY_SWITCH + 2 * 4, 0x0342);  // state 4 sent to the plain return
    // START would normally leave the menu from state 4, so the lack of calls shows that the
    // changed entry was followed.
    k.pad_new = 0x0008;
    EXPECT_EQ(k.frame(4), 0u);
    EXPECT_TRUE(k.f.calls.empty());
    tally_rig u;
    // None of the table's twelve offsets is 0x0500. The routine still adds it to the base and
    // jumps, and the address it tried to reach is recorded as a miss.
    u.f.put16(vst::TALLY_SWITCH + 2 * 4, 0x0500);
    u.f.allow_miss(vst::TALLY_SWITCH_BASE + 0x500);
    u.f.put16(vst::TALLY_STATE, 4);
    u.f.run_raw(vst::F_060653F0);
    EXPECT_EQ(u.f.misses, std::vector<uint32_t>{vst::TALLY_SWITCH_BASE + 0x500});
    tally_rig e;  // the fade-out end
    EXPECT_EQ(e.frame(9), 0u);
    EXPECT_EQ(e.state(), 10u);
    // The byte at offset 8 of the fade record tells state 10 that the fade is over; the frame then
    // answers 1 and moves on to state 11.
    e.f.put8(FADE + 8, 1);
    EXPECT_EQ(e.frame(10), 1u);
    EXPECT_EQ(e.state(), 11u);
}

TEST(VstartTally, Sequence) {
    // Each menu run uses up one entry of items and menu, and each view run one entry of view, so a
    // new row must supply as many as its expected order calls for.
    struct sequence_case {
        const char *name;
        std::vector<int> items;            // tally_item after each menu run
        std::vector<uint32_t> menu, view;  // results
        uint32_t r0;
        std::vector<uint32_t> order;
    } cases[] = {
        {"item 4 leaves", {4}, {0}, {}, 0, {vst::F_06065310}},
        {"the exit in the menu", {0}, {0xFFFF}, {}, 0xFFFFFFFFu, {vst::F_06065310}},
        {"item 0 and back, then item 4",
         {0, 4},
         {0, 0},
         {0},
         0,
         {vst::F_06065310, vst::F_06065BD4, vst::F_06065310}},
        {"item 1 left with the exit", {1}, {0}, {0x1FFFF}, 0xFFFFFFFFu, {vst::F_06065310, vst::F_06066414}},
    };
    for (const sequence_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        guest_fixture f(&vstart_module);
        size_t menus = 0, views = 0;
        std::vector<uint32_t> order, item_at_menu;
        // Starting from 3 shows that the sequence itself sets the item to 0 before the first menu.
        f.put16(vst::TALLY_ITEM, 3);
        f.stub(vst::F_06065310, [&](sh2_ctx &c) {
            order.push_back(vst::F_06065310);
            item_at_menu.push_back(f.get16(vst::TALLY_ITEM));
            f.put16(vst::TALLY_ITEM, sc.items[menus]);
            // An answer whose low half is 0xFFFF ends the sequence and returns as 0xFFFFFFFF. The
            // view's 0x1FFFF counts as such an exit too, although its upper half differs.
            c.r[0] = sc.menu[menus++];
        });
        // Item 0 opens the first of these screens and item 1 the second.
        for (uint32_t v : {vst::F_06065BD4, vst::F_06066414})
            f.stub(v, [&, v](sh2_ctx &c) {
                order.push_back(v);
                c.r[0] = sc.view[views++];
            });
        f.run(vst::F_060652AC);
        EXPECT_EQ(f.c.r[0], sc.r0);
        EXPECT_EQ(order, sc.order);
        EXPECT_EQ(item_at_menu[0], 0u);
        if (item_at_menu.size() > 1) {
            EXPECT_EQ(item_at_menu[1], 0u);  // item 0 still selected
        }
    }
}

TEST(VstartTally, ItemTask) {
    // The task's own index is 2, so the first run finds it selected and the second does not. Only
    // the bar depends on that; the text record is the same in both.
    for (int selected : {2, 0}) {
        SCOPED_TRACE("selected " + std::to_string(selected));
        guest_fixture f(&vstart_module);
        std::vector<std::string> log;
        f.stub(k0::F_0600A19A, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x06040000u);
            // A length of 6 centres the text at 160 - 4 * 6 = 136.
            c.r[0] = 6;
        });
        // Both stubs write to one log, so the comparison also fixes the order: the bar first, then
        // the text over it.
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            log.push_back("bar " + std::to_string(f.get16(c.r[4])) + "," +
                          std::to_string(f.get16(c.r[4] + 2)) + "-" + std::to_string(f.get16(c.r[4] + 4)) +
                          "," + std::to_string(f.get16(c.r[4] + 6)) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_0600A076, [&](sh2_ctx &c) {
            log.push_back("text " + std::to_string(f.get16(c.r[4])) + "," +
                          std::to_string(f.get16(c.r[4] + 2)) + " " + gt_hex(f.get32(c.r[4] + 8)) + " " +
                          gt_hex(f.get32(c.r[4] + 12)) + " r" + std::to_string(f.get16(c.r[4] + 16)));
        });
        // Item pointers are 4 bytes each, so index 2 is read at offset 8.
        f.put32(vst::TALLY_ITEMS + 8, 0x06040000u);
        f.put16(TASK + 8, 2);
        f.put16(TASK + 10, 160);
        f.put16(TASK + 12, 100);
        // This long is passed on unchanged at offset 8 of the text record.
        f.put32(TASK + 16, 0x11800);
        f.put16(vst::TALLY_ITEM, selected);
        f.c.r[4] = TASK;
        f.run(vst::F_0606588E);
        std::vector<std::string> want;
        // The bar spans a fixed 16 to 304 across and 16 lines down from the item's own y, here 100
        // to 116.
        if (selected == 2) want.push_back("bar 16,100-304,116 p64 c19");
        want.push_back("text 136,100 00011800 06040000 r1");
        EXPECT_EQ(log, want);
    }
}

}  // namespace
