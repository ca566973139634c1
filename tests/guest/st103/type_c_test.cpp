// The type C character's routines in this range: its three setters, the change of kind of motion mode
// 26 (sparks, the flash and the burst at step 34, the ending) and the shot of motion mode 27.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// The records lie 0x1000 apart, so the largest fill here, 440 bytes, cannot run from one into the
// next.
constexpr uint32_t C = 0x060C1000u, CHILD = 0x060C2000u, SUBTASK = 0x060C3000u, OBJ = 0x060C4000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, SPARK = game::EFFECT_REQUEST;

// Builds a character with known fields and fills the records that the routines write with
// patterns: 0x66 for the new object, 0x44 for the two request blocks. A field still holding its
// pattern was not written, which is how the tests prove that nothing was spawned. R4 is set to the
// character here, so a test can run an entry at once.
struct rig {
    guest_fixture f{&st103_module};
    // What the record allocation returns. The stub reads it through this at call time, so a test
    // can set it to 0 after construction to play the case of no free record; for the same reason
    // the rig must stay where it was built.
    uint32_t object = OBJ;
    rig() {
        f.fill(C, C + 440, 0);
        f.fill(OBJ, OBJ + 320, 0x66);
        f.fill(DESC, DESC + 64, 0x44);
        f.fill(SPARK, SPARK + 32, 0x44);
        // Positions are 16.16 fixed point: X is 256.0, HEIGHT 128.0 and FLOOR 144.0. HEIGHT and
        // FLOOR differ so that a routine using the wrong one is caught.
        f.put32(C + act::X, 0x01000000u);
        f.put32(C + act::HEIGHT, 0x00800000u);
        f.put32(C + act::FLOOR, 0x00900000u);
        f.put32(C + act::DEPTH, 0x00200000u);
        f.put16(C + act::SCALE, 0x0100);
        f.put16(C + act::SCALE_X, 0x0100);
        f.put16(C + act::SCALE_Y, 0x0100);
        f.put16(C + act::DEPTH_BIAS, 300);
        f.put16(C + act::COLOUR, 0x0123);
        f.put8(C + act::SLOT, 9);
        f.put8(C + act::BIT, 5);
        f.put8(C + act::SAVED_SIDE, 6);
        f.put32(C + act::PART2, CHILD);
        // The sub-task table holds 4-byte pointers indexed by the character's SLOT, here 9.
        f.put32(k0::STORY_SUBTASKS + 4 * 9, SUBTASK);
        f.put16(game::KIND_B_COLOUR, 0x0777);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E, game::F_06063760,
              game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28, game::F_0606F9C2,
              k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_060781D0, game::F_0606AA00, game::F_0606F434})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        // Remainder helper: R1 is the dividend and R0 the divisor, with the result in R0.
        f.stub(0x0601B86Cu, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.c.r[4] = C;
    }
    // Lists the callees without the random draws and the remainder helper. Indices into f.calls
    // still count those, so a check may use a fixed index only in a row that draws nothing.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != 0x0601B86Cu) v.push_back(r.addr);  // draws aside
        return v;
    }
};

const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;

