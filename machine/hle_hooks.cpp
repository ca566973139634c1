// The frame end, the DMA kick, and the installation of the machine model's overrides.
#include <stdio.h>
#include <string.h>

#include "machine/hle.h"
#include "runtime/sh2.h"

hle_frame_ops hle_frame_hooks;
uint64_t hle_frame_count;

// Runs an orix handler the way the console's interrupt would: the interrupted context is kept whole
// and the handler runs with the mask raised. The default stub counts as no handler.
static void run_handler(sh2_ctx *c, uint32_t vector) {
    uint32_t h = hle_orix_handler(vector);
    if (h == 0 || h == HLE_BIOS_DEFAULT) return;
    sh2_ctx saved = *c;
    c->i = 15;
    hle_guest_call(c, h);
    *c = saved;
}

void hle_vblank(sh2_ctx *c) {
    run_handler(c, HLE_VEC_VBLANK_IN);
    if (hle_frame_hooks.audio_frame) hle_frame_hooks.audio_frame();
    if (hle_frame_hooks.host_frame) hle_frame_hooks.host_frame();
    run_handler(c, HLE_VEC_VBLANK_OUT);
    ++hle_frame_count;
}

void k_frame_end(sh2_ctx *c) {
    sh2_ctx saved = *c;
    for (uint32_t a : HLE_FRAME_END_CALLS) {
        hle_guest_call(c, a);
        // Each routine keeps R8..R15 by convention; hold the caller's anyway for the next one.
        memcpy(&c->r[8], &saved.r[8], 8 * sizeof(uint32_t));
    }
    // The guest frame end sets bit 1; the VBlank-in handler flushes only while it is set.
    sh2_hi_wr8(k0::FRAME_FLAGS, sh2_hi_rd8(k0::FRAME_FLAGS) | 2u);
    hle_vblank(c);
    *c = saved;
    sh2_return(c);
}

static void kick_list(const hle_dma_list &l) {
    uint32_t p = sh2_bus_rd32(l.ptr) & ~0x20000000u;
    if (p <= l.table) return;
    uint32_t mark = p - 4;
    if (p >= l.end + 12) {
        // Ran past its area: cut the list at the area's end.
        mark = l.end - 4;
        sh2_bus_wr32(l.ptr, l.end);
    }
    sh2_bus_wr32(mark, sh2_bus_rd32(mark) | 0x80000000u);
    hle_orix_indirect(l.table);
}

void k_dma_kick(sh2_ctx *c) {
    kick_list(HLE_DMA_LIST_A);
    kick_list(HLE_DMA_LIST_B);
    sh2_bus_wr32(k0::LIST_A_WP, k0::LIST_A);
    sh2_bus_wr32(k0::PACKET_WP, k0::PACKETS);
    sh2_bus_wr32(k0::LIST_B_WP, k0::LIST_B);
    sh2_bus_wr32(k0::LIST_B_END_WP, k0::LIST_B_END);
    sh2_return(c);
}

void hle_hooks_install(void) {
    hle_bios_install_overrides();
    sh2_override(k0::F_060043DC, k_frame_end);
    sh2_override(k0::F_06005B54, k_slave_enqueue);
    sh2_override(k0::F_060095D8, k_dma_kick);
}

void hle_machine_reset(void) {
    hle_mem_reset();
    hle_dev_reset();
    hle_snd_reset();
    hle_bios_reset();
    hle_slave_reset();
    hle_frame_count = 0;
    hle_bus_install();
}
