// Motion routines of ST043.BIN's type B character for modes 38 and 40, written once against ST043.BIN's
// addresses for the stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher): the air
// shot and the second flight attack.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_st043_moves.h"
#include "guest/common/stage_st043_type_b.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DEBRIS_HANDLER = 0x0607B5EAu;  // GAME.BIN's handler of the debris child
constexpr uint32_t LOCALS = 8;                    // the cosine and sine words

// The locals and the frame removed.
inline void unframe(sh2_ctx *c, const sh2_reloc *) {
    c->r[15] += LOCALS;
    pop_saves(c, st043::SAVES_060A135E);
}

// Where a routine is entered: its heads, then its inner entries (by the step they lie in).
enum from {
    AIR_HEAD,         // 060A135E
    AIR_PUSHED,       // 060A136A: R14 to PR pushed, R13 the actor (R0 = 124)
    AIR_FELL,         // 060A1396: R0 = 128, R3 the new height speed (full frame)
    AIR_LAND,         // 060A13C0: the landing test (full frame)
    AIR_DRAW,         // 060A13D0: the random draw (full frame)
    AIR_ANGLE,        // 060A13DE: R14 = random AND 63, R3 = 320, R2 the sine service
    AIR_ALLOCATED,    // 060A1404: R14 the object or 0
    AIR_CLEARED1,     // 060A1410: the first block service's delay slot (R4 = R14), the rest on
    AIR_CLEARED3,     // 060A1424: after the box block's service
    AIR_CLEARED5,     // 060A1432: after the last block service
    AIR_MOTION,       // 060A1442: R2 = 4, R4 = 64: the object's mode on
    AIR_COLOUR,       // 060A1448: R0 = 160, R4 = 64: the object's colour word on
    AIR_X8,           // 060A1460: R0 = 124, R2 the actor's X, R3 s x scale << 8, R4 = 64
    AIR_X,            // 060A1464: R2 the actor's X, R3 s x scale x 0x1000
    AIR_ABOVE,        // 060A1474: R0 = 168, R3 = the height scale << 12; sets R1 = 136
    AIR_ABOVE_VX,     // 060A1476: the same with R1 = 136
    AIR_VH,           // 060A1496: R3 the cosine
    AIR_VH32,         // 060A149C: R0 = 140, R3 = 32 x the cosine
    AIR_VH_DONE,      // 060A14A0: R0 = 140, R4 = 64, R12 = 0, the height speed stored
    AIR_ZEROS,        // 060A14A2: R0 = 144, R4 = 64, R12 = 0
    AIR_LOOK,         // 060A14CA: from the object's +182 on
    AIR_BIT,          // 060A14CE: R0 = 259, R3 the actor's +259, R5 the object
    AIR_COPIED,       // 060A14DC: the stat copy's delay slot (R4 = R13), the sound on
    AIR_SOUND,        // 060A14DE: the sound on (R12 = 0)
    AIR_DESC_H,       // 060A153E: R4 the request, R2 the object's height, R0 = 128
    AIR_DESC,         // 060A1548: R4 the request, R3 the object's depth, R2 = 16, R0 = 164
    AIR_DESC_ZEROS,   // 060A154E: the same past the request's +12, +36 and +32 (R12 = 0)
    AIR_DESC_KIND,    // 060A156A: R4 the request, R2 the object's colour word, R3 = 0x1800
    AIR_SPAWN,        // 060A1570: the flash's spawn, R4 the request
    AIR_BIAS,         // 060A157E: R4 the request, R2 the object's +174, R0 = 46
    STAND_HEAD,       // 060A16C0
    STAND_FRAMED,     // 060A16CC: R0 = 88, four saves pushed
    STAND_END,        // 060A16D8: R4 the actor, full frame: the end flag's exit
    STAND_TIMER,      // 060A172C: the frame tested
    STAND_DRAW,       // 060A1738: the random draw on (full frame)
    STAND_ANGLE,      // 060A1742: R0 the random value, R3 = 320
    STAND_COUNT,      // 060A175C: R3 the record count routine, R4 = 320
    STAND_ALLOCATED,  // 060A176C: R0 the object or 0
    STAND_TESTED,     // 060A176E: R14 the object or 0, its test on
    STAND_CLEARED4,   // 060A1796: after the part block's service, R4 = 196
    STAND_CLEAR5,     // 060A1798: R3 the last block service, R4 = 196
    STAND_XED,        // 060A17D4: R0 = 124, R4 = 64, the child's X stored
    STAND_ABOVE,      // 060A17DC: R0 = 168, R3 = the height scale << 10, R4 = 64
    STAND_HEIGHT,     // 060A17EC: from the child's height on
    STAND_VH,         // 060A17FC: from its height speed on
    STAND_ZEROS,      // 060A180A: from its accelerations on
    STAND_FACING,     // 060A1820: R0 = 187, R3 the actor's facing, R5 the object, R4 = 64, R12 = 0
    STAND_SCALE,      // 060A1830: from its scale word on
    STAND_COPY259,    // 060A1838: from the copy of the actor's +259 on (R13 the actor, R14 the object)
    STAND_MARK,       // 060A183C: from its second mark on
    STAND_SOUNDED,    // 060A184C: the sound request's delay slot (R4 = 29), the request on
    STAND_REQ,        // 060A186E: the request from its scale word on, R0 = 164
    STAND_REQ_SCALE,  // 060A1874: R2 = 16, R3 the child's scale word
    STAND_REQ_BYTES,  // 060A1878: the request's +52 and +54 on (R2 = 16, R4 the request)
    STAND_BIAS_LOAD,  // 060A18E6: the request's +46 from the object's +174 on (R4 the request)
    STAND_BIAS        // 060A18EA: R4 the request, R2 the object's +174, R0 = 46
};

