// The satellites' task handler: its states, the set-up, the volley on the owner's action 114, the losses
// passed on, the reactions, the hit shake (the motion mode still runs), the effect, the motion modes,
// the frame tail and the draw bounds; and the frame tail entered at the reaction byte's clearing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs the satellite's task handler F_060A6EBC one frame at a time with the motion modes and other
// outside routines stubbed. A frame goes by the state: 0 sets up and goes straight on to a running
// frame, 1 runs, 2 passes to 3, and 3 draws once more and frees the object. A running frame
// handles losses and reactions, animates, calls one motion mode, and then does the tail and the
// bounded draw. The table tests start from the handler's top; the last two enter inside it with a
// frame built by hand.
constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, PARAMS = 0x060C2000u, Q = game::SPAWN_REQUEST;
const uint32_t MODE_FNS[6] = {st271::F_060A5E18, st271::F_060A5FE6, st271::F_060A640E,
                              st271::F_060A678C, st271::F_060A6AE0, st271::F_060A6E40};

// Starts in the running state with full points, normal scales and a screen position inside the
// bounds, so an untouched rig gives a plain, drawn frame and a row changes only what it is about.
// A stub holds this, so the rig must not be copied or moved.
struct sat_rig {
    guest_fixture f{&st271_module};
    int16_t sx = 100, sy = 100;
    explicit sat_rig(uint16_t state = 1) {
        st271_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Stands for the placing on screen. It reads sx and sy when called, so a row may set them
        // after construction, and it stores them as the signed words that the draw bounds are
        // tested on.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
        });
        for (uint32_t a : {k0::F_06005C04, game::F_0606F474, k0::F_060082B4, game::F_060783EC,
                           game::F_06077FFC, st271::F_060A5CC6, st271::F_060A5D5C, game::F_0606D66E,
                           game::F_0606D6DE, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        for (uint32_t a : MODE_FNS) f.stub(a);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 448, 0);
        f.put16(S + act::STATE, state);
        f.put32(S + 8, OWNER);
        f.put32(S + act::PARAMS, PARAMS);
        // Away from tick 8, where kind 252 makes its effect, and from 0x7FFF, where the count
        // returns to 0.
        f.put16(S + act::TICKS, 1);
        f.put16(S + act::POINTS, 9999);
        f.put16(S + act::POINTS_MAX, 9999);
        f.put16(S + act::SCALE, 0x100);
        f.put16(S + act::STRETCH_X, 0x100);
        f.put16(S + act::STRETCH_Y, 0x100);
    }
    void run() {
        // The log is emptied first, so the counts after a run belong to that frame alone and one
        // rig can be run several times.
        f.calls.clear();
        f.c.r[4] = S;
        f.run(st271::F_060A6EBC);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St271Satellite, StatesAndFrames) {
    // One frame from the given state. A row without a set step runs the rig as built, and the
    // state afterwards is compared for every row before its own check.
    struct row {
        const char *name;
        uint16_t state;
        std::function<void(sat_rig &)> set;
        uint16_t state_after;
        std::function<void(sat_rig &)> check;
    };
    // Makes the check for rows that care only about whether the sprite was drawn.
    const auto drawn = [](bool yes) {
        return [yes](sat_rig &r) { EXPECT_EQ(r.count(k0::F_0600F0A8), yes ? 1u : 0u); };
    };
    const std::vector<row> rows = {
        {"new, while frozen", 0, [](sat_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); }, 0,
         [](sat_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"the set-up, then the running frame", 0,
         [](sat_rig &r) {
             // The values set here are either sources to be copied or leftovers that must be
             // replaced: the floor 7 has to become 0, the nudge 4 has to become 0, and the stretch
             // 0x55 has to become 256.
             r.f.put8(S + act::SAVED_SIDE, 3);
             r.f.put16(S + act::COLOUR, 0x1234);
             r.f.put32(game::ESCORT_SPRITES, 0x0A000001);
             r.f.put32(game::ESCORT_SPRITES + 4, 0x0A000002);
             r.f.put32(game::ESCORT_SPRITES + 8, 0x0A000003);
             r.f.put32(PARAMS + 60, 0xAAAA5555);
             r.f.put32(S + act::FLOOR, 7);
             r.f.put8(S + act::NUDGE_X + 1, 4);
             r.f.put16(S + act::STRETCH_Y, 0x55);
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::SIDE), 3u);
             EXPECT_EQ(r.f.get8(S + act::SAVED_SIDE), 3u) << "rewritten from the side";
             EXPECT_EQ(r.f.get16(S + act::BASE_COLOUR), 0x1234u);
             EXPECT_EQ(gt_hex(r.f.get32(S + 56)), "0A000001");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::ANIM)), "0A000002");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::BOXES)), "0A000003");
             EXPECT_EQ(r.f.get16(S + 18), 1u);
             EXPECT_EQ(r.f.get8(S + act::FRAME_LEN), 8u);
             EXPECT_EQ(r.f.get8(S + act::NUDGE_X + 1), 0u);
             EXPECT_EQ(r.f.get16(S + act::STRETCH_Y), 256u);
             EXPECT_EQ(r.f.get16(S + act::GAUGE_MAX), 9999u);
             // Only the low half of the parameter word 0xAAAA5555 is kept.
             EXPECT_EQ(r.f.get16(S + act::RESPONSE), 0x5555u);
             EXPECT_EQ(r.f.get32(S + act::FLOOR), 0u);
             EXPECT_EQ(r.f.get8(S + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.count(k0::F_06005C04), 1u);
             EXPECT_EQ(r.count(game::F_0606F474), 1u);
             // The set-up does not cost a frame: the animation call shows that the running part
             // followed in the same run.
             EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "and a running frame";
         }},
        {"released", 2, nullptr, 3, drawn(false)},
        {"freed", 3, [](sat_rig &r) { r.f.put16(S + act::PATTERN, 7); }, 3,
         [](sat_rig &r) {
             // The object is drawn one last time with pattern 0 and without being placed on screen
             // again, and then handed to the freeing call. The state stays 3.
             ASSERT_EQ(r.count(k0::F_0600F0A8), 1u);
             EXPECT_EQ(r.f.get16(S + act::PATTERN), 0u);
             EXPECT_EQ(r.count(game::F_0606D2BC), 0u);
             const auto free = calls_to(r.f, k0::F_060093FA);
             ASSERT_EQ(free.size(), 1u);
             EXPECT_EQ(free[0].r[4], S);
         }},
        {"state 4: nothing", 4, nullptr, 4, [](sat_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"frozen while running: placed and drawn only", 1,
         [](sat_rig &r) {
             r.f.put8(k0::STORY_PAUSE, 1);
             r.f.put8(S + act::REACTION, 2);
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(game::F_0606D66E), 0u);
             EXPECT_EQ(r.count(game::F_0606D782), 0u);
             EXPECT_EQ(r.count(MODE_FNS[0]), 0u);
             EXPECT_EQ(r.f.get16(S + act::TICKS), 1u);
             // The reaction survives a frozen frame, because the tail that clears it is skipped;
             // it is still there to be acted on when the freeze ends.
             EXPECT_EQ(r.f.get8(S + act::REACTION), 2u);
             EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
         }},
        {"a loss passed on", 1,
         [](sat_rig &r) {
             r.f.put16(S + act::POINTS, 9990);
             r.f.put16(OWNER + act::POINTS, 100);
         },
         1,
         [](sat_rig &r) {
             // The loss is the drop since the last frame, 9999 - 9990 = 9, and 100 - 9 = 91. The
             // old maximum then takes the new value, or the same loss would be charged again in
             // the next frame.
             EXPECT_EQ(r.f.get16(OWNER + act::POINTS), 91u);
             EXPECT_EQ(r.f.get16(S + act::POINTS_MAX), 9990u);
         }},
        {"a loss below 0 passed on in full", 1,
         [](sat_rig &r) {
             r.f.put16(S + act::POINTS, 0xFFF0);
             r.f.put16(S + act::POINTS_MAX, 10);
             r.f.put16(OWNER + act::POINTS, 100);
         },
         1,
         [](sat_rig &r) {
             // 0xFFF0 is -16 as a signed word, so the loss is 10 + 16 = 26 and 100 - 26 = 74.
             // Raising the points to 0 has to come after the subtraction; done earlier, it would
             // pass on only 10.
             EXPECT_EQ(r.f.get16(OWNER + act::POINTS), 74u);
             EXPECT_EQ(r.f.get16(S + act::POINTS), 0u);
             EXPECT_EQ(r.f.get16(S + act::POINTS_MAX), 0u);
         }},
        {"reaction 2", 1, [](sat_rig &r) { r.f.put8(S + act::REACTION, 2); }, 1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(st271::F_060A5CC6), 1u);
             EXPECT_EQ(r.count(st271::F_060A5D5C), 0u);
             EXPECT_EQ(r.f.get8(S + act::REACTION), 0u) << "cleared by the tail";
         }},
        {"reaction 3", 1, [](sat_rig &r) { r.f.put8(S + act::REACTION, 3); }, 1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(st271::F_060A5CC6), 0u);
             EXPECT_EQ(r.count(st271::F_060A5D5C), 1u);
             EXPECT_EQ(gt_hex(calls_to(r.f, st271::F_060A5D5C)[0].r[3]), gt_hex(st271::F_060A5D5C))
                 << "called through R3";
         }},
        {"reaction 2 turned odd by the even reaction", 1,
         [](sat_rig &r) {
             r.f.put8(S + act::REACTION, 2);
             // The even reaction's stub rewrites the byte. The odd test must read it again from
             // memory for both routines to be called, so a value kept from the first read would
             // fail here.
             r.f.stub(st271::F_060A5CC6, [&r](sh2_ctx &) { r.f.put8(S + act::REACTION, 5); });
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(st271::F_060A5CC6), 1u);
             EXPECT_EQ(r.count(st271::F_060A5D5C), 1u);
         }},
        {"the owner's action 114", 1,
         [](sat_rig &r) {
             r.f.put8(OWNER + act::ACTION, 114);
             r.f.put8(S + act::ACTION, 252);
             r.f.put16(S + act::SCALE, 0x0180);
             r.f.put32(S + act::X, 0x00120000);
             r.f.put16(S + act::DEPTH_BIAS, 9);
             r.f.put8(S + act::FACING, 1);
             r.f.put8(Q + 52, 0x77);
         },
         2,
         [](sat_rig &r) {
             // Four requests leave in one frame and the state goes to 2, so the motion mode, the
             // tail and the draw are all skipped.
             EXPECT_EQ(r.count(game::F_060783EC), 4u);
             EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 68u);
             EXPECT_EQ(r.f.get16(Q + 50), 0x1840u);
             // Twice the satellite's scale, 2 * 0x0180, while the trails of the attack modes take
             // half. The depth bias is passed on as it is, without the 1 that they add.
             EXPECT_EQ(r.f.get16(Q + 42), 0x0300u);
             EXPECT_EQ(r.f.get16(Q + 46), 9u);
             EXPECT_EQ(r.f.get8(Q + 55), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "00120000");
             EXPECT_EQ(r.f.get8(Q + 52), 0x77u) << "not written";
             EXPECT_EQ(r.count(k0::F_0600F0A8), 0u);
             EXPECT_EQ(r.count(game::F_0606D782), 0u);
             EXPECT_EQ(r.count(MODE_FNS[0]), 0u);
         }},
        {"action 114 in stage mode 2", 1,
         [](sat_rig &r) {
             r.f.put8(OWNER + act::ACTION, 114);
             // With this byte at 2 the same action sends nothing, and the state stays 1.
             r.f.put8(0x0601DD6Cu, 2);
         },
         1, [](sat_rig &r) { EXPECT_EQ(r.count(game::F_060783EC), 0u); }},
        {"an effect on frame 8 of kind 252", 1,
         [](sat_rig &r) {
             r.f.put16(S + act::TICKS, 8);
             r.f.put8(S + act::ACTION, 252);
             r.f.put8(S + act::FACING, 1);
             r.f.put16(S + act::STRETCH_X, 0x200);  // effective X scale 0x200
             r.f.put32(S + act::X, 0x01000000);
             r.f.put16(S + act::DEPTH_BIAS, 9);
             // The two scripted draws give the offsets in the order X, then height; a change in
             // the order of the draws would swap them.
             r.f.random_script({0x13, 0x0E});  // offsets 3 - 8 = -5 and 14 - 8 = 6
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(game::F_06077FFC), 1u);
             // The facing turns the X offset of -5 into +5. At scale 0x200 that is 5 * 0x200 * 256
             // = 0x000A0000, or 10.0, so X becomes 0x010A0000. The height offset is not turned,
             // and 6 at scale 0x100 moves it by 6.0.
             EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(0x01000000u + 5u * 0x200u * 256u));
             EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(0u - 6u * 0x100u * 256u));
             EXPECT_EQ(r.f.get16(S + act::SCALE_X), 0x200u);
             EXPECT_EQ(r.f.get16(Q + 50), 0x18A0u);
             EXPECT_EQ(r.f.get8(Q + 52), 22u);
             // The satellite's bias plus one, 9 + 1.
             EXPECT_EQ(r.f.get16(Q + 46), 10u);
             EXPECT_EQ(r.f.get16(S + act::TICKS), 9u);
         }},
        {"the frame's hit and displacement, mirrored", 1,
         [](sat_rig &r) {
             r.f.put8(S + act::FACING, 1);
             r.f.put8(S + act::FRAME_HIT, 1);
             r.f.put16(S + act::FRAME_X, 3);
             r.f.put8(S + act::FRAME_DX, 2);
             r.f.put8(S + act::FRAME_DY, 0xFF);
             r.f.put16(S + act::TICKS, 0x7FFF);
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + act::CONTACT)), "FFFFFFFF");
             EXPECT_EQ(r.f.get16(S + act::FRAME_X), 0xFFFDu);
             // The facing negates both the frame's X and its sideways step: 3 becomes 0xFFFD and a
             // step of 2 moves X by -2.0. The vertical step is the signed byte 0xFF, which is -1,
             // and keeps its sign.
             EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), "FFFE0000");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::HEIGHT)), "FFFF0000");
             // The tick count goes from 0x7FFF to 0 and never reaches 0x8000, which would be
             // negative as a signed word.
             EXPECT_EQ(r.f.get16(S + act::TICKS), 0u);
             EXPECT_EQ(r.f.get16(S + act::FLIP), 0x10u);
             const auto frames = calls_to(r.f, game::F_0606D6DE);
             ASSERT_EQ(frames.size(), 1u);
             EXPECT_EQ(frames[0].r[4], S + act::ANIM);
         }},
        {"off screen left", 1, [](sat_rig &r) { r.sx = -128; }, 1, drawn(false)},
        {"inside", 1,
         [](sat_rig &r) {
             r.sx = -127;
             r.sy = 479;
         },
         1,
         [](sat_rig &r) {
             const auto v = calls_to(r.f, k0::F_0600F0A8);
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].r[4], S + act::DRAW);
             EXPECT_EQ(gt_hex(v[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
         }},
        {"x at 448", 1, [](sat_rig &r) { r.sx = 448; }, 1, drawn(false)},
        {"y at -64", 1, [](sat_rig &r) { r.sy = -64; }, 1, drawn(false)},
        {"y at 480", 1, [](sat_rig &r) { r.sy = 480; }, 1, drawn(false)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r(w.state);
        if (w.set) w.set(r);
        r.run();
        EXPECT_EQ(r.f.get16(S + act::STATE), w.state_after);
        w.check(r);
    }
}

