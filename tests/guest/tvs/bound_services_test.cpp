// Code TVS.BIN holds as VS.BIN's or GAME.BIN's copy, run at TVS.BIN's own addresses: the command-slot
// clear (one body with GAME.BIN's), the end of motion mode 19 that TVS.BIN enters away from its copy
// of the mode, the button-sequence matcher and its result, the camera task's start on TVS.BIN's camera
// record, the first display-effect ramp through TVS.BIN's display-effect pointer, and the object
// creation (the spawn of a kind, the spawn core, the child task) and the collision pass on TVS.BIN's
// tables and variables.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJ = GT_SCRATCH;

// Slot R4 only, or every slot for R4 = 0; empty entries skipped; byte 3 of every command slot kept.
TEST(TvsBoundServices, CommandSlotClearOfOneObjectOrAll) {
    struct module_case {
        const char *name;
        const sh2_module *module;
        uint32_t entry;
    } modules[] = {{"TVS.BIN", &tvs_module, tvs::F_0606426E},
                   {"GAME.BIN", &game_module, 0x06063572},
                   {"VS.BIN", &vs_module, 0x06063E96}};
    struct row {
        const char *name;
        uint32_t r4;
        bool cleared[3];  // the objects in slots 0, 3 and 31
    } rows[] = {
        {"all", 0, {true, true, true}},
        {"slot 3", 3, {false, true, false}},
        {"slot 31", 31, {false, false, true}},
        {"an empty slot", 7, {false, false, false}},
    };
    const uint32_t slot[3] = {0, 3, 31};
    for (const module_case &mc : modules)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(mc.name) + ": " + r.name);
            guest_fixture f(mc.module);
            for (uint32_t k = 0; k < 3; ++k) {
                const uint32_t o = OBJ + 0x200 * k;
                f.put32(k0::STORY_ACTORS + 4 * slot[k], o);
                for (uint32_t b = 0; b < 128; ++b) f.put8(o + act::COMMANDS + b, 0x40 + b);
            }
            f.c.r[4] = r.r4;
            f.run(mc.entry);
            f.expect_ram_only({{OBJ, OBJ + 0x600}});
            for (uint32_t k = 0; k < 3; ++k) {
                const uint32_t o = OBJ + 0x200 * k;
                for (uint32_t s : {0u, 17u, 31u}) {
                    const uint32_t a = o + act::COMMANDS + 4 * s;
                    for (uint32_t b = 0; b < 3; ++b)
                        EXPECT_EQ(f.get8(a + b), r.cleared[k] ? 0u : 0x40 + 4 * s + b)
                            << k << "/" << s << "/" << b;
                    EXPECT_EQ(f.get8(a + 3), 0x40 + 4 * s + 3) << "byte 3 kept";
                }
            }
        }
}

// TVS.BIN's 0606B144 is the end of mode 19 inside its frame: the re-run byte at R14 + R0, the check
// mask below it, then the saved PR and R14 popped.
TEST(TvsBoundServices, ModeEndInsideTheFramePopsIt) {
    constexpr uint32_t SAVED_R14 = 0x01234560u, SAVED_PR = 0x06012340u;
    guest_fixture f(&tvs_module);
    f.push_arg(SAVED_R14);
    f.push_arg(SAVED_PR);
    f.c.r[14] = OBJ;
    f.c.r[0] = act::RERUN;
    f.c.r[3] = 0x105;
    EXPECT_EQ(f.run_raw(0x0606B144), SAVED_PR);
    EXPECT_EQ(f.c.r[14], SAVED_R14);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[0], act::CHECKS);
    EXPECT_EQ(f.get8(OBJ + act::RERUN), 1u);
    EXPECT_EQ(f.get8(OBJ + act::CHECKS), 5u) << "the low byte of R3";
    EXPECT_TRUE(f.calls.empty());
}

