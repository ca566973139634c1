// Entries of the third actor kind that lie inside its held motion modes between two of the bodies'
// entries (points ST112.BIN is entered at that the canonical copy is not): each does the instructions
// from its own address up to the next entry of the body, or re-runs from the entry before it where every
// step in between only reloads registers or stores again what the fields already hold, then runs the
// body under the module's map from there.
#include <initializer_list>

#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "runtime/sh2_unit.h"

void eng_060A1B98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 28
void eng_060A1F88(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 32
void eng_060A21DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 33
void eng_060A23C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 34
void eng_060A2506(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 35
void eng_060A265E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 36
void eng_060A27B0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 37
void eng_060A298E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 38
void eng_060A2BE2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 39
void eng_060A2CF0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 40
void eng_060A2F40(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 41

namespace {

const sh2_reloc *const M = &st112_reloc;

// The product of two signed words into MACL.
void muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}
// A field of the actor `p` copied to the object `o` at the same offset (R0 the offset).
void copy8(sh2_ctx *c, uint32_t p, uint32_t o, uint32_t off) {
    c->r[0] = off;
    wr8(o + c->r[0], rd8(p + c->r[0]));
}
void copy16(sh2_ctx *c, uint32_t p, uint32_t o, uint32_t off) {
    c->r[0] = off;
    wr16(o + c->r[0], rd16(p + c->r[0]));
}

// Mode 37's held object (R4, R14 = the actor, R5 = 2) from its height on (R2 = the actor's height, R3 =
// the Y scale << 8): its depth, then on landing the object's end and the landing by a jump, else the body
// from its landing test.
void mode37_place_rest(sh2_ctx *c) {
    wr32(c->r[4] + obj::HEIGHT, c->r[2] - (c->r[3] << 4));
    wr32(c->r[4] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR))
        return eng_060A27B0(c, M, eng::F_060A2934);
    wr16(c->r[4] + obj::STATE, c->r[5]);
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[4] = c->r[14];
    c->r[3] = img(M, eng::F_0606BDB8);
    eng_060A27B0(c, M, eng::F_060A292C);
}

}  // namespace

// 060A0FF0, mode 28: the first child's X from the last shifts of its offset on (R2 = the offset << 10,
// R3 = the actor's X, R0 = 124), its height, then the body from its depth on.
SH2_ENTRY void st112_060A0FF0(sh2_ctx *c) {
    c->r[2] <<= 3;
    c->r[3] -= c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->macl = c->r[3] * 0x3000u;
    c->r[2] = c->macl;
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]) - c->r[2];
    wr32(c->r[14] + c->r[0], c->r[1]);
    eng_060A1B98(c, M, eng::F_060A1C74);
}

// 060A1056, mode 28: the second child's clearing from its first clearer on (R14 = the child), then the
// body from its fourth.
SH2_ENTRY void st112_060A1056(sh2_ctx *c) {
    GCALL_ARGS(c, img(M, eng::F_0606DDF4), img(M, 0x060A1CC0u), c->r[14]);
    GCALL_ARGS(c, img(M, eng::F_0606DDFC), img(M, 0x060A1CC8u), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(M, eng::F_0606DE32), img(M, 0x060A1CD0u), c->r[14] + obj::BOXES);
    eng_060A1B98(c, M, eng::F_060A1CD0);
}

