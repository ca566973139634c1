// Kind B's motion modes 34 (the child kept ahead of and above the actor in frame 1) and 35 (the colour
// cycling and spawned pairs in frame 2, sound 0x20 and two children at frame 3's first step).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Each test builds a rig, sets up one animation step and enters the translated routine by address,
// then checks guest memory and the recorded calls. The callees are stubs, so what is measured is
// the motion routine's own work: the fields it writes in the child records and the arguments it
// passes. The allocation stub hands out C1 and then C2 from a queue, which lets a test decide
// whether a child can be made. Call records and memory persist between runs of one rig, so tests
// that count calls take a fresh rig while the following child is tested by running the same one
// again.
constexpr uint32_t A = 0x060C1000u, C1 = 0x060C2000u, C2 = 0x060C2400u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// Returns copies in call order, so at(0) is the first call to that address and back() the last.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The stubs capture this, so a rig must stay where it was constructed; copying or moving one would
// leave them pointing at the old object.
struct rig {
    guest_fixture f{&st251_module};
    // Addresses the allocation stub gives out, front first. An entry of 0, or an empty queue,
    // makes the allocation fail.
    std::deque<uint32_t> runs{C1, C2};
    // Sampled inside the stub because both spawns of a pair go through the one buffer at DESC,
    // where the second overwrites the first.
    std::vector<uint32_t> spawned_x;  // the description's X at each spawn
    rig() {
        f.fill(A, A + 440, 0);
        f.fill(C1, C1 + 320, 0);
        f.fill(C2, C2 + 320, 0);
        // Positions are 16.16 fixed point: X 256.0, height 128.0, depth 32.0. A smaller height is
        // higher up.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00200000);
        // Scales are 8.8 fixed point, so 0x100 is 1.0 and offsets pass through unscaled.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::COLOUR, 0x1803);
        // Base address of the colours; the mode 35 test expects copies from here plus 32 bytes a
        // step.
        f.put32(game::COLOUR_DATA + 12, 0x06040000);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_06063B00, k0::F_060082B4, game::F_0606AA00, st251::F_0609DEE6})
            f.stub(a);
        f.stub(game::F_060780CA, [this](sh2_ctx &) { spawned_x.push_back(f.get32(DESC + 4)); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // The front is read before it is popped, and an empty queue goes on answering 0.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = runs.empty() ? 0 : runs.front();
            if (!runs.empty()) runs.pop_front();
        });
        // Signed remainder with the divisor in R0 and the dividend in R1: R1 = 16 and R0 = 15 give
        // 1. The zero test keeps the host from dividing by zero.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    }
    // Writes just the frame, timer and end byte and passes the actor in R4. All else is left from
    // the previous run, including the child link at A + 12.
    void run(uint32_t e, uint8_t frame, uint16_t timer, uint8_t ended = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, ended);
        f.c.r[4] = A;
        f.run(e);
    }
};

TEST(St251KindBChildren, ModeThirtyFour) {
    rig r;
    r.f.put8(A + act::FACING, 1);
    // A small negative value tells division that truncates toward zero from an arithmetic right
    // shift, which would leave -1 or -2 instead of 0.
    r.f.put16(A + act::SCALE, 0xFFFD);  // -3: the child's scale 0
    r.run(0x0609EC02, 1, 0);
    // The actor keeps its child's address at +12; later steps find the child through it.
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(C1));
    // R7 at the allocation holds the routine address passed for the child, so this pins down which
    // kind of child is made.
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607E040));
    EXPECT_EQ(r.f.get16(C1 + 160), 0x1870u);
    EXPECT_EQ(r.f.get16(C1 + 164), 0u);
    EXPECT_EQ(r.f.get16(C1 + 174), 11u);
    EXPECT_EQ(r.f.get16(C1 + 176), 0x1A0u);
    EXPECT_EQ(r.f.get16(C1 + 180), 16u);
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 8)), gt_hex(A));
    // 256.0 - 28.0 = 228.0, which is 0xE4 in the high half; the height is 128.0 - 98.0 = 30.0, or
    // 0x1E.
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 124)), "00E40000") << "28.0 ahead toward -X";
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 128)), "001E0000") << "98.0 up";
    // Later steps of frame 1: placed again; an ending child placed once more, then forgotten.
    r.f.put32(A + act::X, 0x02000000);
    // State 2 marks the child as ending. The step must place it before dropping the link, so X
    // becomes 512.0 - 28.0 = 484.0 (0x1E4) and the link 0.
    r.f.put16(C1 + obj::STATE, 2);
    r.run(0x0609EC02, 1, 3);
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 124)), "01E40000");
    EXPECT_EQ(r.f.get32(A + 12), 0u);
    // With the link cleared this move must not reach the child; if it were still followed its X
    // would be 02E40000.
    r.f.put32(A + act::X, 0x03000000);
    r.run(0x0609EC02, 1, 4);
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 124)), "01E40000") << "no longer moved";
    // No run free: 0 kept; frame 2: nothing; the end: standing.
    rig none;
    none.runs.clear();
    // A stale non-zero link, so reading 0 afterwards proves that the failed allocation's result
    // was stored.
    none.f.put32(A + 12, 0x1234);
    none.run(0x0609EC02, 1, 0);
    EXPECT_EQ(none.f.get32(A + 12), 0u);
    rig two;
    two.run(0x0609EC02, 2, 0);
    EXPECT_TRUE(two.f.calls.empty());
    rig end;
    // Frame 1 at timer 0 would normally make the child. A single recorded call shows that the end
    // test comes first and skips the frame work.
    end.run(0x0609EC02, 1, 0, 1);
    ASSERT_EQ(end.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(end.f.calls[0].addr), gt_hex(game::F_0606AA00));
}

