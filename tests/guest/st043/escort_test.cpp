// The escort's task handler: set-up, the destruction burst, the damage handed on, the reactions, the
// hit-stop shake, the spark, the mode dispatch, the frame's animation, boxes and drawing, the removal.
#include <gtest/gtest.h>

#include "escort_rig.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_link.h"

namespace {

// Runs the task handler on a prepared object, one frame per call, and checks what it wrote to
// guest memory and which routines it called. The mode and reaction routines are stubbed, so these
// tests cover the handler's own decisions: which step runs, in what order, and what makes it stop
// early. Tests set fields after the rig is built and before the run, then read the object, the
// call log and the recorded spawns. A case that runs several frames has to load r4 again before
// each one. The three addresses are just distinct values that show which table entry reached which
// field.
constexpr uint32_t SPRITES_A = 0x06071000u, SPRITES_B = 0x06072000u, SPRITES_C = 0x06073000u;

// Adds to the base rig what the handler itself calls, with defaults under which a plain run does
// no more than dispatch mode 0 and draw the object. Tables of cases build a new rig for each row,
// so no counter, call log or spawn carries over.
struct driver_rig : escort_rig {
    explicit driver_rig(uint8_t kind = 252) : escort_rig(kind) {
        for (uint32_t a : {st043::F_0609E77C, st043::F_0609E94A, st043::F_0609ED72, st043::F_0609F0F0,
                           st043::F_0609F444, st043::F_0609F7A4, st043::F_0609E62A, st043::F_0609E6C0})
            f.stub(a);
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606F474, game::F_0606D66E,
                           game::F_0606D6DE, game::F_0606D782})
            f.stub(a);
        // Takes the place of the screen projection. The coordinates are read through this when the
        // call happens, so a test may change screen_x and screen_y after construction. r4 comes
        // back as 0, not as the record address that was passed in.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            c.r[4] = 0;
            f.put16(E + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(E + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.put32(game::ESCORT_SPRITES, SPRITES_A);
        f.put32(game::ESCORT_SPRITES + 4, SPRITES_B);
        f.put32(game::ESCORT_SPRITES + 8, SPRITES_C);
        // The base rig leaves this counter at 0, a multiple of 8, which would launch a spark on
        // the first frame.
        f.put16(E + act::TICKS, 1);  // no spark unless a case asks
        // An empty script turns any random draw into a failure, so tests that expect no spark also
        // prove that no number was consumed.
        script({});
    }
    int32_t screen_x = 100, screen_y = 100;
    // The frame drawn: the draw call's record (0 when none).
    uint32_t drawn() const {
        const auto d = calls_to(f, k0::F_0600F0A8);
        return d.empty() ? 0 : d.back().r[4];
    }
};

TEST(St043Escort, SetUpThenTheFirstFrame) {
    driver_rig r;
    r.f.put16(E + obj::STATE, 0);
    // Dirties the drawing record first, so the zeros and defaults expected below must come from
    // the set-up; the fields set after it keep their own values.
    r.f.fill(E + 16, E + 120, 0x33);
    r.f.put16(E + obj::STRETCH_X, 0x3333);
    r.f.put16(E + obj::STRETCH_Y, 0x3333);
    r.f.put32(E + obj::FLOOR, 0x1234);
    r.f.put8(E + obj::SAVED_SIDE, 4);
    r.f.put16(E + obj::COLOUR, 0x1A00);
    // Only the low half, 0x1234, is expected in RESPONSE; the upper half is there to show that it
    // is dropped.
    r.f.put32(PARAMS + 60, 0xABCD1234u);
    r.f.run(0x0609F820);
    EXPECT_EQ(r.f.get16(E + obj::STATE), 1u);
    EXPECT_EQ(r.f.get32(E + obj::FLOOR), 0u);
    EXPECT_EQ(r.f.get8(E + obj::SIDE), 4u);
    EXPECT_EQ(r.f.get16(E + obj::BASE_COLOUR), 0x1A00u);
    ASSERT_EQ(r.count(k0::F_06005C04), 1u);
    EXPECT_EQ(calls_to(r.f, k0::F_06005C04)[0].r[4], E + 16);
    EXPECT_EQ(r.f.get16(E + obj::DRAW_JOB), 1u);
    EXPECT_EQ(r.f.get32(E + obj::PATTERN_TABLE), SPRITES_A);
    EXPECT_EQ(r.f.get32(E + obj::ANIM), SPRITES_B);
    EXPECT_EQ(r.f.get32(E + obj::BOXES), SPRITES_C);
    EXPECT_EQ(r.f.get8(E + obj::FRAME_LEN), 8u);
    for (uint32_t off : {obj::FRAME, obj::ANIM_END}) EXPECT_EQ(r.f.get8(E + off), 0u);
    EXPECT_EQ(r.f.get8(E + obj::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get16(E + obj::STRETCH_X), 0x100u);
    EXPECT_EQ(r.f.get16(E + obj::STRETCH_Y), 0x100u);
    EXPECT_EQ(r.f.get8(E + act::CONTACTS), 0u);
    EXPECT_EQ(r.count(game::F_0606F474), 1u);
    // Points and their mirror start out equal, so the damage step that follows in the same call
    // finds no loss.
    for (uint32_t off : {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX, act::STUN, act::STUN_MAX})
        EXPECT_EQ(r.f.get16(E + off), 9999u);
    EXPECT_EQ(r.f.get16(E + act::RESPONSE), 0x1234u);
    // The running frame in the same call: the hover mode ran and the escort was drawn.
    EXPECT_EQ(r.count(st043::F_0609E77C), 1u);
    EXPECT_EQ(r.drawn(), E + 16);
}

// A parent already at action 114 on the escort's first frame: set up, then burst; the drawing record
// keeps the set-up's frame number 0.
TEST(St043Escort, SetUpThenBurst) {
    driver_rig r;
    r.f.put16(E + obj::STATE, 0);
    r.f.put16(E + obj::PATTERN, 0x3333);
    r.f.put8(UP + act::ACTION, 114);
    r.f.run(0x0609F820);
    // The state goes from 0 through 1 to 2 within one call, because set-up falls through into the
    // running frame and the burst ends it there.
    EXPECT_EQ(r.f.get16(E + obj::STATE), 2u);
    EXPECT_EQ(r.f.get16(E + obj::PATTERN), 0u);
    EXPECT_EQ(r.spawned(game::F_060783EC).size(), 4u);
    EXPECT_EQ(r.drawn(), 0u);
}

TEST(St043Escort, HeldUpdates) {
    {
        SCOPED_TRACE("held at set-up: nothing");
        driver_rig r;
        r.f.put16(E + obj::STATE, 0);
        // The pause is tested before set-up, so the state stays 0 and set-up can still happen on a
        // later frame.
        r.f.put8(k0::STORY_PAUSE, 1);
        r.f.run(0x0609F820);
        EXPECT_EQ(r.f.get16(E + obj::STATE), 0u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("held while running: drawn, not moved");
        driver_rig r;
        r.f.put8(k0::STORY_PAUSE, 1);
        // Each of these fields would trigger a step of its own if the frame were not held: the
        // burst, the damage, a reaction and a spark. The checks below show that none of them took
        // place.
        r.f.put8(UP + act::ACTION, 114);
        r.f.put16(E + act::POINTS, 10);
        r.f.put8(E + obj::REACTION, 2);
        r.f.put16(E + act::TICKS, 8);
        r.f.put16(E + obj::SCALE, 0x200);
        r.f.run(0x0609F820);
        // The drawn scale is still worked out while held: 0x200 times the stretch 0x100, shifted
        // right by 8, is 0x200.
        EXPECT_EQ(r.f.get16(E + obj::SCALE_X), 0x200u);
        EXPECT_EQ(r.f.get16(E + obj::SCALE_Y), 0x200u);
        EXPECT_EQ(r.f.get16(E + obj::STATE), 1u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 0u);
        EXPECT_EQ(r.count(st043::F_0609E77C), 0u);
        EXPECT_EQ(r.count(st043::F_0609E62A), 0u);
        EXPECT_TRUE(r.spawns.empty());
        // The parent starts at 0 points; handing on the loss of 9999 - 10 = 9989 would have made
        // this negative.
        EXPECT_EQ(r.f.get16(UP + act::POINTS), 0u);
        EXPECT_EQ(r.drawn(), E + 16);
    }
}

// The burst needs the parent at action 114 and a game type other than 2. It spawns four fragments
// at the object's own position, moves the state to 2 and ends the frame before the mode or the
// drawing runs.
TEST(St043Escort, DestructionBurst) {
    struct row {
        const char *name;
        uint8_t kind, game_type;
        bool bursts;
        uint32_t colour;
    } rows[] = {
        {"kind 252", 252, 0, true, 0x1840},
        {"kind 253", 253, 1, true, 0x1850},
        {"kind 254", 254, 0, true, 0x1870},
        {"kind 255", 255, 0, true, 0x1890},
        {"another kind keeps the word", 250, 0, true, 0x4321},
        {"game type 2: none", 252, 2, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        driver_rig r(w.kind);
        r.f.put8(UP + act::ACTION, 114);
        r.f.put8(k0::GAME_TYPE, w.game_type);
        // Put in the request beforehand, so a kind without a colour of its own shows that the
        // handler leaves this halfword alone.
        r.f.put16(game::SPAWN_REQUEST + 50, 0x4321);
        r.place(E, 0x100000, 0x200000, 0x300000);
        r.f.put16(E + obj::SCALE, 0x90);
        r.f.put8(E + act::FACING, 1);
        r.f.run(0x0609F820);
        const auto frags = r.spawned(game::F_060783EC);
        ASSERT_EQ(frags.size(), w.bursts ? 4u : 0u);
        if (!w.bursts) {
            // Without the burst the object carries on as usual, even though the parent is at
            // action 114.
            EXPECT_EQ(r.count(st043::F_0609E77C), 1u);
            continue;
        }
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 68u);
        for (const spawn_seen &s : frags) {
            EXPECT_EQ(s.x, 0x100000u);
            EXPECT_EQ(s.h, 0x200000u);
            EXPECT_EQ(s.d, 0x300000u);
            EXPECT_EQ(s.colour, w.colour);
            // Fragments are drawn at twice the object's scale: 0x90 becomes 0x120.
            EXPECT_EQ(s.scale, 0x120u);
            EXPECT_EQ(s.facing, 1u);
            // The depth bias is passed on unchanged, 7 as set by the base rig; a spark gets one
            // more.
            EXPECT_EQ(s.order, 7u);
        }
        EXPECT_EQ(r.f.get16(E + obj::STATE), 2u);
        EXPECT_EQ(r.drawn(), 0u);
        EXPECT_EQ(r.count(st043::F_0609E77C), 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), 0u);
    }
}

// The loss is the mirror minus the current points, taken from the parent, after which the mirror
// is brought level so that the same loss is not charged again. With 9000 left of 9999, the parent
// drops by 999 from 1000 to 1. The loss is measured before clamping: -50 against 100 costs 150,
// leaving the parent 850. A negative difference changes nothing, not even the mirror.
TEST(St043Escort, DamageGoesToTheParent) {
    struct row {
        const char *name;
        int16_t health, mirror;
        int16_t parent_after, health_after, mirror_after;
    } rows[] = {
        {"hit", 9000, 9999, 1000 - 999, 9000, 9000},
        {"health below 0 is clamped, the parent loses all", -50, 100, 1000 - 150, 0, 0},
        {"no loss", 9999, 9999, 1000, 9999, 9999},
        {"health above the mirror: nothing", 9999, 500, 1000, 9999, 500},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        driver_rig r;
        r.f.put16(UP + act::POINTS, 1000);
        r.f.put16(E + act::POINTS, (uint16_t)w.health);
        r.f.put16(E + act::POINTS_MAX, (uint16_t)w.mirror);
        r.f.run(0x0609F820);
        EXPECT_EQ(r.s16(UP + act::POINTS), w.parent_after);
        EXPECT_EQ(r.s16(E + act::POINTS), w.health_after);
        EXPECT_EQ(r.s16(E + act::POINTS_MAX), w.mirror_after);
    }
}

// Zero means no reaction; otherwise the lowest bit picks the routine. The values 0x80 and 0xFF
// show that the byte is not read as a signed number that has to be positive. Clearing it
// afterwards makes a reaction fire once.
TEST(St043Escort, ReactionsByParityThenCleared) {
    struct row {
        uint8_t reaction;
        size_t even, odd;
    } rows[] = {{0, 0, 0}, {2, 1, 0}, {3, 0, 1}, {0x80, 1, 0}, {0xFF, 0, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.reaction);
        driver_rig r;
        r.f.put8(E + obj::REACTION, w.reaction);
        r.f.run(0x0609F820);
        EXPECT_EQ(r.count(st043::F_0609E62A), w.even);
        EXPECT_EQ(r.count(st043::F_0609E6C0), w.odd);
        EXPECT_EQ(r.f.get8(E + obj::REACTION), 0u);
    }
}

// The counter drops before it is tested, so a pause of 3 holds the mode for two frames and the
// third frame, where it reaches 0, already runs it. The amplitude 7 is split in two unequal halves
// with opposite signs: -3 when the new counter is even, 4 when it is odd.
TEST(St043Escort, HitStopShakesThenRunsTheMode) {
    driver_rig r;
    r.f.put16(E + act::PAUSE, 3);
    r.f.put8(E + act::KNOCK_TIME, 7);
    const int8_t shakes[] = {-3, 4, -3};  // counter 2, 1, 0
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Emptied for each frame, so the counts below are for this frame alone.
        r.f.calls.clear();
        // A value that no frame should leave behind, which proves the shake is written anew each
        // time.
        r.f.put8(E + obj::NUDGE_X, 0x55);
        r.f.c.r[4] = E;
        r.f.run(0x0609F820);
        EXPECT_EQ((int8_t)r.f.get8(E + obj::NUDGE_X), shakes[frame]);
        EXPECT_EQ(r.count(st043::F_0609E77C), frame == 2 ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D66E), frame == 2 ? 1u : 0u);
        // The animation call is made on every frame, held or not; the mode and the other call wait
        // for the pause to end.
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
    }
    EXPECT_EQ(r.f.get16(E + act::PAUSE), 0u);
    EXPECT_EQ(r.f.get8(E + act::KNOCK_TIME), 7u) << "the amplitude is cleared only past the hit-stop";
    r.f.calls.clear();
    r.f.c.r[4] = E;
    r.f.run(0x0609F820);
    EXPECT_EQ(r.f.get8(E + act::KNOCK_TIME), 0u);
    {
        SCOPED_TRACE("negative counter: no tick");
        driver_rig n;
        // Read as signed this is -1: not zero, so the object still counts as held, and its mode
        // does not run although it is drawn.
        n.f.put16(E + act::PAUSE, 0xFFFF);
        n.f.run(0x0609F820);
        EXPECT_EQ(n.count(game::F_0606D66E), 0u);
        EXPECT_EQ(n.count(st043::F_0609E77C), 0u);
        EXPECT_EQ(n.count(game::F_0606D6DE), 1u);
        EXPECT_EQ(n.drawn(), E + 16);
    }
}

