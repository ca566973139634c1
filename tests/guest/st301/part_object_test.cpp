// The part objects' task handler: the set-up, the damage passed to the owner, the reactions, the freeze
// and its shake, the eighth-frame effect, the motion by mode, the owner's action 114, the widened screen
// test and the release. Every callee is stubbed and logged.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"

namespace {

// O is the part under test and is handed to the handler in r4. OWNER is linked from O + 8 and
// receives the damage, PARAMS is linked from O + act::PARAMS, and REQ is the one request block
// that the effect and the ending both fill in.
constexpr uint32_t O = 0x060C2000u, OWNER = 0x060C1000u, PARAMS = 0x060C4000u, REQ = game::SPAWN_REQUEST;
using addrs = std::vector<uint32_t>;

const uint32_t DRAW = k0::F_0600F0A8, FREE = k0::F_060093FA, SOUND = k0::F_060082B4, STEP = game::F_0606D66E,
               LOAD = game::F_0606D6DE, BOXES = game::F_0606D782, PLACE = game::F_0606D2BC,
               EFFECT = game::F_06077FFC, THROW = game::F_060783EC, EVEN = st301::F_0609D9DE,
               ODD = st301::F_0609DA74, SETUP = k0::F_06005C04, STATS = game::F_0606F474;
// The index is the byte at O + act::MOTION. Only 0 to 5 have a routine here; the table in
// FrameSteps also tries 6 and expects the frame to go on without a motion call.
const uint32_t MODES[6] = {st301::F_0609DB30, st301::F_0609DCFE, st301::F_0609E126,
                           st301::F_0609E4A4, st301::F_0609E7F8, st301::F_0609EB58};

// The stubs capture this, so a rig must stay where it was built; each case makes its own. A test
// changes fields or guest memory between construction and run(), then compares log, which holds
// the callees in the order they were reached.
struct part_rig {
    guest_fixture f{&st301_module};
    addrs log;
    // Read inside the effect stub, so it holds the word as the callee would find it and not what
    // is left in the request after the frame.
    std::vector<uint16_t> colours;  // the spawn request's colour word at each effect
    int16_t sx = 100, sy = 100;
    // 0 means leave the state alone, so this field cannot make a motion set state 0.
    uint8_t mode_sets_state = 0;  // a motion routine that sets this state
    // The defaults describe a quiet frame: points equal to their maximum give no loss, and a tick
    // count of 3 keeps the eighth-frame effect away. A test then upsets just the field it is
    // about.
    part_rig(uint16_t state) {
        f.fill(O, O + 320, 0);
        f.fill(OWNER, OWNER + 440, 0);
        f.fill(PARAMS, PARAMS + 64, 0);
        // The set-up is expected to keep just the low half of this word, 0x2345, at O + 256.
        f.put32(PARAMS + 60, 0x00012345);
        f.put16(O + act::STATE, state);
        f.put32(O + 8, OWNER);
        f.put32(O + act::PARAMS, PARAMS);
        f.put8(O + act::ACTION, 253);
        f.put16(O + act::SCALE, 0x100);
        f.put16(O + act::STRETCH_X, 0x100);
        f.put16(O + act::STRETCH_Y, 0x80);
        f.put16(O + act::POINTS, 9999);
        f.put16(O + act::POINTS_MAX, 9999);
        f.put16(O + act::TICKS, 3);
        f.put16(O + act::FRAME_TIMER, 2);
        // The fill leaves O + 261 at 0, so the frame tests can find 5 there only if the handler
        // copied it back from this byte.
        f.put8(O + 262, 5);
        f.put16(OWNER + act::POINTS, 500);
        // Three different words, expected after the set-up at O + 56, O + 76 and O + 100 in this
        // order, so a swapped pair would show.
        f.put32(0x060956E4, 0x06111111);
        f.put32(0x060956E8, 0x06122222);
        f.put32(0x060956EC, 0x06133333);
        st301_runtime(f);
        // Answers the absolute value. The unsigned subtraction keeps 0x80000000 defined: it comes
        // back as itself instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 3; });  // |3 & 15| - 8 = -5
        // s is captured by value because the stubs run long after the loop variable is gone.
        for (uint32_t s : {DRAW, FREE, SOUND, STEP, LOAD, BOXES, THROW, EVEN, ODD, SETUP, STATS})
            f.stub(s, [this, s](sh2_ctx &c) {
                if (s == DRAW) {
                    EXPECT_EQ(c.r[4], O + 16);
                }
                log.push_back(s);
            });
        f.stub(EFFECT, [this](sh2_ctx &) {
            log.push_back(EFFECT);
            colours.push_back((uint16_t)f.get16(REQ + 50));
        });
        // The screen test that follows reads the position this callee leaves at O + 28 and O + 30,
        // so the stub has to write it; sx and sy are read at call time and may be set after
        // construction.
        f.stub(PLACE, [this](sh2_ctx &) {
            log.push_back(PLACE);
            f.put16(O + 28, (uint16_t)sx);
            f.put16(O + 30, (uint16_t)sy);
        });
        for (uint32_t m : MODES)
            f.stub(m, [this, m](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], O);
                log.push_back(m);
                if (mode_sets_state) f.put16(O + act::STATE, mode_sets_state);
            });
    }
    void run() {
        f.c.r[4] = O;
        f.run(st301::F_0609EBD4);
    }
};