// Mode 19 run whole in each module that holds it: at the animation end it stands and ends with the
// re-run request; otherwise no request.
TEST(TvsBoundServices, ModeNineteenEndsWithTheRerunRequest) {
    struct module_case {
        const char *name;
        const sh2_module *module;
        const sh2_reloc *map;
    } modules[] = {{"TVS.BIN", &tvs_module, &tvs_reloc}, {"VS.BIN", &vs_module, &vs_reloc}};
    for (const module_case &mc : modules)
        for (uint8_t end : {0, 1}) {
            SCOPED_TRACE(std::string(mc.name) + (end ? ": animation end" : ": playing"));
            guest_fixture f(mc.module);
            f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
            f.stub(img(mc.map, vs::F_0606BAF8));
            f.stub(img(mc.map, vs::F_06079660));
            f.put8(OBJ + act::FRAME, 1);
            f.put8(OBJ + act::ANIM_END, end);
            f.put8(OBJ + act::CHECKS, 0x80);
            f.c.r[4] = OBJ;
            f.run(img(mc.map, vs::F_0606A9E4));
            EXPECT_EQ(f.calls.size(), end ? 2u : 1u) << "the remainder, then the stand";
            EXPECT_EQ(f.get8(OBJ + act::RERUN), end);
            EXPECT_EQ(f.get8(OBJ + act::CHECKS), end ? 7u : 0x80u);
        }
}

// The matcher's slot and its R0: 1 when the sequence completes, 0 at the time-out, otherwise the frames
// counted on the current step. Two steps: 3 frames for held 0x10, 2 for newly pressed 0x20.
TEST(TvsBoundServices, SequenceMatcherResult) {
    struct row {
        const char *name;
        uint8_t step, frames, done;
        uint16_t held, pressed;
        uint8_t want_step, want_frames, want_done;
        uint32_t want_r0;
    } rows[] = {
        {"first step met", 0, 2, 0, 0x10, 0, 3, 0, 0, 0},
        {"first step waiting", 0, 1, 1, 0, 0, 0, 2, 1, 2},
        {"first step at its window", 0, 2, 0, 0, 0, 0, 3, 0, 3},
        {"first step timed out", 0, 3, 1, 0, 0, 0, 0, 0, 0},
        {"last step met", 3, 5, 0, 0, 0x20, 0, 0, 1, 1},
        {"second step timed out", 3, 2, 1, 0, 0, 0, 0, 0, 0},
    };
    const uint32_t table = GT_SCRATCH + 0x800;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        const uint16_t steps[] = {3, 0, 0x10, 2, 1, 0x20, 0, 0, 0};
        for (uint32_t k = 0; k < 9; ++k) f.put16(table + 2 * k, steps[k]);
        const uint32_t s = OBJ + act::COMMANDS + 4 * 9;
        f.put8(s, r.step);
        f.put8(s + 1, r.frames);
        f.put8(s + 2, r.done);
        f.put16(OBJ + act::HELD, r.held);
        f.put16(OBJ + act::PRESSED, r.pressed);
        f.c.r[4] = OBJ;
        f.c.r[5] = table;
        f.c.r[6] = 0x109;  // the low byte picks slot 9
        f.run(0x06069430);
        EXPECT_EQ(f.get8(s), r.want_step);
        EXPECT_EQ(f.get8(s + 1), r.want_frames);
        EXPECT_EQ(f.get8(s + 2), r.want_done);
        EXPECT_EQ(f.c.r[0], r.want_r0);
    }
}

// The camera task's first frame empties TVS.BIN's point list (not VS.BIN's address of it) and runs.
TEST(TvsBoundServices, CameraTaskStartsOnTheModulesRecord) {
    constexpr uint32_t CAMERA = 0x060E2150, VS_CAMERA = 0x060E1D58;
    guest_fixture f(&tvs_module);
    f.put8(CAMERA, 5);
    f.put8(VS_CAMERA, 5);
    f.c.r[4] = OBJ;
    f.run(0x060690F4);
    EXPECT_EQ(f.get16(OBJ + 2), 1u);
    EXPECT_EQ(f.get8(CAMERA), 0u);
    EXPECT_EQ(f.get8(VS_CAMERA), 5u);
}

