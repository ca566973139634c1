// Two fighters of the versus module under the kernel's own task table and task runner, frame by frame:
// a human fighter of kind 06082098 played from a pad script and a computer-played fighter of kind
// 0607FF9C driven by its controller task, each with its display task. Every frame the runner calls, in
// table order, the controller, both fighters' object handler (set-up through the type switch on the
// first frame, then the pad read, the reaction step, the move-input check, the sub-step's checks and
// motion step), both display tasks and every object the fighters spawned. All of that is native: the
// button-sequence matcher, the kind's checks, mode 32's charge, beam, glow and drain, the controller and
// its chooser, the display task, the animation stepping over a test-built animation table. A second run
// has the same kind played by the computer: its controller task and chooser start the charge and release
// it.
//
// Stand-ins remain for module data and services this image does not give: the common motion step (its
// jump table is VS.BIN data), the stats set-ups (they write the gauges the test wants), the bounds,
// the boxes and the placement (which puts every sprite at the screen's centre), the jagged lines, the
// handler of the small effect objects (their behaviour table is VS.BIN data: they are counted, not run),
// the sound requests and the kernel's drawers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <iterator>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "fighter_rig.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t REC = k0::TASK_SIZE;
constexpr uint32_t CTL = k0::TASKS;            // record 0: the computer fighter's controller
constexpr uint32_t H = k0::TASKS + 32 * REC;   // records 32-35: the human fighter (kind 06082098)
constexpr uint32_t C = k0::TASKS + 36 * REC;   // records 36-39: the computer fighter (kind 0607FF9C)
constexpr uint32_t DH = k0::TASKS + 40 * REC;  // records 40-41: H's display task
constexpr uint32_t DC = k0::TASKS + 42 * REC;  // records 42-43: C's display task
constexpr uint32_t ANIMS = 0x060F0000u;        // the animation table every part uses
constexpr uint32_t TYPE_H = 3, TYPE_C = 4;     // object types: the switches' cases of the two kinds
constexpr uint32_t SHOW_H = 1, SHOW_C = 2;     // display types: no case, and the own animation
constexpr uint32_t SLOT16 = 0x060D7ADEu;       // kind 06082098's step table of sequence slot 16
constexpr uint32_t RANDOM = 0x0402u;           // every draw: even, no 1-in-16 or 1-in-4 roll passes

int16_t sine(uint32_t a) {
    return (int16_t)std::lround(16384.0 *
                                std::sin(2.0 * 3.14159265358979323846 * (double)(a & 1023) / 1024.0));
}

// One 12-byte frame entry: flags (0x80 the last frame), check flags, length.
void put_frame(guest_fixture &f, uint32_t at, uint8_t flags, uint8_t checks, uint8_t length) {
    f.put8(at, flags);
    f.put8(at + 1, checks);
    f.put8(at + 3, length);
}

// Every action a one-frame animation of 8 ticks with all five check flags; action 232 (the charged
// beam) four frames without checks: frame 0 held (the charge), frame 1 two ticks, frame 2 held (the
// beam), frame 3 four ticks and the last; action 168 (the computer's move) one held frame without
// checks.
void put_animations(guest_fixture &f) {
    const uint32_t common = ANIMS + 0x200, beam = ANIMS + 0x210, move = ANIMS + 0x240;
    for (uint32_t a = 0; a < 256; ++a) f.put16(ANIMS + 2 * a, common - ANIMS);
    f.put16(ANIMS + 2 * 232, beam - ANIMS);
    f.put16(ANIMS + 2 * 168, move - ANIMS);
    put_frame(f, common, 0x80, 0x1F, 8);
    put_frame(f, beam, 0, 0, 255);
    put_frame(f, beam + 12, 0, 0, 2);
    put_frame(f, beam + 24, 0, 0, 255);
    put_frame(f, beam + 36, 0x80, 0, 4);
    put_frame(f, move, 0, 0, 255);
}