// The first block shows that a pause holds back even the set-up. The second shows that set-up and
// first frame share one call: SETUP and STATS are followed at once by the normal frame's calls,
// and the ticks go up once, from 3 to 4.
TEST(St301Part, SetUpThenTheFirstFrame) {
    {
        part_rig r(0);
        r.f.put8(k0::STORY_PAUSE, 1);
        r.run();
        EXPECT_TRUE(r.log.empty());
        EXPECT_EQ(r.f.get16(O + act::STATE), 0u);
    }
    part_rig r(0);
    r.f.put8(O + 261, 5);
    r.f.put16(O + act::COLOUR, 0x1234);
    r.f.put8(O + act::NUDGE_Y, 0x77);
    r.f.put8(O + act::CONTACTS, 0x77);
    // A stale maximum of 5 against 9999 points. If the loss were worked out before the set-up
    // levels the two, it would be 5 - 9999 = -9994 and the owner's 500 would change.
    r.f.put16(O + act::POINTS_MAX, 5);
    r.run();
    const addrs want = {SETUP, STATS, STEP, MODES[0], LOAD, BOXES, PLACE, DRAW};
    EXPECT_EQ(r.log, want);
    EXPECT_EQ(r.f.get16(O + act::STATE), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(O + 56)), "06111111");
    EXPECT_EQ(gt_hex(r.f.get32(O + 76)), "06122222");
    EXPECT_EQ(gt_hex(r.f.get32(O + 100)), "06133333");
    EXPECT_EQ(r.f.get16(O + 18), 1u);
    EXPECT_EQ(r.f.get8(O + 116), 0xFFu);
    EXPECT_EQ(r.f.get16(O + 256), 0x2345u);
    EXPECT_EQ(r.f.get8(O + 262), 5u) << "the side byte kept in its copy";
    EXPECT_EQ(r.f.get8(O + 261), 5u);
    for (uint32_t o : {242u, 244u, 246u, 248u, 250u, 252u}) EXPECT_EQ(r.f.get16(O + o), 9999u) << o;
    EXPECT_EQ(r.f.get16(O + 168), 0x100u) << "the factors reset to 256";
    EXPECT_EQ(r.f.get16(O + 162), 0x1234u) << "the colour's copy";
    EXPECT_EQ(r.f.get8(O + act::NUDGE_Y), 0u);
    EXPECT_EQ(r.f.get8(O + act::CONTACTS), 0u);
    EXPECT_EQ(r.f.get16(OWNER + act::POINTS), 500u) << "no damage passed on from the set-up's 9999";
    EXPECT_EQ(r.f.get16(O + act::TICKS), 4u);
}

