// The mode-2 event scene inside the scene routine's frame: the slot-step run from each of its entries,
// the director's states 0 to 7 one row each (waits and steps), the states it leaves to their guest
// code, and the mode-1 test at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// Fields used below: +11 is the state byte, +12 + slot a slot's command byte, +80 + 4 * slot its
// counter, +52 the countdown most waits use, +48 a second countdown for a fade. Several states go
// on only when +68 equals +56.
constexpr uint32_t R = 0x060C3000u;  // the scene record
// S9 is the actor the rig puts in slot 9 for every test. P1 is entered in slot 3, participant 1's
// slot, by the one row that wants that participant present.
constexpr uint32_t S9 = 0x060C1004u, P1 = 0x060C1404u;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R, LIMIT_L = game::CAMERA + cam::LIMIT_L,
                   LIMIT_R = game::CAMERA + cam::LIMIT_R;
// Four distinct values for the saved registers, so that a restore from the wrong stack word shows
// up as a mismatch.
constexpr uint32_t OWN_PR = 0x06004440u, OWN_R8 = 0x0600E008u, OWN_R9 = 0x0600E009u, OWN_R10 = 0x0600E00Au;
constexpr uint32_t STEP = st112::F_0609CA50, IDLE = game::F_060624B0, SPAWN = game::F_060620F6,
                   HOLDS = game::F_06062588, QUEUE = game::F_06064B84, HEAD = game::F_06064C34,
                   LEVEL = k0::F_060086D4, PAUSE = k0::F_060089BA, PLAY = k0::F_06008714;
// Guest addresses of the director's states 0 to 12, in state order. The rig turns them into the
// 16-bit offsets from 0x0609BE44 that the jump table holds: state 0 becomes 0x42 and state 12
// becomes 0x770.
constexpr uint32_t TARGETS[13] = {0x0609BE86, 0x0609BF9C, 0x0609C014, 0x0609C048, 0x0609C0A0,
                                  0x0609C154, 0x0609C17A, 0x0609C204, 0x0609C360, 0x0609C43A,
                                  0x0609C4C8, 0x0609C56A, 0x0609C5B4};

// One scene run in isolation: the fixture with its jump table, record and slot 9 actor, and stubs
// for the routines the director calls. The slot step is a stub too, so a test chooses what a slot
// reports through results and reads the order of the steps back from steps. Build a new rig for
// each case, since calls and steps accumulate.
struct rig {
    guest_fixture f{&st112_module};
    std::map<uint32_t, int32_t> results;               // slot -> the slot step's result (1 by default)
    std::vector<std::pair<uint32_t, uint32_t>> steps;  // (slot, participant) in order
    // R15 while the scene runs, set by build_frame; the tests find the scene's local words at
    // fixed offsets from it.
    uint32_t frame = 0;
    explicit rig(int8_t state) {
        for (int i = 0; i < 13; ++i) f.put16(0x0609BE6Cu + 2 * i, TARGETS[i] - 0x0609BE44u);
        f.fill(R, R + 240, 0);
        f.put8(R + 11, (uint8_t)state);
        f.put8(k0::STORY_EVENT, 2);
        // Participants 1 to 5 get slots 3 to 7, which is why participant 1's command is checked at
        // slot 3 and why slot 7 is also participant 5.
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 3 + i);
        f.put32(EDGE_R, 0x01000000u);
        f.put32(k0::STORY_ACTORS + 4 * 9, S9);
        f.fill(S9, S9 + 440, 0);
        // Action 16 is what state 0 takes as standing; a row that wants it to wait writes another
        // action here.
        f.put8(S9 + act::ACTION, 16);
        // A result of 1 lets a waiting state go on and -1 reports the slot gone, while another
        // value such as 2 or 28 keeps the states that look at it waiting. With 1 as the default, a
        // row names only the slots that matter to it.
        f.stub(STEP, [this](sh2_ctx &c) {
            steps.push_back({c.r[4], c.r[6]});
            c.r[0] = results.count(c.r[4]) ? (uint32_t)results[c.r[4]] : 1u;
        });
        // Zero is the answer that does not hold a state up: no idle slot to wait for and no
        // message at the head of the queue. Rows replace a stub in their setup when they need the
        // other branch.
        for (uint32_t s : {IDLE, SPAWN, QUEUE, HEAD, LEVEL, PAUSE, PLAY}) f.stub_ret(s, 0);
        f.stub_ret(HOLDS, 0);
        for (uint32_t s : {game::F_06064BAA, game::F_060625CC, game::F_06061B94}) f.stub(s);
    }
    // The scene routine's frame: R10, R9, R8 and PR pushed, 156 bytes below with +152 = the record.
    void build_frame() {
        // The four pushes take 16 bytes and the locals 156, so the frame lies 172 bytes below
        // GT_STACK_TOP. The order matters, because the scene's epilogue pops PR, R8, R9 and R10
        // from these words.
        for (uint32_t v : {OWN_R10, OWN_R9, OWN_R8, OWN_PR}) f.push_arg(v);
        f.c.r[15] -= 156;
        frame = f.c.r[15];
        f.put32(frame + 152, R);
    }
    // Runs from an address inside the scene routine to its epilogue. Since no prologue is
    // executed, the frame must be in place first; the checks then prove that the epilogue returned
    // to the saved PR, restored the three registers and released the whole frame.
    void run(uint32_t entry = 0x0609BD7Cu) {
        build_frame();
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R8));
        EXPECT_EQ(gt_hex(f.c.r[9]), gt_hex(OWN_R9));
        EXPECT_EQ(gt_hex(f.c.r[10]), gt_hex(OWN_R10));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    // The director's calls (the slot steps left out).
    std::vector<uint32_t> director() const {
        // The order of the calls is kept, so comparing this list checks their sequence and number
        // as well as which routines were called.
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr != STEP) v.push_back(k.addr);
        return v;
    }
    // Finds the nth call to an address, counting from 0. A missing call is reported as a failure
    // and answered with a zeroed record, so the caller's register checks can still run; the record
    // is static because a reference to it is returned.
    const call_rec &call(uint32_t addr, int nth = 0) const {
        for (auto &k : f.calls)
            if (k.addr == addr && nth-- == 0) return k;
        static call_rec none{};
        ADD_FAILURE() << "no call " << gt_hex(addr);
        return none;
    }
    uint8_t cmd(uint32_t slot) const { return f.get8(R + 12 + slot); }
    uint32_t counter(uint32_t slot) const { return f.get32(R + 80 + 4 * slot); }
    uint8_t state() const { return f.get8(R + 11); }
};