// The module data the routines read: the three type switches' offsets of the two kinds, the parts'
// tables, kind 06082098's motion offsets (modes 26 to 38), the display set-up offsets of the two display
// types, the button-sequence tables (every step of every table a test that never holds, but slot 16:
// down, then forward), and the kernel's sine table.
void put_module_data(guest_fixture &f) {
    f.put16(vs::OBJ_SETUP_CASES + 2 * TYPE_H, 216);
    f.put16(vs::OBJ_INPUT_CASES + 2 * TYPE_H, 220);
    f.put16(vs::OBJ_MOTION_CASES + 2 * TYPE_H, 232);
    f.put16(vs::OBJ_SETUP_CASES + 2 * TYPE_C, 186);
    f.put16(vs::OBJ_INPUT_CASES + 2 * TYPE_C, 172);
    f.put16(vs::OBJ_MOTION_CASES + 2 * TYPE_C, 184);
    for (uint32_t t : {SHOW_H, SHOW_C, TYPE_H, TYPE_C}) f.put32(vs::OBJ_TYPE_RECORDS + 16 * t + 4, ANIMS);
    const uint16_t motions[] = {28, 38, 48, 58, 68, 78, 88, 98, 108, 118, 126, 134, 144};
    for (size_t i = 0; i < std::size(motions); ++i) f.put16(vs::KIND2_MOTIONS + 2 * i, motions[i]);
    f.put16(vs::PART_CASES + 2 * (SHOW_H - 1), 170);
    f.put16(vs::PART_CASES + 2 * (SHOW_C - 1), 190);
    for (uint32_t a = 0x060D7700u; a < 0x060D7C00u; a += 2) f.put16(a, 99);
    fighter_rig::put_step(f, SLOT16, 10, 3, 0x20);
    fighter_rig::put_step(f, SLOT16 + 6, 10, 3, 0x80);
    fighter_rig::put_step(f, SLOT16 + 12, 0, 0, 0);
    for (uint32_t a = 0; a < 1024; ++a) f.put16(k0::SINE + 2 * a, (uint16_t)sine(a));
}

// A fighter as the match set-up leaves it: its run of four records under the object handler, state 0,
// on its floor at 64.0, 128.0 deep, scale 1.0, one tick a frame.
void put_fighter(guest_fixture &f, uint32_t o, uint32_t type, uint32_t slot, uint32_t x, uint8_t facing,
                 uint8_t pad) {
    f.put16(o + act::RUN, 4);
    f.put32(o + act::HANDLER, vs::F_06069238);
    f.put8(o + act::KIND, type);
    f.put8(o + act::SLOT, slot);
    f.put8(o + act::SIDE, slot);
    f.put8(o + act::SAVED_SIDE, slot);
    f.put8(o + act::PAD, pad);
    f.put8(o + act::FACING, facing);
    f.put8(o + act::ACTION, 16);
    f.put8(o + act::MOTION, 1);
    f.put32(o + act::X, x);
    f.put32(o + act::FLOOR, 0x00400000);
    f.put32(o + act::HEIGHT, 0x00400000);
    f.put32(o + act::DEPTH, 0x00800000);
    f.put16(o + act::SCALE, 0x100);
    f.put16(o + act::POINTS, 100);
    f.put16(o + act::POINTS_MAX, 100);
    f.put8(o + act::SPEED, 4);
    f.put32(k0::STORY_ACTORS + 4 * slot, o);
}

// A display task as the fighter's creator leaves it: two records, state 0, the fighter and the type.
void put_display(guest_fixture &f, uint32_t d, uint32_t fighter, uint32_t type) {
    f.put16(d + tsk::RUN, 2);
    f.put32(d + tsk::HANDLER, vs::F_0607FB76);
    f.put32(d + 8, fighter);
    f.put8(d + 186, type);
    f.put16(d + 160, 0x0100 + type);
}

// The state at the end of a frame.
struct frame_state {
    int frame;
    uint32_t h_action, h_anim;  // H: action, animation frame
    int h_gauge;
    uint32_t h_charge;
    int h_countdown;
    uint32_t cam_x;                   // the camera's first focus point this frame, 0 when none
    uint32_t beam_state, glow_state;  // 0 before the beam exists; the glow's while its run is allocated
    uint32_t c_action, c_held, c_pressed, ctl_state;  // C and its controller
    int draws, sprites, runs;  // random draws; sprites drawn; runs of the table from record 176 on
    bool operator==(const frame_state &) const = default;
};