// The first ramp through TVS.BIN's display-effect pointer: the count at +12, the steps per frame.
TEST(TvsBoundServices, FirstRampThroughTheDisplayEffectPointer) {
    guest_fixture f(&tvs_module);
    f.stub(0x060D2514, [](sh2_ctx &c) {
        c.r[0] = static_cast<uint32_t>((static_cast<int64_t>(static_cast<int32_t>(c.r[4])) * 65536) /
                                       static_cast<int32_t>(c.r[5]));
    });
    const uint32_t e = GT_SCRATCH + 0x800, s = GT_SCRATCH + 0x100, t = GT_SCRATCH + 0x110;
    f.put32(tvs::DISPLAY_EFFECT, e);
    f.put16(t + 0, 16);
    f.put16(t + 2, 0xFFF0);
    f.c.r[5] = 16;
    f.c.r[6] = s;
    f.c.r[7] = t;
    f.run(0x06064492);
    EXPECT_EQ(f.get16(e + 12), 16u);
    EXPECT_EQ(f.get32(e + 40), 0x10000u);
    EXPECT_EQ(f.get32(e + 44), 0xFFFF0000u);
    EXPECT_EQ(f.get16(e + 20), 16u) << "the first target";
}

// The colour offset published through TVS.BIN's display-effect pointer: the ramp's whole parts, the
// targets = the base offsets + R4, R5, R6 (16-bit sums).
TEST(TvsBoundServices, ColourOffsetPublishedThroughTheDisplayEffectPointer) {
    guest_fixture f(&tvs_module);
    const uint32_t e = GT_SCRATCH + 0x800;
    f.put32(tvs::DISPLAY_EFFECT, e);
    f.put32(e + 28, 0x00120000);
    f.put32(e + 32, 0xFFF08000);
    f.put32(e + 36, 0x0003FFFF);
    f.put16(k0::COLOUR_OFFSET_BASE + 0, 0x0010);
    f.put16(k0::COLOUR_OFFSET_BASE + 2, 0xFFFF);
    f.put16(k0::COLOUR_OFFSET_BASE + 4, 0x0100);
    f.c.r[4] = 200;
    f.c.r[5] = 2;
    f.c.r[6] = 0xFFFFFF00u;
    f.run(0x0606445C);
    EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_A + 0), 0x0012u);
    EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_A + 2), 0xFFF0u);
    EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_A + 4), 0x0003u);
    EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_TARGET + 0), 0x00D8u);
    EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_TARGET + 2), 0x0001u);
    EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_TARGET + 4), 0x0000u);
    EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
}

constexpr uint32_t KIND_TABLE = 0x060DC380, SPAWN_REQUEST = 0x060E05A0, HANDLER_VAR = 0x060E0598,
                   CHILD_ROUTINES_VAR = 0x060E059C;