TEST(St112Mode2Scene, SlotStepRunFromEachEntry) {
    using steps_t = std::vector<std::pair<uint32_t, uint32_t>>;
    // Each pair is a slot and its participant number, with 255 for a step made for no participant.
    // Slot 7 occurs twice, first as participant 5 and then by its own number.
    const steps_t all = {{5, 3},    {6, 4},    {7, 5},    {7, 255},  {8, 255},
                         {13, 255}, {12, 255}, {11, 255}, {10, 255}, {9, 255}};
    struct {
        const char *name;
        uint32_t entry, first_word;
        size_t from;
    } rows[] = {
        {"after participant 2", 0x0609BD7C, 112, 0},
        {"before slot 7", 0x0609BDB4, 100, 3},
        {"before slot 12", 0x0609BDEA, 0, 6},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // State 13 lies just past the 13-entry table, so the director does nothing and the slot
        // steps are seen alone.
        rig k(13);
        // Distinct results, 0x40 + slot, show which slot's result landed in which frame word.
        for (uint32_t s = 0; s < 14; ++s) k.results[s] = 0x40 + (int32_t)s;
        k.results[7] = -1;
        // The entries lie just after a step call, so R0 plays that call's result. The first two
        // rows expect it stored in the frame, at +112 and +100.
        k.f.c.r[0] = 0x77;
        k.f.c.r[1] = GT_STACK_TOP - 16 - 156;  // R15 at the entry
        k.run(r.entry);
        EXPECT_EQ(k.steps, steps_t(all.begin() + r.from, all.end()));
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[5]), gt_hex(R));
        // A first_word of 0 marks the entry for which no such store is checked.
        if (r.first_word) {
            EXPECT_EQ(k.f.get32(k.frame + r.first_word), 0x77u);
        }
        // Starting at index 3 or earlier includes slot 7's own step; the last row starts at index
        // 6, past it, and leaves this word alone. The -1 must arrive as a full 32-bit word.
        if (r.from <= 3) {
            EXPECT_EQ(gt_hex(k.f.get32(k.frame + 96)), "FFFFFFFF");  // slot 7's result
        }
        EXPECT_EQ(k.f.get32(k.frame + 72), 0x49u);  // slot 9's, the last
        EXPECT_TRUE(k.director().empty()) << "state 13 runs no director step";
        EXPECT_EQ(k.state(), 13u);
    }
}

// 0609BB1C: the mode-2 test reads the mode again: mode 2 steps slot 0 and participants 1 and 2 first;
// mode 1 goes straight to the mode-1 scene; any other mode returns.
TEST(St112Mode2Scene, ModeTwoTest) {
    using steps_t = std::vector<std::pair<uint32_t, uint32_t>>;
    // Ten steps follow from participant 3 on, so mode 2 makes 3 + 10 = 13 in all. The mode-1 scene
    // makes 11, and both start with the same four, so the count is what tells them apart.
    struct {
        uint8_t mode;
        size_t steps;
        steps_t first;
    } rows[] = {
        {2, 13, {{0, 0}, {3, 1}, {4, 2}, {5, 3}}},
        {1, 11, {{0, 0}, {3, 1}, {4, 2}, {5, 3}}},
        {8, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        rig k(13);
        k.f.put8(k0::STORY_EVENT, r.mode);
        // Slot 4 is participant 2, whose result the mode-2 scene must keep at +112.
        k.results[4] = 0x33;
        k.run(0x0609BB1C);
        EXPECT_EQ(k.steps.size(), r.steps);
        // The minimum keeps the range inside the list when mode 8 has made no steps.
        EXPECT_EQ(steps_t(k.steps.begin(), k.steps.begin() + std::min<size_t>(4, k.steps.size())), r.first);
        if (r.mode == 2) {
            EXPECT_EQ(k.f.get32(k.frame + 112), 0x33u) << "participant 2's result";
        }
    }
}

// Makes a check that the nth queue call carried the nth message number in R4. It does not notice
// extra messages; the row's list of calls does that.
auto queued(std::vector<uint32_t> msgs) {
    return [msgs](rig &k) {
        for (size_t i = 0; i < msgs.size(); ++i) EXPECT_EQ(k.call(QUEUE, (int)i).r[4], msgs[i]);
    };
}

// The mode-17 scene from its participant-5 step (R3 = its slot word): its two slot steps, one state,
// then the mode-2 test (event mode 17 here: it returns).
TEST(St112Mode2Scene, ModeSeventeenStates) {
    constexpr uint32_t RAMP = game::F_06063796, PUBLISH = game::F_06063760, TINT = game::F_060635E0,
                       FLAG = game::F_06062452;
    constexpr uint32_t EFFECT_REC = 0x060C2E00u;
    // A setup that does nothing but load the countdown at +52; with 1 the state reaches the end of
    // its wait in this run.
    auto timer = [](uint32_t n) { return [n](rig &k) { k.f.put32(R + 52, n); }; };
    struct {
        const char *name;
        int8_t state;
        std::function<void(rig &)> setup;
        std::vector<uint32_t> calls;
        uint8_t after;
        std::function<void(rig &)> check;
    } rows[] = {
        {"0 slot 8 on command 28",
         0,
         nullptr,
         {},
         1,
         [](rig &k) {
             // State 0 does not wait: it gives slot 8 its command and loads 96 for state 1 to
             // count down.
             EXPECT_EQ(k.cmd(8), 28u);
             EXPECT_EQ(k.f.get32(R + 52), 96u);
         }},
        {"1 waits", 1, timer(2), {}, 1, [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 1u); }},
        {"1 the wait over",
         1,
         timer(1),
         {},
         2,
         [](rig &k) {
             // The end of the wait is signalled to slot 8 through its counter, and the countdown
             // is loaded again, now with 112 for state 2.
             EXPECT_EQ(k.counter(8), 1u);
             EXPECT_EQ(k.f.get32(R + 52), 112u);
         }},
        {"2 slot 8 not done: no level, no count",
         2,
         [](rig &k) {
             // A result other than 1 from slot 8 must stop both the level call and the count, so
             // the 112 stays as it was loaded.
             k.f.put32(R + 52, 112);
             k.results[8] = 29;
         },
         {},
         2,
         [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 112u); }},
        {"2 the level",
         2,
         timer(112),
         {LEVEL},
         2,
         [](rig &k) {
             // The level is the countdown divided by 16: 112 gives 7. It goes out in both R4 and
             // R5.
             EXPECT_EQ(k.call(LEVEL).r[4], 7u);
             EXPECT_EQ(k.call(LEVEL).r[5], 7u);
         }},
        {"2 the last frame: pause, message 39",
         2,
         timer(1),
         {LEVEL, PAUSE, QUEUE},
         3,
         [](rig &k) {
             // On the last count the level call is still made before the pause, and message 39 is
             // queued after it. The new countdown of 64 belongs to state 3.
             queued({39})(k);
             EXPECT_EQ(k.f.get32(R + 52), 64u);
         }},
        {"3 a message at the head stops the count",
         3,
         [](rig &k) {
             // The low half of 0x10027 is 39, the message state 2 queued. While it is at the head,
             // even a countdown of 1 must not run out.
             k.f.put32(R + 52, 1);
             k.f.stub_ret(HEAD, 0x10027);
         },
         {HEAD},
         3,
         [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 1u); }},
        {"3 the brightening",
         3,
         timer(1),
         {HEAD, PUBLISH, RAMP, TINT, FLAG},
         4,
         [](rig &k) {
             // The message is gone and the count ends in the same frame, so the display writes,
             // the four calls and the step to state 4 happen together. R5 of the ramp call is 60
             // here and 15 for the flash in state 4.
             EXPECT_EQ(k.f.get16(0x06028918u), 0x63u);
             EXPECT_EQ(k.call(PUBLISH).r[6], 130u);
             EXPECT_EQ(k.call(RAMP).r[5], 60u);
             EXPECT_EQ(gt_hex(k.call(RAMP).r[6]), gt_hex(k0::COLOUR_OFFSET_A));
             EXPECT_EQ(gt_hex(k.call(TINT).r[5]), gt_hex(k0::COLOUR_OFFSET_BASE));
             EXPECT_EQ(gt_hex(k.call(TINT).r[6]), gt_hex(k0::COLOUR_OFFSET_BASE));
             EXPECT_EQ(gt_hex(k.call(FLAG).r[4]), "00030000");
         }},
        {"4 the ramp runs",
         4,
         [](rig &k) {
             // State 4 waits while the 16-bit word at +12 of the effect record is nonzero. The row
             // after this one sets the pointer but no such word, and the flash follows.
             k.f.put32(game::DISPLAY_EFFECT_PTR, EFFECT_REC);
             k.f.put16(EFFECT_REC + 12, 3);
         },
         {},
         4,
         nullptr},
        {"4 the flash",
         4,
         [](rig &k) { k.f.put32(game::DISPLAY_EFFECT_PTR, EFFECT_REC); },
         {PUBLISH, RAMP},
         5,
         [](rig &k) { EXPECT_EQ(k.call(RAMP).r[5], 15u); }},
        {"5 the colour table and the end mark",
         5,
         [](rig &k) {
             // A marker just behind the first 2048 colour words: the last one to be filled, index
             // 2047, sits at byte 4094, so a fill that ran one word too far would destroy it.
             k.f.put32(game::DISPLAY_EFFECT_PTR, EFFECT_REC);
             k.f.put16(k0::COLOURS + 4096, 0x1234);
         },
         {},
         6,
         [](rig &k) {
             EXPECT_EQ(k.cmd(1), 19u);
             EXPECT_EQ(k.cmd(2), 19u);
             for (uint32_t i : {0u, 1u, 2u, 3u, 1000u, 2047u})
                 EXPECT_EQ(k.f.get16(k0::COLOURS + 2 * i), 0x5210u) << i;
             EXPECT_EQ(k.f.get16(k0::COLOURS + 4096), 0x1234u) << "the second table untouched";
             // This scene ends with 0xFE in the end mark, unlike the scenes of modes 14, 15 and
             // 16, which write 0xFF.
             EXPECT_EQ(k.f.get8(k0::STORY_END), 0xFEu);
         }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        k.f.put8(k0::STORY_EVENT, 17);
        // The rig's constructor does not stub these four. Doing it before setup leaves a row free
        // to put its own stub in place.
        for (uint32_t st : {RAMP, PUBLISH, TINT, FLAG}) k.f.stub(st);
        if (r.setup) r.setup(k);
        // Participant 5's word is the fifth, 16 bytes into the table; it holds 7, hence the first
        // step of slot 7 as participant 5.
        k.f.c.r[3] = game::FIXED_SLOTS + 16;
        k.f.c.r[5] = R;
        k.f.c.r[6] = 5;
        k.run(0x0609BADC);
        EXPECT_EQ(k.steps, (std::vector<std::pair<uint32_t, uint32_t>>{{7, 5}, {8, 255}}));
        EXPECT_EQ(k.director(), r.calls);
        EXPECT_EQ(k.state(), r.after);
        if (r.check) r.check(k);
    }
}

