// The versus module end to end: a synthetic VS.BIN loaded at 0x06060000 and activated by its hash,
// the kernel's task table, allocation, task runner and run-time routines native. The match set-up is
// a stand-in that makes three tasks (the display effect, the collision pass, the camera) and two
// objects under the object handler; the frames run the objects' set-up, their steps and boxes, then
// the pass (where the hit and the damage end the match with 0xFE) and the camera; the closing counts
// 60 frames of music fade, clears the task table and returns 1.
//
// Stand-ins for routines this build does not translate yet, each a recorder or a small model:
// the module's main routine 06060004 (the frame loop), the match set-up 060607CC, the display-effect
// handler 060641F8 and its fade request 060641CC, the collision pass 06065FF8 (boxes, hit, damage),
// the camera step 06068D1C, the slave job 060D1B74, and the engine's actor services the handler calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t F_060607CC = 0x060607CCu, F_060641CC = 0x060641CCu, F_060641F8 = 0x060641F8u,
                   F_06065FF8 = 0x06065FF8u, F_06068D1C = 0x06068D1Cu, F_060D1B74 = 0x060D1B74u;
constexpr uint32_t END = k0::STORY_END, FRAMES = k0::STORY_FRAMES;
constexpr uint32_t PARAMS = 0x060E8000u;  // the two types' actor_params
constexpr int HIT_FRAME = 4;              // the frame whose pass deals the deciding hit

// What ran, frame by frame.
struct event {
    int frame;
    std::string what;
    bool operator==(const event &) const = default;
};

struct e2e_rig {
    guest_fixture f{nullptr};
    sh2_module vs = vs_module;
    int frame = 0;
    std::vector<event> log;
    std::vector<uint32_t> objects;
    std::vector<uint32_t> levels, fades;
    int passes = 0;
    int released_at = 0;  // the frame whose tasks freed object B (-1: not yet)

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

    // The match set-up: the three tasks and the two objects (types 0 and 1, slots 0 and 1, no pad).
    void setup(sh2_ctx &c) {
        note("set-up");
        guest(c, k0::F_06009478, 16, 32, 1, F_060641F8);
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
        guest(c, k0::F_06009478, 608, 640, guest(c, k0::F_060094F4, 8), F_06065FF8);
        guest(c, k0::F_06009478, 608, 640, 1, F_06068D1C);
        guest(c, F_060641CC, 2);
    }

    // The module's frame loop, as far as the match needs it: set-up in the first frame, then every
    // frame the tasks, the frame counter and the end test, the closing countdown with its music
    // level, and the table cleared when it runs out.
    void main_routine(sh2_ctx &c) {
        int step = 0, kind = 0;
        while (step != 4) {
            if (step == 0) {
                setup(c);
                kind = 1;
                step = 1;
            } else if (step == 3) {
                step = 4;
            } else {
                step = 2;
                guest(c, F_060D1B74);
                guest(c, k0::F_0600D730);
                f.put32(FRAMES, f.get32(FRAMES) + 1);
                if (f.get8(END) & 0x80) {
                    f.put8(eng::PAUSE, 0);
                    if (f.get8(END) == 0xFE) kind = 4;
                    guest(c, F_060641CC, 3);
                    f.put8(END, 60);
                    if (kind == 1) kind = 2;
                }
                if (kind != 1) {
                    const uint32_t level = f.get8(END) >> 3;
                    guest(c, k0::F_060086D4, level, level);
                    f.put8(END, f.get8(END) - 1);
                    if (f.get8(END) == 0) {
                        guest(c, k0::F_0600938C);
                        f.put8(END, kind == 4 ? 1 : 0);
                        step = 3;
                    }
                }
            }
            ++frame;
        }
        c.r[0] = (uint32_t)(int8_t)f.get8(END);
        c.r[13] = f.get32(c.r[15]);  // the two words 06060000 pushed
        c.r[14] = f.get32(c.r[15] + 4);
        c.r[15] += 8;
    }

