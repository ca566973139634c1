// The radial burst of the fourth kind's mode 41 (action 222). R11 = Q = the stat byte +268 x 8 + 176.
// In frame 2: on its first tick the lead object (handler 0607DCD2) held in +196; every fourth tick a
// ground-level object (handler 0607ECE6) moving along the angle timer x 32 at speed Q, and sound
// effect 32 as the tail call. At the animation end the actor stands, or takes the exhausted state when
// its gauge is negative. Stack: two longs below the saves for the sine and the cosine words.
#include "guest/common/eng_radial_burst.h"

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Each call serves the actor in R4 and leaves by a tail jump to a state routine once the animation
// has ended, by a plain return when nothing is due, or by a tail jump into the sound request after
// a burst object was made. The row `k` supplies what differs between modules. Lead and burst
// objects share one sequence: count, allocation, block resets, fields copied from the actor, then
// F_0607052C with actor and object. Every exit first gives back the two stack longs and the saves,
// so a routine jumped to returns straight to this one's caller.
void eng_radial_burst(sh2_ctx *c, const sh2_reloc *m, const eng_burst_kind &k) {
    const sh2_saves &S = vs::SAVES_060896BE;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 176;
    const uint32_t stat = rd8(c->r[14] + 268);
    // A stat byte of 10 gives 256 either way. A byte of 200 gives 1776 unsigned but -272 signed;
    // signed, 234 gives exactly 0 and 255 gives 168.
    c->r[11] = (k.stat_signed ? (uint32_t)(int32_t)(int8_t)stat : stat) * 8u + 176u;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        // The actor moves to R4 before the saves are popped, because the gauge test and both jump
        // targets use R4 afterwards.
        c->r[4] = c->r[14];
        c->r[15] += 8;
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) != 2) goto done;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, k.ret + 0x30u);
        c->r[6] = c->r[0];
        c->r[4] = c->r[12];
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607DCD2);
        GCALL(c, k0::F_06009478, k.ret + 0x3Eu);
        c->r[13] = c->r[0];
        // A failed allocation skips only the lead object: STATUS_OBJ keeps its old value and the
        // burst below is still tried on this tick.
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), k.ret + 0x4Au);
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), k.ret + 0x52u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, vs::F_0606DE32), k.ret + 0x5Au);
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, vs::F_0606DE54), k.ret + 0x62u);
            c->r[4] = c->r[13] + 196;
            GCALL(c, img(m, vs::F_0606DEB0), k.ret + 0x6Au);
            wr32(c->r[13] + 8, c->r[14]);
            wr16(c->r[13] + 84, 160);
            wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
            wr16(c->r[13] + 164, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), k.ret + 0x9Au);
        }
    }
    // Signed remainder with the dividend in R1 and the divisor in R0. Ticks 0, 4, 8 and so on
    // pass, so tick 0 can make both objects.
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, k.ret + 0xA6u);
    if (c->r[0] != 0) goto done;
    // The mask wraps the angle at 1024: timer 4 gives 128, timer 28 gives 896 and timer 32 is back
    // at 0, so the bursts step through eight angles.
    c->r[13] = (rd16(c->r[14] + act::FRAME_TIMER) * 32u) & 1023u;
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009764, k.ret + 0xB4u);
    // The cosine goes to 4 - sine_at, so sine_at has to be 0 or 4; a value of 2 would put both
    // words in one place.
    wr16(c->r[15] + k.sine_at, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009772, k.ret + 0xBEu);
    wr16(c->r[15] + 4 - k.sine_at, c->r[0]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, k.ret + 0xC8u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607ECE6);
    GCALL(c, k0::F_06009478, k.ret + 0xD6u);
    c->r[13] = c->r[0];
    // Without a free record the tick ends here, and the sound is not requested either.
    if (c->r[13] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), k.ret + 0xE2u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), k.ret + 0xEAu);
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), k.ret + 0xF2u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), k.ret + 0xFAu);
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), k.ret + 0x102u);
    wr16(c->r[13] + 160, 0x1850);
    wr32(c->r[13] + 124, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 128, 0);
    wr32(c->r[13] + 132, rd32(c->r[14] + act::DEPTH));
    c->r[5] = 256;
    c->r[1] = rds16(c->r[15] + k.sine_at) * 32u;
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, k.ret + 0x120u);
    // The low 32 bits of the product carry the sign correctly, so a negative Q reverses this
    // component and the one at +144 together.
    c->macl = c->r[11] * c->r[0];
    wr32(c->r[13] + 136, c->macl);
    wr32(c->r[13] + 140, 0);
    c->r[1] = rds16(c->r[15] + 4 - k.sine_at) * 32u;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, k.ret + 0x138u);
    c->macl = c->r[11] * c->r[0];
    wr32(c->r[13] + 144, c->macl);
    wr32(c->r[13] + 156, 0);
    wr32(c->r[13] + 152, 0);
    wr32(c->r[13] + 148, 0);
    wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    // Q also goes into +164, where the lead object takes the actor's SCALE.
    wr16(c->r[13] + 164, c->r[11]);
    wr16(c->r[13] + 180, 16);
    wr16(c->r[13] + 176, 0);
    wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), k.ret + 0x178u);
    c->r[4] = 32;
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
