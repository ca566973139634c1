// The motion modes of actor kinds A and B: the type change and its effects, the projectile, the rushes
// and their trail, and the launched objects of the gauge move.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/game.h"
#include "kind_ab_rig.h"

namespace {

using addrs = std::vector<uint32_t>;
constexpr uint32_t LINKED = 0x060C2400u;   // kind A's linked block
constexpr uint32_t AB_OBJ2 = 0x060C2800u;  // a second object

// The kernel's run-time and allocation answered: `object` is what the allocation finds (0: none), the
// next call `second` where given.
void kernel(ab_rig &r, uint32_t object, std::vector<uint32_t> *randoms = nullptr, uint32_t second = 1) {
    // Same absolute value as the guest expects: argument in R4, result in R0.
    r.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Remainder with the divisor in R0 and the dividend in R1, the result replacing the divisor. A
    // divisor of 0 would be a division by zero on the host.
    r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    // Rounds up to units of 128: 128 gives 1 and 129 gives 2.
    r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    // `n` belongs to the stub and counts its calls. The first call gets `object`, later ones
    // `second`, where the default 1 means "the same as the first". A `second` of 0 is therefore a
    // real answer, a full table on the second call.
    r.f.stub(k0::F_06009478, [object, second, n = 0](sh2_ctx &c) mutable {
        c.r[0] = n++ > 0 && second != 1 ? second : object;
    });
    // The stub eats the caller's own vector, so the caller can count the draws by how much it
    // shrank and has to keep it alive during the run. When it is empty the answer is 1 and the
    // count no longer moves. With a null pointer the random routine is not stubbed here.
    if (randoms) {
        r.f.stub(k0::F_06012336, [randoms](sh2_ctx &c) {
            c.r[0] = randoms->empty() ? 1u : randoms->front();
            if (!randoms->empty()) randoms->erase(randoms->begin());
        });
    }
    // These answer nothing and have no effect on memory. They are there to be recorded, so that
    // the tests can compare the order and the arguments of the calls.
    for (uint32_t a :
         {game::F_06063760, game::F_06063796, game::F_06061C5E, k0::F_060093FA, k0::F_06005D28,
          game::F_0606C5F0, game::F_0606C612, game::F_0606F9C2, k0::F_060082B4, game::F_0606CCFC,
          game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_060781D0,
          game::F_0606F434, game::F_0606AA00, game::F_06077FFC, game::F_0606C4EC})
        r.f.stub(a);
    // The clearing routines are stubs too, so the fill survives wherever the mode itself writes
    // nothing: a word still reading 0x33333333 was not touched.
    r.f.fill(AB_OBJ, AB_OBJ + 320, 0x33);
    r.f.fill(AB_OBJ2, AB_OBJ2 + 320, 0x33);
}

// With the animation end set, kind A's mode turns the actor into kind 64. It runs once with a
// story subtask to deal with and once without, which changes both the calls and their positions.
TEST(St052KindModes, KindATypeChange) {
    for (uint32_t subtask : {0x060C2800u, 0u}) {
        SCOPED_TRACE(subtask);
        ab_rig r;
        kernel(r, AB_OBJ);
        r.f.put8(AB_A + act::ANIM_END, 1);
        r.f.put8(AB_A + act::FRAME, 34);
        r.f.put8(AB_A + act::SLOT, 3);
        // The table holds 32-bit entries indexed by the actor's slot: slot 3 is at 3 * 4 = 12.
        r.f.put32(k0::STORY_SUBTASKS + 12, subtask);
        r.f.put32(AB_A + act::PART2, LINKED);
        r.f.put16(game::KIND_B_COLOUR, 0x1234);
        // State and crouch start at 1 so that the zeros checked below can come only from the mode.
        r.f.put16(AB_A + act::STATE, 1);
        r.f.put8(AB_A + act::CROUCH, 1);
        r.run(st052::F_0609C8C8);
        // The expected calls in order. A null subtask leaves out the middle pair, so F_060093FA
        // must not be called with 0.
        addrs want = {game::F_06063760, game::F_06063796};
        if (subtask) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
        want.insert(want.end(),
                    {k0::F_06005D28, k0::F_06005D28, k0::F_060093FA, game::F_0606C5F0, game::F_0606C612});
        EXPECT_EQ(r.order(), want);
        EXPECT_EQ(r.f.calls[1].r[5], 120u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[6]), "0601DE34");
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), "0601DE3A");
        if (subtask) {
            EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(subtask));
            EXPECT_EQ(r.f.calls[3].r[5], 38u);
        }
        // Index of the first call after the optional pair: 4 with a subtask, 2 without.
        const size_t k = subtask ? 4 : 2;
        // The part at +16 is handed over first for the actor and then for the linked block, and
        // the block itself goes last, to the same routine that took the subtask.
        EXPECT_EQ(gt_hex(r.f.calls[k].r[4]), gt_hex(AB_A + 16));
        EXPECT_EQ(gt_hex(r.f.calls[k + 1].r[4]), gt_hex(LINKED + 16));
        EXPECT_EQ(gt_hex(r.f.calls[k + 2].r[4]), gt_hex(LINKED));
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        EXPECT_EQ(r.f.get8(AB_A + act::KIND), 64u);
        // Both colours come from the shared kind B colour word, so a later return to the base
        // colour does not bring back the old one.
        EXPECT_EQ(r.f.get16(AB_A + act::COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(AB_A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(AB_A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(AB_A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(AB_A + act::STATE), 0u);
        // The calls above still received LINKED, so the link has to be read before it is cleared.
        EXPECT_EQ(r.f.get32(AB_A + act::PART2), 0u);
        EXPECT_EQ(r.f.get8(AB_A + act::ACTION), 71u);
        EXPECT_EQ(r.f.get8(AB_A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get8(AB_A + act::CROUCH), 0u);
    }
}

// The same entry as the type change, but with the animation end left clear. The rows bracket the
// effect frames: 0 and 35 draw nothing, 1 and 33 draw, and 34 does its one-time work when the
// frame timer is 0.
TEST(St052KindModes, KindAEffectsAndTheFrame34Object) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::vector<uint32_t> randoms;
        // What the allocation finds. With 0 the sound and the ramp must still happen.
        uint32_t object;
        // Effect requests made and random numbers used. A miss costs one draw, a hit two, and a
        // hit makes two requests: two hits give 4 and 4.
        int pieces, draws;
        bool frame34;
    };
    const row rows[] = {
        {"frame 0: no draw", 0, 0, {}, AB_OBJ, 0, 0, false},
        {"frame 35: no draw", 35, 0, {}, AB_OBJ, 0, 0, false},
        {"frame 1: both draws miss", 1, 0, {1, 1}, AB_OBJ, 0, 2, false},
        {"frame 33: both hit", 33, 0, {0x10, 0x0B, 0x20, 4}, AB_OBJ, 4, 4, false},
        {"frame 34, timer 3: nothing", 34, 3, {}, AB_OBJ, 0, 0, false},
        {"frame 34: sound, ramp, object", 34, 0, {}, AB_OBJ, 0, 0, true},
        {"frame 34, a full table: no object", 34, 0, {}, 0, 0, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r;
        // A copy, because the stub consumes the list and the row's own size is needed for the
        // count.
        std::vector<uint32_t> randoms = w.randoms;
        kernel(r, w.object, &randoms);
        r.f.put8(AB_A + act::FRAME, w.frame);
        r.f.put16(AB_A + act::FRAME_TIMER, w.timer);
        r.f.put32(AB_A + act::X, 0x00100000u);
        r.f.put32(AB_A + act::HEIGHT, 0x00200000u);
        r.f.put32(AB_A + act::DEPTH, 0x00300000u);
        // The floor differs from the height, so the frame-34 object's height shows which of the
        // two it was taken from.
        r.f.put32(AB_A + act::FLOOR, 0x00280000u);
        r.f.put16(AB_A + act::SCALE_Y, 0xFFFE);  // -2: the effects 0x6000 lower
        r.f.put16(AB_A + act::SCALE, 0x0100);
        r.f.put16(AB_A + act::DEPTH_BIAS, 10);
        r.run(st052::F_0609C8C8);
        const auto pieces = calls_to(r.f, game::F_0606F9C2);
        EXPECT_EQ((int)pieces.size(), w.pieces);
        EXPECT_EQ((int)(w.randoms.size() - randoms.size()), w.draws);
        // The requests share one block, so what is left in it comes from the last hit. Height
        // 0x00200000 plus 0x6000 gives 0x00206000, and 81 plus the draw's remainder 4 gives 85.
        if (w.pieces) {
            const uint32_t e = game::EFFECT_REQUEST;
            EXPECT_EQ(gt_hex(r.f.get32(e + 4)), "00206000");
            EXPECT_EQ(gt_hex(r.f.get32(e + 16)), "00200000");
            EXPECT_EQ(r.f.get16(e + 24), 81u + 4u);  // the second pair's draw: 4 % 6
            EXPECT_EQ(r.f.get16(e + 26), 4u);
            EXPECT_EQ(gt_hex(pieces[0].r[4]), gt_hex(e));
        }
        // The sound depends on the frame alone. The clearing call depends on the object as well,
        // as there is nothing to clear when the table is full.
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        EXPECT_EQ(sounds.size(), w.frame34 ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606CCFC).size(), w.frame34 && w.object ? 1u : 0u);
        if (w.frame34) {
            EXPECT_EQ(sounds[0].r[4], 0x26u);
            const auto ramps = calls_to(r.f, game::F_06063760);
            ASSERT_EQ(ramps.size(), 1u);
            EXPECT_EQ(ramps[0].r[4], 255u);
            const auto alloc = calls_to(r.f, k0::F_06009478);
            ASSERT_EQ(alloc.size(), 1u);
            EXPECT_EQ(alloc[0].r[4], 176u);
            EXPECT_EQ(alloc[0].r[5], 528u);
            EXPECT_EQ(alloc[0].r[6], 2u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_06077D06));
        }
        // The object takes A's X and depth but the floor as its height. Its depth bias is one less
        // than A's, 10 to 9, and its scale is fixed at 4.0 where A's is 1.0.
        if (w.frame34 && w.object) {
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::X)), "00100000");
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::HEIGHT)), "00280000");
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::DEPTH)), "00300000");
            EXPECT_EQ(r.f.get16(AB_OBJ + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get16(AB_OBJ + act::SCALE), 0x0400u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::FACING), 0u);
            EXPECT_EQ(r.f.get16(AB_OBJ + act::DEPTH_BIAS), 9u);
            EXPECT_EQ(r.f.get16(AB_OBJ + act::MODE_TIMER), 0x0100u);
        } else {
            // Covers the full table too: after a failed allocation nothing may be written through
            // the null object.
            EXPECT_EQ(r.f.get32(AB_OBJ + act::X), 0x33333333u);
        }
    }
}

