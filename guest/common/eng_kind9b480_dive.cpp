// Fighter kind 9B480's steered flight, burst with camera points, and dive with its ground impact: three
// motion-mode routines its motion step runs with R4 = R14 = the fighter.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &FLIGHT = vs::SAVES_0606BAF8;  // R14, PR
const sh2_saves &BURST = vs::SAVES_060700D2;   // R14, R13, R12, PR
const sh2_saves &DIVE = vs::SAVES_06097930;    // R14, R13, R12, PR, MACL

constexpr uint32_t STEER_STEP = 0x00008000u;   // 0.5 a pass
constexpr uint32_t STEER_UP = 0xFFFC0000u;     // -4.0: no more rise once the speed is this low
constexpr uint32_t STEER_DOWN = 0x00040000u;   // 4.0: no more sink once the speed is this high
constexpr uint32_t EDGE_MARGIN = 0x00100000u;  // 16.0 inside a view edge

// The camera points' inputs: R12 the camera, R1 the fighter R13's x, R3 the reach, 96.0 per 1.0 of the
// scale of R14's record (the fighter's when R14 is 0).
void camera_reach(sh2_ctx *c, const sh2_reloc *m) {
    c->r[12] = bss(m, vs::CAMERA);
    c->r[1] = rd32(c->r[13] + act::X);
    c->r[3] = (uint32_t)rds16((c->r[14] != 0 ? c->r[14] : c->r[13]) + act::SCALE) * 0x6000u;
}

}  // namespace

// 0609E288: the steered flight. While the animation shows frame 2 the fighter moves by its speeds,
// the held up and down buttons steer its height speed by 0.5 a pass within +-4.0, every third tick
// leaves a pose copy (an effect object repeating its action and frame) and a contact moves the
// animation on to frame 3 at once. Every pass keeps it from sinking under its floor; at the animation's
// end it falls or lands. 0609E28C is entered with R14 pushed.
// Inner entries, by step, each loading what it uses: 0609E294 and 0609E298 the frame test, 0609E29A the
// remainder by 3, 0609E2B4 its return (R0 the remainder), 0609E2BC..0609E316 the request filled from its
// start, 0609E340 the copy's return and 0609E348 the up step, 0609E34E the down step, 0609E390 the move
// (0609E3A8 x less the speed, 0609E3AA y), 0609E3B6..0609E3BC the contact test, 0609E3C4 and 0609E3CC
// the floor, 0609E3DA the end test, 0609E3E4 the fall, 0609E3E8 the landing, 0609E3F8 the return.
// The entries inside a step (0609E290 after the pushes, 0609E2B8, 0609E2C4..0609E338 in the request,
// 0609E34A, 0609E358, 0609E392..0609E3AC in the move, 0609E3C8..0609E3D8 in the floor, 0609E3EC..0609E3F6
// in the landing) run that step from its start.
SH2_BODY(eng_0609E288, vs::F_0609E288, vs::F_0609E28C, vs::F_0609E290, vs::F_0609E294, vs::F_0609E298,
         vs::F_0609E29A, vs::F_0609E2B4, vs::F_0609E2B8, vs::F_0609E2BC, vs::F_0609E2C4, vs::F_0609E2CC,
         vs::F_0609E2CE, vs::F_0609E2E6, vs::F_0609E2E8, vs::F_0609E2EE, vs::F_0609E2F0, vs::F_0609E2F6,
         vs::F_0609E2F8, vs::F_0609E300, vs::F_0609E304, vs::F_0609E306, vs::F_0609E30A, vs::F_0609E314,
         vs::F_0609E316, vs::F_0609E31C, vs::F_0609E326, vs::F_0609E332, vs::F_0609E334, vs::F_0609E338,
         vs::F_0609E340, vs::F_0609E348, vs::F_0609E34A, vs::F_0609E34E, vs::F_0609E358, vs::F_0609E390,
         vs::F_0609E392, vs::F_0609E39E, vs::F_0609E3A4, vs::F_0609E3A8, vs::F_0609E3AA, vs::F_0609E3AC,
         vs::F_0609E3B6, vs::F_0609E3B8, vs::F_0609E3BA, vs::F_0609E3BC, vs::F_0609E3C4, vs::F_0609E3C8,
         vs::F_0609E3CC, vs::F_0609E3D6, vs::F_0609E3D8, vs::F_0609E3DA, vs::F_0609E3E4, vs::F_0609E3E8,
         vs::F_0609E3EC, vs::F_0609E3F4, vs::F_0609E3F6, vs::F_0609E3F8)