// The spawn of a kind fills TVS.BIN's request from TVS.BIN's kind entry and runs TVS.BIN's spawn core;
// the side byte comes from the entry only while bit 1 of the request's flag byte is clear.
TEST(TvsBoundServices, SpawnOfAKindFillsTheModulesRequest) {
    for (uint8_t flags : {0x00, 0x02}) {
        SCOPED_TRACE(flags ? "side kept" : "side from the entry");
        guest_fixture f(&tvs_module);
        f.stub_ret(0x0606171A, 0x060C5000);
        const uint32_t e = KIND_TABLE + 14 * 3;
        for (uint32_t k = 0; k < 7; ++k) f.put16(e + 2 * k, 0x0110 * (k + 1));
        f.put8(SPAWN_REQUEST + 1, flags);
        f.put8(SPAWN_REQUEST + 5, 0x77);
        f.put16(SPAWN_REQUEST + 8, 0x1234);
        f.c.r[4] = 3;
        f.c.r[5] = 0x104;
        f.c.r[6] = 0x00500000;
        f.c.r[7] = 0xFFF00000;
        f.run(0x0606196A);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[4], SPAWN_REQUEST);
        EXPECT_EQ(f.c.r[0], 0x060C5000u) << "the spawn core's object";
        EXPECT_EQ(f.get8(SPAWN_REQUEST + 0), 4u);
        EXPECT_EQ(f.get8(SPAWN_REQUEST + 5), flags ? 0x77u : 0x10u);
        EXPECT_EQ(f.get8(SPAWN_REQUEST + 2), 0x20u);
        EXPECT_EQ(f.get16(SPAWN_REQUEST + 10), 0x0330u);
        EXPECT_EQ(f.get8(SPAWN_REQUEST + 3), 0x40u);
        EXPECT_EQ(f.get16(SPAWN_REQUEST + 12), 0x0550u);
        EXPECT_EQ(f.get8(SPAWN_REQUEST + 4), 0x60u);
        EXPECT_EQ(f.get16(SPAWN_REQUEST + 14), 0x0770u);
        EXPECT_EQ(f.get16(SPAWN_REQUEST + 8), 0x1234u) << "kept";
        EXPECT_EQ(f.get32(SPAWN_REQUEST + 16), 0x00500000u);
        EXPECT_EQ(f.get32(SPAWN_REQUEST + 20), 0xFFF00000u);
    }
}

// The spawn core allocates with TVS.BIN's handler, fills the object and attaches the child named by
// the request through TVS.BIN's child task; with no free run R0 = 0 and nothing else happens.
TEST(TvsBoundServices, SpawnCoreOnTheModulesHandler) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "a free run" : "no free run");
        guest_fixture f(&tvs_module);
        const uint32_t obj = k0::TASKS + 128 * 32;
        uint32_t handler = 0;
        f.stub_ret(k0::F_060094F4, 4);
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            handler = c.r[7];
            c.r[0] = room ? obj : 0;
        });
        for (uint32_t a : {0x06062064u, 0x0606426Eu, 0x060613A0u, 0x060614D2u, 0x0606DAC0u}) f.stub(a);
        f.put16(obj, 4);
        f.put32(HANDLER_VAR, 0x06069610);
        f.put8(SPAWN_REQUEST + 0, 7);
        f.put8(SPAWN_REQUEST + 2, 12);
        f.put16(SPAWN_REQUEST + 8, 0x0203);
        f.put16(SPAWN_REQUEST + 10, 0x4321);
        f.put32(SPAWN_REQUEST + 16, 0x00300000);
        f.put32(SPAWN_REQUEST + 20, 0x00080000);
        f.c.r[4] = SPAWN_REQUEST;
        f.run(0x0606171A);
        EXPECT_EQ(handler, 0x06069610u);
        if (!room) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.calls.size(), 2u) << "the count and the allocation only";
            EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 7), 0u);
            continue;
        }
        EXPECT_EQ(f.c.r[0], obj);
        EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 7), obj);
        EXPECT_EQ(f.get8(obj + act::SLOT), 7u);
        EXPECT_EQ(f.get8(obj + act::KIND), 12u);
        EXPECT_EQ(f.get16(obj + 160), 0x4321u);
        EXPECT_EQ(f.get16(obj + 162), 0x4321u);
        EXPECT_EQ(f.get32(obj + act::X), 0x00300000u);
        EXPECT_EQ(f.get32(obj + 132), 0x00080000u);
        std::vector<uint32_t> order;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_060094F4 && r.addr != k0::F_06009478) order.push_back(r.addr);
        EXPECT_EQ(order, (std::vector<uint32_t>{0x06062064, 0x0606DAC0, 0x0606426E, 0x060613A0, 0x060614D2}));
        EXPECT_EQ(f.calls.back().r[4], obj);
        EXPECT_EQ(f.calls.back().r[5], 0x0203u) << "the child named by the request";
    }
}