// One mode, three outcomes: the end of the animation returns to standing, frame 2 requests a copy
// of A, and frame 3 with its timer at 0 launches an object. The end comes first, and a timer of 2
// on frame 3 does nothing.
TEST(St052KindModes, KindAProjectile) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        addrs want;
        // Expected X of the launched object. 0 marks a row that launches none and skips those
        // checks.
        uint32_t x;
    };
    const row rows[] = {
        {"the end: standing only", 1, 1, 0, 0, {game::F_0606AA00}, 0},
        {"frame 2: a copy", 0, 2, 0, 0, {game::F_060781D0}, 0},
        {"frame 3, timer 2: nothing", 0, 3, 0, 2, {}, 0},
        {"frame 3, facing 0: ahead",
         0,
         3,
         0,
         0,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434},
         0x00114000u},
        {"frame 3, facing 1",
         0,
         3,
         1,
         0,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434},
         0x000EC000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r;
        kernel(r, AB_OBJ);
        r.f.put8(AB_A + act::ANIM_END, w.end);
        r.f.put8(AB_A + act::FRAME, w.frame);
        r.f.put8(AB_A + act::FACING, w.facing);
        r.f.put16(AB_A + act::FRAME_TIMER, w.timer);
        r.f.put32(AB_A + act::X, 0x00100000u);
        r.f.put32(AB_A + act::HEIGHT, 0x00200000u);
        r.f.put16(AB_A + act::SCALE_X, 8);
        r.f.put16(AB_A + act::SCALE_Y, 16);
        r.f.put16(AB_A + act::SCALE, 0x0120);
        r.f.put16(AB_A + act::DEPTH_BIAS, 10);
        r.f.put16(AB_A + act::COLOUR, 0x0777);
        r.run(st052::F_0609CB92);
        // The exact list matters: the size is turned into units before the allocation, the
        // clearing calls come before the fields are filled, and an empty list means no call at
        // all.
        EXPECT_EQ(r.order(), w.want);
        // Recognises the copy row by its single call. The request names A as its source and
        // carries A's colour, with the depth bias one higher, 10 to 11.
        if (w.want.size() == 1 && w.want[0] == game::F_060781D0) {
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(r.f.get8(q + 52), 0xFDu);
            EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "00100000");
            EXPECT_EQ(gt_hex(r.f.get32(q + 8)), "00200000");
            EXPECT_EQ(r.f.get16(q + 46), 11u);
            EXPECT_EQ(r.f.get16(q + 50), 0x0777u);
            EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(AB_A));
        }
        // X is moved by 0x14000, which is 8 * 0x2800 for a horizontal scale of 8: added for facing
        // 0, giving 0x00114000, and subtracted for facing 1, giving 0x000EC000. The height drops
        // by 0x3C000, or 16 * 0x3C00, for either facing.
        if (w.x) {
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::X)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::HEIGHT)), "001C4000");
            // The speed is 8.0 for both facings: its sign is not turned, and the direction is
            // carried by the facing byte.
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::VX)), "00080000");
            EXPECT_EQ(r.f.get32(AB_OBJ + act::AX), 0u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::KIND), 3u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::ACTION), 0xFEu);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::MOTION), 51u);
            // A fixed colour, not the 0x0777 of A.
            EXPECT_EQ(r.f.get16(AB_OBJ + act::COLOUR), 64u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::FACING), w.facing);
            EXPECT_EQ(r.f.get16(AB_OBJ + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(r.f.get16(AB_OBJ + 182), 0x20u);
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + 8)), gt_hex(AB_A));
            const call_rec &last = r.f.calls.back();
            // The last routine is entered by a jump, not a call: PR is still the test's sentinel,
            // so it returns straight to whoever ran the mode.
            EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(last.r[4]), gt_hex(AB_A));
            EXPECT_EQ(gt_hex(last.r[5]), gt_hex(AB_OBJ));
        }
    }
}

