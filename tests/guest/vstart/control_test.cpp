// The slot selection screen's per-frame control: the check of the stored cells, the waiting for the
// cursors, the message and the confirmation, the fades, the state switch read from module data, and
// the match set-up written from slot_selection.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the selection screen's control entry from a chosen state and checks what one frame does.
// control_rig builds the screen's data in guest RAM, namely the switch table, the cursor pointers
// and the message, and replaces the calls to other routines with stubs that record or steer. Its
// frame() stores the state, runs the entry once and returns R0, so a test can begin at any state
// without playing through the earlier ones. commit_rig adds the slot rows, tables and stubs that
// the match set-up reads. Tests that enter in the middle of a routine build the stack it expects
// themselves.
constexpr uint32_t CURSORS = 0x06033000u;  // six cursor records, 128 bytes apart
constexpr uint32_t MESSAGE = 0x06034000u;
constexpr uint32_t FADE_IN = 0x06034800u, FADE_OUT = 0x06034820u;

// The state switch's targets as the module's data lists them.
const uint32_t TARGETS[13] = {0x06060B4A, 0x06060BA8, 0x06060BC0, 0x06060BD4, 0x06060BDE,
                              0x06060C30, 0x06060C36, 0x06060CCC, 0x06060CD6, 0x06060E5C,
                              0x06060E70, 0x06060E8A, 0x0606128E};

// A row takes 12 bytes, so the six rows fill the 72 bytes that the first-frame test allows to
// change.
uint32_t row(uint32_t r) {
    return k0::SLOT_SELECTION + 12 * r;
}
uint32_t cursor(uint32_t i) {
    return CURSORS + 128 * i;
}
// Sign-extends the low 16 bits, as a cell number may be negative: 0xFFFD becomes 0xFFFFFFFD.
uint32_t sx16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}

// As the stubs capture this, a rig must not be moved or copied once built.
struct control_rig {
    guest_fixture f{&vstart_module};
    std::set<uint32_t> refused;    // cells the choice test refuses for row 0 (R9 = the row)
    std::vector<uint32_t> tested;  // cells the choice test was asked about for row 0
    int other_tests = 0;
    uint16_t pressed = 0, check = 0;
    std::vector<uint32_t> sounds;
    control_rig() {
        // The table holds 16-bit offsets from SELECT_SWITCH_BASE, not addresses, so each target is
        // stored as a difference.
        for (uint32_t s = 0; s < 13; ++s)
            f.put16(vst::SELECT_SWITCH + 2 * s, TARGETS[s] - vst::SELECT_SWITCH_BASE);
        for (uint32_t i = 0; i < 6; ++i) f.put32(vst::SELECT_SLOTS + 4 * i, cursor(i));
        f.put32(vst::SELECT_MESSAGE, MESSAGE);
        // The row is known only from R9, which is not an argument register, so this stub depends
        // on the caller keeping its row pointer there. Rows other than 0 are accepted at once and
        // merely counted. For row 0 the refusal is 0x100, non-zero as a whole register but zero in
        // its low byte, so a caller testing all of R0 would take it for an acceptance.
        f.stub(vst::F_060620A0, [this](sh2_ctx &c) {
            if (c.r[9] != row(0)) {
                ++other_tests;
                c.r[0] = 1;
                return;
            }
            tested.push_back(sx16(c.r[4]));
            c.r[0] = refused.count(sx16(c.r[4])) ? 0x100u : 0x101u;  // only the low byte counts
        });
        f.stub(vst::F_06061450);
        f.stub(vst::F_06061708, [this](sh2_ctx &c) { c.r[0] = check; });
        f.stub_ret(k0::F_06009AE2, FADE_IN);
        f.stub_ret(k0::F_06009B70, FADE_OUT);
        f.stub(k0::F_0600626A);
        f.stub(k0::F_06006276);
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            c.r[0] = pressed;
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // 47 is a cell the first-frame check leaves alone, so a test only has to set the rows it
        // is about.
        for (uint32_t r = 0; r < 6; ++r) f.put16(row(r) + vst::SEL_GRID, 47);
    }
    uint32_t state() const { return f.get16(vst::SELECT_STATE); }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
    // Overwrites the state on every call, so a sequence of frames follows the numbers the test
    // passes and not what the last frame stored.
    uint32_t frame(uint32_t state) {
        f.put16(vst::SELECT_STATE, state);
        f.run(vst::F_06060AE8);
        return f.c.r[0];
    }
};