void eng_0609E288(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609E290) goto frame;
    if (entry == vs::F_0609E294) goto frame;
    if (entry == vs::F_0609E298) goto frame;
    if (entry == vs::F_0609E29A) goto remainder;
    if (entry == vs::F_0609E2B4) goto copy_test;
    if (entry == vs::F_0609E2B8) goto copy_test;
    if (entry == vs::F_0609E2BC) goto copy;
    if (entry == vs::F_0609E2C4) goto copy;
    if (entry == vs::F_0609E2CC) goto copy;
    if (entry == vs::F_0609E2CE) goto copy;
    if (entry == vs::F_0609E2E6) goto copy;
    if (entry == vs::F_0609E2E8) goto copy;
    if (entry == vs::F_0609E2EE) goto copy;
    if (entry == vs::F_0609E2F0) goto copy;
    if (entry == vs::F_0609E2F6) goto copy;
    if (entry == vs::F_0609E2F8) goto copy;
    if (entry == vs::F_0609E300) goto copy;
    if (entry == vs::F_0609E304) goto copy;
    if (entry == vs::F_0609E306) goto copy;
    if (entry == vs::F_0609E30A) goto copy;
    if (entry == vs::F_0609E314) goto copy;
    if (entry == vs::F_0609E316) goto copy;
    if (entry == vs::F_0609E31C) goto copy;
    if (entry == vs::F_0609E326) goto copy;
    if (entry == vs::F_0609E332) goto copy;
    if (entry == vs::F_0609E334) goto copy;
    if (entry == vs::F_0609E338) goto copy;
    if (entry == vs::F_0609E340) goto steer;
    if (entry == vs::F_0609E348) goto steer;
    if (entry == vs::F_0609E34A) goto steer;
    if (entry == vs::F_0609E34E) goto steer_down;
    if (entry == vs::F_0609E358) goto steer_down;
    if (entry == vs::F_0609E390) goto move;
    if (entry == vs::F_0609E392) goto move;
    if (entry == vs::F_0609E39E) goto move;
    if (entry == vs::F_0609E3A4) goto move;
    if (entry == vs::F_0609E3A8) goto move_back;
    if (entry == vs::F_0609E3AA) goto move_y;
    if (entry == vs::F_0609E3AC) goto move_y;
    if (entry == vs::F_0609E3B6) goto contact;
    if (entry == vs::F_0609E3B8) goto contact;
    if (entry == vs::F_0609E3BA) goto contact;
    if (entry == vs::F_0609E3BC) goto contact;
    if (entry == vs::F_0609E3C4) goto floor;
    if (entry == vs::F_0609E3C8) goto floor;
    if (entry == vs::F_0609E3CC) goto floor;
    if (entry == vs::F_0609E3D6) goto floor;
    if (entry == vs::F_0609E3D8) goto floor;
    if (entry == vs::F_0609E3DA) goto end;
    if (entry == vs::F_0609E3E4) goto fall;
    if (entry == vs::F_0609E3E8) goto land;
    if (entry == vs::F_0609E3EC) goto land;
    if (entry == vs::F_0609E3F4) goto land;
    if (entry == vs::F_0609E3F6) goto land;
    if (entry == vs::F_0609E3F8) goto leave;
    if (entry == vs::F_0609E288) {
        push(c, c->r[14]);
        c->r[0] = 87;
    }
    push_saves(c, FLIGHT, 1);
    c->r[14] = c->r[4];
frame:
    if (rd8(c->r[14] + act::FRAME) != 2) goto floor;
