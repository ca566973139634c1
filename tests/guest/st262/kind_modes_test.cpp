// The stage kind's motion modes that make objects: mode 26's end and frames, mode 27's flight and
// landing, mode 30's afterimages and mode 32's released objects.
#include <gtest/gtest.h>

#include <functional>

#include "actor_rig.h"
#include "guest/st262/st262.h"
#include "stage/game_checks_cases.h"

namespace {

// PART is a second actor that the first one links to at +432. OBJ and OBJ2 are the blocks that the
// stubbed allocator hands out.
constexpr uint32_t A = 0x060C1000u, PART = 0x060C1400u, OBJ = 0x060C5000u, OBJ2 = 0x060C5200u;
// The shared request record, filled in before a spawn routine is called; the tests read the fields
// from it afterwards.
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// Replaces the game and kernel routines that the modes call, so that a run depends only on the
// actor's fields and on the blocks in objects.
struct mode_rig {
    guest_fixture f{&st262_module};
    std::vector<uint32_t> objects = {OBJ, OBJ2, OBJ};
    size_t made = 0;
    mode_rig() {
        for (uint32_t a : {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E,
                           k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, game::F_0606F9C2,
                           k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_060782CC})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // Stands in for the allocator: it gives the listed blocks in order and then 0, as when
        // there is no room. A test empties objects to reach that case, and made counts the blocks
        // handed out.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = made < objects.size() ? objects[made++] : 0; });
        // The three arithmetic helpers have to give real results because the modes compute with
        // them: the absolute value of R4 here, and below the remainder of R1 divided by R0.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // The signed remainder keeps the dividend's sign: -7 with 3 gives -1.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.fill(A, A + 440, 0);
        f.fill(PART, PART + 440, 0);
        f.fill(OBJ, OBJ + 320, 0);
        f.fill(OBJ2, OBJ2 + 320, 0);
        // Positions are 16.16 fixed point and heights grow downwards. 0x00100000 is 16.0 and the
        // floor is 32.0, so the actor starts 16.0 above it.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x40);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// When the animation has ended, the mode turns the actor into kind 72 and a linked actor into kind
// 73, and puts the first on the floor. The three cases leave out the subtask or the link in turn,
// since each may be zero and must then be skipped.
TEST(St262KindModes, Mode26EndSetsUpKindsAgain) {
    for (const auto &[subtask, link] :
         {std::pair{0x060C6000u, PART}, std::pair{0u, PART}, std::pair{0x060C6000u, 0u}}) {
        SCOPED_TRACE(testing::Message() << gt_hex(subtask) << " " << gt_hex(link));
        mode_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::SLOT, 3);
        // The subtask table has one four-byte entry per slot, so slot 3 is at +12.
        r.f.put32(k0::STORY_SUBTASKS + 12, subtask);
        r.f.put32(A + 432, link);
        r.f.put16(A + act::STATE, 1);
        // The two colours are read from guest memory. Distinct values written there show which
        // word goes to which actor.
        r.f.put16(0x06094616, 0x1234);
        r.f.put16(0x0609461A, 0x5678);
        r.run(st262::F_0609A160);
        EXPECT_EQ(r.f.get8(A + act::KIND), 72u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + 162), 0x1234u);
        EXPECT_EQ(r.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00200000") << "on the floor";
        EXPECT_EQ(r.f.get16(0x06028918), 0x6300u);
        // With a zero entry neither call may be made, because both act on the subtask.
        EXPECT_EQ(r.count(k0::F_060093FA), subtask ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_06061C5E), subtask ? 1u : 0u);
        if (subtask) {
            EXPECT_EQ(calls_to(r.f, game::F_06061C5E)[0].r[5], 0x2Cu);
        }
        // One release for each actor set up again, always on the address 16 bytes into its record.
        const auto releases = calls_to(r.f, k0::F_06005D28);
        ASSERT_EQ(releases.size(), link ? 2u : 1u) << "a zero link releases nothing";
        EXPECT_EQ(gt_hex(releases[0].r[4]), gt_hex(A + 16));
        if (link) {
            EXPECT_EQ(gt_hex(releases[1].r[4]), gt_hex(PART + 16));
            EXPECT_EQ(r.f.get8(PART + act::KIND), 73u);
            EXPECT_EQ(r.f.get16(PART + act::COLOUR), 0x5678u);
        }
        EXPECT_EQ(r.count(game::F_0606F9C2), 0u) << "no frame step on the end's frame";
    }
}

TEST(St262KindModes, Mode26Frames) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        // The values the random routine will give, in order. The number of draws is part of the
        // behaviour: a draw more or less would shift the sequence for everything that uses it
        // later.
        std::vector<uint32_t> draws;
        uint32_t height;
        // Each strike is drawn as two lines, so one strike gives 2 and two give 4.
        size_t lines, objects;
    };
    const row rows[] = {
        {"frame 0, no strike", 0, 0, {1, 3}, 0x00100000, 0, 0},
        {"frame 1 rises, a strike of colour 84", 1, 5, {0x10, 3, 1}, 0x000FC000, 2, 0},
        {"frame 2, two strikes", 2, 0, {0, 0, 0, 5}, 0x00100000, 4, 0},
        {"frame 3's first tick: the object", 3, 0, {}, 0x00100000, 0, 1},
        {"frame 3 later: nothing", 3, 1, {}, 0x00100000, 0, 0},
        {"frame 4: nothing", 4, 0, {}, 0x00100000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        size_t drawn = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // Stops this stub before it reads past the scripted values; the check after the run
            // catches draws that were not used.
            ASSERT_LT(drawn, w.draws.size());
            c.r[0] = w.draws[drawn++];
        });
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::SCALE, 0x180);
        r.run(st262::F_0609A160);
        EXPECT_EQ(drawn, w.draws.size());
        // Only frame 1 moves the actor: 0x00100000 - 0x4000 = 0x000FC000, a rise of 0.25.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.count(game::F_0606F9C2), w.lines);
        EXPECT_EQ(r.made, w.objects);
        if (w.lines) {
            // The record holds the last line drawn. Its height is measured from the actor's height
            // after the rise, less 96.0.
            EXPECT_EQ(gt_hex(r.f.get32(0x06097908 + 4)), gt_hex(r.f.get32(A + act::HEIGHT) - 0x600000))
                << "above";
            EXPECT_EQ(r.f.get16(0x06097908 + 26), 4u);
            EXPECT_EQ(r.f.get16(0x06097908 + 24), w.frame == 1 ? 84u : 86u);
        }
        // The object is made only while the frame timer is 0. Without that test, frame 3 would
        // make one on each of its ticks.
        if (w.objects) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 38u);
            EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 212u);
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), "06077D06");
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 128)), "00200000") << "on the floor";
            EXPECT_EQ(r.f.get16(OBJ + 164), 0x900u);
            // One less than the actor's depth bias of 0x40.
            EXPECT_EQ(r.f.get16(OBJ + 174), 0x3Fu);
            EXPECT_EQ(r.f.get16(OBJ + 180), 272u);
            EXPECT_EQ(r.count(game::F_0606CDB8), 0u) << "a 212-byte object: four initialisers";
            EXPECT_EQ(r.count(game::F_0606CD5C), 1u);
        }
    }
}