// A spark is launched when the low three bits of the counter are 0, tested before the counter is
// advanced. The counter is kept to 15 bits, so 0x7FFF wraps to 0 and never turns negative. The
// mode runs in the same frame whether or not a spark was launched.
TEST(St043Escort, SparkEveryEighthFrame) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t ticks;
        uint8_t facing;
        bool spark;
        uint32_t colour;
    } rows[] = {
        {"kind 252, frame 0", 252, 0, 0, true, 0x18A0},
        {"kind 253, frame 8", 253, 8, 1, true, 0x1850},
        {"kind 254", 254, 16, 0, true, 0x1870},
        {"kind 255", 255, 0x7FF8, 0, true, 0x1890},
        {"frame 7: none", 252, 7, 0, false, 0},
        {"frame 0x7FFF: none, wraps to 0", 252, 0x7FFF, 0, false, 0},
        {"another kind keeps the word", 7, 0, 0, true, 0x4321},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        driver_rig r(w.kind);
        // Each draw is cut to its low four bits and moved down by 8, giving an offset from -8 to
        // 7; the first is for x, the second for the height.
        r.script({0x13, 0x2A});  // 3 - 8 = -5, 10 - 8 = 2
        r.f.put16(E + act::TICKS, (uint16_t)w.ticks);
        r.f.put8(E + act::FACING, w.facing);
        r.f.put16(game::SPAWN_REQUEST + 50, 0x4321);
        r.place(E, 0x1000000, 0x800000, 0x100000);
        r.f.put16(E + obj::SCALE, 0x200);
        // The two scales differ so that mixing them up would shift the expected position: 0x200 *
        // 0x80 >> 8 is 0x100.
        r.f.put16(E + obj::STRETCH_Y, 0x80);  // the Y scale 0x100, the X scale 0x200
        r.f.run(0x0609F820);
        const auto sparks = r.spawned(game::F_06077FFC);
        ASSERT_EQ(sparks.size(), w.spark ? 1u : 0u);
        EXPECT_EQ(r.count(st043::F_0609E77C), 1u);
        EXPECT_EQ(r.f.get16(E + act::TICKS), (uint16_t)((w.ticks + 1) & 0x7FFF));
        if (!w.spark) continue;
        // Facing 0 gives -1 and facing 1 gives 1, so the horizontal offset is mirrored with the
        // object.
        const int32_t dir = 2 * w.facing - 1;
        // The scale has 8 fraction bits, and shifting by 8 more gives 16.16. For facing 0, -1 * -5
        // * 0x200 is 0xA00, which becomes 0xA0000 or 10.0, so x ends at 0xF60000; facing 1 moves
        // it the other way, to 0x10A0000.
        EXPECT_EQ((int32_t)sparks[0].x, 0x1000000 - ((dir * -5 * 0x200) << 8));
        // The vertical offset ignores the facing: 2 * 0x100 << 8 is 0x20000, or 2.0, so the height
        // ends at 0x7E0000.
        EXPECT_EQ((int32_t)sparks[0].h, 0x800000 - ((2 * 0x100) << 8));
        EXPECT_EQ(sparks[0].d, 0x100000u);
        EXPECT_EQ(sparks[0].scale, 0x200u);
        EXPECT_EQ(sparks[0].action, 22u);
        EXPECT_EQ(sparks[0].b54, 0u);
        EXPECT_EQ(sparks[0].colour, w.colour);
        EXPECT_EQ(sparks[0].facing, w.facing);
        // One above the depth bias of 7.
        EXPECT_EQ(sparks[0].order, 8u);
    }
}