// 060A1424, mode 32: the first child from its +176 on (R0 = 180, R13 = the child): the body from the
// +180 store, which stores again what the field holds.
SH2_ENTRY void st112_060A1424(sh2_ctx *c) {
    c->r[3] = rd16(c->r[13] + c->r[0]);
    eng_060A1F88(c, M, eng::F_060A2086);
}
// 060A1432, mode 32: from the copy of +261 on (R0 = 261): the body from the bit byte's store, which
// stores again what the child holds.
SH2_ENTRY void st112_060A1432(sh2_ctx *c) {
    c->r[0] = act::BIT;
    c->r[3] = rd8(c->r[13] + c->r[0]);
    eng_060A1F88(c, M, eng::F_060A2090);
}
// 060A1496, mode 32: the second child's last clearing (R4 = 196, R13 = the child): the body from the
// call's argument on.
SH2_ENTRY void st112_060A1496(sh2_ctx *c) {
    eng_060A1F88(c, M, eng::F_060A20F6);
}
// 060A1464, mode 32: the second child's allocation past the record count (R0 = the count).
SH2_ENTRY void st112_060A1464(sh2_ctx *c) {
    c->r[5] = 528;
    c->r[7] = img(M, eng::F_0607ECE6);
    c->r[3] = k0::F_06009478;
    c->r[4] = 176;
    eng_060A1F88(c, M, eng::F_060A20D0);
}
// 060A14CA, mode 32: the second child from its height on (R2 = 8.0, R12 = 0, R13 = the child): its
// depth and speeds, then the body from its facing on.
SH2_ENTRY void st112_060A14CA(sh2_ctx *c) {
    wr32(c->r[13] + obj::HEIGHT, c->r[12]);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + obj::VX, c->r[2]);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH})
        wr32(c->r[13] + off, c->r[12]);
    c->r[5] = c->r[13];
    wr32(c->r[13] + obj::VHEIGHT, c->r[12]);
    c->r[0] = act::FACING;
    eng_060A1F88(c, M, eng::F_060A2192);
}

// 060A1616, mode 33: the child's placement from the facing's load on (R0 = 187, R13 = the actor, R14 =
// the child).
SH2_ENTRY void st112_060A1616(sh2_ctx *c) {
    c->r[3] = (uint32_t)rds8(c->r[13] + c->r[0]);
    eng_060A21DE(c, M, eng::F_060A227C);
}
// 060A1646, mode 33: from the child's height store on: the body from the height's product, which it
// takes again from the actor's fields.
SH2_ENTRY void st112_060A1646(sh2_ctx *c) {
    eng_060A21DE(c, M, eng::F_060A229C);
}
// 060A16CC, mode 33: from the child's +174 store on (R0 = 174, R3 = the actor's +174, R4 = 64): +174,
// the scale and the lifetime, then the body from the bit byte's store.
SH2_ENTRY void st112_060A16CC(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[3] + 1);
    c->r[0] = act::SCALE;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    c->r[0] = 182;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::BIT;
    c->r[3] = rd8(c->r[13] + c->r[0]);
    eng_060A21DE(c, M, eng::F_060A2342);
}
// 060A16FC, mode 33: the spawn request from its +4 store on (R3 = the child's X, R4 = the request).
SH2_ENTRY void st112_060A16FC(sh2_ctx *c) {
    wr32(c->r[4] + 4, c->r[3]);
    c->r[0] = act::HEIGHT;
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    eng_060A21DE(c, M, eng::F_060A236A);
}
// 060A172C, mode 33: from the request's +50 store on (R2 = the child's +160, R3 = 0x1800, R4 = the
// request), then the body from the facing's load on.
SH2_ENTRY void st112_060A172C(sh2_ctx *c) {
    c->r[2] |= c->r[3];
    c->r[0] = 50;
    wr16(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
    eng_060A21DE(c, M, eng::F_060A2398);
}

// 060A17EC, mode 34: the child's last clearing and its fields (R13 = the child).
SH2_ENTRY void st112_060A17EC(sh2_ctx *c) {
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(M, eng::F_0606DEB0), img(M, 0x060A2458u));
    eng_060A23C0(c, M, eng::F_060A2458);
}
// 060A17FC and 060A180A, mode 34: from the copy of the facing on and from the scale on: the body from the
// facing's offset, which copies the facing and the depth bias again from the actor.
SH2_ENTRY void st112_060A17FC(sh2_ctx *c) {
    eng_060A23C0(c, M, eng::F_060A245E);
}
SH2_ENTRY void st112_060A180A(sh2_ctx *c) {
    eng_060A23C0(c, M, eng::F_060A245E);
}
// 060A1830, mode 34: from the copy of +261 on (R0 = 261, R13 = the child).
SH2_ENTRY void st112_060A1830(sh2_ctx *c) {
    eng_060A23C0(c, M, eng::F_060A2492);
}
// 060A186E and 060A1874, mode 34: inside the carry step's X computation (R4 = the carried child): the
// body from the side's load, which takes the side, the X scale and the X again from the actor.
SH2_ENTRY void st112_060A186E(sh2_ctx *c) {
    c->r[0] = act::FACING;
    eng_060A23C0(c, M, eng::F_060A24C2);
}
SH2_ENTRY void st112_060A1874(sh2_ctx *c) {
    c->r[0] = act::FACING;
    eng_060A23C0(c, M, eng::F_060A24C2);
}

