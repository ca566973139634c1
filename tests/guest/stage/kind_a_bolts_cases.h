// Kind A's motion mode 17, ST251.BIN's body that ST211.BIN holds 0x788 higher: the spray's draws and
// effects, the thrown object, the child at frame 1, the end; and the entries inside. Each holder's test
// names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace kind_a_bolts_cases {

// Plays the spray mode against scripted random draws, one tick per table row, and checks which
// effects, sounds, thrown object and child come out. The draws decide the path through frame 0, so
// each row lists them in the order the routine takes them, and a run must use up exactly that
// list. The rig's stubs record the effect kinds and sounds as they happen, because the request
// records are reused from call to call. The inner entries run the same body from the middle, with
// the stack frame and registers set by hand.
constexpr uint32_t A = 0x060C1000u, CH = 0x060C2000u, REQ = game::SPAWN_REQUEST, ROW = game::EFFECT_REQUEST;
constexpr int32_t M = 0x10000;

// Holds the actor, the child and the draw script for one run. The stubs point back into the rig,
// so it must stay where it was built; draws and child may be set until the run starts.
struct spray_rig {
    guest_fixture f;
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    uint32_t child = CH;
    std::vector<uint32_t> kinds, sounds;
    explicit spray_rig(const stage_held_at &k) : f(k.m) {
        for (uint32_t s : {game::F_060780CA, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // The kind is taken at the moment of the call. Both effects go through the same record, so
        // after the run only the second one could still be read.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) { kinds.push_back(f.get16(c.r[4] + 24)); });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // The assertion leaves just this stub: the run goes on with R0 as it was, and the test is
        // marked as failed.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ASSERT_LT(drawn, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[drawn++];
        });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = child; });
        f.fill(A, A + 440, 0);
        // The child starts as 0xEE bytes and the clearing callees are empty stubs, so a field
        // shows an expected value only if the routine itself stored it.
        f.fill(CH, CH + 320, 0xEE);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // The thrown object and the child both take a bias one above this, 10.
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 3);
        f.c.r[4] = A;
    }
};

