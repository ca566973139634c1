// Fighter kind 9B480's airborne motion routine with a held object: each step the fighter moves by its
// speeds under its own height acceleration; on the first tick of frame 3 it makes an object and keeps
// it in its longword +12, and while the frame stays 3 it holds that object 16.0 per 1.0 of x scale in
// front and 4.0 per 1.0 of height scale above itself. On the floor the move ends in the landing, a
// held object's state word set to 2 first. R14 holds the fighter, R13 the new object and R4 the held
// one; the inner entries take over the registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0609D480(sh2_ctx *c);  // R13 and R14 popped, then the routine at R3 (leaf.cpp)

namespace {

const sh2_saves &SH = vs::SAVES_0609D2FA;  // R14, R13, PR, MACL
constexpr uint32_t HELD_OBJECT = 12;       // u32 the fighter's held object (0 = none)

constexpr sh2_saves PAST_MACL{14, 13, SH2_PR};  // the frame once MACL is popped

}  // namespace

// 0609D2FA (R4 the fighter). The inner entries run with the whole frame pushed and R14 the fighter:
// 0609D304 the move, 0609D310 the move against the facing, 0609D350 and 0609D354 the creation's tests
// (R0 the frame at 0609D354), 0609D35C to 0609D390 the creation (R0 the record count at 0609D36C, the
// run at 0609D388 after the call and at 0609D38E, the allocation's delay slot, and 0609D390),
// 0609D3A0 to 0609D3C0 the set-up (0609D3C0 the state block's), 0609D3E0 the later fields and 0609D3F0 the
// attribute copy of the object R13, 0609D3F4 the hold test, 0609D402 to 0609D454 the hold step of the object
// R4, 0609D458 the held object's release on the floor, 0609D45E the landing (R4 = the fighter, then the
// pops), 0609D464 and 0609D480 the two tails into R3 (below), 0609D474 the floor test, 0609D484 the tail's
// delay slot running on into the return's epilogue, 0609D488 the common exit past the MACL pop.
SH2_BODY(eng_0609D2FA, vs::F_0609D2FA, vs::F_0609D304, vs::F_0609D310, vs::F_0609D350, vs::F_0609D354,
         vs::F_0609D35C, vs::F_0609D36C, vs::F_0609D388, vs::F_0609D38E, vs::F_0609D390, vs::F_0609D3A0,
         vs::F_0609D3B0, vs::F_0609D3BA, vs::F_0609D3C0, vs::F_0609D3E0, vs::F_0609D3F0, vs::F_0609D3F4,
         vs::F_0609D402, vs::F_0609D430, vs::F_0609D442, vs::F_0609D454, vs::F_0609D458, vs::F_0609D45E,
         vs::F_0609D464, vs::F_0609D474, vs::F_0609D484, vs::F_0609D488, vs::F_0609D460)