// 0609BA80: the mode-17 scene from slot 0's step (through R2, R4 = R6 = 0): all seven of its slot steps.
TEST(St112Mode2Scene, ModeSeventeenHead) {
    // State 6 is where state 5 ends up, and it has no work of its own: the slot steps run and the
    // director makes no call.
    rig k(6);
    k.f.put8(k0::STORY_EVENT, 17);
    k.f.put32(game::FIXED_SLOTS + 4, 0);  // participant 2 absent: stepped as slot 0
    k.f.c.r[2] = st112::F_0609CA50;
    k.f.c.r[5] = R;
    k.f.c.r[6] = 0;
    k.run(0x0609BA80);
    // The step of participant 2 keeps its participant number although its slot word is 0, giving
    // the pair 0 and 2 in third place.
    EXPECT_EQ(k.steps, (std::vector<std::pair<uint32_t, uint32_t>>{
                           {0, 0}, {3, 1}, {0, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 255}}));
    EXPECT_TRUE(k.director().empty());
}

// The mode-16 scene from participant 5's step (0609B998): its last two slot steps, one state, then the
// mode-17 test (event mode 16 here: on through the mode-2 test to the epilogue).
TEST(St112Mode2Scene, ModeSixteenStates) {
    auto timer = [](uint32_t n) { return [n](rig &k) { k.f.put32(R + 52, n); }; };
    // No row expects a director call, since the states of this scene work through the record and
    // the end mark alone.
    struct {
        const char *name;
        int8_t state;
        std::function<void(rig &)> setup;
        uint8_t after;
        std::function<void(rig &)> check;
    } rows[] = {
        {"0 slot 8 on command 28", 0, nullptr, 1,
         [](rig &k) {
             EXPECT_EQ(k.cmd(8), 28u);
             EXPECT_EQ(k.counter(8), 0u);
             EXPECT_EQ(k.f.get32(R + 52), 96u);
         }},
        {"1 the wait over: 64 frames", 1, timer(1), 2,
         [](rig &k) {
             // Same hand-over as in the mode-17 scene, but the next countdown is 64 instead of
             // 112.
             EXPECT_EQ(k.counter(8), 1u);
             EXPECT_EQ(k.f.get32(R + 52), 64u);
         }},
        {"2 slot 8 not done: no count", 2,
         [](rig &k) {
             // The countdown stands at its last count, so a missing test of slot 8's result would
             // end the scene here and change both the state and this word.
             k.f.put32(R + 52, 1);
             k.results[8] = 28;
         },
         2, [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 1u); }},
        {"2 the end mark", 2, timer(1), 3, [](rig &k) { EXPECT_EQ(k.f.get8(k0::STORY_END), 0xFFu); }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        k.f.put8(k0::STORY_EVENT, 16);
        if (r.setup) r.setup(k);
        // The entry is in the middle of the call's preparation, so the registers already loaded by
        // then must be supplied: 152 is the frame offset of the record, R2 the step routine, R3
        // the address of participant 5's slot word and R6 the participant number.
        k.f.c.r[0] = 152, k.f.c.r[2] = st112::F_0609CA50, k.f.c.r[3] = game::FIXED_SLOTS + 16, k.f.c.r[6] = 5;
        k.run(0x0609B998);
        EXPECT_EQ(k.steps, (std::vector<std::pair<uint32_t, uint32_t>>{{7, 5}, {8, 255}}));
        EXPECT_TRUE(k.director().empty());
        EXPECT_EQ(k.state(), r.after);
        if (r.check) r.check(k);
    }
}

// 0609B94C: participant 1's call at its delay slot (the call not made): R0 stored as its result, then
// participants 2 to 5 and slot 8; with event mode 17 the mode-17 scene follows in the same frame.
TEST(St112Mode2Scene, ModeSixteenIntoSeventeen) {
    for (uint8_t mode : {16, 17}) {
        SCOPED_TRACE(int(mode));
        rig k(6);
        k.f.put8(k0::STORY_EVENT, mode);
        k.f.c.r[0] = 0x66, k.f.c.r[3] = game::FIXED_SLOTS;
        k.run(0x0609B94C);
        // Participants 2 to 5 and slot 8 make 5 steps; with mode 17 the seven steps of the next
        // scene bring it to 12.
        ASSERT_EQ(k.steps.size(), mode == 16 ? 5u : 12u);
        EXPECT_EQ(k.steps[0], (std::pair<uint32_t, uint32_t>{4, 2}));
        if (mode == 16) {
            // Checked for mode 16 alone, because with mode 17 the following scene steps
            // participant 1 again.
            EXPECT_EQ(k.f.get32(k.frame + 116), 0x66u);
        } else {
            EXPECT_EQ(k.steps[5], (std::pair<uint32_t, uint32_t>{0, 0})) << "the mode-17 scene's slot 0";
        }
    }
}