inline void frames(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> kinds, sounds;
        bool thrown, child;
    };
    // A draw of 1 fails each of the three chances, so the first row takes three draws. An effect
    // that comes up takes one more draw before the next chance: 0x10 then 9, 0x20 then 2, and 1
    // for no throw. A throw, here on 8, takes three more, for its two offsets and its action.
    const row rows[] = {
        {"spray, no chance taken", 0, 0, 0, {1, 1, 1}, {}, {}, false, false},
        {"spray, both effects", 0, 0, 0, {0x10, 9, 0x20, 2, 1}, {84, 83}, {}, false, false},
        {"spray and a thrown object", 0, 0, 0, {1, 1, 8, 0x21, 30, 2}, {}, {30}, true, false},
        {"frame 1's first tick: the child and sound 24", 1, 0, 0, {}, {}, {24}, false, true},
        {"frame 1, a later tick: nothing", 1, 0, 1, {}, {}, {}, false, false},
        {"the end: the task state 2 only", 0, 1, 0, {}, {}, {}, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spray_rig h(k);
        h.draws = w.draws;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.run(k.at(0x0609C214u));
        // Catches a run that takes too few draws; the stub catches one that takes too many.
        EXPECT_EQ(h.drawn, h.draws.size());
        EXPECT_EQ(h.kinds, w.kinds);
        EXPECT_EQ(h.sounds, w.sounds);
        EXPECT_EQ(h.f.get16(A + act::STATE), w.end ? 2u : 0u);
        size_t thrown = 0;
        for (const call_rec &c : h.f.calls) thrown += c.addr == game::F_060780CA;
        EXPECT_EQ(thrown, w.thrown ? 1u : 0u);
        // The effect record's height ends, 32.0 to each side of 200.0, are filled in before the
        // chances are known, so they hold even in the row with no effect.
        if (w.frame == 0 && !w.end) {
            EXPECT_EQ(h.f.get32(ROW + 4), (uint32_t)(200 * M - 0x200000));
            EXPECT_EQ(h.f.get32(ROW + 16), (uint32_t)(200 * M + 0x200000));
            EXPECT_EQ(h.f.get16(ROW + 26), 4u);
        }
        if (w.thrown) {
            // v = 0x21 - 32 = 1, w = 30 % 24 = 6; the action 4 on an even draw.
            EXPECT_EQ(gt_hex(h.f.get32(REQ + 4)), gt_hex((uint32_t)(100 * M + 0x100 * 256)));
            EXPECT_EQ(gt_hex(h.f.get32(REQ + 8)), gt_hex((uint32_t)(200 * M - 6 * 0x100 * 256)));
            EXPECT_EQ(h.f.get8(REQ + 52), 4u);
            EXPECT_EQ(h.f.get16(REQ + 46), 10u);
            EXPECT_EQ(h.f.get16(REQ + 50), 0x1850u);
        }
        if (w.child) {
            EXPECT_EQ(h.f.get8(CH + obj::KIND), 1u);
            EXPECT_EQ(h.f.get8(CH + act::ACTION), 12u);
            EXPECT_EQ(h.f.get8(CH + act::MOTION), 44u);
            EXPECT_EQ(h.f.get32(CH + obj::X), (uint32_t)(100 * M));
            EXPECT_EQ(h.f.get32(CH + obj::ADEPTH), 16u);
            EXPECT_EQ(h.f.get8(CH + act::SAVED_SIDE), 0xFEu);
            EXPECT_EQ(h.f.get16(CH + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(h.f.get32(CH + 8), A);
            // A tail jump leaves the caller's PR in place, so the last call must carry the PR the
            // routine was entered with. This holds only while the sound stays the final call.
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr) << "sound 24 by a tail jump";
        }
    }
    // A spawn that returns 0 must also leave out the sound, which comes after the child is filled
    // in.
    spray_rig h(k);
    h.child = 0;
    h.f.put8(A + act::FRAME, 1);
    h.f.run(k.at(0x0609C214u));
    EXPECT_TRUE(h.sounds.empty()) << "no child, no sound";
}

// The entries inside that a holder has (model addresses): 0609C276 frame 0 past the effect record's X,
// 0609C3CC the thrown object's last store, 0609C430 the child's fields.
inline void entries_inside(const stage_held_at &k, std::initializer_list<uint32_t> entries) {
    for (uint32_t entry : entries) {
        SCOPED_TRACE(gt_hex(entry));
        // This entry has its own setup. Any address other than this one and 0609C3CC is run as the
        // child entry below.
        if (entry == 0x0609C276u) {
            // Frame 0 with its X stored: the rest of the effect record, both effects, no thrown object.
            spray_rig h(k);
            h.draws = {0x10, 9, 0x20, 2, 1};
            // Eight words in all: the R14 marker first, PR sixth, and the zero pushed below as the
            // local on top.
            for (int i = 0; i < 7; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == 5 ? 0x06001230u : 0u);
            h.f.push_arg(0);
            h.f.c.r[0] = act::X, h.f.c.r[10] = 0, h.f.c.r[13] = ROW, h.f.c.r[14] = A;
            // The entry lies just past the store of X, so this marker must survive the run.
            h.f.put32(ROW, 0x12345678u);
            h.f.run_raw(k.at(entry));
            EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
            EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
            EXPECT_EQ(h.drawn, h.draws.size());
            EXPECT_EQ(h.kinds, (std::vector<uint32_t>{84, 83}));
            EXPECT_EQ(gt_hex(h.f.get32(ROW)), "12345678") << "the X is not stored again";
            EXPECT_EQ(h.f.get32(ROW + 12), (uint32_t)(100 * M));
            EXPECT_EQ(h.f.get32(ROW + 16), (uint32_t)(200 * M + 0x200000));
            EXPECT_EQ(h.f.get16(ROW + 26), 4u);
            continue;
        }
        spray_rig h(k);
        h.f.put8(A + act::FRAME, 1);
        // Timer 5 keeps the thrown entry from going on to make a child when it reaches the frame 1
        // test. The child entry starts beyond that test, so there the timer does not matter.
        h.f.put16(A + act::FRAME_TIMER, 5);
        for (int i = 0; i < 7; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == 5 ? 0x06001230u : 0u);
        h.f.push_arg(0);
        const bool thrown = entry == 0x0609C3CCu;
        // R0 is the field offset for the first access, on the actor's bias or the child's KIND. R3
        // carries the 12 expected in the child's ACTION.
        h.f.c.r[0] = thrown ? act::DEPTH_BIAS : obj::KIND, h.f.c.r[3] = 12, h.f.c.r[4] = REQ;
        h.f.c.r[10] = 0, h.f.c.r[11] = k0::F_0601BBBC, h.f.c.r[12] = k0::F_06012336;
        h.f.c.r[13] = thrown ? REQ : CH, h.f.c.r[14] = A;
        h.f.run_raw(k.at(entry));
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (thrown) {
            EXPECT_EQ(h.f.get16(REQ + 46), 10u);
            EXPECT_TRUE(h.sounds.empty()) << "frame 1 past its first tick: no child";
        } else {
            EXPECT_EQ(h.f.get8(CH + act::ACTION), 12u);
            EXPECT_EQ(h.sounds, std::vector<uint32_t>{24});
        }
    }
}

}  // namespace kind_a_bolts_cases

// Defines only the shared tick test; a holder's test calls entries_inside itself with the
// addresses it has.
#define KIND_A_BOLTS_TESTS(SUITE, HOLDER)                                                                    \
    TEST(SUITE, Frames) {                                                                                    \
        kind_a_bolts_cases::frames(HOLDER);                                                                  \
    }