TEST(St043Escort, ModeDispatch) {
    const uint32_t modes[] = {st043::F_0609E77C, st043::F_0609E94A, st043::F_0609ED72,
                              st043::F_0609F0F0, st043::F_0609F444, st043::F_0609F7A4};
    // Steps 6 and 7 lie past the last mode: no mode routine is called, yet the frame is still
    // drawn.
    for (uint8_t m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        driver_rig r;
        r.f.put8(E + obj::STEP, m);
        r.f.run(0x0609F820);
        for (uint8_t k = 0; k < 6; ++k) {
            const auto c = calls_to(r.f, modes[k]);
            ASSERT_EQ(c.size(), k == m ? 1u : 0u);
            if (k == m) {
                EXPECT_EQ(c[0].r[4], E);
            }
        }
        EXPECT_EQ(r.drawn(), E + 16);
    }
}

TEST(St043Escort, ModeEndingTheTaskSkipsTheFrame) {
    driver_rig r;
    // Replaces the rig's empty stub with a mode that ends the task. The handler has to look at the
    // state again after the mode returns; otherwise it would animate and draw an object already
    // due for removal.
    r.f.stub(st043::F_0609E77C, [&r](sh2_ctx &) { r.f.put16(E + obj::STATE, 2); });
    r.f.run(0x0609F820);
    EXPECT_EQ(r.count(game::F_0606D6DE), 0u);
    EXPECT_EQ(r.count(game::F_0606D782), 0u);
    EXPECT_EQ(r.drawn(), 0u);
}

