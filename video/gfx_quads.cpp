// Draw records to the quads every backend rasterises: vertices are inclusive pixel positions, so each
// quad grows by half a pixel along its own edges; lines become one-pixel-wide quads.
#include <math.h>
#include <string.h>

#include "video/gfx.h"

namespace {

struct vec2 {
    float x, y;
};

float rf(const gfx_sprite_record &r, int w) {
    float f;
    memcpy(&f, &r.w[w], 4);
    return f;
}

// Direction scaled so that its larger component is 1 (half a pixel along it is half a pixel in x or y).
vec2 dir(vec2 a, vec2 b, vec2 fallback) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float m = fabsf(dx) > fabsf(dy) ? fabsf(dx) : fabsf(dy);
    if (m == 0.0f) return fallback;
    return {dx / m, dy / m};
}

uint32_t pack16(int32_t a, int32_t b) {
    return ((uint32_t)a & 0xFFFF) | ((uint32_t)b & 0xFFFF) << 16;
}

void common(const gfx_sprite_record &r, int index, gfx_quad *q) {
    memset(q, 0, sizeof *q);
    q->tex_addr = r.w[11];
    q->tex_size = (r.w[12] & 0xFFFF) | (r.w[13] & 0xFFFF) << 16;
    q->mode = (r.w[9] & 0xFFFF) | (r.w[10] & 0xFFFF) << 16;
    q->flags = (r.w[8] & 3) | ((r.w[8] >> 4) & 0xFF) << 8 | (uint32_t)(index & 0xFFFF) << 16;
    q->sys_clip[0] = pack16((int32_t)r.w[16], (int32_t)r.w[17]);
    q->sys_clip[1] = pack16((int32_t)r.w[18], (int32_t)r.w[19]);
    q->usr_clip[0] = pack16((int32_t)r.w[20], (int32_t)r.w[21]);
    q->usr_clip[1] = pack16((int32_t)r.w[22], (int32_t)r.w[23]);
    q->gouraud = r.w[14];
    q->hd[0] = r.w[28];
    q->hd[1] = r.w[29];
}

void set_corners(gfx_quad *q, const vec2 *c) {
    for (int i = 0; i < 4; i++) q->corner[2 * i] = c[i].x, q->corner[2 * i + 1] = c[i].y;
}

void segment(const gfx_sprite_record &r, int index, vec2 p, vec2 e, gfx_quad *q) {
    common(r, index, q);
    p.x += 0.5f, p.y += 0.5f, e.x += 0.5f, e.y += 0.5f;
    vec2 c[4];
    if (fabsf(e.x - p.x) >= fabsf(e.y - p.y)) {
        if (e.x < p.x) {
            vec2 t = p;
            p = e;
            e = t;
        }
        c[0] = {p.x - 0.5f, p.y - 0.5f}, c[1] = {e.x + 0.5f, e.y - 0.5f};
        c[2] = {e.x + 0.5f, e.y + 0.5f}, c[3] = {p.x - 0.5f, p.y + 0.5f};
    } else {
        if (e.y < p.y) {
            vec2 t = p;
            p = e;
            e = t;
        }
        c[0] = {p.x - 0.5f, p.y - 0.5f}, c[1] = {p.x + 0.5f, p.y - 0.5f};
        c[2] = {e.x + 0.5f, e.y + 0.5f}, c[3] = {e.x - 0.5f, e.y + 0.5f};
    }
    set_corners(q, c);
}

}  // namespace

int gfx_quads_build(const gfx_sprite_list *list, gfx_quad *out, int *quad_first) {
    int n = 0;
    int b = 0;
    for (int i = 0; i < list->count; i++) {
        while (quad_first && b < list->batch_count && list->batch[b].first == i) quad_first[b++] = n;
        const gfx_sprite_record &r = list->rec[i];
        vec2 v[4];
        for (int k = 0; k < 4; k++) v[k] = {rf(r, 2 * k), rf(r, 2 * k + 1)};
        uint32_t kind = r.w[8] >> 4;
        if (kind == GFX_KIND_LINE) {
            segment(r, i, v[0], v[1], &out[n++]);
            continue;
        }
        if (kind == GFX_KIND_POLYLINE) {
            for (int k = 0; k < 4; k++) segment(r, i, v[k], v[(k + 1) & 3], &out[n++]);
            continue;
        }
        vec2 c[4];
        for (int k = 0; k < 4; k++) c[k] = {v[k].x + 0.5f, v[k].y + 0.5f};
        vec2 ux = {1, 0}, vy = {0, 1};
        vec2 top = dir(v[0], v[1], ux), bottom = dir(v[3], v[2], ux);
        vec2 left = dir(v[0], v[3], vy), right = dir(v[1], v[2], vy);
        vec2 g[4];
        g[0] = {c[0].x - 0.5f * top.x - 0.5f * left.x, c[0].y - 0.5f * top.y - 0.5f * left.y};
        g[1] = {c[1].x + 0.5f * top.x - 0.5f * right.x, c[1].y + 0.5f * top.y - 0.5f * right.y};
        g[2] = {c[2].x + 0.5f * bottom.x + 0.5f * right.x, c[2].y + 0.5f * bottom.y + 0.5f * right.y};
        g[3] = {c[3].x - 0.5f * bottom.x + 0.5f * left.x, c[3].y - 0.5f * bottom.y + 0.5f * left.y};
        gfx_quad *q = &out[n++];
        common(r, i, q);
        set_corners(q, g);
    }
    if (quad_first) {
        while (b < list->batch_count) quad_first[b++] = n;
        quad_first[list->batch_count] = n;
    }
    return n;
}