// Each row is one frame from state 1 on a fresh rig. The loss is the maximum less the points, so
// 9990 costs the owner 9: 500 - 9 = 491.
TEST(St301Part, FrameSteps) {
    struct row {
        const char *name;
        // stun_in goes to act::PAUSE and shake to act::KNOCK_TIME. With a shake of 5 an odd stun
        // is expected to nudge by -2 and an even one by 3, and a stun above 1 also skips the step
        // and the motion.
        uint8_t reaction, mode, stun_in, shake, owner_action, mode_byte, hold;
        int16_t points;
        uint16_t ticks;
        addrs calls;
        int16_t owner_points;
        uint16_t state_after;
        int8_t nudge;
    };
    // Points of -10 make the loss 9999 + 10 = 10009, which leaves the owner at -9509, still within
    // 16 bits. The rows with 9990 points and an unchanged owner show that the pause and the
    // owner's action 114 both cut in before damage is passed on.
    const uint32_t M0 = MODES[0];
    // clang-format off
    const std::vector<row> rows = {
        {"9 lost, 9 passed on", 0, 0, 0, 0, 16, 0, 0, 9990, 3, {STEP, M0, LOAD, BOXES, PLACE, DRAW}, 491, 1, 0},
        {"below 0: all of it, then 0", 0, 0, 0, 0, 16, 0, 0, -10, 3, {STEP, M0, LOAD, BOXES, PLACE, DRAW}, 500 - 10009, 1, 0},
        {"an even reaction", 2, 0, 0, 0, 16, 0, 0, 9999, 3, {EVEN, STEP, M0, LOAD, BOXES, PLACE, DRAW}, 500, 1, 0},
        {"an odd reaction", 3, 0, 0, 0, 16, 0, 0, 9999, 3, {ODD, STEP, M0, LOAD, BOXES, PLACE, DRAW}, 500, 1, 0},
        {"stun 1 runs out this frame", 0, 0, 1, 5, 16, 0, 0, 9999, 3, {STEP, M0, LOAD, BOXES, PLACE, DRAW}, 500, 1, -2},
        {"stun 2: held, shaken right", 0, 0, 2, 5, 16, 0, 0, 9999, 3, {LOAD, BOXES, PLACE, DRAW}, 500, 1, 3},
        {"stun 3: held, shaken left", 0, 0, 3, 5, 16, 0, 0, 9999, 3, {LOAD, BOXES, PLACE, DRAW}, 500, 1, -2},
        {"mode 5", 0, 5, 0, 0, 16, 0, 0, 9999, 3, {STEP, MODES[5], LOAD, BOXES, PLACE, DRAW}, 500, 1, 0},
        {"mode 2", 0, 2, 0, 0, 16, 0, 0, 9999, 3, {STEP, MODES[2], LOAD, BOXES, PLACE, DRAW}, 500, 1, 0},
        {"mode 6: no motion", 0, 6, 0, 0, 16, 0, 0, 9999, 3, {STEP, LOAD, BOXES, PLACE, DRAW}, 500, 1, 0},
        {"the eighth frame's effect", 0, 0, 0, 0, 16, 0, 0, 9999, 8, {STEP, EFFECT, M0, LOAD, BOXES, PLACE, DRAW}, 500, 1, 0},
        {"the owner's 114: the end", 0, 0, 0, 0, 114, 0, 0, 9990, 3, {SOUND, THROW, THROW, THROW, THROW}, 500, 2, 0},
        {"the owner's 114 in mode 2 of the kernel", 0, 0, 0, 0, 114, 2, 0, 9990, 3, {STEP, M0, LOAD, BOXES, PLACE, DRAW}, 491, 1, 0},
        {"held: only drawn", 2, 0, 0, 0, 114, 0, 1, 9990, 3, {PLACE, DRAW}, 500, 1, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        part_rig r(1);
        r.f.put8(O + act::REACTION, w.reaction);
        r.f.put8(O + act::MOTION, w.mode);
        r.f.put16(O + act::PAUSE, w.stun_in);
        r.f.put8(O + act::KNOCK_TIME, w.shake);
        r.f.put8(OWNER + act::ACTION, w.owner_action);
        r.f.put8(0x0601DD6C, w.mode_byte);
        r.f.put8(k0::STORY_PAUSE, w.hold);
        // The cast stores -10 as 0xFFF6, which the handler has to read back as a signed halfword.
        r.f.put16(O + act::POINTS, (uint16_t)w.points);
        r.f.put16(O + act::TICKS, w.ticks);
        r.run();
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::POINTS), w.owner_points);
        EXPECT_EQ(r.f.get16(O + act::STATE), w.state_after);
        EXPECT_EQ((int8_t)r.f.get8(O + act::NUDGE_X), w.nudge);
        EXPECT_EQ(r.f.get8(O + 261), 5u) << "the side byte back from its copy";
        if (!w.hold && w.owner_action != 114) {
            EXPECT_EQ(r.f.get8(O + act::REACTION), 0u);
            EXPECT_EQ(r.f.get16(O + act::POINTS), w.points < 0 ? 0u : (uint16_t)w.points);
            // The maximum follows the points down, so the same loss is not charged to the owner
            // again on the next frame.
            EXPECT_EQ(r.f.get16(O + act::POINTS_MAX), r.f.get16(O + act::POINTS));
        }
        if (w.owner_action == 114 && !w.mode_byte && !w.hold) {
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(r.f.get16(REQ + 42), 0x200u);
        }
        if (w.ticks == 8) {
            EXPECT_EQ(r.colours, std::vector<uint16_t>{0x1850});
            EXPECT_EQ(r.f.get8(REQ + 52), 22u);
            // The result is -5.0 in 16.16 fixed point, from the stubbed random answer 3. Comparing
            // with X after the frame works because the stubbed motion does not move the part.
            EXPECT_EQ((int32_t)(r.f.get32(REQ + 4) - r.f.get32(O + act::X)), -5 * 0x100 * 256)
                << "facing 0: dx = -5 ahead of the sign";
        }
    }
}