// A frame's movement is applied once, on the frame where its timer reads 0, and not during
// hit-stop. The same two conditions, plus the frame's hit flag, reset CONTACT to all ones. Boxes
// and drawing fields are updated in every case.
TEST(St043Escort, FrameStepsMirrorAndBoxes) {
    struct row {
        const char *name;
        uint8_t facing, hit;
        int16_t timer, pause;
        bool rearm, steps;
    } rows[] = {
        {"facing 0, fresh frame, hit flag", 0, 1, 0, 0, true, true},
        {"facing 1 mirrors", 1, 0, 0, 0, false, true},
        {"timer running: no step, no re-arm", 0, 1, 3, 0, false, false},
        {"in hit-stop: no step, no re-arm", 0, 1, 0, 2, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        driver_rig r;
        // The animation call supplies the frame's data, so the values are written from inside its
        // stub, where the handler will read them right after the call. FRAME_DY is a signed byte,
        // 0xFE being -2.
        r.f.stub(game::F_0606D6DE, [&r, w](sh2_ctx &) {
            r.f.put8(E + act::FRAME_HIT, w.hit);
            r.f.put16(E + obj::FRAME_TIMER, (uint16_t)w.timer);
            r.f.put16(E + obj::FRAME_X, 6);
            r.f.put8(E + act::FRAME_DX, 3);
            r.f.put8(E + act::FRAME_DY, 0xFE);
            r.f.put8(E + obj::FRAME_FLIP, 1);
        });
        r.f.put8(E + act::FACING, w.facing);
        // A pause of 2 drops to 1 on this frame, so the object is still in hit-stop when the
        // frame's movement is considered.
        r.f.put16(E + act::PAUSE, (uint16_t)w.pause);
        r.f.put32(E + act::CONTACT, 5);
        r.f.put8(E + obj::BOX_PATTERN, 9);
        r.f.put16(E + obj::COLOUR, 0x1850);
        r.place(E, 0x100000, 0x200000, 0);
        r.f.run(0x0609F820);
        EXPECT_EQ(r.f.get32(E + act::CONTACT), w.rearm ? 0xFFFFFFFFu : 5u);
        // The step is in whole units and is added in 16.16: facing 0 moves x by 3 * 0x10000 and
        // facing 1 by -3 * 0x10000. The height takes its -2 whatever the facing.
        const int32_t dx = w.facing ? -3 : 3;
        EXPECT_EQ(r.s16(E + obj::FRAME_X), w.facing ? -6 : 6);
        EXPECT_EQ(r.s32(E + act::X), 0x100000 + (w.steps ? dx * 0x10000 : 0));
        EXPECT_EQ(r.s32(E + act::HEIGHT), 0x200000 + (w.steps ? -2 * 0x10000 : 0));
        const auto boxes = calls_to(r.f, game::F_0606D782);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].r[4], E);
        EXPECT_EQ(boxes[0].r[5], E + 120);
        EXPECT_EQ(boxes[0].r[6], E + 76);
        EXPECT_EQ(boxes[0].r[7], E + 100);
        // The frame's own flip, set to 1 by the stub, is combined with the facing by exclusive or
        // and placed in bit 4: facing 0 gives 16, and facing 1 cancels it to 0.
        EXPECT_EQ(r.f.get16(E + obj::FLIP), (uint32_t)((w.facing ^ 1) << 4));
        EXPECT_EQ(r.f.get16(E + obj::PATTERN), 9u);
        EXPECT_EQ(r.f.get16(E + obj::DRAW_WORD), 0x1850u);
    }
}