void body(sh2_ctx *c, const sh2_reloc *m, from e) {
    const bool air = e < STAND_HEAD;
    uint32_t a, p;
    switch (e) {
    case AIR_HEAD: break;
    case AIR_PUSHED:
        push_saves(c, st043::SAVES_060A135E, 4);
        c->r[15] -= LOCALS;
        goto moved;
    case AIR_FELL: goto fell;
    case AIR_LAND: goto landing;
    case AIR_DRAW: goto draw;
    case AIR_ANGLE: c->r[12] = c->r[14] + c->r[3]; goto sine;
    case AIR_ALLOCATED: goto allocated;
    case AIR_CLEARED1: c->r[4] = c->r[14]; goto cleared1;
    case AIR_CLEARED3: goto cleared3;
    case AIR_CLEARED5: goto cleared5;
    case AIR_MOTION:
        wr8(c->r[14] + act::MOTION, c->r[2]);
        c->r[0] = act::COLOUR;
        [[fallthrough]];
    case AIR_COLOUR: wr16(c->r[14] + c->r[0], c->r[4]); goto coloured;
    case AIR_X8: c->r[3] <<= 4; goto x;
    case AIR_X: goto x;
    case AIR_ABOVE: c->r[1] = act::VX; [[fallthrough]];
    case AIR_ABOVE_VX:
        a = c->r[13];
        p = c->r[14];
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->r[3]);
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
        wr32(p + c->r[1], rds16(c->r[15] + 4) * 32u);
        c->r[0] = act::VHEIGHT;
        c->r[3] = rds16(c->r[15]);
        goto vh;
    case AIR_VH: goto vh;
    case AIR_VH32:
        wr32(c->r[14] + c->r[0], 0u - c->r[3]);
        c->r[0] = act::VDEPTH;
        [[fallthrough]];
    case AIR_VH_DONE: c->r[0] = act::VDEPTH; [[fallthrough]];
    case AIR_ZEROS: wr32(c->r[14] + c->r[0], c->r[12]); goto zeros3;
    case AIR_LOOK: goto look;
    case AIR_BIT: wr8(c->r[5] + c->r[0], c->r[3]); goto bit;
    case AIR_COPIED: c->r[4] = c->r[13]; goto copied;
    case AIR_SOUND: goto copied;
    case AIR_DESC_H:
        wr32(c->r[4] + 8, c->r[2]);
        c->r[3] = rd32(c->r[14] + act::DEPTH);
        goto desc;
    case AIR_DESC: goto desc;
    case AIR_DESC_ZEROS: goto desc_zeros;
    case AIR_DESC_KIND:
        wr16(c->r[4] + 50, c->r[2] | c->r[3]);
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        c->r[2] = rd16(c->r[14] + act::DEPTH_BIAS);
        c->r[0] = 46;
        goto bias;
    case AIR_SPAWN: goto spawn;
    case AIR_BIAS: goto bias;
    case STAND_HEAD: goto stand;
    case STAND_FRAMED: goto framed;
    case STAND_END: goto end;
    case STAND_TIMER: goto timer;
    case STAND_DRAW: goto draw;
    case STAND_ANGLE: goto angle;
    case STAND_COUNT: goto count;
    case STAND_ALLOCATED: c->r[14] = c->r[0]; goto allocated;
    case STAND_TESTED: goto allocated;
    case STAND_CLEARED4: goto cleared4;
    case STAND_CLEAR5: goto clear5;
    case STAND_XED:
        c->r[12] = 0;
        c->r[0] = act::SCALE_Y;
        c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]) << 10;
        [[fallthrough]];
    case STAND_ABOVE: wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) - (c->r[3] << 2)); goto depth;
    case STAND_HEIGHT: goto height;
    case STAND_VH: goto vh;
    case STAND_ZEROS: goto zeros;
    case STAND_FACING: wr8(c->r[5] + c->r[0], c->r[3]); goto faced;
    case STAND_SCALE: goto scale;
    case STAND_COPY259: goto copy259;
    case STAND_MARK: goto mark;
    case STAND_SOUNDED: c->r[4] = 29; goto sounded;
    case STAND_REQ: goto req;
    case STAND_REQ_SCALE: goto req_scale;
    case STAND_REQ_BYTES: goto req_bytes;
    case STAND_BIAS_LOAD: goto bias_load;
    case STAND_BIAS: goto bias;
    }
    // The airborne head: the frame, the fall, the further jump, then the throw on its tick.
    push_saves(c, st043::SAVES_060A135E);
    c->r[15] -= LOCALS;
    c->r[13] = c->r[4];