// Two rush modes with the same rules but different frame ranges. Both move X by VX on their moving
// frames and leave a trail on some of those, with the frame timer at 0. The rows at frames 0, 8
// and 16 lie outside the ranges.
TEST(St052KindModes, KindBRushes) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame, facing;
        uint16_t timer;
        // A's X after one run. The speed is added for facing 0, 0x00100000 + 0x00040000 =
        // 0x00140000, and subtracted for facing 1, giving 0x000C0000.
        uint32_t x_after;
        bool trail;
    };
    const uint32_t R27 = st052::F_0609D9C0, R28 = st052::F_0609DAA4;
    const row rows[] = {
        {"27 frame 1: moves and leaves a trail", R27, 0, 1, 0, 0, 0x00140000u, true},
        {"27 facing 1, frame 5", R27, 0, 5, 1, 0, 0x000C0000u, true},
        {"27 frame 3: moves only", R27, 0, 3, 0, 0, 0x00140000u, false},
        {"27 frame 8: nothing", R27, 0, 8, 0, 0, 0x00100000u, false},
        {"27 frame 0: nothing", R27, 0, 0, 0, 0, 0x00100000u, false},
        {"28 frame 13", R28, 0, 13, 0, 0, 0x00140000u, true},
        {"28 frame 5, timer 3: moves only", R28, 0, 5, 0, 3, 0x00140000u, false},
        {"28 frame 16: nothing", R28, 0, 16, 0, 0, 0x00100000u, false},
        {"27 the end on a moving frame: standing", R27, 1, 1, 0, 0, 0x00100000u, false},
        {"28 the end", R28, 1, 1, 0, 0, 0x00100000u, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r;
        kernel(r, AB_OBJ);
        r.f.put8(AB_A + act::ANIM_END, w.end);
        r.f.put8(AB_A + act::FRAME, w.frame);
        r.f.put8(AB_A + act::FACING, w.facing);
        r.f.put16(AB_A + act::FRAME_TIMER, w.timer);
        r.f.put32(AB_A + act::X, 0x00100000u);
        r.f.put32(AB_A + act::VX, 0x00040000u);
        r.f.put32(AB_A + act::HEIGHT, 0x00200000u);
        r.f.put32(AB_A + act::DEPTH, 0x00300000u);
        r.f.put16(AB_A + act::SCALE, 0xFF00);  // -1.0: twice is -2.0
        r.f.put16(AB_A + act::DEPTH_BIAS, 10);
        // The marker shows which request fields the mode writes: the zeros checked below have to
        // be stored, since the block does not start clear.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x44);
        r.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::X)), gt_hex(w.x_after));
        // Either one call or none. The end wins over a moving frame, so X stays where it was and
        // no trail is left.
        EXPECT_EQ(r.order(), w.end ? addrs{game::F_0606AA00} : w.trail ? addrs{game::F_06077FFC} : addrs{});
        // The end also asks for another run and sets the checks to 7. A plain moving or idle frame
        // leaves both at 0.
        EXPECT_EQ(r.f.get8(AB_A + act::RERUN), w.end ? 1u : 0u);
        EXPECT_EQ(r.f.get8(AB_A + act::CHECKS), w.end ? 7u : 0u);
        if (w.trail) {
            const uint32_t q = game::SPAWN_REQUEST;
            // The request holds the X after the move, so the move has to come before the trail is
            // requested.
            EXPECT_EQ(gt_hex(r.f.get32(q + 4)), gt_hex(w.x_after));
            EXPECT_EQ(gt_hex(r.f.get32(q + 8)), "00200000");
            EXPECT_EQ(gt_hex(r.f.get32(q + 12)), "00300000");
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(r.f.get32(q + off), 0u) << off;
            // Twice the actor's scale with the sign kept: 0xFF00 doubled is 0xFE00 in 16 bits.
            EXPECT_EQ(r.f.get16(q + 42), 0xFE00u);
            EXPECT_EQ(r.f.get16(q + 46), 10u);
            EXPECT_EQ(r.f.get16(q + 50), 128u);
            EXPECT_EQ(r.f.get8(q + 52), 65u);
            EXPECT_EQ(r.f.get8(q + 54), 0u);
            // The facing is inverted in the request: an actor facing 0 leaves a trail with 1, and
            // the other way round.
            EXPECT_EQ(r.f.get8(q + 55), 1u - w.facing);
            // This request does not name a source, unlike the projectile's copy, so the word at 0
            // keeps the marker.
            EXPECT_EQ(gt_hex(r.f.get32(q + 0)), "44444444");
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(q));
        }
    }
}