// Both limits are exclusive: x must lie between -128 and 448, and the height on screen between -64
// and 480. The widening moves the left and right limits outwards by the same amount, so 53 gives
// -181 and 501, which lets -180 and 500 through. The vertical limits do not move.
TEST(St043Escort, DrawnInsideTheWidenedWindow) {
    struct row {
        const char *name;
        int32_t wide, x, y;
        bool drawn;
    } rows[] = {
        {"middle", 0, 100, 100, true},
        {"left edge", 0, -127, 0, true},
        {"left out", 0, -128, 0, false},
        {"right edge", 0, 447, 0, true},
        {"right out", 0, 448, 0, false},
        {"top out", 0, 0, -64, false},
        {"top in", 0, 0, -63, true},
        {"bottom out", 0, 0, 480, false},
        {"widened left", 53, -180, 0, true},
        {"widened right", 53, 500, 0, true},
        {"top not widened", 53, 0, -64, false},
    };
    // This is a global outside the rig, so its value is kept and put back after the loop.
    const int32_t saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        driver_rig r;
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        r.f.run(0x0609F820);
        EXPECT_EQ(r.drawn(), w.drawn ? E + 16 : 0u);
        const auto place = calls_to(r.f, game::F_0606D2BC);
        // The projection runs even for an object that ends up off the screen, since its result is
        // what the window is tested against.
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(place[0].r[4], E + 16);
        EXPECT_EQ(place[0].r[5], E + 120);
        EXPECT_EQ(place[0].r[6], E + 76);
    }
    sh2_wide_x = saved;
}