// The 16-bit form of a possibly negative cell, for storing: -3 becomes 0xFFFD.
uint32_t s16(int v) {
    return (uint32_t)(uint16_t)v;
}

// Stored cells outside 0 to 44, apart from 47, are replaced by 0 before the first question.
// Refused cells then step upwards with a wrap from 44 to 0. For a stored 10 with 10 and 11
// refused, the questions are 10, 11 and 12, so three tests and a result of 12.
TEST(VstartControl, FirstFrameChecksTheStoredCells) {
    struct search_case {
        const char *name;
        int stored;
        std::set<uint32_t> refused;
        uint32_t stored_after;
        // How many cells are asked about for row 0. With everything refused it is 45, cells 0 to
        // 44 once each, and 47 is then stored without a question of its own.
        size_t tests;
    } cases[] = {
        {"46 starts at 0", 46, {}, 0, 1},
        {"45 starts at 0", 45, {}, 0, 1},
        {"a negative cell starts at 0", -3, {}, 0, 1},
        {"47 stays", 47, {}, 47, 1},
        {"a refused cell steps on", 10, {10, 11}, 12, 3},
        {"44 refused wraps to 0", 44, {44}, 0, 2},
        {"a refused 47 goes on at 0", 47, {47, 0}, 1, 3},
        {"nothing available gives the random cell", 0, {}, 47, 45},
    };
    for (const search_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        control_rig k;
        k.refused = sc.refused;
        // This case is recognised by its name, so the text here and in the table must change
        // together. Otherwise the refused set stays empty and cell 0 is accepted.
        if (std::string(sc.name) == "nothing available gives the random cell")
            for (uint32_t g = 0; g < 47; ++g) k.refused.insert(g);
        k.f.put16(row(0) + vst::SEL_GRID, s16(sc.stored));
        // A non-zero filler, so the 0 expected later can only come from a write in this frame.
        k.f.put16(vst::SELECT_INPUT_ON, 0x5555);
        EXPECT_EQ(k.frame(0), 0u);
        EXPECT_EQ(k.f.get16(row(0) + vst::SEL_GRID), sc.stored_after);
        EXPECT_EQ(k.tested.size(), sc.tests);
        EXPECT_EQ(k.other_tests, 5);  // rows 1 to 5 hold an accepted 47
        for (uint32_t r = 1; r < 6; ++r) EXPECT_EQ(k.f.get16(row(r) + vst::SEL_GRID), 47u);
        EXPECT_EQ(k.count(vst::F_06061450), 1);
        EXPECT_EQ(k.f.get16(vst::SELECT_INPUT_ON), 0u);
        // states 1 and 2 in the same frame: the fade-in started, the display on, waiting for the fade
        EXPECT_EQ(k.state(), 2u);
        EXPECT_EQ(k.f.get32(vst::SELECT_FADE_IN), FADE_IN);
        EXPECT_EQ(k.count(k0::F_0600626A), 1);
        // Each range ends at its start plus its size. The last one reaches from SELECT_INPUT_ON to
        // the end of the 4-byte fade pointer.
        k.f.expect_ram_only({{k0::SLOT_SELECTION, k0::SLOT_SELECTION + 72},
                             {vst::SELECT_STATE, vst::SELECT_STATE + 2},
                             {vst::SELECT_INPUT_ON, vst::SELECT_FADE_IN + 4}});
    }
}