void eng_0609D2FA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped; 0609D304 runs on into the move.
    if (entry == vs::F_0609D2FA) {
        push_saves(c, SH);
        c->r[14] = c->r[4];
    }
    if (entry == vs::F_0609D310) {
        goto move_back;
    }
    if (entry == vs::F_0609D350) {
        goto make_test;
    }
    if (entry == vs::F_0609D354) {
        goto make_timer;
    }
    if (entry == vs::F_0609D35C) {
        goto make;
    }
    if (entry == vs::F_0609D36C) {
        goto make_run;
    }
    if (entry == vs::F_0609D388) {
        goto make_call;
    }
    if (entry == vs::F_0609D38E) {
        c->r[5] = 528;
        goto made;
    }
    if (entry == vs::F_0609D390) {
        goto made;
    }
    if (entry == vs::F_0609D3A0) {
        goto reset;
    }
    if (entry == vs::F_0609D3B0) {
        goto reset_boxes;
    }
    if (entry == vs::F_0609D3BA) {
        goto reset_pos;
    }
    if (entry == vs::F_0609D3C0) {
        goto reset_state;
    }
    if (entry == vs::F_0609D3E0) {
        goto fields_late;
    }
    if (entry == vs::F_0609D3F0) {
        goto attributes;
    }
    if (entry == vs::F_0609D3F4) {
        goto hold_test;
    }
    if (entry == vs::F_0609D402) {
        goto hold;
    }
    if (entry == vs::F_0609D430) {
        goto hold_place;
    }
    if (entry == vs::F_0609D442) {
        goto hold_height;
    }
    if (entry == vs::F_0609D454) {
        goto hold_depth;
    }
    if (entry == vs::F_0609D458) {
        goto release;
    }
    if (entry == vs::F_0609D45E) {
        goto land;
    }
    if (entry == vs::F_0609D474) {
        goto floor_test;
    }
    // The two tails into the routine in R3 (the landing here; other routines run on into them with their
    // own R3): 0609D464 pops PR, R13 and R14, 0609D480 R13 and R14, and R4 to R7 pass as found.
    // 0609D460 (TVS.BIN's) is two instructions before 0609D464: MACL popped and R4 = R14 first.
    if (entry == vs::F_0609D460) {
        c->macl = pop(c);
        c->r[4] = c->r[14];
    }
    if (entry == vs::F_0609D464 || entry == vs::F_0609D460) {
        c->pr = pop(c);
        return vs_0609D480(c);
    }
    if (entry == vs::F_0609D488) {
        pop_saves(c, PAST_MACL);
        RTS(c);
        return;
    }
    // 0609D484 is the tail jump's delay slot (R14 popped), entered without the jump: it runs on into
    // the return's epilogue.
    if (entry == vs::F_0609D484) {
        c->r[14] = pop(c);
        goto leave;
    }
    // The move: x along the facing, the height speed by its acceleration, then the height.
    if (rd8(c->r[14] + act::FACING) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        goto move_height;
    }
move_back:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
move_height:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
make_test:
    c->r[0] = rd8(c->r[14] + act::FRAME);
make_timer:
    if (c->r[0] != 3 || rds16(c->r[14] + act::FRAME_TIMER) != 0) goto hold_test;
make:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D36Cu));
make_run:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607F138);
    c->r[0] = c->r[6];
make_call:
    GCALL(c, k0::F_06009478, img(m, 0x0609D390u));
made:
    c->r[13] = c->r[0];
    wr32(c->r[14] + HELD_OBJECT, c->r[13]);
    if (c->r[13] == 0) goto hold_test;
reset:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609D3A8u));
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609D3B0u));
reset_boxes:
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609D3BAu));
reset_pos:
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609D3C0u));
reset_state:
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609D3C8u));
    wr16(c->r[13] + obj::COLOUR, 0x1850);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4u);
    wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE));
fields_late:
    wr16(c->r[13] + act::MODE_TIMER, 64);
    wr16(c->r[13] + obj::HEADING, 480);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
attributes:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609D3F4u));
hold_test:
    if (rd8(c->r[14] + act::FRAME) != 3) goto floor_test;
    c->r[4] = rd32(c->r[14] + HELD_OBJECT);
    if (c->r[4] == 0) goto floor_test;
hold:
    if (rd16(c->r[4] + 2) >= 2) wr32(c->r[14] + HELD_OBJECT, 0);
hold_place:
    c->r[3] = (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + act::FACING) * 2u - 1u;
    c->macl = c->r[3] * (uint32_t)rds16(c->r[14] + act::SCALE_X);
    wr32(c->r[4] + act::X, rd32(c->r[14] + act::X) - c->macl * 0x1000u);
hold_height:
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x400u;
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
hold_depth:
    wr32(c->r[4] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto leave;
release:
    wr16(c->r[4] + 2, 2);
land:
    c->r[4] = c->r[14];
    pop_saves(c, SH);
    GJUMP(c, img(m, vs::F_0606BDB8));
    return;
floor_test:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) goto land;
leave:
    pop_saves(c, SH);
    RTS(c);
}