TEST(St271Satellite, ModesShakeAndRelease) {
    // Goes two past the last routine: modes 6 and 7 call none of the six, yet the frame still
    // reaches its tail.
    for (uint8_t mode = 0; mode < 8; ++mode) {
        sat_rig r;
        r.f.put8(S + act::MOTION, mode);
        r.run();
        for (int k = 0; k < 6; ++k) {
            const auto v = calls_to(r.f, MODE_FNS[k]);
            ASSERT_EQ(v.size(), k == mode ? 1u : 0u) << (int)mode;
            if (k == mode) {
                EXPECT_EQ(v[0].r[4], S);
            }
        }
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
    }
    // Amplitude 10, timer 4: +5, -5, +5, -5 while the timer counts 3 to 0; the motion mode runs in every
    // frame, the animation and the frame's displacement only in the last; then the amplitude clears.
    sat_rig r;
    // The offset is half the amplitude, with its sign taken from the timer after it has counted
    // down: 3 and 1 give +5, 2 and 0 give -5.
    r.f.put16(S + act::PAUSE, 4);
    r.f.put8(S + act::KNOCK_TIME, 10);
    r.f.put8(S + act::FRAME_DX, 1);
    const int8_t shake[4] = {5, -5, 5, -5};
    for (int k = 0; k < 4; ++k) {
        // Overwritten before each run so that the offset found afterwards was written in that
        // frame.
        r.f.put8(S + act::NUDGE_X, 0x55);
        r.run();
        EXPECT_EQ((int8_t)r.f.get8(S + act::NUDGE_X), shake[k]) << k;
        EXPECT_EQ(r.count(game::F_0606D66E), k == 3 ? 1u : 0u) << k;
        EXPECT_EQ(r.count(MODE_FNS[0]), 1u) << k;
        // The sideways step of 1 is held back while the timer is above 0 and added once when it
        // reaches 0, so X moves by 1.0 in the fourth frame only.
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), k == 3 ? "00010000" : "00000000") << k;
    }
    r.f.put8(S + act::NUDGE_X, 0x55);
    // A fifth frame, with the timer already at 0, clears the amplitude and leaves the offset
    // alone.
    r.run();
    EXPECT_EQ(r.f.get8(S + act::KNOCK_TIME), 0u);
    EXPECT_EQ(r.f.get8(S + act::NUDGE_X), 0x55u) << "no offset written";

    // A mode routine that releases the satellite: no tail, no draw.
    sat_rig q;
    // The state must be looked at again after the mode returns. Otherwise a satellite released by
    // its own mode would still go through the tail and be drawn.
    q.f.stub(MODE_FNS[0], [&q](sh2_ctx &) { q.f.put16(S + act::STATE, 2); });
    q.run();
    EXPECT_EQ(q.count(game::F_0606D6DE), 0u);
    EXPECT_EQ(q.count(k0::F_0600F0A8), 0u);
}

