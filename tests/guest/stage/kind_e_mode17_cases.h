// Kind E's motion mode 17 (the end of the fighter's life), which ST031.BIN holds at the model's address
// and ST052.BIN 0x68EC higher (one body for both). Each module's test names its module and shift and
// runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/kind_e_cases.h"

namespace stage_kind_e_mode17_cases {

// Runs motion mode 17 on a prepared actor and checks its outcome by animation step. The end of the
// animation is tested before anything else and only marks the actor; step 0 draws random numbers
// for bursts and debris; the first frame of step 1 allocates one large object. The rig answers the
// allocator and the random number routine from lists, so each row fixes the path taken, and the
// requests and the new object are then read back from guest memory.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;
// The model's address; the cases turn it into the module's own through k.at before they run it.
constexpr uint32_t MODE_17 = 0x06099890u;

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> out;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) out.push_back(c);
    return out;
}

// An actor at a known place, the object allocator answering from a list, the random numbers from
// another (then 1), every GAME.BIN and kernel callee of the mode stubbed.
struct rig {
    guest_fixture f;
    std::vector<uint32_t> allocs;  // the records the allocator hands out in turn (0: none free)
    // The frame selects the step. The timer defaults to 0, which together with frame 1 is the
    // first frame of step 1, the one that allocates.
    rig(const stage_kind_e &k, uint8_t frame, uint16_t timer = 0) : f(k.m) {
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Rounds a byte count up to blocks of 128: 320 bytes give 447 / 128, that is 3, the block
        // count the large object case expects in R6.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606F9C2, game::F_060780CA, k0::F_060082B4})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        // 0xEE in the unused records makes a field that the mode must set to 0 fail if it was left
        // out.
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
    }
    // Has to be called before run(). Once the list is used up the answer is 1, which loses both
    // the 1 in 16 and the 1 in 8 chance, so surplus draws start nothing but are still counted by
    // draws().
    void randoms(std::vector<uint32_t> v) {
        random_ = std::move(v);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = random_.empty() ? 1 : random_.front();
            if (!random_.empty()) random_.erase(random_.begin());
        });
    }
    int draws() const { return (int)calls_to(f, k0::F_06012336).size(); }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }

private:
    // A member and not a local, because the stub reads it long after randoms() has returned.
    std::vector<uint32_t> random_;
};

// The animation's end marks the removal (state 2) in any step and calls nothing.
inline void end_marks_the_removal_in_any_step(const stage_kind_e &k) {
    // Both steps would otherwise do something: frame 0 draws random numbers, and frame 1 with
    // timer 0 allocates the large object. The empty call list shows that the end flag is tested
    // first.
    for (uint8_t frame : {0, 1}) {
        SCOPED_TRACE(frame);
        rig r(k, frame);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::STATE, 1);
        // An empty script still installs the stub, so an unexpected draw would be recorded and
        // fail the checks below.
        r.randoms({});
        r.run(k.at(MODE_17));
        EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
        EXPECT_EQ(r.draws(), 0);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Step 0: two chances of 1 in 16 of a burst of kind 81 to 86, then 1 in 8 sound 30 and a debris object.
inline void bursts_and_debris(const stage_kind_e &k) {
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> random;
        std::vector<uint16_t> bursts;  // effect kinds emitted
        bool debris;
        int32_t x, height;  // the debris position
        uint8_t look;
    };
    // clang-format off
    const row rows[] = {
        {"no roll comes up: three draws", 1, {1, 2, 3}, {}, false, 0, 0, 0},
        {"both bursts", 1, {0x10, 11, 0x20, 6, 5}, {86, 81}, false, 0, 0, 0},
        {"every chance: eight draws", 0, {0x10, 11, 0x20, 6, 0x08, 0, 79, 1}, {86, 81}, true, 0x00500000 - (48 << 16), 0x00200000 - (79 << 16), 9},
        {"facing 1, offsets -48 and 79: X + 48.0, look 9", 1, {1, 1, 0x08, 0, 79, 1}, {}, true, 0x00500000 + (48 << 16), 0x00200000 - (79 << 16), 9},
        {"offsets 47 and 0, look 4", 1, {1, 1, 0, 95, 80, 2}, {}, true, 0x00500000 - (47 << 16), 0x00200000, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k, 0);
        r.randoms(w.random);
        r.f.put8(A + act::FACING, w.facing);
        std::vector<uint16_t> kinds;
        // The kind is read at the moment of the call because both bursts use the same request
        // record; after the run only the second kind would be left in it.
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::EFFECT_REQUEST));
            kinds.push_back((uint16_t)r.f.get16(game::EFFECT_REQUEST + 24));
        });
        // A marker fill, so the check at the end can show that a field outside the debris setup
        // was not written.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        r.run(k.at(MODE_17));
        EXPECT_EQ(r.draws(), (int)w.random.size());
        EXPECT_EQ(kinds, w.bursts);
        const uint32_t q = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), "00500000");
        // The actor's height is 32.0 and its scale 1.0, so 32.0 - 80.0 gives -48.0, which is
        // 0xFFD00000.
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "FFD00000") << "80.0 x the vertical scale above";
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "00200000");
        EXPECT_EQ(r.f.get16(q + 26), 8u) << "written even with no burst";
        const auto spawned = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(spawned.size(), w.debris ? 1u : 0u);
        ASSERT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.debris ? 1u : 0u);
        // The request fields mean nothing without a debris object, as the record then still holds
        // the marker fill.
        if (!w.debris) continue;
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 30u);
        EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), "00C00000");
        EXPECT_EQ(r.f.get16(s + 42), 0x100u);
        EXPECT_EQ(r.f.get8(s + 52), w.look);
        EXPECT_EQ(r.f.get8(s + 54), 0u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(s + 55), w.facing);
        EXPECT_EQ(r.f.get16(s + 46), 8u);
        EXPECT_EQ(r.f.get8(s + 16), 0xCCu) << "other fields as the last user left them";
    }
}

