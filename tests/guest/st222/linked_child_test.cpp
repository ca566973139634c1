// The linked child's frame routine: its states, the set-up running on into the body, the update hold,
// the burst and the release, the damage handed to the parent, the knock-back reactions, the hit shake,
// the particle and its mirror, the motion modes, the frame's displacement and the screen bounds; the
// inner entries with the frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// C and P stand for the child's and the parent's records, and PARAMS for the block that the
// child's +208 points to. The three are placed by the tests, while the description, the entry and
// the sprite table on the next lines sit at the addresses the game's headers give.
constexpr uint32_t C = 0x060C1000u, P = 0x060C2000u, PARAMS = 0x060C3000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, CHILD = st222::F_060A2CC8;
constexpr uint32_t TABLES = game::ESCORT_SPRITES;

// A child ready to run in state 1: on screen, undamaged, not shaking and in motion mode 0, so a
// case has to change only what it is about. The stubs capture this object, and so it must stay
// where it was built while they can still be called.
struct child_rig {
    guest_fixture f{&st222_module};
    int16_t screen_x = 100, screen_y = 100;
    std::vector<std::vector<uint32_t>> particles;  // description +4, +8, +50 at each particle
    child_rig() {
        using namespace game;
        // These services do nothing when called, but their addresses and registers are still
        // recorded, and that record is what the tests compare.
        for (uint32_t s :
             {k0::F_06005C04, F_0606F474, F_0606D66E, F_0606D6DE, F_0606D782, F_060783EC, k0::F_060082B4,
              k0::F_0600F0A8, k0::F_060093FA, st222::F_060A1C24, st222::F_060A1DF2, st222::F_060A221A,
              st222::F_060A2598, st222::F_060A28EC, st222::F_060A2C4C, st222::F_060A1AD2, st222::F_060A1B68})
            f.stub(s, nullptr);
        // Placement is where the screen position comes from: the routine's bounds test reads +28
        // and +30 after this call. The two members are read at the time of the call, so a case may
        // still change them after the rig is built.
        f.stub(F_0606D2BC, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}),
                      (std::vector<uint32_t>{C + 16, C + 120, C + 76}));
            f.put16(C + 28, (uint16_t)screen_x);
            f.put16(C + 30, (uint16_t)screen_y);
        });
        // The one description block serves the particle and the burst alike, so its words are
        // copied out at the call itself and do not depend on what is left there at the end of the
        // frame.
        f.stub(F_06077FFC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], DESC);
            particles.push_back({f.get32(DESC + 4), f.get32(DESC + 8), f.get16(DESC + 50)});
        });
        // The divisor comes in R0, the dividend in R1, and the result goes back in R0. C++ rounds
        // toward zero and gives the remainder the dividend's sign: -7 by 2 gives -3 here and -1 in
        // the next stub. A divisor of 0 must not reach either of them.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The negation is done unsigned, so even 0x80000000 has a defined result, which is itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(C, C + 320, 0);
        f.fill(P, P + 440, 0);
        f.fill(DESC, DESC + 56, 0);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::GAME_TYPE, 0);
        // Three different words, so that a copy from the wrong table entry shows up in the set-up
        // test.
        f.put32(TABLES, 0x06011110u);
        f.put32(TABLES + 4, 0x06022220u);
        f.put32(TABLES + 8, 0x06033330u);
        // The halves differ because only the low one, ABCD, is expected in the child's +256.
        f.put32(PARAMS + 60, 0x1234ABCDu);
        f.put32(C + 8, P);
        f.put32(C + 208, PARAMS);
        f.put16(C + 164, 0x100);
        f.put16(C + 170, 0x100);
        f.put16(C + 172, 0x80);
        f.put16(C + 2, 1);
        // +242 holds the points and +244 the points last seen. While they are equal no damage is
        // passed to the parent.
        f.put16(C + 242, 9999);
        f.put16(C + 244, 9999);
        f.put16(C + 236, 1);  // no particle unless a case asks for one
        f.put16(C + 84, 3);
        // The parent starts with 500 points, the base for the damage cases: a loss of 30 leaves
        // 470.
        f.put16(P + 242, 500);
    }
    void run(uint32_t entry = CHILD) {
        f.c.r[4] = C;
        f.run(entry);
    }
    // Keeps the order of the calls and drops those not in the list, so comparing the result checks
    // both which services ran and in what order. An address given twice in the list would be
    // counted twice.
    std::vector<uint32_t> calls_of(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

// The states and their frames: which services each calls, the state after it.
TEST(St222LinkedChild, States) {
    using namespace game;
    const uint32_t DRAW = k0::F_0600F0A8, FREE = k0::F_060093FA, BURST = F_060783EC, PLACE = F_0606D2BC;
    const uint32_t ANIM = F_0606D66E, LOAD = F_0606D6DE, BOXES = F_0606D782, SOUND = k0::F_060082B4;
    const uint32_t INIT = k0::F_06005C04, STATS = F_0606F474, MODE0 = st222::F_060A1C24;
    struct row {
        const char *name;
        uint16_t state;
        std::function<void(child_rig &)> setup;
        std::vector<uint32_t> calls;  // of the services below
        uint16_t state_after;
    };
    // The order of this list has no meaning, since the expected order stands in each row. A
    // service missing from it, such as the particle's or a reaction's, can run without failing a
    // row.
    const std::vector<uint32_t> watched = {INIT,  STATS, ANIM,  MODE0, LOAD, BOXES,
                                           PLACE, DRAW,  SOUND, BURST, FREE};
    // Together the rows give the end of a child's life over three frames: the burst leaves state
    // 2, the next frame only moves it to 3, and the one after draws it a last time and frees it.
    // The last row shows that the state is read again after the mode routine: a 2 written there
    // stops the loading, the boxes, the placement and the drawing of the same frame.
    const row rows[] = {
        {"state 7: nothing", 7, nullptr, {}, 7},
        {"state 0 under the update hold: waits",
         0,
         [](child_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); },
         {},
         0},
        {"state 0: set up, then the body in the same frame",
         0,
         nullptr,
         {INIT, STATS, ANIM, MODE0, LOAD, BOXES, PLACE, DRAW},
         1},
        {"state 1: a frame on screen, drawn by the tail",
         1,
         nullptr,
         {ANIM, MODE0, LOAD, BOXES, PLACE, DRAW},
         1},
        {"state 1 under the update hold: only placed and drawn",
         1,
         [](child_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); },
         {PLACE, DRAW},
         1},
        {"state 1, off screen: not drawn",
         1,
         [](child_rig &r) { r.screen_x = 448; },
         {ANIM, MODE0, LOAD, BOXES, PLACE},
         1},
        {"the parent in action 114: the burst, not drawn",
         1,
         [](child_rig &r) { r.f.put8(P + 86, 114); },
         {SOUND, BURST, BURST, BURST, BURST},
         2},
        {"action 114 with the game type byte 2: no burst",
         1,
         [](child_rig &r) {
             // Both conditions are set together, so the row shows that the game type outweighs the
             // parent's action: the frame runs as usual and the state stays 1.
             r.f.put8(P + 86, 114);
             r.f.put8(k0::GAME_TYPE, 2);
         },
         {ANIM, MODE0, LOAD, BOXES, PLACE, DRAW},
         1},
        {"state 2: to 3, not drawn", 2, nullptr, {}, 3},
        {"state 3: drawn with pattern 0, then freed by the tail",
         3,
         [](child_rig &r) { r.f.put16(C + 24, 7); },
         {DRAW, FREE},
         3},
        {"a shaking child neither animates nor moves",
         1,
         [](child_rig &r) { r.f.put16(C + 238, 3); },
         {LOAD, BOXES, PLACE, DRAW},
         1},
        {"a motion mode set to 2 by the mode routine: not drawn",
         1,
         [](child_rig &r) { r.f.stub(MODE0, [&r](sh2_ctx &) { r.f.put16(C + 2, 2); }); },
         {ANIM, MODE0},
         2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        child_rig r;
        // Written before the row's own set-up, which may therefore still override it.
        r.f.put16(C + 2, w.state);
        // +261 is 0 in a new rig, so a 6 found there can only have been copied from +262. The
        // check covers every row of state 1, the update hold and the burst included, so the copy
        // has to come before either of those can cut the frame short.
        r.f.put8(C + 262, 6);
        if (w.setup) w.setup(r);
        r.run();
        if (w.state == 1) {
            EXPECT_EQ(r.f.get8(C + 261), 6u) << "the side restored";
        }
        EXPECT_EQ(r.calls_of(watched), w.calls);
        EXPECT_EQ(r.f.get16(C + 2), w.state_after);
        // Each of the four services has its own first argument: the draw gets the sprite part at
        // +16, the release the whole record, the burst the description, and the sound the number
        // 68. Other calls also fall through to 68 in the choice, but the condition below leaves
        // them unchecked.
        for (const call_rec &k : r.f.calls) {
            const uint32_t want = k.addr == DRAW ? C + 16 : k.addr == FREE ? C : k.addr == BURST ? DESC : 68u;
            if (k.addr == DRAW || k.addr == FREE || k.addr == BURST || k.addr == SOUND) {
                EXPECT_EQ(k.r[4], want);
            }
        }
        if (w.state == 3) {
            EXPECT_EQ(r.f.get16(C + 24), 0u) << "pattern 0";
        }
        // An idle state must leave no trace at all: no call, and with the empty list no byte of
        // memory changed.
        if (w.state == 7) {
            EXPECT_TRUE(r.f.calls.empty());
            r.f.expect_ram_only({});
        }
    }
}