// The frame tail entered at the reaction byte's clearing, inside the frame (the saves and the word).
TEST(St271Satellite, TailEntry) {
    sat_rig r;
    r.f.put8(S + act::REACTION, 3);
    r.f.put16(S + act::TICKS, 0x7FFF);
    r.f.put16(S + act::COLOUR, 0x1850);
    const sh2_saves &sv = st271::SAVES_060A6EBC;
    // Markers from 0xA0 in push order stand for the saved registers, with the sentinel in the PR
    // slot so that the final tail call can return to the fixture.
    for (int k = 0; k < sv.n; ++k) r.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xA0u + k);
    const uint32_t sp = r.f.c.r[15] + 4 * sv.n;
    // The one local word below the saves; without it the exit would pop every register from the
    // wrong slot.
    r.f.c.r[15] -= 4;
    // What the skipped code would have left: the byte's offset in R0, the tick limit in R2 and the
    // satellite in both R6 and R7.
    r.f.c.r[0] = act::REACTION;
    r.f.c.r[2] = 0x7FFF;
    r.f.c.r[6] = r.f.c.r[7] = S;
    r.f.run_raw(0x060A73A4);
    EXPECT_EQ(r.f.get8(S + act::REACTION), 0u);
    EXPECT_EQ(r.f.get16(S + act::TICKS), 0u);
    const auto boxes = calls_to(r.f, game::F_0606D782);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].r[4], S);
    EXPECT_EQ(boxes[0].r[7], S + act::BOXES);
    // The colour word is copied into the draw data within the tail, so a mode that changes the
    // colour is seen in the same frame.
    EXPECT_EQ(r.f.get16(S + act::DRAW_WORD), 0x1850u);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    EXPECT_EQ(r.f.c.r[14], 0xA0u);
    // R9 is the sixth register saved, hence 0xA5; with R14 it shows that the pops matched the
    // pushes from the first to the last of these.
    EXPECT_EQ(r.f.c.r[9], 0xA5u);
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame and its word dropped";
}

