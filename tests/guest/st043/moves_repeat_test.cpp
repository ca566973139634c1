// The characters' repeated burst moves: a pair of the stage's effect objects on tick 0 of the
// member's frames, the request's base fields on every tick, the end with the animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs two repeated burst moves over their frames and checks where they place a pair of effect
// objects and what they write into the shared spawn request. A repeat_run prepares actor and
// request, and its spawn stub copies each position out during the call, since both objects of a
// pair go through the same request. The tests cover whole ticks first, then the ending tick, then
// entries part way into the code, where the registers and the stack have to be laid out by hand.
constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u;

// The spawn stub captures this, so the object must not be copied or moved after construction.
struct repeat_run {
    guest_fixture f{&st043_module};
    std::vector<std::pair<uint32_t, uint32_t>> objects;  // X and height at each spawn
    explicit repeat_run(uint8_t facing) {
        f.fill(A, A + 440, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        // The three scales differ so that a mix-up shows: 0x120 goes into the request, 0x100
        // scales the X offsets and 0x80 the heights.
        f.put16(A + act::SCALE, 0x120);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x80);
        f.put16(A + act::BASE_COLOUR, 0xFFF8);  // -8: 8, ORed with 0x1800
        f.put16(A + act::DEPTH_BIAS, 5);
        f.stub(st043::F_0609E416, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SPAWN_REQUEST));
            // Checked inside the stub, at the moment of the spawn, so it holds for both objects of
            // a pair.
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 44), 255u);
            objects.push_back({f.get32(game::SPAWN_REQUEST + 4), f.get32(game::SPAWN_REQUEST + 8)});
        });
        f.stub(game::F_0606AA00);
        f.stub(game::F_0606AA36);
    }
    // Clears objects as well as the call log, so the list holds the pair of this tick or nothing.
    void tick(uint32_t addr, uint8_t frame, int16_t timer, uint8_t end = 0) {
        f.calls.clear();
        objects.clear();
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(addr);
    }
};

TEST(St043RepeatBurst, PairsOnTheMembersFrames) {
    struct row {
        const char *name;
        uint32_t addr;
        std::vector<uint8_t> frames;
        int32_t x1, up1, x2, up2;  // X behind when positive, at unit scale
    };
    const row rows[] = {
        {"B87A", 0x0609B87A, {4, 6, 8, 10}, -0x1800, 0x3C00, -0x3000, 0x3E00},
        {"BBC6", 0x0609BBC6, {2, 4, 6, 8}, 0x400, 0x1800, -0x1800, 0x1800},
    };
    for (const row &w : rows) {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(std::string(w.name) + " facing " + std::to_string(facing));
            repeat_run r(facing);
            // Wraps to 0xFFFFFFFF, that is -1, for facing 0 and gives 1 for facing 1. Unsigned
            // products then wrap to the right signed offset.
            const uint32_t dir = 2u * facing - 1u;
            for (uint8_t frame = 0; frame < 13; ++frame) {
                SCOPED_TRACE(frame);
                for (int16_t t : {0, 1}) {
                    // Refilled before each tick, so a base field found afterwards was written by
                    // this tick and not left by an earlier one.
                    r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
                    r.tick(w.addr, frame, t);
                    // The frame alone is not enough: timer 1 on a listed frame must spawn nothing,
                    // or a burst would repeat within its frame.
                    const bool fires =
                        t == 0 && std::find(w.frames.begin(), w.frames.end(), frame) != w.frames.end();
                    if (fires) {
                        // B87A at facing 0 puts its first object at X0 + 0x180000, ahead of the
                        // character, and at H0 - 0x1E0000, which is 0x00620000.
                        const std::vector<std::pair<uint32_t, uint32_t>> want = {
                            {X0 + dir * 0x100 * (uint32_t)w.x1, H0 - 0x80 * (uint32_t)w.up1},
                            {X0 + dir * 0x100 * (uint32_t)w.x2, H0 - 0x80 * (uint32_t)w.up2}};
                        EXPECT_EQ(r.objects, want);
                    } else {
                        EXPECT_TRUE(r.objects.empty());
                    }
                    // The base fields on every tick.
                    const uint32_t s = game::SPAWN_REQUEST;
                    EXPECT_EQ(gt_hex(r.f.get32(s + 0)), gt_hex(A));
                    EXPECT_EQ(r.f.get32(s + 12), D0);
                    for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
                    EXPECT_EQ(r.f.get16(s + 42), 0x120);
                    EXPECT_EQ(r.f.get8(s + 52), 254);
                    EXPECT_EQ(r.f.get16(s + 50), 0x1808);
                    EXPECT_EQ(r.f.get8(s + 55), facing);
                    EXPECT_EQ(r.f.get16(s + 46), 5);
                    EXPECT_EQ(r.f.get16(s + 40), 0xCCCC);
                    EXPECT_EQ(r.f.get16(s + 48), 0xCCCC);
                    EXPECT_EQ(r.f.get8(s + 54), 0xCC);
                }
            }
        }
    }
}

