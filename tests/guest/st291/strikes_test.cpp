// The stage character's motion modes 39 (the lane strike) and 40 (the dash with afterimages).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// The two records lie 0x400 apart, so one fill of 0x800 bytes from the first clears both.
constexpr uint32_t A = 0x060C1000u, OBJ1 = 0x060C2000u, OBJ2 = 0x060C2400u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// Lets a test decide separately whether the first and the second allocation succeed. The
// allocation count is never reset, so a second run on the same rig would no longer get the first
// record; the tests build a rig for each row.
struct strike_rig {
    guest_fixture f{&st291_module};
    int allocs = 0;
    strike_rig(bool room1 = true, bool room2 = true) {
        st291_runtime(f);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00,
                           game::F_060782CC, game::F_0606AD8C, game::F_0606ACC0})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // The first request yields OBJ1 and later ones OBJ2, or 0 where the test allows no room.
        // The count goes up even when the request is refused, so a failed first request still lets
        // the second one reach OBJ2.
        f.stub(k0::F_06009478, [this, room1, room2](sh2_ctx &c) {
            const bool first = allocs++ == 0;
            c.r[0] = first ? (room1 ? OBJ1 : 0) : (room2 ? OBJ2 : 0);
        });
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 0x800, 0);
        f.put16(A + act::SCALE, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        // Height grows downward: the floor at 256.0 lies below the actor at 128.0.
        f.put32(A + act::FLOOR, 0x01000000);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

// The strike makes two objects at the same place, a hit that belongs to the actor and a second one
// without an owner; the actor's lane field decides their depth.
TEST(St291CharStrikes, LaneStrike) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer;
        uint32_t lane;
        bool room1, room2;
        size_t objects, sounds;
        uint32_t x, depth;
    };
    // X moves by 192.0 in the facing direction: 0x01000000 + 0x00C00000 for facing 0, minus it for
    // facing 1. The depth is 96.0 times the lane, so 1 gives 0x00600000 and 2 gives 0x00C00000;
    // lane 5 matches no lane and leaves the field as it was.
    const row rows[] = {
        {"frame 21, first tick, lane 1: both objects and sound 31", 21, 0, 0, 0, 1, true, true, 2, 1,
         0x01C00000, 0x600000},
        {"facing 1, lane 2", 21, 0, 1, 0, 2, true, true, 2, 1, 0x00400000, 0xC00000},
        {"lane 5: the depth not written", 21, 0, 0, 0, 5, true, true, 2, 1, 0x01C00000, 0x12345678},
        {"no room for the first: the second still", 21, 0, 0, 0, 0, false, true, 1, 1, 0x01C00000, 0},
        {"no room for either: no sound", 21, 0, 0, 0, 0, false, false, 0, 0, 0, 0},
        {"a later tick: nothing", 21, 0, 0, 1, 0, true, true, 0, 0, 0, 0},
        {"the end first: standing, nothing made", 21, 1, 0, 0, 0, true, true, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r(w.room1, w.room2);
        // Seeded so that a depth left unwritten can be told from one set to 0 for lane 0.
        r.f.put32(OBJ1 + act::DEPTH, 0x12345678);
        r.f.put32(OBJ2 + act::DEPTH, 0x12345678);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        // This mode reads act::AX as a plain lane number, not as an acceleration.
        r.f.put32(A + act::AX, w.lane);
        r.f.put16(A + act::COLOUR, 0x1234);
        r.run(0x0609E846);
        EXPECT_EQ(r.count(game::F_0606F434), w.objects);
        // One sound for the strike, however many objects were made, and none when both allocations
        // fail.
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.count(game::F_0606AA00), w.end ? 1u : 0u);
        // Fields are compared only when both objects exist; the rows with less room check the
        // counts alone.
        if (w.objects == 2) {
            EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::DEPTH)), gt_hex(w.depth));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ2 + act::X)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ2 + act::DEPTH)), gt_hex(w.depth));
            EXPECT_EQ(r.f.get8(OBJ1 + act::ACTION), 217u);
            // The first object takes the actor's colour, whereas the second has the fixed 0x1850
            // whatever the actor wears.
            EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1234u);
            EXPECT_EQ(r.f.get8(OBJ1 + act::KIND), 3u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
            EXPECT_EQ(r.f.get16(OBJ2 + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get8(OBJ2 + act::MOTION), 21u);
            EXPECT_EQ(r.f.get16(OBJ2 + 182), 192u);
            EXPECT_EQ(r.f.get16(OBJ2 + act::MODE_TIMER), 60u);
            EXPECT_EQ(r.f.get32(OBJ2 + act::MOTION_WORD), 8u);
            EXPECT_EQ(r.f.get32(OBJ2 + 8), 0u) << "no owner";
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 31u);
        }
    }
}