// 060A1908, mode 35: the frame's test (T = frame 2): the body from the test, which reads the frame again.
SH2_ENTRY void st112_060A1908(sh2_ctx *c) {
    eng_060A2506(c, M, eng::F_060A2564);
}
// 060A193E, mode 35: the call of the box block's clearer through R3 (R4 = R14 = the child), the last two
// clearers, then the body from the child's words on.
SH2_ENTRY void st112_060A193E(sh2_ctx *c) {
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, c->r[3], img(M, 0x060A25A6u));
    GCALL_ARGS(c, img(M, eng::F_0606DE54), img(M, 0x060A25ACu), c->r[14] + obj::POS);
    GCALL_ARGS(c, img(M, eng::F_0606DEB0), img(M, 0x060A25B8u), c->r[14] + obj::STATE_BLOCK);
    eng_060A2506(c, M, eng::F_060A25C0);
}
// 060A1948, mode 35: the last clearer, then the body from the child's words on.
SH2_ENTRY void st112_060A1948(sh2_ctx *c) {
    GCALL_ARGS(c, img(M, eng::F_0606DEB0), img(M, 0x060A25B8u), c->r[14] + obj::STATE_BLOCK);
    eng_060A2506(c, M, eng::F_060A25C0);
}
// 060A1974 and 060A19AA, mode 35: from the colour and from the speeds on: the body from the motion mode's
// store and from the height's, which store again the constants and the actor's fields already there.
SH2_ENTRY void st112_060A1974(sh2_ctx *c) {
    eng_060A2506(c, M, eng::F_060A25D0);
}
SH2_ENTRY void st112_060A19AA(sh2_ctx *c) {
    eng_060A2506(c, M, eng::F_060A2600);
}

// 060A1A62, mode 36: the timer's test past the frame's (R2 = the timer): the body from the test of T,
// which reads the timer again.
SH2_ENTRY void st112_060A1A62(sh2_ctx *c) {
    c->t = 1;
    eng_060A265E(c, M, eng::F_060A26C0);
}
// 060A1A74, mode 36: past the record count (R0 = the count, R4, R5, R7 set): the allocation, then the
// body from the test of the run.
SH2_ENTRY void st112_060A1A74(sh2_ctx *c) {
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(M, 0x060A26DEu));
    c->r[14] = c->r[0];
    eng_060A265E(c, M, eng::F_060A26E0);
}
// 060A1AA4, mode 36: past the last clearer (R14 = the shot).
SH2_ENTRY void st112_060A1AA4(sh2_ctx *c) {
    c->r[3] = 71;
    c->r[4] = 0;
    eng_060A265E(c, M, eng::F_060A2710);
}
// 060A1AD4, mode 36: at the shot's X (R2 = R3 = the side x the scale).
SH2_ENTRY void st112_060A1AD4(sh2_ctx *c) {
    c->macl = c->r[3];
    eng_060A265E(c, M, eng::F_060A2734);
}
// 060A1B04, mode 36: the shot's scale by the sign of the actor's (R2 = the scale, T = not negative).
SH2_ENTRY void st112_060A1B04(sh2_ctx *c) {
    if (!c->t) return eng_060A265E(c, M, eng::F_060A276A);
    wr16(c->r[14] + obj::SCALE, (uint32_t)((int32_t)c->r[2] >> 2) * 3u);
    wr32(c->r[14] + obj::ADEPTH, 0);
    eng_060A265E(c, M, eng::F_060A2780);
}
// 060A1B34, mode 36: at the store of +174 (R2 = the actor's +174): the body from the speeds' clearing,
// which clears them and copies the facing and +174 again.
SH2_ENTRY void st112_060A1B34(sh2_ctx *c) {
    eng_060A265E(c, M, eng::F_060A2780);
}

