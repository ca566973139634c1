// The selection window: a small window above a character that grows open, pulses while the owner's
// pad moves through an entry table, shows the current entry's icon (and, for the character's own
// tables, a marker while the gauge is too low for the entry), hands the choice and a reaction number
// to the owner and shrinks closed.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The window's screen test: the right edge is widened, the left edge and the vertical bounds are not.
bool on_screen(uint32_t a) {
    const int32_t x = (int16_t)rd16(a + 28), y = (int16_t)rd16(a + 30);
    return x > -64 && x < 384 + sh2_wide_x && y > -64 && y < 480;
}

void pop_frame(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06078004);
}

// Icon and marker: placed again, lifted by 24 pixels at the height scale, at the window's scales;
// then `next` fills in the sprite.
void lifted(sh2_ctx *c, const sh2_reloc *m, uint32_t place_ret, uint32_t lift_ret,
            void (*next)(sh2_ctx *, const sh2_reloc *)) {
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), place_ret);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE_Y) * 24);
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, lift_ret);
    const uint32_t a = c->r[14];
    wr16(a + 30, rd16(a + 30) - c->r[0]);
    wr16(a + 32, rd16(a + obj::SCALE_X));
    wr16(a + 34, rd16(a + obj::SCALE_Y));
    next(c, m);
}

// The gauge marker (pattern 20 of the first built-in set), drawn by a tail call when on the screen.
void marker(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    wr32(a + 56, rd32(bss(m, vs::SPRITES_A)));
    wr32(a + 52, 0x48000);
    wr16(a + 24, 20);
    wr16(a + 50, 0x40);
    if (on_screen(a)) {
        c->r[4] = a + 16;
        pop_frame(c);
        GJUMP(c, k0::F_0600FC9C);
    }
    pop_frame(c);
    RTS(c);
}

void plain_cost(sh2_ctx *c, const sh2_reloc *m);
void fraction_cost(sh2_ctx *c, const sh2_reloc *m);

// The icon of the current entry E (kept in the frame's first word); then, on the character's own
// tables only, the marker while the gauge does not exceed the entry's threshold.
void icon(sh2_ctx *c, const sh2_reloc *m) {
    {
        const uint32_t a = c->r[14];
        const uint32_t e = c->r[10] + rds16(c->r[15] + 4) * 4;
        wr32(c->r[15], e);
        wr32(a + 56, rd32(bss(m, vs::OBJ_TYPE_RECORDS) + 16 * rd32(e)));
        wr32(a + 52, rd32(e + 4));
        wr16(a + 24, rd16(e + 10));
        wr16(a + 50, rd32(e + 12));
    }
    if (on_screen(c->r[14])) {
        c->r[4] = c->r[14] + 16;
        GCALL(c, k0::F_0600FC9C, img(m, 0x060783B2u));
    }
    if (c->r[10] == img(m, vs::FLASH_1)) goto out;
    c->r[4] = rd32(rd32(c->r[15]) + 16);
    c->r[5] = rds16(c->r[13] + 246);
    if ((c->r[4] & 0xFFFF0000u) == 0x10000u) return fraction_cost(c, m);
    return plain_cost(c, m);
out:
    pop_frame(c);
    RTS(c);
}

// The marker's test for a cost as a fraction of the gauge maximum: R4 = the entry's cost word (mode 1).
void fraction_cost(sh2_ctx *c, const sh2_reloc *m) {
    c->r[1] = rds16(c->r[13] + 248);
    c->r[0] = c->r[4] & 0xFFFFu;
    GCALL(c, k0::F_0601BBE0, img(m, 0x060783DCu));
    if ((uint32_t)rds16(c->r[13] + 246) > (c->r[0] >> 1)) {
        pop_frame(c);
        RTS(c);
        return;
    }
    lifted(c, m, img(m, 0x06078402u), img(m, 0x06078416u), marker);
}