// The mode-15 scene past slot 0's step (0609B744, R0 = its result, R1 = R15): its slot steps, one state,
// then the mode-16 test (event mode 15: on to the epilogue).
TEST(St112Mode2Scene, ModeFifteenStates) {
    constexpr uint32_t S8 = 0x060C1804u;
    struct {
        const char *name;
        int8_t state;
        std::function<void(rig &)> setup;
        std::vector<uint32_t> calls;
        uint8_t after;
        std::function<void(rig &)> check;
    } rows[] = {
        {"0 waits for the idle slots", 0, [](rig &k) { k.f.stub_ret(IDLE, 2); }, {IDLE}, 0, nullptr},
        {"0 the formation behind slot 8",
         0,
         [](rig &k) {
             // The actor's X becomes the new value at +56. The 5 at +76 is there so that its
             // clearing can be seen.
             k.f.put32(k0::STORY_ACTORS + 4 * 8, S8);
             k.f.put32(S8 + act::X, 0x02200000u);
             k.f.put32(R + 76, 5);
         },
         {IDLE},
         1,
         [](rig &k) {
             EXPECT_EQ(gt_hex(k.f.get32(R + 56)), "02200000");
             EXPECT_EQ(k.f.get32(R + 76), 0u);
             EXPECT_EQ(gt_hex(k.f.get32(LIMIT_R)), "70000000");
             // Slot 3 stands in the middle of this list because it is participant 1's; the order
             // has no effect on the check.
             for (uint32_t s : {2u, 1u, 3u, 0u}) EXPECT_EQ(k.cmd(s), 7u) << s;
         }},
        {"1 the window not centred", 1, [](rig &k) { k.f.put32(R + 68, 1); }, {IDLE}, 1, nullptr},
        {"1 message 33", 1, nullptr, {IDLE, QUEUE}, 2, queued({33})},
        {"2 slot 8 on command 54",
         2,
         nullptr,
         {HEAD},
         3,
         [](rig &k) {
             // An empty queue is enough to leave state 2; the 64 loaded here is the wait of state
             // 3.
             EXPECT_EQ(k.cmd(8), 54u);
             EXPECT_EQ(k.f.get32(R + 52), 64u);
         }},
        {"3 slot 8 still there", 3, [](rig &k) { k.f.put32(R + 52, 1); }, {}, 3, nullptr},
        {"3 the end marks",
         3,
         [](rig &k) {
             // Two conditions end the scene: the countdown at its last count and slot 8 gone. The
             // row above meets the first with slot 8 still reporting 1, and stays in state 3.
             k.f.put32(R + 52, 1);
             k.results[8] = -1;
             k.f.put8(k0::DIFFICULTY, 1);
         },
         {},
         4,
         [](rig &k) {
             EXPECT_EQ(k.f.get8(0x0601D7DAu), 1u);
             EXPECT_EQ(k.f.get8(k0::STORY_END), 0xFFu);
         }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        k.f.put8(k0::STORY_EVENT, 15);
        if (r.setup) r.setup(k);
        k.f.c.r[0] = 0x44;
        k.f.c.r[1] = GT_STACK_TOP - 16 - 156;
        k.run(0x0609B744);
        // In these tests the results sit in descending words: slot 0's at +120, participant 1's at
        // +116 and participant 2's at +112.
        EXPECT_EQ(k.f.get32(k.frame + 120), 0x44u);
        // The number of steps is the same in every state, as they are made before the director
        // looks at the state.
        EXPECT_EQ(k.steps.size(), 6u);
        EXPECT_EQ(k.director(), r.calls);
        EXPECT_EQ(k.state(), r.after);
        if (r.check) r.check(k);
    }
}

// Inside state 0's four command stores of 7 (slots 2, 1, participant 1's and 0): whichever were made
// before the entry, every one reads 7 after it, the state is 1, and no call or slot step follows in this
// scene.
TEST(St112Mode2Scene, ModeFifteenFormationEntries) {
    for (uint32_t entry : {0x0609B854u, 0x0609B858u, 0x0609B866u}) {
        SCOPED_TRACE(gt_hex(entry));
        rig k(0);
        k.f.put8(k0::STORY_EVENT, 15);
        k.f.put8(R + 12 + 2, 7);  // slot 2's store made before the entry
        // Registers as the four stores expect them: R0 is the address of slot 0's command, R1
        // participant 1's slot, R3 the address of slot 1's command (12 + 1 = 13) and R8 the value
        // to store.
        k.f.c.r[0] = R + 12, k.f.c.r[1] = 3, k.f.c.r[2] = R, k.f.c.r[3] = R + 13, k.f.c.r[8] = 7;
        k.run(entry);
        for (uint32_t slot : {2u, 1u, 3u, 0u}) EXPECT_EQ(k.cmd(slot), 7u) << slot;
        // Slot 4, participant 2's, is not part of the formation and must keep its 0.
        EXPECT_EQ(k.cmd(4), 0u);
        EXPECT_EQ(k.state(), 1);
        EXPECT_TRUE(k.f.calls.empty());
    }
}

// The mode-14 scene's entries (event mode 14: each goes on through the later mode tests to the end).
TEST(St112Mode2Scene, ModeFourteenEntries) {
    constexpr uint32_t DIRFILE = game::F_06060CFE, COLOURS = game::F_06063B00, KIND = game::F_060620D0;
    struct {
        const char *name;
        uint32_t entry;
        int8_t state;
        std::function<void(rig &)> regs;
        std::vector<uint32_t> calls;
        uint8_t after;
        std::function<void(rig &)> check;
    } rows[] = {
        {"state 2 with the file read",
         0x0609B526,
         2,
         [](rig &k) {
             // The file's address is taken from +208, and the colour data from the last word of
             // directory entries 38 and 39, at 16 * n + 12.
             k.f.put32(R + 208, 0x002CD000u);
             k.f.put32(game::RES_DIR + 16 * 38 + 12, 0x00111100u);
             k.f.put32(game::RES_DIR + 16 * 39 + 12, 0x00222200u);
             // The entry is just before the file call, so its other arguments are supplied here.
             // The 9 in R7 has to reach the call unchanged, which is checked below.
             k.f.c.r[4] = R, k.f.c.r[5] = 7, k.f.c.r[6] = 8, k.f.c.r[7] = 9;
         },
         {DIRFILE, COLOURS, COLOURS, KIND, SPAWN, SPAWN, SPAWN},
         3,
         [](rig &k) {
             EXPECT_EQ(gt_hex(k.call(DIRFILE).r[4]), "002CD000");
             EXPECT_EQ(k.call(DIRFILE).r[7], 9u);
             EXPECT_EQ(gt_hex(k.call(COLOURS, 0).r[4]), "00111100");
             // Banks 1632 and 1648 are 1024 above the colour numbers 608 and 624 that the kind
             // call receives, the same distance as in the stage entry.
             EXPECT_EQ(k.call(COLOURS, 0).r[5], 1632u);
             EXPECT_EQ(gt_hex(k.call(COLOURS, 1).r[4]), "00222200");
             EXPECT_EQ(k.call(COLOURS, 1).r[5], 1648u);
             EXPECT_EQ(k.call(KIND).r[5], 608u);
             EXPECT_EQ(k.call(KIND).r[6], 624u);
             EXPECT_EQ(k.call(SPAWN, 0).r[5], 12u);
             EXPECT_EQ(k.call(SPAWN, 2).r[5], 10u);
             EXPECT_EQ(gt_hex(k.call(SPAWN, 1).r[6]), "02800000");
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(k.cmd(s), 4u) << s;
         }},
        {"state 3 at its last store",
         0x0609B604,
         3,
         [](rig &k) {
             // Slot 12's command byte is at 12 + 12 = 24 in the record. The entry stands at the
             // store itself, so both the value and its address come from registers.
             k.f.c.r[0] = 7;
             k.f.c.r[2] = R + 24;
         },
         {},
         4,
         [](rig &k) {
             EXPECT_EQ(k.cmd(12), 7u);
             EXPECT_EQ(k.f.get32(R + 52), 32u);
         }},
        {"state 5 past the queue",
         0x0609B6A8,
         5,
         [](rig &k) { k.f.c.r[3] = 1, k.f.c.r[2] = R, k.f.c.r[8] = 22; },
         {},
         6,
         [](rig &k) {
             // The three slots get the same command but different counters: 1 for slot 12, 16 for
             // slot 10 and 32 for slot 11. All three are below the 128 loaded as the countdown.
             EXPECT_EQ(k.counter(12), 1u);
             EXPECT_EQ(k.counter(11), 32u);
             EXPECT_EQ(k.counter(10), 16u);
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(k.cmd(s), 55u) << s;
             EXPECT_EQ(k.f.get32(R + 52), 128u);
         }},
        {"state 6 counting",
         0x0609B704,
         6,
         [](rig &k) { k.f.c.r[2] = R, k.f.c.r[3] = 5; },
         {},
         6,
         [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 5u); }},
        {"state 6 at its end",
         0x0609B704,
         6,
         [](rig &k) {
             // R3 is the countdown after its decrement. The row above passes 5 and finds 5 stored,
             // with no further step; 0 ends the state.
             k.f.c.r[2] = R, k.f.c.r[3] = 0;
             k.f.put8(k0::DIFFICULTY, 2);
         },
         {},
         7,
         [](rig &k) {
             EXPECT_EQ(k.f.get8(k0::STORY_MARK_E5), 1u);
             // Difficulty 2 gives 1 here, so what is stored is not the difficulty number itself.
             EXPECT_EQ(k.f.get8(0x0601D7DAu), 1u);
             EXPECT_EQ(k.f.get8(k0::STORY_END), 0xFFu);
         }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        k.f.put8(k0::STORY_EVENT, 14);
        for (uint32_t st : {DIRFILE, COLOURS, KIND}) k.f.stub(st);
        if (r.regs) r.regs(k);
        k.run(r.entry);
        // These entries lie inside the director, behind the slot steps, and the later mode tests
        // find mode 14 and start no other scene.
        EXPECT_TRUE(k.steps.empty());
        EXPECT_EQ(k.director(), r.calls);
        EXPECT_EQ(k.state(), r.after);
        if (r.check) r.check(k);
    }
}

// States past the director's table or negative run nothing; a table value no case knows goes to its
// guest address.
TEST(St112Mode2Scene, StatesOutsideThisPart) {
    // 13 is the first value past the table, 0x7F the largest signed byte, and -1 checks that the
    // state is read as signed and turned away before it can index the table.
    for (int8_t s : {(int8_t)13, (int8_t)-1, (int8_t)0x7F}) {
        SCOPED_TRACE(int(s));
        rig k(s);
        k.run();
        EXPECT_TRUE(k.director().empty());
    }
    // State 9 normally has a case of its own; changing its table word to 0x0700 proves that the
    // jump follows the table, here to 0x0609BE44 + 0x0700 = 0x0609C544.
    rig k(9);
    k.f.put16(0x0609BE6Cu + 2 * 9, 0x0700);  // a table value no case here knows
    uint32_t r15 = 0;
    k.f.stub(0x0609BE44u + 0x0700, [&](sh2_ctx &c) { r15 = c.r[15]; });
    // The frame is built by hand and run() avoided, because the stub at the target does not go
    // through the epilogue whose effects run() checks.
    k.build_frame();
    k.f.run_raw(0x0609BD7C);
    EXPECT_EQ(gt_hex(r15), gt_hex(k.frame)) << "its guest address reached with the frame in place";
}

// With event mode 1 the mode-1 scene follows in the same frame: its own slot steps (slots 7 and 8 left
// out), then its director by the same state byte.
TEST(St112Mode2Scene, ModeOneSceneFollows) {
    using steps_t = std::vector<std::pair<uint32_t, uint32_t>>;
    rig k(13);
    k.f.put8(k0::STORY_EVENT, 1);
    k.run();
    // Slot 7 still appears as participant 5; what this scene lacks, compared with mode 2, are the
    // steps of slots 7 and 8 without a participant.
    const steps_t mode1 = {{0, 0},    {3, 1},    {4, 2},    {5, 3},    {6, 4},  {7, 5},
                           {13, 255}, {12, 255}, {11, 255}, {10, 255}, {9, 255}};
    // The first ten steps belong to the mode-2 scene the run started in, and the eleven of the
    // mode-1 scene follow, 21 in all.
    ASSERT_EQ(k.steps.size(), 10u + mode1.size());
    EXPECT_EQ(steps_t(k.steps.begin() + 10, k.steps.end()), mode1);
    EXPECT_TRUE(k.director().empty());
}

// The mode-1 director after a waiting mode-2 state: each row holds the mode-2 state on its wait, then
// the mode-1 state of the same number runs.
TEST(St112Mode2Scene, ModeOneStates) {
    // Both directors read the same state byte. If the mode-2 state were not held, it would advance
    // the byte and the mode-1 director would run the next state instead, so each setup must first
    // satisfy a wait of mode 2.
    struct {
        const char *name;
        int8_t state;
        std::function<void(rig &)> setup;
        std::vector<uint32_t> calls;
        uint8_t after;
        std::function<void(rig &)> check;
    } rows[] = {
        {"0 the spawns",
         0,
         [](rig &k) { k.f.stub_ret(IDLE, 3); },
         {IDLE, SPAWN, SPAWN, SPAWN, SPAWN, SPAWN},
         1,
         [](rig &k) {
             // The idle result of 3 holds mode 2's state 0. The single idle call in the list is
             // that one: the mode-1 state spawns its five actors without asking.
             EXPECT_EQ(k.call(SPAWN, 0).r[5], 9u);
             EXPECT_EQ(k.call(SPAWN, 4).r[4], 12u);
             EXPECT_EQ(k.call(SPAWN, 4).r[5], 13u);
             EXPECT_EQ(k.f.get8(game::SPAWN + 6), 20u);
             EXPECT_EQ(k.f.get16(game::SPAWN + 8), 0u);
             for (uint32_t s : {13u, 9u, 10u, 11u, 12u}) EXPECT_EQ(k.cmd(s), 5u) << s;
             for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(k.cmd(s), 7u) << s;
         }},
        {"2 slot 13 gone: 40 and 41",
         2,
         [](rig &k) {
             // A message at the head holds mode 2's state 2, while the mode-1 state of that number
             // looks at slot 13 and does not ask the queue.
             k.f.stub_ret(HEAD, 5);
             k.results[13] = -1;
             int n = 0;
             // Answers 1 to the first question and 0 to later ones; the count lives in the lambda,
             // which is why it is mutable. Message 40 is queued before the first question, 41
             // follows the 1, and the second question, about character 2, adds nothing.
             k.f.stub(HOLDS, [n](sh2_ctx &c) mutable { c.r[0] = n++ == 0 ? 1u : 0u; });
         },
         {HEAD, QUEUE, HOLDS, QUEUE, HOLDS},
         3,
         [](rig &k) {
             queued({40, 41})(k);
             EXPECT_EQ(k.call(HOLDS, 1).r[4], 2u);
         }},
        {"3 waits for the queue", 3, [](rig &k) { k.f.stub_ret(HEAD, 5); }, {HEAD, HEAD}, 3, nullptr},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        k.f.put8(k0::STORY_EVENT, 1);
        if (r.setup) r.setup(k);
        k.run();
        EXPECT_EQ(k.director(), r.calls);
        EXPECT_EQ(k.state(), r.after);
        if (r.check) r.check(k);
    }
}

// 0609C9FE: the end of the event at its call of the companion task (R3, R0 = 148).
TEST(St112Mode2Scene, EventEnd) {
    // Run with a companion task and without one, since the word at +128 may be changed only when
    // the call returned a task.
    for (uint32_t task : {0x060C2A00u, 0u}) {
        SCOPED_TRACE(gt_hex(task));
        rig k(4);
        k.f.put8(k0::STORY_EVENT, 1);
        k.f.put8(S9 + act::LIMITS, 0x80);
        if (task) k.f.put16(task + 128, 0x0003);
        k.f.stub_ret(game::F_06061B94, task);
        k.build_frame();
        // The entry comes after the code that stores slot 9's actor at +148, so the word is
        // written here, between building the frame and running. That is why run(), which does both
        // at once, is not used.
        k.f.put32(k.frame + 148, S9);
        k.f.c.r[0] = 148;
        k.f.c.r[3] = game::F_06061B94;
        EXPECT_EQ(gt_hex(k.f.run_raw(0x0609C9FE)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(k.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(S9));
        // The result is kept in the frame even when it is 0.
        EXPECT_EQ(gt_hex(k.f.get32(k.frame + 140)), gt_hex(task));
        if (task) {
            EXPECT_EQ(k.f.get16(task + 128), 2u);
        }
        EXPECT_EQ(k.f.get8(S9 + act::LIMITS), 0u);
        EXPECT_EQ(k.f.get8(S9 + act::CAMERA_MARK), 1u);
        // Clearing the event mode ends the event; the state byte still moves on to 5.
        EXPECT_EQ(k.f.get8(k0::STORY_EVENT), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(LIMIT_L)), "01000000");
        EXPECT_EQ(gt_hex(k.f.get32(LIMIT_R)), "06000000");
        EXPECT_EQ(k.state(), 5u);
    }
}

// One director case. calls is the exact sequence expected apart from slot steps, after the state
// byte at the end; setup and check may be null.
struct state_row {
    const char *name;
    int8_t state;
    std::function<void(rig &)> setup;
    std::vector<uint32_t> calls;
    uint8_t after;
    std::function<void(rig &)> check;
};

// Runs each row on a new rig from the default entry. The event mode stays at the constructor's 2
// unless the scene changes it, so no mode-1 scene follows and the calls belong to the one state
// under test.
void run_states(const std::vector<state_row> &rows) {
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        if (r.setup) r.setup(k);
        k.run();
        EXPECT_EQ(k.director(), r.calls);
        EXPECT_EQ(k.state(), r.after);
        if (r.check) r.check(k);
    }
}

TEST(St112Mode2Scene, StatesZeroToThree) {
    run_states({
        {"0 waits for the idle slots", 0, [](rig &k) { k.f.stub_ret(IDLE, 3); }, {IDLE}, 0, nullptr},
        {"0 waits for slot 9 to stand",
         0,
         [](rig &k) { k.f.put8(S9 + act::ACTION, 5); },
         {IDLE},
         0,
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.get32(k.frame + 148)), gt_hex(S9)); }},
        {"0 the set-up",
         0,
         nullptr,
         {IDLE, SPAWN},
         1,
         [](rig &k) {
             // In the spawn calls of these tests R5 is the slot to fill and R6 the position; the
             // commands below are then given to the same slot numbers.
             const call_rec &s = k.call(SPAWN);
             EXPECT_EQ(s.r[4], 12u);
             EXPECT_EQ(s.r[5], 13u);
             EXPECT_EQ(gt_hex(s.r[6]), "04800000");
             EXPECT_EQ(s.r[7], 0u);
             EXPECT_EQ(k.f.get32(LIMIT_L), 0u);
             EXPECT_EQ(gt_hex(k.f.get32(LIMIT_R)), "70000000");
             for (uint32_t slot : {2u, 1u, 3u, 0u}) EXPECT_EQ(k.cmd(slot), 7u) << slot;
             EXPECT_EQ(k.cmd(13), 12u);
             EXPECT_EQ(k.cmd(9), 11u);
             for (uint32_t slot : {10u, 11u, 12u}) EXPECT_EQ(k.cmd(slot), 6u) << slot;
             EXPECT_EQ(gt_hex(k.f.get32(R + 56)), "01800000");
         }},
        {"1 waits for slot 9", 1, [](rig &k) { k.results[9] = 2; }, {IDLE}, 1, nullptr},
        {"1 an unfinished slot 11 waits", 1, [](rig &k) { k.results[11] = 6; }, {IDLE}, 1, nullptr},
        {"1 absent slots 10 to 12 pass, message 45 alone",
         1,
         [](rig &k) {
             // Gone counts as finished for slots 10 to 12, whereas the row above shows that a slot
             // still reporting a command, 6, keeps the state waiting.
             for (uint32_t s : {10u, 11u, 12u}) k.results[s] = -1;
         },
         {IDLE, HOLDS, QUEUE},
         2,
         [](rig &k) {
             // Character 2 decides on message 44 alone; message 45 is queued either way.
             EXPECT_EQ(k.call(HOLDS).r[4], 2u);
             queued({45})(k);
         }},
        {"1 with character 2 held: messages 44 and 45",
         1,
         [](rig &k) { k.f.stub_ret(HOLDS, 1); },
         {IDLE, HOLDS, QUEUE, QUEUE},
         2,
         queued({44, 45})},
        {"2 waits for the queue", 2, [](rig &k) { k.f.stub_ret(HEAD, 0x10000u | 7u); }, {HEAD}, 2, nullptr},
        {"2 slot 9 turns to the right edge",
         2,
         [](rig &k) { k.f.stub_ret(HEAD, 0x10000u); },
         {HEAD, QUEUE},
         3,
         [](rig &k) {
             // The head value of 0x10000 lets the state go on, while 0x10007 in the row above
             // holds it, so the wait depends on the low half. The counter of command 2 is the
             // place to turn to, here the 0x01000000 the rig put at the right edge.
             EXPECT_EQ(k.cmd(9), 2u);
             EXPECT_EQ(gt_hex(k.counter(9)), "01000000");
             queued({46})(k);
         }},
        {"3 slots 9 to 12 leave",
         3,
         nullptr,
         {HEAD},
         4,
         [](rig &k) {
             // The 112 loaded here gives the fade of state 4 its starting level of 7.
             for (uint32_t s : {9u, 10u, 11u, 12u}) EXPECT_EQ(k.cmd(s), 13u) << s;
             EXPECT_EQ(k.f.get32(R + 52), 112u);
         }},
    });
}

