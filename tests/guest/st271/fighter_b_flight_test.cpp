// Fighter B's steerable flight: the frame-3 tick (sound, particle and its description, the steering at
// its limits, the move, the contact's frame step), the floor, and the two ends; the entry at the
// particle's last fields.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C2000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The fighter starts in the air, since a greater HEIGHT is lower on the screen and the floor lies
// at 0x01000000, below the fighter's 0x00800000.
struct flight_rig {
    guest_fixture f{&st271_module};
    flight_rig() {
        f.fill(A, A + 448, 0);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put32(A + act::VX, 0x00020000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // A tick other than 0 makes the reset visible when a contact moves the animation on.
        f.put16(A + act::FRAME_TIMER, 5);
        for (uint32_t a : {k0::F_060082B4, game::F_0606ACC0, game::F_0606AD8C}) f.stub(a);
        // The particle spawner leaves junk in R4, so the flight has to take the fighter from a
        // saved register for the later move and for the jump at the end.
        f.stub(game::F_060787A4, [](sh2_ctx &c) { c.r[4] = 0x0BADBAD0u; });
        f.c.r[4] = A;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBFlight, TicksSteeringAndEnds) {
    struct row {
        const char *name;
        uint32_t frame, facing, held, vh, height, contacts, anim_end;
        uint32_t vh_after, x_after, height_after, frame_after, tick_after;
        uint32_t end;  // the tail jump, 0: a return
    };
    const uint32_t LAND = game::F_0606ACC0, FALL = game::F_0606AD8C;
    // Steering changes the speed by 0x8000, half a unit, before the move: 0x00800000 - 0x8000 =
    // 0x007F8000. At -4.0 the bit 0x10 has no effect, so holding both bits leaves only the other's
    // step, 0xFFFC8000. The floor row passes 0x01000000 by 0x80000 and is set back on it with its
    // speed kept.
    const row rows[] = {
        {"0x10 steers up", 3, 0, 0x10, 0, 0x00800000, 0, 0, 0xFFFF8000, 0x00420000, 0x007F8000, 3, 5, 0},
        {"0x10 at -4.0 stays", 3, 0, 0x10, 0xFFFC0000, 0x00800000, 0, 0, 0xFFFC0000, 0x00420000, 0x007C0000,
         3, 5, 0},
        {"both at -4.0: only the rise", 3, 0, 0x30, 0xFFFC0000, 0x00800000, 0, 0, 0xFFFC8000, 0x00420000,
         0x007C8000, 3, 5, 0},
        {"both cancel", 3, 1, 0x30, 0x00010000, 0x00800000, 0, 0, 0x00010000, 0x003E0000, 0x00810000, 3, 5,
         0},
        {"0x20 at 4.0 stays", 3, 0, 0x20, 0x00040000, 0x00800000, 0, 0, 0x00040000, 0x00420000, 0x00840000, 3,
         5, 0},
        {"a contact moves the animation on after the move", 3, 0, 0, 0, 0x00800000, 0x04, 0, 0, 0x00420000,
         0x00800000, 4, 0, 0},
        {"contact bit 3 alone is none", 3, 0, 0, 0, 0x00800000, 0x08, 0, 0, 0x00420000, 0x00800000, 3, 5, 0},
        {"frame 2: no move, no steering", 2, 0, 0x10, 0, 0x00800000, 0x01, 0, 0, 0x00400000, 0x00800000, 2, 5,
         0},
        {"below the floor: set on it", 3, 0, 0, 0x00100000, 0x00F80000, 0, 0, 0x00100000, 0x00420000,
         0x01000000, 3, 5, 0},
        {"the end on the floor: landing", 4, 0, 0, 0, 0x01000000, 0, 1, 0, 0x00400000, 0x01000000, 4, 5,
         LAND},
        {"the end in the air: falling", 4, 0, 0, 0, 0x00800000, 0, 1, 0, 0x00400000, 0x00800000, 4, 5, FALL},
        {"a frame-3 tick, then the end in the air", 3, 0, 0, 0, 0x00800000, 0, 1, 0, 0x00420000, 0x00800000,
         3, 5, FALL},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig g;
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::HELD, w.held);
        g.f.put32(A + act::VHEIGHT, w.vh);
        g.f.put32(A + act::HEIGHT, w.height);
        g.f.put8(A + act::CONTACTS, w.contacts);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A3AA4);
        std::vector<uint32_t> want;
        // Only frame 3 plays the sound and asks for the particle. An end flag on that same tick
        // adds its jump after them.
        if (w.frame == 3) want = {k0::F_060082B4, game::F_060787A4};
        if (w.end) want.push_back(w.end);
        ASSERT_EQ(g.addrs(), want);
        if (w.end) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(g.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), w.tick_after);
        // Off frame 3 the request block must stay as filled, which rules out a description that is
        // written but never handed over.
        if (w.frame != 3) {
            EXPECT_EQ(g.f.get32(SPAWN + 4), 0x5A5A5A5Au);
            continue;
        }
        EXPECT_EQ(g.f.calls[0].r[4], 0x36u);
        EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(SPAWN));
        // The particle 8.0 before and 48.0 above the fighter as it was before the move.
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), w.facing ? "00380000" : "00480000");
        // The row's height from before the move is used, so 0x00800000 gives 0x00500000 even when
        // the steering raised the fighter on this tick.
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), gt_hex(w.height - 0x00300000u));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(g.f.get32(SPAWN + off)), "00010000");
        // The description is only partly written: the long word at +28 keeps the fill.
        EXPECT_EQ(g.f.get32(SPAWN + 28), 0x5A5A5A5Au);
        EXPECT_EQ(g.f.get16(SPAWN + 42), 0x200u);
        // One less than the fighter's 7, where the fan's objects get one more.
        EXPECT_EQ(g.f.get16(SPAWN + 46), 6u);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1840u);
        EXPECT_EQ(g.f.get8(SPAWN + 52), 0x42u);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
    }
}

