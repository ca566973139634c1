// The stage's frame hook: the progress checks that open the two events, the command calls of the
// scripted slots, and the steps of the two scripts.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

// Calls the stage's frame hook on an event record at R and compares the memory and the recorded
// calls it leaves. The routines the hook calls are replaced by stubs whose answers a case can set:
// command results by slot, the message at the queue's head, actors left, updates held. A case
// builds a hook_rig with the progress, event mode and script state it wants, adds its actors and
// counters, and then calls run() for one frame. The record keeps its contents between two runs of
// the same rig, while the call list starts afresh, so a case can first show a step waiting and
// then let it pass.
constexpr uint32_t R = 0x060C3000u;  // the event record
// Offsets into the event record, both indexed by slot: one command byte each from R + 12, one
// 32-bit parameter each from R + 80. Slot 13 therefore has its command at R + 25 and its parameter
// at R + 132.
constexpr uint32_t CMD = 12, PARAM = 80;

// The spacing of 0x200 leaves room for the 440 bytes that hook_rig::actor clears, so setting up
// one slot cannot wipe its neighbour. Slot 8 lies at 0x060C9000.
uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// Holds one guest set up for the hook. The stubs capture this and read result and queue when they
// are called, so a case may change either between two runs, but the rig must stay where it was
// built; the row functions take it by reference for that reason.
struct hook_rig {
    guest_fixture f{&st061_module};
    std::map<uint32_t, uint32_t> result;  // the command routine's R0 by slot (0 unless given)
    uint32_t queue = 0;                   // the message at the queue's head
    // Clears the record before writing progress, mode and state, since the bytes at R + 10 and R +
    // 11 lie in the cleared range. The actor table is emptied too, so a slot has no actor until
    // actor() is called. The defaults give progress 0 with no event running.
    hook_rig(uint8_t progress = 0, uint8_t mode = 0, uint8_t state = 0) {
        st061_code_tables(f);
        f.fill(R, R + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put8(R + 10, progress);
        f.put8(R + 11, state);
        f.put8(k0::STORY_EVENT, mode);
        f.put32(game::CAMERA + cam::X, 0);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
        // Asks count first, so a slot without a given result answers 0 and gains no entry in the
        // map.
        f.stub(st061::F_06099D82, [this](sh2_ctx &c) { c.r[0] = result.count(c.r[4]) ? result[c.r[4]] : 0; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub_ret(game::F_0606352A, 0);
        f.stub_ret(game::F_06062568, mode == 1);  // updates are held while event 1 runs
        f.stub_ret(game::F_060624B0, 0);
        // Answers with the record address of the slot in R5, but neither clears that record nor
        // enters it in STORY_ACTORS.
        f.stub(game::F_060620F6, [](sh2_ctx &c) { c.r[0] = actor_at(c.r[5]); });
        // One fixed address stands for the panel of whichever actor is asked about; the last case
        // of event one reads its halfword at +128.
        f.stub_ret(game::F_06061B94, 0x060C6000u);
        for (uint32_t a :
             {game::F_06062452, game::F_060621BC, game::F_0606261A, game::F_06064B84, game::F_06064BAA,
              game::F_060625CC, k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a);
    }
    // Wipes the whole record before setting X, so other fields such as ACTION, SCORE or POINTS
    // must be written after this call.
    void actor(uint32_t slot, uint32_t x = 0) {
        const uint32_t a = actor_at(slot);
        f.fill(a, a + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
        f.put32(a + act::X, x);
    }
    // Drops the calls of the previous frame, so later checks count this frame alone, and loads R4
    // again because an earlier run may have changed it.
    void run() {
        f.calls.clear();
        f.c.r[4] = R;
        f.run(st061::F_060994A8);
    }
    uint32_t cmd(uint32_t s) const { return f.get8(R + CMD + s); }
    uint32_t par(uint32_t s) const { return f.get32(R + PARAM + 4 * s); }
    // Lists the R4 values of the F_06064B84 calls in order. A replacement made through F_06064BAA
    // does not appear here and has to be checked separately.
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St061Hook, EventOneOpensAtTheCameraMarkWithTheAreaClear) {
    struct row {
        const char *name;
        uint32_t camera, actors;
        bool opens;
    };
    // X is 16.16 fixed point, so the mark 0x04000000 is 1024 and the second row falls short by
    // 1/65536. The last row needs a signed comparison: taken as unsigned, 0x80000000 would lie far
    // past the mark and open the event.
    const row rows[] = {{"at the mark", 0x04000000, 0, true},
                        {"one unit short", 0x03FFFFFF, 0, false},
                        {"far on, an actor left", 0x7F000000, 1, false},
                        {"negative X", 0x80000000, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.f.put32(game::CAMERA + cam::X, w.camera);
        h.f.stub_ret(game::F_0606352A, w.actors);
        h.run();
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), w.opens ? 1u : 0u);
        EXPECT_EQ(h.f.get8(R + 10), w.opens ? 1u : 0u);
        const auto flag = calls_to(h.f, game::F_06062452);
        ASSERT_EQ(flag.size(), w.opens ? 1u : 0u);
        if (w.opens) {
            EXPECT_EQ(gt_hex(flag[0].r[4]), "00040003");
            EXPECT_EQ(calls_to(h.f, game::F_060621BC).size(), 1u);
            EXPECT_EQ(calls_to(h.f, game::F_0606261A).size(), 1u);
        }
        // The arguments of the actor count are compared for the row at the mark only; the other
        // rows do not settle whether the count is asked for at all.
        if (w.camera == 0x04000000) {
            const auto count = calls_to(h.f, game::F_0606352A);
            ASSERT_EQ(count.size(), 1u);
            EXPECT_EQ(count[0].r[4], 8u);
            EXPECT_EQ(count[0].r[5], 31u);
        }
    }
}

TEST(St061Hook, EventTwoOpensAtAnEighthOfTheSlotEightMaximum) {
    struct row {
        const char *name;
        int16_t max, points;
        uint32_t busy;
        bool opens;
        int16_t after;
    };
    // The limit is the maximum divided by 8, rounded toward zero: 100 gives 12 and -9 gives -1. An
    // arithmetic shift would give -2 for -9, and the row with -1 points would then fail to open.
    // Points below the limit are raised to it when the event opens, so 5 becomes 12, but stay
    // untouched while updates are held.
    const row rows[] = {{"at the limit", 100, 12, 0, true, 12},  {"one above", 100, 13, 0, false, 13},
                        {"below: raised", 100, 5, 0, true, 12},  {"negative maximum", -9, -1, 0, true, -1},
                        {"negative, above", -9, 0, 0, false, 0}, {"updates held", 100, 5, 1, false, 5}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h(1);
        h.actor(8);
        h.f.put16(actor_at(8) + act::POINTS_MAX, (uint16_t)w.max);
        h.f.put16(actor_at(8) + act::POINTS, (uint16_t)w.points);
        // Replaces the answer set by the constructor, which is 0 here because the mode is 0.
        h.f.stub_ret(game::F_06062568, w.busy);
        h.run();
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), w.opens ? 2u : 0u);
        EXPECT_EQ(h.f.get8(R + 10), w.opens ? 4u : 1u);
        EXPECT_EQ((int16_t)h.f.get16(actor_at(8) + act::POINTS), w.after);
    }
    // The mode is 0, so no script runs either, and the call list must stay completely empty. 0x80
    // covers a progress byte that is negative when read as signed.
    for (uint8_t p : {2, 4, 0x80}) {
        SCOPED_TRACE(p);
        hook_rig h(p);
        h.run();
        EXPECT_TRUE(h.f.calls.empty()) << "no other progress value checks anything";
    }
}

TEST(St061Hook, CommandCallsOfTheScriptedSlots) {
    auto calls = [](const hook_rig &h) {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : calls_to(h.f, st061::F_06099D82)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(R));
            v.push_back({c.r[4], c.r[6]});
        }
        return v;
    };
    // Pairs of slot (R4) and R6. Slots 0 to 5 pass their own number in R6, the later ones pass
    // 0xFF, and slot 6 gets no call in either event.
    std::vector<std::pair<uint32_t, uint32_t>> two = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    // Copied before the loops below extend the lists: event two goes on to slot 16 for 16 calls,
    // event one stops at slot 12 for 12.
    std::vector<std::pair<uint32_t, uint32_t>> one = two;
    for (uint32_t s = 7; s <= 16; ++s) two.push_back({s, 0xFF});
    for (uint32_t s = 7; s <= 12; ++s) one.push_back({s, 0xFF});
    {
        hook_rig h(4, 2, 11);
        h.run();
        EXPECT_EQ(calls(h), two);
        // Also fixes the return address that the third call, the one for slot 2, carries in PR.
        EXPECT_EQ(gt_hex(calls_to(h.f, st061::F_06099D82)[2].pr), "06099594");
    }
    {
        hook_rig h(1, 1, 8);
        h.run();
        EXPECT_EQ(calls(h), one);
    }
    for (uint8_t m : {0, 3, 0xFF}) {
        hook_rig h(4, m);
        h.run();
        EXPECT_TRUE(calls(h).empty()) << (int)m;
    }
}

