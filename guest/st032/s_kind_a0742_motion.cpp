// The motion modes of the kind at 060A0742: the leap of mode 26 (ST012.BIN's, held in guest/common),
// the short and long rushes of modes 27 and 28 (an object left behind on the first tick of every fourth
// animation frame, the input checks again once the action ends) and the missile action of mode 29 (two
// missiles and a companion object, standing again or action 9 when the points ran out).
//
// Mode 29's registers: R14 = the actor, R13 = the new object, R8 = 060094F4, R9 = 176, R10 = 06009478,
// R11 = 320, R12 = 528; [R15] holds the missiles' scale bonus as a halfword.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A096A, st012_0609A206)

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;

enum rush_entry { R_START, R_LOOK };

// Modes 27 (frames 1 to 7) and 28 (frames 1 to 15); R_LOOK is the throw's second half, entered with
// R14 = the actor, both saves pushed and R4 = the request record.
void rush(sh2_ctx *c, uint32_t entry, bool long_rush, rush_entry e) {
    const sh2_saves &S = st032::SAVES_060A0A78;
    if (e == R_LOOK) goto look;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, entry + 0x10u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        goto leave;
    }
    {
        const uint32_t step = rd8(c->r[14] + act::FRAME);
        if (step == 0 || step > (long_rush ? 15u : 7u)) goto leave;
        const uint32_t v = rd32(c->r[14] + act::VX);
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) != 0 ? 0u - v : v));
        if ((step & 3u) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    }
    stage_rush_place(c->r[14], Q);
    if (!long_rush) wr8(Q + 52, 65);
    c->r[4] = Q;
    c->r[0] = long_rush ? 52 : 54;
    if (long_rush) c->r[2] = 65;
    c->r[5] = 0;
    c->r[3] = 0x80;
look:
    if (long_rush) wr8(Q + 52, 65);
    stage_rush_look(c->r[14], Q);
    c->r[4] = Q;
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
leave:
    pop_saves(c, S);
    RTS(c);
}

// One 320-byte object of mode 29 with the handler `h` (R13 = it, or 0); the calls return inside the
// routine from `ret` on.
#define MISSILE_RECORDS(c, h, ret)                                                                           \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[11];                                                                              \
        GCALL((c), (c)->r[8], (ret));                                                                        \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = (c)->r[9];                                                                               \
        (c)->r[5] = (c)->r[12];                                                                              \
        (c)->r[7] = (h);                                                                                     \
        GCALL((c), (c)->r[10], (ret) + 0x0Au);                                                               \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)
// Its five block clears, the calls returning from `ret` on.
#define MISSILE_CLEARS(c, ret)                                                                               \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 0x08u, (c)->r[13] + 76u);                                  \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 0x10u, (c)->r[13] + 100u);                                 \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 0x18u, (c)->r[13] + 120u);                                 \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 0x20u, (c)->r[13] + 196u);                                 \
    } while (0)

enum missile_entry : uint32_t {
    // 060A0C44: motion mode 29, the missiles, R4 = the actor.
    M_START = 0x060A0C44u,
    // 060A0C7E: PR and R8 to R14 popped (the local and MACL already), then a jump to R2 (R4 = the actor).
    M_EXIT_R2 = 0x060A0C7Eu,
    // 060A0D06: the first missile after its first block clear (R13 = it, the whole frame in place).
    M_AFTER_FIRST_CLEAR = 0x060A0D06u,
    // 060A0D16: the first missile after its third block clear, then the companion and the second missile.
    M_AFTER_THIRD_CLEAR = 0x060A0D16u,
};

}  // namespace

SH2_INNER(st032_missiles, 0x060A0C44u, 0x060A0C7Eu, 0x060A0D06u, 0x060A0D16u)
void st032_missiles(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st032::SAVES_060A0C44;
    switch (e) {
    case M_EXIT_R2: goto exit_r2;
    case M_AFTER_FIRST_CLEAR: goto clear_76;
    case M_AFTER_THIRD_CLEAR: goto clear_120;
    case M_START: break;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], 8u * rd8(c->r[14] + 268));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            c->macl = rd32(c->r[15]);
            c->r[15] += 4;
            c->r[2] = game::F_0606C4EC;
            goto exit_r2;
        }
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[8] = k0::F_060094F4;
    c->r[9] = 176;
    c->r[10] = k0::F_06009478;
    c->r[11] = 320;
    c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 2) goto second;
    MISSILE_RECORDS(c, game::F_0607D306, 0x060A0CF0u);
    if (c->r[13] == 0) goto companion;
    c->r[2] = game::F_0606CD04;
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A0D06u, c->r[13]);
clear_76:
    c->r[4] = c->r[13] + 76u;
    GCALL(c, game::F_0606CD04, 0x060A0D0Eu);
    c->r[2] = game::F_0606CD5C;
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A0D16u, c->r[13] + 100u);
clear_120:
    c->r[4] = c->r[13] + 120u;
    GCALL(c, game::F_0606CD5C, 0x060A0D1Eu);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A0D26u, c->r[13] + 196u);
    stage_missile_fields(c->r[14], c->r[13], rd16(c->r[15]), false, &c->macl);
    GCALL_ARGS(c, game::F_0606F434, 0x060A0D90u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A0D98u, 32u);
companion:
    MISSILE_RECORDS(c, game::F_0607CBDA, 0x060A0DA0u);
    if (c->r[13] != 0) {
        MISSILE_CLEARS(c, 0x060A0DB0u);
        stage_missile_companion(c->r[14], c->r[13]);
        GCALL_ARGS(c, game::F_0606F434, 0x060A0E0Au, c->r[14], c->r[13]);
    }
second:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 5) {
        MISSILE_RECORDS(c, game::F_0607D306, 0x060A0E20u);
        if (c->r[13] != 0) {
            MISSILE_CLEARS(c, 0x060A0E30u);
            stage_missile_fields(c->r[14], c->r[13], rd16(c->r[15]), true, &c->macl);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            c->r[15] += 4;
            pop_saves(c, S);
            GJUMP(c, game::F_0606F434);
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
exit_r2:
    pop_saves(c, st032::SAVES_060A0C7E);
    GJUMP(c, c->r[2]);
}

namespace {

#undef MISSILE_RECORDS
#undef MISSILE_CLEARS

}  // namespace

// 060A0A78: motion mode 27, the short rush, R4 = the actor.
SH2_ENTRY void st032_060A0A78(sh2_ctx *c) {
    rush(c, 0x060A0A78u, false, R_START);
}
// 060A0B34: its throw's look and the object's start (R14 = the actor, R4 = the request, saves pushed).
SH2_ENTRY void st032_060A0B34(sh2_ctx *c) {
    rush(c, 0x060A0A78u, false, R_LOOK);
}
// 060A0B5C: motion mode 28, the long rush, R4 = the actor.
SH2_ENTRY void st032_060A0B5C(sh2_ctx *c) {
    rush(c, 0x060A0B5Cu, true, R_START);
}
// 060A0C18: its throw's action byte, look and start (registers as for 060A0B34).
SH2_ENTRY void st032_060A0C18(sh2_ctx *c) {
    rush(c, 0x060A0B5Cu, true, R_LOOK);
}
