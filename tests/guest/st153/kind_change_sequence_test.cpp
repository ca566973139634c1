// The kind-change kind's sequence (motion mode 26): streaks in frames 0 to 3, frame 4's first tick (sound,
// ramp up, ground object on the floor), the kind change at the animation's end with and without a second
// part, and nothing otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

// The actor, its second part and the object block lie at least 0x400 bytes apart, more than the
// 440 bytes filled for a record, so a write to one cannot pass for a write to another.
constexpr uint32_t A = 0x060C1000u, P = 0x060C1400u, B = 0x060C2000u, REQ = game::EFFECT_REQUEST;

// Builds the scene for one tick. The records are filled with 0x11 and 0x22 rather than 0, so the
// checks for cleared fields such as the state and crouch flag prove that a store took place.
void actor(guest_fixture &f, uint8_t end, uint8_t frame, uint16_t timer, uint32_t part, uint32_t block) {
    f.fill(A, A + 440, 0x11);
    f.fill(P, P + 440, 0x11);
    f.fill(B, B + 212, 0x22);
    f.put8(A + act::ANIM_END, end);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, timer);
    // Height and floor differ on purpose: the object must end at 0x00800000, the floor, and not at
    // the actor's own 0x00400000.
    f.put32(A + act::X, 0x01000000u);
    f.put32(A + act::HEIGHT, 0x00400000u);
    f.put32(A + act::FLOOR, 0x00800000u);
    f.put32(A + act::DEPTH, 0x00600000u);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 9);
    // Slot 2 selects the third longword of the sub-task table, hence the offset 8 where 0x060C5000
    // is planted below.
    f.put8(A + act::SLOT, 2);
    f.put32(A + act::PART2, part);
    // Source halfwords for the new colours: the first must reach the actor, the second the second
    // part.
    f.put16(0x06094608u, 0x0456);
    f.put16(0x0609460Cu, 0x0789);
    f.put32(k0::STORY_SUBTASKS + 8, 0x060C5000u);
    for (uint32_t addr :
         {game::F_0606F9C2, k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060093FA,
          game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, game::F_0606CCFC,
          game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
        f.stub(addr);
    // Stands in for an absolute value: a negative R4 is negated, others are returned unchanged.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Stands in for an unsigned remainder, with the dividend in R1 and the divisor in R0. It has
    // to compute a real result, because the effect kind depends on it.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub_ret(k0::F_060094F4, 2);
    // The block the object is built in. With 0 the sequence must stop after this call and leave
    // out the four object calls that follow it in the full case.
    f.stub_ret(k0::F_06009478, block);
}

// Leaves out the two arithmetic helpers and F_06012336, so the expected lists hold just the calls
// that matter to the sequence.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_0601BBBC && k.addr != k0::F_0601B86C && k.addr != k0::F_06012336)
            v.push_back(k.addr);
    return v;
}