// The lookup table's words go with the quad, so that the vertex stage fetches them with its other
// attributes instead of reading VRAM eight times a vertex (the sprite pass's serial part).
void gfx_quads_lookup_tables(gfx_quad *q, int n, const uint8_t *zfx1_vram) {
    for (int i = 0; i < n; i++) {
        if (((q[i].mode >> 3) & 7) != 1 || !zfx1_vram) {
            memset(q[i].lut, 0, sizeof q[i].lut);
            continue;
        }
        uint32_t word = (q[i].mode >> 16) * 2;
        for (uint32_t k = 0; k < 8; k++) memcpy(&q[i].lut[k], zfx1_vram + 4 * ((word + k) & 0x1FFFF), 4);
    }
}

// ---- Pipeline variants ------------------------------------------------------------------------------

int gfx_quad_variants = 1;

namespace {

// A run shorter than this is merged with the runs beside it (one draw of the union key): a draw call
// costs a software rasteriser about as much as the paths of a few dozen small quads.
constexpr int MIN_RUN = 32;

uint32_t key_union(uint32_t a, uint32_t b) {
    uint32_t cm = (a & GFX_QV_CM) == (b & GFX_QV_CM) ? a & GFX_QV_CM : GFX_QV_ANY_DRAW;
    return cm | ((a | b) & ~(GFX_QV_CM | GFX_QV_AFFINE)) | (a & b & GFX_QV_AFFINE);
}

}  // namespace

uint32_t gfx_quad_key(const gfx_quad *q, int hd) {
    uint32_t mode = q->mode & 0xFFFF, calc = mode & 7, kind = (q->flags >> 8) & 0xFF;
    uint32_t key = kind != 0 ? GFX_QV_UNTEXTURED : ((mode >> 3) & 7) < 5 ? (mode >> 3) & 7 : 5;
    // The shader's own arithmetic (a - b + c - d, left to right), so that the test is exact.
    const float *c = q->corner;
    float gx = c[0] - c[2] + c[4] - c[6], gy = c[1] - c[3] + c[5] - c[7];
    if (gx == 0.0f && gy == 0.0f) key |= GFX_QV_AFFINE;
    if (calc >= 4) key |= GFX_QV_GOURAUD;
    if (calc == 1 || calc == 3 || calc == 7) key |= GFX_QV_BELOW;
    if (calc == 2 || calc == 6) key |= GFX_QV_HALF;
    if (mode & 0x100) key |= GFX_QV_MESH;
    if (mode & 0x400) key |= GFX_QV_USER_CLIP;
    if (hd && q->hd[0] != 0 && kind == 0) key |= GFX_QV_HD;
    if (!gfx_quad_variants) key = GFX_QV_GENERAL | (key & GFX_QV_HD);
    return key;
}

int gfx_quad_runs(const gfx_quad *q, int first, int count, int hd, gfx_quad_run *out) {
    int n = 0;
    for (int i = first; i < first + count;) {
        uint32_t key = gfx_quad_key(&q[i], hd);
        int j = i + 1;
        while (j < first + count && gfx_quad_key(&q[j], hd) == key) j++;
        if (n > 0 && (out[n - 1].count < MIN_RUN || j - i < MIN_RUN)) {
            out[n - 1].count += j - i;
            out[n - 1].key = key_union(out[n - 1].key, key);
        } else {
            out[n++] = {i, j - i, key};
        }
        i = j;
    }
    return n;
}

void gfx_quads_front_to_back(const gfx_sprite_list *list, gfx_quad *q, int n, const int *quad_first) {
    for (int i = 0; i < n; i++) q[i].pad = (uint32_t)i;
    for (int b = 0; b < list->batch_count; b++) {
        if (list->batch[b].reads_below) continue;
        for (int i = quad_first[b], j = quad_first[b + 1] - 1; i < j; i++, j--) {
            gfx_quad t = q[i];
            q[i] = q[j];
            q[j] = t;
        }
    }
}