// The marker's test for a plain cost: R4 = the entry's cost word, R5 = the owner's gauge.
void plain_cost(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)c->r[5] > (int32_t)sx16(c->r[4] >> 1)) {
        pop_frame(c);
        RTS(c);
        return;
    }
    lifted(c, m, img(m, 0x06078402u), img(m, 0x06078416u), marker);
}

}  // namespace

// 06078004 (canonical): selection window R4 of the owner +8 over the entry table +12 (20-byte entries).
// R14 = the window, R13 = the owner, R11 = 2, R10 = the table; the frame holds the current entry's
// address (+0) and the cursor times 5 (+4).
// VS.BIN enters it inside its frame too: 060780CA at the running step, 060781D0 at the confirm test,
// 060782CC at the window body's sprite after its placement and 060783EC at the marker's test for a
// plain cost. TVS.BIN's head pushes six saves and sets R14 and R11 before 06078014 (its body) pushes
// the rest; it enters inside the frame at 06078190 (the next entry's test, its pad bits matched),
// 06078254 (the forced cancel's test) and 060783CC (the marker's test for a fraction cost, R4 = the
// cost word), with R12 = 256 throughout.
SH2_BODY(eng_06078004, vs::F_06078004, vs::F_060780CA, vs::F_060781D0, vs::F_060782CC, vs::F_060783EC,
         vs::F_06078014, vs::F_06078190, vs::F_06078254, vs::F_060783CC)
