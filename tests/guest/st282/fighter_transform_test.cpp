// The transformation in place (motion mode 26): the sparkles of frames 0 to 3, the flash and the object
// of frame 4's first tick, the change to kinds 70 and 71 at the animation's end, and the setter.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/game/game.h"
#include "st282_rig.h"

namespace {

// Drives the motion step F_0609BE78 on an actor in mode 26 and checks the effects it asks for
// while the animation plays, then the rewrite of the actor and its part once the animation has
// ended. The rig feeds draws from a script and copies each effect request as it is made, because
// the request record is one shared block. The last test covers the setter that puts the actor into
// this mode, from both its entries, and the step's way out for another mode.
constexpr uint32_t A = 0x060C1000, PART = 0x060C2000, OBJ = 0x060C5000, TASK = 0x060C6000;
constexpr uint32_t EMIT = game::EFFECT_REQUEST;
// Four different values, so a coordinate taken from the wrong field shows; the floor differs from
// the height by 0x00100000.
constexpr uint32_t X0 = 0x01000000, H0 = 0x00800000, D0 = 0x00200000, FLOOR0 = 0x00900000;

// The fields of an effect request that vary between rows; the others are compared inside the stub
// at the moment of the call.
struct sparkle_seen {
    uint32_t from_height, to_height;
    uint16_t kind;
};

struct transform_rig {
    guest_fixture f{&st282_module};
    std::vector<sparkle_seen> sparkles;
    std::vector<uint32_t> draws;
    // Counts beyond the script too, so comparing it with the script's length catches a draw too
    // many as well as one too few.
    size_t drawn = 0;
    explicit transform_rig(std::vector<uint32_t> script, uint32_t obj = OBJ) : draws(std::move(script)) {
        st282_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(PART, PART + 440, 0);
        // 212 bytes, the size the routine asks for, filled so that stored zeros can be seen.
        f.fill(OBJ, OBJ + 212, 0xEE);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612, game::F_06063760, game::F_06063796,
                           game::F_06061C5E, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, k0::F_060093FA, k0::F_06005D28, k0::F_060082B4})
            f.stub(s);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, obj);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = drawn < draws.size() ? draws[drawn] : 0x5A5A;
            ++drawn;
        });
        // This helper takes the divisor in R0 and the dividend in R1, not in R4 and R5 as an
        // ordinary SH-2 C call would; the zero case avoids a division by zero in the host program.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The absolute value, negated as unsigned so that 0x80000000 does not overflow; the draw
        // 0xFFFFFF20 becomes 224.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Both ends share X and depth, so an effect runs straight up and down between the two
        // stored heights.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EMIT));
            EXPECT_EQ(f.get32(EMIT + 0), X0);
            EXPECT_EQ(f.get32(EMIT + 8), D0);
            EXPECT_EQ(f.get32(EMIT + 12), X0);
            EXPECT_EQ(f.get32(EMIT + 20), D0);
            EXPECT_EQ(f.get16(EMIT + 26), 4u);
            sparkles.push_back({f.get32(EMIT + 4), f.get32(EMIT + 16), (uint16_t)f.get16(EMIT + 24)});
        });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::ACTION, 68);
        f.put8(A + act::MOTION, 26);
        // Slot 3 makes the sub-task table entry 3 * 4 = 12 bytes in, where the end test stores its
        // task.
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::PART2, PART);
        f.put16(game::TYPE70_CHARS, 0x0712);
        f.put16(game::TYPE71_CHARS, 0x0734);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st282::F_0609BE78);
    }
};