// Frame 2 makes a launched object, a sound and a companion, frame 5 a launched object alone, and
// the end chooses the next action by the sign of the gauge. The rows also let each allocation
// fail, since one failure must not stop the other.
TEST(St052KindModes, KindBGaugeMove) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        int16_t gauge;
        // Answers to the first and second allocation, 0 for a full table. Frame 5 makes a single
        // allocation and uses `object` alone.
        uint32_t object, companion;
        addrs want;
    };
    // The calls that prepare a new object, made once for each allocation that succeeds.
    const addrs clear = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                         game::F_0606CDB8};
    // Joins call lists, so that a row reads as the steps it expects.
    auto cat = [](std::initializer_list<addrs> parts) {
        addrs v;
        for (const addrs &p : parts) v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    const addrs alloc = {k0::F_060094F4, k0::F_06009478};
    const row rows[] = {
        {"the end, gauge 0: standing", 1, 2, 0, 0, 0, AB_OBJ, AB_OBJ2, {game::F_0606AA00}},
        {"the end, gauge -1: action 9", 1, 2, 0, 0, -1, AB_OBJ, AB_OBJ2, {game::F_0606C4EC}},
        {"frame 2, timer 1: nothing", 0, 2, 0, 1, 0, AB_OBJ, AB_OBJ2, {}},
        {"frame 2: launched, sound, companion", 0, 2, 0, 0, 0, AB_OBJ, AB_OBJ2,
         cat({alloc, clear, {game::F_0606F434, k0::F_060082B4}, alloc, clear, {game::F_0606F434}})},
        {"frame 2, no launched object: the companion still", 0, 2, 0, 0, 0, 0, AB_OBJ2,
         cat({alloc, alloc, clear, {game::F_0606F434}})},
        {"frame 2, a full table", 0, 2, 0, 0, 0, 0, 0, cat({alloc, alloc})},
        {"frame 5, facing 1: ahead", 0, 5, 1, 0, 0, AB_OBJ, AB_OBJ2, cat({alloc, clear, {game::F_0606F434}})},
        {"frame 5, a full table", 0, 5, 1, 0, 0, 0, 0, alloc},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r;
        kernel(r, w.object, nullptr, w.companion);
        r.f.put8(AB_A + act::ANIM_END, w.end);
        r.f.put8(AB_A + act::FRAME, w.frame);
        r.f.put8(AB_A + act::FACING, w.facing);
        r.f.put16(AB_A + act::FRAME_TIMER, w.timer);
        // The gauge is signed: -1 is stored as 0xFFFF and has to be read back as negative to reach
        // action 9.
        r.f.put16(AB_A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(AB_A + act::X, 0x00100000u);
        r.f.put32(AB_A + act::HEIGHT, 0x00200000u);
        r.f.put16(AB_A + act::SCALE_X, 16);
        r.f.put16(AB_A + act::SCALE_Y, 1);
        r.f.put16(AB_A + act::SCALE, 0x0100);
        r.f.put16(AB_A + act::DEPTH_BIAS, 10);
        r.f.put8(AB_A + act::STATS + 2, 3);
        r.f.put8(AB_A + act::BIT, 0x21);
        r.f.put8(AB_A + act::SAVED_SIDE, 0x22);
        // A value no allocation returns, so that it stays visible when there is no companion to
        // store.
        r.f.put32(AB_A + act::STATUS_OBJ, 0x77777777u);
        r.run(st052::F_0609DB8C);
        EXPECT_EQ(r.order(), w.want);
        if (w.end) {
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        }
        // The launched objects and the companion are asked for with the same sizes and class. They
        // differ in the routine passed in R7.
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
        }
        // Whether there is a sound is settled by the call order above. It belongs to the launched
        // object and is missing when that allocation fails.
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        if (!sounds.empty()) {
            EXPECT_EQ(sounds[0].r[4], 32u);
        }
        const bool frame2 = w.frame == 2 && !w.end && !w.timer;
        if (frame2) {
            // Two allocations are required even when the first finds nothing, the launched object
            // before the companion.
            const auto allocs = calls_to(r.f, k0::F_06009478);
            ASSERT_EQ(allocs.size(), 2u);
            EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(game::F_0607D306));
            EXPECT_EQ(gt_hex(allocs[1].r[7]), gt_hex(game::F_0607CBDA));
            // The actor keeps a pointer to the companion, not to the launched object. A failed
            // allocation leaves the old pointer, without storing 0.
            EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::STATUS_OBJ)), gt_hex(w.companion ? AB_OBJ2 : 0x77777777u));
        }
        // Launched at A's own X, with the height 0x6A00 less: 0x00200000 - 0x6A00 = 0x001F9600.
        // The scale is A's plus 0x18, 0x0100 to 0x0118.
        if (frame2 && w.object) {
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::X)), "00100000");
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::HEIGHT)), "001F9600");
            EXPECT_EQ(r.f.get16(AB_OBJ + act::SCALE), 0x0118u);
            EXPECT_EQ(r.f.get16(AB_OBJ + 176), 0u);
        }
        // The companion copies A's scale, depth bias and side bytes and links back to A at +8. Its
        // position is left unwritten here, which the fill in X shows.
        if (frame2 && w.companion) {
            EXPECT_EQ(r.f.get16(AB_OBJ2 + act::FRAME_TIMER), 56u);
            EXPECT_EQ(r.f.get16(AB_OBJ2 + act::SCALE), 0x0100u);
            EXPECT_EQ(r.f.get16(AB_OBJ2 + act::DEPTH_BIAS), 10u);
            EXPECT_EQ(r.f.get8(AB_OBJ2 + act::BIT), 0x21u);
            EXPECT_EQ(r.f.get8(AB_OBJ2 + act::SAVED_SIDE), 0x22u);
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ2 + 8)), gt_hex(AB_A));
            EXPECT_EQ(r.f.get32(AB_OBJ2 + act::X), 0x33333333u);  // not placed
        }
        // Frame 5 launches ahead of A: 0x24000, or 16 * 0x2400 for the horizontal scale of 16, is
        // subtracted for facing 1, giving 0x000DC000. The height drops by 0x4000 at a vertical
        // scale of 1. The word at 176 is 0x0100 here and 0 for the object of frame 2, which tells
        // the two launches apart.
        if (w.frame == 5 && w.object) {
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::X)), "000DC000");
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + act::HEIGHT)), "001FC000");
            EXPECT_EQ(r.f.get16(AB_OBJ + act::SCALE), 0x0118u);
            EXPECT_EQ(r.f.get16(AB_OBJ + 176), 0x0100u);
            EXPECT_EQ(r.f.get16(AB_OBJ + act::MODE_TIMER), 16u);
            EXPECT_EQ(r.f.get16(AB_OBJ + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::FACING), 1u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::BIT), 0x21u);
            EXPECT_EQ(r.f.get8(AB_OBJ + act::SAVED_SIDE), 0x22u);
            EXPECT_EQ(gt_hex(r.f.get32(AB_OBJ + 8)), gt_hex(AB_A));
            EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR);
        }
        // With both allocations failing, neither the actor's pointer nor the object memory may
        // change.
        if (!w.object && !w.companion) {
            EXPECT_EQ(r.f.get32(AB_A + act::STATUS_OBJ), 0x77777777u);
            EXPECT_EQ(r.f.get32(AB_OBJ + act::X), 0x33333333u);
        }
    }
}

}  // namespace