// Each tick updates the speed first and then adds the new speed to the position. In the braking
// row 0x10000 - 0x1000 = 0xF000, so X becomes 0x0100F000, and height 0x100000 - 0x1F000 = 0xE1000.
// Once the vertical speed is downward, 0x3000 is added in place of the actor's own value, which is
// why 0x99 has no effect.
TEST(St262KindModes, Mode27FlightAndLanding) {
    struct row {
        const char *name;
        // A frame length of 255 marks a held frame. The landing needs one: at 0x203000 the actor
        // is below the floor at 0x200000, but with length 8 it goes on falling. The landings byte
        // at +282 stops the movement once it is 1.
        uint8_t frame, landings, facing, frame_len;
        int32_t vx, ax, vh, ah, height;
        // The forward speed does not pass below 0: from 0 with -0x1000 it stays 0. Facing 1
        // subtracts it from X, giving 0x00FF1000 where facing 0 gives 0x0100F000.
        int32_t vx_after, x_after, vh_after, height_after;
        bool lands;
    };
    // clang-format off
    const row rows[] = {
        {"frame 4: nothing moves", 4, 0, 0, 8, 0x10000, -0x1000, -0x20000, 0x1000, 0x100000, 0x10000, 0x01000000, -0x20000, 0x100000, false},
        {"rising: braking", 5, 0, 0, 8, 0x10000, -0x1000, -0x20000, 0x1000, 0x100000, 0xF000, 0x0100F000, -0x1F000, 0xE1000, false},
        {"rising, facing 1", 5, 0, 1, 8, 0x10000, -0x1000, -0x20000, 0x1000, 0x100000, 0xF000, 0x00FF1000, -0x1F000, 0xE1000, false},
        {"rising, no speed left: 0", 5, 0, 0, 8, 0, -0x1000, -0x20000, 0x1000, 0x100000, 0, 0x01000000, -0x1F000, 0xE1000, false},
        {"falling: gravity 0x3000", 5, 0, 0, 8, 0x10000, 0, 0x1000, 0x99, 0x100000, 0x10000, 0x01000000, 0x4000, 0x104000, false},
        {"below the floor on a moving frame", 6, 0, 0, 8, 0, 0, 0x1000, 0, 0x1FF000, 0, 0x01000000, 0x4000, 0x203000, false},
        {"the landing on a held frame", 6, 0, 0, 255, 0, 0, 0x1000, 0, 0x1FF000, 0, 0x01000000, 0x4000, 0x200000, true},
        {"landed already", 7, 1, 0, 255, 0x10000, 0, 0x1000, 0, 0x100000, 0x10000, 0x01000000, 0x1000, 0x100000, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.stub(game::F_0607862C);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + 282, w.landings);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME_LEN, w.frame_len);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::AHEIGHT, (uint32_t)w.ah);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        // Not 0, so that the reset made by the landing can be seen.
        r.f.put16(A + act::FRAME_TIMER, 3);
        r.run(st262::F_0609A45A);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VX), w.vx_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), w.vh_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        ASSERT_EQ(r.count(game::F_0607862C), w.lands ? 1u : 0u);
        // The landing puts the height back to exactly the floor, steps from frame 6 to 7 with a
        // fresh timer, marks itself done, and leaves by a jump to the spawn routine. The request
        // must carry the corrected height and not the 0x203000 reached by falling.
        if (w.lands) {
            EXPECT_EQ(r.f.get8(A + act::FRAME), 7u);
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(r.f.get8(A + 282), 1u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0607862C)[0].r[4]), gt_hex(DESC));
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0607862C)[0].pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "00200000");
            EXPECT_EQ(r.f.get16(DESC + 46), 0x40u);
        }
    }
    // The end of the animation: standing, by a tail call; 0609A488 from the speed's store.
    mode_rig e;
    e.f.stub(game::F_0606AA00);
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st262::F_0609A45A);
    EXPECT_EQ(e.count(game::F_0606AA00), 1u);
    mode_rig s;
    s.f.put8(A + act::FRAME_LEN, 8);
    // R6 is the speed to store and R5 = 0 the facing, so X grows by 0x20000. The frame byte is
    // still 0 here: its test lies before this entry.
    s.f.c.r[0] = act::VX, s.f.c.r[5] = 0, s.f.c.r[6] = 0x20000;
    s.run(0x0609A488);
    EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), "01020000");
}