// State 2 holds until the fade's byte 8 is set, then the same frame runs on through 3 into 4. It
// stops there because cursor 2 is in phase 2, still editing.
TEST(VstartControl, FadeInThenTheCursorsChoose) {
    control_rig k;
    k.f.put16(cursor(2) + vst::CUR_PHASE, 2);
    EXPECT_EQ(k.frame(2), 0u);  // the fade has not ended
    EXPECT_EQ(k.state(), 2u);
    k.f.put8(FADE_IN + 8, 1);
    // State 1 normally stores this pointer. The test enters at state 2, so it writes the pointer
    // itself.
    k.f.put32(vst::SELECT_FADE_IN, FADE_IN);
    EXPECT_EQ(k.frame(2), 0u);
    EXPECT_EQ(k.state(), 4u);  // states 3 and 4: the pads on, a cursor still editing
    EXPECT_EQ(k.f.get16(vst::SELECT_INPUT_ON), 1u);
    EXPECT_EQ(k.count(vst::F_06061708), 0);
}

// Phases are 0 for out, 1 for choosing, 2 for editing and 3 for ready. A single cursor in 1 or 2
// holds the screen in state 4 and the check is not called. Otherwise the check's result decides: 0
// leads to the confirmation in state 7, any of the non-zero results here to the message in state
// 5.
TEST(VstartControl, TheCheckRunsWhenNoCursorChooses) {
    struct wait_case {
        const char *name;
        int phases[6];
        uint16_t check;
        bool checked;
        uint32_t state;
    } cases[] = {
        {"all out or ready, accepted", {0, 3, 0, 3, 3, 0}, 0, true, 7},
        {"every cursor out", {0, 0, 0, 0, 0, 0}, 1, true, 5},
        {"refused with message 3", {3, 3, 0, 0, 0, 0}, 3, true, 5},
        {"one choosing", {3, 3, 0, 0, 0, 1}, 0, false, 4},
        {"one editing", {2, 3, 0, 0, 0, 0}, 0, false, 4},
    };
    for (const wait_case &wc : cases) {
        SCOPED_TRACE(wc.name);
        control_rig k;
        for (uint32_t i = 0; i < 6; ++i) k.f.put16(cursor(i) + vst::CUR_PHASE, wc.phases[i]);
        k.f.put16(vst::SELECT_INPUT_ON, 1);
        // The filler shows whether the message was written. When the check runs, its result is
        // stored here even if it is 0; when it does not, 0x5555 must survive.
        k.f.put16(MESSAGE + 8, 0x5555);
        k.check = wc.check;
        EXPECT_EQ(k.frame(4), 0u);
        EXPECT_EQ(k.count(vst::F_06061708), wc.checked ? 1 : 0);
        EXPECT_EQ(k.state(), wc.state);
        EXPECT_EQ(k.f.get16(MESSAGE + 8), wc.checked ? wc.check : 0x5555u);
        // Running the check also turns the pads off, whether the slots are accepted or refused.
        EXPECT_EQ(k.f.get16(vst::SELECT_INPUT_ON), wc.checked ? 0u : 1u);
    }
}

// Phases before and after: ready cursors go back to choosing, the others stay.
constexpr int BEFORE[6] = {3, 0, 3, 1, 0, 3};
constexpr int BACK[6] = {1, 0, 1, 1, 0, 1};

// Any of the four low pad bits dismisses the message. The screen then goes to state 3, which turns
// the pads on again, and the ready cursors return to choosing, since otherwise the check would run
// again at once. A direction alone keeps it waiting in 6.
TEST(VstartControl, MessageWaitsForAButton) {
    struct message_case {
        const char *name;
        uint16_t pressed;
        bool back;
    } cases[] = {{"START", 0x0008, true}, {"A", 0x0004, true},      {"C", 0x0002, true},
                 {"B", 0x0001, true},     {"RIGHT", 0x0080, false}, {"none", 0, false}};
    for (const message_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        control_rig k;
        for (uint32_t i = 0; i < 6; ++i) k.f.put16(cursor(i) + vst::CUR_PHASE, BEFORE[i]);
        k.pressed = mc.pressed;
        EXPECT_EQ(k.frame(5), 0u);  // state 5 goes on into 6 in the same frame
        EXPECT_EQ(k.state(), mc.back ? 3u : 6u);
        for (uint32_t i = 0; i < 6; ++i)
            EXPECT_EQ(k.f.get16(cursor(i) + vst::CUR_PHASE), (uint32_t)(mc.back ? BACK[i] : BEFORE[i])) << i;
        // Dismissing the message is silent, unlike confirming or toggling in state 8.
        EXPECT_TRUE(k.sounds.empty());
    }
}

