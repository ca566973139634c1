// The per-frame stage routine: the set-up on the first call, the eight slots' commands each frame of the
// event mode, the script's 30 states through the state table, the closing step and the entries inside
// the routine.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"

namespace {

// Scratch memory for the stage record, the display effect it waits on, and the object that the
// closing step removes.
constexpr uint32_t REC = 0x060C3000u, EFFECT = 0x060C3400u, OBJ = 0x060C3800u;
constexpr uint32_t STATE = REC + 11, TIMER = REC + 52, WINDOW = REC + 76;
// RATIO is a big-endian 16-bit word, so its low byte, the part the script writes, is at RATIO + 1.
constexpr uint32_t RATIO = k0::ZFX2_SHADOW + 256, LAYERS = k0::ZFX2_SHADOW + 0xEC;
constexpr uint32_t ROLE_SLOT = 9;  // role r in slot 8 + r, apart from the slots the script names
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
// Offsets from SCRIPT_BASE to the code of states 0 to 29, in state order: state 4 runs at
// SCRIPT_BASE + 382. States from 30 up have no entry and leave the script idle.
const int16_t STATE_OFFSETS[30] = {148,  224,  264,  338,  382,  436,  504,  558,  608,  662,
                                   708,  762,  804,  886,  932,  960,  1002, 1058, 1144, 1190,
                                   1236, 1286, 1334, 1380, 1428, 1474, 1568, 1668, 1734, 1768};

// One command byte per slot, from record + 12: slot 8's is at + 20.
uint32_t cmd_at(uint32_t slot) {
    return REC + 12 + slot;
}
// One 32-bit parameter per slot, right after the window word at + 76: slot 0's is at + 80 and slot
// 8's at + 112.
uint32_t par_at(uint32_t slot) {
    return REC + 80 + 4 * slot;
}
// Roles 1 to 5 map to slots 9 to 13. A state that writes slot 2 directly is thereby told apart
// from one that looks up role 2 and writes slot 10.
uint32_t role(uint32_t r) {
    return ROLE_SLOT + r - 1;
}

// The routine on a record past its set-up: the state table, the roles' slots, the commands answering
// from `results` by slot (0 otherwise), the queue head answering `queue`.
struct event_rig {
    guest_fixture f{&st292_module};
    // The answer a slot's command gives this frame; states compare it to decide whether a move has
    // finished. Slots not listed answer 0.
    std::map<uint32_t, uint32_t> results;
    uint32_t queue = 0;
    explicit event_rig(bool set_up = true) {
        st292_runtime(f);
        // These stubs overwrite R4 on return, so a routine that wrongly counted on R4 surviving a
        // call would pass 0xDEAD0004 on and show it in the recorded arguments.
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062BC4,
                           game::F_060620F6, game::F_06064B84, game::F_06064BAA, game::F_06063760,
                           game::F_06063796, game::F_060635E0, game::F_06062452})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        // R4 is the slot number, which selects the prepared answer.
        f.stub(st292::F_06099E60, [this](sh2_ctx &c) {
            const auto it = results.find(c.r[4]);
            c.r[0] = it == results.end() ? 0 : it->second;
        });
        f.fill(REC, REC + 240, 0);
        for (uint32_t k = 0; k < 30; ++k) f.put16(st292::SCRIPT_STATES + 2 * k, (uint16_t)STATE_OFFSETS[k]);
        // The slot table holds one 32-bit word per role, with role 1 in the first.
        for (uint32_t r = 1; r <= 5; ++r) f.put32(game::FIXED_SLOTS + 4 * (r - 1), role(r));
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.fill(EFFECT, EFFECT + 16, 0);
        f.put8(k0::STORY_EVENT, 1);
        // 3 marks a record whose set-up is done; 0 makes the next call do the set-up first.
        f.put8(REC + 10, set_up ? 3 : 0);
        // Both bytes are nonzero and different, so a state that writes only the low byte leaves a
        // visible 0x5A above it, and an untouched ratio still reads 0x12 below.
        f.put16(RATIO, 0x5A12);
        f.put16(LAYERS, 0x0F0F);
        // 320.0 in 16.16 fixed point; the spawn positions checked later lie to the right of this
        // edge.
        f.put32(EDGE_R, 0x01400000);
    }
    void run() {
        f.c.r[4] = REC;
        f.run(st292::F_0609959C);
    }
    // The calls other than the commands and the run-time's, as {address, R4} (R4 0 for the two routines
    // that take none).
    std::vector<std::pair<uint32_t, uint32_t>> others() const {
        // Collects what the script itself called, in order. The slots' commands run in every
        // event-mode frame and would otherwise have to be listed in each row.
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &r : f.calls) {
            if (r.addr == st292::F_06099E60 || r.addr == k0::F_0601B6A0) continue;
            // These two routines have leftovers in R4, so it is replaced by 0 to match the 0
            // written in the rows.
            const bool no_r4 = r.addr == game::F_06064C34 || r.addr == game::F_06063796;
            v.push_back({r.addr, no_r4 ? 0 : r.r[4]});
        }
        return v;
    }
};