// 060A1BC4, mode 37: past the flight step (R0 = the frame): the object on the first tick of frame 2,
// else the body from its frame-2 test.
SH2_ENTRY void st112_060A1BC4(sh2_ctx *c) {
    if (rds8(c->r[14] + act::FRAME) == 2 && rds16(c->r[14] + act::FRAME_TIMER) == 0)
        return eng_060A27B0(c, M, eng::F_060A2834);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::FRAME);
    eng_060A27B0(c, M, eng::F_060A28C0);
}
// 060A1C4C, mode 37: the object's +261 (R3 = the actor's, R13 = the object), its owner, the attributes,
// then the body from its frame-2 test.
SH2_ENTRY void st112_060A1C4C(sh2_ctx *c) {
    wr8(c->r[13] + obj::SAVED_SIDE, c->r[3]);
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(M, eng::F_0607052C), img(M, 0x060A28B8u));
    c->r[0] = (uint32_t)rds8(c->r[14] + act::FRAME);
    eng_060A27B0(c, M, eng::F_060A28C0);
}
// 060A1C08, mode 37: the object's last clearer (R13 = the object), its fields, the attributes, then the
// body from its frame-2 test.
SH2_ENTRY void st112_060A1C08(sh2_ctx *c) {
    GCALL_ARGS(c, img(M, eng::F_0606DEB0), img(M, 0x060A2878u), c->r[13] + obj::STATE_BLOCK);
    const uint32_t a = c->r[14], o = c->r[13];
    const uint32_t s = rds16(a + act::SCALE);
    wr16(o + obj::COLOUR, 0x1870);
    copy8(c, a, o, act::FACING);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4);
    wr16(o + obj::SCALE, (uint32_t)((int32_t)(s + (s >> 31)) >> 1));
    wr16(o + obj::COUNTER, 0x0040);
    wr16(o + obj::HEADING, 0x0160);
    copy8(c, a, o, act::BIT);
    copy8(c, a, o, act::SAVED_SIDE);
    wr32(o + obj::PARENT, a);
    c->r[4] = a;
    c->r[5] = o;
    GCALL(c, img(M, eng::F_0607052C), img(M, 0x060A28B8u));
    c->r[0] = (uint32_t)rds8(c->r[14] + act::FRAME);
    eng_060A27B0(c, M, eng::F_060A28C0);
}
// 060A1C78, mode 37: the held object's place (R4 = the object, R5 = 2).
SH2_ENTRY void st112_060A1C78(sh2_ctx *c) {
    muls(c, rds8(c->r[14] + act::FACING) * 2u - 1u, rd16(c->r[14] + act::SCALE_X));
    wr32(c->r[4] + obj::X, rd32(c->r[14] + act::X) - (c->macl << 14));
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) << 8;
    mode37_place_rest(c);
}
// 060A1CA0, mode 37: the held object's place from its height on (R2 = the actor's height, R3 = the Y
// scale << 8, R4 = the object, R5 = 2).
SH2_ENTRY void st112_060A1CA0(sh2_ctx *c) {
    mode37_place_rest(c);
}