// The set-up's fields, the scales and the burst's description.
TEST(St222LinkedChild, SetUpAndBurstFields) {
    child_rig r;
    // State 0 takes the run through the set-up and on into the body, so the values checked below
    // are a mix of what both parts wrote.
    r.f.put16(C + 2, 0);
    r.f.put8(C + 261, 5);
    r.f.put16(C + 160, 0x1860);
    r.f.put16(C + 84, 0);
    r.f.put16(C + 236, 0);
    r.f.put8(C + 86, 253);
    // The frame's displacement as signed bytes, 2 across and 0xFF, which is -1, in height. Each
    // counts in units of 0x10000.
    r.f.put8(C + 96, 2);
    r.f.put8(C + 97, 0xFF);
    r.f.put8(C + 93, 3);
    r.f.put32(C + 124, 0x00100000);
    r.f.put32(C + 128, 0x00200000);
    r.f.random_script({3, 12});
    // The set-up leaves 0xFFFF in the timer at +84. This stub stands in for the animation step and
    // puts 0 there before the rest of the frame reads it.
    r.f.stub(game::F_0606D66E, [&r](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], C + 76);
        r.f.put16(C + 84, 0);
    });
    r.run();
    EXPECT_EQ(r.f.get16(C + 18), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(C + 56)), "06011110");
    EXPECT_EQ(gt_hex(r.f.get32(C + 76)), "06022220");
    EXPECT_EQ(gt_hex(r.f.get32(C + 100)), "06033330");
    // The side is saved here from +261, and later frames copy it back the other way.
    EXPECT_EQ(r.f.get8(C + 262), 5u);
    EXPECT_EQ(r.f.get16(C + 162), 0x1860u);
    EXPECT_EQ(r.f.get8(C + 92), 8u);
    EXPECT_EQ(r.f.get8(C + 116), 0xFFu);
    EXPECT_EQ(r.f.get16(C + 170), 256u);
    // The rig had 0x80 in this scale, so 256 has to come from the set-up.
    EXPECT_EQ(r.f.get16(C + 172), 256u);
    for (uint32_t o : {242u, 244u, 246u, 248u, 250u, 252u}) EXPECT_EQ(r.f.get16(C + o), 9999u) << o;
    // Reached through the pointer at +208: the word 0x1234ABCD is cut to its low 16 bits.
    EXPECT_EQ(gt_hex(r.f.get16(C + 256)), "0000ABCD");
    EXPECT_EQ(r.f.get16(C + 166), 256u);
    EXPECT_EQ(r.f.get16(C + 168), 256u);
    EXPECT_EQ(r.f.get16(C + 236), 1u) << "the first frame counted";
    ASSERT_EQ(r.particles.size(), 1u) << "the first frame sends a particle";
    // dx = 3 - 8 = -5 times -1 for facing 0: X - 256 x 5 << 8; dy = 12 - 8 = 4: height - 256 x 4 << 8
    EXPECT_EQ(r.particles[0], (std::vector<uint32_t>{0x00100000 - 0x50000, 0x00200000 - 0x40000, 0x1850}));
    // 0x00100000 + 2 x 0x10000 across, and 0x00200000 - 1 x 0x10000 in height on the next line.
    // The particle above was placed from the values before this step, so the particle has to come
    // before the displacement.
    EXPECT_EQ(gt_hex(r.f.get32(C + 124)), "00120000") << "the first frame's displacement";
    EXPECT_EQ(gt_hex(r.f.get32(C + 128)), "001F0000");
    EXPECT_EQ(r.f.get16(C + 50), 0x1860u);
    // The 3 set in +93 arrives shifted left by four bits: 3 x 16 = 0x30.
    EXPECT_EQ(r.f.get16(C + 36), 0x30u) << "the flip bits, facing 0 with the frame's 3";

    child_rig b;
    // The parent's action 114 turns an ordinary frame of state 1 into the burst. The description
    // is read after the run, so the checks see what the last of the four burst calls was given.
    b.f.put8(P + 86, 114);
    b.f.put8(C + 86, 252);
    b.f.put16(C + 164, 0x90);
    b.f.put8(C + 187, 1);
    b.f.put16(C + 174, 12);
    b.f.put32(C + 124, 0x00300000);
    b.f.put8(DESC + 52, 0x77);
    b.run();
    EXPECT_EQ(gt_hex(b.f.get32(DESC + 4)), "00300000");
    // The burst picks its draw word apart from the particle: action 252 gives 0x1840 here, but
    // 0x18A0 for a particle.
    EXPECT_EQ(b.f.get16(DESC + 50), 0x1840u);
    // Twice the 0x90 put in +164.
    EXPECT_EQ(b.f.get16(DESC + 42), 0x120u);
    EXPECT_EQ(b.f.get8(DESC + 55), 1u);
    EXPECT_EQ(b.f.get16(DESC + 46), 12u);
    EXPECT_EQ(b.f.get8(DESC + 52), 0x77u) << "the action byte left as it was";
}

