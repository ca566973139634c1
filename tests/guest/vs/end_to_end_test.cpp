// The versus module end to end: a synthetic VS.BIN loaded at 0x06060000 and activated by its hash, the
// kernel's task table, allocation, task runner and run-time routines native, and the module's own main
// routine, display effect, collision pass (with its pair tests and hit rules), camera task and flow task.
//
// Stand-ins remain for what this build does not translate yet: the match set-up 060607CC (a recorder
// that makes the display-effect, collision-pass and camera tasks, the two objects and the flow task),
// the match flow 06062528 that the flow task calls through the flow hook (it writes 0xFE once fewer
// than two sides are left), the slave job 060D1B74, the engine's actor services the object handler
// calls (the set-up, the shared motion step, where a beaten object's defeat ends it, the camera points
// and the frame's boxes), the experience service of the knock-out, and the kernel's display, file and
// sound calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t END = k0::STORY_END, FRAMES = k0::STORY_FRAMES;
constexpr uint32_t PARAMS = 0x060E8000u;  // the two types' actor_params
constexpr int HIT_FRAME = 3;              // the frame whose pass deals the deciding hit

// What ran, frame by frame.
struct event {
    int frame;
    std::string what;
    bool operator==(const event &) const = default;
};

// The state at the end of a frame: the boxes of lists 0 and 2 and the camera points still registered,
// the pass and camera tasks' states, B's hit points, the end byte, the display-effect mode requested
// and the control word of the mode carried out.
struct frame_state {
    uint32_t box_counts, camera_points, camera_state, pass_state, b_points, end, effect_mode, effect_control;
};

struct e2e_rig {
    guest_fixture f{nullptr};
    sh2_module vs = vs_module;
    int frame = 0;
    std::vector<event> log;
    std::vector<frame_state> states;
    std::vector<uint32_t> objects;
    uint32_t effect = 0, pass = 0, camera = 0;
    std::vector<uint32_t> levels;
    int released_at = -1;  // the frame whose tasks freed object B

    void note(const std::string &what) { log.push_back({frame, what}); }
    std::string name_of(uint32_t o) const { return o == objects.at(0) ? "A" : "B"; }
    uint32_t guest(sh2_ctx &c, uint32_t a, uint32_t r4 = 0, uint32_t r5 = 0, uint32_t r6 = 0,
                   uint32_t r7 = 0) {
        c.r[4] = r4;
        c.r[5] = r5;
        c.r[6] = r6;
        c.r[7] = r7;
        sh2_run_guest(&c, a);
        return c.r[0];
    }

    // The image: zeros but for the three switches' tables, types 0 and 1 taking the blocks without a
    // per-type routine and the shared motion step.
    void load_image() {
        std::vector<uint8_t> image(vs.size, 0);
        auto put16i = [&](uint32_t a, uint32_t v) {
            image[a - vs::IMAGE] = (uint8_t)(v >> 8);
            image[a - vs::IMAGE + 1] = (uint8_t)v;
        };
        for (uint32_t t = 0; t < 2; ++t) {
            put16i(vs::OBJ_SETUP_CASES + 2 * t, 878);
            put16i(vs::OBJ_INPUT_CASES + 2 * t, 1026);
            put16i(vs::OBJ_MOTION_CASES + 2 * t, 1316);
        }
        vs.hash = sh2_fnv1a64(image.data(), image.size());
        f.put_bytes(vs::IMAGE, image);
        const sh2_module *list[] = {&vs, nullptr};
        sh2_overlay_register(list);
        sh2_overlay_loaded("VS.BIN", vs::IMAGE, vs.size);
    }