// The three setters share RESET and CLEAR, clear CROUCH, and write an action with its motion mode.
// VX and CARRY are preloaded with patterns to show which are kept: the change of kind keeps VX and
// zeroes CARRY, while the shot keeps both and adds a call before and after the shared pair. The
// back dash writes -5.0, which is 0xFFFB0000 in 16.16.
TEST(St103TypeC, Setters) {
    struct row {
        const char *name;
        uint32_t entry, facing;
        std::vector<uint32_t> callees;
        uint32_t action, mode, vx, carry;
    };
    const row rows[] = {
        {"the change of kind", 0x060A4CE2u, 0, {RESET, CLEAR}, 71, 26, 0x11111111u, 0},
        {"the back dash at -5.0 facing 1", 0x060A4D0Eu, 1, {RESET, CLEAR}, 24, 19, 0xFFFB0000u, 0},
        {"the shot: the speed kept, then the facing",
         0x060A4D40u,
         0,
         {game::F_0606C62E, RESET, CLEAR, game::F_0606C66E},
         163,
         27,
         0x11111111u,
         0x22222222u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(C + act::FACING, w.facing);
        r.f.put32(C + act::VX, 0x11111111u);
        r.f.put32(C + act::CARRY, 0x22222222u);
        r.f.put8(C + act::CROUCH, 1);
        r.f.run(w.entry);
        EXPECT_EQ(r.callees(), w.callees);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
        EXPECT_EQ(r.f.get8(C + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(C + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(C + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(C + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(C + act::CARRY)), gt_hex(w.carry));
    }
}

// Runs one frame of motion mode 26 per row. A finished animation is handled first: with ANIM_END
// set, step 34 makes no sound and step 20 makes no draws. Otherwise the tested steps from 1 to 33
// draw for sparks, step 34 fires the flash and the burst on tick 0, and steps 0 and 35 do nothing.
TEST(St103TypeC, ChangeOfKind) {
    const uint32_t FLASH = game::F_06063760, RAMP = game::F_06063796, FREE = k0::F_060093FA;
    const uint32_t NEW_SUB = game::F_06061C5E, RELEASE = k0::F_06005D28, SPARKS = game::F_0606F9C2;
    const uint32_t SOUND = k0::F_060082B4, COUNT = k0::F_060094F4, TAKE = k0::F_06009478;
    const uint32_t C1 = game::F_0606CCFC, C2 = game::F_0606CD04, C3 = game::F_0606CD3A, C4 = game::F_0606CD5C;
    struct row {
        const char *name;
        uint32_t step, tick, end;
        // The random values in the order they are used: a chance draw, then a kind draw if it hit,
        // twice over. In {0, 6, 0x20, 11} both chances hit, with 6 and 11 choosing the kinds; in
        // {3, 0x10, 10} the first misses.
        std::vector<uint32_t> draws;
        // Either function may be nullptr, which leaves it empty; the loop tests it before calling.
        std::function<void(rig &)> before;
        std::vector<uint32_t> callees;
        std::function<void(rig &)> check;
    };
    const auto untouched = [](rig &r) {
        EXPECT_EQ(r.f.get32(SPARK), 0x44444444u);
        EXPECT_EQ(r.f.get8(C + act::KIND), 0u);
    };
    const row rows[] = {
        {"step 0: nothing", 0, 0, 0, {}, nullptr, {}, untouched},
        {"step 35: nothing", 35, 0, 0, {}, nullptr, {}, untouched},
        {"step 1, both draws missed", 1, 0, 0, {1, 0x31}, nullptr, {}, untouched},
        {"step 33, the second draw: a pair of kind 81 + 4",
         33,
         0,
         0,
         {3, 0x10, 10},
         nullptr,
         {SPARKS, SPARKS},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(SPARK + 0)), gt_hex(0x01000000u));
             // The spark starts 48.0 above the character: 128.0 - 48.0 = 80.0. Smaller values are
             // higher up.
             EXPECT_EQ(gt_hex(r.f.get32(SPARK + 4)), gt_hex(0x00800000u - 0x00300000u));
             EXPECT_EQ(gt_hex(r.f.get32(SPARK + 8)), gt_hex(0x00200000u));
             EXPECT_EQ(gt_hex(r.f.get32(SPARK + 16)), gt_hex(0x00800000u));
             // The kind is 81 plus the remainder of the draw by 6: 10 % 6 = 4 gives 85, and 11 % 6
             // = 5 gives 86 in the next row.
             EXPECT_EQ(r.f.get16(SPARK + 24), 85u);
             EXPECT_EQ(r.f.get16(SPARK + 26), 4u);
             EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(SPARK));
         }},
        {"both draws: four sparks, each pair its kind",
         5,
         0,
         0,
         {0, 6, 0x20, 11},
         nullptr,
         {SPARKS, SPARKS, SPARKS, SPARKS},
         [](rig &r) { EXPECT_EQ(r.f.get16(SPARK + 24), 86u); }},
        {"step 34 after its first frame: nothing", 34, 2, 0, {}, nullptr, {}, untouched},
        {"step 34: the sound, the flash and the burst at the feet",
         34,
         0,
         0,
         {},
         nullptr,
         {SOUND, FLASH, RAMP, COUNT, TAKE, C1, C2, C3, C4},
         [](rig &r) {
             EXPECT_EQ(r.f.calls[0].r[4], 0x26u);
             EXPECT_EQ(r.f.calls[1].r[4], 255u);
             EXPECT_EQ(r.f.calls[1].r[6], 255u);
             EXPECT_EQ(r.f.calls[2].r[5], 120u);
             EXPECT_EQ(gt_hex(r.f.calls[2].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
             EXPECT_EQ(gt_hex(r.f.calls[2].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
             EXPECT_EQ(r.f.calls[3].r[4], 212u);
             // This address goes along in R7 when the record is taken; the shot passes F_0607B5EA
             // in the same register.
             EXPECT_EQ(gt_hex(r.f.calls[4].r[7]), gt_hex(game::F_06077D06));
             EXPECT_EQ(gt_hex(r.f.calls[8].r[4]), gt_hex(OBJ + 120));
             EXPECT_EQ(gt_hex(r.f.get16(k0::ZFX2_OFFSET_ENABLE)), gt_hex(0x63u));
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01000000u));
             // The burst takes the character's FLOOR, 144.0, and not its HEIGHT of 128.0.
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0x00900000u));
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), gt_hex(0x00200000u));
             EXPECT_EQ(gt_hex(r.f.get16(OBJ + act::COLOUR)), gt_hex(0x1850u));
             EXPECT_EQ(gt_hex(r.f.get16(OBJ + act::SCALE)), gt_hex(0x400u));
             EXPECT_EQ(r.f.get8(OBJ + act::FACING), 0u);
             // One less than the character's bias of 300; the trail and the shot use one more,
             // 301.
             EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 299u);
             EXPECT_EQ(gt_hex(r.f.get16(OBJ + act::MODE_TIMER)), gt_hex(0x100u));
         }},
        {"step 34 with no record free",
         34,
         0,
         0,
         {},
         [](rig &r) { r.object = 0; },
         {SOUND, FLASH, RAMP, COUNT, TAKE},
         [](rig &r) { EXPECT_EQ(r.f.get32(OBJ + act::X), 0x66666666u); }},
        {"played through: the ramp back, a new sub-task, released, kind 0x40",
         34,
         0,
         1,
         {},
         nullptr,
         {FLASH, RAMP, FREE, NEW_SUB, RELEASE, RELEASE, FREE, RESET, CLEAR},
         [](rig &r) {
             // 0 here against 255 at step 34, since this call belongs to the ramp back.
             EXPECT_EQ(r.f.calls[0].r[4], 0u);
             EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(SUBTASK));
             EXPECT_EQ(r.f.calls[3].r[5], 38u);
             // The part at +16 is released for the character and for its child, and the child's
             // record is freed after its own part has been released.
             EXPECT_EQ(gt_hex(r.f.calls[4].r[4]), gt_hex(C + 16));
             EXPECT_EQ(gt_hex(r.f.calls[5].r[4]), gt_hex(CHILD + 16));
             EXPECT_EQ(gt_hex(r.f.calls[6].r[4]), gt_hex(CHILD));
             EXPECT_EQ(gt_hex(r.f.get8(C + act::KIND)), gt_hex(0x40u));
             EXPECT_EQ(gt_hex(r.f.get16(C + act::COLOUR)), gt_hex(0x0777u));
             EXPECT_EQ(gt_hex(r.f.get16(C + act::BASE_COLOUR)), gt_hex(0x0777u));
             EXPECT_EQ(gt_hex(r.f.get16(C + act::GAUGE_MAX)), gt_hex(0xFFFFu));
             EXPECT_EQ(gt_hex(r.f.get16(C + act::POINTS_MAX)), gt_hex(0xFFFFu));
             EXPECT_EQ(r.f.get16(C + act::STATE), 0u);
             // The pointer is cleared along with the free, so no later frame can reach the freed
             // child.
             EXPECT_EQ(r.f.get32(C + act::PART2), 0u);
             EXPECT_EQ(r.f.get8(C + act::ACTION), 71u);
             // Leaving mode 26 matters: the motion step picks this routine by mode, so the ending
             // would run again on the next frame if it stayed.
             EXPECT_EQ(r.f.get8(C + act::MOTION), 2u);
         }},
        {"played through without a sub-task or a child: neither released",
         20,
         0,
         1,
         {},
         [](rig &r) {
             // With a null sub-task the free is skipped and no new sub-task is made; with a null
             // child just the character's own part is released.
             r.f.put32(k0::STORY_SUBTASKS + 4 * 9, 0);
             r.f.put32(C + act::PART2, 0);
         },
         {FLASH, RAMP, RELEASE, RESET, CLEAR},
         [](rig &r) { EXPECT_EQ(r.f.get32(C + act::PART2), 0u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(C + act::FRAME, w.step);
        r.f.put16(C + act::FRAME_TIMER, w.tick);
        r.f.put8(C + act::ANIM_END, w.end);
        // Starts at 1 so that the 0 expected after the ending is a real write.
        r.f.put16(C + act::STATE, 1);
        if (w.before) w.before(r);
        std::vector<uint32_t> draws = w.draws;
        size_t at = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            if (at < draws.size())
                c.r[0] = draws[at++];
            else
                ADD_FAILURE() << "a draw beyond the row's";
        });
        r.f.run(0x060A4D94u);
        // The stub fails on a draw too many; this catches a draw too few.
        EXPECT_EQ(at, draws.size());
        EXPECT_EQ(r.callees(), w.callees);
        if (w.check) w.check(r);
    }
}