    e2e_rig() {
        sh2_test_install(&m_0krnl_module);
        load_image();
        f.stub(0x06060004, [this](sh2_ctx &c) { main_routine(c); });
        f.stub(F_060607CC, [this](sh2_ctx &c) { setup(c); });
        f.stub(F_060641CC, [this](sh2_ctx &c) { fades.push_back(c.r[4]); });
        f.stub(F_060D1B74);
        f.stub(F_060641F8, [this](sh2_ctx &) { note("effect"); });
        f.stub(F_06065FF8, [this](sh2_ctx &) {
            note("pass");
            if (++passes == HIT_FRAME - 1) {
                note("hit, damage: B is down");
                f.put16(objects.at(1) + 242, (uint16_t)-1);
                f.put16(objects.at(1) + 2, 2);  // its defeat ends it
                f.put8(END, 0xFE);
                released_at = -1;
            }
        });
        f.stub(F_06068D1C, [this](sh2_ctx &) {
            note("camera");
            if (released_at < 0 && f.get16(objects.at(1)) == 0) released_at = frame;
        });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) { levels.push_back(c.r[4]); });
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, eng::F_0606E13C, eng::F_0606E766, eng::F_0606E06C,
                           eng::F_0606A534, eng::F_0606E7D6, eng::F_0606E3B4})
            f.stub(a);
        f.stub(eng::F_060701E0, [this](sh2_ctx &c) {
            f.put32(c.r[4] + 208, PARAMS);
            note("set-up " + name_of(c.r[4]));
        });
        f.stub(eng::F_0606E87A, [this](sh2_ctx &c) { note("boxes " + name_of(c.r[4])); });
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
    EXPECT_EQ(k.of_frame(0), (std::vector<event>{{0, "set-up"}}));
    EXPECT_EQ(
        k.of_frame(1),
        (std::vector<event>{{1, "effect"}, {1, "set-up A"}, {1, "set-up B"}, {1, "pass"}, {1, "camera"}}));
    EXPECT_EQ(k.of_frame(2), (std::vector<event>{
                                 {2, "effect"}, {2, "boxes A"}, {2, "boxes B"}, {2, "pass"}, {2, "camera"}}));
    EXPECT_EQ(k.of_frame(HIT_FRAME - 1).at(4), (event{HIT_FRAME - 1, "hit, damage: B is down"}));

    // The closing: the fade requested in the frame of the signal, 60 frames of music levels 7 down to 0.
    EXPECT_EQ(k.fades, (std::vector<uint32_t>{2, 3}));
    ASSERT_EQ(k.levels.size(), 60u);
    EXPECT_EQ(k.levels.front(), 7u);
    EXPECT_EQ(k.levels.back(), 0u);
    const int last = HIT_FRAME - 1 + 59;
    EXPECT_EQ(k.of_frame(last).back(), (event{last, "camera"})) << "the objects run to the last frame";
    EXPECT_TRUE(k.of_frame(last + 1).empty());
    EXPECT_EQ(k.f.get32(FRAMES), (uint32_t)last);

    // A stepped in every frame after its set-up frame; B, ended by its defeat, leaves a frame in state
    // 2 and is released in the next, its slot's table entries cleared, before the closing ends.
    std::vector<int> boxes_a, boxes_b;
    for (const event &e : k.log) {
        if (e.what == "boxes A") boxes_a.push_back(e.frame);
        if (e.what == "boxes B") boxes_b.push_back(e.frame);
    }
    EXPECT_EQ(boxes_a.size(), (size_t)(last - 1));
    EXPECT_EQ(boxes_b, (std::vector<int>{2, 3}));
    EXPECT_EQ(k.released_at, HIT_FRAME + 1);
    EXPECT_EQ(k.f.get32(k0::STORY_ACTORS + 4), 0u);
    EXPECT_EQ(gt_hex(k.f.get32(k0::STORY_ACTORS)), gt_hex(k.objects[0])) << "A's entry stays";
    std::vector<uint8_t> table = k.f.get_bytes(k0::TASKS, k0::TASKS_END - k0::TASKS);
    EXPECT_EQ(std::count(table.begin(), table.end(), 0), (long)table.size()) << "the task table is clear";
}

}  // namespace