remainder:
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 3, img(m, 0x0609E2B4u));
copy_test:
    if (c->r[0] == 0) {
    copy:
        // The pose copy: the request's other fields keep what an earlier user left there.
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[4] + 0, c->r[14]);
        wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        c->r[2] = 0;
        for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, c->r[2]);
        wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
        wr16(c->r[4] + 48, 8);
        wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
        wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
        wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
        wr8(c->r[4] + 54, 59);
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        GCALL(c, img(m, vs::F_060793C4), img(m, 0x0609E340u));
    }
steer:
    // The steering, bounds tested before the step; both buttons cancel.
    c->r[1] = rd16(c->r[14] + act::HELD);
    c->r[2] = rd32(c->r[14] + act::VHEIGHT);
    if ((c->r[1] & 0x10u) != 0 && (int32_t)c->r[2] > (int32_t)STEER_UP) {
        c->r[2] -= STEER_STEP;
        wr32(c->r[14] + act::VHEIGHT, c->r[2]);
    }
steer_down:
    c->r[1] = rd16(c->r[14] + act::HELD);
    c->r[2] = rd32(c->r[14] + act::VHEIGHT);
    if ((c->r[1] & 0x20u) != 0 && (int32_t)c->r[2] < (int32_t)STEER_DOWN) {
        c->r[2] += STEER_STEP;
        wr32(c->r[14] + act::VHEIGHT, c->r[2]);
    }
move:
    if (rd8(c->r[14] + act::FACING) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        goto move_y;
    }
move_back:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
move_y:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
contact:
    if ((rd8(c->r[14] + act::CONTACTS) & 7u) != 0) {
        wr16(c->r[14] + act::FRAME_TIMER, 0);
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    }
floor:
    c->r[2] = rd32(c->r[14] + act::FLOOR);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)c->r[2]) wr32(c->r[14] + act::HEIGHT, c->r[2]);
end:
    c->r[2] = rd32(c->r[14] + act::FLOOR);
    if (rd8(c->r[14] + act::ANIM_END) != 1) goto leave;
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)c->r[2]) goto land;
fall:
    c->r[4] = c->r[14];
    pop_saves(c, FLIGHT);
    GJUMP(c, img(m, vs::F_0606BE84));
    return;
land:
    c->r[4] = c->r[14];
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    pop_saves(c, FLIGHT);
    GJUMP(c, img(m, vs::F_0606BDB8));
    return;
leave:
    pop_saves(c, FLIGHT);
    RTS(c);
}