TEST(St292Event, SetUpOnTheFirstCallThenTheCommands) {
    event_rig r(false);
    // Nonzero beforehand, so that the set-up's clearing can be seen.
    r.f.put8(k0::ENDING, 7);
    r.f.put8(k0::STORY_EVENT, 0);
    r.f.put16(game::CAMERA + 418, 0x0123);
    // State 30 is past the last script state, which leaves only the set-up and the commands to
    // observe.
    r.f.put8(STATE, 30);  // no script step
    r.run();
    EXPECT_EQ(r.f.get8(k0::ENDING), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01F00000");
    EXPECT_EQ(gt_hex(r.f.get32(WINDOW)), "01400000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::HEIGHT)), "FF600000");
    // The 16-bit camera word 0x0123 becomes the whole part of a 16.16 value, 0x01230000.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::DEPTH)), "01230000");
    // The timer keeps its full 16 because no script state ran. With state 0 active the same first
    // frame would already count it to 15.
    EXPECT_EQ(r.f.get32(TIMER), 16u);
    EXPECT_EQ(r.f.get8(REC + 10), 3u);
    // The record's reset, the camera, the window, then the eight slots with their roles.
    const std::vector<uint32_t> setups = {game::F_060621BC, game::F_0606261A, game::F_060626F0};
    // Three set-up calls plus eight commands; this guards the fixed indexes used below.
    ASSERT_GE(r.f.calls.size(), 11u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gt_hex(r.f.calls[i].addr), gt_hex(setups[i]));
        EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(REC));
    }
    // Each pair is the slot and the role number passed in R6. Slot 0 passes role 0, slots 9 to 13
    // pass roles 1 to 5, and slots 7 and 8 pass 255.
    const uint32_t want[8][2] = {{0, 0},       {role(1), 1}, {role(2), 2}, {role(3), 3},
                                 {role(4), 4}, {role(5), 5}, {7, 255},     {8, 255}};
    for (size_t i = 0; i < 8; ++i) {
        const call_rec &k = r.f.calls[3 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(k.addr), gt_hex(st292::F_06099E60));
        EXPECT_EQ(k.r[4], want[i][0]);
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(REC));
        EXPECT_EQ(k.r[6], want[i][1]);
    }
    EXPECT_EQ(r.f.calls.size(), 11u);

    // Set up already and out of the event mode: nothing at all.
    event_rig q;
    // With the set-up mark at 3 and the event byte at 2, neither the set-up nor the commands may
    // run, so the call list stays empty.
    q.f.put8(k0::STORY_EVENT, 2);
    q.run();
    EXPECT_TRUE(q.f.calls.empty());
}