TEST(St301Part, KindColoursAndTheEndsOfLife) {
    // The first four kinds choose their own colour word; 200 matches none of them, so the 0x7777
    // put in the request beforehand must survive.
    for (uint8_t kind : {252, 253, 254, 255, 200}) {
        SCOPED_TRACE(kind);
        part_rig r(1);
        r.f.put8(O + act::ACTION, kind);
        // 0 counts as a multiple of eight, so the effect fires on this frame.
        r.f.put16(O + act::TICKS, 0);
        r.f.put16(REQ + 50, 0x7777);
        r.run();
        const uint16_t want = kind == 252   ? 0x18A0
                              : kind == 253 ? 0x1850
                              : kind == 254 ? 0x1870
                              : kind == 255 ? 0x1890
                                            : 0x7777;
        EXPECT_EQ(r.colours, std::vector<uint16_t>{want});
    }
    struct row {
        const char *name;
        uint16_t state, set_by_mode;
        addrs calls;
        uint16_t state_after;
    };
    // The release is spread over frames: state 2 only moves on to 3, and state 3 draws once before
    // it frees. A motion that sets state 2 ends its frame on the spot, before LOAD, BOXES, PLACE
    // and DRAW.
    for (const row &w : std::vector<row>{{"a motion ending it: not drawn", 1, 2, {STEP, MODES[0]}, 2},
                                         {"state 2 becomes 3", 2, 0, {}, 3},
                                         {"state 3: pattern 0 drawn, then freed", 3, 0, {DRAW, FREE}, 3},
                                         {"state 4: nothing", 4, 0, {}, 4}}) {
        SCOPED_TRACE(w.name);
        part_rig r(w.state);
        r.mode_sets_state = (uint8_t)w.set_by_mode;
        // A nonzero pattern beforehand, so that the 0 expected in state 3 must have been written
        // by the handler.
        r.f.put16(O + 24, 9);
        r.run();
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(r.f.get16(O + act::STATE), w.state_after);
        if (w.state == 3) {
            EXPECT_EQ(r.f.get16(O + 24), 0u);
        }
    }
}

TEST(St301Part, WidenedScreenTest) {
    struct row {
        int16_t x, y;
        bool drawn;
    };
    // The margin is a global shared with other tests, so it is put back at the end. The EXPECT
    // checks do not leave the function, so that line is reached even after a failure.
    const int32_t saved = sh2_wide_x;
    // With a margin of 53 the part is drawn for x from -180 to 500 and y from -63 to 479, both
    // ends included. The rows take the last value inside and the first outside at each edge.
    for (const row &w : std::vector<row>{{-181, 100, false},
                                         {-180, 100, true},
                                         {500, 100, true},
                                         {501, 100, false},
                                         {100, 479, true},
                                         {100, 480, false},
                                         {100, -64, false},
                                         {100, -63, true}}) {
        SCOPED_TRACE(testing::Message() << w.x << "," << w.y);
        part_rig r(1);
        sh2_wide_x = 53;
        r.sx = w.x, r.sy = w.y;
        r.run();
        // DRAW is the last call of a normal frame, so an undrawn part leaves a log that ends with
        // PLACE.
        EXPECT_EQ(!r.log.empty() && r.log.back() == DRAW, w.drawn);
    }
    sh2_wide_x = saved;
}

}  // namespace