// The damage handed to the parent, the reactions by their codes, the shake's nudges.
TEST(St222LinkedChild, DamageReactionsAndShake) {
    // The words are signed. In the second row -20 is stored as 0xFFEC, and the loss is 10 - (-20)
    // = 30, measured before the clamp to 0, so the parent goes from 500 to 470 and not to 490.
    struct damage_row {
        const char *name;
        int16_t points, was;
        int16_t points_after, parent_after;
    } damages[] = {
        {"30 taken: the parent loses 30", 9969, 9999, 9969, 470},
        {"driven below 0: clamped, the whole difference handed on", -20, 10, 0, 470},
        {"healed: nothing", 50, 10, 50, 500},
    };
    for (const damage_row &w : damages) {
        SCOPED_TRACE(w.name);
        child_rig r;
        r.f.put16(C + 242, (uint16_t)w.points);
        r.f.put16(C + 244, (uint16_t)w.was);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(C + 242), w.points_after);
        // The last seen points follow the current ones down, but not up: after the rise from 10 to
        // 50 they stay at 10.
        EXPECT_EQ((int16_t)r.f.get16(C + 244), w.points < w.was ? w.points_after : w.was);
        EXPECT_EQ((int16_t)r.f.get16(P + 242), w.parent_after);
    }

    // Even and odd codes go to different routines, and the code is read again between the two
    // tests. When the first routine turns 2 into 5, the odd test therefore succeeds in the same
    // frame.
    struct reaction_row {
        const char *name;
        uint8_t code, code_after_even;
        std::vector<uint32_t> calls;
    } reactions[] = {
        {"2: one way only", 2, 2, {st222::F_060A1AD2}},
        {"3: the other way only", 3, 3, {st222::F_060A1B68}},
        {"2, made odd by the first: both", 2, 5, {st222::F_060A1AD2, st222::F_060A1B68}},
    };
    for (const reaction_row &w : reactions) {
        SCOPED_TRACE(w.name);
        child_rig r;
        r.f.put8(C + 275, w.code);
        const uint8_t after = w.code_after_even;
        r.f.stub(st222::F_060A1AD2, [&r, after](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C);
            r.f.put8(C + 275, after);
        });
        r.run();
        EXPECT_EQ(r.calls_of({st222::F_060A1AD2, st222::F_060A1B68}), w.calls);
        EXPECT_EQ(r.f.get8(C + 275), 0u) << "cleared";
    }

    // An amplitude of 9 does not halve evenly, so it is split into 5 one way and 4 back. The timer
    // of 4 gives four such frames before the fifth clears the amplitude.
    child_rig s;
    s.f.put8(C + 277, 9);
    s.f.put16(C + 238, 4);
    for (int8_t want : {5, -4, 5, -4}) {
        s.run();
        EXPECT_EQ((int8_t)s.f.get8(C + 188), want) << s.f.get16(C + 238);
        // Put back to 0 so that each pass sees the nudge of one frame only, whether the routine
        // stores it or adds it.
        s.f.put8(C + 188, 0);
    }
    EXPECT_EQ(s.f.get8(C + 277), 9u);
    s.run();
    EXPECT_EQ(s.f.get8(C + 277), 0u) << "the timer at 0 clears the amplitude";
}

