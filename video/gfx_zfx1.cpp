// The zfx1 command-list walk: the commands in VRAM become draw records in draw order.
#include <string.h>

#include "video/gfx.h"

namespace {

// The state that earlier commands leave for later ones. draw_command takes it as it stands at that
// point of the list, so the order of clip, coordinate and drawing commands matters.
struct walk_state {
    int32_t lx, ly;              // local coordinates
    int32_t sx0, sy0, sx1, sy1;  // system clip, sprite-frame coordinates
    int32_t ux0, uy0, ux1, uy1;  // user clip, sprite-frame coordinates
    int32_t wide;
};

// Keeps box edges finite and bounded before they meet the clip.
float clampf(float v) {
    if (v > 1e9f) return 1e9f;
    if (v < -1e9f) return -1e9f;
    return v;
}

int16_t s16(const uint8_t *v, uint32_t off) {
    return (int16_t)gfx_be16(v, off);
}

// Stores the float's bits unchanged in a 32-bit word; memcpy does this without an aliasing
// violation.
void put_f(gfx_sprite_record *r, int word, float f) {
    memcpy(&r->w[word], &f, 4);
}

// Writes what all kinds share: the corners to words 0..7, the system clip to 16..19, the user clip
// to 20..23 and the bounding box to 24..27. The box is cut to the system clip only, so a shape
// wholly outside it ends with a maximum below its minimum. Corners from x -10 to 50 under a clip
// of 0..319 give a box from 0 to 50.
void finish(gfx_sprite_record *r, const walk_state &st, const float *vx, const float *vy) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; i++) {
        put_f(r, 2 * i, vx[i]);
        put_f(r, 2 * i + 1, vy[i]);
        if (vx[i] < x0) x0 = vx[i];
        if (vx[i] > x1) x1 = vx[i];
        if (vy[i] < y0) y0 = vy[i];
        if (vy[i] > y1) y1 = vy[i];
    }
    x0 = clampf(x0), y0 = clampf(y0), x1 = clampf(x1), y1 = clampf(y1);
    if (x0 < (float)st.sx0) x0 = (float)st.sx0;
    if (y0 < (float)st.sy0) y0 = (float)st.sy0;
    if (x1 > (float)st.sx1) x1 = (float)st.sx1;
    if (y1 > (float)st.sy1) y1 = (float)st.sy1;
    r->w[16] = (uint32_t)st.sx0, r->w[17] = (uint32_t)st.sy0;
    r->w[18] = (uint32_t)st.sx1, r->w[19] = (uint32_t)st.sy1;
    r->w[20] = (uint32_t)st.ux0, r->w[21] = (uint32_t)st.uy0;
    r->w[22] = (uint32_t)st.ux1, r->w[23] = (uint32_t)st.uy1;
    put_f(r, 24, x0), put_f(r, 25, y0), put_f(r, 26, x1), put_f(r, 27, y1);
}