// 060A1DBE, mode 38: the launch's record count through R3 (R4 = 320), the allocation, then the body from
// the run's test.
SH2_ENTRY void st112_060A1DBE(sh2_ctx *c) {
    GCALL(c, c->r[3], img(M, 0x060A2A1Au));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(M, eng::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(M, 0x060A2A30u));
    eng_060A298E(c, M, eng::F_060A2A32);
}
namespace {

// Mode 38's launch from its angle past the random call (R0 = the number, R14 = 63): 320 to 383, its sine
// and cosine kept in the locals, the projectile's allocation, then the body from the run's test.
void mode38_launch(sh2_ctx *c) {
    c->r[14] = (c->r[0] & c->r[14]) | 0x140u;
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(M, 0x060A2A00u));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(M, 0x060A2A0Au));
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, img(M, eng::F_0607C6E2), img(M, 0x060A2A1Au), img(M, 0x060A2A30u));
    eng_060A298E(c, M, eng::F_060A2A32);
}
// Mode 38 from its spawning test on (R13 = the actor, the frame and the two angle words pushed): the
// launch on the first tick of frame 2; then, or else, the landing test: on the floor the landing by the
// body's exit, in the air the frame popped and back.
void mode38_spawn_test(sh2_ctx *c) {
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) == 2 && rds16(c->r[13] + act::FRAME_TIMER) == 0) {
        GRANDOM(c, img(M, 0x060A29F2u));
        c->r[14] = 0x3F;
        return mode38_launch(c);
    }
    if ((int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR)) {
        c->r[15] += 8;
        pop_saves(c, eng::SAVES_0606E5E0);
        RTS(c);
        return;
    }
    c->r[4] = c->r[13];
    eng_060A298E(c, M, eng::F_060A2BC4);
}

}  // namespace

// 060A1D4C, mode 38: the flight step from the store of the new X on (R5 = the X): the height, the air
// jump on a newly pressed 0x10 with jumps left, then the spawning test.
SH2_ENTRY void st112_060A1D4C(sh2_ctx *c) {
    wr32(c->r[13] + act::X, c->r[5]);
    wr32(c->r[13] + act::VHEIGHT, rd32(c->r[13] + act::VHEIGHT) + rd32(c->r[13] + act::AHEIGHT));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) + rd32(c->r[13] + act::VHEIGHT));
    if (rd16(c->r[13] + act::PRESSED) & 0x10u) {
        c->r[3] = (uint32_t)rds8(c->r[13] + act::AIR_JUMPS);
        if (c->r[3] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(M, eng::F_0606BCCE), img(M, 0x060A29E2u));
        }
    }
    mode38_spawn_test(c);
}
// 060A1D82, mode 38: the spawning test (past the air jump).
SH2_ENTRY void st112_060A1D82(sh2_ctx *c) {
    mode38_spawn_test(c);
}
// 060A1DA4, mode 38: the launch past the random call.
SH2_ENTRY void st112_060A1DA4(sh2_ctx *c) {
    mode38_launch(c);
}
// 060A1E08, mode 38: the projectile from its action byte on (R3 = 7, R4 = 64, R14 = the projectile).
SH2_ENTRY void st112_060A1E08(sh2_ctx *c) {
    wr8(c->r[14] + obj::ANIMATION, c->r[3]);
    wr8(c->r[14] + obj::STEP, 4);
    wr16(c->r[14] + obj::COLOUR, c->r[4]);
    muls(c, rds8(c->r[13] + act::FACING) * 2u - 1u, rd16(c->r[13] + act::SCALE_X));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - (c->macl << 14));
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE_Y) << 12;
    c->r[12] = 0;
    eng_060A298E(c, M, eng::F_060A2AAC);
}
// 060A1E3A, mode 38: the projectile's height (R3 = the actor's Y scale).
SH2_ENTRY void st112_060A1E3A(sh2_ctx *c) {
    c->r[3] <<= 12;
    c->r[12] = 0;
    eng_060A298E(c, M, eng::F_060A2AAC);
}
// 060A1E7A, mode 38: from the projectile's +148 on (R4 = 64, R12 = 0): the copies, then the body from its
// side byte.
SH2_ENTRY void st112_060A1E7A(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + 148, c->r[12]);
    copy8(c, a, o, act::FACING);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    copy16(c, a, o, act::SCALE);
    wr16(o + obj::LIFE, c->r[4]);
    copy8(c, a, o, act::BIT);
    eng_060A298E(c, M, eng::F_060A2B04);
}