TEST(St112Mode2Scene, StatesFourToSeven) {
    auto countdown = [](uint32_t n) { return [n](rig &k) { k.f.put32(R + 52, n); }; };
    run_states({
        {"4 the fade: level from the countdown",
         4,
         countdown(100),
         {LEVEL},
         4,
         [](rig &k) {
             // The level is taken before the decrement: 100 / 16 gives 6, and 99 is stored
             // afterwards. The next row has a countdown of 1, which gives level 0 and the pause.
             EXPECT_EQ(k.call(LEVEL).r[4], 6u);
             EXPECT_EQ(k.call(LEVEL).r[5], 6u);
             EXPECT_EQ(k.f.get32(R + 52), 99u);
             EXPECT_EQ(k.f.get32(k.frame + 68), 6u);
         }},
        {"4 the fade's last frame pauses, slot 10 still there",
         4,
         countdown(1),
         {LEVEL, PAUSE},
         4,
         [](rig &k) { EXPECT_EQ(k.call(LEVEL).r[4], 0u); }},
        {"4 reinforcements, participant 1 present",
         4,
         [](rig &k) {
             // With the countdown already 0 no level call is made, and the state waits only for
             // slot 10 to be gone. An actor in slot 3 means participant 1 needs no spawn.
             k.results[10] = -1;
             k.f.put32(k0::STORY_ACTORS + 4 * 3, P1);
         },
         {SPAWN, PLAY},
         5,
         [](rig &k) {
             const call_rec &s = k.call(SPAWN);
             EXPECT_EQ(s.r[4], 10u);
             EXPECT_EQ(s.r[5], 7u);
             EXPECT_EQ(gt_hex(s.r[6]), "02800000");
             EXPECT_EQ(k.f.get8(game::SPAWN + 6), 30u);
             EXPECT_EQ(k.cmd(7), 7u);
             EXPECT_EQ(k.call(PLAY).r[4], 6u);
             EXPECT_EQ(k.call(PLAY).r[5], 15u);
         }},
        {"4 participant 1 brought back",
         4,
         [](rig &k) {
             // No actor is entered in slot 3 here, so a second spawn brings participant 1 back
             // before the music call.
             k.results[10] = -1;
             k.f.put32(R + 56, 0x03000000u);
         },
         {SPAWN, SPAWN, PLAY},
         5,
         [](rig &k) {
             const call_rec &s = k.call(SPAWN, 1);
             EXPECT_EQ(s.r[4], 1u);
             EXPECT_EQ(s.r[5], 3u);
             EXPECT_EQ(gt_hex(s.r[6]), "01000000");
             EXPECT_EQ(gt_hex(s.r[7]), "00600000");
             EXPECT_EQ(k.f.get8(game::SPAWN + 6), 35u);
             EXPECT_EQ(k.f.get16(game::SPAWN + 8), 2u);
         }},
        {"5 waits for slot 7", 5, [](rig &k) { k.results[7] = 7; }, {}, 5, nullptr},
        {"5 messages 47 to 49", 5, nullptr, {QUEUE, QUEUE, QUEUE}, 6, queued({47, 48, 49})},
        {"6 waits for the queue",
         6,
         [](rig &k) { k.f.stub_ret(HEAD, 50); },
         {HEAD},
         6,
         [](rig &k) { EXPECT_EQ(k.cmd(7), 0u); }},
        {"6 slot 7 turns to the right limit",
         6,
         [](rig &k) { k.f.put32(LIMIT_R, 0x05000000u); },
         {HEAD, QUEUE, QUEUE},
         7,
         [](rig &k) {
             // Command 2 takes its goal from the right limit here, not from the camera's right
             // edge as for slot 9 in state 2.
             EXPECT_EQ(k.cmd(7), 2u);
             EXPECT_EQ(gt_hex(k.counter(7)), "05000000");
             EXPECT_EQ(k.f.get32(R + 52), 48u);
             queued({50, 51})(k);
         }},
        {"7 waits for the queue before it counts",
         7,
         [](rig &k) {
             // A countdown of 1 would end the wait in this run, so finding it unchanged proves
             // that the queue is tested first.
             k.f.put32(R + 52, 1);
             k.f.stub_ret(HEAD, 51);
         },
         {HEAD},
         7,
         [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 1u); }},
        {"7 counts", 7, countdown(2), {HEAD}, 7, [](rig &k) { EXPECT_EQ(k.f.get32(R + 52), 1u); }},
        {"7 slot 8 arrives",
         7,
         [](rig &k) {
             // Values chosen to show what is kept: 0xFFFF becomes 0xFEFF, so bit 8 alone is
             // cleared, and 0x1234 becomes 0x121F, so the low byte is replaced and the high byte
             // stays.
             k.f.put32(R + 52, 1);
             k.f.put16(0x060288F4u, 0xFFFF);
             k.f.put16(0x06028908u, 0x1234);
         },
         {HEAD, SPAWN},
         8,
         [](rig &k) {
             const call_rec &s = k.call(SPAWN);
             EXPECT_EQ(s.r[4], 8u);
             EXPECT_EQ(s.r[5], 8u);
             EXPECT_EQ(gt_hex(s.r[6]), "02000000");
             EXPECT_EQ(k.f.get8(game::SPAWN + 1), 2u);
             EXPECT_EQ(k.f.get8(game::SPAWN + 5), 24u);
             EXPECT_EQ(k.f.get8(game::SPAWN + 6), 80u);
             EXPECT_EQ(k.f.get16(game::SPAWN + 8), 24u);
             EXPECT_EQ(k.cmd(8), 4u);
             EXPECT_EQ(gt_hex(k.f.get16(0x060288F4u)), "0000FEFF");
             EXPECT_EQ(gt_hex(k.f.get16(0x06028908u)), "0000121F");
             for (uint32_t slot : {2u, 1u, 3u, 0u}) {
                 EXPECT_EQ(k.cmd(slot), 20u) << slot;
                 EXPECT_EQ(k.counter(slot), 16u) << slot;
             }
             EXPECT_EQ(k.cmd(13), 14u);
             EXPECT_EQ(k.cmd(7), 15u);
             // State 8 runs two countdowns side by side: the 256 at +52 for its wait and the 112
             // at +48 for the fade.
             EXPECT_EQ(k.f.get32(R + 52), 256u);
             EXPECT_EQ(k.counter(8), 256u);
             EXPECT_EQ(gt_hex(k.f.get32(R + 72)), "00400000");
             EXPECT_EQ(k.f.get32(R + 48), 112u);
             EXPECT_EQ(gt_hex(k.f.get32(R + 76)), "00A00000");
         }},
    });
}