TEST(St251KindBChildren, ModeThirtyFive) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint8_t facing;
        // Expected number of calls to the colour copy, the spawn, the sound and the child's stats
        // routine.
        size_t copies, spawns, sounds, children;
    };
    const row rows[] = {
        {"frame 2, timer 0: colours and a pair", 2, 0, 0, 1, 2, 0, 0},
        {"frame 2, timer 3: colours only", 2, 3, 0, 1, 0, 0, 0},
        {"frame 2, timer 16, facing -X", 2, 16, 1, 1, 2, 0, 0},
        {"frame 3's first step: the sound and two children", 3, 0, 0, 0, 0, 1, 2},
        {"frame 3 later: nothing", 3, 1, 0, 0, 0, 0, 0},
        {"frame 1: nothing", 1, 0, 0, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.run(st251::F_0609ED70, w.frame, w.timer);
        const auto copies = calls_to(r.f, game::F_06063B00);
        // ASSERT leaves the whole test on a mismatch, which protects the indexing of copies[0]
        // below; the remaining rows are then not run.
        ASSERT_EQ(copies.size(), w.copies);
        if (w.copies) {
            // Fifteen entries of 32 bytes, chosen by the timer: timer 3 reads 06040060, and timer
            // 16 wraps to entry 1 at 06040020.
            EXPECT_EQ(gt_hex(copies[0].r[4]), gt_hex(0x06040000u + 32 * (w.timer % 15)));
            EXPECT_EQ(copies[0].r[5], 0x413u);
        }
        ASSERT_EQ(r.spawned_x.size(), w.spawns);
        // The sign of "behind" along X: -1 when facing is 0 (toward +X), +1 when it is 1.
        const int32_t s = 2 * w.facing - 1;
        if (w.spawns) {
            // Facing +X the pair lands at 256.0 - 88.0 = 168.0 and 256.0 + 64.0 = 320.0; facing
            // -X, at 344.0 and 192.0. The cast to unsigned makes adding a negative offset wrap as
            // the guest's 32-bit registers do.
            EXPECT_EQ(gt_hex(r.spawned_x[0]), gt_hex(0x01000000u + (uint32_t)(s * 0x580000)))
                << "88.0 behind";
            EXPECT_EQ(gt_hex(r.spawned_x[1]), gt_hex(0x01000000u - (uint32_t)(s * 0x400000))) << "64.0 ahead";
            EXPECT_EQ(r.f.get8(DESC + 52), 11u);
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "00000000") << "128.0 up";
        }
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.sounds);
        EXPECT_EQ(calls_to(r.f, game::F_0606F434).size(), w.children);
        if (w.children) {
            // The children use the same two offsets as the spawned pair but in the other order:
            // the first is 64.0 ahead at 320.0, the second 88.0 behind at 168.0.
            EXPECT_EQ(gt_hex(r.f.get32(C1 + 124)), "01400000");
            EXPECT_EQ(gt_hex(r.f.get32(C2 + 124)), "00A80000");
            EXPECT_EQ(r.f.get32(C1 + 128), 0u);
            EXPECT_EQ(r.f.get16(C2 + 160), 0x1850u);
            EXPECT_EQ(r.f.get16(C2 + 180), 32u);
            EXPECT_EQ(r.f.get16(C2 + 174), 8u);
            // The sentinel is the return address the harness gives the outermost call. Finding it
            // in the callee's PR means the routine had restored its frame and jumped, so the
            // callee returns straight to the caller.
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434).back().pr), gt_hex(SH2_SENTINEL_PR))
                << "the second child's stats by a tail jump";
        }
    }
    // No run for either child: the sound only.
    rig none;
    none.runs.clear();
    none.run(st251::F_0609ED70, 3, 0);
    EXPECT_EQ(calls_to(none.f, k0::F_060082B4).size(), 1u);
    EXPECT_TRUE(calls_to(none.f, game::F_0606F434).empty());
    // The first fails, the second is still made; 0609EFBA makes the second alone.
    rig first;
    // The 0 fails the first allocation and C2 serves the second, so one stats call remains.
    first.runs = {0, C2};
    first.run(st251::F_0609ED70, 3, 0);
    EXPECT_EQ(calls_to(first.f, game::F_0606F434).size(), 1u);
    rig e;
    // Six marked words take the place of the saves made by the code before this entry. The return
    // goes through the fifth, A5A50004, which shows which slot holds PR.
    for (int k = 0; k < 6; ++k) e.f.push_arg(0xA5A50000u + k);
    e.runs = {C2};
    // Values the skipped code would have left in registers: the actor in R14, the address of
    // F_060094F4 in R2 and the record size 320 in R4.
    e.f.c.r[14] = A, e.f.c.r[2] = k0::F_060094F4, e.f.c.r[4] = 320, e.f.c.r[11] = 0x1850, e.f.c.r[12] = 0;
    e.f.run_raw(0x0609EFBA);
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50004");
    EXPECT_EQ(gt_hex(e.f.get32(C2 + 124)), "00A80000");
    rig end;
    // Frame 2 at timer 0 would copy colours and spawn a pair; with the end byte set just the
    // ending call is made.
    end.run(st251::F_0609ED70, 2, 0, 1);
    ASSERT_EQ(end.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(end.f.calls[0].addr), gt_hex(st251::F_0609DEE6));
}

}  // namespace