// The order of tests matters when several buttons arrive together: B first, then START, A or C,
// then the directions. 0x0009 is START plus B and leaves; 0x0088 is START plus RIGHT and confirms
// without toggling.
TEST(VstartControl, Confirmation) {
    struct confirm_case {
        const char *name;
        // The pad word and the stored answer before the frame; no is 0 for yes and 1 for no.
        // Leaving does not alter the answer, LEFT and RIGHT flip it.
        uint16_t pressed, no;
        uint32_t state, no_after;
        std::vector<uint32_t> sounds;
        bool back;
    } cases[] = {
        {"B on yes leaves", 0x0001, 0, 3, 0, {}, true},
        {"B beats START", 0x0009, 0, 3, 0, {}, true},
        {"START on no leaves silently", 0x0008, 1, 3, 1, {}, true},
        {"A on no leaves silently", 0x0004, 1, 3, 1, {}, true},
        {"START on yes confirms", 0x0008, 0, 9, 0, {1}, false},
        {"C on yes confirms", 0x0002, 0, 9, 0, {1}, false},
        {"confirm beats a direction", 0x0088, 0, 9, 0, {1}, false},
        {"LEFT toggles", 0x0040, 0, 8, 1, {0}, false},
        {"RIGHT toggles back", 0x0080, 1, 8, 0, {0}, false},
        {"nothing", 0x0100, 0, 8, 0, {}, false},
    };
    for (const confirm_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        control_rig k;
        for (uint32_t i = 0; i < 6; ++i) k.f.put16(cursor(i) + vst::CUR_PHASE, BEFORE[i]);
        k.f.put16(vst::SELECT_CONFIRM_NO, cc.no);
        k.pressed = cc.pressed;
        EXPECT_EQ(k.frame(8), 0u);
        EXPECT_EQ(k.state(), cc.state);
        EXPECT_EQ(k.f.get16(vst::SELECT_CONFIRM_NO), cc.no_after);
        EXPECT_EQ(k.sounds, cc.sounds);
        for (uint32_t i = 0; i < 6; ++i)
            EXPECT_EQ(k.f.get16(cursor(i) + vst::CUR_PHASE), (uint32_t)(cc.back ? BACK[i] : BEFORE[i])) << i;
    }
    control_rig k;  // state 7 clears the choice to yes and waits in 8
    k.f.put16(vst::SELECT_CONFIRM_NO, 1);
    EXPECT_EQ(k.frame(7), 0u);
    EXPECT_EQ(k.f.get16(vst::SELECT_CONFIRM_NO), 0u);
    EXPECT_EQ(k.state(), 8u);
}