moved:
    move_step_x(c->r[13]);
    c->r[3] = rd32(c->r[13] + act::VHEIGHT) + rd32(c->r[13] + act::AHEIGHT);
    wr32(c->r[13] + act::VHEIGHT, c->r[3]);
    c->r[0] = act::HEIGHT;
fell:
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) + c->r[3]);
    if ((rd16(c->r[13] + act::PRESSED) & 0x10u) != 0 && rd8(c->r[13] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ABD6, img(m, 0x060A13A0u));
    }
    a = c->r[13];
    if (rd8(a + act::FRAME) != 2 || rd16(a + act::FRAME_TIMER) != 0) goto landing;
    goto draw;
stand:
    push_saves(c, st043::SAVES_060A16C0);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
framed:
    push_saves(c, st043::SAVES_060A135E, 4);
    c->r[15] -= LOCALS;
    if (rd8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
    end:
        unframe(c, m);
        GJUMP(c, img(m, st043::F_060A0244));
    }
    if (rd8(c->r[13] + act::FRAME) != 2) goto leave;
timer:
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0) goto leave;
draw:
    // The standing throw's draw returns past 060A1738, where it starts (ST171.BIN enters there).
    GRANDOM(c, air ? img(m, 0x060A13D6u) : img(m, 0x060A173Eu));
    c->r[3] = 320;
angle:
    c->r[12] = (c->r[0] & 0x3Fu) + c->r[3];
sine:
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, air ? img(m, 0x060A13E4u) : img(m, 0x060A174Eu));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, air ? img(m, 0x060A13ECu) : img(m, 0x060A1756u));
    wr16(c->r[15], c->r[0]);
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
count:
    GCALL(c, c->r[3], air ? img(m, 0x060A13F4u) : img(m, 0x060A1760u));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = DEBRIS_HANDLER;
    GCALL(c, k0::F_06009478, air ? img(m, 0x060A1402u) : img(m, 0x060A176Cu));
    c->r[14] = c->r[0];