std::ostream &operator<<(std::ostream &os, const frame_state &s) {
    return os << "{" << s.frame << ", " << s.h_action << ", " << s.h_anim << ", " << s.h_gauge << ", "
              << gt_hex(s.h_charge) << ", " << s.h_countdown << ", " << gt_hex(s.cam_x) << ", "
              << s.beam_state << ", " << s.glow_state << ", " << s.c_action << ", " << gt_hex(s.c_held)
              << ", " << gt_hex(s.c_pressed) << ", " << s.ctl_state << ", " << s.draws << ", " << s.sprites
              << ", " << s.runs << "}";
}

TEST(VsFightersEndToEnd, PadSequenceBeamAndComputerMove) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    put_animations(f);
    put_module_data(f);
    put_fighter(f, H, TYPE_H, 0, 0x00800000, 0, 0);    // x 128.0, facing +x, pad 0
    put_fighter(f, C, TYPE_C, 1, 0x00E40000, 1, 255);  // 100.0 to its right, facing -x, no pad
    f.put8(H + act::LEVEL, 30);                        // H's spending gains no level
    f.put8(C + act::LEVEL, 255);                       // C's chance test always passes
    f.put8(C + 268, 255);
    put_display(f, DH, H, SHOW_H);
    put_display(f, DC, C, SHOW_C);
    f.put16(CTL + tsk::RUN, 1);
    f.put32(CTL + tsk::HANDLER, vs::F_06081954);
    f.put32(CTL + ctl::ACTOR, C);
    f.put8(k0::STORY_PARTY + 0, 0);
    f.put8(k0::STORY_PARTY + 1, 0xFF);
    f.put8(k0::DIFFICULTY, 0);
    f.put32(vs::CAMERA + cam::EDGE_L, 0);
    f.put32(vs::CAMERA + cam::EDGE_R, 0x01800000);

    int draws = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ++draws;
        c.r[0] = RANDOM;
    });
    f.stub(vs::F_060701E0, [&f](sh2_ctx &c) {  // the human's stats: a full gauge of 300
        f.put16(c.r[4] + act::GAUGE, 300);
        f.put16(c.r[4] + act::GAUGE_MAX, 300);
    });
    f.stub(vs::F_0607056C, [&f](sh2_ctx &c) {  // the computer's: 10 of 100
        f.put16(c.r[4] + act::GAUGE, 10);
        f.put16(c.r[4] + act::GAUGE_MAX, 100);
    });
    f.stub(vs::F_0606E3B4, [&f](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    std::vector<uint32_t> drawn;  // the display records drawn this frame
    for (uint32_t a : {k0::F_0600F0A8, k0::F_0600FC9C})
        f.stub(a, [&](sh2_ctx &c) { drawn.push_back(c.r[4]); });
    std::vector<uint32_t> sounds;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    for (uint32_t a : {vs::F_0606A534, vs::F_0606E13C, vs::F_0606E87A, vs::F_06070ABA, vs::F_06077CB0})
        f.stub(a);

    // The pad script of pad 0: down, then forward with the changed bit 0x1000 (slot 16 completes and
    // check 0x04 starts the charged beam facing +x), then nothing until button 0x0004 is newly pressed
    // three ticks into the charge.
    struct pad {
        int frame;
        uint16_t held, pressed, changed;
    };
    const pad script[] = {{3, 0x20, 0, 0}, {4, 0x80, 0, 0x1000}, {8, 0, 0x0004, 0x0004}};
    // Frame 1 sets every task up (nothing drawn); the controller enters state 17 once C runs. From
    // frame 3 its chooser (chance and parity draws) holds 0x20 and presses 0x04 at 100.0: C's bit-0
    // check crouches it and its bit-1 check starts action 168. H: 0x20 crouches it (action 20), the
    // forward step completes slot 16 and 0x1000 starts action 232 for 256 points; it charges five
    // ticks (K = 0x2000, a point each, a particle on timer ticks 0 and 2 with three draws, every spend
    // a draw) until the press on tick 3, glows and spawns a glow effect every frame of animation frames
    // 0 to 2, and at tick 16 of frame 2 fires the beam with the countdown 0x80A000 / 4 >> 16 = 32 (31
    // after the frame's drain step). The beam's run and its glow run the same frame (7 sprites); the
    // focus point moves 16.0 a frame from 144.0 and stops 16.0 inside the right limit; the last eight
    // counts drain the charge by an eighth; the countdown's end moves to frame 3, the beam, cut to 8,
    // reaches state 2 that frame (its glow sees it and stops drawing), 3 the next, is freed the next;
    // frame 3's end stands H with 39 points. The glow, seeing the freed record's state 3, stays in
    // state 3 until a new run takes the beam's records (before frame 66's walk): then it frees itself.
    // The beam's walk draws once a step (its spark test) until it passes 128.0 beyond the screen's right
    // edge: all 48 steps while its width is small, 21 at the full width 256 (+166 = 128: x = 168.0 +
    // r / 8 passes 512.0 at step 21), 19 at 288 (a frame with an odd life adds the pulse).
    const frame_state want[] = {
        {1, 16, 0, 300, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0},
        {2, 16, 0, 300, 0, 0, 0, 0, 0, 16, 0, 0, 17, 0, 4, 0},
        {3, 20, 0, 300, 0, 0, 0, 0, 0, 168, 0x20, 4, 17, 2, 4, 0},
        {4, 232, 0, 43, 0x802000, 0, 0, 0, 0, 168, 0x20, 4, 17, 4, 4, 1},
        {5, 232, 0, 42, 0x804000, 0, 0, 0, 0, 168, 0x20, 4, 17, 6, 4, 3},
        {6, 232, 0, 41, 0x806000, 0, 0, 0, 0, 168, 0x20, 4, 17, 3, 4, 4},
        {7, 232, 0, 40, 0x808000, 0, 0, 0, 0, 168, 0x20, 4, 17, 6, 4, 6},
        {8, 232, 1, 39, 0x80A000, 0, 0, 0, 0, 168, 0x20, 4, 17, 3, 4, 7},
        {9, 232, 1, 39, 0x80A000, 0, 0, 0, 0, 168, 0x20, 4, 17, 2, 4, 8},
        {11, 232, 2, 39, 0x80A000, 0, 0, 0, 0, 168, 0x20, 4, 17, 2, 4, 10},
        {26, 232, 2, 39, 0x80A000, 0, 0, 0, 0, 168, 0x20, 4, 17, 2, 4, 25},
        {27, 232, 2, 39, 0x80A000, 31, 0x00900000, 1, 1, 168, 0x20, 4, 17, 50, 7, 28},
        {28, 232, 2, 39, 0x80A000, 30, 0x00A00000, 1, 1, 168, 0x20, 4, 17, 50, 7, 29},
        {41, 232, 2, 39, 0x80A000, 17, 0x01700000, 1, 1, 168, 0x20, 4, 17, 23, 7, 42},
        {51, 232, 2, 39, 0x80A000, 7, 0x01700000, 1, 1, 168, 0x20, 4, 17, 23, 7, 52},
        {52, 232, 2, 39, 0x708C00, 6, 0x01700000, 1, 1, 168, 0x20, 4, 17, 21, 7, 53},
        {58, 232, 2, 39, 0x101400, 0, 0x01700000, 1, 1, 168, 0x20, 4, 17, 50, 7, 59},
        {59, 232, 3, 39, 0, -1, 0x01700000, 2, 3, 168, 0x20, 4, 17, 50, 5, 60},
        {60, 232, 3, 39, 0, -1, 0, 3, 3, 168, 0x20, 4, 17, 2, 4, 60},
        {61, 232, 3, 39, 0, -1, 0, 3, 3, 168, 0x20, 4, 17, 2, 4, 59},
        {64, 16, 0, 39, 0, -1, 0, 3, 3, 168, 0x20, 4, 17, 2, 4, 59},
        {66, 16, 0, 39, 0, -1, 0, 0, 0, 168, 0x20, 4, 17, 2, 4, 59},
        {67, 16, 0, 39, 0, -1, 0, 0, 0, 168, 0x20, 4, 17, 2, 4, 59},
    };
    std::vector<frame_state> got;
    uint32_t beam = 0, glow = 0;
    for (int frame = 1; frame <= 67; ++frame) {
        SCOPED_TRACE(frame);
        draws = 0;
        drawn.clear();
        f.put8(vs::CAMERA, 0);  // the camera step empties its point lists every frame
        uint16_t held = 0, pressed = 0, changed = 0;
        for (const pad &p : script)
            if (p.frame == frame) held = p.held, pressed = p.pressed, changed = p.changed;
        f.put16(k0::PAD_MAPPED_TABLE + 2, held);
        f.put16(k0::PAD_MAPPED_TABLE + 4, pressed);
        f.put16(k0::PAD_MAPPED_TABLE + 6, changed);
        if (frame == 66) {  // a new three-record run, made before the walk, takes the freed beam's place
            f.c.r[4] = 176;
            f.c.r[5] = 528;
            f.c.r[6] = 3;
            f.c.r[7] = vs::F_06077CB0;
            f.run(k0::F_06009478);
            EXPECT_EQ(f.c.r[0], beam);
        }
        f.run(k0::F_0600D730);
        if (!beam && f.get32(H + 12) != 0) {
            beam = f.get32(H + 12);
            EXPECT_EQ(f.get32(beam + tsk::HANDLER), vs::F_0607F138);
            EXPECT_EQ(f.get32(beam + 8), H);
            glow = beam + 3 * REC;  // the beam's set-up made it in the next free run
            EXPECT_EQ(f.get32(glow + tsk::HANDLER), vs::F_0607EF80);
            EXPECT_EQ(f.get32(glow + 8), beam);
        }
        frame_state st{};
        st.frame = frame;
        st.h_action = f.get8(H + act::ACTION);
        st.h_anim = f.get8(H + act::FRAME);
        st.h_gauge = (int16_t)f.get16(H + act::GAUGE);
        st.h_charge = f.get32(H + act::MOTION_WORD);
        st.h_countdown = (int16_t)f.get16(H + act::MODE_TIMER);
        st.cam_x = f.get8(vs::CAMERA) ? f.get32(vs::CAMERA + cam::POINT_X) : 0u;
        st.beam_state = beam ? f.get16(beam + tsk::STATE) : 0u;  // a freed run keeps its state word
        st.glow_state = glow && f.get16(glow) ? f.get16(glow + tsk::STATE) : 0u;
        st.c_action = f.get8(C + act::ACTION);
        st.c_held = f.get16(C + act::HELD);
        st.c_pressed = f.get16(C + act::PRESSED);
        st.ctl_state = f.get16(CTL + tsk::STATE);
        st.draws = draws;
        st.sprites = (int)drawn.size();
        for (uint32_t i = 176; i < 640;) {
            const uint32_t n = f.get16(k0::TASKS + REC * i);
            st.runs += n != 0;
            i += n ? n : 1;
        }
        if (frame == 2) {
            SCOPED_TRACE("the draws in the walk's order: the fighters, then their display tasks");
            EXPECT_EQ(drawn, (std::vector<uint32_t>{H + 16, C + 16, DH + 16, DC + 16}));
            EXPECT_EQ(f.get8(DC + 196), 1u) << "C's display type runs its own animation";
            EXPECT_EQ(f.get8(DH + 196), 0u);
        }
        if (frame == 27) {
            SCOPED_TRACE("the beam as made");
            EXPECT_EQ(f.get16(beam + 160), 0x1850u);
            EXPECT_EQ(f.get16(beam + 174), 4u);
            EXPECT_EQ(f.get16(beam + 164), 0x80u) << "0x80A000 / 0x100 / 0x100";
            EXPECT_EQ(f.get16(beam + 176), 0x100u);
            EXPECT_EQ(gt_hex(f.get32(beam + 124)), gt_hex(0x00A80000u)) << "40.0 ahead";
            EXPECT_EQ(gt_hex(f.get32(beam + 128)), gt_hex(0x00400000u - 0x00440000u)) << "68.0 up";
            EXPECT_EQ(f.get16(glow + 160), 0x1850u);
            EXPECT_EQ(f.get16(glow + 174), 3u);
        }
        if (frame == 64) {
            EXPECT_EQ(f.get8(DH + 86), 16u) << "H's display task follows its action";
            EXPECT_EQ(f.get8(DC + 86), 168u);
        }
        got.push_back(st);
    }
    size_t k = 0;
    for (const frame_state &w : want) {
        while (k < got.size() && got[k].frame != w.frame) ++k;
        ASSERT_LT(k, got.size());
        EXPECT_EQ(got[k], w);
    }
    // Sound 46 once, on the charge's tick 0; the beam's 33 on its running frames whose tick count is a
    // multiple of 4 (0 to 28 of its 33); no impact sound 23: the level beam never meets its ground.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 46u), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 33u), 8);
    EXPECT_EQ(sounds.size(), 9u);
    EXPECT_TRUE(f.misses.empty());
}

// The same kind played by the computer: its controller task and chooser start the charged beam when
// the opponent stands 400.0 away (table A's last row: slot 16 and the changed bit 0x1000), and release
// it when the opponent steps within 56.0 (table A's first row presses 0x0004 toward it). Every draw is
// 0x11 (odd: table A; no one-in-16 roll, no spark of the beam) but the one-in-16 draw of table A's last
// row, which returns to 06084C8E and passes.
constexpr uint32_t COIN_RET = 0x06084C8Eu;

struct cpu_state {
    int frame;
    uint32_t action, anim, slot16, held, pressed, changed;
    int gauge, countdown, draws;
    bool operator==(const cpu_state &) const = default;
};

std::ostream &operator<<(std::ostream &os, const cpu_state &s) {
    return os << "{" << s.frame << ", " << s.action << ", " << s.anim << ", " << s.slot16 << ", "
              << gt_hex(s.held) << ", " << gt_hex(s.pressed) << ", " << gt_hex(s.changed) << ", " << s.gauge
              << ", " << s.countdown << ", " << s.draws << "}";
}

TEST(VsFightersEndToEnd, ControllerChargesAndReleasesTheBeam) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    put_animations(f);
    put_module_data(f);
    constexpr uint32_t OP = GT_SCRATCH;  // the opponent: a standing object of the other side, not run
    put_fighter(f, H, TYPE_H, 0, 0x00400000, 0, 255);  // x 64.0, no pad
    f.put8(H + act::LEVEL, 255);                       // the chance test always passes
    f.put16(OP + act::RUN, 4);
    f.put16(OP + act::STATE, 1);
    f.put8(OP + act::SIDE, 1);
    f.put8(OP + act::ACTION, 16);
    f.put32(OP + act::X, 0x01D00000);  // 464.0: 400.0 away
    f.put32(OP + act::FLOOR, 0x00400000);
    f.put32(OP + act::HEIGHT, 0x00400000);
    f.put32(OP + act::DEPTH, 0x00800000);
    f.put32(k0::STORY_ACTORS + 4, OP);
    f.put16(CTL + tsk::RUN, 1);
    f.put16(CTL + tsk::STATE, 16);
    f.put32(CTL + tsk::HANDLER, vs::F_06084A30);
    f.put32(CTL + ctl::ACTOR, H);
    f.put16(CTL + ctl::RETARGET, 1000);  // no random opponent picked in this run
    f.put8(k0::STORY_PARTY + 0, 0xFF);
    f.put32(vs::CAMERA + cam::EDGE_L, 0);
    f.put32(vs::CAMERA + cam::EDGE_R, 0x01800000);
    int draws = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ++draws;
        c.r[0] = c.pr == COIN_RET ? 0x20u : 0x11u;
    });
    f.stub(vs::F_0607056C, [&f](sh2_ctx &c) {
        f.put16(c.r[4] + act::GAUGE, 300);
        f.put16(c.r[4] + act::GAUGE_MAX, 300);
    });
    f.stub(vs::F_0606E3B4, [&f](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    for (uint32_t a : {vs::F_0606A534, vs::F_0606E13C, vs::F_0606E87A, vs::F_06070ABA, vs::F_06077CB0,
                       k0::F_060082B4, k0::F_0600F0A8, k0::F_0600FC9C})
        f.stub(a);
    // Frame 1: the chooser runs before the fighter's set-up has given it a gauge (nothing written); the
    // guard step draws twice a frame (its chance test and the remainder by 3). Frame 2: slot 16 marked,
    // 0x1000 changed; the fighter's checks wait for its first frame load. Frame 3: check 0x04 starts the
    // charge (256 points, the slot consumed); below 65 points the chooser marks no slot again. The charge
    // runs six ticks until the opponent steps in on frame 8 and the chooser presses 0x0004 toward it
    // (0x800000 + 6 x 0x2000: the countdown 32, 31 after the drain step); the beam from frame 27 on (its
    // walk draws once a step); the fighter stands on frame 64 and its checks, on the next frame, read the
    // chooser's press at 40.0: the walk of check 0x01, then check 0x02's action 161 with its box.
    const cpu_state want[] = {
        {1, 16, 0, 0, 0, 0, 0, 300, 0, 4},       {2, 16, 0, 1, 0, 0, 0x1000, 300, 0, 5},
        {3, 232, 0, 0, 0, 0, 0x1000, 43, 0, 7},  {4, 232, 0, 0, 0, 0, 0, 42, 0, 8},
        {5, 232, 0, 0, 0, 0, 0, 41, 0, 5},       {7, 232, 0, 0, 0, 0, 0, 39, 0, 5},
        {8, 232, 1, 0, 0x80, 4, 0, 38, 0, 8},    {9, 232, 1, 0, 0x80, 4, 0, 38, 0, 4},
        {11, 232, 2, 0, 0x80, 4, 0, 38, 0, 4},   {26, 232, 2, 0, 0x80, 4, 0, 38, 0, 4},
        {27, 232, 2, 0, 0x80, 4, 0, 38, 31, 52}, {58, 232, 2, 0, 0x80, 4, 0, 38, 0, 52},
        {59, 232, 3, 0, 0x80, 4, 0, 38, -1, 52}, {63, 232, 3, 0, 0x80, 4, 0, 38, -1, 4},
        {64, 16, 0, 0, 0x80, 4, 0, 38, -1, 4},   {65, 161, 0, 0, 0x80, 4, 0, 38, -1, 4},
        {80, 161, 0, 0, 0x80, 4, 0, 38, -1, 4},
    };
    const int STEP_IN = 8;
    std::vector<cpu_state> got;
    for (int frame = 1; frame <= 80; ++frame) {
        SCOPED_TRACE(frame);
        draws = 0;
        f.put8(vs::CAMERA, 0);
        if (frame == STEP_IN) f.put32(OP + act::X, 0x00680000);  // 40.0 away
        f.run(k0::F_0600D730);
        cpu_state st{};
        st.frame = frame;
        st.action = f.get8(H + act::ACTION);
        st.anim = f.get8(H + act::FRAME);
        st.slot16 = f.get8(H + 354);
        st.held = f.get16(H + act::HELD);
        st.pressed = f.get16(H + act::PRESSED);
        st.changed = f.get16(H + act::CHANGED);
        st.gauge = (int16_t)f.get16(H + act::GAUGE);
        st.countdown = (int16_t)f.get16(H + act::MODE_TIMER);
        st.draws = draws;
        got.push_back(st);
        if (frame == 65) {
            EXPECT_EQ(f.get8(0x060E1F98 + 4), 184u) << "the box request of action 161";
            EXPECT_EQ(f.get8(0x060E1F98 + 5), 26u);
        }
    }
    size_t k = 0;
    for (const cpu_state &w : want) {
        while (k < got.size() && got[k].frame != w.frame) ++k;
        ASSERT_LT(k, got.size());
        EXPECT_EQ(got[k], w);
    }
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
