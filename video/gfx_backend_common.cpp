// Pieces every backend does alike: the sprite-buffer decode for read-back, the choice of layers for
// the pre-pass, the picture's place in the window and the queue of driver messages.
#include <string.h>

#include "video/gfx.h"

// Turns raw sprite words and decoded zfx2 parameters into what a backend needs around its own
// drawing. The layer functions read the same parameter blocks and count a layer as shown when its
// words 0 and 19 are both non-zero. gfx_layer_prepass picks a layer mask and passes it through
// gfx_console_compose, which adds the ranking bit; gfx_compose_key_of packs the same state into a
// program key. Driver messages collect in a caller's queue until gfx_msgs_flush logs and empties
// it.
void gfx_sprite_words_rgba(const uint32_t *raw, size_t n, const uint8_t *cram, uint32_t cram_offset,
                           uint8_t *out) {
    for (size_t i = 0; i < n; i++) {
        uint32_t v = raw[i];  // read before its four bytes are written (out may be raw itself)
        uint8_t *o = out + 4 * i;
        if (!(v & 0x10000)) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        uint32_t c = v & 0xFFFF;
        if (!(c & 0x8000)) {
            // The index wraps at 2,048 entries, so the read stays inside the 4,096 bytes of colour
            // RAM: 0x7FF with offset 0x100 gives entry 0xFF, bytes 0x1FE and 0x1FF.
            uint32_t idx = ((c & 0x7FF) + cram_offset) & 0x7FF;
            c = gfx_be16(cram, idx * 2);
        }
        o[0] = (uint8_t)((c & 31) << 3), o[1] = (uint8_t)(((c >> 5) & 31) << 3);
        o[2] = (uint8_t)(((c >> 10) & 31) << 3), o[3] = 255;
    }
}

int gfx_whole_pixel_layers(const gfx_zfx2_params *p) {
    int mask = 0;
    for (int l = 0; l < 4; l++) {
        const uint32_t *b = p->prm + GFX_LAYER_BASE + 64 * l;
        if (!b[0] || !b[19]) continue;
        // Scroll words 16 and 17 may hold any whole part but no 16.16 fraction; 0x10000 is an
        // increment of exactly 1.0.
        bool whole = (b[16] & 0xFFFF) == 0 && (b[17] & 0xFFFF) == 0 && b[20] == 0x10000 && b[21] == 0x10000;
        if (l < 2 && (b[22] & 0xE)) whole = false;
        if (whole) mask |= 1 << l;
    }
    return mask;
}

int gfx_console_compose(const gfx_zfx2_params *p, int pre) {
    int shown = 0;
    for (int l = 0; l < 4; l++) {
        const uint32_t *b = p->prm + GFX_LAYER_BASE + 64 * l;
        if (b[0] && b[19]) shown |= 1 << l;
    }
    // The sprite window hides layers by the sprite pixel, which the pre-pass does not see.
    if ((pre & 0xF) == shown && !p->prm[47]) pre |= GFX_CONSOLE_COMPOSE;
    return pre;
}

int gfx_layer_prepass(const gfx_zfx2_params *p, int scale, int excluded) {
    if (scale > 1) return gfx_console_compose(p, gfx_whole_pixel_layers(p) & ~excluded);
    int shown = 0;
    for (int l = 0; l < 4; l++) {
        const uint32_t *b = p->prm + GFX_LAYER_BASE + 64 * l;
        if (b[0] && b[19]) shown |= 1 << l;
    }
    // An excluded layer that is shown breaks the match: shown 7 without layer bit 2 leaves 5, no
    // ranking bit is added, and the result is 0.
    int pre = gfx_console_compose(p, shown & ~excluded);
    return pre & GFX_CONSOLE_COMPOSE ? pre : 0;
}

int gfx_compose_specialised = 1;