    // The match set-up: the display effect, the two objects (types 0 and 1, slots 0 and 1, sides 0 and
    // 1, no pad), the collision pass, the camera and the flow task.
    void setup(sh2_ctx &c) {
        note("set-up");
        effect = guest(c, k0::F_06009478, 16, 32, 1, vs::F_060641F8);
        f.put32(vs::DISPLAY_EFFECT, effect);
        for (uint32_t t = 0; t < 2; ++t) {
            const uint32_t n = guest(c, k0::F_060094F4, 440);
            const uint32_t o = guest(c, k0::F_06009478, 32, 176, n, vs::F_06069238);
            ASSERT_NE(o, 0u);
            f.put8(o + 186, t);
            f.put8(o + 258, t);
            f.put8(o + 264, 255);
            f.put32(k0::STORY_ACTORS + 4 * t, o);
            f.put32(vs::OBJ_TYPE_RECORDS + 16 * t, 0x06100000 + t);
            f.put32(PARAMS + 64 * t + 60, 0x1000 + t);
            objects.push_back(o);
        }
        pass = guest(c, k0::F_06009478, 608, 640, guest(c, k0::F_060094F4, 8), vs::F_06065FF8);
        camera = guest(c, k0::F_06009478, 608, 640, 1, vs::F_06068D1C);
        guest(c, k0::F_06009478, 608, 640, 1, vs::F_06061AAC);
        f.put32(vs::FLOW_HOOK, vs::F_06062528);
        const uint32_t cam = vs::CAMERA;
        f.put32(cam + cam::DEPTH, 0x00800000);  // 128.0 deep, inside stage limits of +-400.0
        f.put32(cam + cam::LIMIT_L, 0xFE700000);
        f.put32(cam + cam::LIMIT_R, 0x01900000);
    }

    // The objects' actor record after the set-up: the kind's parameters, the side, hit points, fresh
    // attacks, A at x 16.0 striking B at x 32.0.
    void actor_setup(uint32_t o) {
        const uint32_t t = o == objects.at(0) ? 0 : 1;
        f.put32(o + act::PARAMS, PARAMS + 64 * t);
        f.put32(PARAMS + 64 * t + 28, 0x00600000);
        f.put8(o + act::SAVED_SIDE, t);
        f.put16(o + act::POINTS, 20);
        f.put16(o + act::POINTS_MAX, 20);
        f.put32(o + act::CONTACT, 0xFFFFFFFFu);
        f.put32(o + act::X, 0x00100000u << t);
        note("set-up " + name_of(o));
    }

    // The frame's boxes of an object (its event names the camera points registered so far): B always
    // shows a body box; A strikes in the hit frame only.
    void boxes(uint32_t o) {
        note("boxes " + name_of(o) + std::to_string(f.get8(vs::CAMERA)));
        auto box = [&](uint32_t list, uint32_t list_base, int16_t x) {
            const uint32_t i = f.get8(vs::BOX_COUNTS + list), e = list_base + 20 * i;
            const int16_t v[] = {x, 50, 0, 10, 10, 10};
            f.put32(e, o);
            f.put8(e + 4, 0);
            for (int k = 0; k < 6; ++k) f.put16(e + 6 + 2 * k, (uint16_t)v[k]);
            f.put8(vs::BOX_COUNTS + list, i + 1);
        };
        if (o == objects.at(1)) box(2, vs::BOXES_3, 105);
        if (o == objects.at(0) && frame == HIT_FRAME) {
            f.put8(o + act::ATK_REACT, 1);
            f.put16(o + act::ATK_POWER, 24);  // damage 25 at even stats: B beaten
            box(0, vs::BOXES_1, 100);
        }
    }