TEST(St043RepeatBurst, EndBeforeAnyField) {
    struct row {
        const char *name;
        uint32_t addr, end;
    };
    for (const row &w : {row{"B87A: standing", 0x0609B87A, game::F_0606AA00},
                         row{"BBC6: action 18", 0x0609BBC6, game::F_0606AA36}}) {
        SCOPED_TRACE(w.name);
        repeat_run r(0);
        // Frame 4 at timer 0 would fire in both moves, so the single recorded call shows that the
        // end is tested before the spawn.
        r.tick(w.addr, 4, 0, 1);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.end));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        r.f.expect_ram_only({});
    }
}

// Entered inside the base fields under the frame (R14, R13, PR, MACL pushed), the actor in R14 and the
// spawn request in R13: the fields from the entry's own on, then the pair of a firing tick.
TEST(St043RepeatBurst, InnerEntriesOfTheBaseFields) {
    struct row {
        uint32_t entry;
        bool depth, scale;
    };
    const row rows[] = {
        {0x0609B8E8, false, false},
        {0x0609BC2C, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        repeat_run r(0);
        r.f.put8(A + act::FRAME, 4);
        r.f.put16(A + act::FRAME_TIMER, 0);
        const uint32_t sp = r.f.c.r[15];
        // Pushed in the order the move's own prologue would use, with values that are easy to tell
        // apart. The exit has to take back all four words, or R15 and R14 come out wrong.
        for (uint32_t v : {0x14u, 0x13u, 0x0609D300u, 0x77u}) r.f.push_arg(v);
        r.f.c.r[14] = A;
        r.f.c.r[13] = game::SPAWN_REQUEST;
        // R4 is cleared to show that these entries take the actor from R14.
        r.f.c.r[4] = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], sp);
        EXPECT_EQ(r.f.c.r[14], 0x14u);
        const uint32_t s = game::SPAWN_REQUEST;
        // An entry past the depth and scale writes must leave the filler there, while the colour,
        // facing and bias below are still written.
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), gt_hex(w.depth ? D0 : 0xCCCCCCCCu));
        EXPECT_EQ(gt_hex(r.f.get32(s + 16)), gt_hex(w.depth ? 0 : 0xCCCCCCCCu));
        EXPECT_EQ(r.f.get16(s + 42), w.scale ? 0x120u : 0xCCCCu);
        EXPECT_EQ(r.f.get16(s + 50), 0x1808);
        EXPECT_EQ(r.f.get8(s + 55), 0);
        EXPECT_EQ(r.f.get16(s + 46), 5);
        // Expected from both entries, so this word is written after the point where the later one
        // comes in.
        EXPECT_EQ(gt_hex(r.f.get32(s + 0)), gt_hex(A));
        EXPECT_EQ(r.objects.size(), 2u);
    }
}

}  // namespace