// Step 1's first frame: the large object at the actor, then sound 24 by a tail jump.
inline void large_object_on_step_ones_first_frame(const stage_kind_e &k) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer, scale;
        bool free, spawned;
        const char *motion_word;
        uint16_t scale_after;
    };
    // The object's scale is twice the actor's and its motion word the scale times 32 / 256. A
    // scale of 0x100 gives 0x200 and 0x20; 0xFF00 is -256 and gives 0xFE00 and -32, so the
    // halfword has to be read as signed.
    const row rows[] = {
        {"step 1, first frame, scale 1.0", 1, 0, 0x100, true, true, "00000020", 0x200},
        {"a negative scale rounds toward zero", 1, 0, 0xFF00, true, true, "FFFFFFE0", 0xFE00},
        {"no records free", 1, 0, 0x100, false, false, "", 0},
        {"no records free, scale -1.0", 1, 0, 0xFF00, false, false, "", 0},
        {"step 1 later", 1, 1, 0x100, true, false, "", 0},
        {"step 1 later, scale -1.0", 1, 1, 0xFF00, true, false, "", 0},
        {"step 2", 2, 0, 0x100, true, false, "", 0},
        {"step 2, scale -1.0", 2, 0, 0xFF00, true, false, "", 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k, w.frame, w.timer);
        // With the list left empty the allocator answers 0, and the mode must then write no object
        // and play no sound.
        if (w.free) r.allocs = {OBJ1};
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put8(A + act::FACING, 1);
        r.run(k.at(MODE_17));
        const auto alloc = calls_to(r.f, k0::F_06009478);
        // The allocation is tried even when no record is free, so the call count depends on the
        // step and timer alone.
        EXPECT_EQ(alloc.size(), w.frame == 1 && w.timer == 0 ? 1u : 0u);
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.spawned ? 1u : 0u);
        if (!w.spawned) continue;
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(sound[0].r[4], 24u);
        // The sound routine returns to the mode's own caller, so the object has to be complete
        // before this last jump.
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "sound 24 by a tail jump";
        EXPECT_EQ(r.f.get8(OBJ1 + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::ACTION), 12u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "00500000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::HEIGHT)), "00200000");
        // The record comes from the allocator with old contents, here 0xEE, so the speeds and
        // accelerations have to be cleared explicitly.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(r.f.get32(OBJ1 + o), 0u) << o;
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::MOTION_WORD)), w.motion_word) << "scale x 32 / 256";
        EXPECT_EQ(r.f.get16(OBJ1 + 182), 64u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::FACING), 1u);
        // One more than the 7 the rig gave the actor.
        EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), w.scale_after);
        EXPECT_EQ(r.f.get8(OBJ1 + act::BIT), 3u);
        // The actor has 1 here; 254 is that value with its eight bits inverted.
        EXPECT_EQ(r.f.get8(OBJ1 + act::SAVED_SIDE), 254u);
        // The object keeps the address of the actor that made it at offset 8.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(OBJ1));
        EXPECT_EQ(calls_to(r.f, game::F_0606CDB8).size(), 1u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(OBJ1 + 196));
    }
}

}  // namespace stage_kind_e_mode17_cases