// One frame of the script: the state before it, the answers it sees, and what it must leave
// behind. A row begins from a fresh record, so the rows do not depend on each other.
struct step_row {
    const char *name;
    uint8_t state;
    int32_t timer;
    // The display effect's counter word; while it is nonzero, states 0, 28 and 29 hold still.
    int16_t ramp;
    std::map<uint32_t, uint32_t> results;
    uint32_t queue;
    uint8_t next;
    int32_t timer_after;
    // Must be complete: a slot that is not listed is required to keep command 0.
    std::vector<std::pair<uint32_t, uint8_t>> cmds;    // {slot, command byte}
    // Only the listed parameters are compared, so a row names those that matter to it.
    std::vector<std::pair<uint32_t, uint32_t>> pars;   // {slot, parameter}
    std::vector<std::pair<uint32_t, uint32_t>> calls;  // {address, R4}
    int ratio = -1;                                    // the ratio byte after, -1: unchanged
};

// Runs each row for one frame. The rows fix the boundaries as well as the normal path: state 4
// leaves the ratio alone at timer 64 although the timer ends at 63, so the value before the count
// decides, and at 63 it writes 63 / 2 = 31. State 16 moves on either when the queue is empty or
// when its timer runs out, and only the second case makes the extra call that cuts the queue.
TEST(St292Event, ScriptStates) {
    const uint32_t MSG = game::F_06064B84, HEAD = game::F_06064C34;
    // Any nonzero queue head means a message is still showing.
    const uint32_t busy = 0x0003;
    // clang-format off
    const std::vector<step_row> rows = {
        {"0: the ramp running, the timer not counted", 0, 5, 3, {}, 0, 0, 5, {}, {}, {}},
        {"0: the timer counts", 0, 3, 0, {}, 0, 0, 2, {}, {}, {}},
        {"0: run out: the roles spawned, slots 0 and 1 placed", 0, 1, 0, {}, 0, 1, 16, {{0, 6}, {1, 6}}, {},
         {{game::F_06062BC4, 0}}, 0x1F},
        {"1: slots 0 and 1 to 320 frames of bursts", 1, 1, 0, {}, 0, 2, 320, {{0, 8}, {1, 8}}, {{0, 320}, {1, 320}}, {}},
        {"2 at 200: no ratio yet", 2, 200, 0, {}, 0, 2, 199, {}, {}, {}},
        {"2 at 127: the ratio 127 / 4", 2, 127, 0, {}, 0, 2, 126, {}, {}, {}, 31},
        {"2 at 3: the ratio 0", 2, 3, 0, {}, 0, 2, 2, {}, {}, {}, 0},
        {"2 run out", 2, 1, 0, {}, 0, 3, 4, {{0, 9}, {1, 9}}, {}, {}, 0},
        {"3: the ratio full, slot 2 placed", 3, 1, 0, {}, 0, 4, 128, {{2, 6}}, {{2, 128}}, {}, 0x1F},
        {"4 at 64: no ratio yet", 4, 64, 0, {}, 0, 4, 63, {}, {}, {}},
        {"4 at 63: the ratio 63 / 2", 4, 63, 0, {}, 0, 4, 62, {}, {}, {}, 31},
        {"4 run out: slot 2 stops", 4, 1, 0, {}, 0, 5, 4, {{2, 9}}, {}, {}, 0},
        {"5: slot 3 placed", 5, 1, 0, {}, 0, 6, 128, {{3, 6}}, {{3, 128}}, {}, 0x1F},
        {"3, 5, 7, 9 count their timer first", 3, 3, 0, {}, 0, 3, 2, {}, {}, {}},
        {"5 counting", 5, 3, 0, {}, 0, 5, 2, {}, {}, {}},
        {"7 counting", 7, 3, 0, {}, 0, 7, 2, {}, {}, {}},
        {"9 counting", 9, 3, 0, {}, 0, 9, 2, {}, {}, {}},
        {"6 run out: slot 3 stops", 6, 1, 0, {}, 0, 7, 4, {{3, 9}}, {}, {}, 0},
        {"7: slot 4 placed", 7, 1, 0, {}, 0, 8, 128, {{4, 6}}, {{4, 128}}, {}, 0x1F},
        {"8 run out: slot 4 stops", 8, 1, 0, {}, 0, 9, 4, {{4, 9}}, {}, {}, 0},
        {"9: slot 5 placed", 9, 1, 0, {}, 0, 10, 128, {{5, 6}}, {{5, 128}}, {}, 0x1F},
        {"10 run out: slot 5 stops", 10, 1, 0, {}, 0, 11, 4, {{5, 9}}, {}, {}, 0},
        {"11: messages 1 and 2", 11, 1, 0, {}, 0, 12, 0, {}, {}, {{MSG, 1}, {MSG, 2}}},
        {"12: a message still showing", 12, 9, 0, {}, busy, 12, 9, {}, {}, {{HEAD, 0}}},
        {"12: kind 55 into slot 8 off the right edge", 12, 9, 0, {}, 0, 13, 64,
         {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {8, 10}}, {{8, 0}}, {{HEAD, 0}, {game::F_060620F6, 55}}},
        {"13: slot 8 not grown: the timer waits", 13, 64, 0, {{8, 10}}, 0, 13, 64, {}, {}, {}},
        {"13: slot 8 grown, the timer counts", 13, 64, 0, {{8, 11}}, 0, 13, 63, {}, {}, {}},
        {"13: run out: message 3, role 1 turns", 13, 1, 0, {{8, 11}}, 0, 14, 0, {{role(1), 13}}, {}, {{MSG, 3}}},
        {"14: slot 0 to command 15", 14, 0, 0, {}, 0, 15, 32, {{0, 15}}, {}, {{HEAD, 0}}},
        {"15: slot 0 at 16 and run out: level 6, message 4", 15, 1, 0, {{0, 16}}, 0, 16, 384, {}, {{8, 6}}, {{MSG, 4}}},
        {"15: slot 0 not at 16", 15, 1, 0, {{0, 1}}, 0, 15, 1, {}, {}, {}},
        {"16: the queue empty: role 2 walks up", 16, 300, 0, {}, 0, 17, 300, {{0, 5}, {role(2), 14}}, {},
         {{HEAD, 0}, {MSG, 5}}},
        {"16: a message showing, the timer counts", 16, 2, 0, {}, busy, 16, 1, {}, {}, {{HEAD, 0}}},
        {"16: a message showing past 384 frames: the queue cut", 16, 1, 0, {}, busy, 17, 0, {{0, 5}, {role(2), 14}}, {},
         {{HEAD, 0}, {game::F_06064BAA, 0}, {MSG, 5}}},
        {"17: role 2 not there yet: the queue not asked", 17, 0, 0, {{role(2), 14}}, 0, 17, 0, {}, {}, {}},
        {"17: role 2 there", 17, 0, 0, {{role(2), 1}}, 0, 18, 0, {{role(2), 18}}, {{8, 5}}, {{HEAD, 0}}},
        {"18: role 5 walks up, message 6", 18, 0, 0, {{role(2), 1}}, 0, 19, 0, {{role(2), 5}, {role(5), 14}}, {}, {{MSG, 6}}},
        {"19: role 5 acts", 19, 0, 0, {{role(5), 1}}, 0, 20, 0, {{role(5), 21}}, {{8, 4}}, {{HEAD, 0}}},
        {"19: a message showing", 19, 0, 0, {{role(5), 1}}, busy, 19, 0, {}, {}, {{HEAD, 0}}},
        {"20: role 4 walks up, messages 7 and 8", 20, 0, 0, {{role(5), 1}}, 0, 21, 0, {{role(5), 5}, {role(4), 14}}, {},
         {{MSG, 7}, {MSG, 8}}},
        {"21: role 4 acts", 21, 0, 0, {{role(4), 1}}, 0, 22, 0, {{role(4), 20}}, {{8, 3}}, {{HEAD, 0}}},
        {"22: role 3 walks up, message 9", 22, 0, 0, {{role(4), 1}}, 0, 23, 0, {{role(4), 5}, {role(3), 14}}, {}, {{MSG, 9}}},
        {"23: role 3 acts", 23, 0, 0, {{role(3), 1}}, 0, 24, 0, {{role(3), 19}}, {{8, 2}}, {{HEAD, 0}}},
        {"24: role 1 walks up, message 10", 24, 0, 0, {{role(3), 1}}, 0, 25, 0, {{role(3), 5}, {role(1), 14}}, {}, {{MSG, 10}}},
        {"25: kind 10 into slot 7, level 0, messages 11 and 12", 25, 0, 0, {{role(1), 1}}, 0, 26, 0,
         {{7, 6}, {role(1), 17}}, {{8, 0}}, {{HEAD, 0}, {game::F_060620F6, 10}, {MSG, 11}, {MSG, 12}}},
        {"26: the cast turns to slot 7, which jumps", 26, 0, 0, {{7, 1}}, 0, 27, 16,
         {{1, 24}, {2, 24}, {3, 24}, {4, 24}, {5, 24}, {7, 22}}, {}, {{HEAD, 0}}},
        {"27: the first colour ramp, story flag 3.0", 27, 1, 0, {{7, 1}}, 0, 28, 0, {}, {},
         {{game::F_06063760, 0x6E}, {game::F_06063796, 0}, {game::F_060635E0, 0}, {game::F_06062452, 0x00030000}}},
        {"28: the ramp running", 28, 0, 5, {}, 0, 28, 0, {}, {}, {}},
        {"28: the second colour ramp", 28, 0, 0, {}, 0, 29, 0, {}, {}, {{game::F_06063760, 0xF0}, {game::F_06063796, 0}}},
        {"29: the ramp running", 29, 0, 1, {}, 0, 29, 0, {}, {}, {}},
        {"30: the script over", 30, 5, 0, {}, 0, 30, 5, {}, {}, {}},
        {"255: the script over", 255, 5, 0, {}, 0, 255, 5, {}, {}, {}},
    };
    // clang-format on
    for (const step_row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.results = w.results;
        r.queue = w.queue;
        r.f.put8(STATE, w.state);
        r.f.put32(TIMER, (uint32_t)w.timer);
        // The ramp counter sits at + 12 of the effect block that DISPLAY_EFFECT_PTR points to.
        r.f.put16(EFFECT + 12, (uint16_t)w.ramp);
        // A nonzero marker, so that a state which must store 0 in slot 8's parameter, such as 12
        // or 25, is seen to do so.
        r.f.put32(par_at(8), 0x77);
        r.run();
        EXPECT_EQ(r.f.get8(STATE), w.next);
        EXPECT_EQ((int32_t)r.f.get32(TIMER), w.timer_after);
        for (const auto &[s, v] : w.cmds) EXPECT_EQ(r.f.get8(cmd_at(s)), v) << "command of slot " << s;
        // Checks the bytes at record + 12 to + 35. The record was cleared, so a nonzero command in
        // a slot the row does not name is a stray write.
        for (uint32_t s = 0; s < 24; ++s) {
            bool named = false;
            for (const auto &p : w.cmds) named |= p.first == s;
            if (!named) {
                EXPECT_EQ(r.f.get8(cmd_at(s)), 0u) << "command of slot " << s;
            }
        }
        for (const auto &[s, v] : w.pars) EXPECT_EQ(r.f.get32(par_at(s)), v) << "parameter of slot " << s;
        // Compares order and count as well as R4, so a message queued twice or before the queue
        // head is asked fails the row.
        EXPECT_EQ(r.others(), w.calls);
        // The marker 0x12 from the rig must survive in a state that does not write the ratio.
        EXPECT_EQ(r.f.get8(RATIO + 1), w.ratio < 0 ? 0x12u : (uint32_t)w.ratio);
        EXPECT_EQ(r.f.get8(RATIO), 0x5Au) << "the ratio's high byte kept";
    }
}