TEST(St282FighterTransform, WhileTheAnimationPlays) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        int16_t sparkle_height;
        // In these rows a draw whose size is a multiple of 16 hits, and the next draw picks kind
        // 81 + draw % 6: 0x10 hits, then 0x0B gives 81 + 5 = 86. A miss takes no further draw, so
        // two misses use two values and two hits use four.
        std::vector<uint32_t> draws;
        // Each hit asks for two effects of the same kind, so kinds come in pairs.
        std::vector<uint16_t> kinds;  // of the effects emitted
        bool flash;
        uint32_t obj;
    };
    const row rows[] = {
        {"both draws hit: four effects", 0, 0, 2, {0x10, 0x0B, 0xFFFFFF20u, 6}, {86, 86, 81, 81}, false, OBJ},
        {"only the second draw hits", 3, 0, 2, {0x11, 0x30, 0x0D}, {82, 82}, false, OBJ},
        {"no sparkle height: from the actor's height", 1, 0, 0, {0x10, 0x02, 0x01}, {83, 83}, false, OBJ},
        {"neither draw hits", 2, 0, 2, {0x01, 0x0F}, {}, false, OBJ},
        {"frame 4, first tick: flash and object", 4, 0, 2, {}, {}, true, OBJ},
        {"frame 4, later tick: nothing", 4, 1, 2, {}, {}, false, OBJ},
        {"frame 4 without a free run: no object", 4, 0, 2, {}, {}, true, 0},
        {"frame 5: nothing", 5, 0, 2, {}, {}, false, OBJ},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r{w.draws, w.obj};
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put16(A + act::SCALE_Y, (uint16_t)w.sparkle_height);
        r.run();
        EXPECT_EQ(r.drawn, w.draws.size());
        ASSERT_EQ(r.sparkles.size(), w.kinds.size());
        for (size_t k = 0; k < w.kinds.size(); ++k) {
            EXPECT_EQ(r.sparkles[k].kind, w.kinds[k]) << k;
            // With sparkle height 2 the start is 5 * 2 * 0x1000 = 0xA000 less than the actor's
            // height, 0x007F6000; with 0 both ends coincide.
            EXPECT_EQ(gt_hex(r.sparkles[k].from_height),
                      gt_hex(H0 - (uint32_t)(5 * w.sparkle_height) * 0x1000u));
            EXPECT_EQ(gt_hex(r.sparkles[k].to_height), gt_hex(H0));
        }
        const auto sound = calls_to(r.f, k0::F_060082B4);
        const auto ramp = calls_to(r.f, game::F_06063796);
        EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), 0u) << "no change yet";
        if (!w.flash) {
            // Sizes are unsigned, so a sum of 0 means that each of the three lists is empty.
            EXPECT_EQ(sound.size() + ramp.size() + calls_to(r.f, k0::F_06009478).size(), 0u);
            EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0xEEu);
            continue;
        }
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 38u);
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        const auto offsets = calls_to(r.f, game::F_06063760);
        ASSERT_EQ(offsets.size(), 1u);
        // Three arguments of 255 give 765; the end of the animation passes three zeros to the same
        // routine.
        EXPECT_EQ(offsets[0].r[4] + offsets[0].r[5] + offsets[0].r[6], 3u * 255u);
        ASSERT_EQ(ramp.size(), 1u);
        EXPECT_EQ(ramp[0].r[4], 0u);
        EXPECT_EQ(ramp[0].r[5], 120u);
        EXPECT_EQ(gt_hex(ramp[0].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
        EXPECT_EQ(gt_hex(ramp[0].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 212u);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), "06077D06");
        // The flash comes whether or not a record was found; without one the object's set-up must
        // not begin.
        if (w.obj == 0) {
            EXPECT_EQ(calls_to(r.f, game::F_0606CCFC).size(), 0u);
            continue;
        }
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD5C)[0].r[4]), gt_hex(OBJ + act::POS));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(X0));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(FLOOR0)) << "at the feet";
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), gt_hex(D0));
        EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x400u);
        EXPECT_EQ(r.f.get8(OBJ + act::FACING), 0u);
        // One less than the actor's 9.
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(OBJ + act::MODE_TIMER), 0x100u);
    }
}