TEST(St153KindChangeSequence, ByFrame) {
    constexpr uint32_t F9 = game::F_0606F9C2;
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t part, block;
        // The draws are scripted in order, and the count is compared afterwards, so a row fails if
        // the sequence draws more or fewer numbers than listed.
        std::initializer_list<uint32_t> randoms;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"frame 0, both pairs", 0, 0, 3, P, B, {0x20, 11, 0x10, 2}, {F9, F9, F9, F9}},
        {"frame 3, second pair only", 0, 3, 0, P, B, {1, 0, 4}, {F9, F9}},
        {"frame 4, later tick", 0, 4, 1, P, B, {}, {}},
        {"frame 5", 0, 5, 0, P, B, {}, {}},
        {"frame 4, no block",
         0,
         4,
         0,
         P,
         0,
         {},
         {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478}},
        {"frame 4, object",
         0,
         4,
         0,
         P,
         B,
         {},
         {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478,
          game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
        {"ended on frame 4",
         1,
         4,
         0,
         P,
         B,
         {},
         {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
          k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
        {"ended, no second part",
         1,
         0,
         0,
         0,
         B,
         {},
         {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
          game::F_0606C5F0, game::F_0606C612}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        actor(f, w.end, w.frame, w.timer, w.part, w.block);
        std::vector<uint16_t> kinds;
        // The kind is read during the call, since the recorded registers keep the pointer but not
        // the contents, and a later effect could overwrite them.
        f.stub(F9, [&](sh2_ctx &c) { kinds.push_back((uint16_t)f.get16(c.r[4] + 24)); });
        f.random_script(w.randoms);
        // Cleared first, so the 0x63 expected below must come from the sequence.
        f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
        f.c.r[4] = A;
        f.run(0x0609BDE4);
        EXPECT_EQ(called(f), w.calls);
        // Frame 4's first tick and the kind change both enable the offset, before the ramp.
        const bool ramp = w.end || (w.frame == 4 && w.timer == 0);
        // On frame 4 the enable depends on the timer being 0: the row with timer 1 expects it
        // untouched. An ended animation enables it whatever the frame.
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), ramp ? 0x63u : 0u);
        for (const call_rec &k : f.calls) {
            // Found by address, because the ramp is the third call on frame 4 but the second at
            // the kind change.
            if (k.addr != game::F_06063796) continue;
            EXPECT_EQ(gt_hex(k.r[6]), gt_hex(k0::COLOUR_OFFSET_A)) << "the ramp's published offset";
            EXPECT_EQ(gt_hex(k.r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
        }
        EXPECT_EQ(f.draws(), (int)w.randoms.size());
        if (w.frame < 4 && !w.end) {
            // The last effect uses the last scripted draw: 2 in frame 0 gives 81 + 2 = 83, and 4
            // in frame 3 gives 81 + 4 = 85.
            EXPECT_EQ(kinds.back(), w.frame == 0 ? 83u : 85u) << "81 + the second draw % 6";
            // In the upper halfword 0x40 - 0x50 = -0x10, which is 0xFFF0; a smaller height is
            // further up.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "FFF00000") << "0x50 units above the height";
            EXPECT_EQ(gt_hex(f.get32(REQ + 16)), "00400000");
        }
        // Nine calls occur only in the row where frame 4 gets a block, so the fixed indexes below
        // are valid here.
        if (w.calls.size() == 9) {
            EXPECT_EQ(f.calls[0].r[4], 38u);
            EXPECT_EQ(f.calls[1].r[4], 255u);
            EXPECT_EQ(f.calls[1].r[6], 255u);
            EXPECT_EQ(f.calls[2].r[5], 120u);
            EXPECT_EQ(gt_hex(f.calls[4].r[7]), gt_hex(game::F_06077D06));
            EXPECT_EQ(gt_hex(f.get32(B + obj::X)), "01000000");
            EXPECT_EQ(gt_hex(f.get32(B + obj::HEIGHT)), "00800000") << "on the floor";
            EXPECT_EQ(gt_hex(f.get32(B + obj::DEPTH)), "00600000") << "at the actor's depth";
            EXPECT_EQ(f.get16(B + obj::COLOUR), 0x1850u);
            EXPECT_EQ(f.get16(B + obj::SCALE), 0x400u);
            EXPECT_EQ(f.get8(B + obj::FACING), 0u);
            // One less than the actor's bias of 9.
            EXPECT_EQ(f.get16(B + obj::DEPTH_BIAS), 8u);
            EXPECT_EQ(f.get16(B + 180), 256u);
        }
        // The end takes priority over the frame: the row that ends on frame 4 with timer 0 makes
        // neither the F_060082B4 call nor any object call.
        if (!w.end) continue;
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        // The longword planted at slot 2 of the table, which shows the slot was used as the index.
        EXPECT_EQ(gt_hex(f.calls[2].r[4]), "060C5000") << "the old sub-task freed";
        EXPECT_EQ(f.calls[3].r[5], 43u);
        EXPECT_EQ(f.get8(A + act::KIND), 70u);
        EXPECT_EQ(f.get16(A + act::COLOUR), 0x456u);
        EXPECT_EQ(f.get16(A + act::BASE_COLOUR), 0x456u);
        EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::STATE), 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        // Without a second part F_06005D28 is called once, for the actor, and there is no other
        // record to check.
        if (!w.part) continue;
        // The second F_06005D28 call, which gets the part's draw record; the part then takes its
        // own kind and colour.
        EXPECT_EQ(gt_hex(f.calls[5].r[4]), gt_hex(P + act::DRAW));
        EXPECT_EQ(f.get8(P + act::KIND), 71u);
        EXPECT_EQ(f.get16(P + act::COLOUR), 0x789u);
        EXPECT_EQ(f.get16(P + act::BASE_COLOUR), 0x789u);
        EXPECT_EQ(f.get16(P + act::STATE), 0u);
    }
}

// Entered at frame 4's ramp call with the frame on the stack: the ramp of R5 frames and the object.
TEST(St153KindChangeSequence, RampEntry) {
    guest_fixture f(&st153_module);
    actor(f, 0, 4, 0, P, B);
    const uint32_t top = f.c.r[15];
    // Entering past the prologue, the test lowers the stack by the 28 bytes the code will release
    // on its way out.
    f.c.r[15] = top - 28;
    // Registers the skipped code would have set: R14 the actor, R13 the value 255, R5 the ramp
    // length.
    f.c.r[14] = A, f.c.r[13] = 255, f.c.r[5] = 120;
    f.run_raw(0x0609BFF4);
    EXPECT_EQ(called(f),
              (std::vector<uint32_t>{game::F_06063796, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                     game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}));
    // The ramp is now the first call, as the two that precede it on a full frame 4 tick lie before
    // this entry.
    EXPECT_EQ(f.calls[0].r[5], 120u);
    EXPECT_EQ(f.calls[0].r[4], 0u);
    EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
    EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
    EXPECT_EQ(gt_hex(f.get32(B + obj::X)), "01000000");
    EXPECT_EQ(gt_hex(f.get32(B + obj::DEPTH)), "00600000");
    // The exit must give back exactly the 28 bytes taken above.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
}

}  // namespace