// The particle's offsets mirrored by the facing; the draw word by the action; the mode routines by the
// motion byte.
TEST(St222LinkedChild, ParticleAndModes) {
    struct row {
        const char *name;
        uint8_t facing, action, mode;
        // Action and mode vary apart from each other: the action picks the draw word and +263 the
        // routine.
        uint32_t x, colour, routine;
    } rows[] = {
        {"facing 0, action 252", 0, 252, 1, 0x00100000 - 0x30000, 0x18A0, st222::F_060A1DF2},
        {"facing 1, action 254", 1, 254, 2, 0x00100000 + 0x30000, 0x1870, st222::F_060A221A},
        {"facing 1, action 255", 1, 255, 3, 0x00100000 + 0x30000, 0x1890, st222::F_060A2598},
        {"action 7: the draw word kept", 0, 7, 4, 0x00100000 - 0x30000, 0xBEEF, st222::F_060A28EC},
        {"mode 5", 0, 253, 5, 0x00100000 - 0x30000, 0x1850, st222::F_060A2C4C},
        {"mode 6: no routine", 0, 253, 6, 0x00100000 - 0x30000, 0x1850, 0},
    };
    const std::vector<uint32_t> modes = {st222::F_060A1C24, st222::F_060A1DF2, st222::F_060A221A,
                                         st222::F_060A2598, st222::F_060A28EC, st222::F_060A2C4C};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        child_rig r;
        r.f.put16(C + 236, 16);
        r.f.put8(C + 187, w.facing);
        r.f.put8(C + 86, w.action);
        r.f.put8(C + 263, w.mode);
        // A marker that shows whether the draw word was written. Action 7 has none of its own, so
        // the marker must survive.
        r.f.put16(DESC + 50, 0xBEEF);
        r.f.put32(C + 124, 0x00100000);
        // Only the low four bits of a random number count: 0x15 gives 5 and 0x38 gives 8, so an
        // offset lies between -8 and 7. Here dx is -3, which moves X by -0x30000 for facing 0 and
        // by +0x30000 for facing 1.
        r.f.random_script({0x15, 0x38});  // dx = 5 - 8, dy = 8 - 8
        r.run();
        ASSERT_EQ(r.particles.size(), 1u);
        EXPECT_EQ(gt_hex(r.particles[0][0]), gt_hex(w.x));
        EXPECT_EQ(r.particles[0][2], w.colour);
        // Mode 0's routine is in the list too, so a mode above 5 that fell back to it would fail
        // here.
        EXPECT_EQ(r.calls_of(modes), w.routine ? std::vector<uint32_t>{w.routine} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(DESC + 52), 22u);
    }
}