// 0609E3FC: the burst with camera points. The fighter does not move; on frame 3 each even tick makes a
// large effect object six times its scale at its place, and every tick adds two camera points, one to
// either side, 96.0 per 1.0 of scale away and kept 16.0 inside the view, so the camera widens round the
// burst. At the animation's end it stands. R13 holds the fighter and R14 the new object (as the
// caller passed it when none is made); 0609E3FE and 0609E400 are entered with R14, and R14 and R13,
// pushed.
// Inner entries, by step, each loading what it uses: 0609E406 R13 set from R4, 0609E40E the end test,
// 0609E410 the standing, 0609E414 and 0609E416 the frame test, 0609E436 the remainder's return (R0 the
// remainder); 0609E440 and 0609E444 the record count, 0609E44C its return (R0 the count), 0609E44E the
// allocation (R6 the count), 0609E458 its return (R0 the run); 0609E46A and 0609E470 the second set-up
// call, 0609E472, 0609E47C and 0609E48A the third to fifth; 0609E49A..0609E524 the object's fields
// from their start; 0609E548 the copy's return and 0609E552..0609E56C the points' edge tests;
// 0609E576..0609E5DE the right point, 0609E5E6..0609E64C the left one (R12, R1 and R3 reloaded);
// 0609E650..0609E668 the return.
// The entries inside a step (0609E408, 0609E40C, 0609E432, 0609E438, 0609E43E..0609E450 in the
// allocation, 0609E46E..0609E490 in the set-up calls, 0609E4D8..0609E540 in the fields, 0609E56E, 0609E572,
// 0609E5EA..0609E64E in the left point) run that step from its start; 0609E43A and 0609E536 restore and
// return, as do 0609E658..0609E684 in the return.
SH2_BODY(eng_0609E3FC, vs::F_0609E3FC, vs::F_0609E3FE, vs::F_0609E400, vs::F_0609E406, vs::F_0609E408,
         vs::F_0609E40C, vs::F_0609E40E, vs::F_0609E410, vs::F_0609E414, vs::F_0609E416, vs::F_0609E432,
         vs::F_0609E436, vs::F_0609E438, vs::F_0609E43A, vs::F_0609E43E, vs::F_0609E440, vs::F_0609E444,
         vs::F_0609E448, vs::F_0609E44C, vs::F_0609E44E, vs::F_0609E450, vs::F_0609E458, vs::F_0609E46A,
         vs::F_0609E46E, vs::F_0609E470, vs::F_0609E472, vs::F_0609E47C, vs::F_0609E47E, vs::F_0609E480,
         vs::F_0609E48A, vs::F_0609E48C, vs::F_0609E48E, vs::F_0609E490, vs::F_0609E49A, vs::F_0609E49E,
         vs::F_0609E4A2, vs::F_0609E4C2, vs::F_0609E4C6, vs::F_0609E4CA, vs::F_0609E4D2, vs::F_0609E4D8,
         vs::F_0609E4E0, vs::F_0609E4E6, vs::F_0609E4EC, vs::F_0609E4F4, vs::F_0609E4FC, vs::F_0609E502,
         vs::F_0609E506, vs::F_0609E50A, vs::F_0609E50C, vs::F_0609E514, vs::F_0609E518, vs::F_0609E520,
         vs::F_0609E524, vs::F_0609E536, vs::F_0609E540, vs::F_0609E548, vs::F_0609E552, vs::F_0609E554,
         vs::F_0609E564, vs::F_0609E56C, vs::F_0609E56E, vs::F_0609E572, vs::F_0609E576, vs::F_0609E57C,
         vs::F_0609E5D0, vs::F_0609E5DE, vs::F_0609E5E6, vs::F_0609E5EA, vs::F_0609E5EE, vs::F_0609E5F0,
         vs::F_0609E600, vs::F_0609E604, vs::F_0609E616, vs::F_0609E620, vs::F_0609E626, vs::F_0609E628,
         vs::F_0609E62A, vs::F_0609E62C, vs::F_0609E630, vs::F_0609E640, vs::F_0609E642, vs::F_0609E64C,
         vs::F_0609E64E, vs::F_0609E650, vs::F_0609E658, vs::F_0609E660, vs::F_0609E664, vs::F_0609E668,
         vs::F_0609E66C, vs::F_0609E670, vs::F_0609E67C, vs::F_0609E684)
