// The attribute point distribution: every occupied slot's working character_record is reset from
// the character's parameter block and its level's points spread over the six attributes (evenly, at
// random, or by the player on the allocation screen), capped at 32 per attribute, then committed.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// A slot number comes from a byte (-128 to 127), so every record it picks lies inside the high bank:
// the routines below work on the records in place.
static_assert(sh2_is_hi(k0::WORK_RECORDS - 128 * vst::RECORD_SIZE) &&
              sh2_is_hi(k0::WORK_RECORDS + 128 * vst::RECORD_SIZE - 1));
static_assert(sh2_is_hi(k0::CHAR_RECORDS - 128 * vst::RECORD_SIZE) &&
              sh2_is_hi(k0::CHAR_RECORDS + 128 * vst::RECORD_SIZE - 1));

uint32_t work(uint32_t s) {
    return k0::WORK_RECORDS + vst::RECORD_SIZE * s;
}
uint8_t *record(uint32_t base, uint32_t s) {
    return sh2_hi_ptr(base + vst::RECORD_SIZE * s);
}
bool empty_slot(uint32_t s) {
    return rds8(k0::MATCH_ID + s) == 0xFFFFFFFFu;
}
uint32_t kind(uint32_t s) {
    return rds8(k0::SLOT_SELECTION + vst::SEL_ROW * s + vst::SEL_KIND);
}

// The record at a register's address: in place when it lies whole in the high bank (a slot's record
// always does), through the bus otherwise.
uint8_t *whole(uint32_t at) {
    return sh2_is_hi(at) && (at & 0xFFFFFu) <= 0x100000u - vst::RECORD_SIZE ? sh2_hi_ptr(at) : nullptr;
}
struct rec {
    uint8_t *p;
    uint32_t a;
    explicit rec(uint32_t at) : p(whole(at)), a(at) {}
    uint32_t get(uint32_t k) const { return p ? p[k] : rd8(a + k); }
    void put(uint32_t k, uint32_t v) const {
        if (p)
            p[k] = (uint8_t)v;
        else
            wr8(a + k, v);
    }
};

// No attribute above 32: the excess comes off the bonus and stays among the remaining points.
void cap(const rec &w) {
    for (uint32_t i = 0; i < 6; ++i) {
        uint32_t t =
            (w.get(vst::REC_EXTRA + i) + w.get(vst::REC_BASE + i) + w.get(vst::REC_BONUS + i)) & 0xFFu;
        if (t > vst::ATTR_CAP) w.put(vst::REC_BONUS + i, w.get(vst::REC_BONUS + i) + vst::ATTR_CAP - t);
    }
}

}  // namespace

// 06064480: R4 = a slot (s8); its working record reset: experience and the kept words 0, the level
// from the committed record, the base values from the character's parameter block, no bonus or extra.
SH2_ENTRY void vstart_06064480(sh2_ctx *c) {
    const uint32_t s = c->r[4] = sx8(c->r[4]);
    c->r[5] = work(s);
    uint8_t *w = record(k0::WORK_RECORDS, s);
    sh2_put_be32(w, 0);
    for (uint32_t k = 4; k <= 10; k += 2) sh2_put_be16(w + k, 0);
    w[vst::REC_LEVEL] = record(k0::CHAR_RECORDS, s)[vst::REC_LEVEL];
    for (uint32_t i = 0; i < 6; ++i) w[vst::REC_EXTRA + i] = 0;
    const uint32_t params = c->r[6] = rd32(vst::CHAR_PARAMS + 4 * rds8(k0::MATCH_ID + s));
    for (uint32_t i = 0; i < 6; ++i) w[vst::REC_BASE + i] = (uint8_t)rd32(params + 36 + 4 * i);
    for (uint32_t i = 0; i < 6; ++i) w[vst::REC_BONUS + i] = 0;
    RTS(c);
}

// 06064472: the reset for editing, when the slot is occupied.
SH2_ENTRY void vstart_06064472(sh2_ctx *c) {
    if (empty_slot(sx8(c->r[4]))) RTS(c);
    GJUMP(c, vst::F_06064480);
}