// Runs one frame of motion mode 27 per row. A finished animation goes to F_0606AA00 and nothing
// else. Steps 0 and 2 request a trail object, even on a later tick, while step 3 fires the shot on
// tick 0 alone.
TEST(St103TypeC, Shot) {
    const uint32_t TRAIL = game::F_060781D0, COUNT = k0::F_060094F4, TAKE = k0::F_06009478;
    const uint32_t C1 = game::F_0606CCFC, C2 = game::F_0606CD04, C3 = game::F_0606CD3A, C4 = game::F_0606CD5C,
                   C5 = game::F_0606CDB8;
    struct row {
        const char *name;
        uint32_t step, tick, end, facing, size_x;
        bool no_record;
        std::vector<uint32_t> callees;
        // 0 can serve as the mark because no expected shot position is 0.
        uint32_t shot_x;  // 0: no shot
    };
    const row rows[] = {
        {"played through: standing", 3, 0, 1, 0, 0x100, false, {game::F_0606AA00}, 0},
        {"step 0: a trail object", 0, 5, 0, 0, 0x100, false, {TRAIL}, 0},
        {"step 2: a trail object", 2, 0, 0, 1, 0x100, false, {TRAIL}, 0},
        {"step 3 after its first frame: nothing", 3, 1, 0, 0, 0x100, false, {}, 0},
        {"step 4: nothing", 4, 0, 0, 0, 0x100, false, {}, 0},
        {"step 3 facing 0: the shot 40.0 toward more X",
         3,
         0,
         0,
         0,
         0x100,
         false,
         {COUNT, TAKE, C1, C2, C3, C4, C5, game::F_0606F434},
         0x01000000u + 0x00280000u},
        {"facing 1: 40.0 toward less X",
         3,
         0,
         0,
         1,
         0x100,
         false,
         {COUNT, TAKE, C1, C2, C3, C4, C5, game::F_0606F434},
         0x01000000u - 0x00280000u},
        {"a size of 0: at the character's X",
         3,
         0,
         0,
         1,
         0,
         false,
         {COUNT, TAKE, C1, C2, C3, C4, C5, game::F_0606F434},
         0x01000000u},
        {"no record free", 3, 0, 0, 0, 0x100, true, {COUNT, TAKE}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(C + act::FRAME, w.step);
        r.f.put16(C + act::FRAME_TIMER, w.tick);
        r.f.put8(C + act::ANIM_END, w.end);
        r.f.put8(C + act::FACING, w.facing);
        r.f.put16(C + act::SCALE_X, w.size_x);
        if (w.no_record) r.object = 0;
        r.f.run(0x060A505Eu);
        EXPECT_EQ(r.callees(), w.callees);
        if (!w.callees.empty() && w.callees[0] == game::F_0606AA00) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(C));
        }
        if (!w.callees.empty() && w.callees[0] == TRAIL) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(DESC));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), gt_hex(C));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00800000u));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x00200000u));
            EXPECT_EQ(r.f.get16(DESC + 42), 0x100u);
            // The trail's number follows the step: 251 at step 0 and 253 at step 2.
            EXPECT_EQ(r.f.get8(DESC + 52), 251u + w.step);
            EXPECT_EQ(r.f.get8(DESC + 54), 0u);
            EXPECT_EQ(r.f.get16(DESC + 50), 0x123u);
            EXPECT_EQ(r.f.get8(DESC + 55), w.facing);
            EXPECT_EQ(r.f.get16(DESC + 46), 301u);
            // A field the routine leaves alone still holds the 0x44 fill.
            EXPECT_EQ(r.f.get32(DESC + 16), 0x44444444u);
        }
        if (w.shot_x == 0) {
            EXPECT_EQ(r.f.get32(OBJ + act::X), 0x66666666u);
            // The checks below index the calls of a complete shot, which these rows do not make.
            continue;
        }
        const call_rec &tail = r.f.calls.back();
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(C));
        EXPECT_EQ(gt_hex(tail.r[5]), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(r.f.calls[0].r[4], 0x140u);
        EXPECT_EQ(gt_hex(r.f.calls[6].r[4]), gt_hex(OBJ + 196));
        // The offset of 40.0 scales with SCALE_X, where 0x100 is full size: X becomes 296.0 for
        // facing 0, 216.0 for facing 1, and stays 256.0 at size 0.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(w.shot_x));
        // 60.0 above the character: 128.0 - 60.0 = 68.0.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0x00800000u - 0x003C0000u));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), gt_hex(0x00200000u));
        // 8.0 for both facings; the direction is carried by FACING, not by the sign of VX.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), gt_hex(0x00080000u));
        // These words were filled with 0x66, so a 0 shows that the routine clears them itself.
        for (uint32_t o = act::VHEIGHT; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(r.f.get32(OBJ + o), 0u) << o;
        EXPECT_EQ(r.f.get8(OBJ + act::KIND), 3u);
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 254u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 51u);
        EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 64u);
        EXPECT_EQ(r.f.get8(OBJ + act::FACING), w.facing);
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 301u);
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(OBJ + 182), 0x20u);
        // BIT and SAVED_SIDE are copied from the character, whose 5 and 6 were chosen to be told
        // apart.
        EXPECT_EQ(r.f.get8(OBJ + act::BIT), 5u);
        EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 6u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(C));
    }
}

}  // namespace