TEST(St112Mode2Scene, StatesEightToTwelve) {
    constexpr uint32_t OPEN = k0::F_0600920C, READ = k0::F_06009262, POLL = k0::F_060092C2,
                       CLOSE = k0::F_06009362, COPY = k0::F_06009908, DIR = game::F_06060CFE,
                       KIND = game::F_060620D0;
    // Makes the word at +68 equal to the one at +56, the condition on which states 9 and 12 wait.
    // Call it after a change to +56, since it copies the value of that moment.
    auto at_centre = [](rig &k) { k.f.put32(R + 68, k.f.get32(R + 56)); };
    run_states({
        {"8 the fades run while it waits",
         8,
         [](rig &k) {
             // The fade uses +48, where 112 gives level 7 and drops to 111, while the wait at +52
             // goes from 100 to 99 in the same frame.
             k.f.put32(R + 48, 112);
             k.f.put32(R + 52, 100);
             k.f.put16(0x06028908u, 0x1200);
         },
         {LEVEL},
         8,
         [](rig &k) {
             EXPECT_EQ(k.call(LEVEL).r[4], 7u);
             EXPECT_EQ(k.f.get32(R + 48), 111u);
             EXPECT_EQ(gt_hex(k.f.get16(0x06028908u)), "00001219");
             EXPECT_EQ(k.cmd(8), 17u);
             EXPECT_EQ(k.f.get32(R + 52), 99u);
         }},
        {"8 the fade's end pauses",
         8,
         [](rig &k) {
             // The fade ends and pauses while 200 remains at +52, so the state does not change
             // with it.
             k.f.put32(R + 48, 1);
             k.f.put32(R + 52, 200);
         },
         {LEVEL, PAUSE},
         8,
         nullptr},
        {"8 the pause over: the pan, messages 52 to 54",
         8,
         [](rig &k) {
             k.f.put32(R + 52, 1);
             k.f.put32(R + 56, 0x01000000u);
             k.f.put32(LIMIT_R, 0x05000000u);
         },
         {QUEUE, QUEUE, QUEUE},
         9,
         [](rig &k) {
             EXPECT_EQ(k.cmd(8), 18u);
             // The old value of +56 is saved at +136 before the new one is written; states 9 and
             // 11 read it from there to send slot 7 and the window back.
             EXPECT_EQ(gt_hex(k.f.get32(R + 136)), "01000000");
             EXPECT_EQ(gt_hex(k.f.get32(R + 56)), "01C00000");
             EXPECT_EQ(gt_hex(k.counter(7)), "05000000");
             queued({52, 53, 54})(k);
         }},
        {"9 waits for the window", 9, [](rig &k) { k.f.put32(R + 68, 1); }, {}, 9, nullptr},
        {"9 slot 7 back, slot 13 backs off",
         9,
         [at_centre](rig &k) {
             // Both words must agree before slot 7 is sent to the position saved at +136; the row
             // above leaves them at 1 and 0 and nothing happens.
             at_centre(k);
             k.f.put32(R + 136, 0x00700000u);
         },
         {HEAD},
         10,
         [](rig &k) {
             EXPECT_EQ(gt_hex(k.counter(7)), "00700000");
             EXPECT_EQ(k.cmd(13), 16u);
             EXPECT_EQ(k.counter(13), 80u);
             EXPECT_EQ(k.f.get32(R + 52), 128u);
         }},
        {"10 the two files",
         10,
         [](rig &k) {
             // The second file's name is reached through a pointer, which the row supplies. The
             // handles 11 and 12 differ so that each read can be matched to its own open.
             k.f.put32(0x06092B8Cu, 0x06093000u);
             int n = 0;
             k.f.stub(OPEN, [n](sh2_ctx &c) mutable { c.r[0] = n++ == 0 ? 11u : 12u; });
             k.f.stub_ret(READ, 0x1230);
         },
         {OPEN, READ, OPEN, READ},
         11,
         [](rig &k) {
             EXPECT_EQ(gt_hex(k.call(OPEN, 0).r[4]), gt_hex(st112::AREA_FILE));
             EXPECT_EQ(gt_hex(k.call(OPEN, 1).r[4]), "06093000");
             EXPECT_EQ(k.call(READ, 0).r[4], 11u);
             EXPECT_EQ(gt_hex(k.call(READ, 0).r[5]), "002CD000");
             // The second file goes behind the first: 0x002CD000 + 0x1230 + 16 = 0x002CE240, and
             // the address is kept at +212 for later.
             EXPECT_EQ(gt_hex(k.f.get32(R + 212)), "002CE240") << "16 bytes past a multiple of 16";
             EXPECT_EQ(k.call(READ, 1).r[4], 12u);
             EXPECT_EQ(gt_hex(k.call(READ, 1).r[5]), "002CE240");
         }},
        {"11 slot 13 gone: the pan back",
         11,
         [](rig &k) {
             // No wait on the window is needed here: slot 13 being gone is enough, and the saved
             // value returns to +56.
             k.results[13] = -1;
             k.f.put32(R + 136, 0x00700000u);
         },
         {},
         12,
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.get32(R + 56)), "00700000"); }},
        {"12 the second read not done",
         12,
         [at_centre](rig &k) {
             at_centre(k);
             int n = 0;
             // The first read is done and the second is not. Both are asked, but neither file may
             // be closed until both answer 1.
             k.f.stub(POLL, [n](sh2_ctx &c) mutable { c.r[0] = n++ == 0 ? 1u : 0u; });
         },
         {POLL, POLL},
         12,
         nullptr},
        {"12 the area change: mode 8",
         12,
         [at_centre](rig &k) {
             at_centre(k);
             k.f.stub_ret(POLL, 1);
             for (uint32_t s : {CLOSE, COPY, DIR, KIND}) k.f.stub(s);
             k.f.put32(R + 208, 0x002CD000u);
             // The file's first word is an offset from its start, so the first copy reads from
             // 0x002CD000 + 0x40 = 0x002CD040.
             k.f.put32(0x002CD000u, 0x40);
             k.f.put8(k0::DIFFICULTY, 1);
         },
         {POLL, POLL, CLOSE, CLOSE, PLAY, DIR, KIND, COPY, COPY},
         13,
         [](rig &k) {
             EXPECT_EQ(k.call(PLAY).r[4], 4u);
             EXPECT_EQ(k.call(KIND).r[4], 50u);
             EXPECT_EQ(k.call(KIND).r[5], 768u);
             EXPECT_EQ(gt_hex(k.call(COPY, 0).r[5]), "002CD040");
             EXPECT_EQ(k.f.get8(k0::STORY_MARK_EF), 1u);
             EXPECT_EQ(gt_hex(k.f.get32(LIMIT_R)), "0A000000");
             // The mode written here hands the event over: the mode-1 test that follows in the
             // same frame finds 8 and returns.
             EXPECT_EQ(k.f.get8(k0::STORY_EVENT), 8u);
         }},
    });
}