// The calls' further arguments and the words the states write besides the commands.
TEST(St292Event, StateDetails) {
    // 0: the second layer off.
    event_rig a;
    // The cleared record already stands in state 0; a timer of 1 makes it run out in this frame.
    a.f.put32(TIMER, 1);
    a.run();
    // Only bit 8 goes from 0x0F0F to 0x0E0F; the other layers' bits stay.
    EXPECT_EQ(gt_hex(a.f.get16(LAYERS)), "00000E0F");
    EXPECT_EQ(a.f.calls.back().r[5], 0u);

    // 2: the window narrows by 1.0 a frame, 0 once run out.
    event_rig b;
    b.f.put8(STATE, 2);
    b.f.put32(TIMER, 7);
    b.f.put32(WINDOW, 0x01400000);
    b.run();
    // 320.0 less 1.0 is 319.0, or 0x013F0000.
    EXPECT_EQ(gt_hex(b.f.get32(WINDOW)), "013F0000");
    // The state is still 2 after the first frame, so the same record can be sent through its last
    // frame. The window must then drop to 0 at once and not step to 318.0.
    b.f.put32(TIMER, 1);
    b.run();
    EXPECT_EQ(b.f.get32(WINDOW), 0u);

    // 11: the second layer on.
    event_rig c;
    c.f.put8(STATE, 11);
    c.f.put32(TIMER, 1);
    c.run();
    EXPECT_EQ(gt_hex(c.f.get16(LAYERS)), "00000F0F");

    // 12 and 25: the spawn request and the position off the right edge.
    for (uint32_t st : {12u, 25u}) {
        SCOPED_TRACE(st);
        event_rig s;
        // State 25 waits for role 1 to answer 1 before it spawns; state 12 needs only the empty
        // queue.
        s.results = {{role(1), 1}};
        s.f.put8(STATE, (uint8_t)st);
        // The request's fields start as all ones, so the zeros expected below must have been
        // stored by the state.
        s.f.put8(game::SPAWN + 1, 0xFF);
        s.f.put16(game::SPAWN + 8, 0xFFFF);
        s.run();
        const auto sp = calls_to(s.f, game::F_060620F6);
        ASSERT_EQ(sp.size(), 1u);
        // Kind 55 of state 12 goes to slot 8, kind 10 of state 25 to slot 7.
        EXPECT_EQ(sp[0].r[5], st == 12 ? 8u : 7u);
        // 576.0 in 16.16, which is 256 to the right of the edge at 320.0.
        EXPECT_EQ(gt_hex(sp[0].r[6]), "02400000");
        EXPECT_EQ(sp[0].r[7], 0u);
        EXPECT_EQ(s.f.get8(game::SPAWN + 1), 0u);
        EXPECT_EQ(s.f.get8(game::SPAWN + 6), 50u);
        EXPECT_EQ(s.f.get16(game::SPAWN + 8), 0u);
    }

    // 27: the offset register, the ramps' arguments.
    event_rig d;
    // State 27 goes on only when slot 7 answers 1 and the timer runs out; both are arranged so
    // that one frame reaches the ramps.
    d.results = {{7, 1}};
    d.f.put8(STATE, 27);
    d.f.put32(TIMER, 1);
    d.run();
    EXPECT_EQ(d.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    const call_rec &t = calls_to(d.f, game::F_06063760).at(0);
    EXPECT_EQ(t.r[5], 0x6Eu);
    EXPECT_EQ(t.r[6], 0x82u);
    const call_rec &ramp = calls_to(d.f, game::F_06063796).at(0);
    EXPECT_EQ(ramp.r[5], 60u);
    EXPECT_EQ(gt_hex(ramp.r[6]), gt_hex(k0::COLOUR_OFFSET_A));
    EXPECT_EQ(gt_hex(ramp.r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
    const call_rec &base = calls_to(d.f, game::F_060635E0).at(0);
    EXPECT_EQ(gt_hex(base.r[5]), gt_hex(k0::COLOUR_OFFSET_BASE));
    EXPECT_EQ(gt_hex(base.r[6]), gt_hex(k0::COLOUR_OFFSET_BASE));
    event_rig e;
    // The cleared effect block has its ramp counter at 0, so state 28 starts the second ramp in
    // its first frame.
    e.f.put8(STATE, 28);
    e.run();
    EXPECT_EQ(calls_to(e.f, game::F_06063796).at(0).r[5], 15u);
    EXPECT_EQ(calls_to(e.f, game::F_06063760).at(0).r[6], 0xFFu);
}

// 29: the closing step: the cast's last command, slot 8's object to its removal, the colours filled, the
// ending from the two players' scores, the scene closed.
TEST(St292Event, ClosingStep) {
    // Stand for the two players' actors, 512 bytes apart, so the score word at + 254 of one does
    // not fall into the other.
    constexpr uint32_t P1 = 0x060C4000u, P2 = 0x060C4200u;
    struct row {
        const char *name;
        bool p1, p2;
        int16_t s1, s2;
        uint8_t ending;
    };
    // The ending is 1 when the scores of the players present add up to less than 0: 5 - 9 = -4
    // gives 1, while 5 - 5 = 0 gives 0. With no players the sum is 0 and so is the ending.
    const row rows[] = {
        {"scores 5 and -9: below 0", true, true, 5, -9, 1},
        {"scores 5 and -5: 0", true, true, 5, -5, 0},
        {"only player 1, score 0", true, false, 0, 0, 0},
        {"only player 2, score -1", false, true, 0, -1, 1},
        {"no players", false, false, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put8(STATE, 29);
        // Slot 8's parameter holds the address of its object, which is how the closing step finds
        // what to remove.
        r.f.put32(par_at(8), OBJ);
        r.f.put16(OBJ + 2, 1);
        // A zero pointer means that the player is absent, and the score is then left out of the
        // sum.
        r.f.put32(k0::STORY_ACTORS + 4, w.p1 ? P1 : 0);
        r.f.put32(k0::STORY_ACTORS + 8, w.p2 ? P2 : 0);
        // Stored as the 16-bit pattern, -9 as 0xFFF7; the routine has to read it back as signed
        // for the sum to fall below 0.
        r.f.put16(P1 + 254, (uint16_t)w.s1);
        r.f.put16(P2 + 254, (uint16_t)w.s2);
        // Neither valid outcome, so both an ending of 0 and one of 1 must have been written by the
        // step.
        r.f.put8(k0::ENDING, 9);
        r.run();
        EXPECT_EQ(r.f.get8(STATE), 30u);
        // The last command goes to slots 1 to 5 themselves, not to the slots looked up through the
        // roles.
        for (uint32_t s = 1; s <= 5; ++s) EXPECT_EQ(r.f.get8(cmd_at(s)), 25u);
        EXPECT_EQ(r.f.get16(OBJ + 2), 2u) << "the object's removal";
        // The parameter is cleared along with the removal, so the record keeps no pointer to the
        // object.
        EXPECT_EQ(r.f.get32(par_at(8)), 0u);
        EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
        // The first and last of 2048 colours of two bytes each show that the fill covers the whole
        // range.
        EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 2047), 0x5210u);
        EXPECT_EQ(r.f.get8(k0::ENDING), w.ending);
        EXPECT_EQ(r.f.get8(k0::STORY_MARK_811), 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
    }
}

// The entries inside the script, entered with the routine's frame (eight saves and nine locals) and the
// script's registers.
TEST(St292Event, EntriesInsideTheScript) {
    // The registers R0, R2 and R4 are given per row because each entry lies past the instructions
    // that would have loaded them.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t state;
        uint32_t r0, r2, r4;
        uint8_t next;
        uint32_t slot;  // the command written
        // 0 means that the row checks no command.
        uint8_t value;
    };
    // The two rows at 0x06099B48 enter after the queue has been asked, so R0 stands for its
    // answer: 0 lets state 19 go on to 20, and 3 keeps it at 19.
    const row rows[] = {
        {"the script step", 0x06099670, 22, 0, 0, 0, 23, role(3), 14},
        {"state 0's end", 0x06099770, 0, 0, 0, 0, 1, 0, 0},
        {"state 3 past its timer test", 0x060997F2, 3, 0, 0, 0, 4, 2, 6},
        {"state 5's end", 0x06099866, 5, 0, 0, 0, 6, 3, 6},
        {"state 10's ratio store at 1", 0x0609996C, 10, 256, 1, 1, 11, 5, 9},
        {"state 14's end", 0x06099A48, 14, 0, 0, 15, 15, 0, 15},
        {"state 19 past the queue, empty", 0x06099B48, 19, 0, 0, 0, 20, role(5), 21},
        {"state 19 past the queue, busy", 0x06099B48, 19, 3, 0, 0, 19, 0, 0},
        {"state 22 whole", 0x06099BCA, 22, 0, 0, 0, 23, role(3), 14},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.results = {{role(4), 1}};
        r.f.put8(STATE, w.state);
        // On its last count, so that the states that wait on the timer finish in this run.
        r.f.put32(TIMER, 1);
        // Pushed from 7 down to 0, so word 0 is popped first, into PR, and word 7 last, into R14.
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        // Taken between the saves and the locals. A correct return drops the nine locals and pops
        // eight words, ending at sp + 32.
        const uint32_t sp = r.f.c.r[15];
        for (int k = 0; k < 9; ++k) r.f.push_arg(0);
        // The commands' answers are kept in the frame during the script; state 22 finds role 4's
        // here, and 1 lets it go on to 23.
        r.f.put32(r.f.c.r[15] + 8, 1);  // role 4's result
        // The script keeps the record, the shadow block and the addresses of the message and queue
        // routines in registers across its states, so an entry in its middle needs them loaded
        // beforehand.
        r.f.c.r[14] = REC, r.f.c.r[13] = k0::ZFX2_SHADOW, r.f.c.r[12] = game::F_06064B84, r.f.c.r[11] = 0;
        r.f.c.r[10] = 0xFF00, r.f.c.r[9] = game::F_06064C34, r.f.c.r[8] = 4, r.f.c.r[6] = 128, r.f.c.r[5] = 9;
        // Only the script step's own entry expects the effect pointer's address in R3; the others
        // get 0.
        r.f.c.r[3] = w.entry == 0x06099670 ? game::DISPLAY_EFFECT_PTR : 0, r.f.c.r[7] = 0;
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[4] = w.r4, r.f.c.t = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50007");
        EXPECT_EQ(r.f.get8(STATE), w.next);
        if (w.value != 0) {
            EXPECT_EQ(r.f.get8(cmd_at(w.slot)), w.value);
        }
    }
}

// A state table entry that is none of the 30 steps goes on at the base plus the entry.
TEST(St292Event, UnknownStateOffsetLeavesTheRoutine) {
    event_rig r;
    // Replaces state 4's usual 382 with an offset that belongs to none of the 30 steps.
    r.f.put16(st292::SCRIPT_STATES + 2 * 4, 2000);
    r.f.put8(STATE, 4);
    // The target has no script step behind it, so a stub that does nothing receives the jump and
    // records it.
    r.f.stub(st292::SCRIPT_BASE + 2000, [](sh2_ctx &) {});
    r.f.c.r[4] = REC;
    r.f.run_raw(st292::F_0609959C);
    // The last recorded call shows that the routine jumped to base + 2000 without running some
    // other state in its place.
    EXPECT_EQ(r.f.calls.back().addr, st292::SCRIPT_BASE + 2000);
}

}  // namespace