TEST(St271FighterBFlight, EightStepsReachTheUpperLimit) {
    flight_rig g;
    g.f.put8(A + act::FRAME, 3);
    g.f.put16(A + act::HELD, 0x10);
    // Eight steps of 0x8000 make 0x40000, which is 4.0. The ninth run shows that the speed then
    // stays at the limit.
    for (int k = 0; k < 9; ++k) {
        // R4 must be set anew for each run, because the particle stub overwrote it in the last
        // one.
        g.f.c.r[4] = A;
        g.f.run(st271::F_060A3AA4);
    }
    EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), "FFFC0000");
}

// 060A3B30: the particle's last field from R4 (R0 = 55 left by the facing's store) inside the flight's
// frame: word +46, the particle (no sound), the steering and the move, then the frame's end.
TEST(St271FighterBFlight, ParticleLastFieldsEntry) {
    flight_rig g;
    g.f.put8(A + act::FRAME, 3);
    g.f.put8(A + act::FACING, 1);
    g.f.put16(A + act::HELD, 0x0010);
    const sh2_saves &sv = st271::SAVES_060A3AA4;
    // The frame of the skipped pushes is built by hand, with a recognisable value for each saved
    // register, so that the restoring can be checked.
    for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
    const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
    // R14 carries the fighter and R4 the request, as the code before this entry would have left
    // them.
    g.f.c.r[4] = SPAWN, g.f.c.r[0] = 55, g.f.c.r[13] = 0, g.f.c.r[14] = A;
    EXPECT_EQ(gt_hex(g.f.run_raw(0x060A3B30u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
    // 0xE0 is the value pushed first, so R14 is the first register in the save list and is
    // restored from its own slot.
    EXPECT_EQ(g.f.c.r[14], 0xE0u);
    // A single call is expected, because the sound is asked for before this entry.
    EXPECT_EQ(g.addrs(), std::vector<uint32_t>{game::F_060787A4});
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(SPAWN));
    EXPECT_EQ(g.f.get8(SPAWN + 55), 0x5Au) << "the facing is stored before the entry";
    EXPECT_EQ(g.f.get16(SPAWN + 46), 6u);
    EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), "5A5A5A5A") << "written before the entry";
    EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), "FFFF8000") << "steered up";
    // Facing 1 moves back by the speed: 0x00400000 - 0x00020000.
    EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "003E0000");
}

}  // namespace