void gfx_compose_key_of(const gfx_zfx2_params *p, gfx_compose_key *k) {
    memset(k, 0, sizeof *k);
    const uint32_t *w = p->prm;
    if (!gfx_compose_specialised || w[3] > 3) return;
    uint32_t f = 1 | w[3] << 1 | (w[18] != 0) << 3;
    f |= ((w[7] >> 5) & 1) << 4 | ((w[7] >> 6) & 1) << 5 | ((w[7] >> 8) & 1) << 6 | ((w[7] >> 9) & 1) << 7;
    f |= ((w[8] >> 5) & 1) << 8 | ((w[8] >> 6) & 1) << 9 | (w[51] & 0x3F) << 10 | ((w[48] >> 5) & 1) << 16;
    f |= (w[43] >> 31) << 17 | (w[44] >> 31) << 18 | (w[4] & 15) << 19 | (w[5] != 0) << 23 | (w[6] & 3) << 24;
    f |= (uint32_t)(w[47] != 0) << 26;
    bool cc = (w[7] >> 6) & 1, off = (w[8] >> 6) & 1;
    for (int l = 0; l < 4; l++) {
        const uint32_t *b = w + GFX_LAYER_BASE + 64 * l;
        // Values outside what the decode gives have no constant form.
        if (b[3] > 4 || b[2] < 1 || b[2] > 2 || b[4] < 1 || b[4] > 2 || b[58] > 3 || b[59] > 3 ||
            b[56] > 0xFF) {
            // Hidden layers are range-checked too, and earlier layers may already be stored, so
            // the whole key is cleared again. The ranges also keep the packed fields below from
            // overlapping.
            memset(k, 0, sizeof *k);
            return;
        }
        if (!b[0] || !b[19]) continue;  // not shown: nothing else of the layer is read
        uint32_t c =
            1 | (b[1] != 0) << 1 | b[3] << 2 | (b[4] == 2) << 5 | (b[2] == 2) << 6 | ((b[5] >> 14) & 1) << 7;
        if (l < 2) c |= (uint32_t)((b[22] & 0xE) != 0) << 8 | (b[57] & 1) << 9;
        c |= b[58] << 10 | b[59] << 12 | (b[24] != 0) << 14 | (b[26] != 0) << 15 | b[56] << 16;
        // One shown layer with word 24 or 26 set is enough to turn on the frame-wide bit.
        cc = cc || b[24];
        off = off || b[26];
        k->layer[l] = c;
    }
    f |= (uint32_t)cc << 27 | (uint32_t)off << 28;
    k->frame = f;
    k->win = w[46] & 0xFFFF;
}

double gfx_view_aspect(const gfx_view *v) {
    if (v->console_width <= 0) return 0.0;
    // With 320 console columns and 53 more per side, 4/3 * 426 / 320 gives 1.775.
    return 4.0 / 3.0 * (double)v->width / (double)v->console_width;
}

void gfx_fit(double aspect, int dw, int dh, int *x, int *y, int *w, int *h) {
    *w = dw, *h = (int)(dw / aspect + 0.5);
    // Full width is tried first: 4:3 in 1920 x 1080 would need 1440 rows, so height becomes 1080,
    // width 1440 and x 240. The aspect must be above zero, as it divides.
    if (*h > dh) {
        *h = dh;
        *w = (int)(dh * aspect + 0.5);
    }
    *x = (dw - *w) / 2, *y = (dh - *h) / 2;
}

void gfx_msgs_add(gfx_msg_queue *q, const char *text) {
    if (q->count >= GFX_MSG_KEPT) {
        q->lost++;
        return;
    }
    strncpy(q->text[q->count], text ? text : "?", sizeof q->text[0] - 1);
    // strncpy writes no terminator when the text fills its 511 bytes.
    q->text[q->count][sizeof q->text[0] - 1] = 0;
    q->count++;
}

int gfx_msgs_flush(gfx_msg_queue *q, const char *api, const char *kind) {
    int n = q->count;
    for (int i = 0; i < n; i++) gfx_log("%s: %s", api, q->text[i]);
    if (q->lost) gfx_log("%s: %d more %s messages", api, q->lost, kind);
    // Lost messages count as well: 16 kept and 3 lost return 19.
    n += q->lost;
    q->count = q->lost = 0;
    return n;
}

int gfx_start(const gfx_backend *b, sdlx_window *w, int scale) {
    if (gfx_start_backend(b, w, scale) != 0) return -1;
    return gfx_init(w, scale);
}