// The child task from the routine table TVS.BIN's variable points at: a type without a routine gives
// R0 = 0 and leaves the child table alone.
TEST(TvsBoundServices, ChildTaskFromTheModulesTable) {
    constexpr uint32_t PARENT = GT_SCRATCH, TABLE = GT_SCRATCH + 0x400, CHILD = k0::TASKS + 128 * 3;
    for (uint32_t type : {5u, 6u}) {
        SCOPED_TRACE(type == 5 ? "a routine" : "no routine");
        guest_fixture f(&tvs_module);
        uint32_t handler = 0;
        f.stub_ret(k0::F_060094F4, 1);
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            handler = c.r[7];
            c.r[0] = CHILD;
        });
        f.put32(CHILD_ROUTINES_VAR, TABLE);
        f.put32(TABLE + 4 * 5, 0x06071230);
        f.put8(PARENT + act::SLOT, 9);
        f.put32(k0::STORY_SUBTASKS + 4 * 9, 0x0BADBAD0);
        f.c.r[4] = PARENT;
        f.c.r[5] = 0x1100 + type;
        f.run(0x060614D2);
        if (type == 6) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), 0x0BADBAD0u);
            continue;
        }
        EXPECT_EQ(handler, 0x06071230u);
        EXPECT_EQ(f.c.r[0], CHILD);
        EXPECT_EQ(f.get32(CHILD + 8), PARENT);
        EXPECT_EQ(f.get16(CHILD + 2), 0x11u) << "the sub-kind";
        EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), CHILD);
    }
}

// The collision pass on TVS.BIN's box lists: the set-up and each running frame empty the counts at
// 0x060E064C (VS.BIN's address of them is left alone); the five pair tests are TVS.BIN's.
TEST(TvsBoundServices, CollisionPassOnTheModulesLists) {
    constexpr uint32_t COUNTS = 0x060E064C, VS_COUNTS = 0x060E0254, TASK = GT_SCRATCH;
    for (uint16_t state : {0, 1}) {
        SCOPED_TRACE(state ? "running" : "set-up");
        guest_fixture f(&tvs_module);
        const uint32_t tests[] = {0x060667C8, 0x06066DB2, 0x06067224, 0x06067A16, 0x06067BF8};
        for (uint32_t a : tests) f.stub(a);
        for (uint32_t k = 0; k < 4; ++k) {
            f.put8(COUNTS + k, 3);
            f.put8(VS_COUNTS + k, 3);
        }
        f.put16(TASK + 2, state);
        f.c.r[4] = TASK;
        f.run(0x060663D0);
        for (uint32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(f.get8(COUNTS + k), 0u) << k;
            EXPECT_EQ(f.get8(VS_COUNTS + k), 3u) << k;
        }
        EXPECT_EQ(f.get16(TASK + 2), 1u);
        std::vector<uint32_t> seen;
        for (const call_rec &r : f.calls) seen.push_back(r.addr);
        EXPECT_EQ(seen, state ? std::vector<uint32_t>(std::begin(tests), std::end(tests))
                              : std::vector<uint32_t>{});
    }
}

