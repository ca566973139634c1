// The per-frame snapshot of both video processors.
#include <string.h>

#include "video/gfx.h"

gfx_snapshot g_video;
gfx_snapshot_sources gfx_sources;

static void copy_or_zero(uint8_t *dst, const uint8_t *src, size_t n) {
    if (src)
        memcpy(dst, src, n);
    else
        memset(dst, 0, n);
}

// A null source reads as zeros, so no bytes of an earlier snapshot remain.
void gfx_snapshot_fill(gfx_snapshot *s, const gfx_snapshot_sources *src, uint32_t frame, int32_t wide_x,
                       int32_t scene_wide) {
    copy_or_zero(s->zfx1_vram, src->zfx1_vram, sizeof s->zfx1_vram);
    copy_or_zero(s->zfx1_regs, src->zfx1_regs, sizeof s->zfx1_regs);
    copy_or_zero(s->zfx2_vram, src->zfx2_vram, sizeof s->zfx2_vram);
    copy_or_zero(s->zfx2_cram, src->zfx2_cram, sizeof s->zfx2_cram);
    copy_or_zero(s->zfx2_regs, src->zfx2_regs, sizeof s->zfx2_regs);
    s->frame = frame;
    // The flag says whether zfx1 drew since the previous snapshot; taking it starts a new interval.
    s->zfx1_drew = src->drew ? (*src->drew != 0) : 0;
    // Clears the producer's own flag, so each drawing is reported to one snapshot only. Filling a
    // second snapshot from the same sources would find zfx1_drew 0 and not rebuild the sprites.
    if (src->drew) *src->drew = 0;
    s->wide_x = wide_x;
    s->scene_wide = scene_wide;
    if (src->bg)
        s->bg = *src->bg;
    else
        memset(&s->bg, 0, sizeof s->bg);
}

// Overwrites g_video, the snapshot that gfx_render_frame draws from.
void gfx_snapshot_take(uint32_t frame, int32_t wide_x, int32_t scene_wide) {
    gfx_snapshot_fill(&g_video, &gfx_sources, frame, wide_x, scene_wide);
}