// Each row is one frame of the dash: rush forward, steer by the held buttons, stop at the floor,
// react to a contact, and on the animation's end choose between falling and landing.
TEST(St291CharStrikes, Dash) {
    struct row {
        const char *name;
        uint8_t frame, end, facing, contacts;
        uint16_t timer, held;
        // Vertical speed and height are 16.16, up being negative. Holding 0x10 takes 0.5 off the
        // speed: 0 becomes 0xFFFF8000 and the height 0x007F8000. At -4.0 (0xFFFC0000) it stops
        // changing, but the actor keeps rising by 4.0 a frame.
        uint32_t vh, height;
        // X moves by 16.0 while frame 2 lasts, also in the frame of a contact. The floor row would
        // reach 0x01030000 and is held at 0x01000000, with its vertical speed kept.
        uint32_t x_after, vh_after, height_after;
        uint8_t frame_after;
        size_t images;
        // 0 when the frame ends in a plain return. Otherwise the routine jumped to last, picked by
        // height: 0x00800000 is above the floor and falls, 0x01000000 is on it and lands.
        uint32_t tail;
    };
    // clang-format off
    const row rows[] = {
        {"frame 2, tick 3: an afterimage, the rush", 2, 0, 0, 0, 3, 0, 0, 0x00800000, 0x01100000, 0, 0x00800000, 2, 1, 0},
        {"tick 4: no afterimage; steered up", 2, 0, 1, 0, 4, 0x10, 0, 0x00800000, 0x00F00000, 0xFFFF8000, 0x007F8000, 2, 0, 0},
        {"up at the limit: no more", 2, 0, 0, 0, 1, 0x10, 0xFFFC0000, 0x00800000, 0x01100000, 0xFFFC0000, 0x007C0000, 2, 0, 0},
        {"a contact: frame 3", 2, 0, 0, 4, 1, 0, 0, 0x00800000, 0x01100000, 0, 0x00800000, 3, 0, 0},
        {"steered into the floor: held there", 2, 0, 0, 0, 1, 0x20, 0x00040000, 0x00FF0000, 0x01100000, 0x00040000, 0x01000000, 2, 0, 0},
        {"the end in the air: falling", 3, 1, 0, 0, 1, 0, 0, 0x00800000, 0x01000000, 0, 0x00800000, 3, 0, game::F_0606AD8C},
        {"the end on the floor: landing", 3, 1, 0, 0, 1, 0, 0, 0x01000000, 0x01000000, 0, 0x01000000, 3, 0, game::F_0606ACC0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::HELD, w.held);
        // 16.0 a frame as a size without direction; the facing decides whether it is added or
        // subtracted.
        r.f.put32(A + act::VX, 0x00100000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put8(A + act::ACTION, 218);
        r.f.put16(A + act::COLOUR, 0x0042);
        r.run(0x0609EAF8);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(r.count(game::F_060782CC), w.images);
        // The afterimage repeats the pose of the moment, action 218 and frame 2, so the request
        // has to be filled from the actor in the same frame.
        if (w.images) {
            EXPECT_EQ(r.f.get8(DESC + 52), 218u);
            EXPECT_EQ(r.f.get8(DESC + 53), 2u);
            EXPECT_EQ(r.f.get8(DESC + 54), 59u);
            // The actor's 0x0042 with 0x18 in the high byte: the low byte is kept, the rest
            // replaced.
            EXPECT_EQ(r.f.get16(DESC + 50), 0x1842u);
            EXPECT_EQ(r.f.get16(DESC + 48), 8u);
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), gt_hex(A));
        }
        if (w.tail) {
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(w.tail));
            // The sentinel in PR shows a tail jump: falling or landing returns straight to the
            // caller of the dash.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

}  // namespace