// An afterimage is made on every third tick, counted from the timer's value before it goes up: 0
// and 3 make one, 1 and 2 do not. The actor moves on every tick.
TEST(St262KindModes, Mode30Afterimages) {
    for (int16_t t : {0, 1, 2, 3}) {
        SCOPED_TRACE(t);
        mode_rig r;
        r.f.put16(A + act::MODE_TIMER, (uint16_t)t);
        r.f.put8(A + act::ACTION, 221);
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::COLOUR, 0x0003);
        r.f.put32(A + act::VX, 0x80000);
        r.f.put32(A + act::VHEIGHT, 0x1000);
        // Filled so that the 0 expected at +36 has to be written by the mode.
        r.f.fill(DESC, DESC + 56, 0xEE);
        r.run(st262::F_0609A63C);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), (uint32_t)t + 1);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01080000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00101000");
        const bool made = t % 3 == 0;
        ASSERT_EQ(r.count(game::F_060782CC), made ? 1u : 0u);
        if (made) {
            EXPECT_EQ(r.f.get8(DESC + 52), 221u);
            EXPECT_EQ(r.f.get8(DESC + 53), 2u);
            EXPECT_EQ(r.f.get8(DESC + 54), 59u);
            // The actor's colour 0x0003 with 0x1800 added.
            EXPECT_EQ(r.f.get16(DESC + 50), 0x1803u);
            EXPECT_EQ(r.f.get16(DESC + 48), 8u);
            EXPECT_EQ(r.f.get16(DESC + 42), 0x100u) << "the actor's scale";
            // The bias 0x40 less one, while the landing of mode 27 passes the full 0x40.
            EXPECT_EQ(r.f.get16(DESC + 46), 0x3Fu);
            EXPECT_EQ(r.f.get32(DESC + 36), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "00100000") << "the position before the move";
        }
    }
    for (const auto &[height, fn] :
         {std::pair{0x00100000u, game::F_0606AD8C}, std::pair{0x00200000u, game::F_0606AA00}}) {
        mode_rig e;
        e.f.stub(game::F_0606AD8C);
        e.f.stub(game::F_0606AA00);
        e.f.put8(A + act::ANIM_END, 1);
        e.f.put32(A + act::HEIGHT, height);
        e.run(st262::F_0609A63C);
        // The end replaces the whole step. The timer is 0 here, which would otherwise make an
        // afterimage, yet the only call is the jump, chosen by whether the actor is still above
        // the floor.
        ASSERT_EQ(e.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(fn));
        EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St262KindModes, Mode32ReleasedObjects) {
    // Frame 1's first tick, facing 1, stat 255: two objects, the first with the stats and sound 32.
    mode_rig r;
    r.f.put8(A + act::FRAME, 1);
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + 268, 255);
    r.f.put8(A + 259, 9);
    r.run(st262::F_0609A7BE);
    ASSERT_EQ(r.made, 2u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 124)), "01080000") << "8.0 ahead";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 128)), gt_hex(0x00100000u - 0x6A0000u));
    // The stat at +268 raises the base 0x100 by 16 for each point: 255 * 16 = 4080.
    EXPECT_EQ(r.f.get16(OBJ + 164), 0x100u + 4080u);
    EXPECT_EQ(r.f.get16(OBJ + 180), 16u);
    // Copied from the same offset in the actor.
    EXPECT_EQ(r.f.get8(OBJ + 259), 9u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    EXPECT_EQ(r.f.get16(OBJ2 + 84), 54u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ2 + 8)), gt_hex(A)) << "the owner";
    // The actor keeps a link to the second object, the last one made on this tick.
    EXPECT_EQ(gt_hex(r.f.get32(A + 196)), gt_hex(OBJ2));
    EXPECT_EQ(r.count(game::F_0606F434), 2u);
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 0x20u);
    EXPECT_EQ(r.count(game::F_0606CDB8), 2u) << "320-byte objects: five initialisers";
    // Frame 4's first tick, facing 0: the third object 32.0 on the other side, then the stats by a tail call.
    mode_rig t;
    t.f.put8(A + act::FRAME, 4);
    t.run(st262::F_0609A7BE);
    // The frame timer is 0 as the rig left it, so this counts as the first tick of frame 4.
    ASSERT_EQ(t.made, 1u);
    EXPECT_EQ(gt_hex(t.f.get32(OBJ + 124)), "01200000");
    EXPECT_EQ(t.f.get16(OBJ + 176), 256u);
    EXPECT_EQ(t.f.get16(OBJ + 180), 32u);
    const call_rec &stats = calls_to(t.f, game::F_0606F434).at(0);
    EXPECT_EQ(gt_hex(stats.pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(OBJ));
    // No room: nothing made, no stats, no sound.
    mode_rig n;
    // With an empty list the first request already gives 0.
    n.objects = {};
    n.f.put8(A + act::FRAME, 1);
    // A marker that must survive: a failed allocation may not replace the link with 0.
    n.f.put32(A + 196, 0x77);
    n.run(st262::F_0609A7BE);
    EXPECT_EQ(n.count(game::F_0606F434), 0u);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
    EXPECT_EQ(n.f.get32(A + 196), 0x77u);
    // The end: action 9 with negative points, else standing.
    for (const auto &[pts, fn] : {std::pair{0xFFFFu, game::F_0606C4EC}, std::pair{0u, game::F_0606AA00}}) {
        mode_rig e;
        e.f.stub(game::F_0606C4EC);
        e.f.stub(game::F_0606AA00);
        e.f.put8(A + act::ANIM_END, 1);
        // The points are a signed halfword, so 0xFFFF is -1.
        e.f.put16(A + act::GAUGE, pts);
        e.run(st262::F_0609A7BE);
        ASSERT_EQ(e.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(fn));
    }
    // 0609A860: the release with the frame and R8 to R12 in place.
    mode_rig m;
    // Ten words: R14 to R8 are markers 9 to 3, PR is 2, and two local words lie on top as 1 and 0.
    // The return therefore goes to A5A50002.
    for (int k = 9; k >= 0; --k) m.f.push_arg(0xA5A50000u + (uint32_t)k);
    // The release calls through these registers: R9 and R11 hold the two allocator routines and
    // R10 the object size of 320 bytes.
    m.f.c.r[14] = A, m.f.c.r[8] = 176, m.f.c.r[9] = k0::F_060094F4, m.f.c.r[10] = 320,
    m.f.c.r[11] = k0::F_06009478;
    m.f.c.r[12] = 528;
    EXPECT_EQ(gt_hex(m.f.run_raw(0x0609A860)), "A5A50002");
    // The frame byte is 0 here, so the entry lies past the frame test and still makes both
    // objects.
    EXPECT_EQ(m.made, 2u);
}

}  // namespace

namespace {

// Mode 31, the hop: GAME.BIN's kind 2 routine, held through the module's map.
TEST(St262KindModes, Mode31IsGameBinsHop) {
    // The cases are shared and take the module and the entry address, so the same expectations are
    // applied to this module's routine.
    stage_game_checks_cases::hop(&st262_module, st262::F_0609A73C);
}

}  // namespace