// One drawing command at offset a into r. Returns 1 when a record was written.
int draw_command(const uint8_t *v, uint32_t a, uint32_t ctrl, const walk_state &st, gfx_sprite_record *r) {
    uint32_t cmd = ctrl & 0xF;
    uint32_t mode = gfx_be16(v, a + 4), colour = gfx_be16(v, a + 6);
    uint32_t size = gfx_be16(v, a + 10);
    // The width comes in units of 8 texels, the height in single lines: a size word of 0x0410 is
    // 32 x 16.
    uint32_t w = ((size >> 8) & 0x3F) * 8, h = size & 0xFF;
    float vx[4], vy[4];
    // The widened columns shift everything right, so console x 0 lands on column wide of the
    // sprite frame.
    int32_t ox = st.lx + st.wide, oy = st.ly;
    int32_t xa = s16(v, a + 12) + ox, ya = s16(v, a + 14) + oy;
    int32_t xb = s16(v, a + 16) + ox, yb = s16(v, a + 18) + oy;
    int32_t xc = s16(v, a + 20) + ox, yc = s16(v, a + 22) + oy;
    int32_t xd = s16(v, a + 24) + ox, yd = s16(v, a + 26) + oy;
    uint32_t kind = GFX_KIND_TEXTURED;
    switch (cmd) {
    case 0:  // normal sprite: A is the top-left corner, the size is the texture's
        if (w == 0 || h == 0) return 0;
        vx[0] = (float)xa, vy[0] = (float)ya;
        // Corners are inclusive, hence the -1: 32 texels from x 100 end at 131.
        vx[1] = (float)(xa + (int32_t)w - 1), vy[1] = (float)ya;
        vx[2] = (float)(xa + (int32_t)w - 1), vy[2] = (float)(ya + (int32_t)h - 1);
        vx[3] = (float)xa, vy[3] = (float)(ya + (int32_t)h - 1);
        break;
    case 1: {  // scaled sprite
        uint32_t zp = (ctrl >> 8) & 0xF;
        int32_t x0 = xa, y0 = ya, x1 = xc, y1 = yc;
        if (zp != 0) {
            // A is the zoom point, B the display size (not offset by the local coordinates).
            int32_t dw = s16(v, a + 16), dh = s16(v, a + 18);
            // The low two bits place A horizontally, the next two vertically: 2 puts it in the
            // middle, 3 at the far edge, and other values at the near edge. With A at 100 and a
            // display width of 40, x0 becomes 80 for 2 and 60 for 3.
            uint32_t hx = zp & 3, vy2 = (zp >> 2) & 3;
            x0 = xa - (hx == 2 ? dw / 2 : hx == 3 ? dw : 0);
            y0 = ya - (vy2 == 2 ? dh / 2 : vy2 == 3 ? dh : 0);
            x1 = x0 + dw, y1 = y0 + dh;
        }
        vx[0] = (float)x0, vy[0] = (float)y0, vx[1] = (float)x1, vy[1] = (float)y0;
        vx[2] = (float)x1, vy[2] = (float)y1, vx[3] = (float)x0, vy[3] = (float)y1;
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        vx[0] = (float)xa, vy[0] = (float)ya, vx[1] = (float)xb, vy[1] = (float)yb;
        vx[2] = (float)xc, vy[2] = (float)yc, vx[3] = (float)xd, vy[3] = (float)yd;
        if (cmd == 4) kind = GFX_KIND_POLYGON;
        if (cmd == 5 || cmd == 7) kind = GFX_KIND_POLYLINE;
        break;
    case 6:
        vx[0] = (float)xa, vy[0] = (float)ya;
        // A line has two ends; the spare corners repeat B, so the bounding box in finish stays
        // right.
        vx[1] = vx[2] = vx[3] = (float)xb;
        vy[1] = vy[2] = vy[3] = (float)yb;
        kind = GFX_KIND_LINE;
        break;
    default: return 0;
    }
    // The record is cleared only once the command is known to draw, and words a kind does not use
    // stay 0.
    memset(r, 0, sizeof *r);
    r->w[8] = (kind == GFX_KIND_TEXTURED ? (ctrl >> 4) & 3 : 0) | kind << 4;
    r->w[9] = mode;
    r->w[10] = colour;
    if (kind == GFX_KIND_TEXTURED) {
        r->w[11] = gfx_be16(v, a + 8) * 8;
        r->w[12] = w;
        r->w[13] = h;
    }
    // Colour calculations 4 and up also carry a table address in the command, stored in units of 8
    // bytes.
    if ((mode & 7) >= 4) r->w[14] = gfx_be16(v, a + 28) * 8;
    finish(r, st, vx, vy);
    return 1;
}

}  // namespace

// The one place where widening is decided, shared by target size, walk and decode so that all
// three agree. It is 0 unless the scene is wide and wide_x positive, and at most 256 a side.
int gfx_wide_columns(const gfx_snapshot *s) {
    if (s->scene_wide == 0 || s->wide_x <= 0) return 0;
    return s->wide_x > 256 ? 256 : s->wide_x;
}