allocated:
    if (c->r[14] == 0) {
        if (air) goto landing;
        goto leave;
    }
    GCALL_ARGS(c, game::F_0606CCFC, air ? img(m, 0x060A1412u) : img(m, 0x060A177Au), c->r[14]);
cleared1:
    GCALL_ARGS(c, game::F_0606CD04, air ? img(m, 0x060A141Au) : img(m, 0x060A1784u), c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, air ? img(m, 0x060A1424u) : img(m, 0x060A178Eu), c->r[14] + 100);
cleared3:
    GCALL_ARGS(c, game::F_0606CD5C, air ? img(m, 0x060A142Cu) : img(m, 0x060A1796u), c->r[14] + 120);
    c->r[4] = 196;
cleared4:
    c->r[3] = game::F_0606CDB8;
clear5:
    c->r[4] += c->r[14];
    GCALL(c, c->r[3], air ? img(m, 0x060A1432u) : img(m, 0x060A17A0u));
cleared5:
    c->r[12] = 0;
    p = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 7);
    wr8(p + act::MOTION, 4);
    c->r[4] = 64;
    wr16(p + act::COLOUR, c->r[4]);
coloured:
    a = c->r[13];
    c->r[0] = act::X;
    c->r[2] = rd32(a + act::X);
    c->r[3] = (2u * rd8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X) * 0x1000u;
x:
    wr32(c->r[14] + act::X, c->r[2] - (c->r[3] << 2));
    c->r[0] = act::HEIGHT;
height:
    a = c->r[13];
    p = c->r[14];
    wr32(p + act::HEIGHT, tb_above(a, 0x1000u));
depth:
    a = c->r[13];
    p = c->r[14];
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, rds16(c->r[15] + 4) * 32u);
    c->r[3] = rds16(c->r[15]);
    c->r[4] = 64;
vh:
    wr32(c->r[14] + act::VHEIGHT, 0u - c->r[3] * 32u);
zeros:
    wr32(c->r[14] + act::VDEPTH, c->r[12]);
zeros3:
    a = c->r[13];
    p = c->r[14];
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(p + off, c->r[12]);
    wr8(p + act::FACING, rd8(a + act::FACING));
faced:
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
scale:
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
look:
    wr16(c->r[14] + 182, 64);
copy259:
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
bit:
    c->r[0] = act::SAVED_SIDE;
    c->r[5] = c->r[14];
mark:
    a = c->r[13];
    wr8(c->r[5] + c->r[0], rd8(a + act::SAVED_SIDE));
    wr32(c->r[14] + 8, a);
    c->r[4] = a;
    c->r[5] = c->r[14];
    GCALL(c, game::F_0606F434, air ? img(m, 0x060A14DEu) : img(m, 0x060A1848u));
copied:
    GCALL_ARGS(c, k0::F_060082B4, air ? img(m, 0x060A14E4u) : img(m, 0x060A184Eu), 29u);
sounded:
    c->r[4] = game::SPAWN_REQUEST;
    p = c->r[14];
    wr32(c->r[4] + 4, rd32(p + act::X));
    wr32(c->r[4] + 8, rd32(p + act::HEIGHT));
    c->r[3] = rd32(p + act::DEPTH);
desc:
    wr32(c->r[4] + 12, c->r[3]);
    for (uint32_t off : {36u, 32u}) wr32(c->r[4] + off, c->r[12]);
desc_zeros:
    for (uint32_t off : {28u, 24u, 20u, 16u}) wr32(c->r[4] + off, c->r[12]);
    c->r[0] = act::SCALE;
req:
    c->r[2] = 16;
    c->r[3] = rd16(c->r[14] + c->r[0]);
req_scale:
    wr16(c->r[4] + 42, c->r[3]);