    e2e_rig() {
        sh2_test_install(&m_0krnl_module);
        load_image();
        // The set-up's guest calls leave the caller's saved registers and return point as they found them.
        f.stub(vs::F_060607CC, [this](sh2_ctx &c) {
            const sh2_ctx caller = c;
            setup(c);
            for (int n = 8; n < 16; ++n) c.r[n] = caller.r[n];
            c.pr = caller.pr;
            c.next = caller.next;
        });
        f.stub(vs::F_060D1B74);
        f.stub(vs::F_06062528, [this](sh2_ctx &) {
            int sides = 0;
            for (uint32_t o : objects)
                if ((int16_t)f.get16(o + act::POINTS) >= 0) ++sides;
            if (sides < 2 && f.get8(END) == 0) {
                note("flow: decided");
                f.put8(END, 0xFE);
            }
        });
        // The kernel's display, file and sound calls; the frame end counts the frames.
        for (uint32_t a :
             {k0::F_06004270, k0::F_06009930, k0::F_060060E8, k0::F_06008A0C, k0::F_06006276, k0::F_0600626A,
              k0::F_060071D4, k0::F_060089BA, k0::F_06008604, k0::F_0600413A, k0::F_06009124, k0::F_06009908})
            f.stub(a);
        f.stub_ret(k0::F_06007FF4, 0);
        f.stub(k0::F_060043DC, [this](sh2_ctx &) {
            if (objects.size() == 2 && released_at < 0 && f.get32(k0::STORY_ACTORS + 4) == 0)
                released_at = frame;
            frame_state st{};
            st.box_counts = f.get8(vs::BOX_COUNTS) + f.get8(vs::BOX_COUNTS + 2);
            st.camera_points = f.get8(vs::CAMERA);
            st.camera_state = camera ? f.get16(camera + 2) : 0u;
            st.pass_state = pass ? f.get16(pass + 2) : 0u;
            st.b_points = objects.size() == 2 ? f.get16(objects[1] + act::POINTS) : 0u;
            st.end = f.get8(END);
            st.effect_mode = effect ? f.get16(effect + 8) : 0u;
            st.effect_control = f.get16(k0::ZFX2_SHADOW + 0x110);
            states.push_back(st);
            if (++frame == 200 && f.get8(END) == 0) {
                ADD_FAILURE() << "no end by frame 200";
                f.put8(END, 0x80);
            }
        });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) { levels.push_back(c.r[4]); });
        // The engine's actor services.
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, vs::F_0606E766, vs::F_0606E06C, vs::F_0606E7D6,
                           vs::F_0606E3B4, vs::F_0606E5E0})
            f.stub(a);
        f.stub(vs::F_06070FDA, [](sh2_ctx &c) { c.r[0] = c.r[6]; });  // every class at full damage
        f.stub(vs::F_060701E0, [this](sh2_ctx &c) { actor_setup(c.r[4]); });
        f.stub(vs::F_0606E87A, [this](sh2_ctx &c) { boxes(c.r[4]); });
        f.stub(vs::F_0606E13C, [this](sh2_ctx &c) {
            const uint32_t n = f.get8(vs::CAMERA);
            f.put32(vs::CAMERA + cam::POINT_X + 4 * n, f.get32(c.r[4] + act::X));
            f.put8(vs::CAMERA, n + 1);
        });
        f.stub(vs::F_0606A534, [this](sh2_ctx &c) {
            if ((int16_t)f.get16(c.r[4] + act::POINTS) < 0 && f.get16(c.r[4] + 2) == 1) {
                note("defeat " + name_of(c.r[4]));
                f.put16(c.r[4] + 2, 2);
            }
        });
    }

    std::vector<event> of_frame(int n) const {
        std::vector<event> v;
        for (const event &e : log)
            if (e.frame == n) v.push_back(e);
        return v;
    }
};