// The entries inside the frame (the saves and the word pushed, R14 the satellite): the motion dispatch
// past modes 0 and 1 by R0, mode 3's call, each then the frame tail; and the draw's last bound on the
// screen Y in R0.
TEST(St271Satellite, DispatchAndDrawEntries) {
    const struct {
        // A mode_fn of 0 matches no routine, so such a row demands that none of the six be called.
        // The tail and the draw have separate flags because the last two entries lie beyond the
        // tail.
        const char *name;
        uint32_t entry, r0, mode_fn;
        bool tail, drawn;
    } rows[] = {
        {"the dispatch, mode 2", 0x060A72A2u, 2, st271::F_060A640E, true, true},
        {"the dispatch, mode 5", 0x060A72A2u, 5, st271::F_060A6E40, true, true},
        {"the dispatch past modes 0 and 1: R0 = 1 calls nothing", 0x060A72A2u, 1, 0, true, true},
        {"the dispatch, R0 = 6: nothing", 0x060A72A2u, 6, 0, true, true},
        {"mode 3's call whatever R0 holds", 0x060A730Au, 0, st271::F_060A678C, true, true},
        {"the last bound, Y = 479: drawn", 0x060A740Cu, 479, 0, false, true},
        {"the last bound, Y = 480: not drawn", 0x060A740Cu, 480, 0, false, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r;
        const sh2_saves &sv = st271::SAVES_060A6EBC;
        for (int k = 0; k < sv.n; ++k) r.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xA0u + k);
        const uint32_t sp = r.f.c.r[15] + 4 * sv.n;
        r.f.c.r[15] -= 4;
        r.f.c.r[14] = S;
        // R0 is the mode number at the dispatch and the screen Y at the draw's last bound. At mode
        // 3's call it no longer matters, since the choice has been made by then.
        r.f.c.r[0] = w.r0;
        r.f.run_raw(w.entry);
        for (uint32_t fn : MODE_FNS) {
            EXPECT_EQ(r.count(fn), fn == w.mode_fn ? 1u : 0u) << gt_hex(fn);
            if (fn == w.mode_fn) {
                EXPECT_EQ(calls_to(r.f, fn)[0].r[4], S);
            }
        }
        EXPECT_EQ(r.count(game::F_0606D782), w.tail ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        if (w.drawn) {
            // The draw gets the address of the draw data inside the satellite, not the satellite
            // itself.
            EXPECT_EQ(calls_to(r.f, k0::F_0600F0A8)[0].r[4], S + act::DRAW);
        }
        EXPECT_EQ(r.f.c.r[14], 0xA0u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame and its word dropped";
    }
}

}  // namespace