// Both entries lie inside the loop that sends ready cursors back to choosing, so the registers and
// the stack must look as they would part of the way through it.
TEST(VstartControl, ReturnEntriesOfTheConfirmation) {
    for (uint32_t entry : {vst::F_06060CFE, vst::F_06060DA8}) {
        SCOPED_TRACE(gt_hex(entry));
        control_rig k;
        for (uint32_t i = 0; i < 6; ++i) k.f.put16(cursor(i) + vst::CUR_PHASE, BEFORE[i]);
        // Eight saved words, with the PR word 0xA7 pushed last, and above them four local words.
        // The exit has to drop the locals before it restores the saved words.
        for (uint32_t w : {0xA0u, 0xA1u, 0xA2u, 0xA3u, 0xA4u, 0xA5u, 0xA6u, 0xA7u}) k.f.push_arg(w);
        for (int i = 0; i < 4; ++i) k.f.push_arg(0);
        k.f.c.r[4] = 2;  // cursors 0 and 1 done already
        k.f.c.r[10] = vst::SELECT_STATE;
        k.f.put16(vst::SELECT_STATE, 8);
        // run_raw gives the address finally returned to. Getting 0xA7, with R15 back at
        // GT_STACK_TOP, shows that all twelve words were taken off in the right order.
        EXPECT_EQ(k.f.run_raw(entry), 0xA7u);  // the PR word
        EXPECT_EQ(k.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(k.f.c.r[0], 0u);
        EXPECT_EQ(k.state(), 3u);
        // Cursor 0 keeps its 3 because the loop resumes at index 2. Cursors 2 and 5 are still
        // ahead and go from 3 to 1.
        const int want[6] = {3, 0, 1, 1, 0, 1};
        for (uint32_t i = 0; i < 6; ++i)
            EXPECT_EQ(k.f.get16(cursor(i) + vst::CUR_PHASE), (uint32_t)want[i]) << i;
    }
}

// State 9 only starts the fade-out and must not turn the display off yet. Once the fade has ended,
// one frame runs through 10 and 11 to 12 and returns 1.
TEST(VstartControl, FadeOutAndTheSetUp) {
    control_rig k;
    EXPECT_EQ(k.frame(9), 0u);
    EXPECT_EQ(k.state(), 10u);
    EXPECT_EQ(k.f.get32(vst::SELECT_FADE_OUT), FADE_OUT);
    EXPECT_EQ(k.count(k0::F_06006276), 0);
    // Read before the next frame records more calls, since a growing container may move the record
    // this refers to.
    const call_rec &fade = k.f.calls[0];
    EXPECT_EQ(fade.addr, k0::F_06009B70);
    EXPECT_EQ(fade.r[4], 16u);
    EXPECT_EQ(fade.r[5], 99u);
    EXPECT_EQ(fade.r[6], 0u);
    k.f.put8(FADE_OUT + 8, 1);
    EXPECT_EQ(k.frame(10), 1u);  // display off, the set-up written in the same frame
    EXPECT_EQ(k.state(), 12u);
    EXPECT_EQ(k.count(k0::F_06006276), 1);
    // Emptied so that the next check covers the frame in state 12 alone, which makes no call and
    // returns 0.
    k.f.calls.clear();
    EXPECT_EQ(k.frame(12), 0u);
    EXPECT_TRUE(k.f.calls.empty());
}

TEST(VstartControl, StatesPastTheTable) {
    // 13 is the first number past the table. The other two are negative as signed 16-bit values,
    // so a signed comparison with the upper limit alone would let them index ahead of the table.
    for (uint32_t s : {13u, 0x8000u, 0xFFFFu}) {
        SCOPED_TRACE(s);
        control_rig k;
        EXPECT_EQ(k.frame(s), 0u);
        EXPECT_TRUE(k.f.calls.empty());
        EXPECT_EQ(k.state(), s);
        k.f.expect_ram_only({});
    }
}

TEST(VstartControl, TheSwitchReadsItsTableAtEveryCall) {
    control_rig k;
    // state 3 sent to state 7's code: the table is the module's data, not a copy
    k.f.put16(vst::SELECT_SWITCH + 6, 0x06060CCC - vst::SELECT_SWITCH_BASE);
    k.f.put16(vst::SELECT_CONFIRM_NO, 1);
    EXPECT_EQ(k.frame(3), 0u);
    EXPECT_EQ(k.f.get16(vst::SELECT_CONFIRM_NO), 0u);
    EXPECT_EQ(k.state(), 4u);  // "next" from the code reached, 3 + 1
    // an offset the code does not know goes to the runtime
    control_rig u;
    // Entry 3 is at byte 6, as entries take two bytes. Its target becomes the base plus 0x40,
    // which has to be announced with allow_miss before the run and must then be the only miss
    // recorded.
    u.f.put16(vst::SELECT_SWITCH + 6, 0x40);
    u.f.allow_miss(vst::SELECT_SWITCH_BASE + 0x40);
    u.f.put16(vst::SELECT_STATE, 3);
    u.f.run_raw(vst::F_06060AE8);
    EXPECT_EQ(u.f.misses, std::vector<uint32_t>{vst::SELECT_SWITCH_BASE + 0x40});
}

// The match set-up, state 11.
struct slot_in {
    // 0 leaves the slot out of the match, 1 and 2 take part, and only 2 receives a character's cpu
    // byte.
    uint16_t mode;
    // Some values ask for a pick: grid 47 for a random character, letter 6 for an automatic
    // letter, level 199 for a random level. Other letters are stored plus one, so 3 becomes 4.
    int grid, variant, letter, level;
};

// The match ids start at 0xFF and the letters at 0, so a slot the set-up passes over can be told
// from one it wrote.
struct commit_rig : control_rig {
    std::vector<std::vector<uint8_t>> letters_seen, ids_seen;
    uint8_t auto_letter = 4, random_id = 0x21;
    explicit commit_rig(const slot_in (&slots)[6]) {
        for (uint32_t s = 0; s < 6; ++s) {
            f.put16(row(s) + vst::SEL_MODE, slots[s].mode);
            f.put16(row(s) + vst::SEL_GRID, s16(slots[s].grid));
            f.put16(row(s) + vst::SEL_VARIANT, slots[s].variant);
            f.put16(row(s) + vst::SEL_LETTER, slots[s].letter);
            f.put16(row(s) + vst::SEL_LEVEL, slots[s].level);
            f.put8(k0::MATCH_ID + s, 0xFF);
            f.put8(k0::MATCH_LETTER + s, 0);
        }
        // Entry g holds 0x0300 + 44 - g, so grid 3 gives 0x0329 and the stored id is 41. The high
        // byte is there to show that it is dropped.
        for (uint32_t g = 0; g < 45; ++g)
            f.put16(k0::SOUND_SET_INDEX + 2 * g, 0x0300 + 44 - g);  // low byte counts
        for (uint32_t id = 0; id < 64; ++id) f.put8(vst::ID_CPU_BYTE + id, 0x80 + id);
        // Remainder of R1 divided by R0, with 0 for a zero divisor so that the host does not
        // divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Copies the six letters as they stand at the moment of the call, which reveals the order
        // of the set-up's writes. The result has 0xFF in its upper byte, so a caller must keep
        // only the low one.
        f.stub(vst::F_060612A4, [this](sh2_ctx &c) {
            letters_seen.push_back(f.get_bytes(k0::MATCH_LETTER, 6));
            c.r[0] = 0xFF00u + auto_letter++;
        });
        // The same for the ids: a snapshot at each call, then 0x21, 0x22 and so on in the low
        // byte.
        f.stub(vst::F_06061324, [this](sh2_ctx &c) {
            ids_seen.push_back(f.get_bytes(k0::MATCH_ID, 6));
            c.r[0] = 0xFF00u + random_id++;
        });
    }
};

TEST(VstartControl, MatchSetUp) {
    const slot_in slots[6] = {
        {1, 3, 2, 6, 199},     // automatic letter, random level
        {0, 47, 5, 6, 199},    // not taking part: palette, level and cpu byte only
        {2, 47, 1, 0, 12},     // random character, mode 2
        {1, 10, 0, 3, 198},    // mode 1: cpu byte 0
        {2, 0, 4, 6, 0},       // automatic letter after slot 0's
        {1, 47, 3, 5, 0x1C7},  // a level past 255 keeps its low byte
    };
    commit_rig k(slots);
    // Slots 0 and 1 are on 199 and draw 1000 and 398 in that order, although slot 1 is not taking
    // part. The third number must stay unused.
    k.f.random_script({1000, 398, 7});
    // Marks the byte just before each level, to show that storing the level at offset 14 leaves it
    // alone.
    for (uint32_t s = 0; s < 6; ++s) k.f.put8(k0::CHAR_RECORDS + 36 * s + 13, 0xEE);
    EXPECT_EQ(k.frame(11), 1u);
    EXPECT_EQ(k.state(), 12u);
    EXPECT_EQ(k.f.draws(), 2);  // one number per slot on 199
    for (uint32_t s = 0; s < 6; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(k.f.get16(k0::MATCH_PALETTE + 2 * s), 16u * slots[s].variant);
        EXPECT_EQ(k.f.get8(k0::CHAR_RECORDS + 36 * s + 13), 0xEEu);
    }
    // 1000 % 199 is 5 and 398 % 199 is 0. Level 198 is still taken as it is, and 0x1C7 is cut to
    // 0xC7.
    const uint32_t levels[6] = {1000 % 199, 398 % 199, 12, 198, 0, 0xC7};
    const uint32_t letters[6] = {4, 0, 1, 4, 5, 6};
    // Grids 3, 10 and 0 map to 41, 34 and 44 through the table. Slot 1 keeps its 0xFF, and the
    // random picks go to slots 2 and 5 in slot order.
    const uint32_t ids[6] = {0x0300 + 41, 0xFF, 0x21, 0x0300 + 34, 0x0300 + 44, 0x22};
    for (uint32_t s = 0; s < 6; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(k.f.get8(k0::CHAR_RECORDS + 36 * s + 14), levels[s]);
        EXPECT_EQ(k.f.get8(k0::MATCH_LETTER + s), letters[s]);
        EXPECT_EQ(k.f.get8(k0::MATCH_ID + s), ids[s] & 0xFF);
    }
    // mode 2 slots get their character's byte, every other slot 0
    const uint32_t cpu[6] = {0, 0, 0x80 + 0x21, 0, 0x80 + 44, 0};
    for (uint32_t s = 0; s < 6; ++s) EXPECT_EQ(k.f.get8(k0::MATCH_CPU + s), cpu[s]) << s;
    // the automatic picks come after the fixed ones and see the picks before them
    ASSERT_EQ(k.letters_seen.size(), 2u);
    // At the first pick slots 2, 3 and 5 already hold 1, 4 and 6 while 0 and 4 are empty. At the
    // second, slot 0 shows the 4 just picked.
    EXPECT_EQ(k.letters_seen[0], (std::vector<uint8_t>{0, 0, 1, 4, 0, 6}));
    EXPECT_EQ(k.letters_seen[1], (std::vector<uint8_t>{4, 0, 1, 4, 0, 6}));
    ASSERT_EQ(k.ids_seen.size(), 2u);
    EXPECT_EQ(k.ids_seen[0], (std::vector<uint8_t>{41, 0xFF, 0xFF, 34, 44, 0xFF}));
    EXPECT_EQ(k.ids_seen[1], (std::vector<uint8_t>{41, 0xFF, 0x21, 34, 44, 0xFF}));
    for (const call_rec &r : k.f.calls)
        if (r.addr == k0::F_0601B86C) {
            EXPECT_EQ(r.r[0], 199u);
        }
    // The first range runs to the end of the six 2-byte palettes, so the ids, letters and cpu
    // bytes written by the set-up have to lie inside it.
    k.f.expect_ram_only({{k0::MATCH_ID, k0::MATCH_PALETTE + 12},
                         {vst::SELECT_STATE, vst::SELECT_STATE + 2},
                         {k0::CHAR_RECORDS, k0::CHAR_RECORDS + 6 * 36}});
}

// Enters the set-up at its writing loop, past the state switch, with the routine's stack laid out
// by hand.
TEST(VstartControl, SetUpEntryWritesFromItsFirstPass) {
    const slot_in slots[6] = {{1, 0, 1, 1, 5}, {1, 1, 2, 2, 6}, {0, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    commit_rig k(slots);
    for (uint32_t w : {0xA0u, 0xA1u, 0xA2u, 0xA3u, 0xA4u, 0xA5u, 0xA6u, 0xA7u}) k.f.push_arg(w);
    // Filler in the four local words, so a result that relied on their earlier contents would show
    // up.
    for (int i = 0; i < 4; ++i) k.f.push_arg(0x77777777u);
    k.f.put16(vst::SELECT_STATE, 11);
    EXPECT_EQ(k.f.run_raw(vst::F_06060EA2), 0xA7u);
    EXPECT_EQ(k.f.c.r[0], 1u);
    EXPECT_EQ(k.state(), 12u);
    // Slot 1 has letter 2 and variant 2, giving 2 + 1 = 3 and 2 * 16 = 32. Slot 2 is out of the
    // match and keeps 0xFF.
    EXPECT_EQ(k.f.get8(k0::MATCH_LETTER + 1), 3u);
    EXPECT_EQ(k.f.get16(k0::MATCH_PALETTE + 2), 32u);
    EXPECT_EQ(k.f.get8(k0::MATCH_ID + 2), 0xFFu);
}

}  // namespace