// Removal takes two frames: state 2 just moves on to 3, and state 3 does the work. Any later state
// is ignored, so the object is not freed twice.
TEST(St043Escort, RemovalStates) {
    {
        SCOPED_TRACE("state 2 turns into 3");
        driver_rig r;
        r.f.put16(E + obj::STATE, 2);
        r.f.run(0x0609F820);
        EXPECT_EQ(r.f.get16(E + obj::STATE), 3u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("state 3 hands the frame 0 over, then frees");
        driver_rig r;
        r.f.put16(E + obj::STATE, 3);
        // Any pattern but 0 would do; the handler must clear it before handing the record over.
        r.f.put16(E + obj::PATTERN, 5);
        r.f.run(0x0609F820);
        ASSERT_EQ(r.f.calls.size(), 2u);
        // The order matters: the drawing record lies inside the object, at offset 16, so it is
        // handed over before the object is freed.
        EXPECT_EQ(r.f.calls[0].addr, k0::F_0600F0A8);
        EXPECT_EQ(r.f.calls[0].r[4], E + 16);
        EXPECT_EQ(r.f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(r.f.calls[1].r[4], E);
        EXPECT_EQ(r.f.get16(E + obj::PATTERN), 0u);
    }
    {
        SCOPED_TRACE("state 4: nothing");
        driver_rig r;
        r.f.put16(E + obj::STATE, 4);
        r.f.run(0x0609F820);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

}  // namespace
