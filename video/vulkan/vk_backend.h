// The Vulkan backend (gfx_backend_vulkan) beyond the gfx_backend table: its start, the vsync switch,
// the HD upload record and what tests and benchmarks look at.
#pragma once
#include <stdint.h>

#include "video/gfx.h"

struct sdlx_window;

extern const gfx_backend gfx_backend_vulkan;

// The HD upload record as the backend names it.
using vk_hd_upload = gfx_hd_upload;

// The Vulkan backend and the renderer on w (a window made with the Vulkan flag) in one call:
// gfx_start_backend, then gfx_init. 0 on success; -1 after a "gfx: Vulkan: " line naming the reason.
int gfx_start_vulkan(sdlx_window *w, int scale);

// Vsync on (FIFO) or off (mailbox or immediate when the surface offers them); the swap chain is made
// again at the next frame. The backend puts it into gfx_backend_vsync while it runs.
void vk_set_vsync(int on);

// Waits until the GPU has finished every command issued so far; on the window framebuffer path it
// then shows the frame that present left pending.
void vk_finish(void);
// Benchmarks: the device's fill rate at the composite's size. One full-screen pass that samples the
// composite and writes a target of the same size, submitted and waited for; -1 when there is no
// composite yet.
int vk_reference_pass(void);

// What tests look at.
struct vk_info {
    int swap_w, swap_h;      // swap chain size (0 = none)
    int swap_count;          // swap chains made since init
    int present_mode;        // VkPresentModeKHR in use
    int window_fb;           // frames shown through the window framebuffer: 1 on, 0 off, -1 fell back
    int window_w, window_h;  // the window image's size (0 = none)
    int window_made;         // window images made since init
    int window_shared;       // the frame's copy writes the window framebuffer's own memory
    int window_shown;        // frames shown through the window framebuffer since init
    int frame_in_flight;     // a submitted frame's fence has not been waited for yet
    int validation;          // the validation layer is on
    int atlas_layers;        // 0 = no HD atlas
    uint32_t hd_uploaded;    // upload records copied into the atlas
    uint32_t hd_skipped;     // upload records skipped
    int bg_held;             // HD stage layers held
    int bg_rgba_w, bg_rgba_h, bg_index_w, bg_index_h;
    uint32_t movie_uploads;  // movie pictures copied to the GPU
    int movie_shown;         // the present pass shows the movie picture
    int movie_held;          // the backend holds a movie image
    int state_frames;        // compose passes drawn with pipelines made for their frame state
};
void vk_get_info(vk_info *out);
// Tests and benchmarks: waits until the worker has made every pipeline asked for (the next frame
// takes them); and drops every pipeline made for a frame state, as if none had been made yet.
void vk_wait_builds(void);
void vk_forget_state_pipelines(void);
// RGBA8 rows of part of an atlas layer, of the HD stage layers' RGBA image (layer -1) or of the index
// image as 16-bit values (layer -2); malloc'd, null when there is none.
uint8_t *vk_read_hd(int layer, int x, int y, int w, int h);
// The storage words mirrored by hd_frame: 0 atlas entries, 1 palette, 2 tile map. Null when none.
const uint32_t *vk_hd_words(int which);
// The picture the last present pass drew for the window (the swap-chain image or the window image),
// as RGBA8 rows, before it is shown (on the window framebuffer path present leaves it to be shown).
uint8_t *vk_read_window(int *w, int *h);
// Test hooks: while non-zero the window framebuffer cannot be had, as if SDL refused it; and its
// memory is not imported (the frame is copied through a buffer of the backend's own); and the compose
// pass reads every HD layer itself, with no notes from the layer pass.
extern int vk_test_no_window_surface, vk_test_no_host_import, vk_test_no_hd_notes;