// The screen bounds are exclusive, widened by the wide-screen margin across.
TEST(St222LinkedChild, ScreenBounds) {
    // Each edge is tested by a pair one unit apart. With a margin of 40 the drawn range across
    // grows from -127..447 to -167..487, while the height range of -63..479 is tested only without
    // a margin.
    struct row {
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {0, -128, 100, false},  {0, -127, 100, true},  {0, 447, 100, true},  {0, 448, 100, false},
        {0, 100, -64, false},   {0, 100, -63, true},   {0, 100, 479, true},  {0, 100, 480, false},
        {40, -168, 100, false}, {40, -167, 100, true}, {40, 487, 100, true}, {40, 488, 100, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << w.wide << " " << w.x << " " << w.y);
        child_rig r;
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        r.run();
        // The margin is a global that outlives the rig, and left set it would widen the screen for
        // later tests.
        sh2_wide_x = 0;
        EXPECT_EQ(r.calls_of({k0::F_0600F0A8}).size(), w.drawn ? 1u : 0u);
    }
}

// Inside the routine with its frame in place: the dispatch on R0 and T, the set-up's second half, the
// odd reaction test and the still child's step.
TEST(St222LinkedChild, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(child_rig &)> setup;
        std::vector<uint32_t> calls;
    };
    using namespace game;
    // The set-up's first service is watched although no row expects it: its absence shows that
    // entering at the second half really skips the first.
    const std::vector<uint32_t> watched = {F_0606F474, st222::F_060A1B68, F_0606D66E,
                                           F_0606D6DE, k0::F_0600F0A8,    k0::F_06005C04};
    const row rows[] = {
        {"060A2CF0, T set: the body",
         0x060A2CF0u,
         [](child_rig &r) {
             // T stands for the result of a comparison made before this entry, so it has to be
             // given by hand along with R0.
             r.f.c.t = 1;
             r.f.c.r[0] = 1;
         },
         {F_0606D66E, F_0606D6DE, k0::F_0600F0A8}},
        {"060A2CF0, R0 = 2: to 3",
         0x060A2CF0u,
         [](child_rig &r) {
             r.f.c.t = 0;
             r.f.c.r[0] = 2;
         },
         {}},
        {"060A2D66: the set-up's second half",
         0x060A2D66u,
         [](child_rig &r) { r.f.put16(C + 2, 0); },
         {F_0606F474, F_0606D66E, F_0606D6DE, k0::F_0600F0A8}},
        {"060A2F40, R1 = 3: the odd launch",
         0x060A2F40u,
         [](child_rig &r) { r.f.c.r[1] = 3; },
         {st222::F_060A1B68, F_0606D66E, F_0606D6DE, k0::F_0600F0A8}},
        {"060A2FBA: the still step", 0x060A2FBAu, nullptr, {F_0606D66E, F_0606D6DE, k0::F_0600F0A8}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        child_rig r;
        const uint32_t top = r.f.c.r[15];
        // The stack frame that the routine's opening would have built, in the order it saves
        // things. The first word pushed is popped last: 0x0E0E returns in R14, and 0x06001234 is
        // the return address that ends up in PR.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x0909u, 0x06001234u, 0x4D41u, 0u})
            r.f.push_arg(v);
        // The code past the opening expects its constants in these registers already. R13 differs
        // by place: the set-up's second half needs 256 there, the other entries the description's
        // address.
        r.f.c.r[14] = C, r.f.c.r[13] = w.entry == 0x060A2D66u ? 256u : DESC, r.f.c.r[12] = 0;
        r.f.c.r[11] = 1, r.f.c.r[10] = 0xFFFFFFFFu, r.f.c.r[9] = 9999, r.f.c.r[3] = k0::F_0601B7A4;
        // Comes after the common registers so that a row's own R0, R1 or T is the value the entry
        // sees.
        if (w.setup) w.setup(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.calls_of(watched), w.calls);
        EXPECT_EQ(r.f.c.r[15], top) << "the frame popped";
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        EXPECT_EQ(r.f.c.r[14], 0x0E0Eu);
        if (w.entry == 0x060A2CF0u && r.f.c.r[0] == 2) {
            EXPECT_EQ(r.f.get16(C + 2), 3u);
        }
        if (w.entry == 0x060A2D66u) {
            EXPECT_EQ(r.f.get16(C + 2), 1u);
            EXPECT_EQ(r.f.get16(C + 84), 0xFFFFu) << "the timer reset, the stub leaves it";
        }
    }
}

}  // namespace