void eng_0609E3FC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609E406) goto start;
    if (entry == vs::F_0609E408) goto end_test;
    if (entry == vs::F_0609E40C) goto end_test;
    if (entry == vs::F_0609E40E) goto end_test;
    if (entry == vs::F_0609E410) goto stand;
    if (entry == vs::F_0609E414) goto frame;
    if (entry == vs::F_0609E416) goto frame;
    if (entry == vs::F_0609E432) goto frame;
    if (entry == vs::F_0609E436) goto even_test;
    if (entry == vs::F_0609E438) goto even_test;
    if (entry == vs::F_0609E43A) goto leave;
    if (entry == vs::F_0609E43E) goto alloc;
    if (entry == vs::F_0609E440) goto alloc;
    if (entry == vs::F_0609E444) goto alloc;
    if (entry == vs::F_0609E448) goto alloc;
    if (entry == vs::F_0609E44C) goto alloc_count;
    if (entry == vs::F_0609E44E) goto alloc_run;
    if (entry == vs::F_0609E450) goto alloc_run;
    if (entry == vs::F_0609E458) goto found;
    if (entry == vs::F_0609E46A) goto setup_anim;
    if (entry == vs::F_0609E46E) goto setup_anim;
    if (entry == vs::F_0609E470) goto setup_anim;
    if (entry == vs::F_0609E472) goto setup_boxes;
    if (entry == vs::F_0609E47C) goto setup_pos;
    if (entry == vs::F_0609E47E) goto setup_pos;
    if (entry == vs::F_0609E480) goto setup_pos;
    if (entry == vs::F_0609E48A) goto setup_state;
    if (entry == vs::F_0609E48C) goto setup_state;
    if (entry == vs::F_0609E48E) goto setup_state;
    if (entry == vs::F_0609E490) goto setup_state;
    if (entry == vs::F_0609E49A) goto fields;
    if (entry == vs::F_0609E49E) goto fields;
    if (entry == vs::F_0609E4A2) goto fields;
    if (entry == vs::F_0609E4C2) goto fields;
    if (entry == vs::F_0609E4C6) goto fields;
    if (entry == vs::F_0609E4CA) goto fields;
    if (entry == vs::F_0609E4D2) goto fields;
    if (entry == vs::F_0609E4D8) goto fields;
    if (entry == vs::F_0609E4E0) goto fields;
    if (entry == vs::F_0609E4E6) goto fields;
    if (entry == vs::F_0609E4EC) goto fields;
    if (entry == vs::F_0609E4F4) goto fields;
    if (entry == vs::F_0609E4FC) goto fields;
    if (entry == vs::F_0609E502) goto fields;
    if (entry == vs::F_0609E506) goto fields;
    if (entry == vs::F_0609E50A) goto fields;
    if (entry == vs::F_0609E50C) goto fields;
    if (entry == vs::F_0609E514) goto fields;
    if (entry == vs::F_0609E518) goto fields;
    if (entry == vs::F_0609E520) goto fields;
    if (entry == vs::F_0609E524) goto fields;
    if (entry == vs::F_0609E536) goto leave;
    if (entry == vs::F_0609E540) goto fields;
    if (entry == vs::F_0609E548) goto points;
    if (entry == vs::F_0609E552) goto points;
    if (entry == vs::F_0609E554) goto points;
    if (entry == vs::F_0609E564) goto points;
    if (entry == vs::F_0609E56C) goto points;
    if (entry == vs::F_0609E56E) goto points;
    if (entry == vs::F_0609E572) goto points;
    if (entry == vs::F_0609E576) goto point_right;
    if (entry == vs::F_0609E57C) goto point_right;
    if (entry == vs::F_0609E5D0) goto point_right;
    if (entry == vs::F_0609E5DE) goto point_right;
    if (entry == vs::F_0609E5E6) goto point_left;
    if (entry == vs::F_0609E5EA) goto point_left;
    if (entry == vs::F_0609E5EE) goto point_left;
    if (entry == vs::F_0609E5F0) goto point_left;
    if (entry == vs::F_0609E600) goto point_left;
    if (entry == vs::F_0609E604) goto point_left;
    if (entry == vs::F_0609E616) goto point_left;
    if (entry == vs::F_0609E620) goto point_left;
    if (entry == vs::F_0609E626) goto point_left;
    if (entry == vs::F_0609E628) goto point_left;
    if (entry == vs::F_0609E62A) goto point_left;
    if (entry == vs::F_0609E62C) goto point_left;
    if (entry == vs::F_0609E630) goto point_left;
    if (entry == vs::F_0609E640) goto point_left;
    if (entry == vs::F_0609E642) goto point_left;
    if (entry == vs::F_0609E64C) goto point_left;
    if (entry == vs::F_0609E64E) goto point_left;
    if (entry == vs::F_0609E650) goto leave;
    if (entry == vs::F_0609E658) goto leave;
    if (entry == vs::F_0609E660) goto leave;
    if (entry == vs::F_0609E664) goto leave;
    if (entry == vs::F_0609E668) goto leave;
    if (entry == vs::F_0609E66C) goto leave;
    if (entry == vs::F_0609E670) goto leave;
    if (entry == vs::F_0609E67C) goto leave;
    if (entry == vs::F_0609E684) goto leave;
    push_saves(c, BURST, entry == vs::F_0609E400 ? 2 : entry == vs::F_0609E3FE ? 1 : 0);
    c->r[0] = 88;
start:
    c->r[13] = c->r[4];
end_test:
    if (rd8(c->r[13] + act::ANIM_END) == 1) goto stand;
frame:
    if (rd8(c->r[13] + act::FRAME) != 3) goto leave;
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 2, img(m, 0x0609E436u));
even_test:
    if (c->r[0] != 0) goto points;
alloc:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609E44Cu));
alloc_count:
    c->r[6] = c->r[0];