// The entries inside the states: the call through R3 of state 1, past the queue test of state 3, the
// spawn call through R1 of state 7.
TEST(St112Mode2Scene, InnerEntries) {
    // Entries in the middle of a state, where the registers set up by the skipped instructions
    // must be supplied in regs.
    struct {
        const char *name;
        uint32_t entry;
        int8_t state;
        std::function<void(rig &)> regs;
        std::vector<uint32_t> calls;
        uint8_t after;
    } rows[] = {
        {"state 1 at the character test",
         0x0609BFF4,
         1,
         [](rig &k) { k.f.c.r[3] = HOLDS; },
         {HOLDS, QUEUE},
         2},
        {"state 3 past the queue", 0x0609C058, 3, nullptr, {}, 4},
        {"state 7 at the spawn",
         0x0609C24C,
         7,
         [](rig &k) {
             // The call goes through R1, with slot 8 and its position already in R5 and R6; the
             // rest of state 7 must then run on to state 8.
             k.f.c.r[1] = SPAWN;
             k.f.c.r[5] = 8, k.f.c.r[6] = 0x02000000u, k.f.c.r[7] = 0;
         },
         {SPAWN},
         8},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.state);
        if (r.regs) r.regs(k);
        k.run(r.entry);
        EXPECT_EQ(k.director(), r.calls);
        EXPECT_TRUE(k.steps.empty()) << "no slot step from inside a state";
        EXPECT_EQ(k.state(), r.after);
    }
}

}  // namespace