TEST(St282FighterTransform, AtTheAnimationsEnd) {
    struct row {
        const char *name;
        uint8_t frame;
        uint32_t subtask, part;
    };
    const row rows[] = {
        {"a sub-task listed: replaced by sub-task 43", 6, TASK, PART},
        {"none listed: none freed or spawned", 6, 0, PART},
        {"on frame 4's first tick: only the end", 4, TASK, PART},
        {"no part: the part is left alone", 6, TASK, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r{{}};
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, w.frame);
        // State and crouch start at 1, so the zeros expected later must have been written.
        r.f.put16(A + act::STATE, 1);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put32(A + act::PART2, w.part);
        r.f.put16(PART + act::STATE, 1);
        r.f.put32(k0::STORY_SUBTASKS + 12, w.subtask);
        r.run();
        // The frame 4 row also has tick 0, which would start the flash if the animation's end did
        // not take precedence.
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), 0u) << "no flash sound";
        EXPECT_EQ(r.sparkles.size(), 0u);
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        const auto offsets = calls_to(r.f, game::F_06063760);
        ASSERT_EQ(offsets.size(), 1u);
        EXPECT_EQ(offsets[0].r[4] | offsets[0].r[5] | offsets[0].r[6], 0u);
        const auto ramp = calls_to(r.f, game::F_06063796);
        ASSERT_EQ(ramp.size(), 1u);
        EXPECT_EQ(ramp[0].r[4], 0u);
        EXPECT_EQ(ramp[0].r[5], 120u);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        const auto spawned = calls_to(r.f, game::F_06061C5E);
        ASSERT_EQ(freed.size(), w.subtask ? 1u : 0u);
        ASSERT_EQ(spawned.size(), w.subtask ? 1u : 0u);
        if (w.subtask) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(TASK));
            EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(A));
            EXPECT_EQ(spawned[0].r[5], 43u);
        }
        const auto released = calls_to(r.f, k0::F_06005D28);
        // The actor's drawing block is released before the part's, and a zero part pointer must
        // not lead to a second release.
        ASSERT_EQ(released.size(), w.part ? 2u : 1u);
        EXPECT_EQ(gt_hex(released[0].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(r.f.get8(A + act::KIND), 70u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x0712u);
        EXPECT_EQ(r.f.get16(A + act::BASE_COLOUR), 0x0712u);
        EXPECT_EQ(r.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C612)[0].r[4]), gt_hex(A));
        if (w.part) {
            EXPECT_EQ(gt_hex(released[1].r[4]), gt_hex(PART + act::DRAW));
            EXPECT_EQ(r.f.get8(PART + act::KIND), 71u);
            EXPECT_EQ(r.f.get16(PART + act::COLOUR), 0x0734u);
            EXPECT_EQ(r.f.get16(PART + act::BASE_COLOUR), 0x0734u);
            EXPECT_EQ(r.f.get16(PART + act::STATE), 0u);
        }
    }
}

// The setter (entered at its slot entry: the store of the routine before it first), and the motion step
// for another mode.
TEST(St282FighterTransform, SetterAndOtherModes) {
    // The slot entry is two bytes, one SH-2 instruction, ahead of the setter; it stores the low
    // word of R2 at R4 + R0, so A + 300 becomes 0xBEEF. The ordinary entry leaves that word 0.
    for (bool slot : {false, true}) {
        SCOPED_TRACE(slot ? "slot entry" : "setter");
        transform_rig r{{}};
        // Another action and mode to start from, so 68 and 26 can only come from the setter.
        r.f.put8(A + act::ACTION, 16);
        r.f.put8(A + act::MOTION, 1);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put32(A + 212, 0x12345678);
        r.f.c.r[4] = A;
        r.f.c.r[0] = 300;
        r.f.c.r[2] = 0xBEEF;
        r.f.run(slot ? 0x0609BB5Au : 0x0609BB5Cu);
        EXPECT_EQ(r.f.get16(A + 300), slot ? 0xBEEFu : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), 1u);
        EXPECT_EQ(calls_to(r.f, game::F_0606C612).size(), 1u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 68u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get32(A + 212), 0u);
    }
    transform_rig r{{}};
    // Stubbed only here: in mode 25 the step hands the actor to this common routine and does none
    // of the transformation.
    r.f.stub(game::F_0606943C);
    r.f.put8(A + act::MOTION, 25);
    r.run();
    const auto step = calls_to(r.f, game::F_0606943C);
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(gt_hex(step[0].r[4]), gt_hex(A));
    EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), 0u);
}

}  // namespace
