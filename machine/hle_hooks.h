// Native hooks at kernel addresses that need no disc: the frame end and the DMA kick; the start-up
// installation of the machine model's overrides.
#pragma once
#include <stdint.h>

#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only: no link to the guest code)
#include "runtime/sh2_types.h"

// What the frame hook calls between the VBlank handlers. Null members are skipped; the sound and
// program-shell areas fill them at start-up.
struct hle_frame_ops {
    void (*audio_frame)(void);  // PCM streams, sound driver, CD-DA
    void (*host_frame)(void);   // events, pads, snapshot, render, present, pacing
};
extern hle_frame_ops hle_frame_hooks;

// Completed frames (k_frame_end calls).
extern uint64_t hle_frame_count;

// The guest routines the frame end runs first, in order.
constexpr uint32_t HLE_FRAME_END_CALLS[4] = {k0::F_06006094, k0::F_0600AC20, k0::F_06005B74, k0::F_06005F76};

// k0::F_060043DC: the kernel's end-of-frame routines, bit 1 of k0::FRAME_FLAGS, the VBlank-in handler, the
// audio frame, the host frame, the VBlank-out handler; then returns to PR with the caller's registers kept.
void k_frame_end(sh2_ctx *c);

// Steps 3 to 6 of k_frame_end (handlers and host work), for a vblank wait that stands in for it.
void hle_vblank(sh2_ctx *c);

// k0::F_060095D8: performs transfer list A, then B, as orix indirect DMA, and resets the list pointers.
struct hle_dma_list {
    uint32_t ptr;    // u32 holding the list's write pointer
    uint32_t table;  // first entry
    uint32_t end;    // end of the list's area
};
constexpr hle_dma_list HLE_DMA_LIST_A = {k0::LIST_A_WP, k0::LIST_A, k0::LIST_A_END};
constexpr hle_dma_list HLE_DMA_LIST_B = {k0::LIST_B_WP, k0::LIST_B, k0::LIST_B_END};
void k_dma_kick(sh2_ctx *c);

// Installs the overrides of the BIOS stubs and of the hooks above. Call after sh2_init; the runtime
// writes overrides again after the resident table is installed.
void hle_hooks_install(void);

// The whole machine model without the disc: memories and devices cleared, the bus installed, the BIOS
// host tables and the slave reset, the frame callbacks kept. The overrides are installed by
// hle_hooks_install.
void hle_machine_reset(void);