// Kind 12's reaction entered past its first three saves (R14, R13, PR) is the whole reaction: with
// weight 128 and strength 255 the launch of -63.75 and -95.625, the speeds the reaction does not set
// cleared, and the three words popped on the way back.
TEST(TvsBoundServices, KindTwelvePastItsFirstSaves) {
    constexpr uint32_t SAVED_R14 = 0x01234560u, SAVED_R13 = 0x01234570u, SAVED_PR = 0x06012340u;
    constexpr uint32_t PARAMS = GT_SCRATCH + 0x800;
    for (bool inner : {false, true}) {
        SCOPED_TRACE(inner ? "0606CCFC" : "0606CCF6");
        guest_fixture f(&tvs_module);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.put32(OBJ + act::PARAMS, PARAMS);
        f.put32(PARAMS + 32, 128);
        f.put8(OBJ + act::STRENGTH, 255);
        f.put32(OBJ + 144, 0x11111111);
        f.put32(OBJ + 156, 0x22222222);
        f.c.r[4] = OBJ;
        if (inner) {
            f.push_arg(SAVED_R14);
            f.push_arg(SAVED_R13);
            f.push_arg(SAVED_PR);
            EXPECT_EQ(f.run_raw(0x0606CCFC), SAVED_PR);
            EXPECT_EQ(f.c.r[14], SAVED_R14);
            EXPECT_EQ(f.c.r[13], SAVED_R13);
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        } else {
            f.run(0x0606CCF6);
        }
        EXPECT_EQ(f.get32(OBJ + act::VX), 0xFFC04000u);
        EXPECT_EQ(f.get32(OBJ + act::VHEIGHT), 0xFFA06000u);
        EXPECT_EQ(f.get32(OBJ + act::AX), 0x3000u);
        EXPECT_EQ(f.get32(OBJ + act::AHEIGHT), 0x4800u);
        EXPECT_EQ(f.get32(OBJ + 144), 0u);
        EXPECT_EQ(f.get32(OBJ + 156), 0u);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), 111u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), 9u);
    }
}

// Kind 22's reaction entered at its speeds (the accelerations set, the divisors R4 = 256, R5 = 6 and
// R6 = 64 loaded, its four words pushed): with strength 255 and the accelerations of weight 128 both
// launch speeds -S(6) x A, +180 = R13; the action written before that point is left alone; the six
// divisions return inside the routine; MACL, PR, R13 and R14 come back off the stack.
TEST(TvsBoundServices, KindTwentyTwoFromItsSpeeds) {
    constexpr uint32_t SAVED_R14 = 0x01234560u, SAVED_R13 = 0x01234570u, SAVED_PR = 0x06012340u,
                       SAVED_MACL = 0x0BADF00Du;
    guest_fixture f(&tvs_module);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.put8(OBJ + act::STRENGTH, 255);
    f.put32(OBJ + act::AX, 0x3000);
    f.put32(OBJ + act::AHEIGHT, 0x4800);
    f.put8(OBJ + act::ACTION, 0x55);
    f.put16(OBJ + act::MODE_TIMER, 0x7777);
    f.push_arg(SAVED_R14);
    f.push_arg(SAVED_R13);
    f.push_arg(SAVED_PR);
    f.push_arg(SAVED_MACL);
    f.c.r[14] = OBJ;
    f.c.r[13] = 0;
    f.c.r[4] = 256;
    f.c.r[5] = 6;
    f.c.r[6] = 64;
    f.c.r[3] = 0;
    EXPECT_EQ(f.run_raw(0x0606D044), SAVED_PR);
    const uint32_t s6 = ((255u << 16) / 6) / 256;  // 10880
    EXPECT_EQ(f.get32(OBJ + act::VX), 0u - s6 * (0x3000 / 64));
    EXPECT_EQ(f.get32(OBJ + act::VHEIGHT), 0u - s6 * (0x4800 / 64));
    EXPECT_EQ(f.get32(OBJ + act::AX), 0x3000u);
    EXPECT_EQ(f.get16(OBJ + act::MODE_TIMER), 0u);
    EXPECT_EQ(f.get8(OBJ + act::ACTION), 0x55u);
    ASSERT_EQ(f.calls.size(), 6u);
    for (const call_rec &r : f.calls) {
        EXPECT_EQ(r.addr, k0::F_0601B6A0);
        EXPECT_GT(r.pr, 0x0606D044u);
        EXPECT_LT(r.pr, 0x0606D0B0u);
    }
    EXPECT_EQ(f.c.macl, SAVED_MACL);
    EXPECT_EQ(f.c.r[14], SAVED_R14);
    EXPECT_EQ(f.c.r[13], SAVED_R13);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

}  // namespace