TEST(VsEndToEnd, MatchDecidedByAHit) {
    e2e_rig k;
    k.f.run(0x06060000);
    EXPECT_EQ(k.f.c.r[0], 1u) << "an end signalled with 0xFE";
    ASSERT_EQ(k.objects.size(), 2u);

    // The set-up frame: the tasks made, none run yet; the opening fade requested.
    EXPECT_EQ(k.of_frame(0), (std::vector<event>{{0, "set-up"}}));
    ASSERT_GE(k.states.size(), 64u);
    EXPECT_EQ(k.states[0].pass_state, 0u);
    EXPECT_EQ(k.states[0].camera_state, 0u);
    EXPECT_EQ(k.states[0].effect_mode, 2u) << "the opening fade requested";
    EXPECT_EQ(k.states[0].effect_control, 0u);
    // The first running frame: the objects set up, the pass and the camera started, mode 2 carried out.
    EXPECT_EQ(k.of_frame(1), (std::vector<event>{{1, "set-up A"}, {1, "set-up B"}}));
    EXPECT_EQ(k.states[1].pass_state, 1u);
    EXPECT_EQ(k.states[1].camera_state, 1u);
    EXPECT_EQ(k.states[1].effect_mode, 0u) << "the request taken";
    EXPECT_EQ(k.states[1].effect_control, 0x23u) << "mode 2's control";
    // Then every frame the steps register camera points and boxes (the counts seen by the boxes
    // service), and the pass and the camera, running after them, leave both emptied.
    EXPECT_EQ(k.of_frame(2), (std::vector<event>{{2, "boxes A1"}, {2, "boxes B2"}}));
    for (int n = 1; n < 62; ++n) {
        EXPECT_EQ(k.states[n].box_counts, 0u) << n;
        EXPECT_EQ(k.states[n].camera_points, 0u) << n;
    }
    // The hit: the real hit test and damage rule take B from 20 to -5 (power 24 + 1 at even stats),
    // the flow sees one side left and signals 0xFE, and the main routine starts the closing in the
    // same frame: the closing fade requested, the end byte 60 and counted once.
    EXPECT_EQ((int16_t)k.states[HIT_FRAME - 1].b_points, 20);
    EXPECT_EQ((int16_t)k.states[HIT_FRAME].b_points, -5);
    EXPECT_EQ(k.of_frame(HIT_FRAME).back(), (event{HIT_FRAME, "flow: decided"}));
    EXPECT_EQ(k.states[HIT_FRAME].end, 59u);
    // A's experience: the knock-out bonus (B's level 0 x 4 + 5 below zero), then the hit's points.
    std::vector<std::pair<uint32_t, uint32_t>> experience;
    for (const call_rec &r : k.f.calls)
        if (r.addr == vs::F_0606E5E0) {
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(k.objects[0]));
            experience.push_back({r.r[5], r.pr});
        }
    EXPECT_EQ(experience, (std::vector<std::pair<uint32_t, uint32_t>>{{5, 0x06066F9Eu}, {24, 0x060671A2u}}));
    EXPECT_EQ(k.states[HIT_FRAME].effect_mode, 3u) << "the closing fade requested";
    EXPECT_EQ(k.states[HIT_FRAME + 1].effect_mode, 0u);
    EXPECT_EQ(k.states[HIT_FRAME + 1].effect_control, 0x63u) << "mode 3's control";
    // B's defeat in its next step ends it: boxes once more, one frame in state 2, released after.
    EXPECT_EQ(k.of_frame(HIT_FRAME + 1),
              (std::vector<event>{
                  {HIT_FRAME + 1, "boxes A1"}, {HIT_FRAME + 1, "defeat B"}, {HIT_FRAME + 1, "boxes B2"}}));
    std::vector<int> boxes_a, boxes_b;
    for (const event &e : k.log) {
        if (e.what.rfind("boxes A", 0) == 0) boxes_a.push_back(e.frame);
        if (e.what.rfind("boxes B", 0) == 0) boxes_b.push_back(e.frame);
    }
    EXPECT_EQ(boxes_b, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(k.released_at, HIT_FRAME + 3);
    EXPECT_EQ(gt_hex(k.f.get32(k0::STORY_ACTORS)), gt_hex(k.objects[0])) << "A's entry stays";

    // The closing: 60 frames of music levels 7 down to 0, the objects running to the last of them, the
    // task table cleared in it, then one frame to leave.
    ASSERT_EQ(k.levels.size(), 60u);
    for (size_t i = 0; i < 60; ++i) EXPECT_EQ(k.levels[i], (60u - i) >> 3) << i;
    const int last = HIT_FRAME + 59;
    ASSERT_EQ(k.states.size(), (size_t)last + 2);
    EXPECT_EQ(boxes_a.size(), (size_t)(last - 1));
    EXPECT_EQ(boxes_a.back(), last);
    EXPECT_TRUE(k.of_frame(last + 1).empty());
    EXPECT_EQ(k.f.get32(FRAMES), (uint32_t)last) << "counted in the running frames only";
    EXPECT_EQ(k.states[last - 1].pass_state, 1u);
    EXPECT_EQ(k.states[last].pass_state, 0u);
    EXPECT_EQ(k.states[last].end, 1u);
    // The camera framed A's point alone once B was gone, and the main routine's viewpoint follows it.
    EXPECT_EQ(gt_hex(k.f.get32(vs::CAMERA + cam::X)), gt_hex(0x00100000));
    EXPECT_EQ(k.f.get16(vs::VIEWPOINT), 16u);
    std::vector<uint8_t> table = k.f.get_bytes(k0::TASKS, k0::TASKS_END - k0::TASKS);
    EXPECT_EQ(std::count(table.begin(), table.end(), 0), (long)table.size()) << "the task table is clear";
}

}  // namespace