// Follows the links from offset 0, updates the state on clip and coordinate commands and appends a
// record for each command that draws. Returns the number of records, never above max.
int gfx_zfx1_walk(const gfx_snapshot *s, gfx_sprite_record *out, int max) {
    const uint8_t *v = s->zfx1_vram;
    gfx_zfx2_params p;
    gfx_zfx2_decode(s, &p);
    walk_state st;
    st.wide = gfx_wide_columns(s);
    st.lx = st.ly = 0;
    // Until the list sets them, both clips are the display.
    st.sx0 = 0, st.sy0 = 0, st.sx1 = (int32_t)p.prm[0] - 1 + 2 * st.wide, st.sy1 = (int32_t)p.prm[1] - 1;
    st.ux0 = st.sx0, st.uy0 = st.sy0, st.ux1 = st.sx1, st.uy1 = st.sy1;
    int n = 0;
    int64_t ret = -1;  // return point of the one call level
    uint32_t a = 0;
    // Counting the commands taken, not the records, ends a list that links back to itself. The
    // offset check keeps each 32-byte command inside VRAM, since a link can point near or past the
    // end.
    for (int taken = 0; taken < GFX_MAX_SPRITES && a + 32 <= GFX_ZFX1_VRAM_SIZE; taken++) {
        uint32_t ctrl = gfx_be16(v, a);
        if (ctrl & 0x8000) break;
        uint32_t jump = (ctrl >> 12) & 7;
        // Jump bit 2 skips the command but still follows its link: a control word of 0x5000 draws
        // nothing and jumps to the link.
        if (!(jump & 4)) {
            switch (ctrl & 0xF) {
            case 8:  // user clip: A top-left, C bottom-right
                st.ux0 = s16(v, a + 12) + st.wide, st.uy0 = s16(v, a + 14);
                st.ux1 = s16(v, a + 20) + st.wide, st.uy1 = s16(v, a + 22);
                break;
            case 9:  // system clip: C bottom-right
                st.sx0 = 0, st.sy0 = 0;
                // The right edge grows by both side strips, so a clip at 319 with 40 wide columns
                // becomes 399 and covers the whole widened frame.
                st.sx1 = s16(v, a + 20) + 2 * st.wide, st.sy1 = s16(v, a + 22);
                break;
            case 10:  // local coordinates
                st.lx = s16(v, a + 12), st.ly = s16(v, a + 14);
                break;
            default:
                if (n < max && draw_command(v, a, ctrl, st, &out[n])) n++;
                break;
            }
        }
        uint32_t link = gfx_be16(v, a + 2) * 8;
        switch (jump & 3) {
        case 0: a += 32; break;
        case 1: a = link; break;
        case 2:
            ret = a + 32;
            a = link;
            break;
        case 3:
            // A return uses up the stored point; one without a call before it simply moves to the
            // next command. A second call before the return overwrites the point.
            if (ret >= 0) {
                a = (uint32_t)ret;
                ret = -1;
            } else {
                a += 32;
            }
            break;
        }
    }
    return n;
}

// Splits the records, in order, into runs that can be drawn together. A record that reads the
// pixel below stands alone, and the one after it opens a new batch. Calculations 0, 0, 3, 0 give
// batches of 2, 1 and 1, the middle one with reads_below set. At most count batches come out.
int gfx_make_batches(const gfx_sprite_record *rec, int count, gfx_batch *out) {
    int nb = 0;
    for (int i = 0; i < count; i++) {
        uint32_t calc = rec[i].w[9] & 7;
        // Shadow and half transparency read the pixel below.
        uint32_t reads = (calc == 1 || calc == 3 || calc == 7) ? 1u : 0u;
        if (reads || nb == 0 || out[nb - 1].reads_below) {
            out[nb].first = i;
            out[nb].count = 1;
            out[nb].reads_below = reads;
            nb++;
        } else {
            out[nb - 1].count++;
        }
    }
    return nb;
}
