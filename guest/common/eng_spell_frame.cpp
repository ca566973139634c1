// The spell-casting kind's per-frame framework, each on actor R4: the check dispatcher (the idle turn,
// then the five checks selected by +273), the motion dispatcher (the kind's jump table of modes 26 to
// 45, the shared motion step otherwise, then the re-run of the checks) and the reaction step.
#include <iterator>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06091852;

void finish(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The checks of the dispatcher in their order: the bit of +273 (read anew before each), the check,
// its canonical return point, and whether a non-zero low byte of its R0 ends the dispatcher.
const struct {
    uint8_t bit;
    uint32_t routine, ret;
    bool stop;
} checks[] = {
    {0x01, vs::F_060910BE, 0x060918BCu, false}, {0x04, vs::F_06091550, 0x060918C8u, true},
    {0x10, vs::F_060917F4, 0x060918DAu, true},  {0x02, vs::F_06091270, 0x060918ECu, true},
    {0x08, vs::F_060914CA, 0x060918FEu, false},
};

// The call stubs of the motion table: offset from the branch base, routine, canonical return point.
const struct {
    int16_t offset;
    uint32_t routine, ret;
} stubs[] = {
    {42, vs::F_0608EEF0, 0x0609195Au},  {52, vs::F_0608F094, 0x06091964u},
    {62, vs::F_0608F26E, 0x0609196Eu},  {72, vs::F_0608F468, 0x06091978u},
    {82, vs::F_0608F6B0, 0x06091982u},  {92, vs::F_0608F9FA, 0x0609198Cu},
    {102, vs::F_0608FC8C, 0x06091996u}, {112, vs::F_0608FE4C, 0x060919A0u},
    {122, vs::F_0608FF1C, 0x060919AAu}, {132, vs::F_06090214, 0x060919B4u},
    {142, vs::F_06090472, 0x060919BEu}, {152, vs::F_060906AC, 0x060919C8u},
    {162, vs::F_06090950, 0x060919D2u}, {172, vs::F_06090B1C, 0x060919DAu},
    {180, vs::F_06090CF4, 0x060919E2u}, {188, vs::F_06090EC8, 0x060919EAu},
    {196, vs::F_0608EE64, 0x060919F4u}, {206, vs::F_0606A534, 0x060919FEu},
};

}  // namespace

// 06091852: the check dispatcher. Nothing while a reaction is pending; in actions 22 and 23 (and while
// the kernel's idle block byte is 0) one random draw in 1,024 with its low ten bits clear turns the
// actor idle through a tail jump; otherwise the checks of bits 0, 2, 4, 1 and 3.
SH2_BODY(eng_06091852, vs::F_06091852)
void eng_06091852(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + obj::REACTION);
    if (c->r[0] != 0) return finish(c);
    c->r[0] = rd8(c->r[14] + obj::ANIMATION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, img(m, 0x06091880u));
        if ((c->r[0] & 0x3FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0608EB7A));
        }
    }
    for (const auto &k : checks) {
        c->r[0] = rd8(c->r[14] + 273);
        if (!(c->r[0] & k.bit)) continue;
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.routine), img(m, k.ret));
        if (k.stop && (c->r[0] & 0xFFu) != 0) return finish(c);
    }
    finish(c);
}

// 0609190A (R14 pushed, then 0609190C pushes PR): the motion dispatcher. Modes 26 to 45 take the stub
// that their halfword of the kind's table selects (read from the image at every use); an offset that
// is no stub's is a computed branch from the base. Every other mode runs the shared motion step. Then,
// when +274 is 1, the checks run again and +274 is cleared.
SH2_BODY(eng_0609190A, vs::F_0609190A, vs::F_0609190C)
void eng_0609190A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, S, entry == vs::F_0609190C ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + obj::STEP) - 26u;
    c->r[4] = c->r[14];
    if (c->r[0] < 20) {
        c->r[0] = (uint32_t)(int32_t)rds16(img(m, vs::SPELL_MOTION_TABLE) + 2 * c->r[0]);
        const auto *s = std::begin(stubs);
        while (s != std::end(stubs) && s->offset != (int32_t)c->r[0]) ++s;
        if (s == std::end(stubs)) GJUMP(c, img(m, vs::SPELL_MOTION_BASE) + c->r[0]);
        GCALL(c, img(m, s->routine), img(m, s->ret));
    } else {
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x060919FEu));
    }
    c->r[0] = rd8(c->r[14] + 274);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06091852), img(m, 0x06091A0Au));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c);
}

// 06091A54 (R14 pushed, R0 = 86, then 06091A58 pushes PR and reads the action at R4 + R0): the
// reaction step. A knocked-back actor (actions 96 to 98, +148 negative) recovers on a press of 0x04;
// then the reaction +275 picks the kind's answers to 54 and 184 or the shared reaction dispatcher, a
// tail jump with the frame popped.
SH2_BODY(eng_06091A54, vs::F_06091A54, vs::F_06091A58)
void eng_06091A54(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06091A54) c->r[0] = 86;
    push_saves(c, S, entry == vs::F_06091A58 ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[2] = rd8(c->r[14] + c->r[0]);
    if (c->r[2] >= 96 && c->r[2] < 99 && (int32_t)rd32(c->r[14] + obj::AX) < 0 &&
        (rd16(c->r[14] + 420) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x06091A84u));
    }
    c->r[0] = rd8(c->r[14] + obj::REACTION);
    const uint32_t target = c->r[0] == 54    ? img(m, vs::F_0608E9CA)
                            : c->r[0] == 184 ? img(m, vs::F_0608E996)
                                             : img(m, vs::F_0606A638);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, target);
}