req_bytes:
    p = c->r[14];
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(p + act::FACING));
bias_load:
    c->r[2] = rd16(c->r[14] + act::DEPTH_BIAS);
    c->r[0] = 46;
bias:
    wr16(c->r[4] + c->r[0], c->r[2]);
    if (!air) {
        unframe(c, m);
        GJUMP(c, game::F_06077FFC);
    }
    GCALL(c, game::F_06077FFC, img(m, 0x060A1586u));
landing:
    a = c->r[13];
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        unframe(c, m);
        c->r[4] = a;
        GJUMP(c, game::F_0606ACC0);
    }
leave:
    unframe(c, m);
    RTS(c);
spawn:
    GCALL(c, game::F_06077FFC, img(m, 0x060A1578u));
    goto landing;
}

}  // namespace

// 060A135E: the airborne throw.
SH2_BODY(stg_060A135E, st043::F_060A135E)
void stg_060A135E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_HEAD);
}
// 060A136A: R14 to PR pushed, R13 the actor: MACL and the locals on.
SH2_BODY(stg_060A136A, st043::F_060A136A)
void stg_060A136A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_PUSHED);
}
// 060A13C0: the landing test and exit (full frame).
SH2_BODY(stg_060A13C0, st043::F_060A13C0)
void stg_060A13C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_LAND);
}
// 060A13D0: the throw from its random draw on (full frame).
SH2_BODY(stg_060A13D0, st043::F_060A13D0)
void stg_060A13D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_DRAW);
}
// 060A13DE: R14 = random AND 63 plus R3 (320) as the angle: the sine, cosine and allocation on.
SH2_BODY(stg_060A13DE, st043::F_060A13DE)
void stg_060A13DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_ANGLE);
}
// 060A1404: the null test of the object in R14 on.
SH2_BODY(stg_060A1404, st043::F_060A1404)
void stg_060A1404(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_ALLOCATED);
}
// 060A1410: the first block service's delay slot (R4 = R14), the other services on.
SH2_BODY(stg_060A1410, st043::F_060A1410)
void stg_060A1410(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_CLEARED1);
}
// 060A1424: after the child's box block service (R13 the actor, R14 the child, frame and locals).
SH2_BODY(stg_060A1424, st043::F_060A1424)
void stg_060A1424(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_CLEARED3);
}
// 060A1432: after the child's last block service.
SH2_BODY(stg_060A1432, st043::F_060A1432)
void stg_060A1432(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_CLEARED5);
}
// 060A1442: the object's mode from R2 (4) and colour word from R4 (64) on.
SH2_BODY(stg_060A1442, st043::F_060A1442)
void stg_060A1442(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_MOTION);
}
// 060A1448: the object's colour word from R4 at R0 (160) on.
SH2_BODY(stg_060A1448, st043::F_060A1448)
void stg_060A1448(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_COLOUR);
}
// 060A1464: the child's X from R2 (the actor's X) less 4 x R3 (s x scale x 0x1000) on.
SH2_BODY(stg_060A1464, st043::F_060A1464)
void stg_060A1464(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_X);
}
// 060A1474: R3 = the height scale << 12: R1 = 136, then the height, depth and speeds on.
SH2_BODY(stg_060A1474, st043::F_060A1474)
void stg_060A1474(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_ABOVE);
}
// 060A1476: the same with R1 = 136 (the X speed's offset).
SH2_BODY(stg_060A1476, st043::F_060A1476)
void stg_060A1476(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_ABOVE_VX);
}
// 060A1496: the child's height speed from R3 (the cosine) on; R12 = 0.
SH2_BODY(stg_060A1496, st043::F_060A1496)
void stg_060A1496(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_VH);
}
// 060A149C: the height speed from R3 (32 x the cosine) at R0 (140) on.
SH2_BODY(stg_060A149C, st043::F_060A149C)
void stg_060A149C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_VH32);
}
// 060A14A2: the accelerations from R12 (0) at R0 (144) on.
SH2_BODY(stg_060A14A2, st043::F_060A14A2)
void stg_060A14A2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_ZEROS);
}
// 060A14CA: the child's +182 on (R12 = 0).
SH2_BODY(stg_060A14CA, st043::F_060A14CA)
void stg_060A14CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_LOOK);
}
// 060A14CE: the object's +259 from R3 at R5 + R0 on.
SH2_BODY(stg_060A14CE, st043::F_060A14CE)
void stg_060A14CE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_BIT);
}
// 060A14DC: the stat copy's delay slot (R4 = R13), the sound on.
SH2_BODY(stg_060A14DC, st043::F_060A14DC)
void stg_060A14DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_COPIED);
}
// 060A1548: the request's depth from R3 (R4 the request, R2 = 16, R0 = 164) on.
SH2_BODY(stg_060A1548, st043::F_060A1548)
void stg_060A1548(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_DESC);
}
// 060A154E: the same past the request's +36 and +32 (R4 the request, R12 = 0, R2 = 16, R0 = 164).
SH2_BODY(stg_060A154E, st043::F_060A154E)
void stg_060A154E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_DESC_ZEROS);
}
// 060A1570: the flash's spawn from the filled request in R4, then the landing test.
SH2_BODY(stg_060A1570, st043::F_060A1570)
void stg_060A1570(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_SPAWN);
}
// 060A157E: the request's +46 from R2 (R0 = 46), the flash's spawn and the landing test.
SH2_BODY(stg_060A157E, st043::F_060A157E)
void stg_060A157E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_BIAS);
}
// 060A1360, 060A1396, 060A1460, 060A14A0, 060A14DE, 060A153E, 060A156A: the airborne throw at the
// points another copy of the routine is entered at: 1360 past the head's R0 = 124 (R4 the actor, nothing
// pushed), the others in the full frame with R13 the actor and R14 the object (see the entries above).
SH2_BODY(stg_060A1360, st043::F_060A1360)
void stg_060A1360(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_HEAD);
}
SH2_BODY(stg_060A1396, st043::F_060A1396)
void stg_060A1396(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_FELL);
}
SH2_BODY(stg_060A1460, st043::F_060A1460)
void stg_060A1460(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_X8);
}
SH2_BODY(stg_060A14A0, st043::F_060A14A0)
void stg_060A14A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_VH_DONE);
}
SH2_BODY(stg_060A14DE, st043::F_060A14DE)
void stg_060A14DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_SOUND);
}
SH2_BODY(stg_060A153E, st043::F_060A153E)
void stg_060A153E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_DESC_H);
}
SH2_BODY(stg_060A156A, st043::F_060A156A)
void stg_060A156A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, AIR_DESC_KIND);
}
// 060A16C0: the standing throw.
SH2_BODY(stg_060A16C0, st043::F_060A16C0)
void stg_060A16C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_HEAD);
}
// 060A16CC: R14 to PR pushed, R13 the actor, R0 = 88: the rest of the frame, then the end test.
SH2_BODY(stg_060A16CC, st043::F_060A16CC)
void stg_060A16CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_FRAMED);
}
// 060A16D8: the end flag's exit: the frame removed, on to action 53 (R4 the actor).
SH2_BODY(stg_060A16D8, st043::F_060A16D8)
void stg_060A16D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_END);
}
// 060A172C: frame 2 found (full frame): the timer test on.
SH2_BODY(stg_060A172C, st043::F_060A172C)
void stg_060A172C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_TIMER);
}
// 060A1738: the spawn from the random draw on (the actor in R13, the full frame).
SH2_BODY(stg_060A1738, st043::F_060A1738)
void stg_060A1738(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_DRAW);
}
// 060A1742: the angle from R0 (random) AND 63 plus R3 (320): the sine, cosine and allocation on.
SH2_BODY(stg_060A1742, st043::F_060A1742)
void stg_060A1742(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_ANGLE);
}
// 060A175C: the record count through R3 (R4 = 320) on; the sine and cosine under the frame.
SH2_BODY(stg_060A175C, st043::F_060A175C)
void stg_060A175C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_COUNT);
}
// 060A176C: the allocation's result in R0 on.
SH2_BODY(stg_060A176C, st043::F_060A176C)
void stg_060A176C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_ALLOCATED);
}
// 060A176E: the object's test (R14 the object or 0) on.
SH2_BODY(stg_060A176E, st043::F_060A176E)
void stg_060A176E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_TESTED);
}
// 060A1796: after the part block's service: R4 = 196, the last block service on.
SH2_BODY(stg_060A1796, st043::F_060A1796)
void stg_060A1796(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_CLEARED4);
}
// 060A1798: the last block service through R3 on the block R4 (196) past R14 on.
SH2_BODY(stg_060A1798, st043::F_060A1798)
void stg_060A1798(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_CLEAR5);
}
// 060A17D4: the child's X stored (R0 = 124, R4 = 64): R12 = 0, then its height on.
SH2_BODY(stg_060A17D4, st043::F_060A17D4)
void stg_060A17D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_XED);
}
// 060A17DC: the object's height from R3 (the height scale << 10) on.
SH2_BODY(stg_060A17DC, st043::F_060A17DC)
void stg_060A17DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_ABOVE);
}
// 060A17EC: the child's height on (R12 = 0).
SH2_BODY(stg_060A17EC, st043::F_060A17EC)
void stg_060A17EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_HEIGHT);
}
// 060A17FC: the child's height speed from the cosine under the frame on.
SH2_BODY(stg_060A17FC, st043::F_060A17FC)
void stg_060A17FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = rds16(c->r[15]);
    body(c, m, STAND_VH);
}
// 060A180A: the child's accelerations (R12 = 0) on.
SH2_BODY(stg_060A180A, st043::F_060A180A)
void stg_060A180A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_ZEROS);
}
// 060A1820: the object's facing from R3 at R5 + R0 (187) on.
SH2_BODY(stg_060A1820, st043::F_060A1820)
void stg_060A1820(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_FACING);
}
// 060A1830: the child's scale word on.
SH2_BODY(stg_060A1830, st043::F_060A1830)
void stg_060A1830(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_SCALE);
}
// 060A1838: the child's copy of the actor's +259 (R13 the actor, R14 the child) on.
SH2_BODY(stg_060A1838, st043::F_060A1838)
void stg_060A1838(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_COPY259);
}
// 060A183C: the child's second mark (R0 = 261 into R5) on.
SH2_BODY(stg_060A183C, st043::F_060A183C)
void stg_060A183C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_MARK);
}
// 060A184C: the sound request's delay slot (R4 = 29), the flash's request on.
SH2_BODY(stg_060A184C, st043::F_060A184C)
void stg_060A184C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_SOUNDED);
}
// 060A186E: the flash's request from the child's scale word on (R4 the request, R0 = 164).
SH2_BODY(stg_060A186E, st043::F_060A186E)
void stg_060A186E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_REQ);
}
// 060A1874: the request's scale word from R3 and action from R2 on.
SH2_BODY(stg_060A1874, st043::F_060A1874)
void stg_060A1874(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_REQ_SCALE);
}
// 060A1878: the request's +52 and +54 (R2 = 16, R4 the request, R14 the child) on.
SH2_BODY(stg_060A1878, st043::F_060A1878)
void stg_060A1878(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_REQ_BYTES);
}
// 060A18E6: the request's +46 from the child's +174 (R4 the request, R14 the child) on.
SH2_BODY(stg_060A18E6, st043::F_060A18E6)
void stg_060A18E6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_BIAS_LOAD);
}
// 060A18EA: the request's +46 from R2 (R0 = 46), then the flash's spawn as a tail jump.
SH2_BODY(stg_060A18EA, st043::F_060A18EA)
void stg_060A18EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    body(c, m, STAND_BIAS);
}
// 060A18FA: an exit no routine reaches: R14 = the word at R15, 12 bytes dropped, then MACL, PR, R12,
// R13 and R14 popped; return.
SH2_BODY(stg_060A18FA, st043::F_060A18FA)
void stg_060A18FA(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 12;
    pop_saves(c, st043::SAVES_060A135E);
    RTS(c);
}