// 060A217C, mode 40: the projectile's colour (R4 = 64), then the body from its place.
SH2_ENTRY void st112_060A217C(sh2_ctx *c) {
    wr16(c->r[14] + obj::COLOUR, c->r[4]);
    c->r[3] = (uint32_t)rds8(c->r[13] + act::FACING);
    eng_060A2CF0(c, M, eng::F_060A2DE8);
}
// 060A21DE, mode 40: from the projectile's +152 on (R4 = 64, R12 = 0): its last speeds and copies, the
// attributes, sound 29, then the body from the request's fields.
SH2_ENTRY void st112_060A21DE(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + 152, c->r[12]);
    wr32(o + 148, c->r[12]);
    copy8(c, a, o, act::FACING);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    copy16(c, a, o, act::SCALE);
    wr16(o + obj::LIFE, c->r[4]);
    copy8(c, a, o, act::BIT);
    copy8(c, a, o, act::SAVED_SIDE);
    wr32(o + obj::PARENT, a);
    c->r[4] = a;
    c->r[5] = o;
    GCALL(c, img(M, eng::F_0607052C), img(M, 0x060A2E74u));
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(M, 0x060A2E7Cu));
    c->r[4] = bss(M, eng::SPAWN_REQUEST);
    c->r[3] = rd32(c->r[14] + obj::X);
    eng_060A2CF0(c, M, eng::F_060A2E84);
}
// 060A2252, mode 40: from the request's +50 on: the body from it, which reads the colour again.
SH2_ENTRY void st112_060A2252(sh2_ctx *c) {
    eng_060A2CF0(c, M, eng::F_060A2EB4);
}

// 060A2360, mode 41: the down key's step (T = the key not held, R5 = the step up, R14 = the actor), then
// the body from the depth steering on.
SH2_ENTRY void st112_060A2360(sh2_ctx *c) {
    if (!c->t && (int32_t)rd32(c->r[14] + act::VHEIGHT) < 0x00060000)
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[5]);
    c->r[2] = rd16(c->r[14] + act::HELD);
    c->r[3] = 0x8000;
    eng_060A2F40(c, M, eng::F_060A2FDE);
}
// 060A23C0, mode 41: the X speed's drag (R3 = the speed, R4 and R5 the steps down and up, R6 the rest
// mask), the height speed's when its keys are released, then the body from the depth speed's drag on.
SH2_ENTRY void st112_060A23C0(sh2_ctx *c) {
    c->r[2] = c->r[3] + ((int32_t)c->r[3] > 0 ? c->r[4] : c->r[5]);
    if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
    wr32(c->r[14] + act::VX, c->r[2]);
    if (!(rd16(c->r[14] + act::HELD) & 0x0030u)) {
        c->r[2] = rd32(c->r[14] + act::VHEIGHT);
        c->r[2] += (int32_t)c->r[2] > 0 ? c->r[4] : c->r[5];
        if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
        wr32(c->r[14] + act::VHEIGHT, c->r[2]);
    }
    eng_060A2F40(c, M, eng::F_060A309C);
}
// 060A2506, mode 41: back to action 53 (the action reset, then the body from the gauge attack's test).
SH2_ENTRY void st112_060A2506(sh2_ctx *c) {
    GCALL_ARGS(c, img(M, eng::F_0606D6E8), img(M, 0x060A3170u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 53);
    eng_060A2F40(c, M, eng::F_060A3190);
}

// 060A1F88, mode 39, past the pushes of R14, R13 and PR (R13 = the actor): the three words taken back
// into their registers and the body from its head, which pushes them again.
SH2_ENTRY void st112_060A1F88(sh2_ctx *c) {
    const uint32_t actor = c->r[13];
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    c->r[4] = actor;
    eng_060A2BE2(c, M, eng::F_060A2BE2);
}