alloc_run:
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609E458u));
found:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto points;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609E46Au));
setup_anim:
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609E472u));
setup_boxes:
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609E47Cu));
setup_pos:
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609E48Au));
setup_state:
    c->r[4] = c->r[14] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609E49Au));
fields:
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    wr8(c->r[14] + act::ACTION, 20);
    wr16(c->r[14] + act::COLOUR, 0x1870);
    // Six times the scale, toward zero: (scale x 1536) / 256.
    sh2_muls_w(c, rd16(c->r[13] + act::SCALE), 1536);
    c->r[2] = c->macl;
    if ((int32_t)c->r[2] < 0) c->r[2] += 255;
    wr16(c->r[14] + act::SCALE, shar(c->r[2], 8));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) - 1u);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr8(c->r[14] + act::MOTION, 0);
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    c->r[2] = 0;
    for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) wr32(c->r[14] + off, c->r[2]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609E548u));
points:
    // The guest reads the scale from R14 even when the allocation gave 0; the fighter's stands in then.
    camera_reach(c, m);
    if (!((int32_t)rd32(c->r[12] + cam::EDGE_L) < (int32_t)c->r[1] &&
          (int32_t)c->r[1] < (int32_t)rd32(c->r[12] + cam::EDGE_R)))
        goto leave;
    goto right;
point_right:
    camera_reach(c, m);
right:
    c->r[0] = rd8(c->r[12] + cam::COUNT);
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
    if (c->r[0] >= 32) goto leave;
    c->r[2] = c->r[1] + c->r[3];
    c->r[5] = rd32(c->r[12] + cam::EDGE_R) - EDGE_MARGIN;
    if ((int32_t)c->r[2] >= (int32_t)c->r[5]) c->r[2] = c->r[5];
    wr32(c->r[12] + cam::POINT_X + 4u * c->r[0], c->r[2]);
    wr32(c->r[12] + cam::POINT_H + 4u * c->r[0], rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[12] + cam::POINT_Z + 4u * c->r[0], rd32(c->r[13] + act::DEPTH));
    wr8(c->r[12] + cam::COUNT, c->r[0] + 1u);
    goto left;
point_left:
    camera_reach(c, m);
left:
    c->r[0] = rd8(c->r[12] + cam::COUNT);
    if (c->r[0] >= 32) goto leave;
    c->r[2] = c->r[1] - c->r[3];
    c->r[5] = rd32(c->r[12] + cam::EDGE_L) + EDGE_MARGIN;
    if ((int32_t)c->r[2] <= (int32_t)c->r[5]) c->r[2] = c->r[5];
    wr32(c->r[12] + cam::POINT_X + 4u * c->r[0], c->r[2]);
    wr32(c->r[12] + cam::POINT_H + 4u * c->r[0], rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[12] + cam::POINT_Z + 4u * c->r[0], rd32(c->r[13] + act::DEPTH));
    wr8(c->r[12] + cam::COUNT, c->r[0] + 1u);
leave:
    pop_saves(c, BURST);
    RTS(c);
    return;
stand:
    c->r[4] = c->r[13];
    pop_saves(c, BURST);
    GJUMP(c, img(m, vs::F_0606BAF8));
}