TEST(St061Hook, EventTwoScriptSteps) {
    // One frame of script two, started directly in the given state. Earlier steps have not run, so
    // set must supply whatever they would have left, such as the counter at R + 52. A null set
    // keeps the rig as built, and a null check compares the next state alone. Both are plain
    // function pointers, so their lambdas cannot capture and must work through the rig.
    struct row {
        const char *name;
        uint8_t state;
        void (*set)(hook_rig &);
        uint8_t next;
        void (*check)(hook_rig &);
    };
    const row rows[] = {
        {"0: waits for slot 8 standing", 0, [](hook_rig &h) { h.actor(8); }, 0, nullptr},
        {"0: lines up", 0,
         [](hook_rig &h) {
             h.actor(8);
             h.actor(7, 0x01230000);
             // 16 is the action the script accepts as standing; the row above leaves it at 0 and
             // stays in state 0.
             h.f.put8(actor_at(8) + act::ACTION, 16);
         },
         1,
         [](hook_rig &h) {
             for (uint32_t s : {8u, 9u, 10u, 11u, 12u}) EXPECT_EQ(h.cmd(s), 5u) << s;
             // R + 56 takes over the X of slot 7. Later steps place their spawns relative to this
             // value.
             EXPECT_EQ(gt_hex(h.f.get32(R + 56)), "01230000");
             EXPECT_EQ(gt_hex(h.f.get32(game::CAMERA + cam::LIMIT_R)), "7FFF0000");
         }},
        {"1: slot 8 done", 1, [](hook_rig &h) { h.result[8] = 1; }, 2,
         [](hook_rig &h) {
             EXPECT_EQ(h.cmd(8), 6u);
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(h.cmd(s), 5u);
         }},
        {"2: party sum 0 keeps message 7", 2,
         [](hook_rig &h) {
             h.f.put32(R + 56, 0x01000000);
             // Filled with a nonzero pattern so that the zeros and the 1 expected below must have
             // been written by the step, not left over from cleared memory.
             h.f.fill(game::SPAWN, game::SPAWN + 12, 0xEE);
         },
         3,
         [](hook_rig &h) {
             EXPECT_EQ(h.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(h.f.get8(game::SPAWN + 6), 1u) << "the spawn request's level";
             EXPECT_EQ(h.f.get16(game::SPAWN + 8), 0u);
             EXPECT_EQ(h.messages(), std::vector<uint32_t>{7});
             EXPECT_TRUE(calls_to(h.f, game::F_06064BAA).empty());
             const auto sp = calls_to(h.f, game::F_060620F6);
             ASSERT_EQ(sp.size(), 1u);
             EXPECT_EQ(sp[0].r[4], 29u);
             EXPECT_EQ(sp[0].r[5], 13u);
             // 0x02000000, or 512 pixels, to the right of the 0x01000000 put in R + 56.
             EXPECT_EQ(gt_hex(sp[0].r[6]), "03000000");
             EXPECT_EQ(gt_hex(sp[0].r[7]), "00C00000");
             EXPECT_EQ(h.f.get32(R + 52), 0x70u);
         }},
        {"2: party sum -1 replaces it by 8", 2,
         [](hook_rig &h) {
             h.actor(1);
             // 0xFFFF counts as -1, so the sum is negative and message 7 is replaced by 8.
             h.f.put16(actor_at(1) + act::SCORE, 0xFFFF);
         },
         3, [](hook_rig &h) { EXPECT_EQ(calls_to(h.f, game::F_06064BAA).at(0).r[4], 8u); }},
        {"3: level 1 at 0x10", 3, [](hook_rig &h) { h.f.put32(R + 52, 0x10); }, 3,
         [](hook_rig &h) {
             EXPECT_EQ(calls_to(h.f, k0::F_060086D4).at(0).r[4], 1u);
             EXPECT_EQ(calls_to(h.f, k0::F_060086D4).at(0).r[5], 1u);
             EXPECT_EQ(h.f.get32(R + 52), 0x0Fu);
             EXPECT_TRUE(calls_to(h.f, k0::F_060089BA).empty());
         }},
        {"3: level 0 at 1, then paused", 3, [](hook_rig &h) { h.f.put32(R + 52, 1); }, 4,
         [](hook_rig &h) {
             EXPECT_EQ(calls_to(h.f, k0::F_060086D4).at(0).r[4], 0u);
             EXPECT_EQ(calls_to(h.f, k0::F_060089BA).size(), 1u);
             EXPECT_EQ(h.cmd(13), 11u);
             EXPECT_EQ(gt_hex(h.f.get32(R + 56)), "00400000");
         }},
        {"3: waits for the queue", 3,
         [](hook_rig &h) {
             h.f.put32(R + 52, 1);
             // With a message still queued the counter must hold at 1, so neither the countdown
             // nor the state moves on.
             h.queue = 3;
         },
         3, [](hook_rig &h) { EXPECT_EQ(h.f.get32(R + 52), 1u); }},
        {"4: slot 13 done", 4,
         [](hook_rig &h) {
             h.result[13] = 1;
             h.actor(13, 0x02220000);
         },
         5,
         [](hook_rig &h) {
             for (uint32_t s : {0u, 1u, 2u, 7u, 8u, 9u, 10u, 11u, 12u}) EXPECT_EQ(h.par(s), 0x02220000u) << s;
             // Slot 8 is left out of this list: the row checks its parameter above but says
             // nothing about its command.
             for (uint32_t s : {0u, 1u, 2u, 7u, 9u, 10u, 11u, 12u}) EXPECT_EQ(h.cmd(s), 2u) << s;
             EXPECT_EQ(h.messages(), std::vector<uint32_t>{9});
             EXPECT_EQ(calls_to(h.f, k0::F_06008714).at(0).r[4], 7u);
             const auto sp = calls_to(h.f, game::F_060620F6);
             ASSERT_EQ(sp.size(), 3u);
             const uint32_t depth[] = {0, 0x00600000, 0x00C00000};
             for (uint32_t i = 0; i < 3; ++i) {
                 EXPECT_EQ(sp[i].r[4], 15u);
                 EXPECT_EQ(sp[i].r[5], 14 + i);
                 EXPECT_EQ(gt_hex(sp[i].r[6]), "02000000");
                 EXPECT_EQ(sp[i].r[7], depth[i]);
             }
             EXPECT_EQ(gt_hex(h.f.get32(R + 56)), "00400000");
         }},
        {"5: sum cut to 16 bits is negative", 5,
         [](hook_rig &h) {
             h.actor(1);
             h.actor(2);
             // 0x7000 + 0x7000 is 0xE000, which is -8192 in 16 bits but 57344 in a wider sum. The
             // script must take the negative path to state 8, not the other one to state 7.
             h.f.put16(actor_at(1) + act::SCORE, 0x7000);
             h.f.put16(actor_at(2) + act::SCORE, 0x7000);
         },
         8,
         [](hook_rig &h) {
             EXPECT_EQ(h.messages(), std::vector<uint32_t>{11});
             EXPECT_EQ(gt_hex(calls_to(h.f, game::F_06062452).at(0).r[4]), "00040004");
             EXPECT_EQ(gt_hex(h.f.get32(R + 76)), "01000000");
         }},
        {"5: waits for the queue", 5, [](hook_rig &h) { h.queue = 4; }, 5,
         [](hook_rig &h) { EXPECT_TRUE(h.messages().empty()); }},
        {"5: sum not negative", 5, nullptr, 7,
         [](hook_rig &h) {
             for (uint32_t s : {14u, 15u, 16u}) EXPECT_EQ(h.cmd(s), 12u);
             EXPECT_EQ(h.par(14), 0x20u);
             EXPECT_EQ(h.par(15), 0x10u);
             EXPECT_EQ(h.par(16), 1u);
             EXPECT_EQ(h.f.get32(R + 52), 0x20u);
         }},
        {"7: counts down", 7, [](hook_rig &h) { h.f.put32(R + 52, 2); }, 7, nullptr},
        {"7: runs out", 7, [](hook_rig &h) { h.f.put32(R + 52, 1); }, 6,
         [](hook_rig &h) {
             EXPECT_EQ(h.par(8), 0x40u);
             for (uint32_t s = 7; s <= 13; ++s) EXPECT_EQ(h.cmd(s), 14u) << s;
             EXPECT_EQ(h.messages(), std::vector<uint32_t>{10});
         }},
        {"6: waits for slot 7's command", 6, [](hook_rig &h) { h.result[7] = 14; }, 6,
         [](hook_rig &h) { EXPECT_EQ(h.cmd(0), 0u); }},
        {"6: slot 7 done", 6, [](hook_rig &h) { h.result[7] = 1; }, 10,
         [](hook_rig &h) {
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(h.cmd(s), 7u);
         }},
        {"8: queue empty", 8, nullptr, 9,
         [](hook_rig &h) {
             const uint32_t par[7] = {0, 0x50, 0x20, 0x38, 0x30, 0x40, 0x28};  // slots 7 to 13
             for (uint32_t s = 7; s <= 13; ++s) EXPECT_EQ(h.par(s), par[s - 7]) << s;
             for (uint32_t s = 7; s <= 13; ++s) EXPECT_EQ(h.cmd(s), 17u) << s;
             EXPECT_EQ(h.f.get32(R + 52), 0x20u);
         }},
        {"9: runs out", 9, [](hook_rig &h) { h.f.put32(R + 52, 1); }, 10,
         [](hook_rig &h) {
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(h.par(s), 0x60u) << s;
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(h.cmd(s), 7u) << s;
             EXPECT_EQ(h.par(14), 0x20u);
             EXPECT_EQ(h.par(15), 0x10u);
             EXPECT_EQ(h.par(16), 1u);
             for (uint32_t s : {14u, 15u, 16u}) EXPECT_EQ(h.cmd(s), 12u) << s;
         }},
        {"10: difficulty 0", 10, [](hook_rig &h) { h.result[0] = 1; }, 11,
         [](hook_rig &h) {
             EXPECT_EQ(h.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(h.f.get8(k0::STORY_MARK_EE), 0u);
         }},
        {"10: difficulty 1", 10,
         [](hook_rig &h) {
             h.result[0] = 1;
             h.f.put8(k0::DIFFICULTY, 1);
         },
         11,
         [](hook_rig &h) {
             EXPECT_EQ(h.f.get8(k0::STORY_MARK_EE), 1u);
             EXPECT_EQ(h.f.get8(k0::STORY_MARK_EF), 1u);
         }},
        {"11: the end", 11, nullptr, 11, nullptr},
        {"negative state", 0x80, nullptr, 0x80, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h(4, 2, w.state);
        // Defaults for each row, written before set so that a row can override them, as the one
        // for difficulty 1 does.
        h.f.put8(k0::STORY_MARK_EE, 0);
        h.f.put8(k0::DIFFICULTY, 0);
        h.f.put8(k0::STORY_END, 0);
        if (w.set) w.set(h);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), w.next);
        if (w.check) w.check(h);
        // Takes in both 11 and 0x80, as the state is unsigned here. The 16 calls are those for
        // slots 0 to 5 and 7 to 16, so no script step did anything through a stub.
        if (w.state >= 11) {
            EXPECT_EQ(h.f.calls.size(), 16u) << "only the command calls";
        }
    }
}

TEST(St061Hook, EventOneScriptSteps) {
    {
        SCOPED_TRACE("0: the six spawns");
        hook_rig h(1, 1, 0);
        h.f.put32(R + 56, 0x03000000);
        std::vector<std::pair<uint32_t, uint32_t>> request;  // the request's level and word at each spawn
        // The spawns share a single request block, so its level and word are copied at each call;
        // after the frame only the last pair, 0x1E and 0, could still be read. The stub must go on
        // returning the actor, because the panel calls below expect that address.
        h.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            request.push_back({h.f.get8(game::SPAWN + 6), h.f.get16(game::SPAWN + 8)});
            c.r[0] = actor_at(c.r[5]);
        });
        h.run();
        EXPECT_EQ(request,
                  (std::vector<std::pair<uint32_t, uint32_t>>{
                      {0x12, 0x31}, {0x12, 0x31}, {0x12, 0x31}, {0x12, 0x31}, {0x14, 0x2E}, {0x1E, 0}}));
        const uint32_t par[] = {0x50, 0x30, 0x40, 0x50, 0x50};  // slots 8 to 12
        for (uint32_t s = 8; s <= 12; ++s) EXPECT_EQ(h.par(s), par[s - 8]) << s;
        EXPECT_EQ(h.f.get8(R + 11), 1u);
        const auto sp = calls_to(h.f, game::F_060620F6);
        ASSERT_EQ(sp.size(), 6u);
        // In spawn order, not slot order. X lies 0x02000000 to either side of the 0x03000000 in R
        // + 56: slot 11 enters on the left at 0x01000000, the other five on the right at
        // 0x05000000.
        const uint32_t kind[] = {29, 29, 29, 29, 28, 27}, slot[] = {9, 10, 11, 12, 8, 7},
                       x[] = {0x05000000, 0x05000000, 0x01000000, 0x05000000, 0x05000000, 0x05000000},
                       z[] = {0, 0x00C00000, 0x00600000, 0x00C00000, 0, 0x00600000};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(sp[i].r[4], kind[i]) << i;
            EXPECT_EQ(sp[i].r[5], slot[i]) << i;
            EXPECT_EQ(gt_hex(sp[i].r[6]), gt_hex(x[i])) << i;
            EXPECT_EQ(sp[i].r[7], z[i]) << i;
        }
        const auto panels = calls_to(h.f, game::F_06061B94);
        // Panels are looked up for the first four spawns only, slots 9 to 12; slots 8 and 7 get no
        // such call.
        ASSERT_EQ(panels.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(panels[i].r[4]), gt_hex(actor_at(slot[i])));
        EXPECT_EQ(h.f.get8(game::SPAWN + 6), 0x1Eu);
        EXPECT_EQ(h.f.get16(game::SPAWN + 8), 0u);
        for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(h.cmd(s), 4u);
        for (uint32_t s : {8u, 9u, 10u, 11u, 12u}) EXPECT_EQ(h.cmd(s), 8u);
        EXPECT_EQ(h.par(10), 0x40u);
        EXPECT_EQ(h.messages(), std::vector<uint32_t>{1});
    }
    {
        SCOPED_TRACE("0: waits while the party moves");
        hook_rig h(1, 1, 0);
        h.f.stub_ret(game::F_060624B0, 1);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 0u);
        EXPECT_TRUE(calls_to(h.f, game::F_060620F6).empty());
    }
    {
        SCOPED_TRACE("6: the camera still panning");
        hook_rig h(1, 1, 6);
        h.f.put32(R + 56, 0x03000000);
        // The step waits until R + 68 equals the target in R + 56. Once they match, the target
        // moves back by 0x00800000, from 768 to 640 pixels.
        h.f.put32(R + 68, 0x02F00000);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 6u);
        h.f.put32(R + 68, 0x03000000);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 7u);
        EXPECT_EQ(h.cmd(7), 15u);
        EXPECT_EQ(gt_hex(h.f.get32(R + 56)), "02800000");
    }
    {
        SCOPED_TRACE("4: entry 0 not standing waits");
        hook_rig h(1, 1, 4);
        // Slot 8 being done is not sufficient by itself: the first run must still wait because the
        // actor of entry 0 has action 0.
        h.result[8] = 1;
        h.actor(0);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 4u);
        h.f.put8(actor_at(0) + act::ACTION, 16);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 5u);
        EXPECT_EQ(h.cmd(1), 16u);
        EXPECT_EQ(h.cmd(2), 16u);
    }
    {
        SCOPED_TRACE("2: message 2 once slot 7's command is done");
        hook_rig h(1, 1, 2);
        // Any result but 1 would do to show waiting; 3 makes sure that the step does not merely
        // test for nonzero.
        h.result[7] = 3;
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 2u);
        EXPECT_TRUE(h.messages().empty());
        h.result[7] = 1;
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 3u);
        EXPECT_EQ(h.messages(), std::vector<uint32_t>{2});
    }
    {
        SCOPED_TRACE("5: slot 8 to the right limit once the queue is empty");
        hook_rig h(1, 1, 5);
        // This limit must turn up as the parameter of slot 8 with command 2, while the target in R
        // + 56 moves on by 128 pixels, from 0x03000000 to 0x03800000.
        h.f.put32(game::CAMERA + cam::LIMIT_R, 0x05800000);
        h.f.put32(R + 56, 0x03000000);
        h.queue = 6;
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 5u);
        EXPECT_EQ(h.cmd(8), 0u);
        h.queue = 0;
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 6u);
        EXPECT_EQ(gt_hex(h.par(8)), "05800000");
        EXPECT_EQ(h.cmd(8), 2u);
        EXPECT_EQ(h.messages(), std::vector<uint32_t>{6});
        EXPECT_EQ(gt_hex(h.f.get32(R + 56)), "03800000");
    }
    {
        SCOPED_TRACE("7: the event ends");
        hook_rig h(1, 1, 7);
        h.result[7] = 1;
        h.actor(8);
        h.f.put32(R + 56, 0x04000000);
        h.f.put32(R + 68, 0x04000000);
        // All bits start set, so the 0xFFFD expected below shows that bit 1 alone is cleared and
        // the rest are kept.
        h.f.put16(0x060C6000u + 128, 0xFFFF);
        h.run();
        EXPECT_EQ(h.f.get8(R + 11), 8u);
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), 0u);
        EXPECT_EQ(h.f.get8(actor_at(8) + 260), 1u);
        EXPECT_EQ(h.f.get16(0x060C6000u + 128), 0xFFFDu);
        // The limits end up 0x02800000, or 640 pixels, to either side of 0x04000000: 1024 - 640 =
        // 384 on the left and 1024 + 640 = 1664 on the right.
        EXPECT_EQ(gt_hex(h.f.get32(game::CAMERA + cam::LIMIT_L)), "01800000");
        EXPECT_EQ(gt_hex(h.f.get32(game::CAMERA + cam::LIMIT_R)), "06800000");
        EXPECT_EQ(calls_to(h.f, game::F_060625CC).size(), 1u);
    }
}

}  // namespace
