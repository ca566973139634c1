// The guest's file services served from the disc image: the kernel's whole-file load and size, and
// the vrn file-system library.
#pragma once
#include <stdint.h>

#include "disc/disc.h"
#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only)
#include "runtime/sh2_types.h"

// The opened disc image (track records and the root directory of its data track).
extern disc_image hle_disc;
extern int hle_disc_ready;

// Opens the image, checks that it is the supported disc (with the data track's digest unless it came
// through the import) and that its 0KRNL.BIN is the translated kernel's, and reads the root directory.
// Uses the active disc-facts table. 0, or -1 with its lines printed, or BV_DISC_ERR_STOPPED when the
// request to end stopped the check (bv_disc_stop_asked); nothing stays open unless it is 0.
int hle_file_open_disc(const char *cue_path, int imported);
// The checks of hle_file_open_disc on the image held (opened by it, or handed over by
// hle_file_use_image), which then stays open as the image of cue_path (hle_disc_services_init keeps
// it); the same results.
int hle_file_check_disc(const char *cue_path, int imported);
// The kernel check alone: "[hle] 0KRNL.BIN does not match the translated kernel (%016llX, expected %016llX)".
int hle_file_check_kernel(void);
void hle_file_close_disc(void);
// Serves an image that the caller opened (tests): takes it over without checks.
void hle_file_use_image(const disc_image *img);

// The vrn handle slots, the map-file name; cleared at start-up.
constexpr int HLE_VRN_SLOTS = 24;
constexpr uint32_t HLE_VRN_HANDLE_BASE = k0::VRN_HANDLES;  // handle = base + 64 * slot
struct hle_vrn_slot {
    int in_use;
    int entry;        // root-directory index
    uint32_t sector;  // first sector
    uint32_t size;
    uint32_t position;  // bytes, advanced in whole sectors
    uint32_t last_read;
};
extern hle_vrn_slot hle_vrn_slots[HLE_VRN_SLOTS];
void hle_file_reset(void);

// Name of the last file loaded at HLE_MAP_ADDR (the stage's map, read by the video snapshot) and the
// number of such loads.
constexpr uint32_t HLE_MAP_ADDR = 0x060F0000u;
extern char hle_map_name[16];
extern uint32_t hle_map_loads;

// The kernel's vrn services that only report success (one native stub for all).
constexpr uint32_t HLE_K_VRN_OK[7] = {k0::F_06012C86, k0::F_06012E02, k0::F_06012E7A, k0::F_06012F44,
                                      k0::F_06012FA2, k0::F_06012FFE, k0::F_06013CBC};

void k_loadfile(sh2_ctx *c);
void k_filesize(sh2_ctx *c);
void k_vrn_init(sh2_ctx *c);
void k_vrn_name_to_id(sh2_ctx *c);
void k_vrn_open(sh2_ctx *c);
void k_vrn_close(sh2_ctx *c);
void k_vrn_get_size(sh2_ctx *c);
void k_vrn_load(sh2_ctx *c);
void k_vrn_fread(sh2_ctx *c);
void k_vrn_nw_fread(sh2_ctx *c);
void k_vrn_nw_get_stat(sh2_ctx *c);
void k_vrn_ok(sh2_ctx *c);

// Installs the overrides of all of the above.
void hle_file_install(void);

// The disc part of the machine model's start-up: opens and checks the disc (hle_file_open_disc;
// the same sheet opened already is kept as it is), clears the CD-DA state and installs the file, CD and save
// hooks. 0, or -1 with the lines printed; the caller shows its message box and ends the program.
int hle_disc_services_init(const char *cue_path, int imported);

// Copies a guest NUL-ended name (at most 63 characters) into out (64 bytes).
void hle_guest_name(uint32_t addr, char out[64]);