// 0609E688: the dive and its ground impact. On frame 3, or on any frame of length 255, the fighter
// moves by its speeds; the pass that reaches its floor puts it on the floor, moves the animation on a
// frame, places an impact object 16.0 per 1.0 of x scale in front of it and shakes the screen (strength
// 16 over 64 frames, object or not). At the animation's end it stands. R14 holds the fighter and R13
// the object; 0609E690 is entered with R14 and R13 pushed, R14 the fighter; 0609E7D0, the last jump's
// delay slot, pops R14 and runs on into the return's pops.
// Inner entries, by step, each loading what it uses: 0609E69C the frame test, 0609E6A4 the length
// test, 0609E6BE x less the speed, 0609E6C0 y; 0609E6DC the floor test, 0609E6E2 the impact from its
// start; 0609E6F4 the count's return (R0 the count), 0609E6FE the allocation (R6 the count), 0609E70A
// its return (R0 the run), 0609E70C the found test of R13, 0609E710 the first set-up call and
// 0609E718..0609E744 the returns of the others; 0609E748..0609E77C the object's fields from their
// start, 0609E780..0609E784 its x ahead of the fighter and what follows; 0609E79C the shake, 0609E7A0
// its return and 0609E7AE the end test; 0609E7B0..0609E7CE the standing.
// The entries inside a step (0609E698, 0609E6A0, 0609E6B2..0609E6BA in the move, 0609E6EA, 0609E700,
// 0609E71A..0609E742 in the set-up calls, 0609E754..0609E778 in the fields, 0609E790, 0609E794, 0609E79E,
// 0609E7A8, 0609E7BE and 0609E7C8 in the standing) run that step from its start; 0609E7D4 restores and
// returns.
SH2_BODY(eng_0609E688, vs::F_0609E688, vs::F_0609E690, vs::F_0609E698, vs::F_0609E69C, vs::F_0609E6A0,
         vs::F_0609E6A4, vs::F_0609E6B2, vs::F_0609E6B8, vs::F_0609E6BA, vs::F_0609E6BE, vs::F_0609E6C0,
         vs::F_0609E6DC, vs::F_0609E6E2, vs::F_0609E6EA, vs::F_0609E6F4, vs::F_0609E6FE, vs::F_0609E700,
         vs::F_0609E70A, vs::F_0609E70C, vs::F_0609E710, vs::F_0609E718, vs::F_0609E71A, vs::F_0609E720,
         vs::F_0609E722, vs::F_0609E724, vs::F_0609E730, vs::F_0609E732, vs::F_0609E73A, vs::F_0609E740,
         vs::F_0609E742, vs::F_0609E744, vs::F_0609E748, vs::F_0609E754, vs::F_0609E75C, vs::F_0609E760,
         vs::F_0609E768, vs::F_0609E76A, vs::F_0609E772, vs::F_0609E774, vs::F_0609E776, vs::F_0609E778,
         vs::F_0609E77C, vs::F_0609E780, vs::F_0609E782, vs::F_0609E784, vs::F_0609E790, vs::F_0609E794,
         vs::F_0609E79C, vs::F_0609E79E, vs::F_0609E7A0, vs::F_0609E7A8, vs::F_0609E7AE, vs::F_0609E7B0,
         vs::F_0609E7BC, vs::F_0609E7BE, vs::F_0609E7C0, vs::F_0609E7C4, vs::F_0609E7C8, vs::F_0609E7CC,
         vs::F_0609E7CE, vs::F_0609E7D0, vs::F_0609E7D4)