// 060642D2: R4 = a slot; the level's points evenly, the remainder of the division on attribute 5.
// R14 = the slot, R13 = the working record.
SH2_ENTRY void vstart_060642D2(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060642D2);
    c->r[14] = sx8(c->r[4]);
    if (empty_slot(c->r[14])) goto out;
    c->r[13] = work(c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06064480, 0x060642E8u);
    c->r[1] = rd8(c->r[13] + vst::REC_LEVEL);
    c->r[0] = 6;
    GCALL(c, k0::F_0601B6A0, 0x060642F4u);
    {
        const rec w(c->r[13]);
        const uint32_t share = c->r[0];
        for (uint32_t i = 0; i < 5; ++i) w.put(vst::REC_BONUS + i, share);
        w.put(vst::REC_BONUS + 5, w.get(vst::REC_LEVEL) - 5 * share);
        cap(w);
    }
out:
    pop_saves(c, vst::SAVES_060642D2);
    RTS(c);
}

// 06064330: R4 = a slot; five random bonuses of 0 to 2 x (level / 6), none past the points left,
// and what is left on attribute 5. R14 = the slot, R13 = the working record, R12 = m, R11 = the
// points left, R10 = the attribute.
SH2_ENTRY void vstart_06064330(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06064330);
    c->r[14] = sx8(c->r[4]);
    if (empty_slot(c->r[14])) goto out;
    c->r[13] = work(c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06064480, 0x06064346u);
    c->r[1] = rd8(c->r[13] + vst::REC_LEVEL);
    c->r[0] = 6;
    GCALL(c, k0::F_0601B6A0, 0x06064352u);
    c->r[12] = 2 * c->r[0] + 1;
    c->r[11] = rd8(c->r[13] + vst::REC_LEVEL);
    c->r[10] = 0;
attribute:
    GRANDOM_MOD(c, c->r[12], 0x06064362u, 0x0606436Au);
    if ((int32_t)sx16(c->r[11]) < (int32_t)sx16(c->r[0])) c->r[0] = c->r[11];
    c->r[11] -= c->r[0];
    wr8(c->r[13] + vst::REC_BONUS + c->r[10], c->r[0]);
    c->r[10] += 1;
    if ((int32_t)c->r[10] < 5) goto attribute;
    wr8(c->r[13] + vst::REC_BONUS + 5, c->r[11]);
    cap(rec(c->r[13]));
out:
    pop_saves(c, vst::SAVES_06064330);
    RTS(c);
}

// 06064600: R4 = a slot; the allocation screen's record, prepared by the slot's kind.
SH2_ENTRY void vstart_06064600(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06064600);
    c->r[14] = sx8(c->r[4]);
    wr32(vst::ALLOC_RECORD, work(c->r[14]));
    c->r[4] = c->r[14];
    switch (kind(c->r[14])) {
    case 0: GCALL(c, vst::F_060642D2, 0x06064628u); break;
    case 1: GCALL(c, vst::F_06064330, 0x06064634u); break;
    case 2: GCALL(c, vst::F_06064472, 0x06064640u); break;
    default: break;
    }
    pop_saves(c, vst::SAVES_06064600);
    RTS(c);
}

// 06064668: every occupied slot prepared by its kind and committed, in slot order; R0 = 0, or -1 when
// an allocation screen was left with the exit combination (that slot and the later ones stay as they
// were). R14 = the slot, R13 = the result.
SH2_ENTRY void vstart_06064668(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06064668);
    c->r[13] = 0;
    c->r[14] = 0;
slot:
    if (empty_slot(c->r[14])) goto next;
    c->r[4] = c->r[14];
    c->r[12] = kind(c->r[14]);
    if (c->r[12] == 2) {
        GCALL(c, vst::F_06063268, 0x06064690u);
        if (sx16(c->r[0]) == 0xFFFFFFFFu) {
            c->r[13] = 0xFFFFFFFFu;
            goto done;
        }
    } else if (c->r[12] == 0) {
        GCALL(c, vst::F_060642D2, 0x060646A4u);
    } else if (c->r[12] == 1) {
        GCALL(c, vst::F_06064330, 0x060646B0u);
    }
    {
        const uint32_t to = k0::CHAR_RECORDS + vst::RECORD_SIZE * c->r[14], from = work(c->r[14]);
        uint8_t *dst = whole(to), *src = whole(from);
        if (dst && src && (to & 3) == 0 && (from & 3) == 0)
            memmove(dst, src, vst::RECORD_SIZE);
        else
            for (uint32_t k = 0; k < vst::RECORD_SIZE; k += 4) wr32(to + k, rd32(from + k));
    }
next:
    c->r[14] += 1;
    if ((int32_t)sx16(c->r[14]) < 6) goto slot;
done:
    c->r[0] = c->r[13];
    pop_saves(c, vst::SAVES_06064668);
    RTS(c);
}