void eng_06078004(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060780CA) goto running;
    if (entry == vs::F_060781D0) goto confirm;
    if (entry == vs::F_060782CC) goto body_sprite;
    if (entry == vs::F_060783EC) return plain_cost(c, m);
    if (entry == vs::F_06078190) goto next_entry;
    if (entry == vs::F_06078254) goto forced_cancel;
    if (entry == vs::F_060783CC) return fraction_cost(c, m);
    push_saves(c, vs::SAVES_06078004, entry == vs::F_06078014 ? 6 : 0);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + obj::PARENT);
    c->r[11] = 2;
    {
        const uint32_t a = c->r[14], o = c->r[13];
        if (rd16(a + obj::STATE) <= 1 && (rd16(o + obj::STATE) >= 2 || rd16(o + obj::RUN) == 0))
            wr16(a + obj::STATE, 2);
        if (rd8(o + obj::ANIMATION) >= 96 && rd8(o + obj::ANIMATION) <= 159) wr32(a + obj::ADEPTH, 2);
        switch (rd16(a + obj::STATE)) {
        case 0:
            if (rd8(k0::STORY_PAUSE) != 0) goto out;
            c->r[4] = a + obj::DRAW;
            GCALL(c, k0::F_06005C82, img(m, 0x06078084u));
            {
                const uint32_t w = c->r[14];
                wr16(w + 18, 1);
                wr16(w + 36, 0);
                wr16(w + 38, 0);
                wr8(w + 95, 0);
                wr16(w + 80, 0);
                wr16(w + 82, 0);
                wr8(w + 188, 0);
                wr8(w + 189, 0);
                wr16(w + 170, 0);
                wr16(w + 172, 0);
                wr32(w + 120, 0);
                wr16(w + 180, 0);
                wr32(w + 156, 0);
                wr16(w + 2, 1);
            }
            goto out;
        case 1: break;
        case 2: wr16(a + obj::STATE, 3); goto out;
        case 3:  // R4 still holds the window
            pop_frame(c);
            GJUMP(c, k0::F_060093FA);
        default: goto out;
        }
    }
    c->r[10] = rd32(c->r[14] + 12);
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060780E0u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060780F8u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd32(c->r[14] + obj::ADEPTH) == 0) {
        wr16(c->r[14] + obj::STRETCH_X, rd16(c->r[14] + obj::STRETCH_X) + 16);
        wr16(c->r[14] + obj::STRETCH_Y, rd16(c->r[14] + obj::STRETCH_X));
        if ((int16_t)rd16(c->r[14] + obj::STRETCH_X) >= 256) wr32(c->r[14] + obj::ADEPTH, 1);
    }
    if (rd32(c->r[14] + obj::ADEPTH) == 1) {
        c->r[4] = c->r[14] + obj::POS;
        c->r[5] = 16;
        c->r[6] = 32;
        GCALL(c, img(m, vs::F_060700D2), img(m, 0x06078136u));
    }
    if (rd32(c->r[14] + obj::ADEPTH) == 2) {
        wr16(c->r[14] + obj::STRETCH_X, rd16(c->r[14] + obj::STRETCH_X) - 16);
        wr16(c->r[14] + obj::STRETCH_Y, rd16(c->r[14] + obj::STRETCH_X));
        if ((int16_t)rd16(c->r[14] + obj::STRETCH_X) <= 0) {
            wr16(c->r[14] + obj::STATE, 2);
            goto out;
        }
    }
    if (rd32(c->r[14] + obj::ADEPTH) < 2) {
        if (rd16(c->r[13] + act::PRESSED) & 0xA0u) {
        next_entry:
            if (rd32(c->r[10] + 20 * (rds16(c->r[14] + obj::COUNTER) + 1)) != 0) {
                c->r[4] = 256;
                GCALL(c, k0::F_060082B4, img(m, 0x0607819Eu));
                wr16(c->r[14] + obj::COUNTER, rd16(c->r[14] + obj::COUNTER) + 1);
            }
        }
        if ((rd16(c->r[13] + act::PRESSED) & 0x50u) && (int16_t)rd16(c->r[14] + obj::COUNTER) > 0) {
            c->r[4] = 256;
            GCALL(c, k0::F_060082B4, img(m, 0x060781BCu));
            wr16(c->r[14] + obj::COUNTER, rd16(c->r[14] + obj::COUNTER) - 1);
        }
    confirm:
        if (rd16(c->r[13] + act::PRESSED) & 0x7005u) {
            const bool shared = c->r[10] == img(m, vs::FLASH_1);
            c->r[4] = 257;
            GCALL(c, k0::F_060082B4, shared ? img(m, 0x060781E0u) : img(m, 0x06078226u));
            wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[14] + obj::COUNTER));
            wr8(c->r[13] + act::REACTION, c->r[10] == img(m, vs::FLASH_1) ? 53 : 54);
            wr32(c->r[14] + obj::ADEPTH, 2);
        }
        if (rd16(c->r[13] + act::PRESSED) & 0x0002u) {
            wr8(c->r[13] + act::REACTION, 255);
            wr32(c->r[14] + obj::ADEPTH, 2);
        }
    forced_cancel:
        if (rd8(k0::STORY_EVENT) != 0 && rd32(c->r[14] + obj::ADEPTH) < 2) {
            wr8(c->r[13] + act::REACTION, 255);
            wr32(c->r[14] + obj::ADEPTH, 2);
        }
    }
    // The window body.
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(a + obj::X, rd32(o + obj::X) + rd32(a + obj::VX));
        wr32(a + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
        wr32(a + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(a + obj::VDEPTH));
        wr16(c->r[15] + 4, rd16(a + obj::COUNTER) * 5);
        c->r[4] = a + obj::DRAW;
        c->r[5] = a + obj::POS;
        c->r[6] = a + obj::ANIM;
    }
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x060782A8u));
body_sprite : {
    const uint32_t a = c->r[14];
    wr16(a + 32, rd16(a + obj::SCALE_X));
    wr16(a + 34, rd16(a + obj::SCALE_Y));
    wr32(a + 56, rd32(bss(m, vs::SPRITES_A)));
    wr32(a + 52, 0x48000);
    wr16(a + 24, 9);
    wr16(a + 50, 0x90);
}
    if (on_screen(c->r[14])) {
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x060782F4u));
    }
    lifted(c, m, img(m, 0x06078302u), img(m, 0x06078316u), icon);
    return;
out:
    pop_frame(c);
    RTS(c);
}