void eng_0609E688(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609E698) goto frame;
    if (entry == vs::F_0609E69C) goto frame;
    if (entry == vs::F_0609E6A0) goto frame;
    if (entry == vs::F_0609E6A4) goto length;
    if (entry == vs::F_0609E6B2) goto fly;
    if (entry == vs::F_0609E6B8) goto fly;
    if (entry == vs::F_0609E6BA) goto fly;
    if (entry == vs::F_0609E6BE) goto fly_back;
    if (entry == vs::F_0609E6C0) goto fly_y;
    if (entry == vs::F_0609E6DC) goto floor;
    if (entry == vs::F_0609E6E2) goto impact;
    if (entry == vs::F_0609E6EA) goto impact;
    if (entry == vs::F_0609E6F4) goto alloc_count;
    if (entry == vs::F_0609E6FE) goto alloc_run;
    if (entry == vs::F_0609E700) goto alloc_run;
    if (entry == vs::F_0609E70A) goto found;
    if (entry == vs::F_0609E70C) goto found_test;
    if (entry == vs::F_0609E710) goto setup;
    if (entry == vs::F_0609E718) goto setup_anim;
    if (entry == vs::F_0609E71A) goto setup_anim;
    if (entry == vs::F_0609E720) goto setup_anim;
    if (entry == vs::F_0609E722) goto setup_boxes;
    if (entry == vs::F_0609E724) goto setup_boxes;
    if (entry == vs::F_0609E730) goto setup_pos;
    if (entry == vs::F_0609E732) goto setup_pos;
    if (entry == vs::F_0609E73A) goto setup_pos;
    if (entry == vs::F_0609E740) goto setup_pos;
    if (entry == vs::F_0609E742) goto setup_pos;
    if (entry == vs::F_0609E744) goto setup_state;
    if (entry == vs::F_0609E748) goto fields;
    if (entry == vs::F_0609E754) goto fields;
    if (entry == vs::F_0609E75C) goto fields;
    if (entry == vs::F_0609E760) goto fields;
    if (entry == vs::F_0609E768) goto fields;
    if (entry == vs::F_0609E76A) goto fields;
    if (entry == vs::F_0609E772) goto fields;
    if (entry == vs::F_0609E774) goto fields;
    if (entry == vs::F_0609E776) goto fields;
    if (entry == vs::F_0609E778) goto fields;
    if (entry == vs::F_0609E77C) goto fields;
    if (entry == vs::F_0609E780) goto offset;
    if (entry == vs::F_0609E782) goto offset;
    if (entry == vs::F_0609E784) goto offset;
    if (entry == vs::F_0609E790) goto offset;
    if (entry == vs::F_0609E794) goto offset;
    if (entry == vs::F_0609E79C) goto shake;
    if (entry == vs::F_0609E79E) goto shake;
    if (entry == vs::F_0609E7A0) goto end;
    if (entry == vs::F_0609E7A8) goto end;
    if (entry == vs::F_0609E7AE) goto end;
    if (entry == vs::F_0609E7B0) goto stand;
    if (entry == vs::F_0609E7BC) goto stand;
    if (entry == vs::F_0609E7BE) goto stand;
    if (entry == vs::F_0609E7C0) goto stand;
    if (entry == vs::F_0609E7C4) goto stand;
    if (entry == vs::F_0609E7C8) goto stand;
    if (entry == vs::F_0609E7CC) goto stand;
    if (entry == vs::F_0609E7CE) goto stand;
    if (entry == vs::F_0609E7D0) {
        c->r[14] = pop(c);
        goto leave;
    }
    if (entry == vs::F_0609E7D4) goto leave;
    if (entry == vs::F_0609E688) {
        push_saves(c, DIVE);
        c->r[14] = c->r[4];
        c->r[0] = 87;
    } else {
        push_saves(c, DIVE, 2);
    }
frame:
    if (rd8(c->r[14] + act::FRAME) == 3) goto fly;
length:
    if (rd8(c->r[14] + act::FRAME_LEN) != 255) goto end;
fly:
    if (rd8(c->r[14] + act::FACING) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        goto fly_y;
    }
fly_back:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
fly_y:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
floor:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto end;
impact:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, 0);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609E6F4u));
alloc_count:
    c->r[6] = c->r[0];
alloc_run:
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x0609E70Au));
found:
    c->r[13] = c->r[0];
found_test:
    if (c->r[13] == 0) goto shake;
setup:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609E718u));
setup_anim:
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609E722u));
setup_boxes:
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609E730u));
setup_pos:
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609E744u));
setup_state:
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609E748u));
fields:
    wr8(c->r[13] + obj::BOX_PATTERN, 1);
    wr16(c->r[13] + act::COLOUR, 0x1870);
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + obj::LIFE, 32);
    wr8(c->r[13] + act::KIND, 0);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[13] + act::MOTION, 27);
offset:
    c->r[3] = 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
    sh2_muls_w(c, rd16(c->r[14] + act::SCALE_X), c->r[3]);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X) - (c->macl << 12));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    c->r[2] = 0;
    for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) wr32(c->r[13] + off, c->r[2]);
    wr32(c->r[13] + act::MOTION_WORD, 64);
shake:
    c->r[4] = bss(m, vs::SHAKE);
    c->r[5] = 16;
    c->r[6] = 64;
    GCALL(c, img(m, vs::F_06070164), img(m, 0x0609E7A0u));
end:
    if (rd8(c->r[14] + act::ANIM_END) != 1) goto leave;
stand:
    c->r[4] = c->r[14];
    pop_saves(c, DIVE);
    GJUMP(c, img(m, vs::F_0606BAF8));
    return;
leave:
    pop_saves(c, DIVE);
    RTS(c);
}
